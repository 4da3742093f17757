"""How the real Quorva11 starts and ends when a shell or a desktop starts
and ends it. Started with its output closed or full, it shows and stays;
its window names the process that draws it. Beside a disk that never
answers, 終了 and SIGTERM take its window off the screen and end the
started process within half a second. The started process ends as the
window's process did, a crash by the same signal, and Ctrl+C in a terminal
ends both. The dead disk needs FUSE (root, /dev/fuse, Debian's
python3-fuse); without it those tests are skipped."""

import fcntl
import os
import resource
import signal
import subprocess
import sys
import termios
import time
import unittest

from opener_session import BIN, TITLE, BrowserTestCase
from screen_image import centre, menu_bar_height, twips_rect
from test_slow_disk import DEBIAN_PYTHON, SLOW_DISK, has_fuse
from xsession import XSession, end, program_pid

ANSWER = 0.5  # seconds the window and the started process may take to go
COMMAND8 = (7560, 4440, 1215, 375)  # 終了, in twips


def full_pipe():
    """A pipe whose buffer is full and whose reader reads nothing: a log
    that has stopped, or a terminal held with Ctrl+S."""
    read_end, write_end = os.pipe()
    os.set_blocking(write_end, False)
    try:
        while True:
            os.write(write_end, b"x" * 4096)
    except BlockingIOError:
        pass
    os.set_blocking(write_end, True)
    return read_end, write_end


def gone(pid):
    """Whether a process no longer runs: ended, or a zombie."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] in "ZX"
    except OSError:
        return True


class EndingCase(BrowserTestCase):
    def setUp(self):
        super().setUp()
        self.folder = os.path.join(self.tmp, b"home")
        os.makedirs(self.folder)
        open(os.path.join(self.folder, b"a.txt"), "wb").close()

    def start(self, extra_env=None, **popen):
        # Known by its process: a killed browser's window may stay while a
        # thread of it waits on a disk, and once it goes its X id may be the
        # next browser's.
        proc = self.x.start([os.path.join(BIN, "Quorva11")], cwd=self.folder,
                            extra_env=extra_env, **popen)
        self.addCleanup(end, proc)

        def own_window():
            for window in self.x.find_windows(TITLE):
                pid = self.x.run(["xprop", "-id", str(window), "_NET_WM_PID"])
                if pid.partition("= ")[2].strip() == str(program_pid(proc)):
                    return window
            return None

        self.window = XSession.wait_for(own_window, 15, "the browser's window did not appear")
        self.menu = menu_bar_height(self.x, self.window, 5010)
        return proc

    def assert_ends_as_the_windows_process_did(self):
        for sig in (signal.SIGSEGV, signal.SIGKILL):
            with self.subTest(signal=sig.name):
                # No core is left in the folder. A thread stuck in the kernel
                # keeps a killed process's pipes: its output goes nowhere.
                proc = self.start(stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                  preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_CORE,
                                                                        (0, 0)))
                os.kill(program_pid(proc), sig)
                proc.wait(10)
                self.assertEqual(proc.returncode, -sig)

    def assert_window_gone_within(self, started, what):
        XSession.wait_for(lambda: self.window not in self.x.find_windows(TITLE), 10,
                          f"{what}: the window stayed on screen")
        took = time.monotonic() - started
        print(f"{what}: the window went {took:.2f} s after", file=sys.stderr)
        self.assertLess(took, ANSWER, f"{what}: the window stayed on screen too long")


class EndingTest(EndingCase):
    def test_with_its_output_closed_or_full_it_shows_and_stays(self):
        read_end, write_end = full_pipe()
        self.addCleanup(os.close, read_end)
        self.addCleanup(os.close, write_end)
        cases = [
            ("closed", dict(stderr=subprocess.DEVNULL,
                            preexec_fn=lambda: (os.close(1), os.close(2)))),
            ("full", dict(stderr=write_end)),
        ]
        for name, popen in cases:
            with self.subTest(output=name):
                # Without a runtime folder Qt warns first thing.
                proc = self.start({"XDG_RUNTIME_DIR": None}, stdout=subprocess.DEVNULL, **popen)
                time.sleep(2)
                self.assertIsNone(proc.poll(), f"it ended with {proc.returncode}")
                self.assertIn(self.window, self.x.find_windows(TITLE))
                # A window manager's kill reaches the process that draws.
                pid = self.x.run(["xprop", "-id", str(self.window), "_NET_WM_PID"])
                self.assertEqual(int(pid.split("=")[1]), program_pid(proc))
                self.assertNotEqual(program_pid(proc), proc.pid)
                proc.terminate()
                proc.wait(10)
                XSession.wait_for(lambda: self.window not in self.x.find_windows(TITLE), 5, "it stayed open")

    def test_the_started_process_ends_as_the_windows_process_did(self):
        self.assert_ends_as_the_windows_process_did()

    def test_ctrl_c_in_a_terminal_ends_both(self):
        terminal, own = os.openpty()
        self.addCleanup(os.close, terminal)

        def own_terminal():
            os.setsid()
            fcntl.ioctl(own, termios.TIOCSCTTY, 0)

        proc = self.start(stdin=own, stdout=own, stderr=own, preexec_fn=own_terminal)
        os.close(own)
        window_process = program_pid(proc)
        os.write(terminal, b"\x03")
        proc.wait(10)
        self.assertEqual(proc.returncode, -signal.SIGINT)
        XSession.wait_for(lambda: gone(window_process), 10, "the window's process stayed")
        XSession.wait_for(lambda: self.window not in self.x.find_windows(TITLE), 10, "the window stayed")


class DeadDiskEndingTest(EndingCase):
    """With a worker waiting on a disk that never answers."""

    def setUp(self):
        super().setUp()
        if not has_fuse():
            self.skipTest("no FUSE disk on this machine (root, /dev/fuse, python3-fuse)")
        self.disk = os.path.join(self.folder, b"dead")
        os.makedirs(self.disk)
        self.server = subprocess.Popen([DEBIAN_PYTHON, SLOW_DISK, self.disk, "3600"],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(self.unmount, self.server)
        XSession.wait_for(self.mounted, 10, "the dead disk was not mounted")

    def mounted(self):
        with open("/proc/self/mountinfo", "rb") as table:
            return any(line.split()[4] == self.disk for line in table)

    def unmount(self, server):
        """The server goes first: the calls still waiting on it then fail,
        and the threads stuck in them go."""
        server.kill()
        server.wait()
        subprocess.run(["fusermount", "-u", "-z", self.disk], capture_output=True)

    def start(self, extra_env=None, **popen):
        proc = super().start(extra_env, **popen)
        # The folder list has the focus; its last line is the disk. Entered,
        # it is read, and one of the disk's threads sleeps on the call.
        self.x.key(self.window, "End", "Return")
        tasks = f"/proc/{self.server.pid}/task"

        def holds_a_call():
            for task in os.listdir(tasks):
                with open(f"{tasks}/{task}/wchan") as f:
                    if "nanosleep" in f.read():
                        return True
            return False
        XSession.wait_for(holds_a_call, 10, "the browser did not call the disk")
        return proc

    def test_a_stuck_worker_keeps_nothing_on_screen(self):
        cases = [("終了", lambda proc: self.x.click(self.window, *centre(
                      twips_rect(*COMMAND8, dy=self.menu))), 0),
                 ("SIGTERM", lambda proc: proc.send_signal(signal.SIGTERM), -signal.SIGTERM)]
        for name, close, status in cases:
            with self.subTest(close=name):
                proc = self.start()
                started = time.monotonic()
                close(proc)
                proc.wait(10)
                took = time.monotonic() - started
                print(f"{name}: the started process ended {took:.2f} s after", file=sys.stderr)
                self.assertEqual(proc.returncode, status)
                self.assertLess(took, ANSWER, f"{name}: the started process ended too late")
                self.assert_window_gone_within(started, name)
                # A pipe reading its output ends with it.
                proc.communicate(timeout=5)

    def test_the_started_process_ends_as_the_windows_process_did(self):
        # The kernel keeps a killed process's window while a thread waits
        # on the disk; the started process still ends at once.
        self.assert_ends_as_the_windows_process_did()


if __name__ == "__main__":
    unittest.main()
