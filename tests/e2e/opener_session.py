"""The real Quorva11 started in a folder, with a recording stand-in for
xdg-open first on its PATH, and the places of its rows on the screen."""

import os
import shutil
import tempfile
import unittest

from xsession import XSession, end

BIN = os.environ.get("QUORVA_BIN", os.path.join(os.path.dirname(__file__), "../../build/bin"))
TITLE = "QuorvaExplorer Ver1.1"

# Records its arguments, each ended by a NUL byte, in <itself>.rec; written
# to a side file first so a half-written record is never read.
RECORDER = ('#!/bin/sh\nfor a in "$@"; do printf \'%s\\0\' "$a"; done > "$0.tmp"\n'
            '/bin/mv "$0.tmp" "$0.rec"\n')


def px(twips):
    return int(twips / 15.0 + 0.5)


class OpenerSession:
    """Quorva11 in folder (bytes), its opener recorded in bin_dir (bytes);
    wrapper, if given, is the command line that starts it (a limit, another
    user), env what it adds to the environment."""

    def __init__(self, x, folder, bin_dir, wrapper=(), env=None):
        self.x = x
        os.makedirs(bin_dir, exist_ok=True)
        self.opener = os.path.join(bin_dir, b"xdg-open")
        with open(self.opener, "w") as f:
            f.write(RECORDER)
        os.chmod(self.opener, 0o755)
        path = os.fsdecode(bin_dir) + ":" + os.environ.get("PATH", "/usr/bin:/bin")
        self.proc = x.start([*wrapper, os.path.join(BIN, "Quorva11")], cwd=folder,
                            extra_env={"PATH": path, **(env or {})})
        self.window = x.wait_for_window(TITLE)
        _, _, _, height = x.geometry(self.window)
        self.menu = height - 334  # the client area lies below the menu bar

    def stop(self):
        end(self.proc)

    def double_click_row(self, i):
        self.x.click(self.window, px(2400 + 2535 / 2), self.menu + px(480 + 200 * i + 97),
                     repeat=2)

    def choose_drive(self, root):
        """Chooses the drive at root in the drive selector, which has the
        focus, by its name: F4 opens the list, the name typed highlights the
        drive, and Return chooses it. Other disks of the machine may come
        anywhere in the list, before it or after it."""
        self.x.key(self.window, "F4")
        XSession.wait_for(lambda: self.x.shows_popup(self.proc), 10,
                          "F4 did not open the drive list")
        self.x.run(["xdotool", "type", "--window", str(self.window), "--delay", "20",
                    os.fsdecode(root)], check=True)
        self.x.key(self.window, "Return")
        XSession.wait_for(lambda: not self.x.shows_popup(self.proc), 10,
                          "Return did not close the drive list")

    def opened(self, timeout=10):
        """The arguments the stand-in opener got, once it has run."""
        record = self.opener + b".rec"
        XSession.wait_for(lambda: os.path.exists(record), timeout, "the opener was not started")
        with open(record, "rb") as f:
            data = f.read()
        os.remove(record)
        return data.split(b"\0")[:-1]


class BrowserTestCase(unittest.TestCase):
    """Each test in its own X session and temporary folder (self.tmp, bytes)."""

    def setUp(self):
        self.x = XSession().__enter__()
        self.addCleanup(self.x.__exit__, None, None, None)
        self.tmp = os.fsencode(tempfile.mkdtemp(prefix="quorva-e2e-"))
        self.addCleanup(shutil.rmtree, self.tmp, True)

    def start_browser(self, folder, wrapper=(), env=None):
        self.browser = OpenerSession(self.x, folder, os.path.join(self.tmp, b"bin"), wrapper, env)
        self.addCleanup(self.browser.stop)
        return self.browser
