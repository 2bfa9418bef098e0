"""The installed typefaces that all text is set in, and what a text needs of them."""

import functools
import itertools
from dataclasses import dataclass
from pathlib import Path

from jobs import AssetError

FONTS = Path("/usr/share/fonts")

# The line box in ems, the same in every font. It centres capitals and digits, since labels are
# centred on their buttons by that box.
LINE_HEIGHT = 1.2
CAPITAL_HEIGHT = 0.714
ASCENT = (LINE_HEIGHT + CAPITAL_HEIGHT) / 2

MEASURING_SIZE = 200


@dataclass(frozen=True)
class Face:
    """An installed typeface, the blocks of it that the game may use, and its name in the game."""

    path: Path
    output: str
    blocks: tuple
    index: int = 0
    right_to_left: bool = False

    def open(self):
        from fontTools.ttLib import TTFont

        return TTFont(self.path, fontNumber=self.index, lazy=True, recalcTimestamp=False)

    @functools.cache
    def characters(self):
        with self.open() as font:
            mapped = font.getBestCmap()
        codes = (code for first, last in self.blocks for code in range(first, last + 1))
        return frozenset(chr(code) for code in codes if code in mapped)

    @functools.cache
    def at(self, size):
        from PIL import ImageFont

        return ImageFont.truetype(str(self.path), size, index=self.index)


LATIN = Face(FONTS / "truetype/noto/NotoSans-Bold.ttf", "AllType.ttf",
             ((0x20, 0x17F), (0x218, 0x21B), (0x400, 0x45F), (0x2010, 0x203A), (0x20A0, 0x20BF),
              (0x2116, 0x2122), (0x2212, 0x2212)))
ARABIC = Face(FONTS / "truetype/noto/NotoSansArabic-Bold.ttf", "AllType-Arabic.ttf",
              ((0x20, 0x7E), (0x600, 0x6FF), (0x200C, 0x200F), (0xFB50, 0xFBFF), (0xFDFC, 0xFDFC),
               (0xFE70, 0xFEFF)), right_to_left=True)
DEVANAGARI = Face(FONTS / "truetype/noto/NotoSansDevanagari-Bold.ttf", "AllType-Devanagari.ttf",
                  ((0x20, 0x7E), (0x900, 0x97F), (0x200C, 0x200D), (0x25CC, 0x25CC)))
CHINESE = Face(FONTS / "opentype/noto/NotoSansCJK-Bold.ttc", "AllType-Chinese.otf",
               ((0x20, 0x7E), (0x2600, 0x26FF), (0x3000, 0x9FFF), (0xFF00, 0xFFEF)), index=2)

# In the order in which the game tries them.
FACES = {"latin": LATIN, "arabic": ARABIC, "devanagari": DEVANAGARI, "chinese": CHINESE}


def face_for(character):
    return next((face for face in FACES.values() if character in face.characters()), None)


def require_glyphs(file, text, faces=tuple(FACES.values())):
    """Blames `file` for the first character of `text` that none of `faces` can draw."""
    for character in text.replace("\n", ""):
        if not any(character in face.characters() for face in faces):
            raise AssetError(file, f"no font has '{character}' (U+{ord(character):04X})")


def width(line, size):
    """How many points wide the game draws one line."""
    runs = itertools.groupby(line, face_for)
    length = sum(face.at(MEASURING_SIZE).getlength("".join(run)) for face, run in runs)
    return length * size / MEASURING_SIZE
