"""The installed programs as a person first meets them, taken from PATH on
the X display this runs under (xvfb-run): a Japanese face is there for their
captions, --help and --version answer without a display, the browser's window
shows the files of the folder it starts in, and the help viewer's window
opens."""

import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "e2e"))
from screen_image import Image, twips_rect  # noqa: E402
from xsession import XSession, end  # noqa: E402

BROWSER_TITLE = "QuorvaExplorer Ver1.1"
HELP_TITLE = "QuorvaExplorer のヘルプ"
NAVY = (0, 0, 128)
FILES = ("a.txt", "b.txt", "c.txt")


TIMEOUT = 30  # seconds for a window to show


def output(argv, **kwargs):
    r = subprocess.run(argv, capture_output=True, text=True, **kwargs)
    if r.returncode != 0:
        sys.exit(f"smoke: {' '.join(argv)} ended with status {r.returncode}: {r.stderr.strip()}")
    return r.stdout


def looked_up(argv):
    """What xwininfo says, or "" when a window went while it looked."""
    r = subprocess.run(argv, capture_output=True, text=True)
    return r.stdout if r.returncode == 0 else ""


def shown_window(title):
    """The id of the viewable window titled title, or None."""
    tree = looked_up(["xwininfo", "-root", "-tree"])
    for window in re.findall(r"^\s*(0x[0-9a-f]+) " + re.escape(f'"{title}"'), tree, re.M):
        if "IsViewable" in looked_up(["xwininfo", "-id", window]):
            return window
    return None


def check_japanese_face():
    if not output(["fc-list", ":lang=ja", "family"]).strip():
        sys.exit("smoke: no font with Japanese glyphs is installed")


def check_help_and_version(program):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    for locale, words in (("C.UTF-8", ("Usage:", "version")),
                          ("ja_JP.UTF-8", ("使い方:", "バージョン"))):
        env.update(LC_ALL=locale)
        answers = [output([program, option], env=env) for option in ("--help", "--version")]
        for answer, word in zip(answers, words):
            if word not in answer:
                sys.exit(f"smoke: {program} answered {answer!r} in {locale}, without {word!r}")


def check_browser_lists_files(home):
    folder = os.path.join(home, "files")
    os.makedirs(folder)
    for name in FILES:
        open(os.path.join(folder, name), "w").close()
    proc = subprocess.Popen(["Quorva11"], cwd=folder, env=dict(os.environ, HOME=home))
    try:
        window = XSession.wait_for(lambda: shown_window(BROWSER_TITLE), TIMEOUT,
                                   "the browser's window did not show")
        height = int(re.search(r"Height: (\d+)", output(["xwininfo", "-id", window])).group(1))
        menu = height - 334  # the client area lies below the menu bar

        def row(i):
            return twips_rect(2400, 480 + 200 * i, 2535, 195, dy=menu)

        def dark(rgb):
            return sum(rgb) < 384

        def listed():
            image = Image(output(["import", "-window", window, "-depth", "8", "ppm:-"],
                                 encoding="latin-1").encode("latin-1"))
            first = row(0)
            return (image.pixel(first[0] + 2, (first[1] + first[3]) // 2) == NAVY and
                    all(image.ink_box(row(i), dark) for i in range(1, len(FILES))) and
                    image.ink_box(row(len(FILES)), dark) is None)
        XSession.wait_for(listed, TIMEOUT,
                          f"the browser's window does not list the files {', '.join(FILES)}")
    finally:
        end(proc)


def check_help_viewer_opens(home):
    proc = subprocess.Popen(["QHelp"], cwd=home, env=dict(os.environ, HOME=home))
    try:
        XSession.wait_for(lambda: shown_window(HELP_TITLE), TIMEOUT,
                          "the help viewer's window did not show")
    finally:
        proc.kill()
        proc.wait()


def main():
    check_japanese_face()
    for program in ("Quorva11", "QHelp"):
        check_help_and_version(program)
    with tempfile.TemporaryDirectory(prefix="quorva-smoke-") as home:
        check_browser_lists_files(home)
        check_help_viewer_opens(home)
    print("smoke: both programs show their windows")


if __name__ == "__main__":
    main()
