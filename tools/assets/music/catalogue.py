"""The songbook: a tile file for each row of songs/catalogue.txt, and the table that lists them."""

import csv
import re
from pathlib import Path
from typing import NamedTuple

from jobs import AssetError, Job

from .score import Score
from .tiles import compile_song, tile_count

_UNLOCK_TYPES = {"free": 0, "stars": 1, "diamonds": 2, "video": 3}
_ROW = re.compile(r"([1-9]\d*) +(\w+) +(?:(free|video)|(stars|diamonds) +([1-9]\d*))")
_COLUMNS = "index id title author file unlockType unlockVal encrypted spare spare tiles".split()


class Entry(NamedTuple):
    id: int
    source: Path
    tile_file: Path
    unlock_type: int
    unlock_value: int


def jobs(folders):
    entries = _read(folders.source / "songs" / "catalogue.txt", folders.out / "tiles")
    table = folders.out / "db" / "song_list.csv"
    files = [file for entry in entries for file in (entry.source, entry.tile_file)]
    return [*map(_song_job, entries), Job(_write_table, (entries, table), files, [table])]


def _song_job(entry):
    return Job(compile_song, (entry.source, entry.tile_file), [entry.source], [entry.tile_file])


def _read(catalogue, tile_folder):
    if not catalogue.exists():
        raise AssetError(catalogue, "no such file")
    entries = []
    for number, line in enumerate(catalogue.read_text(encoding="utf-8").splitlines(), 1):
        text = line.partition("#")[0].strip()
        if not text:
            continue
        row = _ROW.fullmatch(text)
        if not row:
            raise AssetError(catalogue, f"line {number}: expected an id, a song and how it unlocks")
        source, tile_file = catalogue.with_name(f"{row[2]}.abc"), tile_folder / f"{row[2]}.bin"
        unlock = _UNLOCK_TYPES[row[3] or row[4]], int(row[5] or 0)
        entry = Entry(int(row[1]), source, tile_file, *unlock)
        if any(entry.id == other.id or entry.source == other.source for other in entries):
            raise AssetError(catalogue, f"line {number}: this id or song is listed twice")
        entries.append(entry)
    unlisted = set(catalogue.parent.glob("*.abc")) - {entry.source for entry in entries}
    if unlisted:
        raise AssetError(min(unlisted), f"is not listed in {catalogue.name}")
    return entries


def _write_table(entries, table):
    rows = [_table_row(index, entry) for index, entry in enumerate(entries, 1)]
    with table.open("w", encoding="utf-8", newline="") as file:
        csv.writer(file, lineterminator="\n").writerows([_COLUMNS, *rows])


def _table_row(index, entry):
    score = Score(entry.source)
    # The game's table reader has no way to escape a double quote.
    title, author = (score.field(name, r'([^"\n]+?)')[0] for name in ("T:", "C:"))
    unlock = entry.unlock_type, entry.unlock_value
    tiles = tile_count(entry.tile_file)
    return [index, entry.id, title, author, entry.tile_file.name, *unlock, 0, 0, 0, tiles]
