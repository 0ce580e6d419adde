"""Surfaces the pictures are made of: leather, brass, gold leaf, paper, wood."""

import numpy as np

from .raster import blur, fractal_noise, lighting, ramp, smooth_noise

BRASS = [
    (0.00, (44, 30, 14)),
    (0.30, (104, 76, 34)),
    (0.55, (164, 128, 64)),
    (0.78, (212, 180, 110)),
    (0.92, (240, 220, 166)),
    (1.00, (255, 248, 218)),
]

GOLD = [
    (0.00, (70, 44, 12)),
    (0.30, (140, 98, 34)),
    (0.55, (204, 158, 66)),
    (0.78, (238, 200, 110)),
    (1.00, (255, 240, 184)),
]


def leather(shape, rng, base, grain=1.0, density=1):
    """Pebbled leather: a colour image and the grain's own relief.

    The fine pebbles and the network of creases are what make a dark surface
    read as hide rather than as paint; the broad mottling gives it age.
    """
    d = density
    mottle = fractal_noise(shape, 48 * d, rng, octaves=3, density=d)
    pebble = fractal_noise(shape, 2.0 * grain * d, rng, octaves=2, density=d)
    crease_field = fractal_noise(shape, 11 * grain * d, rng, octaves=3, density=d)
    creases = np.exp(-((crease_field / 0.045) ** 2))
    relief = 0.7 * pebble - 0.5 * creases
    shade = lighting(blur(relief, 0.5 * d), strength=1.0, density=d)
    tone = 1.0 + 0.11 * mottle + 0.05 * pebble - 0.08 * creases + 0.22 * shade
    colour = np.asarray(base)[None, None, :] * tone[:, :, None]
    # Darker patches of old leather are browner, lighter ones slightly redder.
    warm = 0.04 * mottle[:, :, None] * np.array([1.0, 0.2, -0.4])
    return np.clip(colour + warm * np.asarray(base).max(), 0, 1)


def metal(mask, rng, height_extra=None, stops=BRASS, dome=3.0, polish=1.0, density=1):
    """Cast and polished metal over `mask`: a narrow rounded rim along the
    outline, a nearly flat face, and any engraving or bosses passed in."""
    h, w = mask.shape
    d = density
    rim = blur(mask, 0.9 * d)
    height = 0.9 * rim + 0.35 * blur(mask, dome * 2.5 * d)
    if height_extra is not None:
        height = height + height_extra
    shade = lighting(height, strength=5.0, density=d)
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float64) / d
    # What a polished face mirrors: a soft band of light across it.
    reflection = 0.09 * np.sin((xx * 0.55 + yy * 0.83) / 7.0)
    wear = fractal_noise((h, w), 5 * d, rng, octaves=3, density=d)
    t = np.clip(0.55 + shade * 0.55 + reflection + 0.06 * wear, 0, 1)
    colour = ramp(t, stops)
    sparkle = np.clip(shade * 1.4 - 0.45, 0, 1) ** 2 * polish
    colour = colour + sparkle[:, :, None] * (1 - colour) * 0.8
    # Dirt settles along the rim where the plate meets what it is fixed to.
    edge = np.clip(mask - blur(mask, 0.8 * d), 0, 1)
    colour = colour * (1 - 0.3 * edge[:, :, None])
    return np.clip(colour, 0, 1)


def dark_wood(shape, rng, seams=(), density=1):
    """A dark polished wooden table top with long grain; `seams` are the rows
    where one board meets the next."""
    h, w = shape
    d = density
    yy = (np.arange(h) / d)[:, None] * np.ones((1, w))
    warp = fractal_noise(shape, (70 * d, 300 * d), rng, octaves=3, density=d)
    figure = np.sin((yy * 0.42 + warp * 22.0)) * 0.5 + 0.5
    figure = figure ** 3
    streaks = fractal_noise(shape, (1.5 * d, 60 * d), rng, octaves=3, density=d)
    pores = fractal_noise(shape, (0.8 * d, 6 * d), rng, octaves=1, density=d)
    t = 0.45 + 0.22 * figure + 0.16 * streaks + 0.06 * pores
    # Board seams run along the grain.
    seams = np.zeros(shape)
    for y0 in seams:
        seams += np.exp(-(((yy - y0) / 0.9) ** 2))
    t = t * (1 - 0.55 * np.clip(seams, 0, 1))
    stops = [
        (0.0, (14, 8, 5)),
        (0.4, (34, 20, 12)),
        (0.7, (62, 38, 22)),
        (1.0, (96, 60, 34)),
    ]
    return ramp(np.clip(t, 0, 1), stops)


def paper(shape, rng, base, density=1):
    """Laid paper: fine grain, faint fibres along the sheet and broad
    uneven ageing, all kept too weak to disturb print on it."""
    d = density
    grain = fractal_noise(shape, 1.0 * d, rng, octaves=2, density=d)
    fibres = fractal_noise(shape, (0.7 * d, 9.0 * d), rng, octaves=2, density=d)
    mottle = fractal_noise(shape, 80 * d, rng, octaves=3, density=d)
    cloud = smooth_noise(shape, 28 * d, rng) - 0.5
    tone = 1.0 + 0.012 * grain + 0.010 * fibres + 0.018 * mottle + 0.010 * cloud
    colour = np.asarray(base)[None, None, :] * tone[:, :, None]
    # Where the sheet is darker it is also yellower: ageing takes the blue first.
    colour[:, :, 2] -= 0.05 * np.clip(-mottle, 0, 1) * base[2]
    return colour
