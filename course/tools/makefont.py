#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Calventa developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the course font: EB Garamond 12 renamed to "scrivana", with the eleven
Latin-1 diaeresis letters drawn as the long (macron) vowels the course writes
with them."""
import sys
from fontTools.ttLib import TTFont

# Latin-1 code the course stores -> the macron vowel it stands for.
LONG_VOWELS = {
    0xE4: 0x0101, 0xEB: 0x0113, 0xEF: 0x012B, 0xF6: 0x014D, 0xFC: 0x016B,
    0xFF: 0x0233, 0xC4: 0x0100, 0xCB: 0x0112, 0xCF: 0x012A, 0xD6: 0x014C,
    0xDC: 0x016A,
}
FAMILY = "scrivana"


def main(source, target):
    font = TTFont(source, recalcTimestamp=False)
    best = font.getBestCmap()
    missing = [hex(u) for u in LONG_VOWELS.values() if u not in best]
    if missing:
        sys.exit("makefont: the source font lacks " + ", ".join(missing))
    for table in font["cmap"].tables:
        if table.format == 14 or not table.isUnicode():
            continue
        for code, macron in LONG_VOWELS.items():
            table.cmap[code] = best[macron]

    names = font["name"]
    for name_id in (16, 17, 21, 22):
        names.removeNames(nameID=name_id)
    for record in list(names.names):
        if record.nameID in (1, 2, 3, 4, 6):
            text = {1: FAMILY, 2: "Regular", 3: FAMILY + " Regular",
                    4: FAMILY, 6: FAMILY}[record.nameID]
            names.setName(text, record.nameID, record.platformID,
                          record.platEncID, record.langID)
    font.save(target)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: makefont.py SOURCE.ttf TARGET.ttf")
    main(sys.argv[1], sys.argv[2])
