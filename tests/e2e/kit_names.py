"""The stand-in pictures spell the games' names as the games' own texts do: every mention of a game's
name in the pictures' sources (tools/datakit) is spelt as in the titles of the trade dialogs
(game/trade), and between them the pictures name both games."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ktool_harness import check, finish  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
NUMERAL = r"(?:[ⅠⅡ]|I{1,3}(?![a-z])|[12](?![0-9]))"
# "Kestrel" with "moor" and perhaps a numeral, or with a numeral alone, however spaced.
MENTION = re.compile(r"kestrel[\s_-]*moor(?:[\s_-]*%s)?|kestrel[\s_-]+%s" % (NUMERAL, NUMERAL), re.I)


def mentions(folder):
    """{mention: [file, ...]} over the C++ sources of a folder of the tree."""
    found = {}
    path = os.path.join(ROOT, folder)
    for name in sorted(os.listdir(path)):
        if name.endswith((".cpp", ".h")):
            text = open(os.path.join(path, name), encoding="utf-8").read()
            for m in MENTION.finditer(text):
                found.setdefault(m.group(0), []).append(name)
    return found


games = mentions("game/trade")
pictures = mentions("tools/datakit")
check(len(games) == 2, "the trade dialogs' titles spell the games' names %r, not two ways" % sorted(games))
for spelling, files in sorted(pictures.items()):
    check(spelling in games, "the pictures spell a game's name %r (in %s), which the games' own texts do not"
          % (spelling, ", ".join(sorted(set(files)))))
check(set(pictures) == set(games), "the pictures name the games %r, the trade dialogs %r" % (sorted(pictures), sorted(games)))
finish("kit names")
