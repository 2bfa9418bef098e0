"""Colours the masks of drawn letters."""

INK = (38, 22, 102)


def paint(size, layers):
    """Stacks (colour, mask) layers, the lowest first, on a clear picture."""
    from PIL import Image

    picture = Image.new("RGBA", size)
    for colour, mask in layers:
        layer = Image.new("RGBA", size, colour)
        layer.putalpha(mask)
        picture.alpha_composite(layer)
    return picture


def shadow(mask, drop, opacity):
    """The mask moved down and made fainter."""
    lowered = mask.crop((0, -drop, mask.width, mask.height - drop))
    return lowered.point(lambda value: round(value * opacity))
