"""The sample event package: the archive that a content host would offer for download."""

import json
import zipfile

from jobs import Job

from . import images, sheets

PACKAGE = "EventRes-1-1"
SCREEN_SHEET = "EventLayerNet.plist"
STAND_IN_PREFIX = "net_"
BACKGROUND = "event_bg.png"
FIXED_DATE = (1980, 1, 1, 0, 0, 0)
FOLDER_MODE, FILE_MODE = 0o40755, 0o100644


def jobs(folders, shared):
    source, parts = folders.source / "sample-event", folders.work / PACKAGE
    if not source.is_dir():
        return []
    screen_sheet, layout = parts / SCREEN_SHEET, parts / "EventLayerNet.csb"
    layout_inputs = [folders.out / "layouts" / "EventLayer.csb", screen_sheet]
    part_jobs = [
        *images.jobs(source / "images", parts, shared),
        sheets.job(sorted(source.glob("screen/*.svg")), screen_sheet, shared),
        sheets.job(_tile_sources(shared.parent, source), parts / "TileResNet.plist", shared),
        Job(_build_layout, (*layout_inputs, layout), layout_inputs, [layout]),
    ]
    files = sorted(output for job in part_jobs for output in job.outputs)
    archive = folders.sample_event / f"{PACKAGE}.zip"
    return [*part_jobs, Job(_build_archive, (files, archive), files, [archive])]


def _tile_sources(art, source):
    """The package's sheet replaces the built-in one whole, so it holds every tile."""
    built_in, own = art.glob("sheets/TileRes/*.svg"), source.glob("tiles/*.svg")
    return sorted({path.name: path for path in [*built_in, *own]}.values())


def _build_layout(built_in, sheet_list, target):
    """The built-in layout, with the package's background and the frames it has stand-ins for."""
    layout, frames = json.loads(built_in.read_text()), sheets.frames_of(sheet_list)

    def restyle(node):
        if STAND_IN_PREFIX + node.get("frame", "") in frames:
            node["frame"] = STAND_IN_PREFIX + node["frame"]
        if node.get("name") == "Img_Bg":
            node["file"] = BACKGROUND
        for child in node.get("children", []):
            restyle(child)

    restyle(layout["root"])
    layout["sheets"].append(SCREEN_SHEET)
    target.write_text(json.dumps(layout, separators=(",", ":")))


def _build_archive(files, target):
    with zipfile.ZipFile(target, "w") as archive:
        archive.writestr(_entry("", FOLDER_MODE), b"")
        for file in files:
            archive.writestr(_entry(file.name, FILE_MODE), file.read_bytes(), zipfile.ZIP_DEFLATED)


def _entry(name, mode):
    entry = zipfile.ZipInfo(f"{PACKAGE}/{name}", FIXED_DATE)
    entry.external_attr = mode << 16
    return entry
