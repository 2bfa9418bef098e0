"""Cuts AllType.ttf and its fallbacks from the installed typefaces."""

from .faces import ASCENT, FACES, LATIN, LINE_HEIGHT, face_for
from .sources import used_characters

FULL_WIDTH_CURRENCY_SIGNS = "￥￦元円"


def write_whole(face, folder):
    _write(face, face.characters(), folder)


def write_used(face, texts, folder):
    used = {each for each in used_characters(texts) if face_for(each) == face}
    _write(face, used | set(FULL_WIDTH_CURRENCY_SIGNS), folder)


def write_fallbacks(output):
    output.write_text("".join(f"{face.output}\n" for face in FACES.values() if face != LATIN))


def _write(face, characters, folder):
    from fontTools import subset

    options = subset.Options(hinting=False, name_IDs=["*"], notdef_outline=True)
    options.drop_tables += ["FFTM", "TTFA"]
    if face.right_to_left:
        options.layout_features = []  # Such text reaches the engine shaped already.
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=map(ord, characters))
    with face.open() as font:
        subsetter.subset(font)
        _set_line_box(font)
        font.save(folder / face.output)


def _set_line_box(font):
    em = font["head"].unitsPerEm
    ascent, descent = round(ASCENT * em), round((ASCENT - LINE_HEIGHT) * em)
    header, metrics = font["hhea"], font["OS/2"]
    header.ascent, header.descent, header.lineGap = ascent, descent, 0
    metrics.sTypoAscender, metrics.sTypoDescender, metrics.sTypoLineGap = ascent, descent, 0
    metrics.usWinAscent, metrics.usWinDescent = ascent, -descent
