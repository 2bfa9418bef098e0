"""Our own SVG elements. Each function turns one of them into plain SVG."""

import copy
import random
from xml.etree.ElementTree import Element, SubElement

from . import glyphs
from .schema import require


def take(element, key, default=None):
    """Removes one of our attributes; those that are left pass to the result."""
    value = element.attrib.pop(key, default)
    require(value is not None, f'<{element.tag}> needs "{key}"')
    return value


def _take_number(element, key, default=None):
    return float(take(element, key, default))


def _take_numbers(element, key, default=None):
    return [float(word) for word in take(element, key, default).split()]


def _add(parent, tag, **attributes):
    plain = {key.replace("_", "-"): str(value) for key, value in attributes.items()}
    return SubElement(parent, tag, plain)


def button(element):
    """A glossy button: a dark lower edge, a face with a light rim, and a highlight."""
    x, y = _take_number(element, "x", 0), _take_number(element, "y", 0)
    width, height = _take_number(element, "width"), _take_number(element, "height")
    color = take(element, "color")
    edge = _take_number(element, "edge", max(3, round(height * 0.07)))
    face = height - edge
    radius = _take_number(element, "radius", min(width, face) / 2)
    inset = max(3, face * 0.07)
    group = Element("g", element.attrib)

    def add_box(margin, top, tall, **paint):
        corner = max(0, radius - margin)
        _add(group, "rect", x=x + margin, y=y + top, width=width - 2 * margin, height=tall,
             rx=corner, **paint)

    add_box(0, 1, height - 1, fill=f"{{{color}.dark}}")
    add_box(0, 0, face, fill=f"url(#{color})")
    add_box(1, 1, face - 2, fill="none", stroke="url(#rim)", stroke_width=2)
    add_box(inset, inset * 0.8, face - 2 * inset, fill="url(#gloss)")
    return group


def _lettering(element, path):
    """A white shape, optionally over an outline and a copy that is dropped a little."""
    outline, shadow = take(element, "outline", ""), take(element, "shadow", "")
    width = _take_number(element, "outline-width", 3) * 2 if outline else 0
    drop = _take_number(element, "drop", 3)
    group = Element("g", {"fill": "#fff", "stroke-linejoin": "round", **element.attrib})
    if shadow:
        _add(group, "path", d=path, fill=shadow, stroke=shadow, stroke_width=width,
             transform=f"translate(0 {drop})")
    if outline:
        _add(group, "path", d=path, fill=outline, stroke=outline, stroke_width=width)
    _add(group, "path", d=path)
    return group


def _take_place(element):
    x, y = _take_number(element, "x", 0), _take_number(element, "y", 0)
    return x, y, _take_number(element, "size")


def icon(element):
    return _lettering(element, glyphs.icon_path(take(element, "name"), *_take_place(element)))


def label(element):
    anchor, spacing = take(element, "anchor", "middle"), _take_number(element, "spacing", 0)
    path = glyphs.text_path(element.text or "", *_take_place(element), anchor, spacing)
    return _lettering(element, path)


def shape(element):
    """A shape that is defined 100 points wide around the origin."""
    x, y, size = _take_place(element)
    name, turn = take(element, "name"), take(element, "rotate", 0)
    group = Element("g", element.attrib)
    _add(group, "use", href=f"#{name}",
         transform=f"translate({x} {y}) rotate({turn}) scale({size / 100})")
    return group


def _add_copy(group, element, **attributes):
    _add(group, "g", **attributes).extend(copy.deepcopy(list(element)))


def repeat(element):
    """Copies of the children, each transformed by `step` once more than the last."""
    count, step = int(take(element, "count")), take(element, "step")
    group = Element("g", element.attrib)
    for index in range(count):
        _add_copy(group, element, transform=" ".join([step] * index))
    return group


def scatter(element):
    """Copies of the children strewn over a box, the same way for the same seed."""
    chance = random.Random(int(take(element, "seed", 1)))
    count = int(take(element, "count"))
    x, y, width, height = _take_numbers(element, "box")
    scales, fades = _take_numbers(element, "scale", "1 1"), _take_numbers(element, "fade", "1 1")
    turn = _take_number(element, "turn", 0)
    group = Element("g", element.attrib)
    for _ in range(count):
        place = f"translate({x + width * chance.random():.1f} {y + height * chance.random():.1f})"
        pose = f"rotate({chance.uniform(-turn, turn):.0f}) scale({chance.uniform(*scales):.2f})"
        _add_copy(group, element, transform=f"{place} {pose}",
                  opacity=f"{chance.uniform(*fades):.2f}")
    return group


EXPANSIONS = {make.__name__: make for make in (button, icon, label, shape, repeat, scatter)}
