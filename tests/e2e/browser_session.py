"""The browser running in a private X session from a copy of its program in
a fresh directory, so that it has a Quorva.dat of its own, and the few
things the stacking tests and benchmark do with it."""

import os
import shutil
import sys
import tempfile
import time

from screen_image import centre, menu_bar_height, twips_rect
from xsession import XSession

MAIN_TITLE = "QuorvaExplorer Ver1.1"
CLIENT_HEIGHT_TWIPS = 5010  # below the menu bar
SHIPPED = '"LZH","AAA","BBB","CCC","DDD","EEE","FFF","GGG"\r\n'


class BrowserSession:
    CHECK2 = centre(twips_rect(2520, 120, 1935, 255))
    COMMAND9 = centre(twips_rect(7560, 3480, 1215, 375))

    def __init__(self, bin_dir, files=("a.txt", "b.exe"), accessible=False, window_manager=None):
        self.bin_dir, self.file_names, self.accessible = bin_dir, files, accessible
        self.window_manager = window_manager

    def __enter__(self):
        self.tmp = tempfile.mkdtemp(prefix="quorva-browser-")
        try:
            program_dir = os.path.join(self.tmp, "program")
            self.files = os.path.join(self.tmp, "files")
            os.makedirs(program_dir)
            os.makedirs(self.files)
            shutil.copy(os.path.join(self.bin_dir, "Quorva11"), program_dir)
            self.defs = os.path.join(program_dir, "Quorva.dat")
            with open(self.defs, "w", newline="") as f:
                f.write(SHIPPED)
            for name in self.file_names:
                open(os.path.join(self.files, name), "w").close()
            self.x = XSession(accessible=self.accessible,
                              window_manager=self.window_manager).__enter__()
            self.proc = self.x.start([os.path.join(program_dir, "Quorva11")], cwd=self.files)
            self.main = self.x.wait_for_window(MAIN_TITLE)
            self.menu = menu_bar_height(self.x, self.main, CLIENT_HEIGHT_TWIPS)
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *exc):
        if getattr(self, "x", None):
            self.x.__exit__(*exc)
        shutil.rmtree(self.tmp, ignore_errors=True)

    def click_main(self, point):
        """Clicks a point of the main window's client area below the menu bar."""
        self.x.click(self.main, point[0], point[1] + self.menu)

    def above(self, window):
        return "_NET_WM_STATE_ABOVE" in self.x.net_wm_state(window)

    def wait_above(self, window, wanted, what="the window's topmost state did not change"):
        self.x.wait_for(lambda: self.above(window) == wanted, 5, what)

    def wait_on_top(self, timeout=5):
        end = time.monotonic() + timeout
        while self.x.top_of_stack() != self.main:
            if time.monotonic() > end:
                raise AssertionError("the main window stayed under another window")
            time.sleep(0.002)

    def start_topmost_window(self, title):
        """Another program's window, in the topmost layer, over the browser."""
        helper = os.path.join(os.path.dirname(os.path.abspath(__file__)), "topmost_window.py")
        self.x.start([sys.executable, helper, title])
        window = self.x.wait_for_window(title)
        self.wait_above(window, True, "the other window is not topmost")
        return window
