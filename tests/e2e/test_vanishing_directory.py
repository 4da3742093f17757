"""The real Quorva11 while the folder it shows is taken away: it must keep
running and show the nearest folder that is still there."""

import os
import shutil
import unittest

from opener_session import BrowserTestCase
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

    def test_renamed(self):
        self.start()
        os.rename(self.shown, os.path.join(self.parent, b"renamed"))
        self.assert_shows_parent()


if __name__ == "__main__":
    unittest.main()
