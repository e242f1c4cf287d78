"""The symbols of the items and of the colour-blind marbles, drawn for a marble of radius 50."""
from kit.materials import SHEEN, brass, enamel, sparkle, star_points
from kit.palette import GLASS, OUTLINE
from kit.svg import around, circle, ellipse, group, line, linear, path, place, polygon, radial

_IVORY = linear(["#ffffff", "#fffaf0", "#ffe2a8"], (0, -34, 0, 38), True)


def _inked(outline, fill=_IVORY):
    return line(outline, OUTLINE, 9) + path(outline, fill, fill_rule="evenodd")


def _inked_line(outline, width):
    return line(outline, OUTLINE, width + 8) + line(outline, _IVORY, width)


def _disc(radius, x=0, y=0):
    arc = f"a{radius} {radius} 0 1 0"
    return f"M{x - radius} {y}{arc} {2 * radius} 0{arc} {-2 * radius} 0Z"


def _hourglass():
    glass = _inked("M-18-27H18C18-10 5-6 5 0S18 10 18 27H-18C-18 10-5 6-5 0S-18-10-18-27Z", "#e4f8ff")
    sand = path("M-11-15H11L1.5-2V13L15 26H-15L-1.5 13V-2Z", "#f08a14")
    return glass + sand + _inked_line("M-21-30H21M-21 30H21", 6)


def _hand():
    fingers = "M-13 4V-24M-1 4V-31M11 4V-28M22 8V-17M-13 22L-27 2"
    palm = "M-18 0H27V14Q26 33 5 33Q-12 33-18 20Z"
    gaps = line("M-7-22V-3M5-25V-4M16.5-17V-2", OUTLINE, 2)
    return line(fingers, OUTLINE, 18) + _inked(palm) + line(fingers, _IVORY, 10) + gaps


def _rewind():
    """A U-turn, which reads as "go back" whichever way the marble has turned."""
    bend = "M22 26V-6A17 17 0 0 0-12-6V8"
    head = "M-31 6H7L-12 31Z"
    return line(bend, OUTLINE, 21) + _inked(head) + line(bend, _IVORY, 12)


def _bead(x, y, radius, paint):
    glint = ellipse(x + radius * 0.3, y - radius * 0.4, radius * 0.32, radius * 0.2, "#ffffff", 35)
    return circle(x, y, radius + 4, OUTLINE) + circle(x, y, radius, paint) + glint


def _transform():
    shaft, head = "M-28-10A30 30 0 0 1 16-25", "M8-13L33-11L25-36Z"
    arrow = line(shaft, OUTLINE, 16) + _inked(head) + line(shaft, _IVORY, 8)
    halves = linear([(0.45, GLASS["blue"].body), (0.55, GLASS["yellow"].body)], (0, 0, 1, 0))
    return around(arrow, 2) + _bead(0, 0, 10, halves)


def _crosshair():
    return _inked_line(_disc(25) + "M0-36V-16M0 36V16M-36 0H-16M36 0H16", 6) + _bead(0, 0, 5, "#ff3030")


def _bomb():
    iron = radial(["#8498ae", "#2c3850", "#080c14"], 0.66, 0.3, 0.75)
    body = circle(-3, 6, 31, "#fff4d8") + _bead(-3, 6, 23, iron)
    return _inked_line("M12-12L22-24", 8) + body + sparkle(25, -28, 20, "#ffc030")


def _triplet():
    pearl = radial(["#ffffff", "#fff4d8", "#e0b060"], 0.62, 0.34, 0.75)
    links = _inked_line("M0-20L19 13H-19Z", 4)
    return links + "".join(_bead(x, y, 12, pearl) for x, y in ((0, -20), (19, 13), (-19, 13)))


# By the word in each item's frame name.
ITEM_SYMBOLS = {
    "jiansu": _hourglass(),
    "tingzhi": _hand(),
    "huixi": _rewind(),
    "bianshen": _transform(),
    "juji": _crosshair(),
    "zhadan": _bomb(),
    "tongse": _triplet(),
}

# The colour-blind marbles' symbols are set into the glass: enamel in a bevelled brass bezel, with a dark groove
# round it that keeps the silhouette sharp on any glass. The palest marbles carry dark enamel, for contrast in grey.
_JET = radial(["#1e525c", "#072630", "#020c12", "#000406"], 0.66, 0.3, 0.8)
_GROOVE, _BEZEL, _SHINE = 14, 7, 0.5


def _inlaid(outline, fill=_IVORY):
    groove = line(outline, OUTLINE, _GROOVE, stroke_opacity=0.95)
    bezel = brass(line(outline, SHEEN, _BEZEL), 1.1, shadow=1.4)
    return groove + bezel + enamel(path(outline, fill, fill_rule="evenodd"), 2.4, _SHINE)


def _inlaid_line(outline, width, fill=_IVORY):
    groove = line(outline, OUTLINE, width + _GROOVE, stroke_opacity=0.95)
    bezel = brass(line(outline, SHEEN, width + _BEZEL), 1.1, shadow=1.4)
    return groove + bezel + enamel(line(outline, fill, width), 2.4, _SHINE)


# Their silhouettes differ at any rotation.
COLOUR_SYMBOLS = {
    "red": _inlaid("M0 29C-44 0-26-36 0-14C26-36 44 0 0 29Z"),
    "yellow": _inlaid(polygon(star_points(35, 0.46)), _JET),
    "green": _inlaid("M0-32L28 18H-28Z"),
    "blue": _inlaid("M-21-21H21V21H-21Z"),
    "purple": place(_inlaid("M10-29A30 30 0 1 0 27 15A25 25 0 0 1 10-29Z"), 1, 0),
    "orange": _inlaid("M-8-29H8V-8H29V8H8V29H-8V8H-29V-8H-8Z"),
    "pink": _inlaid_line(_disc(23), 14, _JET),
}
