"""The real Quorva11 with the focus in the category list and row 7 chosen:
switching to another program and back, the menu bar's keyboard mode and a
menu closed with Esc each leave row 7 chosen, and the next redraw still
highlights it; closing one of the browser's own
dialogs hands the focus back to the list, which starts again at row 0."""

import os
import shutil
import sys
import tempfile
import time
import unittest

from opener_session import BIN, TITLE
from screen_image import capture, centre, menu_bar_height, twips_rect
from xsession import XSession

NAVY = (0, 0, 128)
WHITE = (255, 255, 255)
OTHER = "another program"
VERSION_TITLE = "ﾊﾞｰｼﾞｮﾝの情報"
OTHER_PROGRAM = ("import sys, tkinter\n"
                 "root = tkinter.Tk()\n"
                 "root.title(sys.argv[1])\n"
                 "root.geometry('200x100+900+800')\n"
                 "root.mainloop()\n")


class KeepingThePlaceTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.x = XSession().__enter__()
        cls.tmp = tempfile.mkdtemp(prefix="quorva-place-")
        for i in range(30):
            open(os.path.join(cls.tmp, f"f{i:02}.txt"), "w").close()
        cls.proc = cls.x.start([os.path.join(BIN, "Quorva11")], cwd=cls.tmp)
        cls.window = cls.x.wait_for_window(TITLE)
        cls.menu = menu_bar_height(cls.x, cls.window, 5010)
        cls.x.start([sys.executable, "-c", OTHER_PROGRAM, OTHER])
        cls.other = cls.x.wait_for_window(OTHER)

    @classmethod
    def tearDownClass(cls):
        cls.x.__exit__(None, None, None)
        shutil.rmtree(cls.tmp, ignore_errors=True)

    # -- looking and doing ------------------------------------------------
    def at(self, left, top, width, height):
        return centre(twips_rect(left, top, width, height, dy=self.menu))

    def click(self, point):
        self.x.click(self.window, *point)

    def row_edge(self, i):
        return twips_rect(2400, 0, 0, 0)[0] + 2, self.at(2400, 480 + 200 * i, 2535, 195)[1]

    def highlighted(self, i):
        image = capture(self.x, self.window)
        return image.pixel(*self.row_edge(i)) == NAVY

    def activate(self, window):
        self.x.run(["xdotool", "windowactivate", "--sync", str(window)], check=True)
        self.x.wait_for(lambda: self.x.active_window() == window, 10, "the window stayed inactive")

    def choose_row_seven_from_the_list(self):
        self.activate(self.window)
        # The list's first row, "All Files": the category stays, the focus
        # goes to the list; a click on a row leaves the focus there.
        list_left, list_top, _, _ = twips_rect(5400, 3600, 1935, 1320, dy=self.menu)
        self.click((list_left + 30, list_top + 8))
        self.x.wait_for(lambda: self.highlighted(0), 10, "the list did not start at row 0")
        self.click(self.at(2400, 480 + 200 * 7, 2535, 195))
        self.x.wait_for(lambda: self.highlighted(7), 10, "row 7 was not highlighted")

    def redraw(self):
        """The always-on-top box checked and unchecked: each click redraws
        the page, its highlight on the chosen row, in the tick that puts the
        window in or out of the topmost layer."""
        for wanted in (True, False):
            self.click(self.at(2520, 120, 1935, 255))
            self.x.wait_for(lambda: ("_NET_WM_STATE_ABOVE" in self.x.net_wm_state(self.window))
                            == wanted, 10, "the always-on-top box did not take effect")

    def wait_menu(self, shown):
        self.x.wait_for(lambda: self.x.shows_popup(self.proc) == shown, 10,
                        "the menu did not open or close")

    def keys_in_menu(self, opening, *keys):
        """Opens the menu, then presses each key once the menu is open."""
        opening()
        self.wait_menu(True)
        self.x.key(self.window, *keys)

    # -- tests --------------------------------------------------------------
    def test_coming_back_from_elsewhere_keeps_the_chosen_row(self):
        ways = {
            # Long enough away that the browser hears it lost the focus.
            "another program's window and back":
                lambda: (self.activate(self.other), time.sleep(1), self.activate(self.window)),
            "Alt pressed and released twice":
                lambda: self.x.key(self.window, "alt", "alt"),
            "Alt+M, Esc, Esc":
                lambda: (self.keys_in_menu(lambda: self.x.key(self.window, "alt+m"), "Escape"),
                         self.wait_menu(False), self.x.key(self.window, "Escape")),
            "the menu opened with the mouse and closed with Esc":
                lambda: (self.keys_in_menu(lambda: self.x.click(self.window, 20, self.menu // 2),
                                           "Escape"), self.wait_menu(False)),
        }
        for name, way in ways.items():
            with self.subTest(name):
                self.choose_row_seven_from_the_list()
                way()
                time.sleep(0.3)
                self.redraw()
                self.assertTrue(self.highlighted(7), "the chosen row was lost")
                self.assertEqual(capture(self.x, self.window).pixel(*self.row_edge(0)), WHITE)

    def test_closing_an_own_dialog_hands_the_focus_back_to_the_list(self):
        self.choose_row_seven_from_the_list()
        self.keys_in_menu(lambda: self.x.key(self.window, "alt+m"), "i")  # the version dialog
        dialog = self.x.wait_for_window(VERSION_TITLE)
        self.x.click(dialog, *centre(twips_rect(1200, 1320, 1455, 495)))  # OK !
        self.x.wait_for(lambda: not self.x.find_windows(VERSION_TITLE), 10,
                        "the dialog stayed open")
        self.redraw()
        self.x.wait_for(lambda: self.highlighted(0), 10, "the list kept row 7")


if __name__ == "__main__":
    unittest.main()
