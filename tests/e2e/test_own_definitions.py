"""A system-wide install used by an ordinary user: the program's folder and
its Quorva.dat belong to root, so the definition dialog's OK saves the user's
own copy under ~/.config and leaves the shipped file as it was; an own copy
that is passed over is said at start."""

import os
import shutil
import stat
import tempfile
import unittest

from browser_session import MAIN_TITLE, SHIPPED, BrowserSession, CLIENT_HEIGHT_TWIPS
from opener_session import BIN
from screen_image import centre, menu_bar_height, twips_rect
from xsession import XSession

DEFINITION_OK = centre(twips_rect(1800, 3600, 1455, 495))
NOBODY = 65534


@unittest.skipUnless(os.geteuid() == 0, "becoming an ordinary user needs root")
class OwnDefinitionsTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="quorva-system-")
        os.chmod(self.tmp, 0o755)
        self.program = os.path.join(self.tmp, "lib", "quorva-explorer")
        os.makedirs(self.program)
        shutil.copy(os.path.join(BIN, "Quorva11"), self.program)
        self.shipped = os.path.join(self.program, "Quorva.dat")
        with open(self.shipped, "w", newline="") as f:
            f.write(SHIPPED)
        self.home = os.path.join(self.tmp, "home")
        files = os.path.join(self.tmp, "files")
        runtime = os.path.join(self.tmp, "runtime")
        for folder in (self.home, files, runtime):
            os.makedirs(folder)
            os.chown(folder, NOBODY, NOBODY)
        os.chmod(runtime, 0o700)
        self.x = XSession().__enter__()
        self.start = lambda: self.x.start(
            ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups",
             os.path.join(self.program, "Quorva11")],
            cwd=files, extra_env={"HOME": self.home, "XDG_CONFIG_HOME": "",
                                  "XDG_RUNTIME_DIR": runtime})

    def start_browser(self):
        self.proc = self.start()
        self.main = self.x.wait_for_window(MAIN_TITLE)
        self.menu = menu_bar_height(self.x, self.main, CLIENT_HEIGHT_TWIPS)

    def tearDown(self):
        self.x.__exit__(None, None, None)
        shutil.rmtree(self.tmp, ignore_errors=True)

    def test_ok_saves_the_users_own_copy_and_leaves_the_shipped_file(self):
        self.start_browser()
        x, y = BrowserSession.COMMAND9
        self.x.click(self.main, x, y + self.menu)
        dialog = self.x.wait_for_window("定義画面")
        self.x.run(["xdotool", "key", "ctrl+a"], check=True)
        self.x.run(["xdotool", "type", "--delay", "30", "exe"], check=True)
        self.x.click(dialog, *DEFINITION_OK)
        self.x.wait_for(lambda: not self.x.find_windows("定義画面"), 5, "OK left it open")
        own = os.path.join(self.home, ".config", "quorva-explorer", "Quorva.dat")
        with open(own, "rb") as f:
            self.assertEqual(f.read(), b'"exe","AAA","BBB","CCC","DDD","EEE","FFF","GGG"\r\n')
        info = os.stat(own)
        self.assertEqual((info.st_uid, stat.S_IMODE(info.st_mode)), (NOBODY, 0o644))
        with open(self.shipped, newline="") as f:
            self.assertEqual(f.read(), SHIPPED)
        self.assertIsNone(self.proc.poll())

    def test_an_own_copy_passed_over_is_said_once_at_start(self):
        folder = os.path.join(self.home, ".config", "quorva-explorer")
        os.makedirs(folder)
        with open(os.path.join(folder, "Quorva.dat"), "w", newline="") as f:
            f.write('"own","AAA","BBB","CCC","DDD","EEE","FFF","GGG"\r\n')
        for path in (os.path.dirname(folder), folder, os.path.join(folder, "Quorva.dat")):
            os.chown(path, NOBODY, NOBODY)
        os.chmod(folder, 0o777)
        self.start_browser()
        box = self.x.wait_for_window("Quorva11")
        self.assertEqual(len(self.x.find_windows("Quorva11")), 1)
        self.x.run(["xdotool", "windowactivate", "--sync", str(box), "key", "Return"])
        self.x.wait_for(lambda: not self.x.find_windows("Quorva11"), 10, "the notice stayed")
        self.assertIsNone(self.proc.poll(), "the browser ended with the notice")
        self.proc.terminate()
        message = self.proc.communicate(timeout=10)[1].decode()
        self.assertEqual(message.count("は読みません"), 1, message)
        self.assertIn(f"「{folder}」にはほかのユーザーも書き込めます (アクセス権 0777)", message)
        self.assertIn(self.shipped, message)


if __name__ == "__main__":
    unittest.main()
