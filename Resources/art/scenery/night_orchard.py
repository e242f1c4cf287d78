"""World 6: a moonlit lawn under trees whose fruit glows."""
from math import pi

from kit.filters import blur
from kit.flowers import LILAC, ROSE, SKY, flower, fruit, toadstool
from kit.ground import grained, terrain
from kit.layout import beside, chance, curve, patchiness, sprinkle, blob
from kit.light import firefly, light_pool
from kit.materials import gear
from kit.palette import OLD_BRASS, TEAL, VIOLET, mix
from kit.plants import INDIGO, SEA_GREEN, bush, clover, fern, leaf, tuft
from kit.stone import rockery, slab_ring, stone
from kit.svg import blend, ellipse, group, path, place, polar, rounded_polygon
from scenery import stage

LANTERNS = [(226, 664, 0.92), (1444, 672, 0.85), (1440, 150, 0.74)]
LAWN = ["#0e1230", "#161e46", "#1e2c58", "#284068", "#345874"]
BLOSSOM = ("#140a2c", "#341858", "#602c84", "#9850a8", "#d488cc", "#ffd8f0")
MOONSTONE = ["#0c0c24", "#202448", "#3c4470", "#646c9c", "#a0acd4"]
NIGHT_GRASS = ("#080c24", "#142450", "#244474", "#386c94", "#70b0c0")


def _stepping_stones():
    rng = chance("steps")
    slabs = place(slab_ring(104, 140, 17, "#283058", "#3c4470", 2.4), 832, 400)
    for course in ([(690, 420), (540, 490), (400, 440), (250, 520)], [(975, 380), (1130, 300), (1280, 350), (1430, 280)]):
        for sample in curve(course, 50)[1:]:
            outline = rounded_polygon(blob(*beside(sample, rng.uniform(-9, 9)), rng.uniform(19, 25), 7), 0.34)
            slabs += path(outline, mix("#283058", "#3c4470", rng.random()))
    return stone(slabs, 2, 0.24, 2)


def _undergrowth():
    drawn = ""
    for x, y, rng in stage.scatter("night lawn", 1300):
        drift = patchiness(x + 90, y, 80)
        if drift > 0.62:
            drawn += "".join(clover(*at, 3.2, INDIGO, rng.uniform(0.42, 0.62)) for at in sprinkle(x, y, 18, 4))
        elif drift < -0.8:
            drawn += flower(x, y, rng.uniform(3, 5.5), SKY, tone=0.6)
        elif rng.random() < 0.62:
            drawn += tuft(x, y, rng.uniform(9, 17), NIGHT_GRASS, rng.uniform(0.42, 0.68))
        elif stage.inset(x, y) < rng.uniform(60, 260):
            drawn += "".join(leaf(*at, 8, rng.uniform(0, 6), 0.8, BLOSSOM, width=52) for at in sprinkle(x, y, 30, 3))
    return drawn


def fruit_tree(x, y, radius):
    """A crown of several boughs, either in blossom or hung with glowing fruit."""
    rng = chance("tree", x, y)
    flowering = rng.random() < 0.42
    colours = BLOSSOM if flowering else INDIGO
    boughs = [polar(radius * 0.52, x + index * 2 * pi / 5, x, y) for index in range(5)] + [(x + 4, y - 5)]
    drawn = "".join(bush(*at, radius * rng.uniform(0.42, 0.54), colours, 0.5, 15) for at in boughs)
    for index in range(int(radius / (3 if flowering else 11))):
        at = polar(radius * 0.9 * rng.random() ** 0.45, index * 2.4, x, y)
        if flowering:
            drawn += flower(*at, rng.uniform(5, 8), rng.choice((ROSE, LILAC, ROSE)))
        else:
            drawn += fruit(*at, rng.uniform(6, 8.5), shine=0.55) + leaf(at[0], at[1] - 6, 10, -0.7, 0.7, SEA_GREEN)
    return drawn


def _toadstools():
    drawn = ""
    for x, y, _, rng in stage.border("toadstools", 300, 74):
        colours = rng.choice((TEAL, TEAL, VIOLET))
        drawn += light_pool(x, y, 110, colours[1], 0.6)
        for across, down, height in ((0, 0, 36), (22, 10, 23), (-18, 12, 17)):
            drawn += toadstool(x + across, y + down, height, colours, 0.22)
    return drawn


def background():
    beams = "".join(
        ellipse(x, y, rng.uniform(70, 170), rng.uniform(20, 44), "#8098d0", -38)
        for x, y, rng in stage.scatter("moonbeams", 14, 120)
    )
    scene = terrain(stage.EVERYWHERE, LAWN, 0.008, 10, 0.85, 7) + _stepping_stones() + _undergrowth()
    scene += blend(group(beams, blur(22, 0.2)), "color-dodge", 0.42)
    scene += grained("".join(rockery(x, y, 19, MOONSTONE) for x, y, _, _ in stage.border("moonstones", 420, 80)))
    scene += gear(212, 380, 64, 14, 6, OLD_BRASS) + gear(1456, 470, 70, 15, 5, OLD_BRASS)
    scene += "".join(
        fern(x, y, rng.uniform(96, 130), inward, 1, SEA_GREEN, 0.42, 6)
        for x, y, inward, rng in stage.border("night ferns", 170, -10)
    )
    scene += _toadstools() + "".join(fruit_tree(x, y, 100) for x, y, _ in stage.wings("trees", 170, 100))
    scene += "".join(fruit_tree(x, y, rng.uniform(68, 92)) for x, y, _, rng in stage.border("trees", 190, -18))
    fireflies = "".join(
        firefly(x, y, rng.uniform(6, 13), "#a0ffe0") for x, y, rng in stage.scatter("night flies", 56, most=190)
    )
    return stage.lit(scene, LANTERNS, "#b8b0f0", "#202080") + fireflies


def pictures():
    side = "".join(fruit_tree(x, y, 108) for x, y, _, _ in stage.down_side("l", 140, 92))
    yield from stage.world_pictures(6, background(), fruit_tree(-4, -2, 112), (stage.LEFT, 0), {"l": side})
