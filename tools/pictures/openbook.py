"""The main window's background: the open book lying on a dark table.

The program prints the rubai, page numbers, the previous/next labels and the
translator's name straight onto this picture, so the areas it prints in are
plain light paper.  The coordinates below are the layout the reader uses.
"""

import numpy as np

from .materials import dark_wood, leather, metal, paper
from .raster import (blur, coverage, lighting, mix, pixel_grid, rgb,
                     rounded_rect_distance, shift, smoothstep)

WIDTH, HEIGHT = 658, 487
SPINE = 326.0

# Where the reader prints; kept free of any drawing other than paper.
TEXT_AREAS = [
    (48, 48, 317, 444),   # left page verse
    (336, 48, 601, 433),  # right page verse
    (248, 432, 313, 465),  # left page number
    (336, 432, 409, 465),  # right page number
    (56, 440, 210, 460),  # "previous"
    (488, 440, 601, 460),  # "next"
]

COVER = (15.0, 11.0, 644.0, 481.0)
PAGE_TOP, PAGE_BOTTOM = 25.0, 472.0
# Fore-edges of the page blocks: the lowest sheet reaches `outer`, the sheet
# on top (the one printed on) ends at `top`.
LEFT_BLOCK = dict(outer=30.0, top=41.5)
RIGHT_BLOCK = dict(outer=631.0, top=617.0)
SHEETS = 13

PAPER = rgb(243, 230, 199)
AGED = rgb(205, 176, 124)
LEATHER = rgb(80, 28, 21)
INK = rgb(150, 82, 60)

CLASP_Y = (184.0, 313.0)


def dip(xx):
    """How far the head and tail of the pages sink towards the gutter."""
    return 4.0 * np.exp(-(((xx - SPINE) / 26.0) ** 2))


def sheet_steps(seed):
    """How far each sheet's fore-edge steps in from the one below: uneven, as
    the sections of a sewn book never lie exactly flush."""
    steps = np.random.default_rng(seed).uniform(0.5, 2.0, SHEETS - 1)
    return np.concatenate([[0.0], np.cumsum(steps) / steps.sum()])


STEPS = {-1: sheet_steps(7), 1: sheet_steps(11)}


def sheet_coverage(yy, xx, side, index, density=1):
    """Antialiased coverage of one sheet of a page block (0 = lowest)."""
    d = density
    block = LEFT_BLOCK if side < 0 else RIGHT_BLOCK
    f = index / (SHEETS - 1)
    fore = block["outer"] + (block["top"] - block["outer"]) * STEPS[side][index]
    # Pages rise off the table in the middle, so their fore-edge bows outwards.
    centre = (PAGE_TOP + PAGE_BOTTOM) / 2
    half = (PAGE_BOTTOM - PAGE_TOP) / 2
    bow = (1.0 + 0.8 * (1 - f)) * (1 - ((yy - centre) / half) ** 2)
    spread = (1 - f) * 2.6
    top = PAGE_TOP + dip(xx) - spread
    bottom = PAGE_BOTTOM - dip(xx) + spread
    if side < 0:
        across = np.clip((xx - (fore - bow)) * d + 0.5, 0, 1) * np.clip((SPINE - xx) * d + 0.5, 0, 1)
        edge = xx - (fore - bow)
    else:
        across = np.clip(((fore + bow) - xx) * d + 0.5, 0, 1) * np.clip((xx - SPINE) * d + 0.5, 0, 1)
        edge = (fore + bow) - xx
    down = np.clip((yy - top) * d + 0.5, 0, 1) * np.clip((bottom - yy) * d + 0.5, 0, 1)
    # Round the outer corners of each sheet a little.
    corner_r = 3.0
    cx = np.clip(edge, None, corner_r) - corner_r
    cy_top = np.clip(yy - top, None, corner_r) - corner_r
    cy_bot = np.clip(bottom - yy, None, corner_r) - corner_r
    round_cut = np.minimum(
        np.clip((corner_r - np.hypot(cx, cy_top)) * d + 0.5, 0, 1),
        np.clip((corner_r - np.hypot(cx, cy_bot)) * d + 0.5, 0, 1),
    )
    cov = across * down * round_cut
    return cov, edge, yy - top, bottom - yy


def gutter_shade(xx):
    """The fall of light into the fold between the pages.

    Light comes from the upper left, so the left page turns away from it into
    the fold and gets the wider shadow; the right page rises towards it.
    """
    dx = xx - SPINE
    left = (1 - 0.58 * np.exp(dx / 3.2) - 0.12 * np.exp(dx / 16.0) - 0.07 * np.exp(dx / 60.0)
            + 0.02 * (1 - (xx - 30) / 296))
    right = (1 - 0.50 * np.exp(-dx / 2.6) - 0.09 * np.exp(-dx / 11.0)
             + 0.03 * np.exp(-(((dx - 38) / 28.0) ** 2)) - 0.04 * smoothstep(60, 300, dx))
    return np.where(dx < 0, left, right)


RIBBON = dict(y_start=418.0, width=6.0)


def ribbon_centre(yy):
    """The ribbon leaves the fold and drifts a little to the right over the tail."""
    t = np.clip((yy - RIBBON["y_start"]) / (HEIGHT - RIBBON["y_start"]), 0, 1)
    return SPINE + 0.3 + 5.5 * t ** 2


def ribbon_across(yy, xx):
    """Position across the ribbon, 0 at its left edge and 1 at its right."""
    return (xx - ribbon_centre(yy)) / RIBBON["width"] + 0.5


def ribbon_coverage(yy, xx, density=1):
    half = RIBBON["width"] / 2
    d = (np.abs(xx - ribbon_centre(yy)) - half) * density
    # It narrows to nothing where it disappears into the fold.
    emerge = smoothstep(RIBBON["y_start"], RIBBON["y_start"] + 25, yy)
    return np.clip(0.5 - d, 0, 1) * emerge * (yy > RIBBON["y_start"])


def warm_shadow(light):
    """Multiplier for shading paper: shadows on cream paper go brown, not grey,
    so blue is taken away a little faster than red."""
    dark = (1 - light)[:, :, None]
    return np.clip(1 - dark * np.array([0.86, 1.0, 1.2]), 0, 1)


def clasp_shape(side, density=1):
    """Coverage of one brass clasp plate, the line engraved round it and its
    rivets.  Drawn for the right edge and mirrored for the left one."""
    y0, y1 = CLASP_Y
    cy = (y0 + y1) / 2

    def mirror(x):
        return x if side > 0 else WIDTH - x

    def plate(inset):
        def paint(draw, s):
            xl, xr = 632.5 + inset, 650.5 - inset
            top, bot = y0 + 5 + inset * 1.6, y1 - 5 - inset * 1.6
            pts = [
                (641.5, top), (xr, top + 13), (xr - 2.5, top + 20), (xr, top + 26),
                (xr, cy - 15), (xr + 6 - inset, cy - 12), (xr + 6 - inset, cy + 12), (xr, cy + 15),
                (xr, bot - 26), (xr - 2.5, bot - 20), (xr, bot - 13), (641.5, bot),
                (xl, bot - 13), (xl + 2.5, bot - 20), (xl, bot - 26),
                (xl, top + 26), (xl + 2.5, top + 20), (xl, top + 13),
            ]
            draw.polygon([(s(mirror(x)), s(y)) for x, y in pts], fill=255)
            if inset == 0:
                # The hook that takes the strap's loop.
                xa, xb = sorted((mirror(650.0), mirror(657.5)))
                draw.rounded_rectangle([s(xa), s(cy - 7), s(xb), s(cy + 7)],
                                       radius=s(3.0), fill=255)
        return coverage((WIDTH, HEIGHT), 4, paint, density)

    def rivets(draw, s):
        for y, r in ((y0 + 18, 2.6), (y1 - 18, 2.6), (cy, 5.0)):
            x = mirror(641.5)
            draw.ellipse([s(x - r), s(y - r), s(x + r), s(y + r)], fill=255)

    mask = plate(0)
    groove = np.clip(plate(2.2) - plate(3.2), 0, 1)
    bosses = coverage((WIDTH, HEIGHT), 4, rivets, density)
    return mask, groove, bosses


def render(density=1):
    """The picture at `density` raster pixels to a picture pixel."""
    d = density
    rng = np.random.default_rng(20240611)
    yy, xx = pixel_grid(WIDTH, HEIGHT, d)
    shape = (HEIGHT * d, WIDTH * d)

    # --- The table -----------------------------------------------------------
    picture = dark_wood(shape, rng, seams=(4.5,), density=d)
    centre_dist = np.hypot((xx - WIDTH / 2) / WIDTH, (yy - HEIGHT / 2) / HEIGHT)
    picture *= (1 - 0.45 * smoothstep(0.25, 0.75, centre_dist))[:, :, None]

    # --- The covers ------------------------------------------------------------
    x0, y0, x1, y1 = COVER
    cover_d = rounded_rect_distance(xx, yy, x0, y0, x1, y1, 7.0)
    cover = np.clip(0.5 - cover_d * d, 0, 1)
    shadow = blur(shift(cover, 5 * d, 3 * d), 7.0 * d)
    picture *= (1 - 0.75 * shadow)[:, :, None]

    skin = leather(shape, rng, LEATHER, density=d)
    inside = np.clip(-cover_d, 0, None)
    # Rounded, rubbed board edges: a bevel lit from the upper left, with the
    # leather worn lighter where hands hold it.
    bevel = lighting(blur(np.clip(inside / 3.5, 0, 1), 0.8 * d), strength=2.2, density=d)
    worn = np.exp(-inside / 2.0)
    skin = skin * (1 + 0.55 * bevel)[:, :, None]
    skin = mix(skin, rgb(140, 70, 44), 0.25 * worn)
    # The joint between boards and spine is a shallow valley at head and tail.
    valley = np.exp(-(((xx - SPINE) / 9.0) ** 2))
    skin *= (1 - 0.45 * valley)[:, :, None]
    # Gold fillet tooled along the turn-in.
    fillet = np.exp(-(((inside - 5.0) / 0.55) ** 2))
    fillet *= 1 - 0.85 * valley
    gold = rgb(196, 152, 70) * (1 + 0.3 * bevel)[:, :, None]
    skin = mix(skin, gold * (0.85 + 0.15 * np.sin(xx * 0.9 + yy * 0.7))[:, :, None], 0.8 * fillet)
    picture = mix(picture, skin, cover)

    # --- Headbands at the top and bottom of the spine ------------------------------
    # Silk thread wound over a core: fine slanted stripes on a small roll, deep in
    # the shadow of the fold.
    for yc, sign in ((23.5, 1), (PAGE_BOTTOM - 0.5, -1)):
        band_d = np.hypot((xx - SPINE) / 6.0, (yy - yc) / 3.2) - 1.0
        band = np.clip(0.5 - band_d * 3.5 * d, 0, 1)
        stripes = 0.5 + 0.5 * np.sin((xx + yy * 0.9 * sign) * np.pi / 1.3)
        threads = mix(np.broadcast_to(rgb(122, 36, 30), picture.shape),
                      np.broadcast_to(rgb(200, 170, 110), picture.shape), stripes)
        roll = np.clip(1 - ((yy - yc) / 3.2) ** 2, 0, 1) ** 0.5
        side_fall = np.clip(1 - ((xx - SPINE) / 6.0) ** 2, 0, 1) ** 0.7
        threads = threads * (0.25 + 0.55 * roll * side_fall - 0.15 * sign * (yy - yc) / 3.2)[:, :, None]
        picture = mix(picture, threads, band)

    # --- The page blocks -----------------------------------------------------------
    # The pages stand above the boards: a soft shadow on the turn-in.
    block = np.zeros(shape)
    for side in (-1, 1):
        block = np.maximum(block, sheet_coverage(yy, xx, side, 0, d)[0])
    picture *= (1 - 0.55 * blur(shift(block, 2 * d, 1 * d), 2.2 * d))[:, :, None]

    sheet_texture = paper(shape, rng, PAPER, density=d)
    gutter = gutter_shade(xx)
    jitter = rng.normal(0, 1, (2, SHEETS))
    for side in (-1, 1):
        for i in range(SHEETS):
            cov, edge, from_top, from_bottom = sheet_coverage(yy, xx, side, i, d)
            f = i / (SHEETS - 1)
            top_sheet = i == SHEETS - 1
            if top_sheet:
                colour = sheet_texture.copy()
                # The edges of the sheet have aged more than its middle.
                near_edge = np.minimum(np.minimum(edge * 1.0, from_top), from_bottom)
                age = 0.30 * np.exp(-np.clip(near_edge, 0, None) / 13.0)
                age += 0.10 * np.exp(-np.clip(near_edge, 0, None) / 60.0)
                colour = mix(colour, AGED, age)
                # The fore-edge curls up slightly and catches the light.
                lift = 0.05 * np.exp(-(((edge - 2.5) / 1.8) ** 2))
                colour = colour * (1 + lift)[:, :, None]
            else:
                tone = 0.74 + 0.16 * f + 0.04 * jitter[(side + 1) // 2, i]
                colour = np.broadcast_to(mix(PAPER[None, None, :], AGED[None, None, :],
                                             np.full((1, 1), 0.6 - 0.25 * f)), picture.shape)
                colour = colour * warm_shadow(np.full(shape, tone))
            # Each sheet's cut edge: a fine dark line where it drops to the next.
            line = np.clip(1.3 - edge, 0, 1) * (0.42 if not top_sheet else 0.34)
            line = np.maximum(line, np.clip(1.2 - from_top, 0, 1) * 0.22)
            line = np.maximum(line, np.clip(1.2 - from_bottom, 0, 1) * 0.30)
            colour = colour * warm_shadow(1 - line) * warm_shadow(gutter)
            picture = mix(picture, colour, cov)

    # --- A ribbon marker lying in the fold and over the tail of the book --------
    ribbon = ribbon_coverage(yy, xx, d)
    picture *= (1 - 0.5 * blur(shift(ribbon, 2 * d, 1 * d), 1.3 * d))[:, :, None]
    across = ribbon_across(yy, xx)
    sheen = np.sin(np.clip(across, 0, 1) * np.pi) ** 0.6
    silk = rgb(104, 20, 26) * (0.6 + 0.45 * sheen + 0.06 * np.sin(yy * 0.9))[:, :, None]
    # Deeper in the fold the ribbon is in the same shadow as the paper.
    silk = silk * warm_shadow(smoothstep(430, 470, yy) * 0.6 + 0.4)
    picture = mix(picture, silk, ribbon)

    # The fold itself: where the two pages meet there is no light at all.
    fold = np.exp(-(((xx - SPINE) / 0.7) ** 2)) * block
    picture *= warm_shadow(1 - 0.45 * fold)


    # --- Clasps at the fore-edges --------------------------------------------------
    for side in (-1, 1):
        mask, groove, bosses = clasp_shape(side, d)
        picture *= (1 - 0.6 * blur(shift(mask, 3 * d, 2 * side * d), 2.0 * d))[:, :, None]
        relief = -0.5 * blur(groove, 0.4 * d) + 0.9 * blur(bosses, 0.9 * d)
        brass = metal(mask, rng, height_extra=relief, dome=2.0, density=d)
        brass *= (1 - 0.35 * groove)[:, :, None]
        picture = mix(picture, brass, mask)

    # A faint overall fall-off of the light towards the lower right.
    light = 1.03 - 0.05 * (xx / WIDTH) - 0.05 * (yy / HEIGHT)
    picture *= light[:, :, None]
    return np.clip(picture, 0, 1)
