#!/usr/bin/env python3
"""The cost of the always-on-top box to an idle browser, and how soon the
browser comes back over another topmost window.

Prints idle_top_cpu_ratio: the CPU time of Quorva11, openbox and Xvfb
together over 10 s with the box checked, divided by the same over 10 s with
it unchecked, both in this run; and top_relift_ms: the median time from a
raise of another topmost window over the browser until the browser is on
top again, as xprop sees it (so it includes xprop's own start).

Usage: stacking.py BIN_DIR"""

import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from browser_session import BrowserSession  # noqa: E402
from xsession import program_pid  # noqa: E402

SECONDS = 10
RAISES = 7


def cpu_ticks(pids):
    total = 0
    for pid in pids:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        total += int(fields[11]) + int(fields[12])  # utime, stime
    return total


def idle_cpu(pids):
    time.sleep(1)  # let what the last change started die down
    start = cpu_ticks(pids)
    time.sleep(SECONDS)
    return cpu_ticks(pids) - start


def main(bin_dir):
    with BrowserSession(bin_dir) as b:
        pids = [program_pid(p) for p in b.x.procs]  # Xvfb, openbox, Quorva11
        unchecked = idle_cpu(pids)
        b.click_main(b.CHECK2)
        b.wait_above(b.main, True)
        checked = idle_cpu(pids)
        print(f"idle_top_cpu_ratio {checked / max(unchecked, 1):.3f}")

        other = b.start_topmost_window("other on top")
        times = []
        for _ in range(RAISES):
            b.wait_on_top()
            b.x.run(["xdotool", "windowraise", str(other)], check=True)
            start = time.monotonic()
            b.wait_on_top()
            times.append((time.monotonic() - start) * 1000)
            time.sleep(0.2)
        print(f"top_relift_ms {statistics.median(times):.1f}")


if __name__ == "__main__":
    main(sys.argv[1])
