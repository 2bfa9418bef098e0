"""Piano notes, sound effects, tile files and the song catalogue."""

from . import catalogue, effects, piano


def jobs(folders):
    return [job for kind in (piano, effects, catalogue) for job in kind.jobs(folders)]
