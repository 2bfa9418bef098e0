"""Sprite sheets: the pictures of a folder packed into one image, with a list of their places."""

import plistlib

from jobs import AssetError, Job

from . import svg

PADDING = 2
LARGEST_SIDE = 4096
WIDTHS = range(128, LARGEST_SIDE + 1, 128)


def jobs(folder, out, shared, ready_made=()):
    """A sheet for each subfolder. A PNG of `ready_made` joins the sheet that its folder names."""
    sources = sorted(folder.glob("*/*.svg")) + sorted(ready_made)
    names = sorted({source.parent.name for source in sources})
    return [
        job([s for s in sources if s.parent.name == name], out / f"{name}.plist", shared)
        for name in names
    ]


def job(sources, target, shared):
    """Packs SVG and PNG `sources` into the list `target` and the image beside it."""
    drawn = [source for source in sources if source.suffix == ".svg"]
    inputs = sorted({*sources, *svg.inputs(drawn, shared)})
    return Job(_build, (sources, target, shared), inputs, [target, target.with_suffix(".png")])


def frames_of(sheet_list):
    return plistlib.loads(sheet_list.read_bytes())["frames"]


def _build(sources, target, shared):
    artist = svg.Artist(shared)
    frames = {}
    for source in sources:
        for name, frame in _frames_in(source, artist):
            if name in frames:
                raise AssetError(source, f'the sheet already has a frame "{name}"')
            frames[name] = frame
    write(frames, target)


def _frames_in(source, artist):
    from PIL import Image

    if source.suffix == ".png":
        return [(source.name, (Image.open(source).convert("RGBA"), 1))]
    return [(f"{name}.png", artist.draw(source, name)) for name in svg.picture_names(source)]


def write(frames, target):
    """Writes a sheet of `frames`, which maps each name to an image and its density."""
    from PIL import Image

    cells = {name: _padded(image) for name, (image, _) in frames.items()}
    size, places = _pack({name: cell.size for name, cell in cells.items()}, target)
    sheet = Image.new("RGBA", size)
    entries = {}
    for name, (x, y) in places.items():
        image, density = frames[name]
        sheet.paste(cells[name], (x, y))
        entries[name] = dict(x=x + PADDING, y=y + PADDING, width=image.width, height=image.height)
        if density != 1:
            entries[name]["density"] = density
    picture = target.with_suffix(".png")
    sheet.save(picture)
    target.write_bytes(plistlib.dumps({"image": picture.name, "frames": entries}))


def _padded(image):
    """Surrounds an image with copies of its edges, so that filtering never meets a neighbour."""
    cell = image.crop((-PADDING, -PADDING, image.width + PADDING, image.height + PADDING))
    width, height = cell.size
    for step in range(PADDING):
        for edge, copy in ((PADDING, step), (width - 1 - PADDING, width - 1 - step)):
            cell.paste(cell.crop((edge, 0, edge + 1, height)), (copy, 0))
        for edge, copy in ((PADDING, step), (height - 1 - PADDING, height - 1 - step)):
            cell.paste(cell.crop((0, edge, width, edge + 1)), (0, copy))
    return cell


def _pack(sizes, target):
    """Returns the smallest and squarest sheet's size, and each cell's place in it."""
    widest = max(width for width, _ in sizes.values())
    tries = [_pack_shelves(sizes, width) for width in WIDTHS if width >= widest]
    fitting = [(size, places) for size, places in tries if size[1] <= LARGEST_SIDE]
    if not fitting:
        raise AssetError(target, f"the frames do not fit in {LARGEST_SIDE} pixels square")
    return min(fitting, key=lambda fit: fit[0][0] * fit[0][1] + max(fit[0]) ** 2 / 4)


def _pack_shelves(sizes, sheet_width):
    """Tallest first, each cell on the first shelf that still has room."""
    shelves, places, sheet_height = [], {}, 0
    for name in sorted(sizes, key=lambda name: (-sizes[name][1], name)):
        width, height = sizes[name]
        shelf = next((shelf for shelf in shelves if shelf[0] + width <= sheet_width), None)
        if shelf is None:
            shelf = [0, sheet_height]
            shelves.append(shelf)
            sheet_height += height
        places[name] = tuple(shelf)
        shelf[0] += width
    return (sheet_width, sheet_height), places
