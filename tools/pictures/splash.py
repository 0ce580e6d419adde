"""The splash: the closed book seen from the front, cut out along its outline.

The splash window is shaped from this picture pixel by pixel, so every pixel
is either fully transparent or fully opaque, the outline is smoothed against a
dark edge colour instead of with partial alpha, and no opaque pixel is pure
black, which the window treats as cut away.
"""

from pathlib import Path

import numpy as np

from .materials import GOLD, leather, metal
from .raster import (blur, coverage, fractal_noise, lighting, mix, pixel_grid, ramp, rgb,
                     rounded_rect_distance, shift, smooth_noise, smoothstep, text_coverage)

WIDTH, HEIGHT = 324, 465
SCALE = 4
FONTS = Path("/usr/share/fonts/opentype/urw-base35")
TITLE_FONT = FONTS / "Z003-MediumItalic.otf"
TITLE = ("Tarvil", "Рубаи")

LEATHER = rgb(82, 27, 20)
EDGE = rgb(22, 10, 7)

# The board's outline, in pixels.
BOARD = (6.5, 7.0, 317.5, 458.0)
BOARD_RADIUS = 15.0
SPINE_JOINT = 21.0
CLASP_Y = 232.0


def board_coverage(rng, density=1):
    """Coverage of the board, with the slightly uneven edge of old leather
    over wooden boards, computed on a finer grid.  The grid is the same at any
    density, so the outline is the same too and only its pixels get smaller."""
    h, w = HEIGHT * SCALE, WIDTH * SCALE
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float64)
    yy = (yy + 0.5) / SCALE
    xx = (xx + 0.5) / SCALE
    d = rounded_rect_distance(xx, yy, *BOARD, BOARD_RADIUS)
    wobble = (smooth_noise((h, w), 26 * SCALE, rng) - 0.5) * 1.6
    wobble += (smooth_noise((h, w), 5 * SCALE, rng) - 0.5) * 0.7
    inside = (d + wobble < 0).astype(np.float64)
    per_pixel = SCALE // density
    return inside.reshape(HEIGHT * density, per_pixel, WIDTH * density, per_pixel).mean(axis=(1, 3))


def frame(x0, y0, x1, y1, width):
    """Paint callback for a rectangular line of the given width."""
    def paint(draw, s):
        draw.rectangle([s(x0), s(y0), s(x1), s(y1)], outline=255, width=max(1, int(s(width))))
    return paint


def tooled_band(x0, y0, x1, y1):
    """The blind-stamped band between the two frames: small lozenges strung on
    a line, with a dot between each pair."""
    def paint(draw, s):
        def lozenge(cx, cy, rx, ry):
            draw.polygon([(s(cx), s(cy - ry)), (s(cx + rx), s(cy)), (s(cx), s(cy + ry)),
                          (s(cx - rx), s(cy))], fill=255)
            draw.polygon([(s(cx), s(cy - ry + 1.4)), (s(cx + rx - 1.4), s(cy)),
                          (s(cx), s(cy + ry - 1.4)), (s(cx - rx + 1.4), s(cy))], fill=0)

        def dot(cx, cy, r):
            draw.ellipse([s(cx - r), s(cy - r), s(cx + r), s(cy + r)], fill=255)

        cy_top, cy_bot = y0, y1
        cx_left, cx_right = x0, x1
        step = 12.0
        n = int((cx_right - cx_left) / step)
        pad = ((cx_right - cx_left) - n * step) / 2
        for i in range(n + 1):
            x = cx_left + pad + i * step
            for y in (cy_top, cy_bot):
                lozenge(x, y, 4.2, 3.4)
                if i < n:
                    dot(x + step / 2, y, 1.1)
        n = int((cy_bot - cy_top) / step)
        pad = ((cy_bot - cy_top) - n * step) / 2
        for i in range(1, n):
            y = cy_top + pad + i * step
            for x in (cx_left, cx_right):
                lozenge(x, y, 3.4, 4.2)
        for i in range(n):
            y = cy_top + pad + i * step + step / 2
            for x in (cx_left, cx_right):
                dot(x, y, 1.1)
    return paint


def fleuron(cx, cy, size, angle):
    """A small leaf-and-bud tool used in the corners of the gold frame,
    pointing along `angle` (radians)."""
    def paint(draw, s):
        ca, sa = np.cos(angle), np.sin(angle)

        def at(u, v):
            return (s(cx + (u * ca - v * sa) * size), s(cy + (u * sa + v * ca) * size))

        # Central leaf.
        leaf = []
        for t in np.linspace(0, 2 * np.pi, 28, endpoint=False):
            u = (1 - np.cos(t)) / 2
            leaf.append(at(u, 0.30 * np.sin(t) * (1 - 0.5 * u)))
        draw.polygon(leaf, fill=255)
        # Two side leaves curling back.
        for sign in (-1, 1):
            pts = []
            for t in np.linspace(0, np.pi, 12):
                u = 0.15 + 0.55 * (1 - np.cos(t)) / 2
                v = sign * (0.18 + 0.45 * (1 - np.cos(t)) / 2 + 0.16 * np.sin(t))
                pts.append(at(u, v))
            for t in np.linspace(np.pi, 0, 12):
                u = 0.15 + 0.55 * (1 - np.cos(t)) / 2
                v = sign * (0.18 + 0.45 * (1 - np.cos(t)) / 2 - 0.02 * np.sin(t))
                pts.append(at(u, v))
            draw.polygon(pts, fill=255)
        r = 0.12 * size
        x, y = at(-0.12, 0)
        draw.ellipse([x - s(r), y - s(r), x + s(r), y + s(r)], fill=255)
    return paint


def star(cx, cy, r_out, r_in, points=8, rotation=0.0):
    def paint(draw, s):
        pts = []
        for i in range(points * 2):
            r = r_out if i % 2 == 0 else r_in
            a = rotation + i * np.pi / points
            pts.append((s(cx + r * np.sin(a)), s(cy - r * np.cos(a))))
        draw.polygon(pts, fill=255)
    return paint


def rule_with_ornament(cx, y, half_width):
    """A tapering gold rule either side of a small eight-pointed star."""
    def paint(draw, s):
        for sign in (-1, 1):
            pts = [(s(cx + sign * 9), s(y - 1.0)), (s(cx + sign * half_width), s(y)),
                   (s(cx + sign * 9), s(y + 1.0))]
            draw.polygon(pts, fill=255)
            for k, r in ((14, 1.5), (half_width + 4, 1.6)):
                draw.ellipse([s(cx + sign * k - r), s(y - r), s(cx + sign * k + r), s(y + r)],
                             fill=255)
        star(cx, y, 7.0, 2.8)(draw, s)
        draw.ellipse([s(cx - 1.4), s(y - 1.4), s(cx + 1.4), s(y + 1.4)], fill=0)
    return paint


def corner_piece(corner):
    """Brass corner guard: a plate folded over the corner of the board, two
    tapering legs along the edges and a fan of three lobes inside, with a
    domed boss and two rivets."""
    x0, y0, x1, y1 = BOARD
    cx = x0 if corner[0] < 0 else x1
    cy = y0 if corner[1] < 0 else y1
    sx, sy = -corner[0], -corner[1]   # direction into the board
    leg = 50.0

    def pt(u, v):
        return cx + sx * u, cy + sy * v

    def lobes(base, depth, band):
        # The lobes run out into the legs, which are `band` wide.
        pts = []
        for a in np.linspace(0, np.pi / 2, 91):
            r = base + depth * abs(np.sin(3 * a)) ** 0.65
            u, v = r * np.cos(a), r * np.sin(a)
            pts.append(pt(max(u, band), max(v, band)))
        return pts

    outline = [pt(-3, -3), pt(leg, -3), pt(leg + 2.0, 3.0), pt(leg - 2, 9.0)]
    outline += lobes(29.0, 9.0, 9.0)
    outline += [pt(9.0, leg - 2), pt(3.0, leg + 2.0), pt(-3, leg)]

    def plate(draw, s):
        draw.polygon([(s(x), s(y)) for x, y in outline], fill=255)

    def boss(draw, s):
        bx, by = pt(14, 14)
        r = 6.5
        draw.ellipse([s(bx - r), s(by - r), s(bx + r), s(by + r)], fill=255)
        for a in (np.pi / 6, np.pi / 3):
            rx, ry = pt(26 * np.cos(a), 26 * np.sin(a))
            draw.ellipse([s(rx - 2), s(ry - 2), s(rx + 2), s(ry + 2)], fill=255)
        for u, v in ((leg - 5, 2.5), (2.5, leg - 5)):
            rx, ry = pt(u, v)
            draw.ellipse([s(rx - 1.6), s(ry - 1.6), s(rx + 1.6), s(ry + 1.6)], fill=255)

    def engraving(draw, s):
        line = lobes(24.5, 8.0, 5.5)
        draw.line([(s(x), s(y)) for x, y in line], fill=255, width=int(s(0.8)))

    return plate, boss, engraving


def clasp():
    """The strap that comes round the fore-edge from the back board and the
    brass tongue at its end, hooked over a catch on the front board."""
    y = CLASP_Y

    def strap(draw, s):
        draw.rectangle([s(286), s(y - 13), s(WIDTH), s(y + 13)], fill=255)

    def stitches(draw, s):
        for x in np.arange(299, 318, 4.0):
            for yy in (y - 10.5, y + 10.5):
                draw.line([(s(x), s(yy)), (s(x + 2.2), s(yy))], fill=255, width=int(s(0.9)))

    tip = [(298, y - 15), (271, y - 15), (263, y - 8), (260, y), (263, y + 8), (271, y + 15),
           (298, y + 15)]

    def tongue(draw, s):
        draw.polygon([(s(a), s(b)) for a, b in tip], fill=255)

    def tongue_detail(draw, s):
        inner = [(294, y - 11.5), (272.5, y - 11.5), (266.5, y - 6), (264.3, y), (266.5, y + 6),
                 (272.5, y + 11.5), (294, y + 11.5), (294, y - 11.5)]
        draw.line([(s(a), s(b)) for a, b in inner], fill=255, width=int(s(0.9)))
        for a, b in ((289, y - 7.5), (289, y + 7.5)):
            draw.ellipse([s(a - 2.2), s(b - 2.2), s(a + 2.2), s(b + 2.2)], fill=255)
        draw.ellipse([s(271 - 4.2), s(y - 4.2), s(271 + 4.2), s(y + 4.2)], fill=255)

    def catch(draw, s):
        draw.rounded_rectangle([s(253), s(y - 21), s(265), s(y + 21)], radius=s(4.5), fill=255)

    def catch_detail(draw, s):
        for b in (y - 15.5, y + 15.5):
            draw.ellipse([s(259 - 2), s(b - 2), s(259 + 2), s(b + 2)], fill=255)

    return strap, stitches, tongue, tongue_detail, catch, catch_detail


def tooling(colour, mask, depth=0.5, relief=2.2, density=1):
    """Blind tooling: the leather pressed down and darkened by the hot tool."""
    pressed = blur(mask, 0.6 * density)
    shade = lighting(-pressed, strength=relief, density=density)
    colour = colour * (1 - depth * pressed)[:, :, None]
    return colour * (1 + 0.9 * shade)[:, :, None]


def gold_leaf(colour, mask, rng, sheen_angle=0.6, density=1):
    """Gold laid into tooled impressions: a sheen across the whole cover, the
    pressed edges in shadow, and a few places where the gold has worn off."""
    d = density
    h, w = mask.shape
    yy, xx = pixel_grid(w // d, h // d, d)
    pressed = blur(mask, 0.7 * d)
    shade = (lighting(-pressed, strength=2.5, density=d)
             + 0.6 * lighting(blur(mask, 1.6 * d), strength=2.0, density=d))
    sheen = 0.5 + 0.22 * np.sin((xx * np.cos(sheen_angle) + yy * np.sin(sheen_angle)) / 38.0)
    t = np.clip(sheen + 0.55 * shade + 0.05 * fractal_noise((h, w), 3 * d, rng, 2, density=d), 0, 1)
    gold = ramp(t, GOLD)
    worn = np.clip((fractal_noise((h, w), 4 * d, rng, 3, density=d) - 0.55) * 4, 0, 1)
    cover = mask * (1 - 0.8 * worn)
    # The pressed outline darkens the leather around the gold a little.
    halo = np.clip(blur(mask, 1.2 * d) - mask, 0, 1)
    colour = colour * (1 - 0.5 * halo)[:, :, None]
    return mix(colour, gold, cover)


def render(density=1):
    """The picture at `density` raster pixels to a picture pixel: its colours
    and which pixels are opaque."""
    d = density
    rng = np.random.default_rng(19470311)
    yy, xx = pixel_grid(WIDTH, HEIGHT, d)
    shape = (HEIGHT * d, WIDTH * d)
    size = (WIDTH, HEIGHT)

    def covered(paint):
        return coverage(size, SCALE, paint, d)

    board = board_coverage(rng, d)
    board_d = rounded_rect_distance(xx, yy, *BOARD, BOARD_RADIUS)
    inside = np.clip(-board_d, 0, None)

    # --- Leather ---------------------------------------------------------------------
    colour = leather(shape, rng, LEATHER, grain=1.1, density=d)
    # The board is slightly domed, and its edges are rubbed lighter and rounded.
    dome = 1 - 0.18 * ((xx - WIDTH / 2) / (WIDTH / 2)) ** 2 - 0.14 * ((yy - HEIGHT / 2) / (HEIGHT / 2)) ** 2
    colour = colour * dome[:, :, None]
    colour = colour * (1 + 0.07 - 0.14 * (xx / WIDTH * 0.5 + yy / HEIGHT * 0.5))[:, :, None]
    bevel = lighting(blur(np.clip(inside / 5.0, 0, 1), 1.0 * d), strength=3.0, density=d)
    colour = colour * (1 + 0.6 * bevel)[:, :, None]
    rub = np.exp(-inside / 3.0) * (0.6 + 0.4 * fractal_noise(shape, 8 * d, rng, 2, density=d))
    colour = mix(colour, rgb(150, 78, 50), 0.35 * np.clip(rub, 0, 1))

    # The joint where the board hinges on the spine.
    joint = np.exp(-(((xx - SPINE_JOINT) / 1.6) ** 2))
    spine_round = np.clip((SPINE_JOINT - xx) / (SPINE_JOINT - BOARD[0]), 0, 1)
    colour = colour * (1 - 0.45 * joint)[:, :, None]
    colour = colour * (1 + 0.25 * np.exp(-(((xx - SPINE_JOINT - 2.5) / 1.2) ** 2)))[:, :, None]
    colour = colour * (1 + 0.18 * np.sin(spine_round * np.pi) - 0.25 * spine_round ** 3)[:, :, None]

    # --- Blind tooling ---------------------------------------------------------------
    lines = np.zeros(shape)
    for inset_x0, inset_y, inset_x1, width in ((31, 20, 18, 1.2), (34, 23, 21, 0.7),
                                                (62, 51, 49, 0.7), (65, 54, 52, 1.2)):
        lines = np.maximum(lines, covered(frame(
            inset_x0, inset_y, WIDTH - inset_x1, HEIGHT - inset_y, width)))
    band = covered(tooled_band(48.5, 38.5, WIDTH - 35.5, HEIGHT - 38.5))
    # A diagonal lattice in the panel: the blind-stamped ground the title sits on.
    lattice = np.zeros(shape)
    u = (xx - WIDTH / 2) + (yy - HEIGHT / 2)
    v = (xx - WIDTH / 2) - (yy - HEIGHT / 2)
    for a in (u, v):
        m = np.abs(((a + 14) % 28) - 14)
        lattice = np.maximum(lattice, np.clip(0.9 - m, 0, 1))
    panel = (xx > 72) & (xx < WIDTH - 59) & (yy > 61) & (yy < HEIGHT - 61)
    cartouche_d = np.hypot((xx - (WIDTH + 13) / 2) / 84.0, (yy - CLASP_Y) / 122.0) - 1.0
    lattice = lattice * panel * smoothstep(-0.02, 0.04, cartouche_d) * 0.6
    colour = tooling(colour, np.clip(lines + band + lattice, 0, 1), density=d)

    # --- Gold ------------------------------------------------------------------------
    cx = (WIDTH + 13) / 2   # the board's middle, the spine joint taken off
    gold = np.zeros(shape)
    gold = np.maximum(gold, covered(frame(72, 61, WIDTH - 59, HEIGHT - 61, 1.1)))
    for fx, fy, ang in ((72, 61, np.pi / 4), (WIDTH - 59, 61, 3 * np.pi / 4),
                        (72, HEIGHT - 61, -np.pi / 4), (WIDTH - 59, HEIGHT - 61, -3 * np.pi / 4)):
        gold = np.maximum(gold, covered(fleuron(fx + 4 * np.cos(ang), fy + 4 * np.sin(ang),
                                                              17, ang)))
    # The oval cartouche round the title.
    ring = np.abs(cartouche_d * 95) < 0.7
    ring2 = np.abs(cartouche_d * 95 + 4.0) < 0.45
    gold = np.maximum(gold, blur(ring.astype(float) + ring2.astype(float), 0.35 * d).clip(0, 1))
    title = text_coverage(size, SCALE, [
        (TITLE[0], TITLE_FONT, 46, cx, 212),
        (TITLE[1], TITLE_FONT, 62, cx, 270),
    ], d)
    # Thicken the thin strokes of the script a little, as a gilding tool would.
    title = np.clip(title + 0.6 * np.clip(blur(title, 0.5 * d) - title, 0, 1) * 2, 0, 1)
    gold = np.maximum(gold, title)
    gold = np.maximum(gold, covered(rule_with_ornament(cx, 306, 46)))
    gold = np.maximum(gold, covered(star(cx, 152, 9, 3.5)))
    for y in (82, HEIGHT - 82):
        gold = np.maximum(gold, covered(star(cx, y, 6, 2.5, points=6)))
    colour = gold_leaf(colour, gold, rng, density=d)

    # --- Clasp -------------------------------------------------------------------------
    strap, stitches, tongue, tongue_detail, catch, catch_detail = clasp()
    catch_m = covered(catch)
    colour *= (1 - 0.55 * blur(shift(catch_m, 2 * d, 2 * d), 1.5 * d))[:, :, None]
    colour = mix(colour, metal(catch_m, rng, dome=2.5,
                               height_extra=0.6 * blur(covered(catch_detail), 0.7 * d), density=d),
                 catch_m)
    strap_m = covered(strap) * board
    colour *= (1 - 0.6 * blur(shift(strap_m, 3 * d, 1 * d), 2.0 * d))[:, :, None]
    strap_colour = leather(shape, rng, rgb(70, 28, 18), grain=0.8, density=d)
    strap_colour *= (1 + 0.9 * lighting(blur(strap_m, 1.5 * d), strength=2.0, density=d))[:, :, None]
    strap_colour = mix(strap_colour, rgb(20, 9, 6), 0.55 * covered(stitches))
    colour = mix(colour, strap_colour, strap_m)
    tongue_m = covered(tongue)
    colour *= (1 - 0.6 * blur(shift(tongue_m, 3 * d, 2 * d), 1.8 * d))[:, :, None]
    detail = covered(tongue_detail)
    colour = mix(colour, metal(tongue_m, rng, height_extra=0.5 * blur(detail, 0.6 * d), dome=3.0,
                               density=d),
                 tongue_m)

    # --- Corner guards -------------------------------------------------------------------
    for corner in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        plate, boss, engraving = corner_piece(corner)
        plate_m = covered(plate) * board
        colour *= (1 - 0.55 * blur(shift(plate_m, 2 * d, 2 * d), 1.8 * d))[:, :, None]
        engraved = covered(engraving)
        extra = 1.1 * blur(covered(boss), 1.3 * d) - 0.5 * blur(engraved, 0.4 * d)
        brass = metal(plate_m, rng, height_extra=extra, dome=2.0, density=d)
        brass *= (1 - 0.4 * engraved)[:, :, None]
        colour = mix(colour, brass, plate_m)

    # --- Cut out ------------------------------------------------------------------------
    # Partial coverage along the edge is blended into a dark edge colour rather
    # than into transparency, because the window can only be fully cut or not.
    colour = mix(np.broadcast_to(EDGE, colour.shape), colour, board)
    opaque = board >= 0.5
    return np.clip(colour, 0, 1), opaque


def finish(colour, opaque):
    """Quantises to RGBA with hard alpha, lifting exact black off zero."""
    rgb8 = np.clip(np.rint(colour * 255.0), 0, 255).astype(np.uint8)
    black = opaque & (rgb8.max(axis=2) == 0)
    rgb8[black] = (1, 1, 1)
    rgb8[~opaque] = 0
    alpha = np.where(opaque, 255, 0).astype(np.uint8)
    out = np.dstack([rgb8, alpha])
    assert set(np.unique(out[:, :, 3])) <= {0, 255}
    assert not np.any(opaque & (out[:, :, :3].max(axis=2) == 0)), "opaque pure black pixel"
    return out
