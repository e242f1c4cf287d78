"""The chapter map: one landscape, cut into tiles, with a trail through every chapter's button.

Filters that blur would show at the tiles' edges, so the painting uses none.
"""
from math import degrees, hypot, sin

from kit.ground import grained, mottled
from kit.lantern import lamp_post
from kit.layout import beside, blob, chance, lattice, patchiness
from kit.light import firefly, ground_shade
from kit.materials import glow
from kit.package import single
from kit.palette import mix, ramp
from kit.svg import circle, ellipse, line, linear, mask, path, place, polygon, radial, rect, rounded_polygon
from scenery.landforms import mountain
from scenery.map_plan import HEIGHT, HORIZON, STOPS, TILE_WIDTH, TILES, TRAIL, WIDTH, Piece, span, world_at
from scenery.map_regions import REGIONS
from scenery.map_waters import is_wet, waters

DENSITY = 1.5
BLEND = 130  # Half the width over which one world's ground turns into the next one's.


def _across(colour_of, opacity=1):
    """A paint that takes each region's colour along the map."""
    stops = [
        (edge / WIDTH, colour_of(region), opacity)
        for world, region in REGIONS.items()
        for edge in (span(world)[0] + 260, span(world)[1] - 260)
    ]
    return linear(stops, (0, 0, WIDTH, 0), True)


def _fading_down(drawing, left, opaque_at, clear_at):
    fade = linear(["#ffffff", "#000000"], (0, opaque_at, 0, clear_at), True)
    return mask(drawing, rect(left - 4, 0, TILE_WIDTH + 8, HEIGHT, fill=fade))


def _sky(left):
    def band(colour_of):
        return rect(left - 4, 0, TILE_WIDTH + 8, HORIZON + 60, fill=_across(colour_of))

    return band(lambda region: region.haze) + _fading_down(band(lambda region: region.sky), left, 0, HORIZON - 20)


def _ground(left):
    sheet = rect(left - 4, HORIZON, TILE_WIDTH + 8, HEIGHT, fill="#000000")
    first, last = world_at(left - BLEND), world_at(left + TILE_WIDTH + BLEND)
    drawn = mottled(sheet, REGIONS[first].ground, ".005 .012")
    if last != first:
        border = span(last)[0]
        fade = linear(["#000000", "#ffffff"], (border - BLEND, 0, border + BLEND, 0), True)
        drawn += mask(mottled(sheet, REGIONS[last].ground, ".005 .012"), rect(left - 4, 0, TILE_WIDTH + 8, HEIGHT, fill=fade))
    return drawn


def _heavens():
    rng = chance("heavens")
    for _ in range(260):
        x = rng.uniform(span(5)[0] + 500, WIDTH)
        yield Piece(x, 0, 10, firefly(x, rng.uniform(0, HORIZON - 30), rng.uniform(3, 8), "#c0d0ff"))
    for x in range(60, span(6)[0], 130):
        colour, y = mix(REGIONS[world_at(x)].haze, "#ffffff", 0.45), rng.uniform(20, 90)
        wisp = radial([(0, colour, 0.55), (1, colour, 0)])
        yield Piece(x, 0, 200, ellipse(x, y, rng.uniform(70, 150), 11, wisp) + ellipse(x + 30, y - 8, 50, 12, wisp))
    x = span(6)[0] + 760
    yield Piece(x, 0, 200, glow(x, 60, 190, "#b0b8ff", 0.6) + circle(x, 60, 30, radial(["#ffffff", "#c8ccf0"], 0.65, 0.35, 0.8)))


def _far_ranges():
    rng = chance("ranges")
    for depth, spacing in ((0.55, 120), (0.2, 170)):
        for x in range(-40, WIDTH + 100, spacing):
            region = REGIONS[world_at(x)]
            if not is_wet(x, HORIZON + 10):
                colours = [mix(colour, region.haze, depth) for colour in region.rock]
                foot = mix(region.haze, region.ground[1], 0.7 - depth)
                peak = mountain(x + rng.uniform(-40, 40), HORIZON + 42 - depth * 40, rng.uniform(70, 135), colours, foot,
                                region.snow, 1.6)
                yield Piece(x, 0, 280, peak)


def _swells():
    """Low hills, each lit on its upper right."""
    for x, y in lattice(0, HORIZON + 110, WIDTH, HEIGHT - HORIZON, 150, 0.45):
        ground, size = REGIONS[world_at(x)].ground, chance(x, y).uniform(70, 130)
        light = linear([(0, mix(ground[-1], "#fff0c0", 0.12), 0.8), (0.75, ground[-2], 0)], (0.56, 0, 0.46, 1))
        outline = f"M{x - size:.0f} {y:.0f}c{size * 0.6:.0f} 0 {size * 0.6:.0f} {-size * 0.36:.0f} {size * 1.1:.0f} {-size * 0.36:.0f}"
        outline += f"s{size * 0.5:.0f} {size * 0.36:.0f} {size:.0f} {size * 0.36:.0f}Z"
        if y > HORIZON + 70:
            yield Piece(x, y, 200, ground_shade(x - size * 0.2, y - size * 0.26, size * 0.6, 0.36, 0.26) + path(outline, light))


def _trail():
    """Paving on land and planks over water, with a round landing under each button."""
    for index in range(0, len(TRAIL) - 4, 4):
        x, y, _ = TRAIL[index]
        if not is_wet(x, y):
            bed = line(polygon(TRAIL[index:index + 5], False), REGIONS[world_at(x)].paving[0], 46 + 3 * sin(index / 7))
            yield Piece(x, -2, 60, ground_shade(x + 6, y - 4, 28, 1, 0.2))
            yield Piece(x, -1, 60, bed)
    for index, sample in enumerate(TRAIL):
        x, y, heading = sample
        rng, paving = chance("trail", index), REGIONS[world_at(x)].paving
        if is_wet(x, y, 14):
            if index % 3 == 0:
                plank = rect(-5.4, -24, 10.8, 48, 1.5, mix("#946034", "#d0a064", rng.random()), stroke="#40200c")
                rails = line("M-6-21H6M-6 21H6", "#f0d498", 2.4)
                posts = "".join(circle(0, side, 4.4, "#c89050", stroke="#40200c") for side in (-22, 22)) * (index % 12 == 0)
                yield Piece(x, -1, 60, place(rect(-6, -24, 12, 48, 0, "#02101c", opacity=0.4), x - 5, y + 10, 1, degrees(heading)))
                yield Piece(x, 0, 60, place(plank + rails + posts, x, y, 1, degrees(heading)))
        elif index % 4 == 0:
            for offset in (-14, 0, 14) if index % 8 else (-8.5, 8.5):
                outline = rounded_polygon(blob(*beside(sample, offset), 8 if index % 8 else 9.6, 6, 0.12), 0.3)
                slab = place(path(outline, paving[1]), -0.6, 2) + path(outline, ramp(paving, rng.uniform(0.6, 1)))
                yield Piece(x, 0, 60, slab)
    for stop in STOPS:
        paving = REGIONS[stop.world].paving
        joints = ellipse(0, 0, 69, 45, stroke=paving[1], stroke_width=14, stroke_dasharray="1.5 18")
        landing = ground_shade(0, 6, 72, 0.66, 0.5) + ellipse(0, 8, 77, 52, paving[0]) + ellipse(0, 0, 76, 52, paving[2])
        landing += ellipse(0, 0, 62, 38, paving[1]) + joints + ellipse(0, 0, 76, 52, stroke=paving[3], stroke_width=1.5)
        yield Piece(stop.x, 1, 110, place(landing, stop.x, stop.y + 16))


def _is_clear(x, y, half_width, height):
    """Whether something that stands at (x, y) keeps off the trail, the buttons and the cards above them."""
    for stop in STOPS:
        if abs(x - stop.x) < 78 + half_width and stop.y - 70 < y < stop.y + 74 + height * 0.9:
            return False
    return not any(
        abs(x - at_x) < 20 + half_width and -30 < y - at_y < 24 + height * 0.9
        for at_x, at_y, _ in TRAIL[::5]
        if abs(x - at_x) < 200
    )


def _standing():
    """Landmarks, lamps and all that grows, with the nearer things larger."""
    landmarks = [piece for world, region in REGIONS.items() for piece in region.landmarks(span(world)[0])]
    yield from landmarks
    for before, after in zip(STOPS, STOPS[1:]):
        x, y = beside(min(TRAIL, key=lambda sample: abs(sample[0] - (before.x + after.x) / 2)), -30)
        yield Piece(x, y, 90, lamp_post(x, y, 0.42))
    for x, y in lattice(0, HORIZON + 70, WIDTH, HEIGHT - HORIZON - 50, 35, 0.48):
        rng = chance("growth", x, y)
        region = REGIONS[world_at(x + rng.uniform(-BLEND, BLEND))]
        hides_landmark = any(hypot((x - piece.x) / piece.reach * 2, (y - piece.y - 10) / 72) < 1 for piece in landmarks)
        if is_wet(x, y, 12) or y < HORIZON + 36:
            continue
        size = (0.5 + 0.62 * (y - HORIZON) / (HEIGHT - HORIZON)) * rng.uniform(0.8, 1.2)
        thickness = region.woods * (0.45 + patchiness(x, y * 1.6, 130)) + 0.3 * region.woods * (y > 700 or y < 240)
        if rng.random() < thickness and not hides_landmark and _is_clear(x, y, 34 * size, 100 * size):
            yield Piece(x, y, 130, place(region.tall(rng), x, y, size))
        elif rng.random() < 0.55 and _is_clear(x, y, 8, 14):
            yield Piece(x, y, 80, place(region.low(rng), x, y, size))


def _within(pieces, left):
    near = (piece for piece in pieces if left - piece.reach < piece.x < left + TILE_WIDTH + piece.reach)
    return "".join(piece.drawing for piece in sorted(near, key=lambda piece: piece.y))


def pictures():
    heavens, ranges, swells, pools, trail, standing = (
        list(layer()) for layer in (_heavens, _far_ranges, _swells, waters, _trail, _standing)
    )
    dusk = linear([(0, "#040818", 0.25), (0.14, "#040818", 0), (0.76, "#040818", 0), (1, "#040818", 0.5)])
    for tile in range(TILES):
        left = tile * TILE_WIDTH
        distance = rect(left - 4, HORIZON, TILE_WIDTH + 8, 160, fill=_across(lambda region: region.haze, 0.7))
        layers = (
            _sky(left), _within(heavens, left),
            grained(_ground(left) + _within(swells, left), 0.55, ".2 .36"), _within(pools, left),
            _fading_down(distance, left, HORIZON, HORIZON + 110), _within(ranges, left),
            _within(trail, left), _within(standing, left), rect(left - 4, 0, TILE_WIDTH + 8, HEIGHT, fill=dusk),
        )
        yield single(f"autores/single/Maps_{tile + 1}.webp", TILE_WIDTH, HEIGHT, place(layers, -left), DENSITY)
