"""How the real programs start: a display or platform that cannot be had
ends them with one line on stderr, in the locale's language, and status 1; neither reads its command
line, Qt's own options included; the programs the browser starts get a PATH
of absolute entries and no platform the browser chose for itself; a program
folder too deep to be found is reported as such."""

import itertools
import os
import shutil
import subprocess
import tempfile
import unittest

from opener_session import BIN, TITLE, BrowserTestCase
from xsession import end, ended_output
from screen_image import capture, centre, menu_bar_height, settled, twips_rect

HELP_TITLE = "QuorvaExplorer のヘルプ"
PROGRAMS = (("Quorva11", TITLE), ("QHelp", HELP_TITLE))

# Writes its environment, NUL-separated, to <itself>.env.
ENV_RECORDER = '#!/bin/sh\n/usr/bin/env -0 > "$0.tmp"\n/bin/mv "$0.tmp" "$0.env"\n'


def built(name):
    return os.path.exists(os.path.join(BIN, name))


class StartFailureTest(unittest.TestCase):
    def test_a_display_or_platform_that_cannot_be_had_is_one_line_and_status_1(self):
        cases = [
            ("no display", {"DISPLAY": None, "WAYLAND_DISPLAY": None, "QT_QPA_PLATFORM": None},
             "DISPLAY"),
            ("xcb asked for without a display",
             {"DISPLAY": None, "WAYLAND_DISPLAY": None, "QT_QPA_PLATFORM": "xcb"}, "DISPLAY"),
            ("an unreachable display",
             {"DISPLAY": ":12345", "WAYLAND_DISPLAY": None, "QT_QPA_PLATFORM": None}, ":12345"),
            ("a plugin that cannot be loaded", {"QT_QPA_PLATFORM": "nonexistent"},
             "nonexistent"),
        ]
        tmp = tempfile.mkdtemp(prefix="quorva-start-")
        self.addCleanup(shutil.rmtree, tmp, True)
        # In the locale's language, as --help answers: English but in a
        # Japanese locale.
        locales = (("C.UTF-8", False), ("ja_JP.UTF-8", True))
        for program, _ in PROGRAMS:
            for (name, change, named), (locale, japanese) in itertools.product(cases, locales):
                with self.subTest(program=program, case=name, locale=locale):
                    env = dict(os.environ, XDG_RUNTIME_DIR=tmp, LC_ALL=locale, **change)
                    env = {k: v for k, v in env.items() if v is not None}
                    r = subprocess.run([os.path.join(BIN, program)], env=env, cwd=tmp,
                                       capture_output=True, timeout=30)
                    self.assertEqual(r.returncode, 1)
                    lines = r.stderr.decode(errors="replace").splitlines()
                    self.assertEqual(len(lines), 1, lines)
                    self.assertTrue(lines[0].startswith(program + ": "), lines[0])
                    self.assertIn(named, lines[0])
                    self.assertEqual(not lines[0].isascii(), japanese, lines[0])


class StartTest(BrowserTestCase):
    def setUp(self):
        super().setUp()
        self.tmp = os.fsdecode(self.tmp)

    def run_until_window(self, argv, title, **start):
        proc = self.x.start(argv, cwd=self.tmp, **start)
        self.addCleanup(end, proc)
        return proc, self.x.wait_for_window(title)

    def test_the_command_line_is_not_read(self):
        # Each would hide the window from this display, mirror or restyle it.
        options = ["-platform", "offscreen", "-display", ":12345", "-reverse", "-style",
                   "windows", "-geometry", "100x100+0+0", "extra"]
        for program, title in PROGRAMS:
            with self.subTest(program=program):
                path = os.path.join(BIN, program)
                proc, window = self.run_until_window([path], title)
                plain = settled(self.x, window)
                end(proc)
                self.x.wait_for(lambda: not self.x.find_windows(title), 5, "it stayed open")
                proc, window = self.run_until_window([path] + options, title)
                self.x.wait_for(lambda: capture(self.x, window).data == plain, 10,
                                "the window does not look as without the options")
                end(proc)

    def test_started_programs_get_absolute_path_entries_and_only_the_users_platform(self):
        bin_dir = os.path.join(self.tmp, "bin")
        folder = os.path.join(self.tmp, "folder")
        os.makedirs(bin_dir)
        os.makedirs(folder)
        open(os.path.join(folder, "a.txt"), "w").close()
        opener = os.path.join(bin_dir, "xdg-open")
        with open(opener, "w") as f:
            f.write(ENV_RECORDER)
        os.chmod(opener, 0o755)
        path = ":".join([bin_dir, "", ".", "relative/bin", "/usr/bin", "/bin", ""])
        # A Wayland desktop beside the X server makes the browser prefer X11
        # for itself; a platform the user chose is passed on.
        cases = [("chosen by the browser", {"QT_QPA_PLATFORM": None,
                                            "WAYLAND_DISPLAY": "wayland-quorva"}, None),
                 ("chosen by the user", {"QT_QPA_PLATFORM": "xcb"}, "xcb")]
        for name, env, inherited in cases:
            with self.subTest(case=name):
                proc = self.x.start([os.path.join(BIN, "Quorva11")], cwd=folder,
                                    extra_env=dict(env, PATH=path))
                self.addCleanup(end, proc)
                window = self.x.wait_for_window(TITLE)
                menu = menu_bar_height(self.x, window, 5010)
                self.x.click(window, *centre(twips_rect(2400, 480, 2535, 195, dy=menu)),
                             repeat=2)
                record = opener + ".env"
                self.x.wait_for(lambda: os.path.exists(record), 10, "the opener was not started")
                with open(record, "rb") as f:
                    variables = dict(v.split(b"=", 1) for v in f.read().split(b"\0") if v)
                os.remove(record)
                end(proc)
                self.assertEqual(variables.get(b"QT_QPA_PLATFORM"),
                                 inherited and inherited.encode())
                self.assertEqual(variables[b"PATH"], os.fsencode(bin_dir) + b":/usr/bin:/bin")
                self.x.wait_for(lambda: not self.x.find_windows(TITLE), 5, "it stayed open")

    def test_a_program_folder_too_deep_to_find_is_reported(self):
        # Made and entered one level at a time: its path is longer than
        # PATH_MAX, so no call takes it whole.
        fd = os.open(self.tmp, os.O_RDONLY | os.O_DIRECTORY)
        for _ in range(20):
            os.mkdir("d" * 250, dir_fd=fd)
            deeper = os.open("d" * 250, os.O_RDONLY | os.O_DIRECTORY, dir_fd=fd)
            os.close(fd)
            fd = deeper
        self.addCleanup(os.close, fd)
        for name in ("Quorva11", "Quorva.dat"):
            with open(os.path.join(BIN, name), "rb") as source:
                copy = os.open(name, os.O_WRONLY | os.O_CREAT, 0o755, dir_fd=fd)
                with os.fdopen(copy, "wb") as target:
                    shutil.copyfileobj(source, target)
        program = f"/proc/self/fd/{fd}/Quorva11"
        proc, box = self.run_until_window([program], "Quorva11", pass_fds=(fd,))
        self.assertEqual(self.x.find_windows(TITLE), [])
        self.x.close_message_box(box, proc)
        _, err = ended_output(proc)
        self.assertEqual(proc.returncode, 1)
        self.assertIn("プログラムのフォルダーが分かりません", err.decode(errors="replace"))


if __name__ == "__main__":
    unittest.main()
