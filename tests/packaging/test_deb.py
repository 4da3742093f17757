"""`cpack -G DEB`: a package that lintian passes, installs with dpkg into a
scratch root with the programs, Quorva.dat and the documents in their Debian
places, starts its browser from there, and leaves nothing behind once removed."""

import glob
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from xsession import XSession  # noqa: E402
from test_install import entry_value, exec_program, run  # noqa: E402

BUILD = os.environ["QUORVA_BUILD_DIR"]
SOURCE = os.environ["QUORVA_SOURCE_DIR"]
CPACK = os.environ.get("CPACK_COMMAND", "cpack")
PROGRAM_DIR = "usr/lib/quorva-explorer"
DOC_DIR = "usr/share/doc/quorva-explorer"
FILES = sorted([
    "usr/bin/QHelp", "usr/bin/Quorva11",
    f"{PROGRAM_DIR}/QHelp", f"{PROGRAM_DIR}/Quorva.dat", f"{PROGRAM_DIR}/Quorva11",
    "usr/share/applications/org.quorva.qhelp.desktop",
    "usr/share/applications/org.quorva.quorva11.desktop",
    f"{DOC_DIR}/LICENSE", f"{DOC_DIR}/README.md", f"{DOC_DIR}/changelog.Debian.gz",
    f"{DOC_DIR}/copyright",
    "usr/share/icons/hicolor/32x32/apps/org.quorva.qhelp.png",
    "usr/share/icons/hicolor/32x32/apps/org.quorva.quorva11.png",
    "usr/share/icons/hicolor/scalable/apps/org.quorva.qhelp.svg",
    "usr/share/icons/hicolor/scalable/apps/org.quorva.quorva11.svg",
    "usr/share/man/man1/QHelp.1.gz", "usr/share/man/man1/Quorva11.1.gz",
    "usr/share/metainfo/org.quorva.quorva11.metainfo.xml",
])


def files_below(top, skip="var"):
    return sorted(os.path.relpath(os.path.join(d, n), top)
                  for d, dirs, names in os.walk(top)
                  if not os.path.relpath(d, top).startswith(skip) for n in names)


class DebTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="quorva-deb-")
        out = os.path.join(cls.tmp, "out")
        # The packager's name and address, as Debian's tools take them.
        env = dict(os.environ, DEBFULLNAME="Package Tester", DEBEMAIL="tester@example.org")
        r = subprocess.run([CPACK, "-G", "DEB", "--config", os.path.join(BUILD, "CPackConfig.cmake"),
                            "-B", out], capture_output=True, text=True, env=env)
        if r.returncode != 0 or "CMake Warning" in r.stdout + r.stderr:
            raise AssertionError(f"cpack failed:\n{r.stdout}{r.stderr}")
        (cls.deb,) = glob.glob(os.path.join(out, "*.deb"))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def dpkg(self, root, *args):
        # The scratch root has no packages, so the dependencies are not there.
        return run(["dpkg", f"--root={root}", "--force-not-root", "--force-depends",
                    "--log=/dev/null", *args])

    def field(self, name):
        return run(["dpkg-deb", "--field", self.deb, name]).strip()

    def test_named_as_debian_names_packages(self):
        self.assertEqual(os.path.basename(self.deb), "quorva-explorer_1.1-1_amd64.deb")

    def test_lintian_finds_no_error(self):
        run(["lintian", "--fail-on", "error", self.deb])

    def test_depends_on_its_libraries_and_the_opener(self):
        depends = [d.split()[0] for d in self.field("Depends").split(", ")]
        for package in ("xdg-utils", "libqt6widgets6", "libqt6gui6", "libc6"):
            self.assertIn(package, depends)
        self.assertIn("fonts-ipafont-gothic", self.field("Recommends"))
        self.assertEqual(self.field("Maintainer"), "Package Tester <tester@example.org>")

    def test_installs_runs_and_removes_cleanly(self):
        root = os.path.join(self.tmp, "root")
        for folder in ("info", "updates", "triggers"):
            os.makedirs(os.path.join(root, "var", "lib", "dpkg", folder))
        open(os.path.join(root, "var", "lib", "dpkg", "status"), "w").close()
        self.dpkg(root, "--install", self.deb)
        self.assertEqual(files_below(root), FILES)

        dat = os.path.join(root, PROGRAM_DIR, "Quorva.dat")
        with open(dat, "rb") as f, open(os.path.join(SOURCE, "data", "Quorva.dat"), "rb") as shipped:
            self.assertEqual(f.read(), shipped.read())
        # Not writable by the users: their own extensions go elsewhere.
        self.assertEqual(stat.S_IMODE(os.stat(dat).st_mode), 0o644)
        for program in ("Quorva11", "QHelp"):
            sections = run(["readelf", "--section-headers", os.path.join(root, PROGRAM_DIR, program)])
            self.assertNotIn(".symtab", sections, f"{program} is not stripped")
            entry = os.path.join(root, "usr", "share", "applications",
                                 f"org.quorva.{program.lower()}.desktop")
            self.assertEqual(exec_program(entry_value(entry, "Exec")), f"/{PROGRAM_DIR}/{program}")
        with open(os.path.join(root, DOC_DIR, "copyright")) as f:
            copyright = f.read()
        self.assertTrue(copyright.startswith(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"))
        self.assertIn("\nLicense: MIT\n", copyright)

        # The browser starts from the command on PATH and finds its
        # Quorva.dat: its window opens.
        sample = os.path.join(self.tmp, "sample")
        os.makedirs(sample, exist_ok=True)
        with XSession() as x:
            x.start([os.path.join(root, "usr", "bin", "Quorva11")], cwd=sample)
            x.wait_for_window("QuorvaExplorer Ver1.1")

        self.dpkg(root, "--remove", "quorva-explorer")
        self.assertEqual(files_below(root), [])
        self.assertEqual(os.listdir(root), ["var"])


if __name__ == "__main__":
    unittest.main()
