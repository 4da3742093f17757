"""Windows that insist on the top take turns: against another program's
window that raises itself every 100 ms, the help viewer comes back above it
at its ticks, and so does the browser with its always-on-top box checked;
two help viewers started at the same place each come back above the other."""

import os
import select
import subprocess
import sys
import time
import unittest

from browser_session import BrowserSession
from opener_session import BIN
from test_stacking import stays
from xsession import XSession, stack_top

HELP_TITLE = "QuorvaExplorer のヘルプ"
RAISING_TITLE = "raising itself"


def spied(x, argv, seconds, started=None):
    """Every value of a property that xprop -spy hears over a while, as it
    changes. started, if given, runs once the spy listens."""
    spy = subprocess.Popen(["stdbuf", "-oL", "xprop", "-spy", *argv], env=x.env,
                           stdout=subprocess.PIPE)
    values = []
    pending = b""
    end = time.monotonic() + seconds
    try:
        if started:
            started()
        while select.select([spy.stdout], [], [], max(0, end - time.monotonic()))[0]:
            chunk = os.read(spy.stdout.fileno(), 65536)
            if not chunk:
                break
            *lines, pending = (pending + chunk).split(b"\n")
            values += (line.decode() for line in lines)
    finally:
        spy.kill()
        spy.wait()
    return values


def tops_seen(x, windows, seconds=4):
    """How often each window came over all others, over a while. Every
    change of the stacking order is heard as the window manager announces
    it, so that a short turn on top is not missed between two looks."""
    seen = dict.fromkeys(windows, 0)
    last = None
    for line in spied(x, ["-root", "_NET_CLIENT_LIST_STACKING"], seconds):
        top = stack_top(line)
        if top in seen and top != last:
            seen[top] += 1
        last = top
    return seen


def start_raising_window(x):
    helper = os.path.join(os.path.dirname(os.path.abspath(__file__)), "raising_window.py")
    x.start([sys.executable, helper, RAISING_TITLE])
    return x.wait_for_window(RAISING_TITLE)


class KeepingTheTopTest(unittest.TestCase):
    def setUp(self):
        if not os.path.exists(os.path.join(BIN, "QHelp")):
            self.skipTest("the programs are not built")

    def session(self):
        x = XSession().__enter__()
        self.addCleanup(x.__exit__, None, None, None)
        return x

    def start_help(self, x):
        before = set(x.find_windows(HELP_TITLE))
        x.start([os.path.join(BIN, "QHelp")])
        x.wait_for(lambda: set(x.find_windows(HELP_TITLE)) - before, 15, "QHelp did not map")
        return (set(x.find_windows(HELP_TITLE)) - before).pop()

    def assert_take_turns(self, x, ours, other, what):
        seen = tops_seen(x, [ours, other])
        # Each on top again and again, not once by chance.
        self.assertGreaterEqual(seen[ours], 3, f"{what} stayed under the other window: {seen}")
        self.assertGreaterEqual(seen[other], 3, f"the other window stayed under {what}: {seen}")

    def test_the_help_viewer_comes_back_over_a_window_that_raises_itself(self):
        x = self.session()
        viewer = self.start_help(x)
        raising = start_raising_window(x)
        self.assert_take_turns(x, viewer, raising, "the help viewer")

    def test_two_help_viewers_at_the_same_place_take_turns(self):
        x = self.session()
        first = self.start_help(x)
        second = self.start_help(x)
        x.wait_for(lambda: x.geometry(first)[:2] == x.geometry(second)[:2], 10,
                   "the window manager placed the two viewers apart")
        self.assert_take_turns(x, first, second, "the first viewer")

    def test_the_browser_with_its_box_checked_comes_back_too(self):
        b = BrowserSession(BIN).__enter__()
        self.addCleanup(b.__exit__, None, None, None)
        b.click_main(b.CHECK2)
        b.wait_above(b.main, True, "the checked box did not put the window on top")
        raising = start_raising_window(b.x)
        self.assert_take_turns(b.x, b.main, raising, "the browser")

    def test_minimised_windows_stay_minimised_while_another_window_raises_itself(self):
        # A window manager may bring back a minimised window that is raised.
        b = BrowserSession(BIN).__enter__()
        self.addCleanup(b.__exit__, None, None, None)
        b.click_main(b.CHECK2)
        b.wait_above(b.main, True, "the checked box did not put the window on top")
        viewer = self.start_help(b.x)
        start_raising_window(b.x)
        ours = (b.main, viewer)

        def minimised(window):
            return "_NET_WM_STATE_HIDDEN" in b.x.net_wm_state(window)
        for window in ours:
            b.x.run(["xdotool", "windowminimize", "--sync", str(window)], check=True)
            b.x.wait_for(lambda: minimised(window), 5, f"{window} was not minimised")
        self.assertTrue(stays(lambda: all(minimised(w) for w in ours), 2),
                        "a minimised window came back")
        self.assertNotIn(b.x.active_window(), ours)


if __name__ == "__main__":
    unittest.main()
