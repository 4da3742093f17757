#!/usr/bin/env python3
"""A long random run: random clicks, double-clicks, key presses and menu
choices sent to Quorva11 and to QHelp, each in an X session of its own (so
that the always-on-top help window never catches the browser's clicks).

Prints monkey_events, monkey_crashes and monkey_rss_growth_percent.

Usage: monkey.py BIN_DIR [EVENTS_PER_PROGRAM]

The browser runs from a copy of its program directory in which the help
viewer is a stand-in, and a stand-in xdg-open is first on PATH, so nothing
is opened for real. Exit buttons and exit menu items are never chosen; the
events avoid the menu bar and use menu accelerators instead."""

import os
import random
import shutil
import stat
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from xsession import XSession, program_pid  # noqa: E402

BATCH = 50
KEYS = ["Tab", "shift+Tab", "Up", "Down", "Left", "Right", "Prior", "Next", "Home", "End",
        "BackSpace", "Delete", "a", "b", "x", "1", "period", "asterisk", "quotedbl", "Escape"]


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def stand_in(path, body="exit 0"):
    with open(path, "w") as f:
        f.write("#!/bin/sh\n" + body + "\n")
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)


def sample_directory(root):
    """A small directory to browse: text, pictures, subdirectories."""
    os.makedirs(os.path.join(root, "sub", "deeper"))
    for i in range(60):
        ext = ["txt", "log", "bmp", "jpg", "gif", "exe", "doc", "dat"][i % 8]
        with open(os.path.join(root, f"file{i:02}.{ext}"), "wb") as f:
            f.write(b"BM" if ext == "bmp" else b"text \x93\xfa\x96\x7b\r\n" * 20)
    return root


class Monkey:
    def __init__(self, session, proc, window, avoid, menu_keys, rng):
        self.session, self.proc, self.window = session, proc, window
        self.avoid, self.menu_keys, self.rng = avoid, menu_keys, rng
        _, _, self.width, self.height = session.geometry(window)

    def allowed(self, x, y):
        # The menu bar and the exit controls are left alone.
        return y > 24 and not any(x0 <= x <= x1 and y0 <= y <= y1
                                  for x0, y0, x1, y1 in self.avoid)

    def one_event(self):
        kind = self.rng.random()
        if kind < 0.03:
            return self.rng.choice(self.menu_keys)
        if kind < 0.30:
            return ["key", "--clearmodifiers", self.rng.choice(KEYS)]
        while True:
            x, y = self.rng.randrange(self.width), self.rng.randrange(self.height)
            if self.allowed(x, y):
                break
        repeat = "2" if kind < 0.45 else "1"
        return ["mousemove", "--window", str(self.window), str(x), str(y),
                "click", "--repeat", repeat, "--delay", "30", "1"]

    def run(self, events):
        sent, baseline = 0, None
        while sent < events:
            batch = []
            for _ in range(min(BATCH, events - sent)):
                batch += self.one_event()
            self.session.run(["xdotool"] + batch)
            sent += min(BATCH, events - sent)
            if self.proc.poll() is not None:
                return sent, 1, 0.0
            if baseline is None and sent >= events // 10:
                baseline = rss_kib(program_pid(self.proc))  # after warming up
        time.sleep(0.5)
        if self.proc.poll() is not None:
            return sent, 1, 0.0
        growth = 100.0 * (rss_kib(program_pid(self.proc)) - baseline) / baseline if baseline else 0.0
        return sent, 0, growth


def twips_box(left, top, width, height, menu_bar=20, margin=4):
    px = lambda t: round(t / 15)  # noqa: E731
    return (px(left) - margin, px(top) + menu_bar - margin,
            px(left + width) + margin, px(top + height) + menu_bar + margin)


def run_browser(bin_dir, events, rng, tmp):
    program_dir = os.path.join(tmp, "program")
    os.makedirs(program_dir)
    shutil.copy(os.path.join(bin_dir, "Quorva11"), program_dir)
    shutil.copy(os.path.join(bin_dir, "Quorva.dat"), program_dir)
    stand_in(os.path.join(program_dir, "QHelp"))
    stub_path = os.path.join(tmp, "stubs")
    os.makedirs(stub_path)
    stand_in(os.path.join(stub_path, "xdg-open"))
    browse = sample_directory(os.path.join(tmp, "browse"))
    with XSession() as x:
        proc = x.start([os.path.join(program_dir, "Quorva11")], cwd=browse,
                       extra_env={"PATH": stub_path + ":" + os.environ["PATH"]})
        window = x.wait_for_window("QuorvaExplorer Ver1.1")
        exit_button = twips_box(7560, 4440, 1215, 375)
        monkey = Monkey(x, proc, window, [exit_button], [["key", "alt+m", "i"]], rng)
        return monkey.run(events)


def run_help(bin_dir, events, rng):
    with XSession() as x:
        proc = x.start([os.path.join(bin_dir, "QHelp")])
        window = x.wait_for_window("QuorvaExplorer のヘルプ")
        menus = [["key", k] for k in ("alt+e", "alt+m", "alt+o", "alt+h")]
        menus.append(["key", "alt+f", "Escape", "Escape"])
        monkey = Monkey(x, proc, window, [], menus, rng)
        return monkey.run(events)


def main():
    bin_dir = os.path.abspath(sys.argv[1])
    events = int(sys.argv[2]) if len(sys.argv) > 2 else 10000
    rng = random.Random(20261220)
    with tempfile.TemporaryDirectory(prefix="quorva-monkey-") as tmp:
        results = [run_browser(bin_dir, events, rng, tmp), run_help(bin_dir, events, rng)]
    print(f"monkey_events {sum(r[0] for r in results)}")
    print(f"monkey_crashes {sum(r[1] for r in results)}")
    print(f"monkey_rss_growth_percent {max(r[2] for r in results):.1f}")


if __name__ == "__main__":
    main()
