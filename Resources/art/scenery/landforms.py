"""Mountains, plateaus and volcanoes, seen from the side and standing on (x, y). None uses a filter."""
from math import atan2, pi

from kit.layout import blob, chance, edges, facing_light, roughen
from kit.light import ground_shade
from kit.materials import glow
from kit.palette import mix, ramp
from kit.stone import BASALT
from kit.svg import circle, clip, ellipse, line, linear, path, place, polygon, radial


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


def smoke(x, y, size, colour="#584850"):
    puff = radial([(0, colour, 0.75), (0.6, colour, 0.45), (1, colour, 0)], 0.55, 0.42)
    return "".join(
        circle(x - size * step**1.7 * 0.16, y - size * step * 0.62, size * (0.55 + step * 0.22), puff, opacity=1 - step / 9)
        for step in range(8)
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
        flow = polygon(roughen([(x + lean * crater * 1.6, mouth + 3), end], 4, 0.17, closed=False), False)
        for colour, width, opacity in (("#ff3008", 15, 0.16), ("#e83c08", 6, 0.9), ("#ffc840", 2.2, 1)):
            drawn += line(flow, colour, width * height / 220, stroke_opacity=opacity)
    return drawn + smoke(x, mouth - 22, height * 0.13) + glow(x, mouth, height * 0.8, "#ff7020", 0.6)
