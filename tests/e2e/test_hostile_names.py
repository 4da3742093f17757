"""The real Quorva11 in a folder of hostile file names: each row is
double-clicked, the stand-in opener must receive each path byte for byte,
and nothing a name spells may ever run."""

import os
import shutil
import tempfile
import unittest

from xsession import XSession

BIN = os.environ.get("QUORVA_BIN", os.path.join(os.path.dirname(__file__), "../../build/bin"))
TITLE = "QuorvaExplorer Ver1.1"

# Each name would do harm if it reached a shell or an option parser, or
# would be lost by a conversion through text.
NAMES = [
    b"new\nline.txt",
    b"tab\there.txt",
    b"not utf-8 \xff\xfe\x80.dat",
    b"\x83\x65\x83\x58\x83\x67.txt",  # Shift-JIS
    b"-rf --help.txt",
    b"$(touch x).txt",
    b"a;touch x;b.txt",
    b"`touch x`.txt",
    b"it's \"quoted\".txt",
    b"#1 100%20 %s.txt",
    b"L" * 251 + b".txt",  # 255 bytes, the longest name there is
    "smile \U0001F600.txt".encode(),
    "cafe\u0301.txt".encode(),  # a combining accent
    b"Case.log",
    b"case.log",
]

# Records its arguments, each ended by a NUL byte, in <itself>.rec; written
# to a side file first so a half-written record is never read.
RECORDER = ('#!/bin/sh\nfor a in "$@"; do printf \'%s\\0\' "$a"; done > "$0.tmp"\n'
            '/bin/mv "$0.tmp" "$0.rec"\n')


def px(twips):
    return int(twips / 15.0 + 0.5)


class HostileNamesTest(unittest.TestCase):
    def setUp(self):
        self.x = XSession().__enter__()
        self.addCleanup(self.x.__exit__, None, None, None)
        self.tmp = os.fsencode(tempfile.mkdtemp(prefix="quorva-hostile-"))
        self.addCleanup(shutil.rmtree, self.tmp, True)
        self.dir = os.path.join(self.tmp, b"names")
        os.makedirs(self.dir)
        for name in NAMES:
            with open(os.path.join(self.dir, name), "wb") as f:
                f.write(b"plain text\n")
        bin_dir = os.path.join(self.tmp, b"bin")
        os.makedirs(bin_dir)
        self.opener = os.path.join(bin_dir, b"xdg-open")
        with open(self.opener, "w") as f:
            f.write(RECORDER)
        os.chmod(self.opener, 0o755)
        path = os.fsdecode(bin_dir) + ":" + os.environ.get("PATH", "/usr/bin:/bin")
        self.proc = self.x.start([os.path.join(BIN, "Quorva11")], cwd=self.dir,
                                 extra_env={"PATH": path})
        self.addCleanup(self.stop)
        self.window = self.x.wait_for_window(TITLE)
        _, _, _, height = self.x.geometry(self.window)
        self.menu = height - 334  # the client area lies below the menu bar

    def stop(self):
        if self.proc.poll() is None:
            self.proc.kill()
        self.proc.communicate()

    def double_click_row(self, i):
        self.x.click(self.window, px(2400 + 2535 / 2), self.menu + px(480 + 200 * i + 97),
                     repeat=2)

    def opened(self):
        record = self.opener + b".rec"
        XSession.wait_for(lambda: os.path.exists(record), 10, "the opener was not started")
        with open(record, "rb") as f:
            data = f.read()
        os.remove(record)
        return data.split(b"\0")[:-1]

    def test_every_name_reaches_the_opener_intact_and_none_is_run(self):
        received = set()
        for row in range(len(NAMES)):
            self.double_click_row(row)
            arguments = self.opened()
            self.assertEqual(len(arguments), 1, arguments)
            received.add(arguments[0])
        self.assertEqual(received, {os.path.join(self.dir, name) for name in NAMES})

        # The row past the last file opens the folder itself.
        self.double_click_row(len(NAMES))
        self.assertEqual(self.opened(), [self.dir + b"/"])

        self.assertIsNone(self.proc.poll(), "the browser ended")
        made = [os.path.join(top, name) for place in (self.tmp, os.fsencode(self.x.tmp), b".")
                for top, _, files in os.walk(place) for name in files if name == b"x"]
        self.assertEqual(made, [], "a command spelled by a file name was run")


if __name__ == "__main__":
    unittest.main()
