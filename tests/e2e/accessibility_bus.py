"""A private session bus with the accessibility bus of at-spi2-core on it,
and what a screen reader reads from the programs started on it: their
trees, walked by atspi_tree.py under Debian's python3, which has pyatspi."""

import json
import os
import shutil
import signal
import subprocess
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SYSTEM_PYTHON = "/usr/bin/python3"  # pyatspi is Debian's, not another Python's
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class AccessibilityBus:
    def __enter__(self):
        self.tmp = tempfile.mkdtemp(prefix="quorva-a11y-")
        self.procs = []
        try:
            return self._start()
        except BaseException:
            self.__exit__()
            raise

    def _start(self):
        runtime = os.path.join(self.tmp, "runtime")
        os.makedirs(runtime, mode=0o700)
        base = dict(os.environ, XDG_RUNTIME_DIR=runtime)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS"):
            base.pop(name, None)
        bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"], base)
        address = bus.stdout.readline().decode().strip()
        if not address:
            raise RuntimeError("the session bus did not start")
        # What a program needs to be read: the bus, and Qt told to offer its
        # tree without a screen reader having asked.
        self.env = {"DBUS_SESSION_BUS_ADDRESS": address, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
        self.walker_env = dict(base, **self.env)
        # The launcher starts the accessibility bus, which starts the
        # registry; their own session ends them all with the launcher.
        self._spawn([LAUNCHER, "--launch-immediately"], self.walker_env, start_new_session=True,
                    stdout=subprocess.DEVNULL)
        return self

    def _spawn(self, argv, env, stdout=subprocess.PIPE, **popen):
        proc = subprocess.Popen(argv, env=env, stdout=stdout, stderr=subprocess.DEVNULL, **popen)
        self.procs.append(proc)
        return proc

    def __exit__(self, *exc):
        for proc in reversed(self.procs):
            if proc.poll() is None:
                try:
                    if os.getpgid(proc.pid) == proc.pid:
                        os.killpg(proc.pid, signal.SIGTERM)
                    else:
                        proc.terminate()
                    proc.wait(5)
                except (ProcessLookupError, subprocess.TimeoutExpired):
                    proc.kill()
            if proc.stdout:
                proc.stdout.close()
        shutil.rmtree(self.tmp, ignore_errors=True)

    # -- reading ----------------------------------------------------------
    def _walker(self, *args):
        return subprocess.run([SYSTEM_PYTHON, os.path.join(HERE, "atspi_tree.py"), *args],
                              env=self.walker_env, capture_output=True, text=True, timeout=60)

    def tree(self, app):
        """The program's tree as a screen reader finds it now, or None while
        it is not in the registry."""
        r = self._walker("dump", app)
        if r.returncode != 0:
            raise RuntimeError(f"reading the tree of {app} failed: {r.stderr.strip()}")
        return json.loads(r.stdout)

    def wait_for(self, app, predicate, what, timeout=30):
        """The program's tree once predicate(tree) holds. The buses and the
        program's registration take their time: this polls."""
        end = time.monotonic() + timeout
        while True:
            tree = self.tree(app)
            if tree is not None and predicate(tree):
                return tree
            if time.monotonic() > end:
                raise AssertionError(what)
            time.sleep(0.1)

    def act(self, app, node, action):
        """Does one of a node's actions, as a screen reader does."""
        r = self._walker("act", app, ".".join(map(str, node["path"])), action)
        if r.returncode != 0:
            raise RuntimeError(f"{action} on {node['role']} {node['name']!r} failed: "
                               f"{r.stderr.strip()}")


# -- looking at a tree ------------------------------------------------------
def nodes(node):
    yield node
    for child in node["children"]:
        yield from nodes(child)


def showing(node):
    return "showing" in node["states"]


def find(tree, role, name=None):
    """The first node shown with that role (and name), or None."""
    for node in nodes(tree):
        if node["role"] == role and showing(node) and (name is None or node["name"] == name):
            return node
    return None


def unnamed_focusable(tree):
    """Every control shown that the keyboard can reach and a screen reader
    cannot name, as "role at path"."""
    return [f"{n['role']} at {n['path']}" for n in nodes(tree)
            if showing(n) and "focusable" in n["states"] and not n["name"].strip()]
