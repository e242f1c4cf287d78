"""The tutorial's pointing hand, its hints and the tips that explain each item."""
from kit.filters import drop_shadow
from kit.lettering import GOLD, WHITE, label
from kit.materials import SHEEN, brass, dome, enamel
from kit.package import frame
from kit.palette import AMBER, OUTLINE, TEAL
from kit.svg import circle, group, line, linear, path, place, radial, rect, rounded_polygon
from ui.atlases import LEVEL, centred
from ui.item_signs import item_tile
from ui.ornaments import enamel_plate, jewel, plaque

# The item, its number among the icons, its name among the texts, and what it does.
_TIPS = (
    ("Slow", 4, "jiansu", "The chain crawls for a while."),
    ("Stop", 1, "tingzhi", "The chain stands still for a while."),
    ("Rollback", 5, "huixi", "The chain rolls away from the hole."),
    ("Transform", 6, "bianse", "Your next shot makes five marbles match."),
    ("Sniper", 2, "juji", "Your next shot destroys any one marble."),
    ("Bomb", 7, "zhadan", "Blasts away the marbles around it."),
    ("Same colour", 3, "tongse", "Your next shot clears a whole colour."),
)


def pointing_hand():
    """A gloved hand, 90 x 115 points, whose fingertip is at the origin."""
    glove = (
        "M-10 10A10 10 0 0 1 10 10V38C12 28 27 29 28 40C31 32 44 34 45 45C49 39 61 42 61 53V70"
        "Q61 86 52 96H4Q-6 86-18 68C-26 55-16 48-10 58Z"
    )
    parts = (
        line(glove, OUTLINE, 5),
        enamel(path(glove, linear(["#ffffff", "#fff4dc", "#ecd0a0"], (1, 0, 0, 1))), 3, 0.3),
        line("M10 38V54M28 40V55M45 45V57M-10 58V68", "#a87c50", 2.2),
        enamel(rect(0, 93, 57, 19, 5, dome()), 2) + brass(rect(-3, 90, 63, 7, 3, SHEEN), 1.3, shadow=1),
        jewel(42, 104, 3.5, AMBER),
    )
    return group(parts, drop_shadow(2, 1.5))


def _down_arrow():
    corners = [(-16, -38), (16, -38), (16, -4), (36, -4), (0, 40), (-36, -4), (-16, -4)]
    shape = rounded_polygon(corners, 0.14)
    return enamel(path(shape, dome(AMBER)), 3, 0.7, 3) + brass(line(shape, "#f0f0f0", 5), 1.4)


def _tips():
    """The game centres the text on the panel, and puts the icon left of it and a little higher."""
    board = (
        plaque(10, 6, 740, 136, 30, 8)
        + enamel_plate(170, 25, 558, 98, 18, [TEAL[1], *TEAL[2:], TEAL[4]], 4)
    )
    yield frame(LEVEL, "Gameguide_item_bg.png", 760, 170, board)
    for item, number, key, effect in _TIPS:
        yield centred(
            LEVEL, f"GameBattleScence_tips_{number}.png", 116, 116, place(item_tile(item), scale=1.08)
        )
        words = label(item.upper(), -186, -31, 34, GOLD, anchor="start")
        words += label(effect, -186, 9, 26, WHITE, TEAL[4], "start", 0)
        yield centred(LEVEL, f"Gameguide_item_{key}_text.png", 700, 120, words)


def pictures():
    yield from _tips()
    # The game holds the hand by the top of its frame, at 0.229 of the width.
    yield frame(LEVEL, "Gameguide_hand.png", 122, 124, place(pointing_hand(), 28, 3))
    band = radial([(0.6, "#ffd070", 0), (0.82, "#ffd070", 0.6), (0.89, "#ffffff", 1), (1, "#ffd070", 0)])
    yield centred(LEVEL, "Gameguide_light.png", 120, 120, circle(0, 0, 60, band))
    yield centred(LEVEL, "Gameguide_click.png", 300, 60, label("TAP TO SHOOT", 0, -4, 36, GOLD))
    yield centred(LEVEL, "GameBattlescence_arrow.png", 92, 96, _down_arrow())
    yield centred(
        LEVEL, "GameBattleScence_movehere_text.png", 310, 44, label("TAP TO MOVE HERE", 0, -1, 29, GOLD)
    )
