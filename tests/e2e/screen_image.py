"""Reading what a window shows, pixel by pixel, and where a control given in
twips lands on it at a scale factor."""



class Image:
    """A screenshot as rows of (r, g, b), read from ImageMagick's PPM."""

    def __init__(self, ppm):
        header, rest = [], ppm
        while len(header) < 4:  # magic, width, height, maxval
            rest = rest.lstrip()
            end = min(i for i in (rest.find(b" "), rest.find(b"\n")) if i >= 0)
            header.append(rest[:end])
            rest = rest[end:]
        if header[3] != b"255":
            raise ValueError(f"not an 8-bit PPM: maxval {header[3]!r}")
        self.width, self.height = int(header[1]), int(header[2])
        self.data = rest[1:]

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def ink_box(self, rect, is_ink):
        """(left, top, right, bottom) of the pixels inside rect for which
        is_ink(rgb) holds, or None."""
        left, top, right, bottom = rect
        xs, ys = [], []
        for y in range(max(top, 0), min(bottom, self.height)):
            for x in range(max(left, 0), min(right, self.width)):
                if is_ink(self.pixel(x, y)):
                    xs.append(x)
                    ys.append(y)
        return (min(xs), min(ys), max(xs) + 1, max(ys) + 1) if xs else None


def capture(session, window):
    """The client area of a window as an Image."""
    return Image(session.grab(["import", "-window", str(window), "-depth", "8", "ppm:-"]))


def settled(session, window):
    """What a window shows once two captures in a row agree."""
    last = [None]

    def same():
        data = capture(session, window).data
        agreed, last[0] = data == last[0], data
        return agreed
    session.wait_for(same, 10, "the window kept changing")
    return last[0]


def twips_rect(left, top, width, height, scale=1.0, dy=0):
    """A control's rectangle in device pixels: both edges rounded to
    logical pixels, as the windows place them, then scaled."""
    def px(t):
        return round(round(t / 15) * scale)
    return (px(left), px(top) + dy, px(left + width), px(top + height) + dy)


def centre(rect):
    return ((rect[0] + rect[2]) // 2, (rect[1] + rect[3]) // 2)


def menu_bar_height(session, window, client_height_twips, scale=1.0):
    """What a menu bar adds above the twips-placed client area."""
    height = session.geometry(window)[3]
    # Qt drops the half pixel of a scaled client area (334 px at 1.25 is 417).
    return height - int(round(client_height_twips / 15) * scale)


def colour_near(rgb, target, tolerance=60):
    return all(abs(a - b) <= tolerance for a, b in zip(rgb, target))
