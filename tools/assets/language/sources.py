"""Reads the list of languages, their string tables and the titles of the songs."""

import json
import re
from dataclasses import dataclass
from pathlib import Path

from jobs import AssetError

from .faces import FACES, Face, require_glyphs

ENTRY = re.compile(r"(\w+) *= *(\S.*)")
TITLE_OR_COMPOSER = re.compile(r"^[TC]:(.*)$", re.MULTILINE)


@dataclass(frozen=True)
class Language:
    """An offered language: its table's name, the game's id for it, its typeface and its source."""

    name: str
    id: int
    face: Face
    file: Path


def _read(file):
    try:
        return file.read_text(encoding="utf-8-sig")
    except (OSError, UnicodeError) as error:
        raise AssetError(file, f"cannot be read: {error}") from error


def read_languages(file):
    """The languages in the picker's order; the first is the one that the others are held to."""
    try:
        return [
            Language(each["name"], each["id"], FACES[each["script"]],
                     file.with_name(each["name"] + ".txt"))
            for each in json.loads(_read(file))
        ]
    except (ValueError, KeyError, TypeError) as error:
        raise AssetError(file, f"not a list of languages: {error}") from error


def read_table(file):
    """The `key = text` lines of a string table."""
    table = {}
    for number, line in enumerate(map(str.strip, _read(file).splitlines()), 1):
        if not line or line.startswith("#"):
            continue
        entry = ENTRY.fullmatch(line)
        if not entry:
            raise AssetError(file, f"line {number} is not 'key = text'")
        if entry[1] in table:
            raise AssetError(file, f"line {number} repeats the key {entry[1]}")
        table[entry[1]] = entry[2].replace("\\n", "\n")
    return table


def require_keys(file, table, keys):
    missing = [key for key in keys if key not in table]
    if missing:
        raise AssetError(file, f"lacks {', '.join(missing)}")


def used_characters(files):
    """Every character that these string tables and songs put on the screen."""
    used = set()
    for file in files:
        is_song = file.suffix == ".abc"
        text = "".join(TITLE_OR_COMPOSER.findall(_read(file)) if is_song
                       else read_table(file).values())
        require_glyphs(file, text)
        used.update(text)
    return used
