"""World 5: a frozen lake among snow banks, firs and ice crystals."""
from math import pi

from kit.filters import blur, warp
from kit.flowers import fruit
from kit.ground import drifts, grained, mottled, veins
from kit.layout import blob, cells, chance, lattice, roughen, sprinkle
from kit.materials import gear, gear_outline, sparkle
from kit.palette import CRIMSON, STEEL
from kit.plants import fern
from kit.stone import SLATE, crystals, rockery
from kit.svg import around, circle, group, line, linear, path, place, polygon, rounded_polygon
from scenery import stage

LANTERNS = [(222, 662, 0.92), (1440, 672, 0.84), (240, 140, 0.74)]
LAKE = ["#0e2450", "#153668", "#1e4c80", "#2c6494"]
FIR = ("#04141e", "#082c38", "#10484c", "#2c7068", "#80b8b0", "#e8f8ff")


def _under_ice():
    """Gears and bubbles, frozen in."""
    wheels = "".join(
        place(path(gear_outline(radius, teeth, spokes=6), "#06142e", fill_rule="evenodd"), x, y)
        for x, y, radius, teeth in ((1010, 430, 150, 24), (818, 310, 84, 14), (470, 500, 96, 16))
    )
    bubbles = "".join(
        circle(*at, rng.uniform(1.2, 5), "#b0e0ff", fill_opacity=0.12, stroke="#c8ecff", stroke_opacity=0.22)
        for x, y, rng in stage.scatter("bubbles", 30, 80)
        for at in sprinkle(x, y, 36, 7)
    )
    return group(wheels, blur(2.5, 0.1), opacity=0.36) + bubbles


def _cracks():
    sheets, cracks = "", ""
    for (x, y), corners in cells(lattice(100, 0, 1460, stage.HEIGHT, 150, 0.45), 0, 170):
        sheen = round(chance(x, y).uniform(0.04, 0.2), 2)
        sheets += path(polygon(corners), linear([(0, "#a0dcff", sheen), (0.7, "#a0dcff", 0)], (1, 0, 0, 1)))
        cracks += polygon(corners)
    depth = place(line(cracks, "#70b8f0", 7, opacity=0.12), -2, 4) + place(line(cracks, "#06142e", 1.6, opacity=0.4), -1, 1.4)
    crazing = group(veins(stage.EVERYWHERE, "#b0e0ff", 0.008, 40, 6, 4), opacity=0.2)
    return group(sheets + depth + line(cracks, "#c8ecff", 1.1, opacity=0.45), warp(0.035, 13, octaves=3)) + crazing


def _frost_star(x, y, radius):
    arm = line("M0 0V-30M0-11l-8-6M0-11l8-6M0-20l-5-5M0-20l5-5", "#dcf4ff", 1.3)
    return place(group(around(arm, 6), opacity=0.3), x, y, radius / 30, x)


def _banks(mounds):
    return "".join(
        path(rounded_polygon(roughen(blob(x, y, radius, 8, 0.2, 0.8), 1, 0.2)), "#000000") for x, y, radius in mounds
    )


def fir_top(x, y, radius):
    """A frosted fir, seen from above."""
    return "".join(
        fern(x, y + tier / 10, radius * share, x + tier, pi * (1 - 1 / count), FIR, tone, count,
             breadth=0.19, sweep=0.95, pairs=16)
        for tier, (share, count, tone) in enumerate(((1, 13, 0.34), (0.74, 11, 0.52), (0.46, 8, 0.7)))
    )


def _berries(x, y):
    return "".join(fruit(*at, 4.2, CRIMSON) for at in sprinkle(x, y, 15, 6))


def background():
    low = [(x, y, rng.uniform(60, 104)) for x, y, _, rng in stage.border("snow", 84, -10)]
    low += [(x, y, 130) for x, y, _ in stage.wings("snow", 100)]
    high = [(x, y, rng.uniform(44, 74)) for x, y, _, rng in stage.border("drifts", 170, -22)]
    scene = mottled(stage.EVERYWHERE, LAKE, 0.005) + _under_ice() + _cracks()
    scene += "".join(_frost_star(x, y, rng.uniform(9, 24)) for x, y, rng in stage.scatter("frost", 40, 60, 190))
    scene += group(_banks(low).replace("#000000", "#a8d4f4"), blur(30, 0.1), opacity=0.6)
    scene += gear(216, 400, 72, 15, 6, STEEL) + gear(1440, 470, 58, 13, 5, STEEL) + gear(900, 716, 50, 11, 5, STEEL)
    scene += grained(drifts(_banks(low), depth=12) + drifts(_banks(high)), 0.3, 0.45)
    scene += grained("".join(
        rockery(x, y, rng.uniform(14, 26), SLATE) for x, y, _, rng in stage.border("rocks", 330, 36)
    ))
    scene += "".join(fir_top(x, y, rng.uniform(84, 108)) for x, y, rng in stage.wings("firs", 150, 80))
    for x, y, _, rng in stage.border("firs", 190, -4):
        scene += fir_top(x, y, rng.uniform(54, 82)) + (_berries(x + 30, y - 24) if rng.random() < 0.5 else "")
    scene += "".join(
        crystals(x, y + 20, rng.uniform(44, 76)) for x, y, _, rng in stage.border("crystals", 270, 40)
    )
    glints = "".join(sparkle(x, y, rng.uniform(3, 8), "#c0e8ff") for x, y, rng in stage.scatter("glints", 60, most=130))
    return stage.lit(scene, LANTERNS, "#c8c8f0", "#1c2c8c") + glints


def pictures():
    corner = fir_top(0, 0, 124) + _berries(-40, 70)
    sides = {
        side: "".join(fir_top(x, y, 118) for x, y, _, _ in stage.down_side(side, 150, 100)) for side in "lr"
    }
    yield from stage.world_pictures(5, background(), corner, (stage.RIGHT, 0), sides)
