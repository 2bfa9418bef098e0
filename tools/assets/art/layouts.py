"""Layouts: checked against the sheets and files that exist, then written compactly."""

import json

from jobs import Job

from . import schema, sheets
from .schema import flag, integer, list_of, number, numbers, one_of, record, require, text

ALWAYS_LOADED = ("CommonRes.plist", "GameScene.plist", "HomeLayer.plist")
TYPES = ("node", "sprite", "image", "text", "bar", "panel")
PROPERTIES = ("x", "y", "scale", "rotation", "opacity")
EASES = ("linear", "sineIn", "sineOut", "sineInOut", "backOut")
PLAIN_KEYS = {
    **dict.fromkeys(("name", "text"), text),
    **dict.fromkeys(("visible", "touchable", "clips"), flag),
    **dict.fromkeys(("scale", "rotation", "fontSize"), number),
    **dict.fromkeys(("anchor", "position", "relativePosition", "size", "relativeSize"), numbers(2)),
    "type": one_of(TYPES),
    "z": integer,
    "opacity": schema.between(0, 255),
    "color": schema.color,
    "insets": numbers(4),
    "percent": schema.between(0, 100),
}


def jobs(folder, out, sheet_lists, files):
    """`sheet_lists` are the built sheets that a layout may list, `files` the files it may name."""
    made = []
    for source in sorted(folder.glob("*.json")):
        target = out / f"{source.stem}.csb"
        arguments = (source, target, sheet_lists, sorted(files))
        made.append(Job(_build, arguments, [source, *sheet_lists], [target]))
    return made


def _build(source, target, sheet_lists, files):
    by_name = {path.name: path for path in sheet_lists}
    layout = schema.load(source, lambda layout: _check(layout, by_name, files))
    target.write_text(json.dumps(layout, separators=(",", ":")))


def _check(layout, sheet_lists, files):
    """Each stage reads only what the stages before it have accepted."""
    later = schema.map_of(lambda _: None)
    listed = list_of(one_of(sheet_lists, "a sheet"))
    record({"root": later}, {"sheets": listed, "timelines": later})(layout)

    loaded = sheet_lists.keys() & {*ALWAYS_LOADED, *layout.get("sheets", [])}
    frames = {frame for name in loaded for frame in sheets.frames_of(sheet_lists[name])}
    _node_check(frames, files)(layout["root"])
    schema.map_of(_timeline_check(set(_node_names(layout["root"]))))(layout.get("timelines", {}))


def _node_check(frames, files):
    def check(node):
        record({}, keys)(node)

    keys = {
        **PLAIN_KEYS,
        "frame": one_of(frames, "a frame of a listed or always loaded sheet"),
        "file": one_of(files, "a file that is built"),
        "children": list_of(check),
    }
    return check


def _node_names(node):
    yield node.get("name")
    for child in node.get("children", []):
        yield from _node_names(child)


def _timeline_check(names):
    node = one_of(names, "a node's name")
    track = record({"node": node, "property": one_of(PROPERTIES), "keys": _check_keys})
    return record({"duration": number, "tracks": list_of(track)})


def _check_keys(keys):
    list_of(_check_key, least=1)(keys)
    times = [key[0] for key in keys]
    require(times == sorted(times), "the times are out of order")


def _check_key(key):
    require(isinstance(key, list) and len(key) in (2, 3), "expected [time, value, ease]")
    numbers(2)(key[:2])
    if len(key) == 3:
        one_of(EASES)(key[2])
