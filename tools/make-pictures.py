#!/usr/bin/env python3
"""Draws the reader's pictures into assets/images/.

    openbook.png  the open book the main window is made of (658 x 487, RGB)
    splash.png    the closed book shown while the reader starts (324 x 465, RGBA)
    pointer.png   the hand over clickable labels (32 x 32, RGBA)

Everything is drawn here from shapes and seeded noise, so running the script
again writes the same files byte for byte (with the same Pillow and numpy).
It needs the Debian packages python3-pil and python3-numpy and the fonts of
fonts-urw-base35.

Usage:
    python3 tools/make-pictures.py          write the pictures
    python3 tools/make-pictures.py --check  only compare with the files
"""

import io
import os
import sys
from pathlib import Path

SYSTEM_PYTHON = "/usr/bin/python3"

try:
    import numpy as np
    from PIL import Image
except ImportError:
    # The Debian packages live with the system interpreter; a python3 from a
    # version manager earlier on PATH does not see them.
    if os.path.exists(SYSTEM_PYTHON) and os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON):
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON, *sys.argv])
    sys.exit("make-pictures: needs Pillow and numpy (apt-get install python3-pil python3-numpy)")

sys.path.insert(0, str(Path(__file__).resolve().parent))

from pictures import openbook, pointer, splash  # noqa: E402
from pictures.raster import to_image  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
OUTPUT = ROOT / "assets" / "images"

# The splash window is cut along its transparent pixels; this is the share of
# the picture the outline is expected to take away.
SPLASH_TRANSPARENT = (10000, 11000)
# Print on the pages must stay readable: nothing darker than this under it.
LIGHTEST_ALLOWED_UNDER_TEXT = 160


def make_openbook():
    image = to_image(openbook.render())
    assert image.size == (openbook.WIDTH, openbook.HEIGHT) and image.mode == "RGB"
    luma = np.asarray(image.convert("L"), dtype=np.int32)
    for x0, y0, x1, y1 in openbook.TEXT_AREAS:
        darkest = int(luma[y0:y1 + 1, x0:x1 + 1].min())
        assert darkest >= LIGHTEST_ALLOWED_UNDER_TEXT, (x0, y0, x1, y1, darkest)
    return image


def make_splash():
    colour, opaque = splash.render()
    pixels = splash.finish(colour, opaque)
    image = Image.fromarray(pixels, "RGBA")
    assert image.size == (splash.WIDTH, splash.HEIGHT)
    alpha = pixels[:, :, 3]
    assert set(np.unique(alpha).tolist()) <= {0, 255}, "splash has partial alpha"
    opaque = alpha == 255
    assert not np.any(opaque & (pixels[:, :, :3].max(axis=2) == 0)), "splash has pure black"
    transparent = int((~opaque).sum())
    low, high = SPLASH_TRANSPARENT
    assert low <= transparent <= high, f"splash cuts away {transparent} pixels"
    # The cut must follow the outline only: a margin inside it stays whole.
    assert opaque[30:-30, 30:-30].all(), "splash has holes inside the book"
    print(f"splash.png: {transparent} transparent pixels")
    return image


def make_pointer():
    image = pointer.render()
    assert image.size == (pointer.SIZE, pointer.SIZE) and image.mode == "RGBA"
    hx, hy = pointer.HOTSPOT
    assert image.getpixel((hx, hy))[3] == 255, "pointer hotspot is not on the fingertip"
    assert image.getpixel((hx, hy - 1))[3] == 0, "pointer hotspot is not on the fingertip"
    print(f"pointer.png: hotspot {hx},{hy}")
    return image


def encode(image):
    buffer = io.BytesIO()
    image.save(buffer, format="PNG")
    return buffer.getvalue()


def main(argv):
    check = "--check" in argv[1:]
    pictures = {
        "openbook.png": make_openbook(),
        "splash.png": make_splash(),
        "pointer.png": make_pointer(),
    }
    stale = []
    for name, image in pictures.items():
        path = OUTPUT / name
        data = encode(image)
        if check:
            if not path.exists() or path.read_bytes() != data:
                stale.append(name)
        else:
            OUTPUT.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
            print(f"wrote {path.relative_to(ROOT)}")
    if stale:
        print("out of date: " + ", ".join(stale) + " (run python3 tools/make-pictures.py)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
