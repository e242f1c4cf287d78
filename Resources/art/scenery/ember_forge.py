"""World 4: a crust of basalt over lava, with the forge's pipes and gears round it."""
from kit.filters import blur, warp
from kit.ground import LAVA, grained, mottled, veins
from kit.layout import cells, chance, lattice, patchiness
from kit.light import firefly, light_pool
from kit.materials import gear
from kit.palette import BRASS, COPPER, STEEL, mix
from kit.stone import BASALT, crystals, rockery, stone
from kit.svg import blend, circle, group, path, radial, rect, rounded_polygon
from scenery import stage
from scenery.machinery import furnace_grate, gauge, pipes, valve

LANTERNS = [(1444, 672, 0.88), (236, 140, 0.78)]
EMBER_CRYSTAL = ["#400810", "#a01c14", "#f05818", "#ffb040", "#fff4c0"]
# The open pools of lava: x, y, radius.
POOLS = [(1470, 150, 120), (1530, 400, 95), (180, 470, 100), (560, 790, 115), (1120, 800, 120), (760, -6, 92),
         (60, 250, 110), (1640, 640, 100)]


def _over_pool(x, y):
    return any((x - pool_x) ** 2 + (y - pool_y) ** 2 < radius**2 for pool_x, pool_y, radius in POOLS)


def _lava():
    """Molten under the whole floor, but nearly cold in the middle."""
    cooling = radial([(0, "#140608", 0.95), (0.62, "#1c0606", 0.86), (1, "#400a04", 0.35)], radius=0.52)
    molten = mottled(stage.EVERYWHERE, LAVA, 0.014) + group(veins(stage.EVERYWHERE, "#701004", 0.03, 7, 2, 2), opacity=0.6)
    heat = "".join(
        circle(x, y, radius * 1.2, radial([(0, "#ffd040", 0.75), (0.6, "#ff7010", 0.45), (1, "#ff5008", 0)]))
        for x, y, radius in POOLS
    )
    return molten + rect(0, 0, stage.WIDTH, stage.HEIGHT, fill=cooling) + heat


def _crust():
    centres = lattice(0, 0, stage.WIDTH, stage.HEIGHT, 84, 0.4)
    centres += [
        (x, y) for x, y in lattice(0, 0, stage.WIDTH, stage.HEIGHT, 61, 0.45)
        if stage.inset(x, y) < 110 or patchiness(x, y, 120) > 0.6
    ]
    plates = "".join(
        path(rounded_polygon(corners, 0.14), mix("#2a2228", "#463a3e", chance(x, y).random()))
        for (x, y), corners in cells(centres, 1.7, 84)
        if not _over_pool(x, y)
    )
    return stone(group(plates, warp(0.05, 9)), 3, 0.3, 2, 0.06)


def _works():
    drawn = "".join(gear(*wheel) for wheel in (
        (200, 300, 66, 14, 6, STEEL), (268, 232, 34, 9, 0, COPPER), (1490, 548, 76, 16, 6, STEEL),
        (850, 782, 78, 16, 6, STEEL), (752, 748, 36, 9, 0, BRASS), (1090, 26, 70, 15, 5, STEEL),
        (1600, 280, 70, 15, 5, COPPER),
    ))
    drawn += pipes([
        [(-30, 40), (420, 40), (420, 78), (610, 78), (610, -30)], [(1200, -30), (1200, 62), (1340, 62), (1340, -30)],
        [(1700, 742), (1290, 742), (1290, 810)], [(1560, -30), (1560, 800)],
    ])
    drawn += furnace_grate(372, 730, 46) + furnace_grate(950, 58, 34)
    return drawn + gauge(515, 78, 27) + valve(1270, 62, 28) + gauge(1366, 738, 24, -30) + valve(1560, 470, 32)


def background():
    rocks = [(x, y, rng.uniform(20, 40)) for x, y, _, rng in stage.border("slag", 130, 8) if not _over_pool(x, y)]
    scene = _lava() + _crust() + grained("".join(rockery(*rock, BASALT) for rock in rocks), 1.6, 0.14)
    scene += _works()
    for x, y, height in ((182, 620, 62), (1384, 120, 46), (690, 764, 50), (1484, 300, 54), (980, 770, 44)):
        scene += crystals(x, y, height, EMBER_CRYSTAL)
    scene = stage.lit(scene, LANTERNS, "#ffb070", "#403070")
    glare = "".join(circle(x, y, radius, "#ff4808") for x, y, radius in POOLS)
    scene += blend(group(glare, blur(44, 0.2)), "screen", 0.3)
    scene += "".join(light_pool(x, y, radius * 2.4, "#ff8030", 0.5) for x, y, radius in POOLS)
    return scene + "".join(
        firefly(x, y, rng.uniform(4, 10), "#ff9030") for x, y, rng in stage.scatter("embers", 70, most=150)
    )


def pictures():
    corner = gear(-6, 6, 112, 20, 6, STEEL) + gear(-6, 6, 48, 10, 0, BRASS)
    side = gear(60, 250, 100, 19, 6, STEEL) + gear(88, 408, 64, 13, 5, COPPER)
    side += pipes([[(118, -30), (118, 800)], [(-30, 560), (56, 560), (56, 800)]], 34)
    side += gauge(118, 170, 34) + valve(118, 520, 36)
    yield from stage.world_pictures(4, background(), corner, (stage.LEFT, stage.HEIGHT), {"l": side})
