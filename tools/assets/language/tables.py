"""Writes the string tables and the list of offered languages."""

import json
import re

from jobs import AssetError

from . import right_to_left
from .event_images import IMAGES
from .faces import require_glyphs
from .places import read_places, require_fit
from .sources import read_table, require_keys

DISPLAY_NAME = "language_name"
BUILD_ONLY_KEYS = {DISPLAY_NAME, *(image.key for image in IMAGES)}
SHAPED_BY_GAME = "arabic"
SHARED_TEXT = "share_google"
FORMAT = re.compile("%.?")


def write_offered(languages, output):
    offered = [{"type": each.name, "name": _display_name(each), "support": True}
               for each in languages]
    output.write_text(json.dumps(offered, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")


def write_table(language, english_file, places_file, output):
    table, english = read_table(language.file), read_table(english_file)
    places = read_places(places_file, english)
    _require_match(language.file, table, english)
    require_glyphs(language.file, "".join(table.values()))
    require_fit(language.file, table, places)
    if language.face.right_to_left:
        table = {key: _for_game(language, key, text)
                 for key, text in _swap_rows(table, places).items()}
    _write_xml({key: table[key] for key in english if key not in BUILD_ONLY_KEYS}, output)


def _display_name(language):
    table = read_table(language.file)
    require_keys(language.file, table, [DISPLAY_NAME])
    name = table[DISPLAY_NAME]
    return right_to_left.as_drawn(name) if language.face.right_to_left else name


def _require_match(file, table, english):
    require_keys(file, table, english)
    for key, text in table.items():
        if key not in english:
            raise AssetError(file, f"{key} is not a key of the English table")
        if FORMAT.findall(text) != FORMAT.findall(english[key]):
            raise AssetError(file, f'the placeholders of {key} differ from the English text\'s')


def _swap_rows(table, places):
    """The screens lay a row's labels from the left, where a right-to-left sentence ends."""
    swapped = {key: table[other] for place in places
               for key, other in zip(place.keys, reversed(place.keys))}
    return table | swapped


def _for_game(language, key, text):
    """The shared text is shown by other programs, so it must leave the game in reading order."""
    if language.name != SHAPED_BY_GAME:
        return text if key == SHARED_TEXT else right_to_left.as_drawn(text)
    if key == SHARED_TEXT:
        return right_to_left.reverse_runs(right_to_left.shape(text))
    return right_to_left.order_runs(text)


def _write_xml(table, output):
    from xml.etree import ElementTree

    root = ElementTree.Element("string")
    for key, text in table.items():
        ElementTree.SubElement(root, "item", key=key, value=text)
    ElementTree.indent(root)
    output.write_bytes(ElementTree.tostring(root, "utf-8", xml_declaration=True) + b"\n")
