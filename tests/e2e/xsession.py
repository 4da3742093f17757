"""A private X session for end-to-end tests: Xvfb with the openbox window
manager, and the few things a person does in it (look for a window, click,
type, take a screenshot)."""

import os
import re
import shutil
import subprocess
import tempfile
import time


def stack_top(line):
    """The last window of xprop's line of _NET_CLIENT_LIST_STACKING: the one
    over all others."""
    ids = line.split("#", 1)[1].replace(",", " ").split() if "#" in line else []
    return int(ids[-1], 16) if ids else None


def program_pid(proc):
    """The process that runs a started program: the browser runs in a child
    of the process started, which waits only for its word that it is done;
    other programs run in the process itself."""
    def read(path):
        with open(path) as f:
            return f.read()
    try:
        children = read(f"/proc/{proc.pid}/task/{proc.pid}/children").split()
        name = read(f"/proc/{proc.pid}/comm")
        runs = [int(c) for c in children if read(f"/proc/{c}/comm") == name]
    except OSError:
        return proc.pid
    return runs[0] if len(runs) == 1 else proc.pid


class XSession:
    def __init__(self, width=1280, height=1024):
        self.width, self.height = width, height
        self.procs = []
        self.tmp = tempfile.mkdtemp(prefix="quorva-x-")
        self.env = None

    # -- life -------------------------------------------------------------
    def __enter__(self):
        # A session that fails to come up ends what it started: a server left
        # running would keep the test's output open and stall its runner.
        try:
            return self._start()
        except BaseException:
            self.__exit__()
            raise

    def _start(self):
        read_fd, write_fd = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
             f"{self.width}x{self.height}x24", "-nolisten", "tcp"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        self.procs.append(xvfb)
        with os.fdopen(read_fd) as f:
            number = f.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        runtime = os.path.join(self.tmp, "runtime")
        os.makedirs(runtime, mode=0o700)
        self.env = dict(os.environ, DISPLAY=":" + number, XDG_RUNTIME_DIR=runtime,
                        QT_QPA_PLATFORM="xcb", LANG="C.UTF-8")
        self.env.pop("WAYLAND_DISPLAY", None)
        self.procs.append(subprocess.Popen(["openbox"], env=self.env,
                                           stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL))
        # Windows opened before openbox is fully up may stay unexposed, or
        # never get mapped: openbox sets _OB_VERSION before it has set up its
        # desktops (and drops map requests until then); _OB_THEME comes last.
        self.wait_for(lambda: "_OB_THEME(" in self.run(["xprop", "-root", "_OB_THEME"]),
                      30, "openbox did not start")
        return self

    def __exit__(self, *exc):
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
        shutil.rmtree(self.tmp, ignore_errors=True)

    def start(self, argv, cwd=None, extra_env=None, **popen):
        """Starts a program in the session; it is ended with the session.
        A variable given as None in extra_env is left out."""
        env = {k: v for k, v in dict(self.env, **(extra_env or {})).items() if v is not None}
        proc = subprocess.Popen(argv, cwd=cwd, env=env,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, **popen)
        self.procs.append(proc)
        return proc

    # -- looking ----------------------------------------------------------
    def run(self, argv, check=False, timeout=60):
        r = subprocess.run(argv, env=self.env, capture_output=True, text=True,
                           errors="replace", timeout=timeout)
        if check and r.returncode != 0:
            raise RuntimeError(f"{argv[0]} failed: {r.stderr.strip()}")
        return r.stdout

    def grab(self, argv, tries=3):
        """The output (bytes) of a command that reads the screen. Now and
        then a capture stalls on a busy X server; it is tried again."""
        for attempt in range(tries):
            try:
                return subprocess.run(argv, env=self.env, capture_output=True, check=True,
                                      timeout=15).stdout
            except subprocess.TimeoutExpired:
                if attempt == tries - 1:
                    raise

    @staticmethod
    def wait_for(predicate, timeout, what):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            value = predicate()
            if value:
                return value
            time.sleep(0.05)
        raise AssertionError(what)

    def find_windows(self, name):
        """Ids of the mapped windows whose title is exactly name."""
        out = self.run(["xdotool", "search", "--onlyvisible", "--name",
                        "^" + re.escape(name) + "$"])
        return [int(w) for w in out.split()]

    def wait_for_window(self, name, timeout=15):
        return self.wait_for(lambda: (self.find_windows(name) or [None])[0],
                             timeout, f"no window named {name!r} appeared")

    def geometry(self, window):
        """(x, y, width, height) of a window's client area on the screen."""
        # xwininfo, not xdotool: xdotool adds the frame's offset to the
        # position of a window placed with static gravity.
        out = self.run(["xwininfo", "-id", str(window)], check=True)
        values = dict(line.strip().split(":", 1) for line in out.splitlines() if ":" in line)
        return tuple(int(values[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y",
                                               "Width", "Height"))

    def net_wm_state(self, window):
        return self.run(["xprop", "-id", str(window), "_NET_WM_STATE"])

    def close_message_box(self, box, proc):
        """Presses Return in a program's last message box until the program
        ends; the box takes the key once it has the focus."""
        def closed():
            self.run(["xdotool", "windowactivate", "--sync", str(box), "key", "Return"])
            return proc.poll() is not None
        self.wait_for(closed, 10, "the message box did not close")

    def top_of_stack(self):
        """The managed window that lies over all others."""
        return stack_top(self.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"]))

    def active_window(self):
        out = self.run(["xdotool", "getactivewindow"]).strip()
        return int(out) if out else None

    def screenshot(self, path, window=None):
        target = str(window) if window else "root"
        self.grab(["import", "-window", target, path])
        return path

    def pixel(self, path, x, y):
        """(r, g, b) of one pixel of a PNG."""
        out = self.run(["convert", path, "-format",
                        f"%[fx:int(255*p{{{x},{y}}}.r)],%[fx:int(255*p{{{x},{y}}}.g)],"
                        f"%[fx:int(255*p{{{x},{y}}}.b)]", "info:"], check=True)
        return tuple(int(v) for v in out.strip().split(","))

    # -- doing ------------------------------------------------------------
    def click(self, window, x, y, button=1, repeat=1):
        """Clicks at (x, y) of a window's client area."""
        self.run(["xdotool", "mousemove", "--window", str(window), str(x), str(y),
                  "click", "--repeat", str(repeat), "--delay", "80", str(button)], check=True)

    def key(self, window, *keys):
        self.run(["xdotool", "key", "--window", str(window), *keys], check=True)
