#!/usr/bin/env python3
"""Draws the application icon into assets/icons/.

    tarvil-rubai.svg       the icon as a vector picture (the desktop scales it)
    hicolor/NxN/tarvil-rubai.png   the same at the sizes desktops ask for

The icon is the main window's open book seen from above: a red leather cover, two cream
pages with four lines of verse each, and the brass clasp on the right.  The SVG is written
here from the shapes below; the PNGs are rendered from it with rsvg-convert (Debian package
librsvg2-bin), so running the script again gives the same files.

Usage:
    python3 tools/make-icon.py          write the icon
    python3 tools/make-icon.py --check  only compare with the files
"""

import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
OUTPUT = ROOT / "assets" / "icons"
NAME = "tarvil-rubai"
SIZES = (16, 24, 32, 48, 64, 128, 256, 512)

# The book picture's colours.
LEATHER = "#501c15"
LEATHER_LIGHT = "#7a3324"
PAPER = "#f3e6c7"
PAPER_SHADE = "#cdb07c"
INK = "#96523c"
BRASS = "#c9a24a"
BRASS_DARK = "#7d5f22"


def verse_lines(x0, x1, top):
    """Four lines of verse on a page: the second and fourth a little shorter, as the
    rhymed lines of a rubai are set."""
    lines = []
    for i, shorten in enumerate((0, 18, 6, 24)):
        y = top + i * 34
        lines.append(f'<path d="M{x0 + 8} {y} H{x1 - 8 - shorten}" />')
    return "\n    ".join(lines)


def gradient(name, vertical, stops):
    """A linear gradient running down (vertical) or across, through the given colour stops."""
    x2, y2 = (0, 1) if vertical else (1, 0)
    inner = "".join(f'\n      <stop offset="{offset}" stop-color="{colour}"/>' for offset, colour in stops)
    return f'<linearGradient id="{name}" x1="0" y1="0" x2="{x2}" y2="{y2}">{inner}\n    </linearGradient>'


def svg():
    # Drawn on a 512 grid: the cover, the page blocks, the gutter shadow, the verse, the clasp.
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">
  <title>Tarvil Rubai</title>
  <defs>
    {gradient("cover", vertical=True, stops=((0, LEATHER_LIGHT), (1, LEATHER)))}
    {gradient("left", vertical=False, stops=((0, PAPER_SHADE), (0.12, PAPER), (0.88, PAPER), (1, PAPER_SHADE)))}
    {gradient("brass", vertical=False, stops=((0, BRASS), (1, BRASS_DARK)))}
  </defs>
  <rect x="16" y="88" width="480" height="352" rx="30" fill="url(#cover)"/>
  <path d="M40 112 Q148 96 252 124 V412 Q148 388 40 404 Z" fill="{PAPER_SHADE}"/>
  <path d="M472 112 Q364 96 260 124 V412 Q364 388 472 404 Z" fill="{PAPER_SHADE}"/>
  <path d="M52 104 Q152 88 252 118 V404 Q152 380 52 394 Z" fill="url(#left)"/>
  <path d="M460 104 Q360 88 260 118 V404 Q360 380 460 394 Z" fill="url(#left)"/>
  <path d="M252 118 V404 M260 118 V404" stroke="{PAPER_SHADE}" stroke-width="6"/>
  <g stroke="{INK}" stroke-width="14" stroke-linecap="round" fill="none">
    {verse_lines(84, 236, 168)}
    {verse_lines(276, 428, 168)}
  </g>
  <rect x="470" y="206" width="34" height="116" rx="10" fill="url(#brass)" stroke="{BRASS_DARK}" stroke-width="4"/>
</svg>
"""


def render(svg_path, size, out_path):
    subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", str(out_path), str(svg_path)],
                   check=True)


def main():
    check = "--check" in sys.argv[1:]
    with tempfile.TemporaryDirectory() as work:
        work = Path(work)
        (work / f"{NAME}.svg").write_text(svg(), encoding="utf-8")
        for size in SIZES:
            folder = work / "hicolor" / f"{size}x{size}"
            folder.mkdir(parents=True)
            render(work / f"{NAME}.svg", size, folder / f"{NAME}.png")
        made = sorted(p.relative_to(work) for p in work.rglob("*") if p.is_file())
        stale = [p for p in made if not (OUTPUT / p).exists() or (OUTPUT / p).read_bytes() != (work / p).read_bytes()]
        if check:
            for p in stale:
                print(f"make-icon: {p} is out of date")
            return 1 if stale else 0
        for p in made:
            (OUTPUT / p).parent.mkdir(parents=True, exist_ok=True)
            (OUTPUT / p).write_bytes((work / p).read_bytes())
            print(OUTPUT / p)
    return 0


if __name__ == "__main__":
    sys.exit(main())
