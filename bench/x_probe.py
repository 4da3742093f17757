"""Clicks and looks at the screen through Xlib itself, so that the time from
a click to a pixel's change is measured without starting a program for
either: XTest for the click, XGetImage of one pixel for the look."""

import ctypes
import time


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_uint8))]


class Probe:
    def __init__(self, display):
        x = self.x = ctypes.CDLL("libX11.so.6")
        t = self.t = ctypes.CDLL("libXtst.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XGetImage.restype = ctypes.POINTER(_XImage)
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XFree.argtypes = [ctypes.c_void_p]
        x.XFlush.argtypes = [ctypes.c_void_p]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        t.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                           ctypes.c_int, ctypes.c_ulong]
        t.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                           ctypes.c_ulong]
        self.display = x.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError(f"cannot open display {display}")
        self.root = x.XDefaultRootWindow(self.display)

    def close(self):
        self.x.XCloseDisplay(self.display)

    def move(self, px, py):
        """Moves the pointer and waits until the server has done so."""
        self.t.XTestFakeMotionEvent(self.display, -1, px, py, 0)
        self.x.XSync(self.display, False)

    def click(self):
        """A press and release of the left button where the pointer is."""
        self.t.XTestFakeButtonEvent(self.display, 1, True, 0)
        self.t.XTestFakeButtonEvent(self.display, 1, False, 0)
        self.x.XFlush(self.display)

    def pixel(self, px, py):
        """(r, g, b) of one pixel of the screen (24-bit depth, 32 bits a pixel)."""
        image = self.x.XGetImage(self.display, self.root, px, py, 1, 1, 0xFFFFFFFF, 2)
        b, g, r = image.contents.data[0], image.contents.data[1], image.contents.data[2]
        self.x.XFree(image.contents.data)
        self.x.XFree(image)
        return r, g, b

    def seconds_until(self, px, py, predicate, timeout=5):
        """Clicks where the pointer rests and returns the seconds until
        predicate holds for the pixel at (px, py). The pointer is moved
        beforehand, so that nothing but the click reaches the program, and
        away from the pixel, which the server's drawn cursor would otherwise
        cover and uncover at every look. Each look is one round trip to the
        server, answered between the program's requests."""
        if predicate(self.pixel(px, py)):
            raise RuntimeError("the pixel had changed before the click")
        start = time.perf_counter()
        self.click()
        while time.perf_counter() - start < timeout:
            if predicate(self.pixel(px, py)):
                return time.perf_counter() - start
        raise RuntimeError("the pixel did not change")
