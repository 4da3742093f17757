"""The CPack tarball: it holds the program directory with its launchers,
unpacks anywhere, and the browser runs from there, finding Quorva.dat and
the help viewer beside itself."""

import glob
import os
import shutil
import subprocess
import sys
import tarfile
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from xsession import XSession  # noqa: E402

BUILD = os.environ["QUORVA_BUILD_DIR"]
SOURCE = os.environ["QUORVA_SOURCE_DIR"]
CPACK = os.environ.get("CPACK_COMMAND", "cpack")
PROGRAM_FILES = ["Quorva11", "QHelp", "Quorva.dat"]


class TarballTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="quorva-tarball-")
        out = os.path.join(cls.tmp, "out")
        r = subprocess.run([CPACK, "--config", os.path.join(BUILD, "CPackConfig.cmake"),
                            "-B", out], capture_output=True, text=True)
        if r.returncode != 0:
            raise AssertionError(f"cpack failed:\n{r.stdout}{r.stderr}")
        (cls.tarball,) = glob.glob(os.path.join(out, "*.tar.gz"))
        # Somewhere no build path leads to, with a space in its name.
        cls.place = os.path.join(cls.tmp, "unpacked here")
        with tarfile.open(cls.tarball) as tar:
            cls.names = tar.getnames()
            tar.extractall(cls.place, filter="tar")
        (top,) = os.listdir(cls.place)
        cls.top = os.path.join(cls.place, top)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def test_holds_the_program_directory_and_launchers_only(self):
        files = sorted(os.path.relpath(n, self.names[0].split("/")[0])
                       for n in self.names if not n.endswith("/")
                       and os.path.isfile(os.path.join(self.place, n)))
        expected = sorted([f"lib/quorva-explorer/{f}" for f in PROGRAM_FILES]
                          + ["bin/Quorva11", "bin/QHelp"])
        self.assertEqual(files, expected)
        with open(os.path.join(self.top, "lib", "quorva-explorer", "Quorva.dat"), "rb") as f, \
                open(os.path.join(SOURCE, "data", "Quorva.dat"), "rb") as shipped:
            self.assertEqual(f.read(), shipped.read())

    def test_runs_from_where_it_was_unpacked(self):
        # Started by its launcher from an unrelated working directory, the
        # browser opens its window (so it read Quorva.dat beside itself), and
        # its Help button starts the viewer beside it.
        sample = os.path.join(self.tmp, "sample")
        os.makedirs(sample, exist_ok=True)
        with XSession() as x:
            x.start([os.path.join(self.top, "bin", "Quorva11")], cwd=sample)
            main = x.wait_for_window("QuorvaExplorer Ver1.1")
            x.click(main, *help_button_centre(x, main))
            x.wait_for_window("QuorvaExplorer のヘルプ")


def help_button_centre(x, window):
    """The Help button, at 7560, 3960 twips (1215 x 375) in the client area
    below the menu bar."""
    _, _, _, height = x.geometry(window)
    menu_bar = height - 334
    return (7560 + 1215 // 2) // 15, menu_bar + (3960 + 375 // 2) // 15


if __name__ == "__main__":
    unittest.main()
