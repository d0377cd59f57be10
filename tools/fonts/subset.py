#!/usr/bin/python3
"""Cuts the game's own faces out of Debian's IPA fonts.

    subset.py OUT_DIR --font SOURCE.ttf=NAME ... --text FILE ...

Each SOURCE font is cut down to the characters the game can print (every
non-ASCII character in the given texts: the sources, the designs and the
translations), plus ASCII, Latin-1, the kana and full-width blocks, and the
characters FreeType's autohinter measures CJK faces by, so that every glyph
is hinted exactly as in the full font. The cut keeps every glyph's outline,
hinting, metrics and layout features, and the font's line metrics: text set
in it is pixel for pixel what the full font draws.

The IPA Font License does not let a derived font carry the name "IPA": the
cut is named NAME ("Korvalis" in place of "IPA" in every name). A character
the cut lacks (a hero's name from another scenario may hold any kanji) is
drawn by the installed IPA font, which the game names after its own.

Writes OUT_DIR/NAME.ttf for each font.
"""

import argparse
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Whole blocks a player's text may reach without the sources naming them:
# ASCII, Latin-1, CJK punctuation, hiragana, katakana, half- and full-width
# forms.
BLOCKS = [(0x20, 0x7E), (0xA0, 0xFF), (0x3000, 0x30FF), (0xFF00, 0xFFEF)]

# FreeType's autohinter (afblue.dat in FreeType 2.12) sizes a CJK face's
# blue zones from these characters and its standard stem widths from the
# last two: a cut without them would be hinted differently.
AUTOHINTER_REFERENCE = (
    "他们你來們到和地对對就席我时時會来為能舰說说这這齊"
    "军同已愿既星是景民照现現理用置要軍那配里開雷露面顾"
    "个为人他以们你來個們到和大对對就我时時有来為要說说"
    "主些因它想意理生當看着置者自著裡过还进進過道還里面"
    "田囗"
)

# The names that say which font this is; the rest (copyright, licence,
# version) stay as the original has them.
IDENTIFYING_NAMES = (1, 3, 4, 6, 16, 17, 18, 21)


def characters(texts):
    chars = set(AUTOHINTER_REFERENCE)
    for first, last in BLOCKS:
        chars.update(chr(c) for c in range(first, last + 1))
    for path in texts:
        text = pathlib.Path(path).read_text(encoding="utf-8")
        chars.update(c for c in text if ord(c) > 0x7E)
    chars.discard("\ufeff")
    return sorted(ord(c) for c in chars)


def rename(font, name):
    for record in font["name"].names:
        if record.nameID not in IDENTIFYING_NAMES:
            continue
        text = record.toUnicode()
        renamed = text.replace("IPA", "Korvalis")
        if renamed != text:
            record.string = renamed
    families = {r.toUnicode() for r in font["name"].names if r.nameID == 6}
    if families != {name}:
        sys.exit(f"subset.py: {name}: the renamed font calls itself {sorted(families)}")


def cut(source, name, unicodes, out_dir):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.glyph_names = True
    options.legacy_kern = True
    options.prune_unicode_ranges = False
    options.prune_codepage_ranges = False
    options.hinting = True
    # The original's timestamps stay: the same sources give the same files.
    font = TTFont(source, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=unicodes)
    subsetter.subset(font)
    rename(font, name)
    font.save(str(pathlib.Path(out_dir) / f"{name}.ttf"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out_dir")
    parser.add_argument("--font", action="append", required=True, metavar="SOURCE=NAME")
    parser.add_argument("--text", nargs="+", required=True)
    args = parser.parse_args()
    unicodes = characters(args.text)
    pathlib.Path(args.out_dir).mkdir(parents=True, exist_ok=True)
    for pair in args.font:
        source, _, name = pair.rpartition("=")
        cut(source, name, unicodes, args.out_dir)


if __name__ == "__main__":
    main()
