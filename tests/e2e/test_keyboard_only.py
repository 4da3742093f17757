"""The browser used from the keyboard alone, as a person who uses no mouse:
a file on the second page of a folder opened, the category changed, both
dialogs opened and closed, a help page read, and the program ended."""

import os
import unittest

from opener_session import BIN, BrowserTestCase, px
from screen_image import capture

VERSION = "ﾊﾞｰｼﾞｮﾝの情報"
DEFINITIONS = "定義画面"
HELP = "QuorvaExplorer のヘルプ"
BLACK = (0, 0, 0)


class KeyboardOnlyTest(BrowserTestCase):
    def keys(self, *names):
        """Keys typed into whatever window has the focus."""
        self.x.run(["xdotool", "key", "--delay", "80", *names], check=True)

    def focus_frame_on_page(self):
        """Whether the dotted frame shows on the page's bottom edge, which no
        row covers."""
        image = capture(self.x, self.browser.window)
        y = self.browser.menu + px(480 + 4455) - 1
        return any(image.pixel(x, y) == BLACK for x in range(px(2400), px(2400 + 2535)))

    def wait_gone(self, title):
        self.x.wait_for(lambda: not self.x.find_windows(title), 10, f"{title!r} did not close")

    def test_everything_a_mouse_user_does_with_keys_alone(self):
        folder = os.path.join(self.tmp, b"folder")
        os.makedirs(folder)
        # f07.dat comes 23rd: on the second page.
        names = [f"a{i:02}.txt" for i in range(15)] + [f"f{i:02}.dat" for i in range(21)]
        for name in names:
            open(os.path.join(folder, name.encode()), "w").close()
        browser = self.start_browser(folder)
        self.x.wait_for(lambda: self.x.active_window() == browser.window, 10,
                        "the browser did not take the focus")
        self.assertFalse(self.focus_frame_on_page())

        # From the directory list to the page: the drive selector, Command1
        # (unseen), 定義する, 終了 and Help lie between.
        self.keys(*["Tab"] * 6)
        self.x.wait_for(self.focus_frame_on_page, 10, "the page shows no focus")
        self.keys("Page_Down", *["Down"] * 12, "Return")
        self.assertEqual(browser.opened(), [os.path.join(folder, b"f07.dat")])

        # The category list, past the preview pane and プレビューする: text files only.
        self.keys("Tab", "Tab", "Tab", "Down")
        self.x.wait_for(lambda: not self.focus_frame_on_page(), 10, "the page kept its frame")
        self.keys("shift+Tab", "shift+Tab", "shift+Tab", "End", "Return")
        self.assertEqual(browser.opened(), [os.path.join(folder, b"a14.txt")])

        # The version dialog from the menu, closed with its OK ! button.
        self.keys("alt+m", "i")
        self.x.wait_for_window(VERSION)
        self.keys("space")
        self.wait_gone(VERSION)

        # The definition dialog from 定義する, which Enter presses; the focus
        # came back to the page, from which 定義する lies three back. A text
        # typed in the first box is dropped by ｷｬﾝｾﾙ, after the eight boxes and OK.
        self.x.wait_for(self.focus_frame_on_page, 10, "the focus did not come back to the page")
        with open(os.path.join(os.fsencode(BIN), b"Quorva.dat"), "rb") as f:
            definitions = f.read()
        self.keys("shift+Tab", "shift+Tab", "shift+Tab", "Return")
        self.x.wait_for_window(DEFINITIONS)
        self.keys("x", *["Tab"] * 9, "space")
        self.wait_gone(DEFINITIONS)
        with open(os.path.join(os.fsencode(BIN), b"Quorva.dat"), "rb") as f:
            self.assertEqual(f.read(), definitions)

        # Help, two on from 定義する; page 5 is four pages on.
        self.keys("Tab", "Tab", "Return")
        help_window = self.x.wait_for_window(HELP)
        self.x.wait_for(lambda: self.x.active_window() == help_window, 10,
                        "the help window did not take the focus")
        bodies = [self.help_body(help_window)]
        for _ in range(4):
            self.keys("alt+greater")
            bodies.append(self.x.wait_for(
                lambda: (lambda b: b if b != bodies[-1] else None)(self.help_body(help_window)),
                10, "the help page did not turn"))
        self.assertEqual(len(set(bodies)), 5)
        self.keys("alt+f", "x")
        self.wait_gone(HELP)

        # Back in the browser, which ends from its menu.
        self.x.wait_for(lambda: self.x.active_window() == browser.window, 10,
                        "the focus did not come back to the browser")
        self.keys("alt+m", "e")
        self.assertEqual(browser.proc.wait(10), 0)

    def test_page_keys_at_the_ends_take_the_highlight_to_the_top(self):
        folder = os.path.join(self.tmp, b"folder")
        os.makedirs(folder)
        for i in range(30):
            open(os.path.join(folder, b"f%02d.txt" % i), "w").close()
        browser = self.start_browser(folder)
        self.x.wait_for(lambda: self.x.active_window() == browser.window, 10,
                        "the browser did not take the focus")
        self.keys(*["Tab"] * 6)
        self.x.wait_for(self.focus_frame_on_page, 10, "the page shows no focus")
        # On the first page, whose up arrow is disabled.
        self.keys(*["Down"] * 5, "Page_Up", "Return")
        self.assertEqual(browser.opened(), [os.path.join(folder, b"f00.txt")])
        # On the last page, whose down arrow is disabled: the page stays.
        self.keys("End", "Page_Down", "Return")
        self.assertEqual(browser.opened(), [os.path.join(folder, b"f10.txt")])

    def help_body(self, window):
        image = capture(self.x, window)
        return bytes(v for y in range(80, 440, 4) for x in range(10, 380, 4)
                     for v in image.pixel(x, y))


if __name__ == "__main__":
    unittest.main()
