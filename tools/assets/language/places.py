"""Checks that each text fits the places where the screens show it."""

import csv
from dataclasses import dataclass
from fnmatch import fnmatchcase

from jobs import AssetError

from .faces import width


@dataclass(frozen=True)
class Place:
    """Room for one text, or for a row of two with a number between them."""

    keys: tuple
    size: int
    room: int
    lines: int
    digits: int


def read_places(file, keys):
    """A first column with a `*` stands for each of `keys` that it matches."""
    places = []
    with open(file, newline="", encoding="utf-8") as rows:
        for row in csv.DictReader(rows):
            try:
                measures = [int(row[column]) for column in ("size", "room", "lines", "digits")]
                matches = [[key for key in keys if fnmatchcase(key, pattern)]
                           for pattern in row["keys"].split()]
            except (ValueError, KeyError, TypeError) as error:
                raise AssetError(file, f"bad row: {error}") from error
            if not all(matches):
                raise AssetError(file, f"no text has the key {row['keys']}")
            places += [Place(group, *measures) for group in zip(*matches)]
    return places


def require_fit(file, table, places):
    faults = [fault for place in places for fault in _faults(table, place)]
    if faults:
        raise AssetError(file, "; ".join(faults))


def _faults(table, place):
    name = " and ".join(place.keys)
    text = " %d ".join(table[key] for key in place.keys)
    lines = text.replace("%d", "0" * place.digits).split("\n")
    if len(lines) > place.lines:
        yield f"{name} has {len(lines)} lines, with room for {place.lines}"
    widest = round(max(width(line, place.size) for line in lines))
    if widest > place.room:
        yield f"{name} is {widest} wide at size {place.size}, with room for {place.room}"
