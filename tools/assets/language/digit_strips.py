"""Draws the strips of equally wide digits that the scores and the countdown are set in."""

import string
from dataclasses import dataclass

from .faces import CAPITAL_HEIGHT, LATIN
from .lettering import INK, paint, shadow

DRAWING_SIZE = 400
SHADOW_OPACITY = 0.45


@dataclass(frozen=True)
class Strip:
    """A cell's size, and the width that a digit advances by and its height within the cell."""

    cell: tuple
    digit: tuple
    drop: int
    characters: str = string.digits


STRIPS = {
    "Num_Game_Score.png": Strip((60, 80), (60, 69), 4),
    "Num_Over_Score.png": Strip((60, 90), (60, 75), 4),
    "Num_Relive_Timer.png": Strip((80, 100), (62, 74), 4),
    # The game asks for the plus sign as "/", the character before "0".
    "long_tile_score.png": Strip((51, 87), (51, 62), 3, "+" + string.digits),
}


def write(strip, output):
    from PIL import Image

    width, height = strip.cell
    mask = Image.new("L", (width * len(strip.characters), height))
    for index, character in enumerate(strip.characters):
        mask.paste(_draw(character, strip), (index * width, 0))
    layers = [(INK, shadow(mask, strip.drop, SHADOW_OPACITY)), ("white", mask)]
    paint(mask.size, layers).save(output)


def _draw(character, strip):
    from PIL import Image, ImageDraw

    font = LATIN.at(DRAWING_SIZE)
    capital = CAPITAL_HEIGHT * DRAWING_SIZE
    width = round(font.getlength("0") * strip.cell[0] / strip.digit[0])
    height = round(capital * strip.cell[1] / strip.digit[1])
    canvas = Image.new("L", (width, height))
    ImageDraw.Draw(canvas).text((width / 2, (height + capital) / 2), character, 255, font, "ms")
    return canvas.resize(strip.cell, Image.Resampling.BOX)
