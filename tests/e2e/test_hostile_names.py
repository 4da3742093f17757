"""The real Quorva11 in a folder of hostile file names: each row is
double-clicked, the stand-in opener must receive each path byte for byte,
and nothing a name spells may ever run."""

import os
import unittest

from opener_session import BrowserTestCase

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


class HostileNamesTest(BrowserTestCase):
    def setUp(self):
        super().setUp()
        self.dir = os.path.join(self.tmp, b"names")
        os.makedirs(self.dir)
        for name in NAMES:
            with open(os.path.join(self.dir, name), "wb") as f:
                f.write(b"plain text\n")
        self.start_browser(self.dir)

    def test_every_name_reaches_the_opener_intact_and_none_is_run(self):
        received = set()
        for row in range(len(NAMES)):
            self.browser.double_click_row(row)
            arguments = self.browser.opened()
            self.assertEqual(len(arguments), 1, arguments)
            received.add(arguments[0])
        self.assertEqual(received, {os.path.join(self.dir, name) for name in NAMES})

        # The row past the last file opens the folder itself.
        self.browser.double_click_row(len(NAMES))
        self.assertEqual(self.browser.opened(), [self.dir + b"/"])

        self.assertIsNone(self.browser.proc.poll(), "the browser ended")
        made = [os.path.join(top, name) for place in (self.tmp, os.fsencode(self.x.tmp), b".")
                for top, _, files in os.walk(place) for name in files if name == b"x"]
        self.assertEqual(made, [], "a command spelled by a file name was run")


if __name__ == "__main__":
    unittest.main()
