"""Small raster toolkit shared by the picture generators.

Everything works on numpy float arrays with values in 0..1 (colours are
H x W x 3).  Randomness only ever comes from a numpy Generator that the caller
seeds, so a picture comes out the same on every run.

A picture is laid out in picture pixels, its size at density 1.  At density 2
the same drawing is made on twice as many pixels each way for high-resolution
screens: every length (noise cells, blur radii, shifts, pen widths) is given
in picture pixels and multiplied by the density where it meets the raster, so
the noise is the same function sampled more finely and draws the same random
numbers at either density.
"""

import numpy as np
from PIL import Image, ImageDraw


def rgb(*components):
    """A colour given as 0..255 integers, as a float array in 0..1."""
    return np.array(components, dtype=np.float64) / 255.0


def smooth_noise(shape, cell, rng):
    """Value noise in 0..1 with features about `cell` pixels across.

    `cell` may be a (cell_y, cell_x) pair for stretched noise (wood, fibres).
    """
    h, w = shape
    cy, cx = (cell, cell) if np.isscalar(cell) else cell
    grid = rng.random((int(h / cy) + 3, int(w / cx) + 3))
    # A random sub-cell offset keeps the lattice from lining up between octaves.
    y = np.arange(h) / cy + rng.random()
    x = np.arange(w) / cx + rng.random()
    yi = y.astype(int)
    xi = x.astype(int)
    fy = y - yi
    fx = x - xi
    sy = (fy * fy * (3 - 2 * fy))[:, None]
    sx = (fx * fx * (3 - 2 * fx))[None, :]
    a = grid[yi][:, xi]
    b = grid[yi][:, xi + 1]
    c = grid[yi + 1][:, xi]
    d = grid[yi + 1][:, xi + 1]
    top = a + (b - a) * sx
    bottom = c + (d - c) * sx
    return top + (bottom - top) * sy


def fractal_noise(shape, cell, rng, octaves=4, gain=0.5, density=1):
    """Sum of octaves of value noise, centred on 0, roughly within -1..1.

    `cell` is in raster pixels; `density` keeps the finest octave as fine as
    it is at density 1."""
    total = np.zeros(shape)
    amplitude = 1.0
    norm = 0.0
    cy, cx = (cell, cell) if np.isscalar(cell) else cell
    for _ in range(octaves):
        total += amplitude * (smooth_noise(shape, (max(cy, 0.7 * density), max(cx, 0.7 * density)), rng) - 0.5)
        norm += amplitude * 0.5
        amplitude *= gain
        cy /= 2.0
        cx /= 2.0
    return total / norm


def blur(a, sigma):
    """Separable Gaussian blur of a 2-D or 3-D (H x W x C) array."""
    if sigma <= 0:
        return a.copy()
    r = max(1, int(3 * sigma + 0.5))
    k = np.exp(-0.5 * (np.arange(-r, r + 1) / sigma) ** 2)
    k /= k.sum()
    out = a.astype(np.float64)
    for axis in (0, 1):
        pad = [(0, 0)] * out.ndim
        pad[axis] = (r, r)
        padded = np.pad(out, pad, mode="edge")
        acc = np.zeros_like(out)
        n = out.shape[axis]
        for i, weight in enumerate(k):
            acc += weight * np.take(padded, np.arange(i, i + n), axis=axis)
        out = acc
    return out


def shift(a, dy, dx, fill=0.0):
    """Moves an array by whole pixels, filling the uncovered edge."""
    out = np.full_like(a, fill)
    h, w = a.shape[:2]
    ys, yd = (slice(0, h - dy), slice(dy, h)) if dy >= 0 else (slice(-dy, h), slice(0, h + dy))
    xs, xd = (slice(0, w - dx), slice(dx, w)) if dx >= 0 else (slice(-dx, w), slice(0, w + dx))
    out[yd, xd] = a[ys, xs]
    return out


def lighting(height, light=(-0.6, -0.8), strength=1.0, density=1):
    """Lambert-like relief shading of a height map: positive where a slope
    faces the light (which comes from the upper left by default).  Slopes are
    taken per picture pixel, so a relief shades alike at any density."""
    gy, gx = np.gradient(height)
    lx, ly = light
    norm = np.hypot(lx, ly)
    return -(gx * lx + gy * ly) / norm * strength * density


def mix(base, colour, amount):
    """Blends `colour` (a colour or an image) over `base` by `amount` (0..1 map)."""
    amount = np.clip(amount, 0.0, 1.0)
    if amount.ndim == 2:
        amount = amount[:, :, None]
    return base * (1.0 - amount) + colour * amount


def smoothstep(edge0, edge1, x):
    t = np.clip((x - edge0) / (edge1 - edge0), 0.0, 1.0)
    return t * t * (3 - 2 * t)


def coverage(size, scale, paint, density=1):
    """Antialiased coverage (0..1) of shapes drawn by `paint(draw, s)` on a
    canvas `scale` times larger than the raster; `size` is in picture pixels
    and `s(v)` converts picture pixels to that canvas."""
    w, h = size[0] * density, size[1] * density
    canvas = Image.new("L", (w * scale, h * scale), 0)
    draw = ImageDraw.Draw(canvas)

    def s(v):
        return v * scale * density

    paint(draw, s)
    big = np.asarray(canvas, dtype=np.float64) / 255.0
    return big.reshape(h, scale, w, scale).mean(axis=(1, 3))


def text_coverage(size, scale, items, density=1):
    """Coverage of text: items are (text, font_path, font_size, centre_x, baseline_y)
    in picture pixels; the text is centred horizontally on centre_x."""
    from PIL import ImageFont

    def paint(draw, s):
        for text, path, font_size, cx, baseline in items:
            font = ImageFont.truetype(str(path), int(round(s(font_size))))
            width = draw.textlength(text, font=font)
            draw.text((s(cx) - width / 2, s(baseline)), text, font=font, fill=255, anchor="ls")

    return coverage(size, scale, paint, density)


def to_image(colour, alpha=None):
    """Quantises a float picture to an 8-bit RGB or RGBA Pillow image."""
    c = np.clip(np.rint(colour * 255.0), 0, 255).astype(np.uint8)
    if alpha is None:
        return Image.fromarray(c, "RGB")
    a = np.clip(np.rint(alpha * 255.0), 0, 255).astype(np.uint8)
    return Image.fromarray(np.dstack([c, a]), "RGBA")


def rounded_rect_distance(xx, yy, x0, y0, x1, y1, radius):
    """Signed distance (pixels, negative inside) to a rounded rectangle."""
    cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    hx, hy = (x1 - x0) / 2.0 - radius, (y1 - y0) / 2.0 - radius
    qx = np.abs(xx - cx) - hx
    qy = np.abs(yy - cy) - hy
    outside = np.hypot(np.maximum(qx, 0), np.maximum(qy, 0))
    inside = np.minimum(np.maximum(qx, qy), 0)
    return outside + inside - radius


def ramp(t, stops):
    """Maps 0..1 values through a colour ramp given as (position, (r, g, b))."""
    positions = [p for p, _ in stops]
    out = np.empty(t.shape + (3,))
    for channel in range(3):
        values = [c[channel] / 255.0 for _, c in stops]
        out[..., channel] = np.interp(t, positions, values)
    return out


def pixel_grid(width, height, density=1):
    """Coordinates of the raster's pixel centres (y, x) in picture pixels; the
    picture is `width` x `height` picture pixels."""
    yy, xx = np.mgrid[0:height * density, 0:width * density].astype(np.float64)
    return (yy + 0.5) / density, (xx + 0.5) / density
