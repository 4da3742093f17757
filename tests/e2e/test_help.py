"""The help viewer as a person uses it: it opens above other windows, pages
through with ">>" and the contents links, opens a pop-up box that closes by
itself, and ends from its File menu."""

import hashlib
import os
import subprocess
import unittest

from xsession import XSession

TITLE = "QuorvaExplorer のヘルプ"
CONTAINER_HEIGHT = 497  # the client area below the menu bar
BORDER = 2              # the sunken border of the container
PREV, NEXT = 256, 320   # the left edges of "<<(&<)" and ">>(&>)"


class HelpViewerTest(unittest.TestCase):
    def setUp(self):
        self.x = XSession().__enter__()
        self.addCleanup(self.x.__exit__, None, None, None)
        self.proc = self.x.start([os.path.join(os.environ["QUORVA_BIN"], "QHelp")])
        self.win = self.x.wait_for_window(TITLE)
        _, _, self.width, height = self.x.geometry(self.win)
        self.top = height - CONTAINER_HEIGHT + BORDER  # the container's inside, below the menus
        self.shots = 0

    # -- looking ----------------------------------------------------------
    def shot(self):
        self.shots += 1
        return self.x.screenshot(os.path.join(self.x.tmp, f"shot{self.shots}.png"), self.win)

    def region(self, path, x, y, w, h):
        """The bytes of a region of a screenshot, in the container's coordinates."""
        return subprocess.run(["convert", path, "-crop", f"{w}x{h}+{BORDER + x}+{self.top + y}",
                               "rgb:-"], capture_output=True, check=True).stdout

    def red_share(self, path, x, y, w, h):
        pixels = self.region(path, x, y, w, h)
        red = sum(1 for i in range(0, len(pixels), 3)
                  if pixels[i] > 200 and pixels[i + 1] < 60 and pixels[i + 2] < 60)
        return red / (len(pixels) // 3)

    def title_is_red(self):
        return self.red_share(self.shot(), 20, 30, 300, 35) > 0.01

    def button_enabled(self, left):
        """Whether a button of the bar draws its caption in black, not greyed."""
        pixels = self.region(self.shot(), left + 8, 3, 48, 13)
        return any(sum(pixels[i:i + 3]) < 150 for i in range(0, len(pixels), 3))

    def body(self):
        return hashlib.sha1(self.region(self.shot(), 8, 70, 377, 380)).hexdigest()

    def wait_for_body_other_than(self, before):
        return self.x.wait_for(lambda: (lambda b: b if b != before else None)(self.body()),
                               10, "the page did not change")

    # -- doing ------------------------------------------------------------
    def click(self, x, y):
        self.x.click(self.win, BORDER + x, self.top + y)

    def press_next(self):
        self.click(NEXT + 32, 9)

    def press_contents(self):
        self.click(32, 9)

    # -- tests ------------------------------------------------------------
    def test_opens_above_other_windows_on_the_first_page(self):
        self.x.wait_for(lambda: "_NET_WM_STATE_ABOVE" in self.x.net_wm_state(self.win), 10,
                        "the help window is not kept above others")
        self.assertTrue(self.title_is_red())
        self.assertEqual(self.width, 444)
        # The frame at 2910, 2115 twips; a fixed size, so no maximizing.
        self.x.wait_for(lambda: self.x.frame_position(self.win) == (194, 141), 10,
                        "the help window's frame did not come to (194, 141)")
        actions = self.x.wait_for_property(
            self.win, "_NET_WM_ALLOWED_ACTIONS", lambda out: "_NET_WM_ACTION_MINIMIZE" in out,
            "the help window offers no minimize")
        self.assertNotIn("_NET_WM_ACTION_MAXIMIZE_HORZ", actions)

    def test_pages_through_with_next_and_the_contents_links(self):
        pages = [self.body()]
        self.assertTrue(self.title_is_red())
        self.assertFalse(self.button_enabled(PREV))
        self.assertTrue(self.button_enabled(NEXT))
        for _ in range(6):
            self.press_next()
            pages.append(self.wait_for_body_other_than(pages[-1]))
            self.assertFalse(self.title_is_red())
        self.assertEqual(len(set(pages)), 7, "two pages look the same")
        self.x.wait_for(lambda: not self.button_enabled(NEXT), 10, ">> stays enabled on page 7")
        self.assertTrue(self.button_enabled(PREV))
        self.press_contents()
        self.x.wait_for(lambda: self.body() == pages[0], 10, "contents did not return to page 1")
        self.assertTrue(self.title_is_red())
        self.click(40, 64 + 104)  # the link "使い方"
        self.x.wait_for(lambda: self.body() == pages[2], 10, "the link did not lead to page 3")

    def test_a_box_opens_on_its_link_and_closes_by_itself(self):
        def box_shown():
            # A box draws a black border where the page area is otherwise white.
            pixels = self.region(self.shot(), 80, 64 + 180, 1, 40)
            return any(pixels[i] < 60 for i in range(0, len(pixels), 3))

        self.assertFalse(box_shown())
        self.click(40, 64 + 144)  # "動作条件"
        self.x.wait_for(box_shown, 10, "the box did not open")
        self.x.wait_for(lambda: not box_shown(), 15, "the box did not close by itself")

    def test_a_second_start_opens_a_window_of_its_own(self):
        second = self.x.start([os.path.join(os.environ["QUORVA_BIN"], "QHelp")])
        self.x.wait_for(lambda: len(self.x.find_windows(TITLE)) == 2, 15, "no second window")
        # The second window opened over the first, which lifts itself again.
        self.x.wait_for(lambda: self.x.top_of_stack() == self.win, 10,
                        "the first window stayed under the second")
        # The window manager closes the first window on Alt+F4, pressed once
        # the focus is there: under load the second may take it late.
        def first_has_the_focus():
            self.x.run(["xdotool", "windowactivate", "--sync", str(self.win)])
            return self.x.active_window() == self.win
        self.x.wait_for(first_has_the_focus, 10, "the first window did not take the focus")
        self.x.run(["xdotool", "key", "alt+F4"], check=True)
        try:
            self.x.wait_for(lambda: self.proc.poll() is not None, 10, "")
        except AssertionError:
            self.fail("the first window did not end on Alt+F4; the second "
                      + ("still runs" if second.poll() is None else "ended instead"))
        self.assertEqual(self.proc.returncode, 0)
        self.assertIsNone(second.poll())
        self.assertEqual(len(self.x.find_windows(TITLE)), 1)

    def test_ends_from_its_file_menu(self):
        self.x.key(self.win, "alt+f")
        # The window is gone before the key is released, so xdotool reports an error.
        self.x.run(["xdotool", "key", "--window", str(self.win), "x"])
        self.assertEqual(self.proc.wait(10), 0)


if __name__ == "__main__":
    unittest.main()
