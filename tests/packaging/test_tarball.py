"""The CPack tarball: it holds the program directory with its launchers and
the documents, unpacks anywhere, and the browser runs from there, finding
Quorva.dat and the help viewer beside itself."""

import glob
import os
import shutil
import subprocess
import sys
import stat
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from screen_image import centre, menu_bar_height, twips_rect  # noqa: E402
from xsession import XSession  # noqa: E402

BUILD = os.environ["QUORVA_BUILD_DIR"]
SOURCE = os.environ["QUORVA_SOURCE_DIR"]
CPACK = os.environ.get("CPACK_COMMAND", "cpack")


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
        os.makedirs(cls.place)
        subprocess.run(["tar", "-xzf", cls.tarball, "-C", cls.place], check=True)
        (top,) = os.listdir(cls.place)
        cls.top = os.path.join(cls.place, top)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def test_holds_the_program_directory_and_launchers_only(self):
        files = sorted(os.path.relpath(os.path.join(d, n), self.top)
                       for d, _, names in os.walk(self.top) for n in names)
        self.assertEqual(files, ["bin/QHelp", "bin/Quorva11", "lib/quorva-explorer/QHelp",
                                 "lib/quorva-explorer/Quorva.dat", "lib/quorva-explorer/Quorva11",
                                 "share/doc/quorva-explorer/LICENSE",
                                 "share/doc/quorva-explorer/README.md",
                                 "share/man/man1/QHelp.1.gz", "share/man/man1/Quorva11.1.gz"])
        dat = os.path.join(self.top, "lib", "quorva-explorer", "Quorva.dat")
        with open(dat, "rb") as f, open(os.path.join(SOURCE, "data", "Quorva.dat"), "rb") as shipped:
            self.assertEqual(f.read(), shipped.read())
        self.assertTrue(os.stat(dat).st_mode & stat.S_IWUSR, "Quorva.dat is not writable")

    def test_runs_from_where_it_was_unpacked(self):
        # Started by its launcher from an unrelated working directory, the
        # browser opens its window (so it read Quorva.dat beside itself), and
        # its Help button starts the viewer beside it.
        sample = os.path.join(self.tmp, "sample")
        os.makedirs(sample, exist_ok=True)
        with XSession() as x:
            x.start([os.path.join(self.top, "bin", "Quorva11")], cwd=sample)
            main = x.wait_for_window("QuorvaExplorer Ver1.1")
            help_button = twips_rect(7560, 3960, 1215, 375, dy=menu_bar_height(x, main, 5010))
            x.click(main, *centre(help_button))
            viewer = x.wait_for_window("QuorvaExplorer のヘルプ")
            # The class that the menu entries name as StartupWMClass.
            for window, program in ((main, "Quorva11"), (viewer, "QHelp")):
                self.assertIn(f'"{program}"', x.run(["xprop", "-id", str(window), "WM_CLASS"]))


if __name__ == "__main__":
    unittest.main()
