"""The strip along the top of a level, and the stars that every screen shares."""
from kit.lettering import label
from kit.materials import star
from kit.package import frame
from kit.palette import TEAL, VIOLET, WOOD
from kit.svg import line, path, place
from ui.atlases import ENLARGED, LEVEL, centred
from ui.buttons import medallion
from ui.ornaments import VIOLET_WOOD, bar_fill, groove, jewel, plaque
from ui.pictograms import IVORY

_HEIGHT = 76
_LEAF = (
    path("M-22 24C-34-8-6-28 27-27C30 8 10 32-22 24Z", IVORY, stroke=TEAL[4], stroke_width=3)
    + line("M-26 28L14-14M-8 9L-9-8M-8 9L9 10", TEAL[3], 3.5)
)
_CROWN = path("M-25 22L-31-18L-13-3L0-28L13-3L31-18L25 22Z", IVORY, stroke=VIOLET[4], stroke_width=3)


def _strip(suffix, timber, colours, emblem):
    badge = place(medallion(28, colours, emblem, cog=True), 39, 37)
    level = plaque(40, 11, 202, 54, 18, 5, timber) + badge + label("LEVEL", 79, 38, 23, anchor="start")
    yield frame(LEVEL, f"GameBattleScence_level_bg{suffix}.png", 248, _HEIGHT, level)
    score = plaque(8, 11, 238, 54, 18, 5, timber) + label("SCORE", 24, 38, 18, anchor="start")
    yield frame(LEVEL, f"GameBattleScence_score_bg{suffix}.png", 252, _HEIGHT, score)
    bar = plaque(8, 13, 556, 50, 23, 5, timber) + groove(43, 26, 486, 24) + jewel(28, 38, 6, colours)
    yield frame(LEVEL, f"GameBattleScence_bar_bg{suffix}.png", 568, _HEIGHT, bar)


def pictures():
    yield from _strip("", WOOD, TEAL, _LEAF)
    yield from _strip("_epic", VIOLET_WOOD, VIOLET, _CROWN)
    yield centred(LEVEL, "GameBattleScence_bar.png", 480, 18, bar_fill(480, 18))
    # The game puts an earned star a little lower than the empty one it covers.
    yield centred(ENLARGED, "Gameresault_chapter_star.png", 68, 72, star(0, -5, 27))
    yield centred(ENLARGED, "GameBattleScence_star_bg.png", 68, 72, star(0, -3, 26, lit=False))
