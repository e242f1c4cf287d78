"""The boss arena: the face of a great clock, above the pit of its works."""
from kit.filters import drop_shadow
from kit.ground import mottled, veins
from kit.light import firefly, light_pool
from kit.materials import SHEEN, brass, gear, rivet_ring
from kit.package import single
from kit.palette import BRASS, COPPER, OLD_BRASS, STEEL
from kit.plants import PLUM, leaf
from kit.layout import beside, chance, curve
from kit.stone import slab_ring, stone
from kit.svg import around, circle, element, group, line, mask, path, place, polar, polygon, radial, rect, ring
from scenery import stage
from scenery.machinery import furnace_grate, gauge, pipes

LANTERNS = [(226, 660, 0.9), (1438, 660, 0.9), (250, 150, 0.76), (1414, 150, 0.76)]
DIAL_RADIUS = 610
HOURS = ("XII", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI")
VIOLET_FIRE = ("#ffe8ff", "#d050f0", "#501090")
VENT_RADIUS = 44
VENT_REACH = VENT_RADIUS * 1.04  # The outer edge of its rim.


def _pit():
    drawn = mottled(stage.EVERYWHERE, ["#0c0414", "#30083c", "#781858", "#d04838"], 0.008)
    for metal, spacing, out in ((STEEL, 210, 110), (COPPER, 250, 0)):
        drawn += "".join(
            gear(x, y, rng.uniform(74, 110), 17, 6, metal, rng.random())
            for x, y, rng in stage.wings(out, spacing, out)
        )
    return drawn


def _dial():
    courses = ((0, 90, 1), (90, 170, 12), (170, 250, 24), (250, 350, 12), (350, 430, 36), (430, 510, 48),
               (510, 570, 60))
    slabs = circle(0, 0, 88, "#30243e") + "".join(
        slab_ring(inner, outer, count, *(("#1c2438", "#24324a") if inner == 250 else ("#2a2038", "#40304c")))
        for inner, outer, count in courses[1:]
    )
    floor = group(circle(0, 0, DIAL_RADIUS - 20, "#0c0812"), drop_shadow(6, 22, 0.9, margin=0.1))
    floor += stone(slabs + slab_ring(570, DIAL_RADIUS, 64, "#54485c", "#786878"), 1.8, 0.2, 2)
    return floor + group(veins(circle(0, 0, 570, "#000000"), "#b898d8", 0.007, 30, 5, 4), opacity=0.13)


def _inlay():
    """The brass set into the floor, dim enough for marbles to roll over."""
    numerals = "".join(
        place(element("text", hour, y=-280, font_family="League Spartan", font_weight=700, font_size=56,
                      text_anchor="middle", fill=SHEEN), rotation=index * 30)
        for index, hour in enumerate(HOURS)
    )
    rays = around(path("M-13-90L0-168L13-90Z", SHEEN), 12) + around(line("M0-356V-372", "#e0e0e0", 3), 60)
    circles = "".join(ring(radius, 5, SHEEN) for radius in (90, 250, 350))
    rim = brass(ring(570, 11, SHEEN), 2.4) + rivet_ring(570, 72, 3)
    return group(brass(numerals + rays + circles, 1.2, OLD_BRASS, 1), opacity=0.42) + rim


def _creeper(course):
    rng = chance("creeper", *course[0])
    samples = curve(course, 11)
    return line(polygon(samples, False), "#240c18", 4) + "".join(
        leaf(*beside(sample, 0), rng.uniform(22, 38), sample[2] + rng.choice((-1, 1)) * rng.uniform(0.5, 1.3),
             rng.uniform(0.35, 0.68), PLUM)
        for sample in samples
    )


def _vent(x, y):
    """A furnace vent, whose steel rim catches the violet fire on its inner lip."""
    lip = ring(VENT_RADIUS * 0.81, 1.6, "#e9a0ff", opacity=0.55)
    return furnace_grate(x, y, VENT_RADIUS, VIOLET_FIRE) + place(lip, x, y)


def _vent_light(x, y):
    """The vent's light on the floor round it.

    It brightens by colour dodge, which would bleach the vent's own steel to a pale lilac, so it fades in just
    outside the rim, and the rim stands as dark metal against the lit floor.
    """
    inner = VENT_REACH / 250
    keep = radial([(0, "#000000"), (inner, "#000000"), (inner * 1.22, "#ffffff")])
    area = rect(x - 250, y - 250, 500, 500, fill=keep)
    return mask(light_pool(x, y, 240, "#c060f0", 0.55), area)


def background():
    scene = _pit() + place(_dial() + _inlay(), *stage.CENTRE)
    vents = [polar(590, bearing, *stage.CENTRE) for bearing in (0, 3.1416)]
    scene += "".join(_vent(x, y) for x, y in vents)
    for course in ([(130, 560), (230, 740), (400, 760), (520, 780)], [(1540, 560), (1440, 745), (1270, 755), (1150, 785)],
                   [(140, 260), (200, 90), (380, 24), (520, -10)], [(1530, 270), (1460, 80), (1290, 26), (1150, -10)]):
        scene += _creeper(course)
    scene = stage.lit(scene, LANTERNS, "#f0a0c0", "#302080")
    scene += "".join(_vent_light(x, y) for x, y in vents)
    scene += light_pool(832, 170, 460, "#a070c0", 0.4)
    return scene + "".join(
        firefly(x, y, rng.uniform(4, 10), "#f090ff") for x, y, rng in stage.scatter("arena", 50, most=120)
    )


def _foreground():
    """Pipes and creepers that frame the arena on wide screens."""
    left = gear(40, 120, 92, 18, 6, BRASS) + gear(30, 640, 104, 20, 6, BRASS)
    right = gear(1624, 120, 92, 18, 6, BRASS) + gear(1634, 640, 104, 20, 6, BRASS)
    columns = pipes([[(x, -30), (x, 800)] for x in (104, 1560)], 36, STEEL)
    creepers = "".join(
        _creeper([(x + (-22, 20)[step % 2], step * 100 - 20) for step in range(9)]) for x in (104, 1560)
    )
    return left + right + columns + creepers + gauge(104, 384, 34) + gauge(1560, 384, 34, -50)


def pictures():
    size = (stage.WIDTH, stage.HEIGHT)
    yield single(stage.file_name("bossbg1"), *size, background(), stage.BACKGROUND_DENSITY)
    yield single(stage.file_name("bossbgtree_1"), *size, _foreground())
