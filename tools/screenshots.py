"""Takes the README's pictures: the main window previewing a picture, the
definition dialog, and the help viewer's contents and usage pages.
Usage: screenshots.py BIN_DIR DOCS_DIR"""

import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from sample_folder import make_sample_folder  # noqa: E402
from screen_image import capture, centre, menu_bar_height, twips_rect  # noqa: E402
from xsession import XSession  # noqa: E402

MAIN = "QuorvaExplorer Ver1.1"
DIALOG = "定義画面"
HELP = "QuorvaExplorer のヘルプ"


def shoot_with_frame(x, window, path):
    """The window as a person sees it, title bar and border included."""
    left, top, width, height = x.geometry(window)
    extents = x.run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"]).split("=")[-1]
    fl, fr, ft, fb = (int(v) for v in extents.split(","))
    crop = f"{width + fl + fr}x{height + ft + fb}+{left - fl}+{top - ft}"
    x.grab(["import", "-window", "root", "-crop", crop, "+repage", path])
    print(path)


def wait_until_changed(x, window, rect, before):
    """Waits for the ticks to repaint a part of a window."""
    def changed():
        image = capture(x, window)
        return any(image.pixel(px, py) != before.pixel(px, py)
                   for py in range(rect[1], rect[3], 3) for px in range(rect[0], rect[2], 3))
    x.wait_for(changed, 10, "the window did not change")


def main_window_and_dialog(x, bin_dir, sample, docs):
    x.start([os.path.join(bin_dir, "Quorva11")], cwd=sample)
    main = x.wait_for_window(MAIN)
    menu = menu_bar_height(x, main, 5010)
    preview = twips_rect(5400, 480, 3375, 2775, dy=menu)
    before = capture(x, main)
    x.click(main, *centre(twips_rect(5280, 120, 1695, 255, dy=menu)))  # プレビューする
    wait_until_changed(x, main, preview, before)
    shoot_with_frame(x, main, os.path.join(docs, "main-window.png"))

    x.click(main, *centre(twips_rect(7560, 3480, 1215, 375, dy=menu)))  # 定義する
    dialog = x.wait_for_window(DIALOG)
    x.wait_for(lambda: x.active_window() == dialog, 10, "the dialog did not take the focus")
    shoot_with_frame(x, dialog, os.path.join(docs, "definition-dialog.png"))
    x.click(dialog, *centre(twips_rect(3360, 3600, 1335, 495)))  # ｷｬﾝｾﾙ
    x.wait_for(lambda: not x.find_windows(DIALOG), 10, "the dialog did not close")


def help_pages(x, bin_dir, sample, docs):
    x.start([os.path.join(bin_dir, "QHelp")], cwd=sample)
    window = x.wait_for_window(HELP)
    menu = menu_bar_height(x, window, 7455)
    title = twips_rect(0, 360, 6255, 615, dy=menu)
    before = capture(x, window)
    shoot_with_frame(x, window, os.path.join(docs, "help-contents.png"))
    # 使い方, a link of the contents page, inside the page area at 0, 960.
    x.click(window, *centre(twips_rect(240, 960 + 1440, 1215, 255, dy=menu)))
    wait_until_changed(x, window, title, before)
    shoot_with_frame(x, window, os.path.join(docs, "help-usage.png"))


def scratch_folder():
    """The same folder name on every run, since the pictures show the path;
    a random one when that name is taken (mkdir never follows a link)."""
    fixed = os.path.join(tempfile.gettempdir(), "quorva-explorer")
    try:
        os.mkdir(fixed, 0o700)
        return fixed
    except FileExistsError:
        return tempfile.mkdtemp(prefix="quorva-")


def main(bin_dir, docs):
    os.makedirs(docs, exist_ok=True)
    tmp = scratch_folder()
    try:
        sample = os.path.join(tmp, "サンプル")
        make_sample_folder(sample)
        with XSession(1024, 768) as x:
            main_window_and_dialog(x, bin_dir, sample, docs)
            help_pages(x, bin_dir, sample, docs)
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*(os.path.abspath(a) for a in sys.argv[1:]))
