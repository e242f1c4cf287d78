"""Pipes, gauges and grates, for the forge and the boss arena."""
from math import hypot

from kit.filters import drop_shadow, inner_shadow
from kit.light import ground_shade
from kit.materials import SHEEN, brass, glow, rivet_ring
from kit.palette import COPPER, STEEL, ramp
from kit.svg import around, circle, clip, group, line, path, place, polygon, radial, rect, ring
from kit.lantern import TURNED_BRASS


def pipes(runs, width=26, metal=COPPER):
    """Round pipes with brass collars. Each run is a list of corners joined by level or upright lengths."""
    drawn = ""
    for corners in runs:
        outline = polygon(corners, False)
        for step, tone in enumerate((0.05, 0.2, 0.36, 0.46, 0.54, 0.62, 0.72, 0.86)):
            shift = step * width / 40
            drawn += place(line(outline, ramp(metal, tone), width * (1 - step / 7.7)), shift, -shift)
        collar = rect(-width * 0.64, -5, width * 1.28, 10, 3, TURNED_BRASS, stroke="#1c0c04")
        for (x, y), (next_x, next_y) in zip(corners, corners[1:]):
            length = hypot(next_x - x, next_y - y)
            for along in (width / length, 1 - width / length, *([0.5] if length > 200 else [])):
                at = (x + (next_x - x) * along, y + (next_y - y) * along)
                drawn += place(collar, *at, 1, 0 if x == next_x else -90)
    return group(drawn, drop_shadow(9, 6, 0.7, margin=0.5))


def gauge(x, y, radius, reading=40):
    face = circle(0, 0, 26, radial(["#fff8dc", "#e8d0a0", "#94744c"], 0.42, 0.56, 0.6))
    face += around(line("M0-22V-18", "#40240c", 1.4), 12) + line("M11-15A19 19 0 0 1 19 0", "#d03020", 3)
    face += place(path("M-2 5L0-20L2 5Z", "#a01818"), rotation=reading) + circle(0, 0, 3, "#40240c")
    return place(ground_shade(0, 0, 30) + face + brass(ring(28, 7, SHEEN), 1.6), x, y, radius / 30)


def valve(x, y, radius):
    wheel = ring(26, 8, SHEEN) + around(rect(-3, -26, 6, 26, fill=SHEEN), 5) + circle(0, 0, 8, SHEEN)
    return place(brass(wheel, 2, COPPER, 5), x, y, radius / 30)


def furnace_grate(x, y, radius, fire=("#fff0a0", "#ff9020", "#b02006")):
    """A round vent sunk into the floor: dark iron bars across a shaft that glows from deep inside.

    The glow spills round the rim but not over the bars, which stand dark against the fire.
    """
    hot, body, deep = fire
    shaft = circle(0, 0, 44, radial([(0, hot), (0.4, body), (0.85, deep), (1, "#12060a")], 0.45, 0.55, 0.55))
    shaft = group(shaft, inner_shadow(5, 6, 0.9))
    bars = "".join(rect(at - 4.5, -50, 9, 100, 2, "#6a6a6a") for at in range(-27, 28, 18))
    bars += rect(-50, -4, 100, 8, 2, "#6a6a6a")
    grille = clip(brass(bars, 1.4, STEEL, 3), circle(0, 0, 42))
    rim = brass(ring(46, 12, SHEEN), 2, STEEL, 4) + rivet_ring(46, 12, 2.4)
    return place(glow(0, 0, 95, body, 0.45) + shaft + grille + rim, x, y, radius / 50)
