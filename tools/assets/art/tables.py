"""The app's settings and the theme list."""

import json
import plistlib

from jobs import Job

from . import schema, sheets
from .schema import flag, integer, list_of, numbers, one_of, record, require, text

THEME_COUNT = 4
TILE_SHEET = "TileRes.plist"
ADDRESSES = ("ContentHost", "PrivacyUrl", "TermsUrl", "SupportContact")


def jobs(folder, out, sheet_lists, files):
    configs, configs_out = folder / "configs.json", out / "Configs/Configs.plist"
    themes, themes_out = folder / "themes.json", out / "db/theme_list.json"
    theme_arguments = (themes, themes_out, sheet_lists, sorted(files))
    made = [
        Job(_build_configs, (configs, configs_out), [configs], [configs_out]),
        Job(_build_themes, theme_arguments, [themes, *sheet_lists], [themes_out]),
    ]
    return [job for job in made if job.inputs[0].exists()]


def _build_configs(source, target):
    check = record({"SearchPaths": list_of(text), **dict.fromkeys(ADDRESSES, text)})
    target.write_bytes(plistlib.dumps(schema.load(source, check)))


def _build_themes(source, target, sheet_lists, files):
    themes = schema.load(source, lambda themes: _check_themes(themes, sheet_lists, files))
    target.write_text(json.dumps(themes, indent=1))


def _check_themes(themes, sheet_lists, files):
    list_of(_theme_check(sheet_lists, files))(themes)
    ids = [theme["id"] for theme in themes]
    require(ids == list(range(THEME_COUNT)), f"expected the ids 0 to {THEME_COUNT - 1} in order")
    # Play starts by unloading the sheets of the themes that are not selected.
    own_sheets = {theme["plist"] for theme in themes} - {TILE_SHEET}
    require(len(own_sheets) == THEME_COUNT, "each theme needs a sheet of its own")


def _theme_check(sheet_lists, files):
    frames = {frame for path in sheet_lists for frame in sheets.frames_of(path)}
    file = one_of(files, "a file that is built")
    particle = record({"plist": file, "pos": numbers(2)}, {"blend_additive": flag})
    return record(
        {
            "id": integer,
            "name": text,
            "unlock_val": integer,
            "score_color": list_of(integer, least=3),
            "avatar": one_of(frames, "a frame"),
            "plist": one_of([path.name for path in sheet_lists], "a sheet"),
            "bg": list_of(record({"image": file, "bg_particle": list_of(particle)}), least=1),
        }
    )
