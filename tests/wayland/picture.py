#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads screenshots of the Wayland check (binary PPM, as ImageMagick's import writes them):
#   picture.py changed DESKTOP SHOT [TOP]   the box (x y w h) where SHOT differs from DESKTOP,
#                                           rows above TOP (the panel and its clock) left out
#   picture.py count DESKTOP SHOT [TOP]     how many pixels differ, below TOP
#   picture.py pixel SHOT X Y               the colour at X Y as R G B
#   picture.py colour SHOT R G B            the box of the pixels of exactly that colour
import sys


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    assert fields[0] == b"P6" and fields[3] == b"255", "not an 8-bit PPM"
    return int(fields[1]), int(fields[2]), data[pos + 1:]


def box(points):
    if not points:
        return "none"
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return f"{min(xs)} {min(ys)} {max(xs) - min(xs) + 1} {max(ys) - min(ys) + 1}"


def main(args):
    if args[0] in ("changed", "count"):
        w, h, desk = read_ppm(args[1])
        _, _, shot = read_ppm(args[2])
        top = int(args[3]) if len(args) > 3 else 0
        points = [(i // 3 % w, i // 3 // w) for i in range(top * w * 3, w * h * 3, 3)
                  if desk[i:i + 3] != shot[i:i + 3]]
        print(box(points) if args[0] == "changed" else len(points))
    elif args[0] == "pixel":
        w, _, shot = read_ppm(args[1])
        i = (int(args[3]) * w + int(args[2])) * 3
        print(*shot[i:i + 3])
    elif args[0] == "colour":
        w, h, shot = read_ppm(args[1])
        wanted = bytes(int(v) for v in args[2:5])
        points = [(i // 3 % w, i // 3 // w) for i in range(0, w * h * 3, 3) if shot[i:i + 3] == wanted]
        print(box(points))


main(sys.argv[1:])
