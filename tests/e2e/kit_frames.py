"""Every frame that the programs draw from the data kit's pictures is a finished picture: not the
empty 8 x 8 placeholder, not a frame without a drawn pixel, not one flat colour, and not drawn only
in the colour of the card it stands on. The table lists, sheet by sheet and game by game, the frame
numbers the game code draws (from its frame constants); a mask (a shadow or a flash, drawn through a
colour table) needs only its drawn pixels. Pictures that tell each game's own story differ between
the two games' sheets."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from kit_pictures import frames as read_frames  # noqa: E402
from ktool_harness import check, finish  # noqa: E402

ARCHIVES = {1: ("data.qz7", "Data\\"), 2: ("data3.qz7", "Data3\\")}
BOTH = (1, 2)
WHITE, BLACK, CARD_GREY = 31, 16, 15


def span(first, last):
    return list(range(first, last + 1))


# (sheet, games, frames, what they are, kind, the colour of the card they are drawn on or None)
TABLE = [
    # The dungeon scene.
    ("DG", BOTH, [0], "HUD background", "picture", None),
    ("DG", BOTH, span(1, 13), "unit shadows", "mask", None),
    ("DG", BOTH, span(14, 18), "member portraits and their glow", "picture", None),
    ("DG", BOTH, span(19, 23), "the info panel's hero and personality pictures", "picture", None),
    ("DG", BOTH, span(25, 31), "stage clear, order label, dungeon button, orders", "picture", None),
    ("DG", BOTH, span(32, 35), "the descent card's dungeon plates", "picture", WHITE),
    ("DG", BOTH, [36], "the card of a return to the base", "picture", WHITE),
    ("DG", BOTH, span(37, 46), "the descent card's floor digits", "picture", WHITE),
    ("DG", BOTH, span(47, 67), "treasures and the treasure notice's badges", "picture", None),
    ("DG", BOTH, span(68, 72), "the boss fight's banner and dungeon labels", "picture", BLACK),
    ("DG", (1,), span(73, 82), "game I's dungeon endings", "picture", BLACK),
    ("DG", (2,), span(76, 78), "game II's cave ending", "picture", BLACK),
    ("DG", BOTH, [83, 84], "the first visit's help", "picture", None),
    ("DG_text", BOTH, span(0, 63), "crest, skill and weapon-effect strips", "picture", None),
    ("DG_mboxT", BOTH, span(0, 5), "the dungeon's messages", "picture", None),
    ("effect", BOTH, span(9, 17) + span(57, 64) + span(68, 71), "hit flashes, aura, blind marker", "mask", None),
    # The base.
    ("mati", BOTH, [0, 2, 3] + span(5, 70), "background, phase-3 overlays, list frames, banners, buttons, "
     "menu, marks and icons", "picture", None),
    ("mati", BOTH, span(71, 82) + span(84, 97), "list titles and crest names", "picture", None),
    ("mati", BOTH, span(116, 201) + span(203, 212), "unit detail, portraits, marks, icons, formation grid, "
     "personalities, entry plates", "picture", None),
    ("mati", BOTH, span(209, 212), "the entry card's dungeon plates", "picture", CARD_GREY),
    ("mati", BOTH, [214] + span(215, 224), "the ranking plate and the entry card's digits", "picture", CARD_GREY),
    ("mati", BOTH, span(225, 238) + [243, 244, 245], "abilities, records page and marks, recipes", "picture", None),
    ("mati", (1,), [4] + span(98, 102) + [105] + span(106, 109) + span(111, 114) + [202] + span(239, 242),
     "game I's tutorial, dungeon map, lock mark and boss lines", "picture", None),
    ("mati", (2,), [106, 110, 111, 115], "game II's map", "picture", None),
    ("mati_help", BOTH, span(0, 20) + span(22, 45) + [49] + span(51, 63) + span(65, 77), "help pictures",
     "picture", None),
    ("mati_help", (1,), [46, 47, 48, 50], "game I's turn events", "picture", None),
    ("mati_help", (2,), [21], "the cave's place", "picture", None),
    # The front screens and the ending.
    ("title", BOTH, span(0, 2), "title and its buttons", "picture", None),
    ("logo", BOTH, [0], "logo", "picture", None),
    ("sel_file", BOTH, span(0, 5), "save slots", "picture", None),
    # Frame 7 is the hero buttons' clear hit area.
    ("select", BOTH, span(0, 6) + span(8, 25), "hero choice and name entry", "picture", None),
    ("story", (1,), span(0, 2), "game I's opening story", "picture", None),
    ("ending", (1,), span(0, 11), "game I's ending", "picture", None),
    ("ending", (2,), [0, 8, 10, 11], "game II's ending", "picture", None),
]

# Frames in each game's own words and names: game I's sheet must not carry game II's picture.
OWN_WORDS = [
    ("DG", span(76, 78), "the dungeon's closing pictures"),
    ("title", [0], "the title"),
    ("mati", [106], "the phase-3 map"),
    ("mati_help", span(18, 20), "the help of the dungeon commands"),
    ("ending", [0, 10, 11], "the ending's frame, last picture and staff roll"),
]


def sheet(game, name, cache={}):
    if (game, name) not in cache:
        archive, folder = ARCHIVES[game]
        cache[(game, name)] = read_frames(archive, folder + name + ".k12") or None
    return cache[(game, name)]


def fault(frame, kind, card):
    """Why the frame is no finished picture, or None."""
    width, height, _, top, _, rows = frame
    colours = [c for row in rows for c in row.values()]
    if width == 8 and height == 8 and not colours:
        return "the empty 8 x 8 placeholder"
    if not colours:
        return "a %d x %d frame without a drawn pixel" % (width, height)
    if kind == "mask":
        return None
    if len(set(colours)) == 1 and len(colours) == width * height:
        return "a %d x %d frame of one colour %d" % (width, height, colours[0])
    if card is not None and set(colours) == {card}:
        return "drawn only in colour %d, the colour of its card" % card
    return None


for name, games, frames, what, kind, card in TABLE:
    for game in games:
        pictures = sheet(game, name)
        if pictures is None:
            continue
        for n in frames:
            if n >= len(pictures):
                check(False, "game %d %s.k12: %s: frame %d missing (%d frames)" % (game, name, what, n, len(pictures)))
                continue
            why = fault(pictures[n], kind, card)
            check(why is None, "game %d %s.k12: %s: frame %d is %s" % (game, name, what, n, why))

for name, frames, what in OWN_WORDS:
    one, two = sheet(1, name), sheet(2, name)
    if one is None or two is None:
        continue
    for n in frames:
        check(n < len(one) and n < len(two) and one[n] != two[n],
              "%s.k12: %s: frame %d is the same picture in both games" % (name, what, n))

finish("kit frames")
