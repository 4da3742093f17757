"""A window of another program that keeps raising itself: it asks for the
topmost layer and lifts itself every 100 ms, as some programs do. Run as a
program:

    python3 raising_window.py TITLE

It covers the top-left part of the screen and stays until ended."""

import sys
import tkinter


def main(title):
    root = tkinter.Tk()
    root.title(title)
    root.geometry("1000x800+0+0")
    root.attributes("-topmost", True)

    def lift():
        root.lift()
        root.after(100, lift)

    root.after(100, lift)
    root.mainloop()


if __name__ == "__main__":
    main(sys.argv[1])
