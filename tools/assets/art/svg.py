"""Draws the pictures of an SVG source, with the shared palette, shapes and our own elements."""

import base64
import io
import re
from contextlib import contextmanager
from xml.etree import ElementTree

from jobs import AssetError, run_tool

from .elements import EXPANSIONS, take
from .schema import Invalid, require

SHADES = ("light", "base", "dark")
PLACEHOLDER = re.compile(r"\{([\w.-]+)\}")
PLACEHOLDER_DEPTH = 3


@contextmanager
def _blaming(source):
    try:
        yield
    except (ElementTree.ParseError, Invalid, ValueError, OSError) as error:
        raise AssetError(source, str(error)) from None


def _parse(source):
    root = ElementTree.parse(source).getroot()
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
    return root


def _take_children(root, tag):
    children = root.findall(tag)
    for child in children:
        root.remove(child)
    return children


def _take_variants(root, source):
    """Maps each picture's name to the values that fill its `{placeholders}`."""
    variants = {}
    for variant in _take_children(root, "variant"):
        name = take(variant, "name")
        require(name not in variants, f'two variants are named "{name}"')
        variants[name] = variant.attrib
    return variants or {source.stem: {}}


def picture_names(source):
    with _blaming(source):
        return list(_take_variants(_parse(source), source))


def inputs(sources, shared):
    """The files that drawing these sources reads, those of their `<picture>`s included."""
    found, waiting = {shared}, list(sources)
    while waiting:
        source = waiting.pop()
        if source not in found:
            found.add(source)
            waiting += _embedded_in(source, shared.parent)
    return sorted(found)


def _embedded_in(source, folder):
    """A placeholder in a path stands for every file that it could name."""
    with _blaming(source):
        paths = re.findall(r'source="([^"]+)"', source.read_text(encoding="utf-8"))
    return [file for path in paths for file in folder.glob(PLACEHOLDER.sub("*", path))]


def _fill(root, values):
    """Replaces `{name}`, innermost first, so that `{{color}.dark}` is a variant's dark shade."""

    def value_of(match):
        require(match[1] in values, f"unknown name {match[0]}")
        return values[match[1]]

    def filled(text):
        for _ in range(PLACEHOLDER_DEPTH):
            text = PLACEHOLDER.sub(value_of, text)
        return text

    for element in root.iter():
        element.text = element.text and filled(element.text)
        element.attrib = {key: filled(value) for key, value in element.attrib.items()}


def _check_references(root):
    """The renderer would silently leave these out."""
    require(root.find(".//feDropShadow") is None, "feDropShadow cannot be drawn")
    defined = {element.get("id") for element in root.iter()}
    for element in root.iter():
        for key, value in element.attrib.items():
            used = re.match(r"#(.+)" if key == "href" else r"url\(#(.+)\)", value)
            require(not used or used[1] in defined, f'nothing defines "{value}"')


def _gradient(name, top, bottom):
    return ElementTree.fromstring(
        f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{top}"/>'
        f'<stop offset="1" stop-color="{bottom}"/></linearGradient>'
    )


class Artist:
    """Draws sources with the palette and the definitions of one shared file."""

    def __init__(self, shared):
        self._folder = shared.parent
        self._palette = {}
        self._expansions = {**EXPANSIONS, "picture": self._embed}
        with _blaming(shared):
            self._shared = _parse(shared)
            self._shared.tag, self._shared.attrib = "defs", {}
            for color in _take_children(self._shared, "color"):
                self._add_color(color)
            self._make_plain(self._shared, {})

    def draw(self, source, name=None):
        """Returns a picture as an RGBA image, and its pixels for each point."""
        from PIL import Image  # Slow to import, and a fresh build draws nothing.

        png, density = self._render(source, name or source.stem)
        return Image.open(io.BytesIO(png)).convert("RGBA"), density

    def _add_color(self, color):
        name = take(color, "name")
        light, base, dark = (take(color, shade) for shade in SHADES)
        self._palette.update({name: base, f"{name}.light": light, f"{name}.dark": dark})
        self._shared.append(_gradient(name, light, base))

    def _render(self, source, name):
        with _blaming(source):
            root = _parse(source)
            variants = _take_variants(root, source)
            require(name in variants, f'no variant is named "{name}"')
            self._make_plain(root, variants[name])
            root.append(self._shared)
            _check_references(root)
            require("width" in root.attrib and "height" in root.attrib, "<svg> needs a size")
            density = int(take(root, "data-density", 1))
        root.set("xmlns", "http://www.w3.org/2000/svg")
        document = ElementTree.tostring(root)
        return run_tool(source, "rsvg-convert", f"--zoom={density}", stdin=document), density

    def _make_plain(self, root, variant):
        _fill(root, {**self._palette, **variant})
        self._expand(root)
        _fill(root, self._palette)

    def _expand(self, parent):
        for index, child in enumerate(parent):
            self._expand(child)
            if child.tag in self._expansions:
                parent[index] = self._expansions[child.tag](child)

    def _embed(self, element):
        source = self._folder / take(element, "source")
        png, _ = self._render(source, take(element, "name", source.stem))
        address = "data:image/png;base64," + base64.b64encode(png).decode()
        return ElementTree.Element("image", element.attrib, href=address)
