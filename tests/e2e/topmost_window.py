"""A plain X window of another program that asks to be in the topmost
layer, for tests of what lies over what. Run as a program:

    python3 topmost_window.py TITLE

It maps the window at the top-left corner and stays until ended."""

import ctypes
import sys
import time

PROP_MODE_REPLACE = 0
XA_ATOM = 4


def main(title):
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XCreateSimpleWindow.restype = ctypes.c_ulong
    x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_uint, ctypes.c_uint, ctypes.c_uint,
                                      ctypes.c_ulong, ctypes.c_ulong]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong,
                                  ctypes.c_int, ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
    x.XStoreName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_char_p]
    x.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x.XFlush.argtypes = [ctypes.c_void_p]

    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    window = x.XCreateSimpleWindow(display, x.XDefaultRootWindow(display), 0, 0, 900, 700, 0, 0,
                                   0xFFFFFF)
    x.XStoreName(display, window, title.encode())
    # A window not yet mapped carries its wanted state itself.
    above = (ctypes.c_ulong * 1)(x.XInternAtom(display, b"_NET_WM_STATE_ABOVE", 0))
    x.XChangeProperty(display, window, x.XInternAtom(display, b"_NET_WM_STATE", 0), XA_ATOM, 32,
                      PROP_MODE_REPLACE, above, 1)
    x.XMapWindow(display, window)
    x.XFlush(display)
    while True:
        time.sleep(60)


if __name__ == "__main__":
    main(sys.argv[1])
