"""String tables, fonts and the images that are made from text.

Pillow and fontTools are imported where they are used, so that a build with nothing to do is quick.
"""

from jobs import Job

from . import bitmap_font, digit_strips, event_images, outline_fonts, tables
from .faces import ARABIC, CHINESE, DEVANAGARI, LATIN
from .sources import read_languages


def jobs(folders):
    strings = folders.source / "strings"
    languages = read_languages(strings / "languages.json")
    texts = [language.file for language in languages] + sorted(folders.source.glob("songs/*.abc"))
    return [
        *_font_jobs(texts, folders.out / "fonts"),
        *_table_jobs(languages, strings / "places.csv", folders.out / "db"),
        *_image_jobs(languages, folders.work / "text-images" / "EventLayer"),
    ]


def _font_jobs(texts, folder):
    for face in LATIN, ARABIC, DEVANAGARI:
        yield Job(outline_fonts.write_whole, (face, folder), [face.path], [folder / face.output])
    yield Job(outline_fonts.write_used, (CHINESE, texts, folder), [CHINESE.path, *texts],
              [folder / CHINESE.output])
    fallbacks = folder / "AllType.fallbacks"
    yield Job(outline_fonts.write_fallbacks, (fallbacks,), [], [fallbacks])

    main, calendar = folder / "bmfont.fnt", folder / "challenge_num.fnt"
    yield Job(bitmap_font.write_main, (texts, main), [LATIN.path, *texts],
              [main, main.with_suffix(".png")])
    yield Job(bitmap_font.write_calendar, (calendar,), [LATIN.path],
              [calendar, calendar.with_suffix(".png")])
    for name, strip in digit_strips.STRIPS.items():
        yield Job(digit_strips.write, (strip, folder / name), [LATIN.path], [folder / name])


def _table_jobs(languages, places, folder):
    offered = folder / "language_support.json"
    yield Job(tables.write_offered, (languages, offered), [each.file for each in languages],
              [offered])
    english = languages[0].file
    for language in languages:
        table = folder / "language" / f"{language.name}.xml"
        yield Job(tables.write_table, (language, english, places, table),
                  [language.file, english, places], [table])


def _image_jobs(languages, folder):
    for language in languages:
        outputs = [folder / image.name(language) for image in event_images.IMAGES]
        yield Job(event_images.write, (language, folder), [language.file], outputs)
