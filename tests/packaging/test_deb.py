"""The Debian package as a distribution builds it, from debian/ with
dpkg-buildpackage: two builds in different folders give the same bytes, one
running the unit tests and one under the nocheck profile, which skips them;
lintian finds nothing in the source or binary package, the programs bear
Debian's hardening and the protections bookworm does not add yet, and the
package installs with dpkg into a scratch root, keeps Quorva.dat as a
conffile under /etc, passes the installed-package smoke test there and
leaves nothing behind once purged."""

import os
import re
import shutil
import stat
import subprocess
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor

from test_install import entry_value, exec_program, run

SOURCE = os.environ["QUORVA_SOURCE_DIR"]
PROGRAM_DIR = "usr/lib/quorva-explorer"
DOC_DIR = "usr/share/doc/quorva-explorer"
SYSTEM_DAT = "etc/quorva-explorer/Quorva.dat"
FILES = sorted([
    SYSTEM_DAT, "usr/bin/QHelp", "usr/bin/Quorva11",
    f"{PROGRAM_DIR}/QHelp", f"{PROGRAM_DIR}/Quorva.dat", f"{PROGRAM_DIR}/Quorva11",
    "usr/share/applications/org.quorva.qhelp.desktop",
    "usr/share/applications/org.quorva.quorva11.desktop",
    f"{DOC_DIR}/README.md.gz", f"{DOC_DIR}/changelog.gz", f"{DOC_DIR}/copyright",
    "usr/share/icons/hicolor/32x32/apps/org.quorva.qhelp.png",
    "usr/share/icons/hicolor/32x32/apps/org.quorva.quorva11.png",
    "usr/share/icons/hicolor/scalable/apps/org.quorva.qhelp.svg",
    "usr/share/icons/hicolor/scalable/apps/org.quorva.quorva11.svg",
    "usr/share/man/man1/QHelp.1.gz", "usr/share/man/man1/Quorva11.1.gz",
    "usr/share/metainfo/org.quorva.quorva11.metainfo.xml",
])


def not_source(folder, names):
    """What a checkout holds besides the source: Git, build folders, caches."""
    top = os.path.samefile(folder, SOURCE)
    return [n for n in names if n == "__pycache__" or
            top and (n in (".git", ".cache") or n.startswith(("build", "obj-")))]


def project_version():
    with open(os.path.join(SOURCE, "CMakeLists.txt")) as f:
        return re.search(r"project\(\w+ VERSION ([\d.]+)", f.read()).group(1)


def files_below(top, skip="var"):
    return sorted(os.path.relpath(os.path.join(d, n), top)
                  for d, dirs, names in os.walk(top)
                  if not os.path.relpath(d, top).startswith(skip) for n in names)


def build_package(tree, *options, nocheck=False):
    """Runs dpkg-buildpackage in a copy of the source at tree, under the
    nocheck profile when asked, and returns what it printed; the packages
    land in its parent folder."""
    shutil.copytree(SOURCE, tree, ignore=not_source)
    # The two builds share the machine.
    jobs = max(1, min(4, (os.cpu_count() or 2) // 2))
    env = {k: v for k, v in os.environ.items()
           if not k.startswith(("DEB_", "CMAKE_", "MAKE")) and k != "SOURCE_DATE_EPOCH"}
    env["DEB_BUILD_OPTIONS"] = f"parallel={jobs}" + (" nocheck" if nocheck else "")
    profile = ["-Pnocheck"] if nocheck else []
    r = subprocess.run(["dpkg-buildpackage", "-us", "-uc", *profile, *options], cwd=tree, env=env,
                       capture_output=True, text=True, errors="replace")
    if r.returncode != 0:
        raise AssertionError(f"dpkg-buildpackage in {tree} failed:\n{r.stdout[-6000:]}{r.stderr}")
    return r.stdout


class DebTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="quorva-deb-")
        # Also when a build fails, which tearDownClass would not see.
        cls.addClassCleanup(shutil.rmtree, cls.tmp, True)
        # Folders of different names and depths: a build path that reached
        # the package would show as a difference. The first build makes the
        # source package too, for lintian.
        cls.first = os.path.join(cls.tmp, "a")
        cls.second = os.path.join(cls.tmp, "second", "deeper")
        with ThreadPoolExecutor(2) as pool:
            builds = [pool.submit(build_package, os.path.join(cls.first, "quorva-explorer")),
                      pool.submit(build_package, os.path.join(cls.second, "src"), "-b",
                                  nocheck=True)]
            cls.checked_log, cls.unchecked_log = (build.result() for build in builds)
        cls.name = f"quorva-explorer_{project_version()}_amd64"
        cls.deb = os.path.join(cls.first, cls.name + ".deb")

    def field(self, name):
        return run(["dpkg-deb", "--field", self.deb, name]).strip()

    def test_two_builds_give_the_same_bytes(self):
        for name in (self.name, self.name.replace("_", "-dbgsym_", 1)):
            with open(os.path.join(self.first, name + ".deb"), "rb") as a, \
                 open(os.path.join(self.second, name + ".deb"), "rb") as b:
                self.assertTrue(a.read() == b.read(), f"{name}.deb differs between two builds")

    def test_the_build_runs_the_unit_tests_unless_asked_not_to(self):
        passed = re.search(r"100% tests passed, 0 tests failed out of (\d+)", self.checked_log)
        self.assertTrue(passed, "the build ran no tests")
        self.assertGreater(int(passed.group(1)), 100)
        self.assertNotIn("tests passed", self.unchecked_log)

    def test_lintian_finds_no_error_or_warning(self):
        run(["lintian", "--fail-on", "error,warning",
             os.path.join(self.first, self.name + ".changes")])

    def test_depends_on_a_japanese_face_its_libraries_and_the_opener(self):
        depends = self.field("Depends").split(", ")
        self.assertIn("fonts-ipafont-gothic | fonts-japanese-gothic", depends)
        names = [d.split()[0] for d in depends]
        for package in ("xdg-utils", "libqt6widgets6", "libqt6gui6", "libc6"):
            self.assertIn(package, names)
        self.assertEqual(self.field("Recommends"), "fonts-motoya-l-maruberi")

    def test_programs_bear_debians_hardening(self):
        root = os.path.join(self.tmp, "unpacked")
        run(["dpkg-deb", "--extract", self.deb, root])
        for program in ("Quorva11", "QHelp"):
            path = os.path.join(root, PROGRAM_DIR, program)
            with self.subTest(program=program):
                self.assertRegex(run(["readelf", "-h", path]), r"Type:\s+DYN", "not PIE")
                self.assertIn("GNU_RELRO", run(["readelf", "-l", path]))
                self.assertRegex(run(["readelf", "-d", path]), r"\(FLAGS(_1)?\).*\bNOW\b")
                symbols = run(["readelf", "--dyn-syms", "-W", path])
                self.assertIn("__stack_chk_fail", symbols)
                self.assertRegex(symbols, r"__\w+_chk@", "no fortified function")
                self.assertNotIn(".symtab", run(["readelf", "--section-headers", path]),
                                 "not stripped")

    def test_every_unit_is_built_with_stack_clash_and_control_flow_protection(self):
        """As the compilers' own record in the debugging symbols says."""
        root = os.path.join(self.tmp, "symbols")
        run(["dpkg-deb", "--extract", os.path.join(self.first, self.name.replace(
            "_", "-dbgsym_", 1) + ".deb"), root])
        producers = set()
        for folder, _, names in os.walk(os.path.join(root, "usr", "lib", "debug")):
            for name in names:
                strings = run(["readelf", "-z", "-p", ".debug_str", os.path.join(folder, name)],
                              errors="replace")
                producers.update(re.findall(r"GNU C\+\+\S* .*", strings))
        self.assertTrue(producers, "no compiler named in the debugging symbols")
        for producer in producers:
            self.assertIn("-fstack-clash-protection", producer)
            self.assertIn("-fcf-protection", producer)

    def test_installs_passes_the_smoke_test_and_removes_cleanly(self):
        root = os.path.join(self.tmp, "root")
        for folder in ("info", "updates", "triggers"):
            os.makedirs(os.path.join(root, "var", "lib", "dpkg", folder))
        open(os.path.join(root, "var", "lib", "dpkg", "status"), "w").close()
        # The scratch root has no packages, so the dependencies are not there.
        dpkg = ["dpkg", f"--root={root}", "--force-not-root", "--force-depends", "--log=/dev/null"]
        run([*dpkg, "--install", self.deb])
        self.assertEqual(files_below(root), FILES)

        # The program's own file is a link to the conffile that the
        # administrator edits and upgrades keep.
        self.assertEqual(os.readlink(os.path.join(root, PROGRAM_DIR, "Quorva.dat")),
                         "/" + SYSTEM_DAT)
        self.assertEqual(run(["dpkg-deb", "--info", self.deb, "conffiles"]).split(),
                         ["/" + SYSTEM_DAT])
        dat = os.path.join(root, SYSTEM_DAT)
        with open(dat, "rb") as f, open(os.path.join(SOURCE, "data", "Quorva.dat"), "rb") as shipped:
            self.assertEqual(f.read(), shipped.read())
        # Not writable by the users: their own extensions go elsewhere.
        self.assertEqual(stat.S_IMODE(os.stat(dat).st_mode), 0o644)
        for program in ("Quorva11", "QHelp"):
            entry = os.path.join(root, "usr", "share", "applications",
                                 f"org.quorva.{program.lower()}.desktop")
            self.assertEqual(exec_program(entry_value(entry, "Exec")), f"/{PROGRAM_DIR}/{program}")

        # The test Debian runs on the installed package, with the programs
        # from the scratch root's PATH, and the scratch root's /etc laid
        # over this machine's in a mount namespace of its own, since the
        # program's Quorva.dat links to /etc.
        path = os.path.join(root, "usr", "bin") + ":" + os.environ.get("PATH", "/usr/bin:/bin")
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        as_root = [] if os.geteuid() == 0 else ["--map-root-user"]
        run(["unshare", "--mount", "--propagation", "private", *as_root, "sh", "-c",
             'mount -t overlay overlay -o lowerdir="$1/etc:/etc" /etc && shift && exec "$@"',
             "sh", root, os.path.join(SOURCE, "debian", "tests", "smoke")],
            cwd=SOURCE, env=dict(env, PATH=path))

        run([*dpkg, "--purge", "quorva-explorer"])
        self.assertEqual(files_below(root), [])
        self.assertEqual(os.listdir(root), ["var"])


if __name__ == "__main__":
    unittest.main()
