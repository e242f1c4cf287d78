"""World 1: a mossy lawn with old paving, walled in by ferns and flowers."""
from kit.filters import blur, inner_shadow, warp
from kit.flowers import LILAC, MARIGOLD, ROSE, SKY, WHITE, flower, flower_head, lily_pad, spire, water_lily
from kit.ground import MOSS, grained, terrain, veins
from kit.layout import blob, cells, chance, lattice, patchiness, sprinkle
from kit.light import firefly
from kit.materials import gear
from kit.palette import OLD_BRASS, mix, ramp
from kit.plants import BLADE, GOLDEN, GREEN, PLUM, SEA_GREEN, bush, clover, fern, leaf, rosette, spray, tuft
from kit.stone import boulder, rockery, slab_ring, stone
from kit.svg import blend, circle, ellipse, group, path, place, radial, rounded_polygon
from scenery import stage

LANTERNS = [(222, 668, 0.95), (1452, 142, 0.85), (1440, 684, 0.8), (318, 104, 0.62)]


def _paving():
    """What is left of a round terrace and its paths, sunk into the moss."""
    rings = "".join(
        slab_ring(inner, inner + 38, count, "#35503e", "#4c6250", 2.2) for inner, count in ((96, 16), (134, 22))
    )
    flags = "".join(
        path(rounded_polygon(corners, 0.28), mix("#2e4c38", "#4c6250", chance(x, y).random()))
        for (x, y), corners in cells(lattice(0, 0, stage.WIDTH, stage.HEIGHT, 46), 3, 40)
        if patchiness(x + 300, y, 150) > 0.58 and abs(x - 832) + abs(y - 400) > 270
    )
    return stone(place(rings, 832, 400) + flags, 1.8, 0.26, 1.5)


def _cushions():
    mounds = "".join(
        circle(*point, rng.uniform(4, 11), ramp(MOSS, rng.uniform(0.45, 0.85)))
        for x, y, rng in stage.scatter("cushions", 150)
        for point in sprinkle(x, y, 20, 6)
    )
    return stone(group(mounds, warp(0.2, 7)), 3.5, 0.12, 1.5, 0.3)


def _undergrowth():
    drawn = ""
    for x, y, rng in stage.scatter("undergrowth", 1300):
        drift = patchiness(x, y, 70)
        if drift > 0.55:
            drawn += "".join(
                clover(*point, rng.uniform(2.4, 4), tone=rng.uniform(0.42, 0.66)) for point in sprinkle(x, y, 18, 4)
            )
        elif drift < -0.78:
            drawn += flower(x, y, rng.uniform(3, 5.5), rng.choice((WHITE, WHITE, SKY)), tone=0.65)
        elif rng.random() < 0.6:
            drawn += tuft(x, y, rng.uniform(8, 16), tone=rng.uniform(0.5, 0.7))
        elif rng.random() < 0.12:
            drawn += leaf(x, y, 13, rng.uniform(0, 6), 0.6, GOLDEN)
    return drawn


def _pond(x, y, radius):
    shore = blob(x, y, radius, 22, 0.07, 0.55)
    water = path(rounded_polygon(shore), radial(["#07303e", "#0c5460", "#1c7c78"]))
    drawn = group(water + group(veins(water, "#90f0e0", 0.035), opacity=0.25), inner_shadow(8, 5))
    drawn += grained("".join(boulder(*point, chance(*point).uniform(10, 19)) for point in shore))
    for across, down, size in ((-50, -22, 19), (-18, -6, 13), (44, -30, 16), (70, -8, 11), (8, -38, 10)):
        drawn += lily_pad(x + across, y + down, size)
    return drawn + water_lily(x - 48, y - 25, 15) + water_lily(x + 45, y - 32, 11, WHITE)


def _plant(x, y, inward, rng, size):
    """One of the border's plants, chosen by chance."""
    kind = rng.random()
    if kind < 0.36:
        return fern(x, y, size * 1.5, inward, 1, rng.choice((GREEN, GREEN, GOLDEN)), 0.48, 6)
    if kind < 0.64:
        return spray(x, y, size * 1.45, inward, rng.choice((GREEN, SEA_GREEN)), count=11)
    if kind < 0.8:
        return rosette(x, y, size, rng.choice((GOLDEN, SEA_GREEN)), 0.5, BLADE, 24)
    return rosette(x, y, size * 0.85, rng.choice((SEA_GREEN, PLUM)), 0.52)


def _border():
    drawn = "".join(
        bush(x, y, rng.uniform(74, 96), rng.choice((GREEN, SEA_GREEN)), 0.4, 21)
        for x, y, rng in stage.wings("hedge", 110)
    )
    drawn += "".join(
        bush(x, y, rng.uniform(42, 66), rng.choice((GREEN, GREEN, SEA_GREEN)))
        for x, y, _, rng in stage.border("hedge", 100, -14)
        if not (y > 700 and 960 < x < 1240)
    )
    for x, y, radius, teeth, spokes in ((176, 400, 78, 16, 6), (236, 312, 38, 9, 0), (1496, 500, 84, 18, 6),
                                        (1424, 596, 42, 10, 5), (1010, 40, 58, 13, 5)):
        drawn += gear(x, y, radius, teeth, spokes, OLD_BRASS)
    drawn += "".join(
        _plant(x, y, inward, rng, rng.uniform(52, 76))
        for x, y, inward, rng in stage.border("plants", 112, -6)
        if not (y > 700 and 1000 < x < 1200)
    )
    for x, y, _, rng in stage.border("flowers", 170, 26):
        colours = rng.choice((LILAC, SKY, ROSE, MARIGOLD))
        if colours in (LILAC, SKY):
            drawn += flower_head(x + 22, y - 12, 17, colours, 6) + flower_head(x, y, 24, colours, 6)
        else:
            drawn += "".join(flower(*at, rng.uniform(6, 11), colours, 6) for at in sprinkle(x, y, 44, 7))
    for x, y in ((300, 776), (1368, 780), (168, 620)):
        drawn += "".join(spire(x + lean, y, 96 - abs(lean), LILAC, lean) for lean in (-20, 16, -3))
    return drawn


def _sun_dapples():
    spots = "".join(
        ellipse(x, y, rng.uniform(24, 70), rng.uniform(12, 26), "#c8c070", -35)
        for x, y, rng in stage.scatter("dapples", 46, 30)
    )
    return blend(group(spots, blur(12, 0.1)), "color-dodge", 0.3)


def background():
    rocks = ((330, 560, 22), (1350, 330, 20), (560, 716, 22), (640, 96, 18), (1250, 110, 24))
    scene = terrain(stage.EVERYWHERE, MOSS, 0.009, 11, 0.85) + _paving() + _cushions() + _undergrowth()
    scene += grained("".join(rockery(*rock) for rock in rocks)) + _pond(1100, 756, 128) + _sun_dapples()
    fireflies = "".join(firefly(x, y, rng.uniform(7, 13)) for x, y, rng in stage.scatter("flies", 30, most=130))
    return stage.lit(scene + _border(), LANTERNS) + fireflies


def _side(side):
    drawn = "".join(bush(x, y, 70, SEA_GREEN, 0.3, 22) for x, y, _, _ in stage.down_side(side, 96, 100))
    for x, y, inward, rng in stage.down_side(side, 104, 120):
        drawn += _plant(x, y, inward, rng, 88)
    return drawn + "".join(
        flower_head(x, y, 26, rng.choice((LILAC, ROSE))) for x, y, _, rng in stage.down_side(side, 260, 70)
    )


def pictures():
    corner = fern(-14, -10, 140, 0.8, 0.7, tone=0.42) + spray(-16, -12, 122, 0.8, SEA_GREEN, count=10)
    sides = {side: _side(side) for side in "lr"}
    yield from stage.world_pictures(1, background(), corner, (stage.LEFT, 0), sides)
