#!/usr/bin/env python3
"""What a storm of mount-table changes costs an idle browser, as on a host
that keeps starting and stopping containers.

With 120 tmpfs mounts in place, one of them is mounted and unmounted 30
times a second for 10 s while the browser idles. Prints mount_storm_cpu: the
browser's CPU time over those 10 s divided by 10 s, in percent of a core;
and, for comparison in the same run, mount_quiet_cpu: the same over 10 s
with the 120 mounts standing still. Needs root, and a mount namespace of its
own (mount_storm.sh makes one), so that no other program on the host sees
the storm.

Usage: mount_storm.py BIN_DIR"""

import ctypes
import os
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_bench import TITLE, cpu_seconds, stop, wait_mapped, wait_settled  # noqa: E402
from xsession import XSession, program_pid  # noqa: E402

MOUNTS = 120
CYCLES_PER_SECOND = 30
SECONDS = 10

libc = ctypes.CDLL(None, use_errno=True)


def mount(target):
    if libc.mount(b"tmpfs", target, b"tmpfs", 0, b"size=64k") != 0:
        raise OSError(ctypes.get_errno(), f"mount {target!r}")


def unmount(target):
    if libc.umount2(target, 0) != 0:
        raise OSError(ctypes.get_errno(), f"umount {target!r}")


def storm(target, until):
    """Mounts and unmounts target CYCLES_PER_SECOND times a second, on a
    fixed schedule, until the given time."""
    step = 1 / (2 * CYCLES_PER_SECOND)
    at = time.monotonic()
    mounted = False
    while at < until:
        (unmount if mounted else mount)(target)
        mounted = not mounted
        at += step
        time.sleep(max(0.0, at - time.monotonic()))
    if mounted:
        unmount(target)


def cpu_over(pid, seconds, during=None):
    """The process's CPU time over seconds, with during running beside it."""
    start = cpu_seconds(pid)
    began = time.monotonic()
    worker = threading.Thread(target=during, args=(began + seconds,)) if during else None
    if worker:
        worker.start()
    time.sleep(seconds)
    spent = cpu_seconds(pid) - start
    if worker:
        worker.join()
    return spent


def main(bin_dir):
    with tempfile.TemporaryDirectory(prefix="quorva-bench-") as tmp, XSession() as x:
        points = [os.fsencode(os.path.join(tmp, f"m{i:03}")) for i in range(MOUNTS)]
        for point in points:
            os.mkdir(point)
        standing = []
        try:
            for point in points[:-1]:
                mount(point)
                standing.append(point)
            folder = os.path.join(tmp, "files")
            os.mkdir(folder)
            for i in range(20):
                open(os.path.join(folder, f"file{i:02}.txt"), "w").close()
            browser = x.start([os.path.join(bin_dir, "Quorva11")], cwd=folder)
            wait_mapped(x, TITLE, browser)
            pid = program_pid(browser)
            wait_settled(pid)
            time.sleep(1)
            quiet = cpu_over(pid, SECONDS)
            stormy = cpu_over(pid, SECONDS, lambda until: storm(points[-1], until))
            stop(browser)
        finally:
            for point in standing:
                unmount(point)
    print(f"mount_quiet_cpu {100 * quiet / SECONDS:.3f}")
    print(f"mount_storm_cpu {100 * stormy / SECONDS:.3f}")


if __name__ == "__main__":
    main(sys.argv[1])
