"""The seven items as the tips and help pages show them: a sign on a tile of its own colour."""
from kit.filters import drop_shadow
from kit.marble import marble
from kit.materials import SHEEN, brass, enamel, sparkle
from kit.palette import AMBER, CRIMSON, LIME, TEAL, VIOLET, Glass
from kit.svg import around, clip, group, line, linear, path, place, rect, ring, rounded_polygon
from ui.ornaments import enamel_plate
from ui.pictograms import IVORY

_BLUE = ["#b8ecff", "#3c9cf8", "#1c60d0", "#10348c", "#081c50"]
_PINK = ["#ffd8f0", "#f070b8", "#c03888", "#781858", "#400c30"]


def _hourglass():
    glass = "M-16-25C-17-8-4-6-3 0C-4 6-17 8-16 25H16C17 8 4 6 3 0C4-6 17-8 16-25Z"
    sand = "M-12-14H12Q8-6 1-2V13Q11 16 14 24H-14Q-11 16-1 13V-2Q-8-6-12-14"
    return (
        path(glass, "#d8f6ff", fill_opacity=0.55, stroke="#ffffff", stroke_width=2)
        + path(sand, linear(["#ffe868", "#f8a018"]))
        + brass(rect(-22, -32, 44, 9, 4, SHEEN) + rect(-22, 23, 44, 9, 4, SHEEN), 1.4)
    )


def _raised_hand():
    tips = ((-19, -22), (-8.5, -30), (2, -28), (12.5, -20))
    palm = path("M-19 0H21.5V10Q21 30 0 30Q-12 30-19 20L-31 3Q-32-5-24-3L-19 3Z", IVORY)
    return enamel("".join(rect(x, y, 9, 34, 4.5, IVORY) for x, y in tips) + palm, 1.5, 0.6)


def _rewind():
    heads = (rounded_polygon([(x, 0), (x + 31, -24), (x + 31, 24)], 0.13) for x in (-34, -5))
    return enamel(path("".join(heads), IVORY), 1.5, 0.6)


def _recolour():
    arrow = line("M-25-7A26 26 0 0 1 14-22", IVORY, 7) + path("M22-33L29-9L5-14Z", IVORY)
    half = clip(marble(0, 0, 15, "blue"), path("M-14 20L14-20H30V30Z", "#000"))
    return marble(0, 0, 15, "yellow") + half + enamel(around(arrow, 2), 1.5, 0.6)


def _sight():
    hairs = ring(22, 6, IVORY) + line("M0-32V-14M0 32V14M-32 0H-14M32 0H14", IVORY, 5.5)
    return enamel(hairs, 1.5, 0.6) + marble(0, 0, 7, "red", ribbon=False)


def _bomb():
    iron = Glass("#8ea4c8", "#323c54", "#161c2c", "#05070e")
    neck = brass(place(rect(-8, -6, 16, 12, 2, SHEEN), 11, -13, 1, 38), 1.3)
    fuse = line("M12-14Q16-30 25-24", "#f4e0b0", 3.4) + sparkle(26, -25, 14, "#ffe060")
    return fuse + neck + marble(-4, 6, 24, iron, ribbon=False)


def _triplet():
    marbles = "".join(marble(x, y, 16.5, "yellow") for x, y in ((0, -15), (-17, 13), (17, 13)))
    return marbles + sparkle(24, -20, 10)


_ITEMS = {
    "Slow": (_hourglass, _BLUE),
    "Stop": (_raised_hand, CRIMSON),
    "Rollback": (_rewind, LIME),
    "Transform": (_recolour, VIOLET),
    "Sniper": (_sight, TEAL),
    "Bomb": (_bomb, AMBER),
    "Same colour": (_triplet, _PINK),
}
ITEM_NAMES = tuple(_ITEMS)


def item_tile(name):
    """A tile 96 points square, about the origin."""
    sign, colours = _ITEMS[name]
    return enamel_plate(-45, -45, 90, 90, 24, colours, 7) + group(sign(), drop_shadow(3, 1.6, 0.8))
