#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""Draws the game's pictures: the title background, the round background, the title banner and
the icon, each at 1x and 2x. Deterministic: the same Pillow gives the same bytes.

    tools/make_pictures.py OUTPUT_DIR
"""
import math
import random
import sys
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

# Liberation 2: under liberation2/ on Debian 12 (whose liberation/ is the older 1.x), under
# liberation/ from Debian 13 on.
FONT = next((path for path in (
    "/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf") if Path(path).exists()),
    "/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf")
ORANGE = (255, 140, 16)
ORANGE_DARK = (178, 78, 0)
ORANGE_LIGHT = (255, 196, 92)
INK = (60, 22, 0)


def lerp(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def vertical_gradient(size, stops):
    """stops: (position 0..1, colour) pairs, top to bottom."""
    width, height = size
    column = Image.new("RGB", (1, height))
    for y in range(height):
        t = y / max(1, height - 1)
        for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
            if p0 <= t <= p1:
                column.putpixel((0, y), lerp(c0, c1, (t - p0) / (p1 - p0)))
                break
    return column.resize(size, Image.NEAREST)


def title_background(scale):
    """A calm night over water: deep blue sky with stars, a moon, dark hills, the moon's path."""
    width, height = 1024 * scale, 768 * scale
    horizon = int(height * 0.62)
    rng = random.Random(20261222)
    sky = vertical_gradient((width, horizon), [
        (0.0, (2, 6, 28)), (0.55, (10, 28, 78)), (1.0, (32, 66, 128))])
    image = Image.new("RGB", (width, height))
    image.paste(sky, (0, 0))

    stars = Image.new("L", (width, horizon))
    draw = ImageDraw.Draw(stars)
    for _ in range(420):
        x, y = rng.randrange(width), int(rng.random() ** 1.6 * horizon * 0.9)
        r = rng.choice([0.6, 0.8, 1.0, 1.0, 1.4, 2.0]) * scale
        draw.ellipse([x - r, y - r, x + r, y + r], fill=rng.randrange(120, 255))
    stars = stars.filter(ImageFilter.GaussianBlur(0.6 * scale))
    image.paste((230, 236, 255), (0, 0), stars)

    moon_x, moon_y, moon_r = int(width * 0.17), int(height * 0.36), 34 * scale
    glow = Image.new("L", (width, height))
    ImageDraw.Draw(glow).ellipse(
        [moon_x - moon_r * 3, moon_y - moon_r * 3, moon_x + moon_r * 3, moon_y + moon_r * 3],
        fill=90)
    glow = glow.filter(ImageFilter.GaussianBlur(40 * scale))
    image.paste((120, 160, 230), (0, 0), glow)
    moon = Image.new("L", (width, height))
    ImageDraw.Draw(moon).ellipse(
        [moon_x - moon_r, moon_y - moon_r, moon_x + moon_r, moon_y + moon_r], fill=255)
    moon = moon.filter(ImageFilter.GaussianBlur(1.2 * scale))
    image.paste((244, 240, 214), (0, 0), moon)

    # Two ranges of hills on the far shore, the nearer one darker.
    for base, amplitude, colour, seed in [(horizon - 60 * scale, 46 * scale, (12, 24, 58), 3),
                                          (horizon - 18 * scale, 30 * scale, (5, 11, 30), 7)]:
        hill_rng = random.Random(seed)
        phases = [hill_rng.random() * math.tau for _ in range(3)]
        points = [(0, horizon)]
        for x in range(0, width + 1, 4):
            t = x / width
            y = base - amplitude * (0.55 * math.sin(t * 5.1 + phases[0])
                                    + 0.30 * math.sin(t * 11.7 + phases[1])
                                    + 0.15 * math.sin(t * 23.3 + phases[2]))
            points.append((x, y))
        points.append((width, horizon))
        ImageDraw.Draw(image).polygon(points, fill=colour)

    water = vertical_gradient((width, height - horizon), [
        (0.0, (14, 34, 80)), (1.0, (2, 8, 26))])
    image.paste(water, (0, horizon))
    draw = ImageDraw.Draw(image)
    # The moon's broken path on the water, narrowing towards the horizon.
    for row in range(0, height - horizon, 3 * scale):
        t = row / (height - horizon)
        half = (10 + 140 * t) * scale
        for _ in range(3):
            x = moon_x + rng.gauss(0, half * 0.6)
            length = rng.uniform(8, 40) * scale * (0.4 + t)
            shade = lerp((200, 210, 240), (60, 90, 160), min(1.0, abs(x - moon_x) / (half * 2)))
            draw.line([(x - length / 2, horizon + row), (x + length / 2, horizon + row)],
                      fill=shade, width=max(1, scale))
    for row in range(0, height - horizon, 5 * scale):
        for _ in range(6):
            x = rng.randrange(width)
            draw.line([(x, horizon + row), (x + rng.randrange(10, 60) * scale, horizon + row)],
                      fill=(24, 48, 104), width=scale)
    return image.filter(ImageFilter.GaussianBlur(0.5 * scale))


def round_background(scale):
    """Glowing blue curves on a near-black ground."""
    width, height = 940 * scale, 637 * scale
    image = vertical_gradient((width, height), [(0.0, (2, 4, 14)), (1.0, (4, 8, 22))])
    lines = Image.new("L", (width, height))
    draw = ImageDraw.Draw(lines)
    rng = random.Random(637940)
    for family in range(3):
        centre = height * (0.3 + 0.22 * family)
        amplitude = height * rng.uniform(0.18, 0.32)
        frequency = rng.uniform(1.2, 2.4) * math.tau / width
        phase = rng.random() * math.tau
        for strand in range(14):
            shift = strand * 0.07
            points = []
            for x in range(-8, width + 9, 4):
                y = centre + amplitude * math.sin(x * frequency + phase + shift) \
                    * math.cos(x * frequency * 0.37 + shift * 2)
                points.append((x, y + strand * 3 * scale))
            draw.line(points, fill=int(150 - strand * 7), width=max(1, int(1.5 * scale)))
    glow = lines.filter(ImageFilter.GaussianBlur(9 * scale))
    halo = lines.filter(ImageFilter.GaussianBlur(2.5 * scale))
    image.paste((20, 70, 200), (0, 0), glow)
    image.paste((60, 140, 255), (0, 0), halo)
    image.paste((170, 215, 255), (0, 0), lines)
    return image


def tile(size, letter, scale):
    """One square orange tile with a bevel and a dark capital in the middle."""
    face = Image.new("RGB", (size, size), ORANGE)
    draw = ImageDraw.Draw(face)
    bevel = max(2, int(size * 0.07))
    draw.polygon([(0, 0), (size, 0), (size - bevel, bevel), (bevel, bevel), (bevel, size - bevel),
                  (0, size)], fill=ORANGE_LIGHT)
    draw.polygon([(size, size), (0, size), (bevel, size - bevel), (size - bevel, size - bevel),
                  (size - bevel, bevel), (size, 0)], fill=ORANGE_DARK)
    draw.rectangle([0, 0, size - 1, size - 1], outline=INK, width=max(1, scale))
    font = ImageFont.truetype(FONT, int(size * 0.78))
    left, top, right, bottom = draw.textbbox((0, 0), letter, font=font)
    x = (size - (right - left)) / 2 - left
    y = (size - (bottom - top)) / 2 - top
    draw.text((x + scale, y + scale), letter, font=font, fill=ORANGE_DARK)
    draw.text((x, y), letter, font=font, fill=INK)
    return face


def banner(scale):
    """The game's name, a tile per capital, within 598 x 73 at (36, 24) on a transparent ground."""
    width, height = 670 * scale, 101 * scale
    area_x, area_y, area_w, area_h = 36 * scale, 24 * scale, 598 * scale, 73 * scale
    letters = "ЗНАЙБОР"
    side = area_h
    gap = (area_w - side * len(letters)) // (len(letters) - 1)
    used = side * len(letters) + gap * (len(letters) - 1)
    start = area_x + (area_w - used) // 2
    canvas = Image.new("RGB", (width, height), (0, 0, 0))
    mask = Image.new("L", (width, height), 0)
    for index, letter in enumerate(letters):
        x = start + index * (side + gap)
        canvas.paste(tile(side, letter, scale), (x, area_y))
        mask.paste(255, (x, area_y, x + side, area_y + side))
    # Index 0 is the one transparent colour; the tiles take the rest of the palette.
    paletted = canvas.quantize(colors=255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    shifted = paletted.point(lambda index: index + 1)
    shifted.putpalette([0, 0, 0] + paletted.getpalette()[:255 * 3])
    shifted.paste(0, (0, 0), ImageChops.invert(mask))
    shifted.info["transparency"] = 0
    return shifted


def icon(size):
    """The icon: the banner's first tile, "З", alone."""
    scale = max(1, size // 64)
    margin = max(1, size // 16)
    image = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    image.paste(tile(size - 2 * margin, "З", scale), (margin, margin))
    return image


def hex_colour(colour):
    return "#%02x%02x%02x" % colour


def icon_svg():
    """The icon as a scalable drawing: the same tile, the letter taken from the font's outline."""
    from fontTools.pens.boundsPen import BoundsPen
    from fontTools.pens.svgPathPen import SVGPathPen
    from fontTools.pens.transformPen import TransformPen
    from fontTools.ttLib import TTFont

    font = TTFont(FONT)
    glyphs = font.getGlyphSet()
    name = font.getBestCmap()[ord("З")]
    units = font["head"].unitsPerEm
    size, margin = 256, 16
    side = size - 2 * margin
    bevel = int(side * 0.07)
    scale = side * 0.78 / units
    glyph = glyphs[name]
    pen = SVGPathPen(glyphs)
    # Font outlines grow upwards; the drawing grows downwards.
    bounds_pen = BoundsPen(glyphs)
    glyph.draw(bounds_pen)
    x_min, y_min, x_max, y_max = bounds_pen.bounds
    offset_x = margin + (side - (x_max - x_min) * scale) / 2 - x_min * scale
    offset_y = margin + (side + (y_max - y_min) * scale) / 2 + y_min * scale
    glyph.draw(TransformPen(pen, (scale, 0, 0, -scale, offset_x, offset_y)))
    path = pen.getCommands()
    a, b = margin, margin + side
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">
  <rect x="{a}" y="{a}" width="{side}" height="{side}" fill="{hex_colour(ORANGE)}"/>
  <polygon points="{a},{a} {b},{a} {b - bevel},{a + bevel} {a + bevel},{a + bevel} {a + bevel},{b - bevel} {a},{b}" fill="{hex_colour(ORANGE_LIGHT)}"/>
  <polygon points="{b},{b} {a},{b} {a + bevel},{b - bevel} {b - bevel},{b - bevel} {b - bevel},{a + bevel} {b},{a}" fill="{hex_colour(ORANGE_DARK)}"/>
  <rect x="{a + 2}" y="{a + 2}" width="{side - 4}" height="{side - 4}" fill="none" stroke="{hex_colour(INK)}" stroke-width="4"/>
  <path d="{path}" fill="{hex_colour(ORANGE_DARK)}" transform="translate(4 4)"/>
  <path d="{path}" fill="{hex_colour(INK)}"/>
</svg>
"""


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "assets")
    out.mkdir(parents=True, exist_ok=True)
    for scale, suffix in [(1, ""), (2, "@2x")]:
        title_background(scale).save(out / f"title{suffix}.jpg", quality=92, optimize=True)
        round_background(scale).save(out / f"round{suffix}.jpg", quality=92, optimize=True)
    # The banner as the game names it is a GIF; its double-size drawing, drawn only in full
    # screen and on high-density screens, is the same palette and transparent colour in a PNG,
    # which Qt decodes in a fifth of the time.
    banner(1).save(out / "banner.gif", transparency=0, optimize=False)
    banner(2).save(out / "banner@2x.png", transparency=0, optimize=True)
    icons = out / "icons"
    icons.mkdir(exist_ok=True)
    for size in (48, 64, 128, 256):
        icon(size).save(icons / f"znaibor-{size}.png", optimize=True)
    (icons / "znaibor.svg").write_text(icon_svg(), encoding="utf-8")
    # Windows takes its icon as one file holding each size it shows, each drawn at that size.
    ico_sizes = (256, 64, 48, 32, 24, 16)
    icon(ico_sizes[0]).save(icons / "znaibor.ico", sizes=[(size, size) for size in ico_sizes],
                            append_images=[icon(size) for size in ico_sizes[1:]])


if __name__ == "__main__":
    main()
