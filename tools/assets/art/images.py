"""Plain images: one PNG for each picture of each SVG in a folder."""

from jobs import Job

from . import svg


def jobs(folder, out, shared):
    return [
        job(source, name, out / f"{name}.png", shared)
        for source in sorted(folder.glob("*.svg"))
        for name in svg.picture_names(source)
    ]


def job(source, name, target, shared):
    return Job(_build, (source, name, target, shared), svg.inputs([source], shared), [target])


def _build(source, name, target, shared):
    image, _ = svg.Artist(shared).draw(source, name)
    image.save(target)
