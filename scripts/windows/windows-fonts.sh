#!/usr/bin/env bash
# Writes stand-ins for the Traditional Chinese faces of a Chinese Windows
# into the folder given: AR PL's Kai and Ming faces (Taiwan) under the names
# Windows gives 標楷體 and 新細明體, English (DFKai-SB, PMingLiU) and
# Traditional Chinese, so that Windows lists them by their Chinese names
# and knows the English ones only as aliases, as it does its own.
# Usage: windows-fonts.sh <folder>
set -euo pipefail
folder=$1
mkdir -p "$folder"
# Debian's Python, which python3-fonttools installs into.
/usr/bin/python3 - "$folder" <<'PYTHON'
import sys
from fontTools.ttLib import TTFont

# (collection, its Taiwan face, file, English name, Chinese name)
faces = [
    ("/usr/share/fonts/truetype/arphic/ukai.ttc", 2, "kaiu.ttf", "DFKai-SB", "標楷體"),
    ("/usr/share/fonts/truetype/arphic/uming.ttc", 2, "pmingliu.ttf", "PMingLiU", "新細明體"),
]
ENGLISH, TRADITIONAL_CHINESE = 0x409, 0x404
for source, number, file, english, chinese in faces:
    # Only the name table is rewritten; every other table keeps its bytes.
    font = TTFont(source, fontNumber=number, lazy=True, recalcBBoxes=False,
                  recalcTimestamp=False)
    names = font["name"]
    for record in list(names.names):
        if record.nameID in (1, 2, 3, 4, 6, 16, 17, 18):
            names.removeNames(nameID=record.nameID)
    for language, family in ((ENGLISH, english), (TRADITIONAL_CHINESE, chinese)):
        names.setName(family, 1, 3, 1, language)
        names.setName("Regular", 2, 3, 1, language)
        names.setName(family, 4, 3, 1, language)
    names.setName(english + " stand-in", 3, 3, 1, ENGLISH)
    names.setName(english, 6, 3, 1, ENGLISH)
    font.save(f"{sys.argv[1]}/{file}")
PYTHON
