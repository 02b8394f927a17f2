#!/usr/bin/env python3
"""Cuts a font down to the characters a Japanese user meets, under a name of its own.

    subset-font.py <font> <output> <family> <source>...

Keeps printable ASCII, the symbols and kana of JIS X 0208 with its first level of kanji (what
a Japanese text mostly uses), and every character written in the given source files (so all of
the program's own texts); leaves out the hinting programs. The result is renamed to <family>: the licences of the faces it is
used on forbid a changed font to carry the original's name.
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def jis_level_one():
    """Printable ASCII, then JIS X 0208 rows 1 to 47: symbols, kana, Greek, Cyrillic, lines and
    the 2965 kanji of the first level."""
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for row in range(0xA1, 0xD0):
        for cell in range(0xA1, 0xFF):
            try:
                chars.add(bytes([row, cell]).decode("euc_jp"))
            except UnicodeDecodeError:
                pass  # an unassigned cell
    return chars


def main():
    font_path, output, family, *sources = sys.argv[1:]
    chars = jis_level_one()
    for source in sources:
        with open(source, encoding="utf-8") as text:
            chars.update(c for c in text.read() if c.isprintable())

    options = subset.Options()
    options.layout_features = ["*"]
    # Without the hinting programs: two fifths smaller once compressed, and FreeType, which draws
    # the faces on the web, hints outlines well by itself.
    options.hinting = False
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    font = TTFont(font_path)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(chars)))
    subsetter.subset(font)

    # Every name the face answers to, in every language, becomes the new one; the copyright,
    # licence and designer records stay as they were.
    style = font["name"].getDebugName(2) or "Regular"
    names = {1: family, 3: f"{family} {style}", 4: family, 6: family.replace(" ", ""), 16: family}
    for record in font["name"].names:
        if record.nameID in names:
            record.string = names[record.nameID]
    # The original's time stays in the header: the same input gives the same bytes.
    font.recalcTimestamp = False
    font.save(output)


if __name__ == "__main__":
    main()
