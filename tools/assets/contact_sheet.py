#!/usr/bin/python3
"""Lays built frames and images out on one labelled page, to be looked at."""

import argparse
from fnmatch import fnmatch
from pathlib import Path

from art import glyphs, sheets
from PIL import Image, ImageDraw, ImageFont

PAGE_WIDTH = 1800
GAP = 14
CAPTION_HEIGHT = 32
TALLEST = 640


def pictures_in(path):
    """Each picture of a sheet's list or a PNG, by name, at one pixel for each point."""
    image = Image.open(path.with_suffix(".png")).convert("RGBA")
    if path.suffix == ".png":
        yield path.name, image
        return
    for name, frame in sheets.frames_of(path).items():
        x, y = frame["x"], frame["y"]
        cut = image.crop((x, y, x + frame["width"], y + frame["height"]))
        yield name, cut.reduce(frame.get("density", 1))


def draw_page(pictures, background):
    font = ImageFont.truetype(glyphs.TEXT_FONT, 12)
    placed, x, y, bottom = [], GAP, GAP, GAP
    for name, image in sorted(pictures, key=lambda picture: -picture[1].height):
        caption = f"{name.removesuffix('.png')}\n{image.width}x{image.height}"
        image.thumbnail((PAGE_WIDTH - 2 * GAP, TALLEST))
        width = max(image.width, *(int(font.getlength(line)) for line in caption.splitlines()))
        if x + width > PAGE_WIDTH:
            x, y = GAP, bottom
        placed.append((caption, image, x, y))
        x += width + GAP
        bottom = max(bottom, y + CAPTION_HEIGHT + image.height + GAP)
    page = Image.new("RGBA", (PAGE_WIDTH, bottom), background)
    for caption, image, x, y in placed:
        ImageDraw.Draw(page).text((x, y), caption, font=font, spacing=1)
        page.alpha_composite(image, (x, y + CAPTION_HEIGHT))
    return page


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("page", type=Path, help="the PNG to write")
    parser.add_argument("built", type=Path, nargs="+", help="sheets (.plist) and images (.png)")
    parser.add_argument("--match", default="*", help="only names like this pattern")
    parser.add_argument("--background", default="#5a5f96")
    options = parser.parse_args()
    pictures = [picture for path in options.built for picture in pictures_in(path)]
    wanted = [(name, image) for name, image in pictures if fnmatch(name, options.match)]
    draw_page(wanted, options.background).save(options.page)


if __name__ == "__main__":
    main()
