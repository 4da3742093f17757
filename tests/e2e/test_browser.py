"""The real Quorva11 under Xvfb and openbox, used as a person would: rows
clicked, a page down, files double-clicked, the preview switched on, Help
pressed, and the screen looked at."""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest

from opener_session import BIN, RECORDER, TITLE
from screen_image import capture, centre, menu_bar_height, twips_rect
from xsession import XSession, end, ended_output

NAVY = (0, 0, 128)



def bmp(width, height, rgb):
    """A 24-bit bitmap filled with one colour."""
    row = bytes((rgb[2], rgb[1], rgb[0])) * width
    row += b"\0" * ((4 - len(row) % 4) % 4)
    pixels = row * height
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


def install_recorder(directory, name):
    path = os.path.join(directory, name)
    with open(path, "w") as f:
        f.write(RECORDER)
    os.chmod(path, 0o755)
    return path


def read_record(program, timeout=10):
    """The arguments a recording stand-in got, once it has run."""
    XSession.wait_for(lambda: os.path.exists(program + ".rec"), timeout,
                      f"{os.path.basename(program)} was not started")
    with open(program + ".rec", "rb") as f:
        data = f.read()
    os.remove(program + ".rec")
    return data.split(b"\0")[:-1]


class BrowserTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.x = XSession().__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.x.__exit__(None, None, None)

    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="quorva-e2e-")
        self.dir = os.path.join(self.tmp, "sample")
        self.bin = os.path.join(self.tmp, "bin")
        os.makedirs(self.dir)
        os.makedirs(self.bin)
        self.xdg_open = install_recorder(self.bin, "xdg-open")
        self.proc = None

    def tearDown(self):
        if self.proc:
            end(self.proc)
        shutil.rmtree(self.tmp, ignore_errors=True)

    # -- helpers ------------------------------------------------------------
    def write(self, name, content=b""):
        with open(os.path.join(os.fsencode(self.dir), os.fsencode(name)), "wb") as f:
            f.write(content)

    def start(self, program=None):
        program = program or os.path.join(BIN, "Quorva11")
        path = self.bin + ":" + os.environ.get("PATH", "/usr/bin:/bin")
        self.proc = self.x.start([program], cwd=self.dir, extra_env={"PATH": path})
        self.window = self.x.wait_for_window(TITLE)
        self.assertEqual(self.x.geometry(self.window)[2], 593)
        self.menu = menu_bar_height(self.x, self.window, 5010)

    def at(self, left, top, width, height):
        """The middle of a control given in twips, in window coordinates."""
        return centre(twips_rect(left, top, width, height, dy=self.menu))

    def row(self, i):
        return self.at(2400, 480 + 200 * i, 2535, 195)

    def click(self, point, repeat=1):
        self.x.click(self.window, point[0], point[1], repeat=repeat)

    def colour(self, point):
        return capture(self.x, self.window).pixel(*point)

    def wait_colour(self, point, rgb, what):
        # Near the row's left edge, where no letter is drawn.
        self.x.wait_for(lambda: self.colour(point) == rgb, 10, what)

    def row_edge(self, i):
        return twips_rect(2400, 0, 0, 0)[0] + 2, self.row(i)[1]

    # -- tests --------------------------------------------------------------
    def test_clicks_move_the_highlight_and_paging_moves_ten_files(self):
        for i in range(1, 31):
            self.write(f"f{i:02}.txt", b"text")
        self.start()
        self.wait_colour(self.row_edge(0), NAVY, "row 0 is not highlighted at start")
        self.click(self.row(3))
        self.wait_colour(self.row_edge(3), NAVY, "the clicked row 3 was not highlighted")
        self.assertEqual(self.colour(self.row_edge(0)), (255, 255, 255))

        self.click(self.at(4920, 2640, 375, 2295))  # down
        self.wait_colour(self.row_edge(0), NAVY, "page down did not bring the highlight to row 0")
        self.click(self.row(2), repeat=2)
        self.assertEqual(read_record(self.xdg_open),
                         [os.fsencode(os.path.join(self.dir, "f13.txt"))])

    def test_window_offers_minimize_and_close_but_no_maximize(self):
        self.start()
        # The window manager sets the actions all at once, some time after mapping.
        actions = self.x.wait_for_property(
            self.window, "_NET_WM_ALLOWED_ACTIONS",
            lambda out: all(a in out for a in ("_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_CLOSE")),
            "the window offers no minimize and close")
        for unwanted in ("MAXIMIZE", "_NET_WM_ACTION_RESIZE"):
            self.assertNotIn(unwanted, actions)

    def test_double_click_hands_odd_names_to_the_opener_unchanged(self):
        names = [b"a it's $(touch x) #1 %20.txt", b"b \xff\xfe not utf-8.txt", b"-c`id`.dat"]
        for name in names:
            self.write(name)
        self.start()
        listed = sorted(names, key=lambda n: (n.lower(), n))
        for i, name in enumerate(listed):
            self.click(self.row(i), repeat=2)
            self.assertEqual(read_record(self.xdg_open), [os.fsencode(self.dir) + b"/" + name])
        # A row past the files opens the directory itself.
        self.click(self.row(10), repeat=2)
        self.assertEqual(read_record(self.xdg_open), [os.fsencode(self.dir) + b"/"])
        self.assertFalse(os.path.exists(os.path.join(self.dir, "x")))
        self.assertIsNone(self.proc.poll(), "the browser ended")

    def test_preview_shows_the_highlighted_bitmap(self):
        self.write("a.bmp", bmp(40, 30, (255, 0, 0)))
        self.write("b.txt", b"hello")
        self.start()
        middle = self.at(5400, 480, 3375, 2775)
        left, top, _, _ = twips_rect(5400, 480, 3375, 2775, dy=self.menu)
        corner = (left + 10, top + 10)
        self.wait_colour(corner, (255, 255, 255), "the preview pane is not white at start")
        self.click(self.at(5280, 120, 1695, 255))  # プレビューする
        self.wait_colour(middle, (255, 0, 0), "the bitmap was not previewed")
        self.wait_colour(corner, (255, 0, 0), "the bitmap was not stretched over the box")

    def test_preview_shows_a_bitmap_too_big_for_qt_to_decode_whole(self):
        self.write("a.bmp", bmp(40, 30, (0, 0, 255)))
        self.write("b.bmp", bmp(8000, 6000, (255, 0, 0)))  # 144 MB
        self.start()
        middle = self.at(5400, 480, 3375, 2775)
        self.click(self.at(5280, 120, 1695, 255))  # プレビューする
        self.wait_colour(middle, (0, 0, 255), "the small bitmap was not previewed")
        shown_at = time.monotonic()
        self.click(self.row(1))
        self.wait_colour(middle, (255, 0, 0), "the big bitmap was not previewed")
        print(f"8000 x 6000 bitmap shown {time.monotonic() - shown_at:.2f} s after its click",
              file=sys.stderr)

    def row_pixels(self, image, i):
        """The pixels of row i from its top-left corner, as many lines as every
        row has, short of the column at its right edge that a frame shares."""
        left, top, right, _ = twips_rect(2400, 480 + 200 * i, 2535, 195, dy=self.menu)
        return [image.pixel(x, y) for y in range(top, top + 12) for x in range(left, right - 1)]

    def test_files_created_on_disk_appear_without_a_user_action(self):
        self.write("a.txt")
        self.write("c.txt")
        self.start()
        before = None

        def page_drawn():
            nonlocal before
            before = capture(self.x, self.window)
            return len(set(self.row_pixels(before, 1))) > 1
        self.x.wait_for(page_drawn, 10, "the second row shows no file")
        self.assertEqual(len(set(self.row_pixels(before, 2))), 1, "the third row is not empty")
        time.sleep(1)  # the start-up's ticks have ended; the browser rests
        self.write("b.txt")
        # Nothing is pressed: only the folder's own change can wake the page.
        self.x.wait_for(lambda: self.row_pixels(capture(self.x, self.window), 2)
                        == self.row_pixels(before, 1), 10,
                        "c.txt did not move down for b.txt on the screen")
        self.assertNotEqual(self.row_pixels(capture(self.x, self.window), 1),
                            self.row_pixels(before, 1), "the second row does not show b.txt")

    def test_help_starts_the_viewer_beside_the_program_never_one_planted_here(self):
        programs = os.path.join(self.tmp, "programs")
        os.makedirs(programs)
        for name in ("Quorva11", "Quorva.dat"):
            shutil.copy(os.path.join(BIN, name), programs)
        beside = install_recorder(programs, "QHelp")
        planted = install_recorder(self.dir, "QHelp")
        self.start(os.path.join(programs, "Quorva11"))
        self.click(self.at(7560, 3960, 1215, 375))  # Help
        self.assertEqual(read_record(beside), [])
        self.assertFalse(os.path.exists(planted + ".rec"), "a program planted in the browsed "
                         "directory was started")

    def test_help_opens_the_help_window(self):
        if not os.path.exists(os.path.join(BIN, "QHelp")):
            self.skipTest("QHelp is not built in this tree yet")
        self.start()
        self.click(self.at(7560, 3960, 1215, 375))
        self.x.wait_for(lambda: self.x.run(["xdotool", "search", "--onlyvisible", "--class",
                                            "QHelp"]).split(), 15, "no help window appeared")
        # The viewer outlives the browser and stays on top: close it, so that
        # it covers nothing the later tests look at.
        self.x.run(["xdotool", "search", "--class", "QHelp", "windowkill"])

    def test_exit_button_and_menu_item_end_the_browser_at_once(self):
        for press in (lambda: self.click(self.at(7560, 4440, 1215, 375)),  # 終了
                      lambda: self.x.run(["xdotool", "windowactivate", "--sync", str(self.window),
                                          "key", "alt+m", "e"], check=True)):
            self.start()
            press()
            self.assertEqual(self.proc.wait(10), 0)

    def test_a_missing_or_oversized_definitions_file_is_reported_before_the_window_shows(self):
        cases = (("missing", None, b"No such file"),
                 ("oversized", b'"exe",' * 12000, "大きすぎます".encode()))
        for name, content, reason in cases:
            with self.subTest(name):
                programs = os.path.join(self.tmp, name)
                os.makedirs(programs)
                shutil.copy(os.path.join(BIN, "Quorva11"), programs)
                if content is not None:
                    with open(os.path.join(programs, "Quorva.dat"), "wb") as f:
                        f.write(content)
                self.proc = self.x.start([os.path.join(programs, "Quorva11")], cwd=self.dir)
                box = self.x.wait_for_window("Quorva11")
                self.assertEqual(self.x.find_windows(TITLE), [])
                self.x.close_message_box(box, self.proc)
                _, err = ended_output(self.proc)
                self.assertEqual(self.proc.returncode, 1)
                self.assertIn(os.path.join(programs, "Quorva.dat").encode(), err)
                self.assertIn(reason, err)


if __name__ == "__main__":
    unittest.main()
