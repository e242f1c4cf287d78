"""Mountains, plateaus and volcanoes, seen from the side and standing on (x, y). None uses a filter."""
from math import atan2, pi

from kit.layout import blob, chance, edges, facing_light, roughen
from kit.light import ground_shade
from kit.materials import glow
from kit.palette import mix, ramp
from kit.stone import BASALT
from kit.svg import circle, clip, ellipse, line, linear, path, place, polar, polygon, radial


def _slope(start, end, roughness=0.13):
    knee = (start[0] + (end[0] - start[0]) * 0.42, start[1] + (end[1] - start[1]) * 0.56)
    return roughen([start, knee, end], 3, roughness, closed=False)


def mountain(x, y, height, colours, haze, snow=None, breadth=1.1):
    """A peak whose foot fades into `haze`. `snow` is the shaded and the lit colour of its cap."""
    rng = chance("mountain", x, y)
    reach, top = height * breadth, (x + rng.uniform(-0.12, 0.12) * height, y - height)
    left, right = _slope(top, (x - reach, y)), _slope(top, (x + reach, y), 0.14)
    ridge = roughen([top, (x - reach * 0.1, y - height * 0.62), (x + reach * 0.1, y - height * 0.35),
                     (x - reach * 0.2, y + height * 0.08)], 2, 0.24, closed=False)
    body, sunny = polygon(left[::-1] + right + [ridge[-1]]), polygon(right + ridge[::-1])

    def paint(colour):
        stops = [(0, colour), (0.5, mix(colour, haze, 0.2)), (0.84, mix(colour, haze, 0.7)), (1, haze, 0)]
        return linear(stops, (0, top[1], 0, y + 2), True)

    def spurs(flank, inward, colour):
        wedges = ""
        for at_x, at_y in flank[2:-3:2]:
            fall = (y - at_y) * rng.uniform(0.5, 0.85)
            corners = [(at_x, at_y), (at_x + inward * fall * 0.3, at_y + fall), (at_x - inward * fall * 0.1, at_y + fall * 0.55)]
            wedges += polygon(roughen(corners, 2, 0.16))
        return path(wedges, paint(colour), fill_opacity=0.7)

    drawn = path(body, paint(ramp(colours, 0.3))) + path(sunny, paint(ramp(colours, 0.72)))
    if snow:
        hem = [(x + reach * (step / 9 - 1), y - height * (0.44 + step % 2 * 0.14 + rng.uniform(0, 0.08))) for step in range(19)]
        cap = path(polygon(roughen(hem, 1, 0.2, closed=False) + [(x, y - height * 3)]), "#000000")
        drawn += clip(path(body, snow[0]) + path(sunny, snow[1]), cap)
    return drawn + spurs(left, 1, ramp(colours, 0.52)) + spurs(right, -1, ramp(colours, 0.42))


def plateau(x, y, radius, height, cliff, turf, squash=0.45):
    """A table of land `height` above (x, y), with sheer sides."""
    rng = chance("plateau", x, y)
    rim = roughen(blob(x, y - height, radius, 10, 0.14, squash), 2, 0.17)
    drawn = ground_shade(x, y, radius * 0.95, squash, 0.6)
    for start, end in sorted(edges(rim), key=lambda side: side[0][1] + side[1][1]):
        if end[0] < start[0]:
            facing = atan2(end[1] - start[1], end[0] - start[0]) - pi / 2
            tone = round(0.58 + 0.34 * facing_light(facing) + rng.uniform(-0.06, 0.06), 2)
            paint = linear([ramp(cliff, tone + step) for step in (0.1, 0.02, -0.1, 0.04, -0.12, -0.04, -0.26)])
            foot = [(at_x + (at_x - x) * 0.1, at_y + height) for at_x, at_y in (end, start)]
            drawn += path(polygon([start, end, *foot]), paint, stroke=paint, stroke_width=0.6)
    top = linear([ramp(turf, 0.9), ramp(turf, 0.55)], (0.8, 0, 0.3, 1))
    drawn += place(path(polygon(rim), ramp(turf, 0.2)), 0, 3)
    return drawn + path(polygon(rim), top, stroke=turf[-1], stroke_width=1.2, stroke_opacity=0.7)


_HEX = [pi / 3 * corner for corner in range(6)]
# Where the columns of a cluster stand, in column widths from its middle, from the back to the front, and
# how tall each is against the tallest.
_COLUMNS = ((0, 0, 1), (-1.55, 0.35, 0.8), (1.5, 0.4, 0.72), (-0.75, 0.95, 0.56), (0.8, 1.05, 0.48), (2.3, 1.2, 0.34))


def _face(start, end, height, tone, colours, heat):
    """One side of a column: darker downwards, warmed near its foot by the lava's light."""
    outline = polygon([start, end, (end[0], end[1] + height), (start[0], start[1] + height)])
    stone = [(0, ramp(colours, tone + 0.14)), (0.5, ramp(colours, tone)), (1, ramp(colours, tone - 0.16))]
    warmth = [(0, heat, 0), (0.5, heat, 0.06), (1, heat, 0.5)]
    return path(outline, linear(stone), stroke=ramp(colours, tone - 0.25), stroke_width=0.7) + path(outline, linear(warmth))


def _column(x, y, radius, height, colours, heat, rng):
    """A hexagonal prism of basalt standing on (x, y).

    Seen from above and in front, its faces on the right take the light, and its cap, which faces the sky,
    is the lightest part; its joints crack across the faces.
    """
    squash, turn = 0.42, rng.uniform(-0.25, 0.25)
    top = [(x + across, y - height + down * squash) for across, down in (polar(radius, angle + turn) for angle in _HEX)]
    drawn = ""
    for start, end in edges(top):
        if start[0] > end[0]:  # The corners run clockwise, so this side faces the viewer.
            tone = 0.38 + 0.42 * ((start[0] + end[0]) / 2 - x) / radius + rng.uniform(-0.04, 0.04)
            drawn += _face(start, end, height, tone, colours, heat)
            for _ in range(rng.randint(0, 2)):
                drop = height * rng.uniform(0.25, 0.75)
                joint = polygon([(start[0], start[1] + drop), (end[0], end[1] + drop + rng.uniform(-2, 2))], False)
                drawn += line(joint, ramp(colours, 0.02), 0.9)
                if drop > height * 0.55 and rng.random() < 0.5:  # Low joints glow with the heat beneath.
                    drawn += line(joint, heat, 3.2, stroke_opacity=0.3) + line(joint, "#ffb050", 0.8)
    right = max(top, key=lambda corner: corner[0])
    drawn += line(polygon([right, (right[0], right[1] + height * 0.7)], False), ramp(colours, 0.9), 0.9, stroke_opacity=0.7)
    cap = linear([ramp(colours, 1), ramp(colours, 0.62)], (0.85, 0, 0.2, 1))
    return drawn + path(polygon(top), cap, stroke=ramp(colours, 0.999), stroke_width=1.1, stroke_linejoin="round")


def basalt_columns(x, y, height, rng, colours=BASALT, heat="#ff5a14"):
    """A cluster of hexagonal basalt columns standing on (x, y), the tallest `height` high, warmed by lava."""
    width = height * rng.uniform(0.15, 0.19)
    drawn = ground_shade(x, y + width, width * 2.6, 0.4, 0.6) + glow(x, y + width * 0.6, width * 3.4, heat, 0.3)
    for across, down, share in _COLUMNS[:rng.randint(3, len(_COLUMNS))]:
        tall = height * share * rng.uniform(0.88, 1.12)
        drawn += _column(x + across * width, y + down * width, width * rng.uniform(0.9, 1.1), tall, colours, heat, rng)
    return drawn


def smoke(x, y, size, colour="#584850"):
    puff = radial([(0, colour, 0.75), (0.6, colour, 0.45), (1, colour, 0)], 0.55, 0.42)
    return "".join(
        circle(x - size * step**1.7 * 0.16, y - size * step * 0.62, size * (0.55 + step * 0.22), puff, opacity=1 - step / 9)
        for step in range(8)
    )


# A flow down a slope, from its outer glow inwards: colour, width and opacity.
_FLOW = (("#ff3008", 34, 0.05), ("#ff3008", 22, 0.08), ("#ff4810", 13, 0.16), ("#240806", 8.5, 0.85),
         ("#c82c06", 6, 1), ("#ff8a1c", 3.8, 1), ("#fff0a0", 1.4, 1))


def _lava_flow(course, scale, stretches=4):
    """Lava running down a channel it has cut, spreading on its way down.

    Its heat lights the slope round it, its crusted banks are dark, and its core is white hot. Each layer is
    laid along the whole flow before the next, so that where the flow widens no edge shows across it.
    """
    length = len(course) - 1
    parts = [course[length * step // stretches:length * (step + 1) // stretches + 1] for step in range(stretches)]
    return "".join(
        line(polygon(part, False), colour, width * scale * (1 + 0.14 * step), stroke_opacity=opacity)
        for colour, width, opacity in _FLOW
        for step, part in enumerate(parts)
    )


def volcano(x, y, height):
    rng = chance("volcano", x)
    mouth, crater = y - height * 0.76, height * 0.2
    below_mouth = path(f"M{x - height * 2} {y + 40}V{mouth}H{x + height * 2}V{y + 40}Z", "#000000")
    drawn = clip(mountain(x, y, height, BASALT, "#38262a", breadth=1.25), below_mouth)
    drawn += ellipse(x, mouth, crater * 1.5, crater * 0.36, BASALT[2], stroke=BASALT[3], stroke_width=2)
    drawn += ellipse(x, mouth, crater * 1.2, crater * 0.25, radial(["#fff4b0", "#ffa020", "#d03008"]))
    for lean in (-0.5, -0.08, 0.42):
        end = (x + lean * height, y - height * rng.uniform(0.02, 0.26))
        course = roughen([(x + lean * crater * 1.6, mouth + 3), end], 4, 0.17, closed=False)
        drawn += _lava_flow(course, height / 220) + glow(*end, height * 0.16, "#ff7020", 0.7)
    return drawn + smoke(x, mouth - 22, height * 0.13) + glow(x, mouth, height * 0.8, "#ff7020", 0.6)
