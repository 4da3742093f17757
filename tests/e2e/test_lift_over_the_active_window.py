"""Window managers that let only the active program raise its windows (kwin,
mutter) grant the raise a pager asks for: the browser with its box checked
comes back over another program's topmost window that was activated over it,
and its task-bar entry is never flagged as asking for attention."""

import os
import shutil
import unittest

from browser_session import BrowserSession
from opener_session import BIN
from test_keeping_the_top import spied, start_raising_window


class LiftOverTheActiveWindowTest(unittest.TestCase):
    def lift_under(self, manager, program):
        if not shutil.which(program):
            self.skipTest(f"{program} is not installed")
        if not os.path.exists(os.path.join(BIN, "Quorva11")):
            self.skipTest("Quorva11 is not built")
        b = BrowserSession(BIN, window_manager=manager).__enter__()
        self.addCleanup(b.__exit__, None, None, None)
        b.click_main(b.CHECK2)
        b.wait_above(b.main, True, "the checked box did not put the window on top")
        raising = start_raising_window(b.x)
        states = spied(b.x, ["-id", str(b.main), "_NET_WM_STATE"], 3, lambda: b.x.run(
            ["xdotool", "windowactivate", "--sync", str(raising)], check=True))
        flagged = [s for s in states if "_NET_WM_STATE_DEMANDS_ATTENTION" in s]
        self.assertEqual(flagged, [], f"{manager} flagged the browser")
        b.wait_on_top()

    def test_kwin_grants_the_lift(self):
        self.lift_under("kwin", "kwin_x11")

    def test_mutter_grants_the_lift(self):
        self.lift_under("mutter", "mutter")


if __name__ == "__main__":
    unittest.main()
