"""The signs on buttons, each about 56 points across and drawn about the origin."""
from kit.filters import drop_shadow
from kit.materials import enamel, gear_outline, star_points
from kit.svg import circle, group, line, linear, mirrored, path, place, rect, rounded_polygon

IVORY = linear(["#ffffff", "#fff4d4", "#f6d088"], (0, -24, 0, 26), True)


def _solid(corners, rounding=0.14):
    return path(rounded_polygon(corners, rounding), IVORY)


def _cut(outline):
    return path(outline, IVORY, fill_rule="evenodd")


INK = "#2a1606"
PIN_RED = linear(["#ff7a6a", "#e0302a", "#8a1010"], (0.2, 0, 0.8, 1))


def _folded_map():
    """A sheet folded in three, a dotted trail across it and a pin at its end: one piece, with no gaps."""
    sheet = path("M-29-13L-10-20L10-13L29-20V17L10 24L-10 17L-29 24Z", IVORY)
    # The middle leaf faces away from the light, and the creases are drawn, not cut.
    middle = path("M-10-20L10-13V24L-10 17Z", INK, opacity=0.16)
    creases = line("M-10-20V17M10-13V24", INK, 1.2, opacity=0.35)
    trail = line("M-22 15C-16 6-8 14-2 6S6-4 10-7", INK, 2.6, stroke_dasharray="0.1 5.2", opacity=0.8)
    head = "M16 0C11-6 8-10 8-14A8 8 0 1 1 24-14C24-10 21-6 16 0Z"
    pin = path(head, PIN_RED) + circle(16, -14, 3, "#fff4d4") + line(head, INK, 1.2, opacity=0.6)
    return place(sheet + middle + creases + trail + pin, scale=1.12)


_ARROW = _solid([(-27, -9), (0, -9), (0, -26), (31, 0), (0, 26), (0, 9), (-27, 9)])

_SHAPES = {
    "pause": mirrored(rect(4, -21, 14, 42, 4, IVORY)),
    "play": _solid([(-17, -29), (32, 0), (-17, 29)]),
    "options": _cut(gear_outline(30, 8, 8, hole=10)),
    "help": line("M-12-13C-11-28 14-28 13-12C12-3 0-4 0 6", IVORY, 10) + circle(0, 22, 6, IVORY),
    "replay": line("M18 11A20 20 0 1 1 11-14", IVORY, 10) + _solid([(22, -30), (28, -1), (-2, -5)]),
    "next": _ARROW,
    "back": place(_ARROW, scale=(-1, 1)),
    "left": line("M8-21L-13 0L8 21", IVORY, 14),
    "right": line("M-8-21L13 0L-8 21", IVORY, 14),
    "map": _folded_map(),
    "close": line("M-16-16L16 16M16-16L-16 16", IVORY, 13),
    "music": (
        _cut("M-13-20L22-28V14H16V-14L-7-9V20H-13Z") + circle(-17, 19, 10, IVORY) + circle(12, 13, 10, IVORY)
    ),
    "sound": (
        _solid([(-29, -10), (-16, -10), (2, -27), (2, 27), (-16, 10), (-29, 10)])
        + line("M11-9Q17 0 11 9M19-19Q33 0 19 19", IVORY, 5.5)
    ),
    "eye": _cut("M-33 0Q0-40 33 0Q0 40-33 0ZM0-14A14 14 0 1 0 .1-14Z") + circle(0, 0, 8, IVORY),
    "cup": (
        _cut("M-17-25H17V-8Q16 6 4 10V17H13V26H-13V17H-4V10Q-16 6-17-8Z")
        + mirrored(line("M17-18H27Q27-2 13 1", IVORY, 4.5))
    ),
    "power": line("M-13-16A22 22 0 1 0 13-16M0-26V-2", IVORY, 9),
    "share": (
        line("M14-18L-18 0L14 18", IVORY, 6)
        + "".join(circle(x, y, 10, IVORY) for x, y in ((14, -18), (-18, 0), (14, 18)))
    ),
    "video": _cut(
        rounded_polygon([(-30, -23), (30, -23), (30, 23), (-30, 23)], 0.2) + "M-8-13L15 0L-8 13Z"
    ),
    "star": _solid(star_points(32, 0.52)),
    "key": _cut("M-2-5H31V15H23V5H18V12H11V5H-2A15.5 15.5 0 1 1-2-5ZM-17-6A6 6 0 1 0-16.9-6Z"),
    "gift": (
        _cut("M-25-12H-3V-1H-25ZM3-12H25V-1H3ZM-21 2H-3V26H-21ZM3 2H21V26H3Z")
        + mirrored(line("M0-15C6-34 26-22 12-16Z", IVORY, 4.5))
    ),
}


def pictogram(name, shade):
    """The sign `name` in raised ivory, casting a shadow of the colour `shade`."""
    return group(enamel(_SHAPES[name], 1.4, 0.5), drop_shadow(3, 1.4, 0.85, shade))
