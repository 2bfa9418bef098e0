"""Piano notes, sound effects, tile files and the song catalogue."""


def jobs(folders):
    return []
