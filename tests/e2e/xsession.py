"""A private X session for end-to-end tests: Xvfb with a window manager
(openbox unless QUORVA_WINDOW_MANAGER names another: xfwm4, kwin or mutter), and
the few things a person does in it (look for a window, click, type, take a
screenshot)."""

import os
import re
import select
import shutil
import subprocess
import tempfile
import time

from accessibility_bus import AccessibilityBus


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


def ended_output(proc, timeout=10):
    """(stdout, stderr) of a started program, as bytes, once it has ended.
    A process of it with a thread stuck in the kernel (asking a dead disk
    of the machine, one the program does not even show) keeps the pipes
    open past the end: what was written by then is read, and their close
    is waited for only a moment."""
    proc.wait(timeout)
    pipes = [p for p in (proc.stdout, proc.stderr) if p and not p.closed]
    read = {p: b"" for p in pipes}
    quiet_until = time.monotonic() + 1
    while pipes and time.monotonic() < quiet_until:
        ready, _, _ = select.select(pipes, [], [], 0.1)
        for pipe in ready:
            chunk = os.read(pipe.fileno(), 65536)
            read[pipe] += chunk
            if not chunk:
                pipes.remove(pipe)
            quiet_until = time.monotonic() + 1
    for pipe in read:
        pipe.close()
    return read.get(proc.stdout), read.get(proc.stderr)


def end(proc):
    """Kills a started program and waits until it is gone, the process that
    runs its windows included (see program_pid), so that no window of it
    is left for the next test to find. One stuck in the kernel on a disk
    that does not answer is waited for a few seconds only."""
    runner = program_pid(proc)
    if proc.poll() is None:
        proc.kill()
    ended_output(proc)
    deadline = time.monotonic() + 5
    while runner != proc.pid and time.monotonic() < deadline:
        try:
            with open(f"/proc/{runner}/stat") as f:
                if f.read().rsplit(")", 1)[1].split()[0] == "Z":
                    return
        except OSError:
            return
        time.sleep(0.01)


def checked_name(x):
    """The name the window manager gives its check window, once it has one."""
    check = x.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]).split("#")
    if len(check) < 2:
        return ""
    return x.run(["xprop", "-id", check[1].strip(), "_NET_WM_NAME"])


# How each window manager is started, and when it is up. Windows opened
# before openbox is fully up may stay unexposed, or never get mapped:
# openbox sets _OB_VERSION before it has set up its desktops (and drops map
# requests until then); _OB_THEME comes last. xfwm4 keeps its settings
# behind a session bus and ends without one; kwin wants one as well.
WINDOW_MANAGERS = {
    "openbox": (["openbox"], False,
                lambda x: "_OB_THEME(" in x.run(["xprop", "-root", "_OB_THEME"])),
    "xfwm4": (["xfwm4", "--compositor=off"], True, lambda x: '"Xfwm4"' in checked_name(x)),
    "mutter": (["mutter", "--x11"], False, lambda x: '"Mutter"' in checked_name(x)),
    "kwin": (["kwin_x11"], True, lambda x: '"KWin"' in checked_name(x)),
}


class XSession:
    def __init__(self, width=1280, height=1024, accessible=False, window_manager=None):
        """An accessible session has a session bus with the accessibility
        bus on it, so that a screen reader can read its programs (self.a11y)."""
        self.width, self.height, self.accessible = width, height, accessible
        self.window_manager = (window_manager or os.environ.get("QUORVA_WINDOW_MANAGER")
                               or "openbox")
        self.procs = []
        self.tmp = tempfile.mkdtemp(prefix="quorva-x-")
        self.env = None

    # -- life -------------------------------------------------------------
    def __enter__(self):
        # A session that fails to come up ends what it started: a server left
        # running would keep the test's output open and stall its runner. On
        # a loaded machine a window manager now and then never comes up; a
        # second session is tried before the test fails.
        for attempt in (1, 2):
            try:
                return self._start()
            except Exception:
                self.__exit__()
                if attempt == 2:
                    raise
                self.procs, self.tmp = [], tempfile.mkdtemp(prefix="quorva-x-")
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
        argv, needs_bus, is_up = WINDOW_MANAGERS[self.window_manager]
        manager_env = (dict(self.env, DBUS_SESSION_BUS_ADDRESS=self.session_bus())
                       if needs_bus else self.env)
        self.procs.append(subprocess.Popen(argv, env=manager_env, stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL))
        self.wait_for(lambda: is_up(self), 30, f"{self.window_manager} did not start")
        if self.accessible:
            self.a11y = AccessibilityBus(self)
        return self

    def session_bus(self):
        """The address of a session bus of this session's own, ended with it."""
        bus = self.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                         stderr=subprocess.DEVNULL)
        address = bus.stdout.readline().decode().strip()
        if not address:
            raise RuntimeError("the session bus did not start")
        return address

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
        popen.setdefault("stdout", subprocess.PIPE)
        popen.setdefault("stderr", subprocess.PIPE)
        proc = subprocess.Popen(argv, cwd=cwd, env=env, **popen)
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

    def shows_popup(self, proc):
        """Whether the program started as proc shows a window besides its
        main one: an open menu or drop-down list."""
        out = self.run(["xdotool", "search", "--onlyvisible", "--pid", str(program_pid(proc))])
        return len(out.split()) > 1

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

    def frame_position(self, window):
        """(x, y) of the window manager's frame around a window: its client
        area's place less the frame's left and top extents."""
        def extents():
            out = self.run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"])
            return out if "=" in out else None
        out = self.wait_for(extents, 10, "the window manager put no frame around the window")
        left, _, top, _ = (int(v) for v in out.split("=", 1)[1].split(","))
        x, y, _, _ = self.geometry(window)
        return x - left, y - top

    def net_wm_state(self, window):
        return self.run(["xprop", "-id", str(window), "_NET_WM_STATE"])

    def wait_for_property(self, window, name, holds, what, timeout=10):
        """A window's property as xprop prints it, once holds(it) is true.
        The window manager sets what it was asked for a while later, late
        on a busy machine."""
        def value():
            out = self.run(["xprop", "-id", str(window), name])
            return out if holds(out) else None
        return self.wait_for(value, timeout, what)

    def wait_for_state(self, window, atom, what, timeout=10):
        """Waits until the window manager has put atom in the window's _NET_WM_STATE."""
        return self.wait_for_property(window, "_NET_WM_STATE", lambda out: atom in out, what,
                                      timeout)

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
