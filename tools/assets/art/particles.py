"""Particle definitions, each with its picture as a file and as a frame of one common sheet."""

import plistlib

from jobs import Job

from . import schema, sheets, svg

VARYING = ("life", "angle", "speed", "size", "rotation", "spin")
NUMBERS = (
    *VARYING,
    *(f"{key}Spread" for key in VARYING),
    *("duration", "rate", "warmUp", "offsetX", "offsetY", "areaWidth", "areaHeight"),
    *("gravityY", "drag", "endScale"),
)
OPTIONAL_KEYS = {
    **dict.fromkeys(NUMBERS, schema.number),
    **dict.fromkeys(("opacity", "fadeIn", "fadeOut"), schema.between(0, 1)),
    **dict.fromkeys(("additive", "trails"), schema.flag),
    "capacity": schema.integer,
    "colors": schema.list_of(schema.color, least=1),
}


def jobs(folder, out, shared):
    sources = {
        f"particle/{source.relative_to(folder).with_suffix('').as_posix()}": source
        for source in sorted(folder.rglob("*.json"))
    }
    if not sources:
        return []
    pictures = {path.stem: path for path in sorted(folder.glob("pictures/*.svg"))}
    inputs = [*sources.values(), *svg.inputs(pictures.values(), shared)]
    names = ("ui/particle", *sources)
    outputs = [out / f"{name}.{kind}" for name in names for kind in ("plist", "png")]
    return [Job(_build, (sources, pictures, out, shared), inputs, outputs)]


def _build(sources, pictures, out, shared):
    artist = svg.Artist(shared)
    check = schema.record({"picture": schema.one_of(pictures)}, OPTIONAL_KEYS)
    frames = {}
    for name, source in sources.items():
        definition = schema.load(source, check)
        image, density = artist.draw(pictures[definition.pop("picture")])
        file = f"{name}.png"
        image.save(out / file)
        frames[file] = image, density
        (out / f"{name}.plist").write_bytes(plistlib.dumps({**definition, "image": file}))
    sheets.write(frames, out / "ui/particle.plist")
