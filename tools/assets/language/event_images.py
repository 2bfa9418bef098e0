"""Draws the texts that the event screen shows as pictures, one set for each language."""

from dataclasses import dataclass

from jobs import AssetError

from .faces import CAPITAL_HEIGHT, require_glyphs
from .lettering import INK, paint, shadow
from .sources import read_table, require_keys

SMALLEST_SIZE = 16
LINE_PITCH = 1.3
MARGIN = 2


@dataclass(frozen=True)
class TextImage:
    """A picture of the text `key`, set as large as fits up to `font_size`."""

    pattern: str
    key: str
    size: tuple
    font_size: int
    outline: int = 0
    wraps: bool = False

    def name(self, language):
        return self.pattern % language.id


IMAGES = [
    TextImage("event_guide_title_%d.png", "event_title", (560, 110), 68, outline=6),
    *(TextImage(f"event_guide_step_{step}_%d.png", f"event_step_{step}", (520, 110), 36, wraps=True)
      for step in (1, 2, 3)),
    TextImage("title_continue_%d.png", "event_continue", (240, 56), 38),
    TextImage("title_claim_%d.png", "event_claim", (110, 36), 26),
]


def write(language, folder):
    table = read_table(language.file)
    require_keys(language.file, table, [image.key for image in IMAGES])
    for image in IMAGES:
        require_glyphs(language.file, table[image.key], [language.face])
        _draw(image, table[image.key], language).save(folder / image.name(language))


def _draw(image, text, language):
    for size in range(image.font_size, SMALLEST_SIZE - 1, -1):
        font = language.face.at(size)
        lines = _wrap(text, font, image.size[0] - 2 * MARGIN) if image.wraps else [text]
        outlined = _mask(lines, font, image.size, image.outline)
        if outlined is not None:
            return _colour(outlined, _mask(lines, font, image.size, 0), image.outline)
    raise AssetError(language.file, f"{image.key} does not fit {image.name(language)}")


def _wrap(text, font, room):
    """One line where that fits, else the two most even ones."""
    words = text.split()
    if font.getlength(text) <= room or len(words) == 1:
        return [text]
    splits = [[" ".join(words[:at]), " ".join(words[at:])] for at in range(1, len(words))]
    return min(splits, key=lambda lines: max(map(font.getlength, lines)))


def _mask(lines, font, size, outline):
    """The lines centred in a picture of `size`; None when they do not fit."""
    from PIL import Image, ImageDraw

    width, height = size
    mask = Image.new("L", size)
    draw = ImageDraw.Draw(mask)
    for index, line in enumerate(lines):
        drop = (index - (len(lines) - 1) / 2) * LINE_PITCH + CAPITAL_HEIGHT / 2
        pen = (width // 2, round(height / 2 + drop * font.size))
        left, top, right, bottom = draw.textbbox(pen, line, font, "ms", stroke_width=outline)
        if min(left, width - right) < MARGIN or top < 0 or bottom + outline > height:
            return None
        draw.text(pen, line, 255, font, "ms", stroke_width=outline)
    return mask


def _colour(outlined, letters, outline):
    edge = [(INK, shadow(outlined, outline, 0.5)), (INK, outlined)] if outline else []
    return paint(letters.size, [*edge, ("white", letters)])
