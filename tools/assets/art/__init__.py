"""Images, sprite sheets, particles, layouts, tables and the sample event package."""


def jobs(folders):
    return []
