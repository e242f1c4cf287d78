"""World 3: rippled sand in evening light, between terraces of red rock."""
from math import sin

from kit.filters import blur, drop_shadow, warp
from kit.ground import grained, terrain
from kit.layout import blob, patchiness, roughen, sprinkle
from kit.materials import gear
from kit.palette import OLD_BRASS, ramp
from kit.plants import BLADE, PLUM, SEA_GREEN, rosette, tuft
from kit.stone import SANDSTONE, boulder, rockery, slab_ring, stone
from kit.svg import circle, group, line, linear, mask, path, place, polygon, radial, rect, rounded_polygon
from scenery import stage
from scenery.desert_life import DRY_GRASS, barrel_cactus, jar, prickly_pear

LANTERNS = [(226, 660, 0.92), (1446, 150, 0.82), (1436, 676, 0.78)]
SAND = ["#6a3a26", "#84492a", "#9a5c30", "#ac7038"]


def _crest(height, phase):
    return [
        (x, height + x * 0.22 + 46 * sin(x / 190 + phase) + 14 * sin(x / 71 + phase * 3))
        for x in range(-40, stage.WIDTH + 60, 14)
    ]


def _dunes():
    """Long crests with a shaded lee side, and the ripples between them."""
    lees, crests = "", ""
    for index, height in enumerate(range(-260, 760, 205)):
        crest = _crest(height, index * 1.9)
        foot = [(x - 20, y + 46 + 34 * sin(x / 150 + index)) for x, y in reversed(crest)]
        lees += path(polygon(crest + foot), "#3c1620")
        crests += path(polygon(crest + [(x + 10, y - 70) for x, y in reversed(crest)]), "#ffffff")
    windward = group(crests.replace("#ffffff", "#000000"))
    shade = mask(group(lees, blur(16, 0.1)), rect(0, 0, stage.WIDTH, stage.HEIGHT, fill="#ffffff") + windward)
    ripples = "".join(polygon(_crest(height, height / 108), False) for height in range(-440, 840, 13))
    ridges = place(line(ripples, "#401810", 3.6, opacity=0.3), -1, 3) + line(ripples, "#ffc880", 1.8, opacity=0.26)
    return group(ridges, warp(0.022, 26, softness=0.7)) + group(shade, opacity=0.42)


def _sun_dial():
    """A paved dial that the sand has all but buried."""
    rings = slab_ring(110, 150, 18, "#8c5430", "#a86c3c", 1.8) + slab_ring(150, 176, 30, "#7c4428", "#985c34", 1.8)
    bare = "".join(
        circle(x, y, 70, radial([(0.4, "#ffffff", 0.85), (1, "#ffffff", 0)]))
        for x, y in ((700, 340), (750, 270), (840, 250), (970, 440), (920, 530), (690, 430), (830, 560))
    )
    return mask(stone(place(rings, 832, 400), 1.6, 0.25, 2), bare)


def terraces(outcrops):
    """Stepped outcrops, each an (x, y, radius)."""
    drawn = ""
    for level, share in enumerate((1, 0.82, 0.62, 0.4)):
        outlines = [
            rounded_polygon(roughen(blob(x + level * 2, y - level * 7, radius * share, 8, 0.14), 2, 0.15), 0.16)
            for x, y, radius in outcrops
        ]
        top = linear([ramp(SANDSTONE, 0.6 + level * 0.1), ramp(SANDSTONE, 0.46 + level * 0.1)], (1, 0, 0, 1))
        layer = "".join(
            place("".join(path(outline, ramp(SANDSTONE, tone)) for outline in outlines), -drop * 0.4, drop)
            for drop, tone in ((13, 0.12), (10, 0.3), (7, 0.2), (4, 0.38))
        )
        layer += place("".join(path(outline, SANDSTONE[4]) for outline in outlines), 1, -1.2)
        layer += "".join(path(outline, top) for outline in outlines)
        drawn += group(layer, drop_shadow(9, 6, 0.55, "#200810", 0.15))
    return grained(drawn, 1.5, 0.09)


def _plant(x, y, rng, size):
    kind = rng.random()
    if kind < 0.3:
        return barrel_cactus(x + size * 0.45, y - size * 0.2, size * 0.28) + barrel_cactus(x, y, size * 0.42)
    if kind < 0.6:
        return prickly_pear(x, y + size * 0.3, size * 1.15)
    return rosette(x, y, size * 0.9, SEA_GREEN if kind < 0.88 else PLUM, 0.62, BLADE, 26)


def _litter():
    drawn = ""
    for x, y, rng in stage.scatter("litter", 190):
        if patchiness(x, y, 130) > 0.25 or stage.inset(x, y) < 120:
            if rng.random() < 0.45:
                drawn += tuft(x, y, rng.uniform(11, 22), DRY_GRASS, 0.6, 12)
            else:
                drawn += "".join(boulder(*at, rng.uniform(2.5, 7), SANDSTONE) for at in sprinkle(x, y, 26, 3))
    return drawn


def background():
    outcrops = [(x, y, rng.uniform(105, 140)) for x, y, rng in stage.wings("cliffs", 150, 70)]
    outcrops += [(x, y, rng.uniform(62, 104)) for x, y, _, rng in stage.border("cliffs", 170, -24)]
    scene = terrain(stage.EVERYWHERE, SAND, ".004 .008", 7, 0.4) + _dunes() + _sun_dial() + _litter()
    scene += gear(232, 420, 84, 17, 6, OLD_BRASS) + gear(1420, 330, 60, 13, 5, OLD_BRASS)
    scene += gear(1010, 742, 70, 15, 6, OLD_BRASS) + terraces(outcrops)
    scene += grained("".join(
        rockery(x, y, rng.uniform(11, 20), SANDSTONE) for x, y, _, rng in stage.border("scree", 260, 84)
    ))
    scene += "".join(_plant(x, y, rng, rng.uniform(42, 62)) for x, y, _, rng in stage.border("plants", 150, 36))
    scene += jar(306, 712, 62, -8) + jar(352, 738, 44, 60) + jar(1368, 722, 54, 6)
    return stage.lit(scene, LANTERNS, "#ffc070", "#482878")


def _side(side):
    rocks = terraces([(x, y, rng.uniform(92, 108)) for x, y, _, rng in stage.down_side(side, 110, 105)])
    return rocks + "".join(_plant(x, y, rng, 60) for x, y, _, rng in stage.down_side(side, 190, 44))


def pictures():
    corner = terraces([(-8, -4, 100)]) + rosette(30, 78, 40, SEA_GREEN, 0.62, BLADE, 26)
    sides = {side: _side(side) for side in "lr"}
    yield from stage.world_pictures(3, background(), corner, (stage.LEFT, 0), sides)
