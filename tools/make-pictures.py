#!/usr/bin/env python3
"""Draws the reader's pictures into assets/images/.

    openbook.png  the open book the main window is made of (658 x 487, RGB)
    splash.png    the closed book shown while the reader starts (324 x 465, RGBA)
    pointer.png   the hand over clickable labels (32 x 32, RGBA)

and each of them again as NAME@2x.png, the same drawing on twice as many
pixels each way, for screens that show two pixels to one.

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


# Pictures for screens of two pixels to one: the same drawings at density 2.
DENSITIES = (1, 2)


def file_name(stem, density):
    return f"{stem}.png" if density == 1 else f"{stem}@{density}x.png"


def make_openbook(d):
    image = to_image(openbook.render(d))
    assert image.size == (openbook.WIDTH * d, openbook.HEIGHT * d) and image.mode == "RGB"
    luma = np.asarray(image.convert("L"), dtype=np.int32)
    for x0, y0, x1, y1 in openbook.TEXT_AREAS:
        darkest = int(luma[y0 * d:(y1 + 1) * d, x0 * d:(x1 + 1) * d].min())
        assert darkest >= LIGHTEST_ALLOWED_UNDER_TEXT, (x0, y0, x1, y1, darkest)
    return image


def make_splash(d):
    colour, opaque = splash.render(d)
    pixels = splash.finish(colour, opaque)
    image = Image.fromarray(pixels, "RGBA")
    assert image.size == (splash.WIDTH * d, splash.HEIGHT * d)
    alpha = pixels[:, :, 3]
    assert set(np.unique(alpha).tolist()) <= {0, 255}, "splash has partial alpha"
    opaque = alpha == 255
    assert not np.any(opaque & (pixels[:, :, :3].max(axis=2) == 0)), "splash has pure black"
    transparent = int((~opaque).sum())
    low, high = SPLASH_TRANSPARENT
    assert low * d * d <= transparent <= high * d * d, f"splash cuts away {transparent} pixels"
    # The cut must follow the outline only: a margin inside it stays whole.
    margin = 30 * d
    assert opaque[margin:-margin, margin:-margin].all(), "splash has holes inside the book"
    print(f"{file_name('splash', d)}: {transparent} transparent pixels")
    return image


def make_pointer(d):
    image = pointer.render(d)
    assert image.size == (pointer.SIZE * d, pointer.SIZE * d) and image.mode == "RGBA"
    hx, hy = pointer.HOTSPOT
    # The pixel at the hotspot is the fingertip (at density 2 the rounded tip
    # only nearly covers it) and the one above it is clear.
    assert image.getpixel((hx * d, hy * d))[3] >= 240, "pointer hotspot is not on the fingertip"
    assert image.getpixel((hx * d, hy * d - 1))[3] == 0, "pointer hotspot is not on the fingertip"
    print(f"{file_name('pointer', d)}: hotspot {hx},{hy}")
    return image


def encode(image):
    buffer = io.BytesIO()
    image.save(buffer, format="PNG")
    return buffer.getvalue()


def main(argv):
    check = "--check" in argv[1:]
    pictures = {}
    for d in DENSITIES:
        pictures[file_name("openbook", d)] = make_openbook(d)
        pictures[file_name("splash", d)] = make_splash(d)
        pictures[file_name("pointer", d)] = make_pointer(d)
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
