"""The sea, rivers and lakes of the chapter map, whether of water, ice or lava."""
from math import hypot, sin
from typing import NamedTuple

from kit.ground import veins
from kit.layout import beside, blob, chance, curve, edges, roughen
from kit.palette import ramp
from kit.svg import clip, group, line, linear, path, place, polygon, rounded_polygon
from scenery.map_plan import HEIGHT, HORIZON, STOPS, Piece, span


class Liquid(NamedTuple):
    depths: tuple  # From the middle to the shore.
    bank: str
    edge: str
    figure: str  # The colour of the net of lines on its surface.
    halo: str


SEA = Liquid(("#0a5880", "#0e7c98", "#20a8b0", "#70dcc8"), "#a89060", "#f4fffc", "#a0f4f0", "#f0dca0")
RIVER = Liquid(("#14608c", "#2490a8", "#58c0b8"), "#403c24", "#d0f8ec", "#b0f4f0", "#143820")
LAVA = Liquid(("#fff0a0", "#ffc440", "#ff8a1c", "#f05a10", "#b82406", "#5a0c04"), "#3c221e", "#ffa030", "#ffe890",
              "#ff4808")
ICE = Liquid(("#2c64a8", "#4890cc", "#90ccec"), "#6484c0", "#ffffff", "#e8f8ff", "#ffffff")
MOONLIT = Liquid(("#4858b8", "#2c3888", "#1c2460"), "#0c0c28", "#90a0e8", "#c0ccff", "#080820")


def _river(x, width):
    """A river that widens on its way from the horizon, crossing the trail near x."""
    course = curve([(x + 46 * sin(step * 1.9 + x), y) for step, y in enumerate(range(HORIZON + 14, HEIGHT + 180, 105))], 22)
    banks = [
        [beside(sample, side * width * (0.12 + (sample[1] - HORIZON) / 700)) for sample in course] for side in (-1, 1)
    ]
    return roughen(banks[0] + banks[1][::-1], 1, 0.14)


def _lake(x, y, radius, squash=0.42):
    return roughen(blob(x, y, radius, 9, 0.2, squash), 2, 0.15)


def _sea():
    start, end = span(2)
    west = [(start + 10, HEIGHT + 90), (start + 110, 650), (start + 20, 540), (start + 10, 400), (start + 120, 290), (start - 40, HORIZON)]
    east = [(end + 20, HORIZON), (end - 90, 230), (end - 10, 340), (end + 20, 480), (end - 110, 620), (end + 10, HEIGHT + 90)]
    shores = [roughen(shore, 3, 0.2, closed=False) for shore in (west, east)]
    islands = [_lake(stop.x, stop.y + 14, 138, 0.66) for stop in STOPS if stop.world == 2]
    islands += [_lake(start + x, y, radius) for x, y, radius in ((560, 680, 150), (960, 300, 110), (1250, 700, 100), (290, 270, 70))]
    return [shores[0] + shores[1], *islands]


# Each body is a liquid and its outlines, of which all but the first are islands.
BODIES = [
    (RIVER, [_river(830, 40)]), (RIVER, [_lake(470, 680, 120)]), (SEA, _sea()),
    (RIVER, [_lake(span(3)[0] + 940, 640, 115)]),
    (LAVA, [_river(span(4)[0] + 385, 44)]), (LAVA, [_river(span(4)[0] + 1140, 50)]),
    (LAVA, [_lake(span(4)[0] + 850, 660, 125)]), (LAVA, [_lake(span(4)[0] + 150, 640, 90)]),
    (ICE, [_lake(span(5)[0] + 240, 640, 170)]), (ICE, [_lake(span(5)[0] + 1000, 660, 190)]),
    (MOONLIT, [_river(span(6)[0] + 765, 42)]), (MOONLIT, [_lake(span(6)[0] + 240, 620, 140)]),
]
_EXTENTS = [(min(x for x, _ in outlines[0]), max(x for x, _ in outlines[0])) for _, outlines in BODIES]


def is_wet(x, y, margin=0):
    """Whether a point lies in any of the bodies, or about `margin` from one's shore."""
    for (_, outlines), (left, right) in zip(BODIES, _EXTENTS):
        if left - margin < x < right + margin:
            sides = [side for outline in outlines for side in edges(outline)]
            crossings = sum(
                (a[1] > y) != (b[1] > y) and x < a[0] + (y - a[1]) * (b[0] - a[0]) / (b[1] - a[1]) for a, b in sides
            )
            if crossings % 2 or any(hypot(a[0] - x, a[1] - y) < margin for a, _ in sides):
                return True
    return False


def _waves(left, right):
    rng = chance("waves")
    crests = ""
    for _ in range(300):
        x, y = rng.uniform(left, right), rng.uniform(HORIZON, HEIGHT)
        size = 2 + y / 90
        crests += f"M{x:.0f} {y:.0f}" + f"q{size / 2:.1f} {size / 2:.1f} {size * 1.6:.1f} 0" * rng.randint(1, 3)
    return line(crests, "#e0fffc", 1.2, stroke_opacity=0.45)


def _crust(outlines, left, right):
    """Plates of cooling crust afloat on lava, dark against its glow, most of them near the banks.

    Each is lit on its upper right by the sky and rimmed below by the heat that shows round it.
    """
    rng = chance("crust", left)
    corners = [corner for outline in outlines for corner in outline]
    top, bottom = min(y for _, y in corners), max(y for _, y in corners)
    plates = ""
    for _ in range(int((right - left) * (bottom - top) / 700)):
        x, y = rng.uniform(left, right), rng.uniform(top, bottom)
        shore = min(hypot(x - at_x, y - at_y) for at_x, at_y in corners[::3])
        if not is_wet(x, y) or rng.random() > 1.2 - shore / 24:
            continue
        size = rng.uniform(2.5, 7) * (0.6 + (y - HORIZON) / 700)
        outline = rounded_polygon(blob(x, y, size, 6, 0.3, 0.55), 0.4)
        plates += place(path(outline, "#ffd060", fill_opacity=0.7), 0, 1.2)
        plates += path(outline, linear(["#5a3028", "#2a100c"], (0.8, 0, 0.2, 1)))
    return plates


def waters():
    below_horizon = path(polygon([(0, HORIZON), (span(6)[1], HORIZON), (span(6)[1], HEIGHT), (0, HEIGHT)]), "#000000")
    for (liquid, outlines), (left, right) in zip(BODIES, _EXTENTS):
        shore = "".join(rounded_polygon(outline) for outline in outlines)
        shape = path(shore, liquid.depths[0], fill_rule="evenodd", clip_rule="evenodd")
        shelf = {SEA: 150, LAVA: 70}.get(liquid, 46)
        steps = 32 if liquid is LAVA else 16  # Lava's ramp spans white heat to crust, so it needs finer steps.
        surface = shape + "".join(
            line(shore, ramp(liquid.depths, step / (steps - 1)), shelf * (1 - step / steps) ** 1.4) for step in range(steps)
        )
        surface += group(veins(shape, liquid.figure, ".022 .055", 9, 4, 2), opacity=0.6 if liquid is LAVA else 0.3)
        surface += _waves(left, right) if liquid is SEA else ""
        surface += _crust(outlines, left, right) if liquid is LAVA else ""
        surface += place(line(shore, liquid.edge, 9, stroke_opacity=0.8), 0, 1.5) + place(line(shore, liquid.bank, 7), 0, -1)
        glare = 0.09 if liquid is LAVA else 0.06
        halo = "".join(line(shore, liquid.halo, width, stroke_opacity=glare) for width in range(14, 80, 7))
        yield Piece((left + right) / 2, 0, (right - left) / 2 + 50, clip(halo + clip(surface, shape), below_horizon))
