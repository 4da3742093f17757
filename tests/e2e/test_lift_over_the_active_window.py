"""A window manager that lets only the active program restack its windows
refuses the browser's lift over the active program's window, and flags the
browser's task-bar entry as asking for attention: the browser does not ask
again, and is left unflagged."""

import os
import shutil
import unittest

from browser_session import BrowserSession
from opener_session import BIN
from test_keeping_the_top import spied, start_raising_window


@unittest.skipUnless(shutil.which("mutter"), "mutter is not installed")
class RefusedLiftTest(unittest.TestCase):
    def test_a_refused_lift_is_not_repeated_and_leaves_no_flag(self):
        if not os.path.exists(os.path.join(BIN, "Quorva11")):
            self.skipTest("Quorva11 is not built")
        b = BrowserSession(BIN, window_manager="mutter").__enter__()
        self.addCleanup(b.__exit__, None, None, None)
        b.click_main(b.CHECK2)
        b.wait_above(b.main, True, "the checked box did not put the window on top")
        raising = start_raising_window(b.x)
        states = spied(b.x, ["-id", str(b.main), "_NET_WM_STATE"], 3, lambda: b.x.run(
            ["xdotool", "windowactivate", "--sync", str(raising)], check=True))
        self.assertEqual(b.x.top_of_stack(), raising, "mutter granted the lift")
        # The window manager may announce the same state twice: each time the
        # flag comes anew is one refused lift.
        flagged = ["_NET_WM_STATE_DEMANDS_ATTENTION" in s for s in states]
        raised = sum(now and not before for before, now in zip([False] + flagged, flagged))
        self.assertLessEqual(raised, 1, f"the refused lift was asked again: {states}")
        self.assertNotIn("_NET_WM_STATE_DEMANDS_ATTENTION", b.x.net_wm_state(b.main))


if __name__ == "__main__":
    unittest.main()
