"""The real Quorva11 beside a disk whose every answer takes 8 s, as a dead
network share's would: mounted while it runs, mounted before it starts,
chosen as the drive, a folder on it entered and left while being read, a
file on it previewed and the program ended. At every step a click on a file
row is answered on screen within half a second, and the program ends
within half a second. A disk whose reads never answer holds only a few of
the browser's threads however often its files are clicked, and a text
still being read shows as an empty box, never as the text of the file
before. The disk needs FUSE (/dev/fuse, root, Debian's
python3-fuse); without it the tests are skipped."""

import os
import pwd
import subprocess
import sys
import time
import unittest

from opener_session import BrowserTestCase, px
from screen_image import capture, centre, twips_rect
from xsession import XSession, program_pid

DEBIAN_PYTHON = "/usr/bin/python3"  # the one python3-fuse installs for
SLOW_DISK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "slow_disk.py")
DELAY = 8  # seconds each answer of the disk takes
ANSWER = 0.5  # seconds a click may take to show
NAVY = (0, 0, 128)
NOBODY = pwd.getpwnam("nobody")
AS_NOBODY = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"]


def nobodys_threads():
    count = 0
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/status") as status:
                fields = dict(line.split(":", 1) for line in status if ":" in line)
            if int(fields["Uid"].split()[0]) == NOBODY.pw_uid:
                count += int(fields["Threads"])
        except (OSError, KeyError, ValueError):
            continue
    return count


def has_fuse():
    return (os.geteuid() == 0 and os.path.exists("/dev/fuse") and
            subprocess.run([DEBIAN_PYTHON, "-c", "import fuse"],
                           capture_output=True).returncode == 0)


class SlowDiskTest(BrowserTestCase):
    def setUp(self):
        super().setUp()
        if not has_fuse():
            self.skipTest("no FUSE disk on this machine (root, /dev/fuse, python3-fuse)")
        self.home = os.path.join(self.tmp, b"home")
        self.disk = os.path.join(self.home, b"slow")
        os.makedirs(self.disk)
        for name in (b"a.txt", b"b.txt", b"c.txt"):
            open(os.path.join(self.home, name), "wb").close()
        self.row = 0

    # -- the disk -------------------------------------------------------------
    def mounted(self):
        with open("/proc/self/mountinfo", "rb") as table:
            return any(line.split()[4] == self.disk for line in table)

    def mount(self, delay=DELAY, *mode):
        server = subprocess.Popen([DEBIAN_PYTHON, SLOW_DISK, self.disk, str(delay), *mode],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(self.unmount, server)
        XSession.wait_for(self.mounted, 10, "the slow disk was not mounted")
        return server

    def unmount(self, server):
        """Lazily, as the browser may still wait on the disk; the calls it
        waits in then fail."""
        subprocess.run(["fusermount", "-u", "-z", self.disk], capture_output=True)
        server.kill()
        server.wait()

    # -- what a person sees ---------------------------------------------------
    def row_point(self, i):
        return px(2400 + 2535 / 2), self.browser.menu + px(480 + 200 * i + 97)

    def row_edge(self, i):
        return px(2400) + 2, self.row_point(i)[1]  # where no letter is drawn

    def row_shows_a_name(self, i):
        x, y = self.row_point(i)
        rect = (px(2400) + 4, y - 5, x + 60, y + 5)
        return capture(self.x, self.browser.window).ink_box(
            rect, lambda p: p not in ((255, 255, 255), NAVY))  # not the row's own colour

    def text_box_shows_text(self):
        rect = twips_rect(5400, 480, 3315 - 300, 2715 - 300, dy=self.browser.menu)
        return capture(self.x, self.browser.window).ink_box(
            (rect[0] + 4, rect[1] + 4, rect[2], rect[3]), lambda p: p != (255, 255, 255))

    def threads(self, pid=None):
        with open(f"/proc/{pid or program_pid(self.browser.proc)}/status") as status:
            return next(int(line.split()[1]) for line in status if line.startswith("Threads:"))

    def click_files_300_times(self):
        for i in range(300):
            self.x.click(self.browser.window, *self.row_point(1 + i % 2))

    def preview_on(self):
        self.x.click(self.browser.window, *centre(twips_rect(5280, 120, 1695, 255,
                                                             dy=self.browser.menu)))

    def assert_clicks_answered(self, step):
        """Clicks another row than last time and waits for its highlight."""
        self.row = 1 if self.row != 1 else 2
        start = time.monotonic()
        self.x.click(self.browser.window, *self.row_point(self.row))
        edge = self.row_edge(self.row)
        XSession.wait_for(lambda: capture(self.x, self.browser.window).pixel(*edge) == NAVY,
                          3 * DELAY, f"{step}: the clicked row was never highlighted")
        took = time.monotonic() - start
        print(f"{step}: a click answered in {took:.2f} s", file=sys.stderr)
        self.assertLess(took, ANSWER, f"{step}: the window did not answer a click in time")

    def key(self, *keys):
        self.x.key(self.browser.window, *keys)

    def start(self):
        start = time.monotonic()
        self.start_browser(self.home)
        return time.monotonic() - start

    def assert_ends_at_once(self, step):
        start = time.monotonic()
        self.x.click(self.browser.window, *centre(twips_rect(7560, 4440, 1215, 375,
                                                             dy=self.browser.menu)))
        self.browser.proc.wait(3 * DELAY)
        took = time.monotonic() - start
        print(f"{step}: ended {took:.2f} s after the click", file=sys.stderr)
        self.assertLess(took, ANSWER, f"{step}: the program did not end in time")

    # -- tests ----------------------------------------------------------------
    def test_a_disk_mounted_while_it_runs_holds_nothing(self):
        self.start()
        self.assert_clicks_answered("running")
        self.mount()
        for _ in range(3):
            self.assert_clicks_answered("mounted while running")
        # Listed by its mount point although it has not answered yet: chosen,
        # it empties the page while its listing is coming.
        self.key("Tab")  # from the directory list to the drive selector
        self.browser.choose_drive(self.disk)
        XSession.wait_for(lambda: not self.row_shows_a_name(0), 2 * DELAY,
                          "the disk was not offered as a drive")
        self.assert_clicks_answered("drive chosen")
        self.assert_ends_at_once("ended while the disk is read")

    def test_started_beside_it_every_step_answers(self):
        self.mount()
        took = self.start()
        print(f"window shown {took:.2f} s after the start", file=sys.stderr)
        self.assertLess(took, DELAY / 2, "the window waited for the disk")
        self.assert_clicks_answered("started with it mounted")

        self.key("Tab")
        self.browser.choose_drive(self.disk)
        self.assert_clicks_answered("drive chosen")
        XSession.wait_for(lambda: self.row_shows_a_name(0), 8 * DELAY,
                          "the disk's listing never came")
        self.preview_on()
        self.row = 2  # note.txt, the first file, is previewed next
        self.x.click(self.browser.window, *self.row_point(0))
        self.assert_clicks_answered("file previewed")
        self.assert_ends_at_once("ended while the preview is read")

    def test_a_folder_on_it_entered_and_left_while_being_read(self):
        self.mount()
        self.start()
        # The directory list has the focus; its last line is the disk.
        self.key("End", "Return")
        self.assert_clicks_answered("folder entered")
        XSession.wait_for(lambda: not self.row_shows_a_name(0), DELAY,
                          "the page did not wait for the disk's listing")
        self.key("Up", "Return")  # back to home, the line above the disk
        self.assert_clicks_answered("folder left while being read")
        XSession.wait_for(lambda: self.row_shows_a_name(0), 2,
                          "the folder left to did not show its files")
        self.assert_ends_at_once("ended")

    def clicked_as_nobody(self, wrapper=()):
        """Threads of the browser, run as nobody, after 300 clicks on files
        that never answer."""
        server = self.mount(3600, "reads")
        runtime = os.path.join(self.tmp, b"runtime")
        os.makedirs(runtime, 0o700, exist_ok=True)
        os.chown(runtime, NOBODY.pw_uid, NOBODY.pw_gid)
        for folder in (self.tmp, self.home):
            os.chmod(folder, 0o755)
        env = {"HOME": os.fsdecode(runtime), "XDG_RUNTIME_DIR": os.fsdecode(runtime)}
        try:
            self.start_browser(self.disk, [*wrapper, *AS_NOBODY], env)
            XSession.wait_for(lambda: self.row_shows_a_name(2), 10, "the disk's listing never came")
            self.preview_on()
            self.click_files_300_times()
            threads = self.threads() + self.threads(self.browser.proc.pid)
            self.assert_clicks_answered(f"300 clicks as nobody {' '.join(wrapper)}")
            self.assertIsNone(self.browser.proc.poll(), "the browser ended")
        finally:
            self.unmount(server)  # the stuck reads fail, so that the browser can end
        self.browser.stop()
        return threads

    @unittest.skipUnless(os.geteuid() == 0, "becoming an ordinary user needs root")
    def test_hundreds_of_clicks_on_files_that_never_answer_hold_a_few_threads(self):
        """The threads a session of clicks on a dead disk needs are few, and
        a user whose process limit is a little above them can work."""
        needs = self.clicked_as_nobody()
        print(f"{needs} threads after 300 clicks", file=sys.stderr)
        self.assertLessEqual(needs, 32, "the stuck reads hold a thread each")
        # The limit counts every thread of the user's, a stray one of another test's too.
        limit = needs + 3 + nobodys_threads()
        self.clicked_as_nobody(["prlimit", f"--nproc={limit}"])

    def test_a_text_still_being_read_shows_an_empty_box_until_it_comes(self):
        self.mount(3, "reads")
        self.start_browser(self.disk)
        XSession.wait_for(lambda: self.row_shows_a_name(2), 10, "the disk's listing never came")
        self.preview_on()
        self.x.click(self.browser.window, *self.row_point(1))
        XSession.wait_for(self.text_box_shows_text, 4 * 3, "the first text never came")
        start = time.monotonic()
        self.x.click(self.browser.window, *self.row_point(2))
        XSession.wait_for(lambda: not self.text_box_shows_text(), 3,
                          "the text of the file before stayed beside the new name")
        took = time.monotonic() - start
        print(f"text box empty {took:.2f} s after the click", file=sys.stderr)
        self.assertLess(took, ANSWER, "the text of the file before stayed too long")
        XSession.wait_for(self.text_box_shows_text, 4 * 3, "the text that came late was never shown")


if __name__ == "__main__":
    unittest.main()
