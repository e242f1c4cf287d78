"""What the scenery of every level shares: its geometry, its grading and how it is cut into pictures.

Everything is drawn in the background's coordinates. Screens of 16:9 show it from LEFT to RIGHT.
"""
from math import pi

from kit.lantern import WARM_GLASS, standing_lantern
from kit.layout import chance
from kit.light import light_pool, vignette, wash
from kit.package import single
from kit.svg import clip, linear, mask, place, polar, rect

WIDTH, HEIGHT = 1664, 768
LEFT, RIGHT = 149.5, 1514.5
CENTRE = (WIDTH / 2, HEIGHT / 2)
SIDE_WIDTH = 180
CORNER_SIZE = 170
BACKGROUND_DENSITY = 1.5
EVERYWHERE = rect(-8, -8, WIDTH + 16, HEIGHT + 16, fill="#000000")


def file_name(name):
    return f"autores/single/GameBattleScence_{name}.webp"


def inset(x, y):
    """How far inside the design area a point is. The top counts from below the HUD's middle."""
    return min(x - LEFT, RIGHT - x, y - 30, HEIGHT - y)


def scatter(key, count, least=-200, most=400):
    """Yields (x, y, a random source) for `count` points whose `inset` is from `least` to `most`."""
    rng = chance("scatter", key)
    while count:
        x, y = rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT)
        if least <= inset(x, y) <= most:
            count -= 1
            yield x, y, rng


def border(key, spacing, depth=0):
    """Yields (x, y, inward direction, a random source) round the design area, `depth` inside its edge."""
    rng = chance("border", key)
    sides = (
        (LEFT, 0, 0, RIGHT - LEFT), (RIGHT, 0, pi / 2, HEIGHT),
        (RIGHT, HEIGHT, pi, RIGHT - LEFT), (LEFT, HEIGHT, -pi / 2, HEIGHT),
    )
    for x, y, heading, length in sides:
        along = rng.uniform(0, spacing / 2)
        while along < length:
            on_edge = polar(along, heading, x, y)
            yield *polar(depth + rng.uniform(-14, 14), heading + pi / 2, *on_edge), heading + pi / 2, rng
            along += spacing * rng.uniform(0.65, 1.35)


def wings(key, spacing, out=95):
    """Yields (x, y, a random source) down both strips that only wide screens show."""
    rng = chance("wings", key)
    for x in (LEFT - out, RIGHT + out):
        for y in range(0, HEIGHT + spacing, spacing):
            yield x + rng.uniform(-24, 24), y + rng.uniform(-18, 18), rng


def lit(scene, lanterns, warm="#ffd890", cool="#20408c", glass=WARM_GLASS):
    """`scene`, graded and lit by standing `lanterns`, each an (x, y, scale)."""
    scene = EVERYWHERE + scene + wash(WIDTH, HEIGHT, warm, cool) + vignette(WIDTH, HEIGHT)
    for x, y, scale in lanterns:
        scene += light_pool(x, y + 20, 250 * scale, strength=0.62) + standing_lantern(x, y, scale, glass)
    return scene


def _feathered(drawing, side):
    """A side piece's `drawing`, fading where the picture ends towards the middle of the screen."""
    inner, outer = (SIDE_WIDTH, SIDE_WIDTH - 10) if side == "l" else (0, 10)
    fade = linear(["#000000", "#ffffff"], (inner, 0, outer, 0), True)
    return mask(drawing, rect(0, 0, SIDE_WIDTH, HEIGHT, fill=fade))


def world_pictures(number, background, corner, corner_at, sides):
    """The background and foreground pictures of world `number`.

    `corner` is drawn about the design area's corner `corner_at`. `sides` maps "l" and "r" to drawings.
    The side piece carries on the corner's drawing, so the two show no seam on wide screens.
    """
    yield single(file_name(f"bg{number}"), WIDTH, HEIGHT, background, BACKGROUND_DENSITY)

    corner_x, corner_y = corner_at
    on_left = corner_x == LEFT
    in_picture = place(corner, 0 if on_left else CORNER_SIZE, CORNER_SIZE if corner_y else 0)
    yield single(file_name(f"bg{number}_2"), CORNER_SIZE, CORNER_SIZE, in_picture)

    outside = rect(0 if on_left else RIGHT - 1, 0, LEFT + 1, HEIGHT)
    for side, drawing in sides.items():
        if (side == "l") == on_left:
            drawing += clip(place(corner, corner_x, corner_y), outside)
        drawing = place(drawing, -0.5 if side == "l" else SIDE_WIDTH - WIDTH + 0.5)
        yield single(file_name(f"bg{number}_{side}"), SIDE_WIDTH, HEIGHT, _feathered(drawing, side))


def down_side(side, spacing, out):
    """Yields (x, y, inward direction, a random source) down one side, `out` beyond the design area."""
    rng = chance("side", side, spacing)
    for y in range(spacing // 3, HEIGHT + spacing // 2, spacing):
        beyond = out + rng.uniform(0, 22)
        x, inward = (LEFT - beyond, 0) if side == "l" else (RIGHT + beyond, pi)
        yield x, y + rng.uniform(-0.2, 0.2) * spacing, inward, rng
