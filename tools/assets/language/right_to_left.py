"""Prepares Arabic script, written in reading order, for an engine that draws from left to right."""

import functools
import re
import unicodedata

NON_JOINER = "\u200c"
LETTER = f"[\u0600-\u06ef\u06fa-\u06ff\ufb50-\ufdff\ufe70-\ufeff{NON_JOINER}]"
RUN = re.compile(f"{LETTER}(?:(?:{LETTER}| )*{LETTER})?")
LEFT_TO_RIGHT = re.compile(r"(?:%[ds]|[0-9A-Za-z\u06f0-\u06f9])+(?:[ .][0-9A-Za-z]+)*")
PIECE = re.compile(f"{RUN.pattern}|{LEFT_TO_RIGHT.pattern}|.")
JOINING_UNIT = re.compile("\u0644[\u0622\u0623\u0625\u0627]|.", re.DOTALL)
MIRRORED = str.maketrans("()«»", ")(»«")

# By whether a letter joins the one before it and the one after it.
FORM_NAMES = {(False, False): "<isolated>", (False, True): "<initial>",
              (True, True): "<medial>", (True, False): "<final>"}


@functools.cache
def _forms():
    """The presentation form of each (letter or lam-alef pair, form name)."""
    forms = {}
    for code in [*range(0xFB50, 0xFBB2), *range(0xFBFC, 0xFC00), *range(0xFE80, 0xFEFD)]:
        name, *letters = unicodedata.decomposition(chr(code)).split()
        forms["".join(chr(int(letter, 16)) for letter in letters), name] = chr(code)
    return forms


def _joins(first, second):
    return (first, "<initial>") in _forms() and (second, "<final>") in _forms()


def _is_mark(unit):
    return unicodedata.combining(unit[0]) != 0


def shape(text):
    """Gives each letter the form that its neighbours ask for; the order stays."""
    units = JOINING_UNIT.findall(text)
    letters = [at for at, unit in enumerate(units) if not _is_mark(unit)]
    padded = ["", *(units[at] for at in letters), ""]
    for at, before, letter, after in zip(letters, padded, padded[1:], padded[2:]):
        name = FORM_NAMES[_joins(before, letter), _joins(letter, after)]
        units[at] = _forms().get((letter, name), letter)
    return "".join(units).replace(NON_JOINER, "")


def order_runs(text):
    """Puts the runs, numbers and signs of each line from right to left; a run's inside stays."""
    lines = ("".join(reversed(PIECE.findall(line))) for line in text.split("\n"))
    return "\n".join(lines).translate(MIRRORED)


def reverse_runs(text):
    """Reverses each run where it stands, as the game does when it loads the Arabic table."""
    return RUN.sub(lambda run: run[0][::-1], text)


def as_drawn(text):
    return reverse_runs(order_runs(shape(text)))
