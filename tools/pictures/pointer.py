"""The mouse pointer shown over clickable labels: a hand pointing upwards.

Drawn eight times larger and averaged down, so the small outline stays
smooth.  The hotspot is the tip of the index finger, in picture pixels; at
density 2 the hand is drawn on 64 x 64 pixels and the hotspot stays where it
is in the pointer's own 32 x 32 coordinates.
"""

import numpy as np
from PIL import Image, ImageDraw

SIZE = 32
SCALE = 8
HOTSPOT = (10, 1)

OUTLINE = (46, 30, 20, 255)
SKIN = (253, 248, 236, 255)
SHADE = (232, 222, 202, 255)
CUFF = (214, 196, 162, 255)
CREASE = (168, 146, 116, 255)

# Edges sit on whole pixels so that the one-pixel lines come out crisp.
FINGER = (8.0, 13.0)     # left and right side of the index finger
FINGER_TOP = 2.0         # top of the fingertip, inside the outline
STROKE = 1.0             # outer outline width


def render(density=1):
    size = SIZE * density
    big = Image.new("RGBA", (size * SCALE, size * SCALE), (0, 0, 0, 0))
    draw = ImageDraw.Draw(big)

    def s(v):
        return v * SCALE * density

    def capsule(x0, y0, x1, y1, grow, fill):
        r = min((x1 - x0) / 2, (y1 - y0) / 2) + grow
        draw.rounded_rectangle([s(x0 - grow), s(y0 - grow), s(x1 + grow), s(y1 + grow)],
                               radius=s(r), fill=fill)

    def box(x0, y0, x1, y1, grow, radius, fill):
        draw.rounded_rectangle([s(x0 - grow), s(y0 - grow), s(x1 + grow), s(y1 + grow)],
                               radius=s(radius + grow), fill=fill)

    thumb_a, thumb_b, thumb_r = (5.0, 15.0), (9.6, 20.6), 2.3

    def thumb(grow, fill):
        # A capsule lying along the side of the palm, pointing up and left.
        r = thumb_r + grow
        (ax, ay), (bx, by) = thumb_a, thumb_b
        draw.line([(s(ax), s(ay)), (s(bx), s(by))], fill=fill, width=int(s(2 * r)))
        for cx, cy in (thumb_a, thumb_b):
            draw.ellipse([s(cx - r), s(cy - r), s(cx + r), s(cy + r)], fill=fill)

    left, right = FINGER
    fingers = [  # left, right, top: middle, ring and little finger folded into the palm
        (right, right + 4.0, 11.0),
        (right + 4.0, right + 8.0, 12.0),
        (right + 8.0, right + 11.0, 13.5),
    ]
    index = (left, FINGER_TOP, right, 19.0)
    palm = (left, 15.0, right + 11.0, 26.0)
    cuff = (left + 2.0, 26.0, right + 10.0, 30.0)

    # The outline: every part grown by the stroke width, in the dark colour.
    for x0, x1, top in fingers:
        capsule(x0, top, x1, top + 8.0, STROKE, OUTLINE)
    capsule(*index, STROKE, OUTLINE)
    box(*palm, STROKE, 3.5, OUTLINE)
    thumb(STROKE, OUTLINE)
    box(*cuff, STROKE, 1.0, OUTLINE)

    # The hand itself, with a little shade down the right side of each finger.
    for x0, x1, top in fingers:
        capsule(x0, top, x1, top + 8.0, 0, SKIN)
        capsule(x1 - 1.0, top + 1.5, x1, top + 6.5, 0, SHADE)
    capsule(*index, 0, SKIN)
    capsule(right - 1.0, FINGER_TOP + 2.0, right, 15.0, 0, SHADE)
    draw.rectangle([s(left), s(17.5), s(palm[2]), s(21.0)], fill=SKIN)
    box(left, 17.0, palm[2], palm[3], 0, 3.5, SKIN)
    box(palm[2] - 2.0, 19.0, palm[2], palm[3] - 1.0, 0, 1.0, SHADE)
    thumb(0, SKIN)

    # Lines between the fingers, fading out where they fold into the palm.
    for x, top in [(right, 11.0), (right + 4.0, 12.0), (right + 8.0, 13.5)]:
        draw.rectangle([s(x), s(top), s(x + 1.0) - 1, s(top + 5.5)], fill=OUTLINE)
        draw.rectangle([s(x), s(top + 5.5), s(x + 1.0) - 1, s(top + 7.0)], fill=CREASE)
    # The thumb's edge against the palm.
    (ax, ay), (bx, by) = thumb_a, thumb_b
    nx, ny = (by - ay), -(bx - ax)
    n = np.hypot(nx, ny)
    nx, ny = nx / n * thumb_r, ny / n * thumb_r
    draw.line([(s(ax + nx + 0.3), s(ay + ny + 0.6)), (s(bx + nx * 0.3), s(by + ny * 0.3))],
              fill=OUTLINE, width=int(s(0.9)))
    box(*cuff, 0, 1.0, CUFF)
    draw.rectangle([s(cuff[0]), s(cuff[1] + 1.0), s(cuff[2]), s(cuff[1] + 1.0) + 3], fill=CREASE)

    # Average down with premultiplied alpha so the outline fades cleanly.
    a = np.asarray(big, dtype=np.float64) / 255.0
    premul = a[:, :, :3] * a[:, :, 3:4]
    alpha = a[:, :, 3].reshape(size, SCALE, size, SCALE).mean(axis=(1, 3))
    colour = premul.reshape(size, SCALE, size, SCALE, 3).mean(axis=(1, 3))
    with np.errstate(invalid="ignore", divide="ignore"):
        colour = np.where(alpha[:, :, None] > 0, colour / alpha[:, :, None], 0)
    out = np.dstack([np.clip(np.rint(colour * 255), 0, 255),
                     np.clip(np.rint(alpha * 255), 0, 255)]).astype(np.uint8)
    out[out[:, :, 3] == 0] = 0
    return Image.fromarray(out, "RGBA")
