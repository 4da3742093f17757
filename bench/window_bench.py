"""Measures Quorva11 under Xvfb and openbox; prints "name value" lines.
Usage: window_bench.py BIN_DIR

Idle: the browser with a picture previewed and its always-on-top box
checked, a bare Qt window with a 1 ms timer and the help viewer on its first
page (in a session of its own, so that the two topmost windows do not take
turns over each other), all for the same ten seconds. Click to paint: a row
clicked after ten seconds of idling until it shows highlighted, by the main
window resting as the browser does and ticking every millisecond as it did
before, six dozen times each in turn; the medians, and the spread between the
quartiles of each side."""

import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from xsession import XSession, end, program_pid  # noqa: E402
from screen_image import centre, menu_bar_height, twips_rect  # noqa: E402
from x_probe import Probe  # noqa: E402

TITLE = "QuorvaExplorer Ver1.1"
HELP_TITLE = "QuorvaExplorer のヘルプ"
CLIENT_HEIGHT_TWIPS = 5010
CHECK1 = centre(twips_rect(5280, 120, 1695, 255))
CHECK2 = centre(twips_rect(2520, 120, 1935, 255))
IDLE_SECONDS = 10
PAINT_PAIRS = 6  # more samples in the same time, each side still idle
PAINT_ROUNDS = 12
SETTLE_SECONDS = 0.5  # for a click's own ticks to end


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


def context_switches(pid):
    """Every time a thread of the process was switched in, willingly or not."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/status") as f:
                for line in f:
                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                        total += int(line.split()[1])
        except FileNotFoundError:
            pass  # a thread that ended meanwhile
    return total


def write_bitmap(path, width=64, height=48):
    """A small 24-bit BMP of one colour."""
    row = bytes([40, 160, 220]) * width + bytes((-3 * width) % 4)
    pixels = row * height
    header = b"BM" + (54 + len(pixels)).to_bytes(4, "little") + bytes(4) + (54).to_bytes(4, "little")
    info = ((40).to_bytes(4, "little") + width.to_bytes(4, "little") + height.to_bytes(4, "little")
            + (1).to_bytes(2, "little") + (24).to_bytes(2, "little") + bytes(24))
    with open(path, "wb") as f:
        f.write(header + info + pixels)


def click_client(x, window, point):
    """Clicks a point of the main window's client area below the menu bar."""
    menu = menu_bar_height(x, window, CLIENT_HEIGHT_TWIPS)
    x.click(window, point[0], point[1] + menu)


def navy(rgb):
    r, g, b = rgb
    return b > 100 and r < 50 and g < 50


class PaintSide:
    """The main window in a session of its own, resting or ticking, with a
    probe on its rows."""

    def __init__(self, program, mode, cwd):
        self.x = XSession().__enter__()
        proc = self.x.start([program, mode], cwd=cwd)
        wait_mapped(self.x, TITLE, proc)
        window = self.x.find_windows(TITLE)[0]
        self.left, self.top, _, _ = self.x.geometry(window)
        self.menu = menu_bar_height(self.x, window, CLIENT_HEIGHT_TWIPS)
        self.probe = Probe(self.x.env["DISPLAY"])
        self.row = 3
        self.probe.move(*self.point(self.row, 20))

    def point(self, row, inset):
        """A point of a row, `inset` pixels from the left (or from the right
        when negative)."""
        left, top, right, bottom = twips_rect(2400, 480 + 200 * row, 2535, 200)
        x = left + inset if inset >= 0 else right + inset
        return self.left + x, self.top + self.menu + (top + bottom) // 2

    def click(self):
        """Clicks the row under the pointer, then moves the pointer to the
        next one, so that the motion is long past by the next click."""
        took = self.probe.seconds_until(*self.point(self.row, -4), navy)
        self.row = 8 - self.row  # rows 3 and 5 in turn
        time.sleep(SETTLE_SECONDS)
        self.probe.move(*self.point(self.row, 20))
        return 1000 * took

    def close(self):
        self.probe.close()
        self.x.__exit__(None, None, None)


def wake_to_paint_ms(program, cwd, rounds=PAINT_ROUNDS, idle=IDLE_SECONDS):
    """The times from a click on a row after `idle` seconds without an event
    until the row shows highlighted, resting and ticking. Pairs of the two
    run at the same time, each in a session of its own, and are clicked in
    turn, evenly spread over the period, so that both see the same machine.
    A first round, the first paint of a highlight, is not counted."""
    modes = ("rest", "tick")
    sides = [PaintSide(program, mode, cwd) for _ in range(PAINT_PAIRS) for mode in modes]
    period = idle + SETTLE_SECONDS
    times = [[] for _ in modes]
    try:
        start = time.monotonic()
        for i in range(rounds + 1):
            for k, side in enumerate(sides):
                time.sleep(max(0.0, start + period * (i + k / len(sides)) - time.monotonic()))
                took = side.click()
                if i:
                    times[k % len(modes)].append(took)
    finally:
        for side in sides:
            side.close()
    return times


def memory_mib(pid, field="VmRSS"):
    """Resident memory now (VmRSS) or at its peak (VmHWM)."""
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1]) / 1024
    return float("nan")


def wait_settled(pid, timeout=60):
    """Waits until the process works no more than an idle tick would: the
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
    end(proc)


def start_seconds(x, program, cwd):
    began = time.monotonic()
    proc = x.start([program], cwd=cwd)
    wait_mapped(x, TITLE, proc)
    took = time.monotonic() - began
    stop(proc)
    return took


def median_starts_ms(x, program, few, many, rounds=5):
    """Start-to-mapped times in two folders, taken in turn: the median of each."""
    times = ([], [])
    for _ in range(rounds):
        for folder, taken in zip((few, many), times):
            taken.append(start_seconds(x, program, folder))
    return tuple(1000 * statistics.median(t) for t in times)


def main(bin_dir):
    browser = os.path.join(bin_dir, "Quorva11")
    bare = os.path.join(bin_dir, "bare_timer")
    with tempfile.TemporaryDirectory(prefix="quorva-bench-") as tmp, XSession() as x:
        small = make_directory(tmp, "ten", 10)
        hundred = make_directory(tmp, "hundred", 100)
        large = make_directory(tmp, "large", 100_000)
        folders = make_subdirectories(tmp, "folders", 100_000)
        huge = make_directory(tmp, "huge", int(os.environ.get("QUORVA_BENCH_FILES", "1000000")))

        # Idle: all three side by side for the same ten seconds.
        picture = make_directory(tmp, "picture", 99)
        write_bitmap(os.path.join(picture, "0picture.bmp"))
        floor = x.start([bare], cwd=hundred)
        wait_mapped(x, "bare timer", floor)
        quorva = x.start([browser], cwd=picture)
        wait_mapped(x, TITLE, quorva)
        main_window = x.find_windows(TITLE)[0]
        click_client(x, main_window, CHECK1)
        click_client(x, main_window, CHECK2)
        with XSession() as help_x:
            viewer = help_x.start([os.path.join(bin_dir, "QHelp")])
            wait_mapped(help_x, HELP_TITLE, viewer)
            time.sleep(1)
            pids = program_pid(quorva), floor.pid, viewer.pid
            cpu = [cpu_seconds(p) for p in pids]
            switches = [context_switches(p) for p in pids]
            time.sleep(IDLE_SECONDS)
            cpu = [cpu_seconds(p) - c for p, c in zip(pids, cpu)]
            switches = [context_switches(p) - c for p, c in zip(pids, switches)]
            stop(viewer)
        stop(quorva)
        stop(floor)
        print(f"idle_cpu_percent {100 * cpu[0] / IDLE_SECONDS:.3f}")
        print(f"idle_cpu_ratio {cpu[0] / cpu[1]:.4f}")
        print(f"idle_wakeups_per_s {switches[0] / IDLE_SECONDS:.1f}")
        print(f"bare_timer_wakeups_per_s {switches[1] / IDLE_SECONDS:.1f}")
        print(f"help_idle_wakeups_per_s {switches[2] / IDLE_SECONDS:.1f}")
        print(f"help_idle_cpu_percent {100 * cpu[2] / IDLE_SECONDS:.3f}")

        resting, ticking = (statistics.quantiles(t, n=4) for t in
                            wake_to_paint_ms(os.path.join(bin_dir, "paint_browser"), hundred))
        print(f"wake_to_paint_ms {resting[1]:.2f}")
        print(f"wake_to_paint_ticking_ms {ticking[1]:.2f}")
        print(f"wake_to_paint_ratio {resting[1] / ticking[1]:.3f}")
        print(f"wake_to_paint_iqr_ms {resting[2] - resting[0]:.2f}")
        print(f"wake_to_paint_ticking_iqr_ms {ticking[2] - ticking[0]:.2f}")

        few, many = median_starts_ms(x, browser, small, large)
        print(f"start_10_ms {few:.1f}")
        print(f"start_100k_ms {many:.1f}")
        print(f"start_100k_ratio {many / few:.3f}")

        # The window comes up before the folder is read, whatever it holds.
        few, many = median_starts_ms(x, browser, small, huge)
        print(f"start_1m_map_ms {many:.1f}")
        print(f"start_1m_map_ratio {many / few:.3f}")

        for name, cwd in (("100k", large), ("100k_dirs", folders), ("1m", huge)):
            quorva = x.start([browser], cwd=cwd)
            wait_mapped(x, TITLE, quorva)
            pid = program_pid(quorva)
            wait_settled(pid)
            print(f"rss_{name}_mib {memory_mib(pid):.1f}")
            print(f"peak_{name}_mib {memory_mib(pid, 'VmHWM'):.1f}")
            stop(quorva)


if __name__ == "__main__":
    main(sys.argv[1])
