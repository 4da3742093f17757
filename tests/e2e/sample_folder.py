"""A folder with something to show: a picture, text files, and files of each
extension that the shipped Quorva.dat colours."""

import os
import subprocess

# Sorted so that the picture is the first row, highlighted at start.
NAMES = [
    "aurora.bmp", "bridge.jpg", "install.exe", "main.cpp", "memo.txt", "notes.txt",
    "old.lzh", "photos.zip", "report.doc", "server.log", "song.wav", "tune.mid",
]


def make_sample_folder(path, extra_files=0):
    """Fills path with the sample files, and extra_files more plain ones so a
    page can be filled; returns the sorted names."""
    os.makedirs(os.path.join(path, "サブフォルダー"), exist_ok=True)
    names = NAMES + [f"zz{i:02}.dat" for i in range(extra_files)]
    for name in names:
        with open(os.path.join(path, name), "w", encoding="utf-8") as f:
            f.write(f"{name}\nQuorvaExplorer のサンプル\n")
    # A picture that looks like one: a dusk sky with a moon and hills.
    subprocess.run(["/usr/bin/convert", "-size", "320x240", "gradient:#1a2a6c-#f7b267",
                    "-fill", "#fff3c4", "-draw", "circle 235,70 255,70",
                    "-fill", "#2d4a22", "-draw", "ellipse 80,250 170,70 180,360",
                    "-fill", "#3f6b30", "-draw", "ellipse 260,260 150,60 180,360",
                    "BMP3:" + os.path.join(path, "aurora.bmp")], check=True)
    with open(os.path.join(path, "memo.txt"), "w", encoding="utf-8") as f:
        f.write("買い物メモ\n- 牛乳\n- パン\n- りんご\n")
    return sorted(names)
