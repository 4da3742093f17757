"""Keeping the main window on top, as a person sees it under a window
manager: the always-on-top box puts it into the topmost layer and takes it
out again, it comes back over another topmost window, an open dialog
suspends all that, the definition dialog's OK saves the extensions and
recolours the page, and a Quorva.dat gone when that dialog opens ends the
browser."""

import os
import time
import unittest

from browser_session import BrowserSession
from opener_session import BIN
from screen_image import capture, centre, twips_rect
from xsession import ended_output

VERSION_TITLE = "ﾊﾞｰｼﾞｮﾝの情報"
DEFINITION_TITLE = "定義画面"
VERSION_OK = centre(twips_rect(1200, 1320, 1455, 495))
DEFINITION_OK = centre(twips_rect(1800, 3600, 1455, 495))
ROW1 = twips_rect(2400, 480 + 200, 2535, 200)  # Komoku(1), in Picture1
LIST1 = twips_rect(5400, 3600, 1935, 1320)


def stays(predicate, seconds=0.5):
    """True when predicate holds all along a short while."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not predicate():
            return False
        time.sleep(0.05)
    return True


def reddish(pixels):
    return any(r > 150 and g < 90 and b < 90 for r, g, b in pixels)


class StackingTest(unittest.TestCase):
    def setUp(self):
        if not os.path.exists(os.path.join(BIN, "Quorva11")):
            self.skipTest("Quorva11 is not built")
        self.b = BrowserSession(BIN).__enter__()
        self.addCleanup(self.b.__exit__, None, None, None)
        self.x = self.b.x

    def check_the_box(self):
        self.b.click_main(BrowserSession.CHECK2)
        self.b.wait_above(self.b.main, True, "the checked box did not put the window on top")

    def open_version_dialog(self):
        # The item's key is pressed once the menu is on the screen: a window
        # manager may map the menu later than openbox does, and may not have
        # given a new window the focus (xfwm4 keeps it from new windows).
        self.x.run(["xdotool", "windowactivate", "--sync", str(self.b.main), "key", "alt+m"],
                   check=True)
        self.x.wait_for(lambda: self.x.shows_popup(self.b.proc), 5, "the menu did not open")
        self.x.run(["xdotool", "key", "i"], check=True)
        return self.x.wait_for_window(VERSION_TITLE)

    def pixels(self, rect):
        """The (r, g, b) of each pixel of a rectangle of the client area."""
        image = capture(self.x, self.b.main)
        left, top, right, bottom = rect
        return [image.pixel(x, y + self.b.menu) for y in range(top, bottom)
                for x in range(left, right)]

    def test_the_box_puts_the_window_on_top_and_takes_it_off(self):
        self.b.wait_above(self.b.main, False, "the window started on top")
        self.check_the_box()
        self.b.click_main(BrowserSession.CHECK2)
        self.b.wait_above(self.b.main, False, "the unchecked box left the window on top")

    def test_the_window_comes_back_over_another_topmost_window(self):
        self.check_the_box()
        other = self.b.start_topmost_window("other on top")
        self.b.wait_on_top()
        self.x.run(["xdotool", "windowraise", str(other)], check=True)
        self.b.wait_on_top()

    def test_an_open_dialog_suspends_the_box_until_its_ok(self):
        self.check_the_box()
        dialog = self.open_version_dialog()
        self.b.wait_above(self.b.main, False, "the dialog did not take the window off the top")
        self.x.wait_for_state(dialog, "_NET_WM_STATE_SKIP_TASKBAR", "the dialog is in the task bar")
        self.b.click_main(BrowserSession.CHECK2)
        self.b.click_main(BrowserSession.CHECK2)  # checked again, to no effect yet
        self.assertTrue(stays(lambda: not self.b.above(self.b.main)))
        # The clicks brought the main window over the dialog.
        self.x.run(["xdotool", "windowactivate", "--sync", str(dialog)], check=True)
        self.x.click(dialog, *VERSION_OK)
        self.x.wait_for(lambda: not self.x.find_windows(VERSION_TITLE), 5, "OK ! left it open")
        self.b.wait_above(self.b.main, True, "after OK ! the box did not take effect again")

    def test_both_dialogs_are_dialogs_of_the_main_window_without_a_maximise_button(self):
        # A window manager that ignores the buttons a window asks for still
        # gives a dialog of another window fewer of them.
        version = self.open_version_dialog()
        self.b.click_main(BrowserSession.COMMAND9)
        definition = self.x.wait_for_window(DEFINITION_TITLE)
        for dialog in (version, definition):
            self.assertIn("_NET_WM_WINDOW_TYPE_DIALOG",
                          self.x.run(["xprop", "-id", str(dialog), "_NET_WM_WINDOW_TYPE"]))
            owner = self.x.run(["xprop", "-id", str(dialog), "WM_TRANSIENT_FOR"])
            self.assertEqual(int(owner.split("#")[1], 16), self.b.main)
            actions = self.x.wait_for(lambda: self.x.run(
                ["xprop", "-id", str(dialog), "_NET_WM_ALLOWED_ACTIONS"]).partition("=")[2], 5,
                "the window manager allowed no action")
            self.assertNotIn("MAXIMIZE", actions)

    def test_the_menu_item_brings_a_minimised_version_dialog_back_in_front(self):
        dialog = self.open_version_dialog()
        self.x.run(["xdotool", "windowminimize", "--sync", str(dialog)], check=True)
        self.x.wait_for_state(dialog, "_NET_WM_STATE_HIDDEN", "the dialog was not minimised")
        self.x.run(["xdotool", "windowactivate", "--sync", str(self.b.main)], check=True)
        self.assertEqual(self.open_version_dialog(), dialog)
        self.x.wait_for(lambda: "_NET_WM_STATE_HIDDEN" not in self.x.net_wm_state(dialog)
                        and self.x.top_of_stack() == dialog
                        and self.x.active_window() == dialog, 5,
                        "the dialog stayed minimised or behind")

    def test_ok_saves_the_extensions_and_the_page_takes_their_colours(self):
        row_before, list_before = self.pixels(ROW1), self.pixels(LIST1)
        self.check_the_box()
        self.b.click_main(BrowserSession.COMMAND9)
        dialog = self.x.wait_for_window(DEFINITION_TITLE)
        self.b.wait_above(self.b.main, False, "the dialog did not take the window off the top")
        self.x.wait_for_state(dialog, "_NET_WM_STATE_ABOVE", "the dialog is not on top")
        # The focus opens in Text1; the double quote typed is refused.
        self.x.run(["xdotool", "key", "ctrl+a"], check=True)
        self.x.run(["xdotool", "type", "--delay", "30", 'e"xe'], check=True)
        self.x.click(dialog, *DEFINITION_OK)
        self.x.wait_for(lambda: not self.x.find_windows(DEFINITION_TITLE), 5, "OK left it open")
        with open(self.b.defs, "rb") as f:
            self.assertEqual(f.read(), b'"exe","AAA","BBB","CCC","DDD","EEE","FFF","GGG"\r\n')
        # b.exe, in the second row, takes the first extension's red, and
        # the first user category is renamed.
        self.assertFalse(reddish(row_before))
        self.x.wait_for(lambda: reddish(self.pixels(ROW1)), 5, "b.exe did not turn red")
        self.assertNotEqual(self.pixels(LIST1), list_before)
        self.b.wait_above(self.b.main, True, "after OK the box did not take effect again")

    def test_a_definitions_file_gone_when_the_dialog_opens_ends_the_browser(self):
        os.remove(self.b.defs)
        self.b.click_main(BrowserSession.COMMAND9)
        box = self.x.wait_for_window("Quorva11")
        self.assertFalse(self.x.find_windows(DEFINITION_TITLE))
        self.x.run(["xdotool", "windowactivate", "--sync", str(box)], check=True)
        self.x.run(["xdotool", "key", "Return"], check=True)
        _, err = ended_output(self.b.proc)
        self.assertEqual(self.b.proc.returncode, 1)
        self.assertIn(self.b.defs.encode(), err)


if __name__ == "__main__":
    unittest.main()
