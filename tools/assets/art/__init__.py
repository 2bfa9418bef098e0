"""Images, sprite sheets, particles, layouts, tables and the sample event package."""

from . import images, layouts, particles, sample_event, sheets, tables


def jobs(folders, made=()):
    """`made` lists the outputs of the other jobs, whose text images join the sheets."""
    art = folders.source / "art"
    shared = art / "shared.svg"
    text_images = [path for path in made if path.parent.parent == folders.work / "text-images"]
    sheet_jobs = sheets.jobs(art / "sheets", folders.out / "sheets", shared, text_images)
    image_jobs = images.jobs(art / "images", folders.out / "images", shared)
    particle_jobs = particles.jobs(folders.source / "particles", folders.out, shared)

    sheet_lists = [job.outputs[0] for job in sheet_jobs]
    files = _names(image_jobs, folders.out / "images") | _names(particle_jobs, folders.out)
    return [
        *sheet_jobs,
        *image_jobs,
        *particle_jobs,
        *layouts.jobs(folders.source / "layouts", folders.out / "layouts", sheet_lists, files),
        *tables.jobs(folders.source / "tables", folders.out, sheet_lists, files),
        *sample_event.jobs(folders, shared),
    ]


def _names(makers, folder):
    """The names by which the game asks for the outputs of these jobs."""
    return {output.relative_to(folder).as_posix() for job in makers for output in job.outputs}
