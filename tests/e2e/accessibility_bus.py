"""A private session bus with the accessibility bus of at-spi2-core on it,
and what a screen reader reads from the programs started on it: their
trees, walked by atspi_tree.py under Debian's python3, which has pyatspi."""

import json
import os
import queue
import subprocess
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SYSTEM_PYTHON = "/usr/bin/python3"  # pyatspi is Debian's, not another Python's
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class AccessibilityBus:
    """Started by an XSession made with accessible=True, which ends it: from
    then on every program started in the session can be read."""

    def __init__(self, session):
        env = session.env
        env.pop("AT_SPI_BUS", None)
        address = session.session_bus()
        # Qt offers its tree without a screen reader having asked.
        env.update(DBUS_SESSION_BUS_ADDRESS=address, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        # The launcher starts the accessibility bus, which starts the
        # registry; both end with the session bus.
        session.start([LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
                      stderr=subprocess.DEVNULL)
        self.env, self.session = env, session
        # A program started before the registry answers may wait long for it.
        self.session.wait_for(lambda: self._walker("ready").returncode == 0, 30,
                   "the accessibility registry did not come up")

    # -- reading ----------------------------------------------------------
    def _walker(self, *args):
        return subprocess.run([SYSTEM_PYTHON, os.path.join(HERE, "atspi_tree.py"), *args],
                              env=self.env, capture_output=True, text=True, timeout=60)

    def tree(self, app):
        """The program's tree as a screen reader finds it now, or None while
        it is not in the registry."""
        r = self._walker("dump", app)
        if r.returncode != 0:
            raise RuntimeError(f"reading the tree of {app} failed: {r.stderr.strip()}")
        return json.loads(r.stdout)

    def wait_for(self, app, predicate, what, timeout=30):
        """The program's tree once predicate(tree) holds. The buses and the
        program's registration take their time, and a tree read while it
        changes may fail: this polls."""
        errors = []

        def holds():
            try:
                tree = self.tree(app)
            except RuntimeError as error:
                errors[:] = [str(error)]
                return None
            return tree if tree is not None and predicate(tree) else None
        try:
            return self.session.wait_for(holds, timeout, what)
        except AssertionError:
            raise AssertionError(f"{what} ({errors[0]})" if errors else what) from None

    def act(self, app, node, action):
        """Does one of a node's actions, as a screen reader does."""
        r = self._walker("act", app, ".".join(map(str, node["path"])), action)
        if r.returncode != 0:
            raise RuntimeError(f"{action} on {node['role']} {node['name']!r} failed: "
                               f"{r.stderr.strip()}")


    def steps(self, app, node):
        """How many answers a walk by every step a reader takes through the
        node's text got; a query that never returns ends the walk unanswered."""
        r = self._walker("steps", app, ".".join(map(str, node["path"])))
        if r.returncode != 0:
            raise RuntimeError(f"stepping through {node['role']} {node['name']!r} failed: "
                               f"{r.stderr.strip()}")
        return int(r.stdout)

    def listen(self, app):
        """What the program tells a screen reader from now on (see Told)."""
        return Told(self, app)


class Told:
    """The events a program tells a reader, read as they come: after() gives
    those that came once a step has been taken and the program went quiet."""

    def __init__(self, bus, app):
        self.proc = subprocess.Popen(
            [SYSTEM_PYTHON, os.path.join(HERE, "atspi_tree.py"), "listen", app],
            env=bus.env, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        bus.session.procs.append(self.proc)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()
        first = self.lines.get(timeout=30)
        if first != "ready":
            raise RuntimeError(f"the event listener did not start: {first!r}")

    def _read(self):
        for line in self.proc.stdout:
            self.lines.put(line.strip())
        self.lines.put(None)

    def after(self, step, until, what, quiet=0.5, timeout=20):
        """Runs step, then gathers events until until(events) holds and none
        came for quiet seconds; fails saying what when it does not hold."""
        while not self.lines.empty():
            self.lines.get()
        step()
        events, end, last = [], time.monotonic() + timeout, time.monotonic()
        while time.monotonic() < end:
            try:
                line = self.lines.get(timeout=0.1)
            except queue.Empty:
                if until(events) and time.monotonic() - last > quiet:
                    return events
                continue
            if line is None:
                break
            events.append(json.loads(line))
            last = time.monotonic()
        if until(events):
            return events
        raise AssertionError(f"{what}: told {events}")

    def close(self):
        self.proc.stdin.close()
        try:
            self.proc.wait(5)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        self.proc.stdout.close()


def focus_told(events):
    """(role, name) of each object told to have gained the focus."""
    return [(e["role"], e["name"]) for e in events
            if e["type"] == "object:state-changed:focused" and e["detail1"] == 1]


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
