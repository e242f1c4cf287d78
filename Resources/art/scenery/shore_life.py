"""What lives in the tide pools."""
from math import pi

from kit.layout import chance
from kit.light import ground_shade
from kit.materials import star_points
from kit.palette import ramp
from kit.plants import fern
from kit.svg import around, circle, ellipse, line, linear, path, place, polar, polygon, radial, rounded_polygon

CORAL_RED = ("#4a0c20", "#a82c3c", "#f0645c", "#ffc0a0")
CORAL_VIOLET = ("#28104c", "#642c98", "#b064d0", "#f4c8f8")
CORAL_GOLD = ("#4c2408", "#b06818", "#f0ac38", "#fff0b0")
CORAL_MINT = ("#06343c", "#128478", "#48d0a8", "#d4ffe8")
CORALS = (CORAL_RED, CORAL_VIOLET, CORAL_GOLD, CORAL_MINT)


def coral(x, y, height, direction, colours):
    """A branching coral that grows from (x, y)."""
    rng = chance("coral", x, y)
    tips = [((x, y), direction + turn) for turn in (-0.8, 0, 0.8)]
    shade, branches = "", ""
    for level in range(4):
        grown = [(polar(height * rng.uniform(0.2, 0.32), heading, *at), heading) for at, heading in tips]
        outline = "".join(polygon([old[0], new[0]], False) for old, new in zip(tips, grown))
        width = height * (0.115 - level * 0.017)
        shade += line(outline, "#020c18", width * 1.3, stroke_opacity=0.35)
        branches += line(outline, ramp(colours, 0.25 + level * 0.14), width)
        branches += place(line(outline, ramp(colours, 0.5 + level * 0.16), width * 0.4), width / 5, -width / 5)
        tips = [(at, heading + side * rng.uniform(0.2, 0.6)) for at, heading in grown for side in (-1, 1)]
    return place(shade, -height / 20, height / 14) + branches


def anemone(x, y, radius, colours):
    rng = chance("anemone", x, y)
    drawn = ground_shade(x, y, radius * 0.9) + circle(x, y, radius * 0.7, colours[0])
    for share, count, tone in ((1, 26, 0.35), (0.76, 20, 0.55), (0.5, 13, 0.72)):
        for index in range(count):
            bearing = (index + rng.random()) * 2 * pi / count
            tip = polar(radius * share * rng.uniform(0.85, 1.1), bearing + 0.25, x, y)
            arm = [polar(radius * 0.18, bearing, x, y), polar(radius * share * 0.6, bearing, x, y), tip]
            drawn += line(polygon(arm, False), ramp(colours, tone), radius / 8)
            drawn += circle(*tip, radius / 13, ramp(colours, tone + 0.35))
    return drawn + circle(x, y, radius * 0.16, colours[0], stroke=colours[2])


def starfish(x, y, radius, colours=CORAL_RED):
    body = path(rounded_polygon(star_points(30, 0.34), 0.3), radial(colours[:0:-1]), stroke=colours[0])
    beads = around("".join(circle(0, -at, 1.9 - at / 20, "#fff0d8") for at in (5, 10, 15, 20)), 5)
    return ground_shade(x, y, radius * 0.6) + place(body + beads, x, y, radius / 26, x * 7)


def scallop(x, y, radius):
    rib = path("M0 9L-2.6-8Q0-12 2.6-8Z", linear(["#fff4e4", "#f0b8a0", "#a8645c"]), stroke="#8c5448",
               stroke_width=0.4)
    fan = "".join(place(place(rib, 0, -9), 0, 9, 1, turn) for turn in (-42, 42, -28, 28, -14, 14, 0))
    return ground_shade(x, y, radius, 1, 0.5) + place(path("M-5 10H5L3 4H-3Z", "#c88c78") + fan, x, y, radius / 10, x * 13)


def fish(x, y, length, rotation, colour):
    body = path("M50 0C30-20-10-16-32-2L-52-15Q-44 0-52 15L-32 2C-10 16 30 20 50 0", colour)
    fins = ellipse(14, -16, 12, 4, colour, 40) + ellipse(14, 16, 12, 4, colour, -40)
    return place(body + fins, x, y, length / 100, rotation)


def palm_leaves(x, y, length, direction, spread=0.9, count=5, tone=0.5):
    return fern(x, y, length, direction, spread, tone=tone, count=count, breadth=0.3, sweep=0.85, pairs=22)
