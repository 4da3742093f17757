"""The real Quorva11 while a disk is mounted and unmounted: the drive
selector offers a disk mounted while it runs and drops it again when it is
unmounted, its name typed in the open list and Return choose the disk, a
disk whose folder went opens on the folder above it, and a shown disk that
goes leaves the page on the folder beneath its mount point. The disk is
chosen by its name, wherever the machine's other disks put it in the list.
Mounting needs root; without it the tests are skipped."""

import os
import unittest
import subprocess
import sys
import time

from opener_session import BrowserTestCase
from xsession import XSession


def run(*argv):
    return subprocess.run(argv, capture_output=True).returncode == 0


class MountTest(BrowserTestCase):
    def setUp(self):
        super().setUp()
        if os.geteuid() != 0:
            self.skipTest("mounting a disk needs root")
        self.image = os.path.join(self.tmp, b"disk.img")
        self.disk = os.path.join(self.tmp, b"disk")
        self.home = os.path.join(self.tmp, b"home")
        for folder, name in ((self.disk, b"beneath.txt"), (self.home, b"home.txt")):
            os.makedirs(folder)
            open(os.path.join(folder, name), "wb").close()
        if not (run("truncate", "-s", "8M", self.image) and run("mkfs.ext2", "-q", self.image)
                and self.mount()):
            self.skipTest("no loop-mounted ext2 disk on this machine")
        open(os.path.join(self.disk, b"ondisk.txt"), "wb").close()
        self.unmount()

    def mount(self):
        if not run("mount", "-o", "loop", self.image, self.disk):
            return False
        self.addCleanup(self.unmount, lazily=True)
        return True

    def mounted(self):
        with open("/proc/self/mountinfo", "rb") as table:
            return any(line.split()[4] == self.disk for line in table)

    def unmount(self, lazily=False):
        """Unmounts the disk; lazily while the browser may still stand on it."""
        if self.mounted():
            self.assertTrue(run("umount", *(["-l"] if lazily else []), self.disk),
                            "the disk could not be unmounted")

    def row0_opened(self):
        """What a double-click on row 0 opens, or None. A double-click that a
        busy machine split into two clicks opens nothing, so each try waits
        only briefly for the opener."""
        self.browser.double_click_row(0)
        try:
            opened = self.browser.opened(timeout=2)
        except AssertionError:
            return None
        return opened[0] if len(opened) == 1 else None

    def row0_opens(self, path):
        return self.row0_opened() == path

    def disk_shows(self, path):
        """Chooses the disk; true when row 0 then opens path."""
        self.browser.choose_drive(self.disk)
        return self.row0_opens(path)

    def test_a_disk_mounted_while_it_runs_is_offered_until_unmounted(self):
        self.start_browser(self.home)
        self.x.key(self.browser.window, "Tab")  # from the directory list to the drive selector
        mounted_at = time.monotonic()
        self.assertTrue(self.mount())
        XSession.wait_for(lambda: self.disk_shows(os.path.join(self.disk, b"ondisk.txt")),
                          20, "the disk did not reach the drive selector")
        print(f"disk offered {time.monotonic() - mounted_at:.2f} s after mounting, "
              "keys and double-click included", file=sys.stderr)

        self.x.key(self.browser.window, "Home")  # back on "/", whose folder was kept
        XSession.wait_for(lambda: self.row0_opens(os.path.join(self.home, b"home.txt")), 20,
                          "the first drive did not show its kept folder")
        self.unmount()  # the browser no longer stands on the disk, so it is not busy
        XSession.wait_for(lambda: not self.disk_shows(
            os.path.join(self.disk, b"ondisk.txt")), 20, "the disk stayed in the drive selector")
        self.assertIsNone(self.browser.proc.poll(), "the browser ended")

    def test_the_keyboard_chooses_a_disk_from_the_open_list(self):
        self.assertTrue(self.mount())
        self.start_browser(self.home)
        self.x.key(self.browser.window, "Tab")  # from the directory list to the drive selector
        self.browser.choose_drive(self.disk)
        XSession.wait_for(lambda: self.row0_opens(os.path.join(self.disk, b"ondisk.txt")), 20,
                          "the name and Return in the open list did not choose the disk")

    def test_a_disk_whose_folder_went_opens_on_the_folder_above_it(self):
        self.assertTrue(self.mount())
        deeper = os.path.join(self.disk, b"sub", b"deeper")
        os.makedirs(deeper)
        for name in (os.path.join(deeper, b"deep.txt"), os.path.join(self.disk, b"sub", b"sub.txt")):
            open(name, "wb").close()
        self.start_browser(deeper)
        self.assertTrue(self.row0_opens(os.path.join(deeper, b"deep.txt")))
        self.x.key(self.browser.window, "Tab", "Home")  # on "/"
        XSession.wait_for(lambda: not (self.row0_opened() or self.disk).startswith(self.disk), 20,
                          "the first drive was not shown")
        os.rename(deeper, os.path.join(self.disk, b"sub", b"moved"))
        self.browser.choose_drive(self.disk)
        XSession.wait_for(lambda: self.row0_opens(os.path.join(self.disk, b"sub", b"sub.txt")),
                          20, "the disk did not open on the folder above the one that went")

    def test_the_shown_disk_unmounted_leaves_the_folder_beneath(self):
        self.assertTrue(self.mount())
        self.start_browser(self.disk)
        self.assertTrue(self.row0_opens(os.path.join(self.disk, b"ondisk.txt")))
        self.unmount(lazily=True)  # the browser stands on it
        XSession.wait_for(lambda: self.row0_opens(os.path.join(self.disk, b"beneath.txt")), 20,
                          "the page did not move to the folder beneath the disk")
        self.assertIsNone(self.browser.proc.poll(), "the browser ended")


if __name__ == "__main__":
    unittest.main()
