"""Writes the white bitmap fonts in BMFont's text format."""

import string
from dataclasses import dataclass

from . import kerning
from .faces import ASCENT, LATIN, LINE_HEIGHT
from .sources import used_characters

MAIN_SIZE = 64
CALENDAR_SIZE = 40
CALENDAR_TRACKING = -4  # The calendar spaces its digits out by about as much.
LATIN_1 = {chr(code) for code in [*range(0x20, 0x7F), *range(0xA0, 0x100)]}

# Clear pixels inside each glyph's rectangle and between rectangles: together they keep neighbours
# apart down to the third mipmap level.
PADDING = 3
SPACING = 2
OVERSAMPLING = 4  # Drawing large and reducing keeps the outlines free of hinting.


@dataclass
class Glyph:
    """A character's picture, its offset from the pen on the baseline, and its place on the page."""

    character: str
    picture: object
    left: int
    top: int
    advance: int
    x: int = 0
    y: int = 0


def write_main(texts, output):
    characters = (LATIN_1 | used_characters(texts)) & LATIN.characters()
    glyphs = [_draw(each, MAIN_SIZE) for each in sorted(characters)]
    _write(glyphs, _kernings(characters, MAIN_SIZE), MAIN_SIZE, 1024, output)


def write_calendar(output):
    glyphs = [_draw(digit, CALENDAR_SIZE, CALENDAR_TRACKING) for digit in string.digits]
    _write(glyphs, [], CALENDAR_SIZE, 256, output)


def _draw(character, size, tracking=0):
    from PIL import Image, ImageDraw

    font = LATIN.at(size * OVERSAMPLING)
    pen = (size, 2 * size)
    canvas = Image.new("L", (3 * size * OVERSAMPLING,) * 2)
    ImageDraw.Draw(canvas).text([each * OVERSAMPLING for each in pen], character, 255, font, "ls")
    canvas = canvas.reduce(OVERSAMPLING)
    ink = canvas.getbbox()
    box = ((ink[0] - PADDING, ink[1] - PADDING, ink[2] + PADDING, ink[3] + PADDING) if ink
           else pen + pen)
    advance = round(font.getlength(character) / OVERSAMPLING) + tracking
    return Glyph(character, canvas.crop(box), box[0] - pen[0] + tracking // 2, box[1] - pen[1],
                 advance)


def _kernings(characters, size):
    with LATIN.open() as font:
        names = font.getBestCmap()
        codes = {names[ord(each)]: ord(each) for each in sorted(characters, reverse=True)}
        scale = size / font["head"].unitsPerEm
        scaled = [(codes[first], codes[second], round(amount * scale))
                  for (first, second), amount in kerning.pairs(font, set(codes)).items()]
    return sorted(entry for entry in scaled if entry[2] != 0)


def _pack(glyphs, width):
    """Places the glyphs on shelves and returns the page's height, a power of two."""
    x = y = bottom = SPACING
    for glyph in sorted(glyphs, key=lambda each: -each.picture.height):
        if x + glyph.picture.width + SPACING > width:
            x, y = SPACING, bottom
        glyph.x, glyph.y = x, y
        x += glyph.picture.width + SPACING
        bottom = max(bottom, y + glyph.picture.height + SPACING)
    return 1 << (bottom - 1).bit_length()


def _write_page(glyphs, size, output):
    from PIL import Image

    coverage = Image.new("L", size)
    for glyph in glyphs:
        coverage.paste(glyph.picture, (glyph.x, glyph.y))
    page = Image.new("RGBA", size, "white")
    page.putalpha(coverage)
    page.save(output)


def _write(glyphs, kernings, size, width, output):
    page, height, base = output.with_suffix(".png"), _pack(glyphs, width), round(ASCENT * size)
    _write_page(glyphs, (width, height), page)
    lines = [
        f'info face="Noto Sans Bold" size={size} bold=1 italic=0 charset="" unicode=1 stretchH=100'
        f" smooth=1 aa=1 padding={PADDING},{PADDING},{PADDING},{PADDING}"
        f" spacing={SPACING},{SPACING}",
        f"common lineHeight={round(LINE_HEIGHT * size)} base={base} scaleW={width} scaleH={height}"
        " pages=1 packed=0",
        f'page id=0 file="{page.name}"',
        f"chars count={len(glyphs)}",
        *(f"char id={ord(glyph.character)} x={glyph.x} y={glyph.y} width={glyph.picture.width}"
          f" height={glyph.picture.height} xoffset={glyph.left} yoffset={base + glyph.top}"
          f" xadvance={glyph.advance} page=0 chnl=15" for glyph in glyphs),
        f"kernings count={len(kernings)}",
        *("kerning first=%d second=%d amount=%d" % entry for entry in kernings),
    ]
    output.write_text("\n".join(lines) + "\n")
