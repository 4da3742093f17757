"""Measures Quorva11 under Xvfb and openbox; prints "name value" lines.
Usage: window_bench.py BIN_DIR"""

import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from xsession import XSession  # noqa: E402

TITLE = "QuorvaExplorer Ver1.1"


def make_directory(parent, name, count):
    path = os.path.join(parent, name)
    os.makedirs(path)
    for i in range(count):
        os.close(os.open(os.path.join(path, f"file{i:07}.txt"), os.O_CREAT | os.O_WRONLY, 0o644))
    return path


def make_subdirectories(parent, name, count):
    path = os.path.join(parent, name)
    os.makedirs(path)
    for i in range(count):
        os.mkdir(os.path.join(path, f"dir{i:06}"))
    return path


def cpu_seconds(pid):
    """CPU time of every thread of a process, from the scheduler's counters."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/schedstat") as f:
            total += int(f.read().split()[0])
    return total / 1e9


def memory_mib(pid, field="VmRSS"):
    """Resident memory now (VmRSS) or at its peak (VmHWM)."""
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1]) / 1024
    return float("nan")


def wait_settled(pid, timeout=60):
    """Waits until the process works no more than its idle tick does: the
    page has filled."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        before = cpu_seconds(pid)
        time.sleep(0.2)
        if cpu_seconds(pid) - before < 0.02:
            return
    raise RuntimeError("the browser did not settle")


def wait_mapped(x, title, proc, timeout=60):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if x.find_windows(title):
            return
        if proc.poll() is not None:
            raise RuntimeError(f"{title} ended: {proc.stderr.read().decode(errors='replace')}")
        time.sleep(0.002)
    raise RuntimeError(f"{title} did not map")


def stop(proc):
    proc.kill()
    proc.wait()


def start_seconds(x, program, cwd):
    began = time.monotonic()
    proc = x.start([program], cwd=cwd)
    wait_mapped(x, TITLE, proc)
    took = time.monotonic() - began
    stop(proc)
    return took


def main(bin_dir):
    browser = os.path.join(bin_dir, "Quorva11")
    bare = os.path.join(bin_dir, "bare_timer")
    with tempfile.TemporaryDirectory(prefix="quorva-bench-") as tmp, XSession() as x:
        small = make_directory(tmp, "ten", 10)
        hundred = make_directory(tmp, "hundred", 100)
        large = make_directory(tmp, "large", 100_000)
        folders = make_subdirectories(tmp, "folders", 100_000)
        huge = make_directory(tmp, "huge", int(os.environ.get("QUORVA_BENCH_FILES", "1000000")))

        # Idle: both side by side for the same ten seconds.
        quorva = x.start([browser], cwd=hundred)
        floor = x.start([bare], cwd=hundred)
        wait_mapped(x, TITLE, quorva)
        wait_mapped(x, "bare timer", floor)
        time.sleep(1)
        before = cpu_seconds(quorva.pid), cpu_seconds(floor.pid)
        time.sleep(10)
        after = cpu_seconds(quorva.pid), cpu_seconds(floor.pid)
        stop(quorva)
        stop(floor)
        used = after[0] - before[0], after[1] - before[1]
        print(f"idle_cpu_percent {100 * used[0] / 10:.2f}")
        print(f"idle_cpu_ratio {used[0] / used[1]:.3f}")

        # Start until mapped, in turn, the median of five each.
        few, many = [], []
        for _ in range(5):
            few.append(start_seconds(x, browser, small))
            many.append(start_seconds(x, browser, large))
        print(f"start_10_ms {1000 * statistics.median(few):.1f}")
        print(f"start_100k_ms {1000 * statistics.median(many):.1f}")
        print(f"start_100k_ratio {statistics.median(many) / statistics.median(few):.3f}")

        # The window comes up before the folder is read, whatever it holds.
        few, many = [], []
        for _ in range(5):
            few.append(start_seconds(x, browser, small))
            many.append(start_seconds(x, browser, huge))
        print(f"start_1m_map_ms {1000 * statistics.median(many):.1f}")
        print(f"start_1m_map_ratio {statistics.median(many) / statistics.median(few):.3f}")

        for name, cwd in (("100k", large), ("100k_dirs", folders), ("1m", huge)):
            quorva = x.start([browser], cwd=cwd)
            wait_mapped(x, TITLE, quorva)
            wait_settled(quorva.pid)
            print(f"rss_{name}_mib {memory_mib(quorva.pid):.1f}")
            print(f"peak_{name}_mib {memory_mib(quorva.pid, 'VmHWM'):.1f}")
            stop(quorva)


if __name__ == "__main__":
    main(sys.argv[1])
