"""At QT_SCALE_FACTOR 1.25, 1.5 and 2 the main window, its two dialogs and
the help viewer look as they do at 1, only larger: every file
row, caption and coloured word is there, in its colour, at the scaled place
and of the scaled size, so nothing is clipped, lost or shifted."""

import collections
import os
import tempfile
import time
import unittest

from opener_session import BIN
from sample_folder import make_sample_folder
from screen_image import capture, centre, menu_bar_height, twips_rect
from xsession import XSession

SCALES = (1.25, 1.5, 2.0)

# The colours a file row's name can take: the eight extension colours, the
# button text of other rows and the white of the highlighted row; the
# dialog's captions and the help's words use some of them too.
ROW_COLOURS = {
    "red": (255, 0, 0), "blue": (0, 0, 255), "olive": (128, 128, 0), "green": (0, 128, 0),
    "purple": (128, 0, 128), "maroon": (128, 0, 0), "navy": (0, 0, 128),
    "teal": (0, 128, 128), "black": (0, 0, 0), "white": (255, 255, 255),
}


def near(rgb, target, tolerance=48):
    return all(abs(a - b) <= tolerance for a, b in zip(rgb, target))


def dark(rgb):
    return sum(rgb) < 3 * 110


def coloured(target):
    return lambda rgb: near(rgb, target)


def background(image, rect):
    counts = collections.Counter(image.pixel(x, y) for y in range(rect[1], rect[3], 2)
                                 for x in range(rect[0], rect[2], 2))
    return counts.most_common(1)[0][0]


def text_colour(image, rect):
    """The named colour that most of a row's text is drawn in, or None for an
    empty row."""
    bg = background(image, rect)
    counts = collections.Counter()
    for y in range(rect[1], rect[3]):
        for x in range(rect[0], rect[2]):
            rgb = image.pixel(x, y)
            if near(rgb, bg, 90):
                continue
            for name, target in ROW_COLOURS.items():
                if near(rgb, target, 40):
                    counts[name] += 1
    return counts.most_common(1)[0][0] if counts else None


def inset(rect, by):
    return (rect[0] + by, rect[1] + by, rect[2] - by, rect[3] - by)


class Window:
    """A window of a program started at one scale, once it has settled."""

    def __init__(self, x, title, client_height_twips, scale):
        self.x, self.title, self.scale = x, title, scale
        self.id = x.wait_for_window(title)
        self.dy = menu_bar_height(x, self.id, client_height_twips, scale)
        self.size = x.geometry(self.id)[2:]
        self.image = self.settled()

    def settled(self):
        """What the window shows once it stays the same for half a second: a
        window just mapped can show a blank or half-drawn surface."""
        previous = [capture(self.x, self.id), time.monotonic()]

        def same():
            image = capture(self.x, self.id)
            if image.data != previous[0].data:
                previous[:] = [image, time.monotonic()]
                return None
            return image if time.monotonic() - previous[1] >= 0.5 else None
        return self.x.wait_for(same, 15, "the window did not settle")

    def rect(self, left, top, width, height):
        return twips_rect(left, top, width, height, self.scale, self.dy)

    def click(self, left, top, width, height):
        self.x.click(self.id, *centre(self.rect(left, top, width, height)))


def row_rect(w, i):
    """File row i, less the pixel at its top and bottom that a fractional
    scale may share with the rows beside it."""
    left, top, right, bottom = w.rect(2400, 480 + 200 * i, 2535, 200 if i < 2 else 195)
    return (left, top + 1, right, bottom - 1)


def main_window_probes(w):
    """(name, rect, is_ink) for the main window's rows and captions."""
    probes = []
    for i in range(22):
        row = row_rect(w, i)
        bg = background(w.image, row)
        probes.append((f"Komoku({i})", row, lambda rgb, bg=bg: not near(rgb, bg, 90)))
    for name, rect in [("Check2", (2520, 120, 1935, 255)), ("Check1", (5280, 120, 1695, 255)),
                       ("Check3", (7080, 120, 1335, 255)), ("Label2", (5400, 3360, 1215, 255)),
                       ("Label1", (5640, 1440, 2775, 615)), ("List1", (5400, 3600, 1935, 1320))]:
        probes.append((name, w.rect(*rect), dark))
    for name, rect in [("Command9", (7560, 3480, 1215, 375)), ("Command10", (7560, 3960, 1215, 375)),
                       ("Command8", (7560, 4440, 1215, 375))]:
        probes.append((name, inset(w.rect(*rect), round(4 * w.scale)), dark))
    return probes


# The definition dialog's captions in the colours of the extensions they
# name, and its eight boxes.
DIALOG_LABELS = [("Label1", 240, 720, "red"), ("Label2", 3000, 720, "blue"),
                 ("Label3", 240, 1320, "olive"), ("Label5", 3000, 1320, "green"),
                 ("Label7(0)", 240, 1920, "purple"), ("Label7(2)", 3000, 1920, "maroon"),
                 ("Label7(1)", 240, 2520, "navy"), ("Label7(3)", 3000, 2520, "teal")]


def definition_dialog_probes(w):
    probes = [("Label4", w.rect(480, 120, 5295, 255), dark),
              ("Label6", w.rect(720, 3120, 5295, 255), dark)]
    for name, left, top, colour in DIALOG_LABELS:
        probes.append((name, w.rect(left, top, 1335, 375), coloured(ROW_COLOURS[colour])))
    for k in range(8):
        box = w.rect(1920 if k % 2 == 0 else 4680, 600 + 600 * (k // 2), 975, 495)
        probes.append((f"Text{k + 1}", inset(box, round(3 * w.scale)), dark))
    for name, rect in [("Command1", (1800, 3600, 1455, 495)), ("Command2", (3360, 3600, 1335, 495))]:
        probes.append((name, inset(w.rect(*rect), round(4 * w.scale)), dark))
    return probes


def open_definition_dialog(w):
    w.click(7560, 3480, 1215, 375)  # 定義する
    # Tab takes the focus from the first box to OK, so no cursor blinks.
    w.x.key(w.x.wait_for_window("定義画面"), "Tab")
    return Window(w.x, "定義画面", 4170, w.scale)


def version_dialog_probes(w):
    """The icon on its grey, the blue name and version, the copyright line
    and the button."""
    return [("Picture1", w.rect(120, 120, 615, 495), lambda rgb: not near(rgb, (192, 192, 192))),
            ("Label1", w.rect(840, 200, 2655, 375), coloured(ROW_COLOURS["blue"])),
            ("Label2", w.rect(2520, 600, 975, 255), coloured(ROW_COLOURS["blue"])),
            ("Label3", w.rect(720, 960, 2175, 255), dark),
            ("Command1", inset(w.rect(1200, 1320, 1455, 495), round(4 * w.scale)), dark)]


def open_version_dialog(w):
    # ﾒﾆｭｰ(&M), then, once its list is up, the item ﾊﾞｰｼﾞｮﾝの情報(&I), typed
    # as a person would.
    def shown():
        return len(w.x.run(["xdotool", "search", "--onlyvisible", "--class", "Quorva11"]).split())
    w.x.wait_for(lambda: w.x.active_window() == w.id, 10, "the main window is not active")
    windows = shown()
    w.x.run(["xdotool", "key", "alt+m"], check=True)
    w.x.wait_for(lambda: shown() > windows, 10, "the menu did not open")
    w.x.run(["xdotool", "key", "i"], check=True)
    return Window(w.x, "ﾊﾞｰｼﾞｮﾝの情報", 1950, w.scale)


GREEN, RED, BLUE = ROW_COLOURS["green"], ROW_COLOURS["red"], ROW_COLOURS["blue"]
LINKS = {"Label1": (240, 1080, 2055, 255), "Label13": (240, 1440, 1215, 255),
         "label3": (240, 2040, 975, 255), "Label4": (240, 2400, 1095, 255),
         "Label9": (240, 2760, 975, 255), "Label11": (240, 3120, 975, 255),
         "Label16": (240, 3720, 975, 255), "Label12": (240, 4200, 735, 255)}


def in_page(w, left, top, width, height):
    """A control of the page area, which lies at 0, 960 in the window."""
    return w.rect(left, 960 + top, width, height)


def link_probe(w, name, rect):
    # The link and its underline, drawn just below it.
    left, top, width, height = rect
    return (name, in_page(w, left, top, width, height + 60), coloured(GREEN))


def contents_page_probes(w):
    """The red title, the green links and their underlines, the text and the
    blue product name of the logo box."""
    probes = [("Main_Logo", w.rect(0, 360, 6255, 615), coloured(RED)),
              ("Label2(0)", in_page(w, 120, 240, 5655, 5895), dark),
              ("Label19", in_page(w, 720 + 600, 5280 + 60, 3975, 495), coloured(BLUE))]
    return probes + [link_probe(w, name, rect) for name, rect in LINKS.items()]


def usage_page_probes(w):
    """The page of 使い方: its title, its text with the words coloured blue
    and red inside it, and its one green link."""
    body = in_page(w, 120, 240, 5655, 5895)
    return [("Main_Logo", w.rect(0, 360, 6255, 615), dark), ("Label2(0)", body, dark),
            ("Label5", body, coloured(BLUE)), ("Label6", body, coloured(RED)),
            link_probe(w, "Label8", (360, 1200, 615, 255))]


def open_usage_page(w):
    w.x.click(w.id, *centre(in_page(w, *LINKS["Label13"])))
    w.image = w.settled()
    return w


class HighDpiTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory(prefix="quorva-dpi-")
        cls.sample = os.path.join(cls.tmp.name, "sample")
        make_sample_folder(cls.sample, extra_files=12)  # every row filled

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def shots(self, program, title, client_height_twips, probes, then=None):
        """What each probe finds at scale 1 and at each other scale, one
        program at a time so no window hides another. then, if given, takes
        the program's window and gives the one to probe."""
        found = {}
        with XSession(2200, 1600) as x:
            for scale in (1.0,) + SCALES:
                proc = x.start([os.path.join(BIN, program)], cwd=self.sample,
                               extra_env={"QT_SCALE_FACTOR": str(scale)})
                w = Window(x, title, client_height_twips, scale)
                if then:
                    w = then(w)
                found[scale] = (w, {name: (rect, w.image.ink_box(rect, is_ink))
                                    for name, rect, is_ink in probes(w)})
                proc.terminate()
                proc.wait(10)
                # Gone before the next window of the same title opens.
                x.wait_for(lambda: not x.find_windows(title) and not x.find_windows(w.title),
                           10, f"{title} stayed open")
        return found

    def assert_scaled_like_one(self, found):
        """Every probe draws at each scale what it drew at 1, scaled."""
        base = found[1.0][1]
        for name, (_, box1) in base.items():
            self.assertIsNotNone(box1, f"{name} not drawn at scale 1")
        for scale in SCALES:
            for name, (rect, box1) in base.items():
                with self.subTest(scale=scale, probe=name):
                    rect_s, box = found[scale][1][name]
                    self.assertIsNotNone(box, "not drawn")
                    # Where the ink sits inside its control, scaled; glyphs are
                    # hinted at each size, so a pixel or two and a few per cent.
                    for edge, (a, b) in enumerate(zip(box1, box)):
                        origin1, origin = rect[edge % 2], rect_s[edge % 2]
                        size = box[2] - box[0] if edge % 2 == 0 else box[3] - box[1]
                        expected = origin + (a - origin1) * scale
                        self.assertLessEqual(abs(b - expected), 2 + scale + 0.06 * size,
                                             f"edge {edge}: {box} against {box1} at 1")

    def test_main_window(self):
        found = self.shots("Quorva11", "QuorvaExplorer Ver1.1", 5010, main_window_probes)
        self.assert_scaled_like_one(found)
        colours = {}
        for scale, (w, _) in found.items():
            colours[scale] = [text_colour(w.image, row_rect(w, i)) for i in range(22)]
            # The fixed client area and the menu bar above it, both scaled.
            width, height = w.size
            with self.subTest(scale=scale):
                self.assertLessEqual(abs(width - round(593 * scale)), 1)
                self.assertLessEqual(abs(height - round((334 + found[1.0][0].dy) * scale)), 2)
        # The shipped extensions colour the sample's files in all eight colours.
        self.assertLessEqual({"red", "blue", "olive", "green", "maroon", "navy", "teal",
                              "white", "black"}, set(colours[1.0]))
        for scale in SCALES:
            self.assertEqual(colours[scale], colours[1.0], f"row colours at {scale}")

    def test_definition_dialog(self):
        found = self.shots("Quorva11", "QuorvaExplorer Ver1.1", 5010, definition_dialog_probes,
                           open_definition_dialog)
        self.assert_scaled_like_one(found)

    def test_version_dialog(self):
        found = self.shots("Quorva11", "QuorvaExplorer Ver1.1", 5010, version_dialog_probes,
                           open_version_dialog)
        self.assert_scaled_like_one(found)

    def test_help_window(self):
        for probes, then in ((contents_page_probes, None), (usage_page_probes, open_usage_page)):
            with self.subTest(page=probes.__name__):
                found = self.shots("QHelp", "QuorvaExplorer のヘルプ", 7455, probes, then)
                self.assert_scaled_like_one(found)


if __name__ == "__main__":
    unittest.main()
