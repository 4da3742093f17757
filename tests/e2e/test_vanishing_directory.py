"""The real Quorva11 while the folder it shows is taken away: it must keep
running and show the nearest folder that is still there. A folder renamed,
the shown one or one above it, is followed: untouched, the window comes to
look as a browser started in the folder's new place looks."""

import os
import shutil
import unittest

from opener_session import BrowserTestCase, OpenerSession
from screen_image import capture, settled
from xsession import XSession


class VanishingDirectoryTest(BrowserTestCase):
    def setUp(self):
        super().setUp()
        self.parent = os.path.join(self.tmp, b"parent")
        self.shown = os.path.join(self.parent, b"shown")
        os.makedirs(self.shown)
        for folder, name in ((self.parent, b"beside.txt"), (self.shown, b"inside.txt")):
            open(os.path.join(folder, name), "wb").close()

    def start(self):
        self.start_browser(self.shown)
        self.browser.double_click_row(0)
        self.assertEqual(self.browser.opened(), [os.path.join(self.shown, b"inside.txt")])

    def assert_shows_parent(self):
        # The page follows the disk within moments; row 0 is then the parent's file.
        # A double-click that a busy machine split into two clicks opens
        # nothing, so each try waits only briefly for the opener.
        def opens_beside():
            self.browser.double_click_row(0)
            try:
                return self.browser.opened(timeout=2) == [os.path.join(self.parent, b"beside.txt")]
            except AssertionError:
                return False
        XSession.wait_for(opens_beside, 20, "the page did not move to the parent folder")
        self.assertIsNone(self.browser.proc.poll(), "the browser ended")

    def test_deleted(self):
        self.start()
        shutil.rmtree(self.shown)
        self.assert_shows_parent()


class RenamedFolderTest(BrowserTestCase):
    def looks_as_started_in(self, folder):
        """The window of a browser started in folder, in a session of its own."""
        with XSession() as x:
            browser = OpenerSession(x, folder, os.path.join(self.tmp, b"bin-seen"))
            try:
                return settled(x, browser.window)
            finally:
                browser.stop()

    def test_the_page_follows_a_folder_renamed_above_it_and_itself(self):
        live = os.path.join(self.tmp, b"live")
        os.makedirs(os.path.join(live, b"deep", b"inner"))
        open(os.path.join(live, b"deep", b"inner", b"inside.txt"), "wb").close()
        open(os.path.join(live, b"beside.txt"), "wb").close()
        browser = self.start_browser(os.path.join(live, b"deep", b"inner"))
        before = settled(self.x, browser.window)
        renames = [(b"deep", b"deep2", b"deep2/inner"),
                   (b"deep2/inner", b"deep2/moved", b"deep2/moved")]
        for old, new, now in renames:
            with self.subTest(renamed=old):
                os.rename(os.path.join(live, old), os.path.join(live, new))
                wanted = self.looks_as_started_in(os.path.join(live, now))
                self.assertNotEqual(wanted, before)
                self.x.wait_for(lambda: capture(self.x, browser.window).data == wanted, 10,
                                f"the page did not follow the folder to {now}")
                before = wanted


if __name__ == "__main__":
    unittest.main()
