"""`cmake --install` into a scratch prefix: the programs side by side, a
Quorva.dat that survives a reinstall, menu entries that name the installed
program and pass the validators, and an uninstall that takes away only what
the install put there."""

import hashlib
import os
import shutil
import stat
import struct
import subprocess
import tempfile
import threading
import unittest

BUILD = os.environ["QUORVA_BUILD_DIR"]
SOURCE = os.environ["QUORVA_SOURCE_DIR"]
CMAKE = os.environ.get("CMAKE_COMMAND", "cmake")
SHIPPED_DAT = os.path.join(SOURCE, "data", "Quorva.dat")
COMPONENTS = ("program", "desktop", "doc")
ENTRIES = {"org.quorva.quorva11.desktop": "Quorva11", "org.quorva.qhelp.desktop": "QHelp"}


def run(argv, **options):
    r = subprocess.run(argv, capture_output=True, text=True, **options)
    if r.returncode != 0:
        raise AssertionError(f"{' '.join(argv)} failed:\n{r.stdout}{r.stderr}")
    return r.stdout + r.stderr


def install(prefix):
    # One component at a time, so the build's own install_manifest.txt (that
    # of the user's real install) is left as it was.
    for component in COMPONENTS:
        out = run([CMAKE, "--install", BUILD, "--prefix", prefix, "--component", component])
        # Our install-time scripts run inside CMake's own; a warning there
        # means one of their names leaked into it.
        assert "CMake Warning" not in out, out


def uninstall():
    manifests = ";".join(os.path.join(BUILD, f"install_manifest_{c}.txt") for c in COMPONENTS)
    return run([CMAKE, f"-DMANIFESTS={manifests}", f"-DSHIPPED_DAT={SHIPPED_DAT}",
                "-DPROGRAM_DIR_NAME=quorva-explorer",
                "-P", os.path.join(SOURCE, "packaging", "uninstall.cmake")])


def exec_program(value):
    """The program named by a desktop entry's Exec value, unquoted as a
    desktop would: string escapes first, then the quoted argument."""
    unescaped, i = [], 0
    while i < len(value):
        if value[i] == "\\" and i + 1 < len(value):
            unescaped.append({"s": " ", "n": "\n", "t": "\t", "r": "\r"}.get(value[i + 1],
                                                                           value[i + 1]))
            i += 2
        else:
            unescaped.append(value[i])
            i += 1
    text = "".join(unescaped)
    assert text.startswith('"') and text.endswith('"'), text
    arg, i = [], 1
    while i < len(text) - 1:
        if text[i] == "\\" and text[i + 1] in '"`$\\':
            i += 1
        arg.append(text[i])
        i += 1
    return "".join(arg).replace("%%", "%")


def entry_value(path, key):
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith(key + "="):
                return line.rstrip("\n")[len(key) + 1:]
    raise AssertionError(f"{path}: no {key} line")


def sha256(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


class InstallTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="quorva-install-")
        self.addCleanup(shutil.rmtree, self.tmp, ignore_errors=True)
        # Characters that need quoting in a desktop entry's Exec (all but the
        # backslash, which CMake itself cannot install under).
        self.prefix = os.path.join(self.tmp, "my $HOME 100% \"q\" `a`")
        self.program_dir = os.path.join(self.prefix, "lib", "quorva-explorer")
        self.dat = os.path.join(self.program_dir, "Quorva.dat")

    def path(self, *parts):
        return os.path.join(self.prefix, *parts)

    def test_programs_and_data_side_by_side(self):
        install(self.prefix)
        for program in ("Quorva11", "QHelp"):
            self.assertTrue(os.access(os.path.join(self.program_dir, program), os.X_OK), program)
            launcher = self.path("bin", program)
            self.assertTrue(os.access(launcher, os.X_OK), launcher)
        self.assertEqual(sha256(self.dat), sha256(SHIPPED_DAT))
        self.assertTrue(os.stat(self.dat).st_mode & stat.S_IWUSR, "Quorva.dat is not writable")

    def test_menu_entries_name_the_installed_programs_and_validate(self):
        install(self.prefix)
        for name, program in ENTRIES.items():
            entry = self.path("share", "applications", name)
            run(["desktop-file-validate", entry])
            self.assertEqual(exec_program(entry_value(entry, "Exec")),
                             os.path.join(self.program_dir, program))
            # A dock matches the program's windows to the entry by their class.
            self.assertEqual(entry_value(entry, "StartupWMClass"), program)
            icon = entry_value(entry, "Icon")
            self.assertTrue(os.path.isfile(self.path("share", "icons", "hicolor", "scalable",
                                                     "apps", icon + ".svg")), icon)
            with open(self.path("share", "icons", "hicolor", "32x32", "apps", icon + ".png"),
                      "rb") as f:
                header = f.read(24)
            self.assertEqual(header[:8], b"\x89PNG\r\n\x1a\n")
            self.assertEqual(struct.unpack(">II", header[16:24]), (32, 32))
        # Also with the network allowed: the metadata holds no address that
        # could fail to answer.
        for net in (["--no-net"], []):
            out = run(["appstreamcli", "validate", *net, "--pedantic",
                       self.path("share", "metainfo", "org.quorva.quorva11.metainfo.xml")])
            self.assertIn("Validation was successful", out)

    def test_launcher_reached_through_a_link_starts_the_installed_program(self):
        # Without its Quorva.dat the program names the file it looked for,
        # which shows where the launcher found it.
        install(self.prefix)
        os.remove(self.dat)
        link = os.path.join(self.tmp, "q11")
        os.symlink(self.path("bin", "Quorva11"), link)
        proc = subprocess.Popen([link], cwd=self.tmp, stderr=subprocess.PIPE, text=True,
                                env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        # Its error box waits for a click that never comes.
        killer = threading.Timer(30, proc.kill)
        killer.start()
        try:
            said = next((line for line in proc.stderr if "Quorva.dat" in line), "")
        finally:
            proc.kill()
            proc.wait()
            proc.stderr.close()
            killer.cancel()
        self.assertIn(self.dat, said)

    def test_reinstall_keeps_the_users_extensions(self):
        install(self.prefix)
        with open(self.dat, "wb") as f:
            f.write(b'"TXT","AAA","BBB","CCC","DDD","EEE","FFF","GGG"\r\n')
        install(self.prefix)
        with open(self.dat, "rb") as f:
            self.assertTrue(f.read().startswith(b'"TXT"'))

    def test_uninstall_removes_only_what_was_installed(self):
        for changed in (False, True):
            with self.subTest(changed_definitions=changed):
                install(self.prefix)
                neighbour = self.path("share", "applications", "someone-else.desktop")
                with open(neighbour, "w") as f:
                    f.write("[Desktop Entry]\n")
                if changed:
                    with open(self.dat, "ab") as f:
                        f.write(b"\r\n")
                uninstall()
                left = sorted(os.path.relpath(os.path.join(d, n), self.prefix)
                              for d, _, names in os.walk(self.prefix) for n in names)
                expected = ["share/applications/someone-else.desktop"]
                if changed:
                    expected.insert(0, "lib/quorva-explorer/Quorva.dat")
                self.assertEqual(left, expected)
                self.assertEqual(os.path.isdir(self.program_dir), changed)
                self.assertFalse(os.path.exists(self.path("share", "doc", "quorva-explorer")))
                shutil.rmtree(self.prefix)


if __name__ == "__main__":
    unittest.main()
