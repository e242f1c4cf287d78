"""World 2: a shallow lagoon inside a rim of sand, rocks and corals."""
from math import pi

from kit.filters import blur, warp
from kit.ground import grained, terrain, veins
from kit.layout import cells, lattice, roughen, sprinkle
from kit.materials import gear, gear_outline, sparkle
from kit.palette import OLD_BRASS
from kit.plants import BLADE, SEA_GREEN, rosette
from kit.stone import SLATE, boulder, rockery
from kit.svg import blend, group, line, mask, path, place, radial, rect, rounded_polygon
from scenery import stage
from scenery.shore_life import CORAL_GOLD, CORAL_RED, CORALS, anemone, coral, fish, palm_leaves, scallop, starfish

LANTERNS = [(218, 664, 0.9), (1448, 146, 0.85), (232, 140, 0.7)]
SAND = ["#6c6448", "#948458", "#b8a470", "#ccbc88"]
SHORE = rounded_polygon(roughen([
    (330, 130), (520, 62), (800, 84), (1060, 52), (1330, 110), (1420, 250), (1478, 420), (1390, 600),
    (1250, 716), (980, 738), (720, 706), (470, 730), (300, 620), (196, 470), (236, 270),
], 2, 0.16))


def _sea_bed():
    """Everything that lies under the water, before the water tints it."""
    drawn = "".join(
        boulder(*point, rng.uniform(4, 13), SLATE)
        for x, y, rng in stage.scatter("pebbles", 30, 60)
        for point in sprinkle(x, y, 50, 6)
    )
    drawn += "".join(
        rosette(x, y, rng.uniform(18, 34), SEA_GREEN, 0.6, BLADE, 16) for x, y, rng in stage.scatter("weed", 26, 70)
    )
    drawn += "".join(
        coral(x, y, rng.uniform(36, 56), inward, rng.choice(CORALS))
        for x, y, inward, rng in stage.border("reef", 150, 105)
    )
    for x, y, radius, teeth in ((600, 440, 120, 20), (742, 540, 60, 11), (1140, 300, 84, 15)):
        outline = gear_outline(radius, teeth, spokes=6)
        drawn += place(path(outline, "#20241c", fill_rule="evenodd", opacity=0.5), x - 5, y + 6)
        drawn += place(path(outline, "#d8c488", fill_rule="evenodd"), x, y)
    return drawn + "".join(starfish(x, y, 14) for x, y, _ in stage.scatter("stars", 9, 90))


def _water():
    depth = radial([(0, "#06344e", 0.93), (0.55, "#084660", 0.87), (0.85, "#0a6478", 0.74), (1, "#18989c", 0.6)],
                   radius=0.56)
    shallows = group(line(SHORE, "#48d0c0", 46), blur(14, 0.1), opacity=0.5)
    net = "".join(
        rounded_polygon(corners, 0.4) for _, corners in cells(lattice(150, 40, 1360, 720, 58, 0.42), 0, 70)
    )
    ripples = group(line(net, "#58d8e0", 5, stroke_opacity=0.3) + line(net, "#a8fff4", 1.2), warp(0.02, 36, 3, 2, 0.7))
    towards_shore = rect(0, 0, stage.WIDTH, stage.HEIGHT, fill=radial(["#161616", "#202020", "#686868"]))
    shoals = "".join(
        fish(*point, rng.uniform(20, 30), x % 360 + rng.uniform(-14, 14), "#031c30")
        for x, y, rng in stage.scatter("shoals", 6, 140)
        for point in sprinkle(x, y, 70, 7)
    )
    lagoon = path(SHORE, depth) + group(shoals, opacity=0.45) + shallows + mask(ripples, towards_shore)
    lagoon += group(veins(stage.EVERYWHERE, "#40c0d0", ".006 .011", 5), opacity=0.1)
    return mask(lagoon, path(SHORE, "#ffffff"))


def _surf():
    foam = line(SHORE, "#f0fffc", 3.5) + line(SHORE, "#f0fffc", 9, stroke_dasharray="20 46 6 30", opacity=0.5)
    inner = place(place(line(SHORE, "#d0fff4", 1.6, stroke_dasharray="70 18 24 30", opacity=0.6), -832, -390),
                  832, 390, (0.975, 0.955))
    return group(foam + inner, warp(0.11, 10), opacity=0.8)


def _reef_life(x, y, inward, rng, size):
    if rng.random() < 0.62:
        return coral(x, y, size, inward, rng.choice(CORALS))
    return anemone(x, y, size * 0.42, rng.choice(CORALS))


def _rim():
    rocks = [(x, y, rng.uniform(44, 64)) for x, y, rng in stage.wings("rocks", 105, 80)]
    rocks += [(x, y, rng.uniform(24, 46)) for x, y, _, rng in stage.border("rocks", 140, 2)]
    drawn = gear(190, 330, 70, 15, 6, OLD_BRASS) + gear(1470, 560, 62, 13, 5, OLD_BRASS)
    drawn += grained("".join(rockery(*rock, SLATE) for rock in sorted(rocks, key=lambda rock: rock[1])), 1.3, 0.12)
    for x, y, rng in stage.scatter("shells", 70, -60, 60):
        if rng.random() < 0.3:
            drawn += starfish(x, y, rng.uniform(12, 22), rng.choice((CORAL_RED, CORAL_GOLD)))
        elif rng.random() < 0.5:
            drawn += scallop(x, y, rng.uniform(7, 12))
    drawn += "".join(
        _reef_life(x, y, inward, rng, rng.uniform(50, 80)) for x, y, inward, rng in stage.border("life", 105, 6)
    )
    return drawn + palm_leaves(40, 40, 250, 0.5) + palm_leaves(-10, 560, 220, 0) + palm_leaves(1640, 20, 230, 2.5)


def background():
    wet_sand = blend(group(line(SHORE, "#706c58", 50), blur(9, 0.1)), "multiply", 0.8)
    scene = terrain(stage.EVERYWHERE, SAND, 0.014, 7, 0.55) + wet_sand + _sea_bed() + _water() + _surf() + _rim()
    glints = "".join(sparkle(x, y, rng.uniform(3, 7), "#b0fff0") for x, y, rng in stage.scatter("glints", 22, 60, 150))
    return stage.lit(scene + glints, LANTERNS)


def pictures():
    corner = palm_leaves(16, 14, 150, -0.75 * pi, 0.7, 5, 0.46)
    side = "".join(palm_leaves(x, y, 185, inward, 1, 6, 0.42) for x, y, inward, _ in stage.down_side("r", 170, 160))
    yield from stage.world_pictures(2, background(), corner, (stage.RIGHT, stage.HEIGHT), {"r": side})
