"""String tables, fonts and the images that are made from text."""


def jobs(folders):
    return []
