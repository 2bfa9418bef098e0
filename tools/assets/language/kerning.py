"""Reads the kerning pairs of an OpenType font."""

EXTENSION = 9
PAIR_ADJUSTMENT = 2


def pairs(font, glyphs):
    """The change of advance, in font units, for each kerned pair of the named `glyphs`."""
    total = {}
    for subtables in _lookups(font["GPOS"].table):
        found = {}
        for subtable in subtables:
            read = _glyph_pairs if subtable.Format == 1 else _class_pairs
            for first, second, value in read(subtable, glyphs):
                found.setdefault((first, second), getattr(value, "XAdvance", 0))
        for pair, amount in found.items():
            total[pair] = total.get(pair, 0) + amount
    return total


def _lookups(positioning):
    indices = {index for record in positioning.FeatureList.FeatureRecord
               if record.FeatureTag == "kern" for index in record.Feature.LookupListIndex}
    for index in sorted(indices):
        lookup = positioning.LookupList.Lookup[index]
        subtables = [each.ExtSubTable if lookup.LookupType == EXTENSION else each
                     for each in lookup.SubTable]
        yield [each for each in subtables if each.LookupType == PAIR_ADJUSTMENT]


def _glyph_pairs(subtable, glyphs):
    for first, seconds in zip(subtable.Coverage.glyphs, subtable.PairSet):
        if first in glyphs:
            for record in seconds.PairValueRecord:
                if record.SecondGlyph in glyphs:
                    yield first, record.SecondGlyph, record.Value1


def _class_pairs(subtable, glyphs):
    for first in glyphs.intersection(subtable.Coverage.glyphs):
        row = subtable.Class1Record[subtable.ClassDef1.classDefs.get(first, 0)].Class2Record
        for second in glyphs:
            yield first, second, row[subtable.ClassDef2.classDefs.get(second, 0)].Value1
