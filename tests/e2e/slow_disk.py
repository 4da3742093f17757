"""A small disk whose every answer takes DELAY seconds, standing in for a
dead network share: run with Debian's python3 (python3-fuse) as
    slow_disk.py MOUNTPOINT DELAY [reads]
It holds a folder "inside" and a text "note.txt", and stays in the
foreground until it is unmounted or killed. With "reads", only opening and
reading a file take DELAY: the disk lists at once, as a share whose files
are locked, and holds the texts t01.txt to t03.txt too."""

import errno
import stat
import sys
import time

import fuse

fuse.fuse_python_api = (0, 2)

FOLDERS = {"/": ["inside", "note.txt"], "/inside": ["deep.txt"]}
TEXTS = {"/note.txt": b"slowly\n", "/inside/deep.txt": b"deeper\n",
         "/t01.txt": b"one\n", "/t02.txt": b"two\n", "/t03.txt": b"three\n"}


class SlowDisk(fuse.Fuse):
    delay = 8.0
    only_reads = False

    def wait(self, reading=False):
        if reading or not self.only_reads:
            time.sleep(self.delay)

    def getattr(self, path):
        self.wait()
        st = fuse.Stat()
        if path in FOLDERS:
            st.st_mode, st.st_nlink = stat.S_IFDIR | 0o755, 2
        elif path in TEXTS:
            st.st_mode, st.st_nlink, st.st_size = stat.S_IFREG | 0o644, 1, len(TEXTS[path])
        else:
            return -errno.ENOENT
        return st

    def readdir(self, path, offset):
        self.wait()
        for name in FOLDERS.get(path, []):
            kind = stat.S_IFDIR if (path.rstrip("/") + "/" + name) in FOLDERS else stat.S_IFREG
            yield fuse.Direntry(name, type=kind >> 12)

    def open(self, path, flags):
        self.wait(reading=True)
        return 0 if path in TEXTS else -errno.ENOENT

    def read(self, path, size, offset):
        self.wait(reading=True)
        return TEXTS.get(path, b"")[offset:offset + size]


def main():
    mount_point, delay = sys.argv[1], float(sys.argv[2])
    disk = SlowDisk()
    disk.delay = delay
    disk.only_reads = sys.argv[3:] == ["reads"]
    if disk.only_reads:
        FOLDERS["/"] += ["t01.txt", "t02.txt", "t03.txt"]
    # A disk in the mount table, as a share's block device or server would
    # make it; nothing cached, so that every call reaches us.
    disk.parse(["slow_disk", mount_point, "-f", "-o",
                "fsname=/dev/slowdisk,attr_timeout=0,entry_timeout=0,negative_timeout=0,allow_other"],
               errex=1)
    disk.main()


if __name__ == "__main__":
    main()
