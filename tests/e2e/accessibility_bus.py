"""A private session bus with the accessibility bus of at-spi2-core on it,
and what a screen reader reads from the programs started on it: their
trees, walked by atspi_tree.py under Debian's python3, which has pyatspi."""

import json
import os
import subprocess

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
