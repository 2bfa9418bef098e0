"""Outlines of texts and icons as SVG path data, so that no font lookup affects the pictures."""

from functools import cache

from .schema import require

TEXT_FONT = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"
ICON_FONT = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"
ANCHORS = {"start": 0, "middle": 0.5, "end": 1}


@cache
def _font(path):
    from fontTools.ttLib import TTFont  # Slow to import, and a fresh build draws nothing.

    return TTFont(path)


def _outline(font, glyph, scale, x, baseline):
    from fontTools.pens.svgPathPen import SVGPathPen
    from fontTools.pens.transformPen import TransformPen

    glyphs = font.getGlyphSet()
    pen = SVGPathPen(glyphs, ntos=lambda value: f"{value:.2f}")
    glyphs[glyph].draw(TransformPen(pen, (scale, 0, 0, -scale, x, baseline)))
    return pen.getCommands()


def _glyphs_of(font, text):
    characters = font.getBestCmap()
    for character in text:
        require(ord(character) in characters, f'the font has no "{character}"')
    return [characters[ord(character)] for character in text]


def text_path(text, x, y, size, anchor, spacing):
    """A line whose capitals are centred on `y`."""
    require(anchor in ANCHORS, f'unknown anchor "{anchor}"')
    font = _font(TEXT_FONT)
    scale = size / font["head"].unitsPerEm
    glyphs = _glyphs_of(font, text)
    advances = [font["hmtx"][glyph][0] * scale + spacing for glyph in glyphs]
    x -= (sum(advances) - spacing) * ANCHORS[anchor]
    baseline = y + font["OS/2"].sCapHeight * scale / 2
    return "".join(
        _outline(font, glyph, scale, x + sum(advances[:index]), baseline)
        for index, glyph in enumerate(glyphs)
    )


@cache
def _icons():
    """The icon font spells each icon's name as a ligature."""
    lookups = _font(ICON_FONT)["GSUB"].table.LookupList.Lookup
    tables = [getattr(t, "ExtSubTable", t) for lookup in lookups for t in lookup.SubTable]
    return {
        (first, *ligature.Component): ligature.LigGlyph
        for table in tables
        for first, ligatures in getattr(table, "ligatures", {}).items()
        for ligature in ligatures
    }


def icon_path(name, x, y, size):
    """An icon in a square of `size` around the point."""
    font = _font(ICON_FONT)
    glyph = _icons().get(tuple(_glyphs_of(font, name)))
    require(glyph, f'unknown icon "{name}"')
    return _outline(font, glyph, size / font["head"].unitsPerEm, x - size / 2, y + size / 2)
