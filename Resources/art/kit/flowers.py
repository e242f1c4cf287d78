"""Flowers, fruit and fungi. Like the plants, they use no filter."""
from math import degrees, pi, sqrt

from kit.layout import chance, facing_light
from kit.light import ground_shade
from kit.materials import glow
from kit.palette import AMBER, ramp
from kit.svg import around, circle, ellipse, line, linear, path, place, polar, polygon, radial, reuse

WHITE = ("#7c6c88", "#c8b4c0", "#f4e6d8", "#ffffff")
ROSE = ("#641c50", "#c8508c", "#ffa8c8", "#fff0f4")
LILAC = ("#241c5c", "#5a4cb8", "#9c8cec", "#e8dcff")
SKY = ("#102c68", "#2c68c0", "#70b4f0", "#dcf4ff")
MARIGOLD = ("#6c2408", "#d86410", "#ffb428", "#fff0a0")


def flower(x, y, radius, colours=WHITE, petals=5, tone=0.8):
    tone = round(tone * 10) / 10
    paint = linear([ramp(colours, tone + step) for step in (-0.45, -0.05, 0.2)], (0, 0, 1, 0))
    heart = circle(0, 0, 2.1, radial(["#fff6b0", "#f0a820", "#8a4a10"], 0.6, 0.4, 0.7))
    head = reuse(around(ellipse(5.5, 0, 4.8, 17 / petals, paint), petals) + heart)
    return ground_shade(x, y, radius * 0.9, 1, 0.5) + place(head, x, y, radius / 10, (x * 37 + y * 11) % 360)


def flower_head(x, y, radius, colours=LILAC, floret=7):
    """A ball of small florets, like a hydrangea's."""
    drawn = ground_shade(x, y, radius) + circle(x, y, radius * 0.85, colours[0])
    count = int((radius / floret) ** 2 * 2.4)
    for index in range(count, -1, -1):
        out, bearing = sqrt(index / count) * 0.88, index * 2.4 + x
        tone = 0.74 + out * facing_light(bearing) * 0.3 - out * out * 0.2
        drawn += flower(*polar(out * radius, bearing, x, y), floret, colours, 4, tone)
    return drawn


def spire(x, y, height, colours=LILAC, lean=0):
    """A lupin, standing on (x, y) and leaning by `lean` degrees."""
    drawn = line("M0 0V-90", "#1c5a34", 2)
    for row in range(15):
        half_width = 10.5 * (1 - row / 17)
        for across in (-1, 1, -0.4, 0.4) if row % 2 else (-0.8, 0.8, 0):
            tone = round(0.36 + row / 40 + across * 0.2 + (1 - abs(across)) * 0.14, 1)
            paint = linear([ramp(colours, tone + 0.15), ramp(colours, tone - 0.2)])
            drawn += ellipse(across * half_width, -28 - row * 5, 1.4 + half_width * 0.28, 3.6, paint, across * 40)
    return place(reuse(drawn), x, y, height / 100, lean)


def water_lily(x, y, radius, colours=ROSE):
    whorls = ""
    for size, tone, start in ((1, 0.55, 0), (0.74, 0.8, 20), (0.48, 1, 5)):
        paint = linear([ramp(colours, tone - 0.4), ramp(colours, tone + 0.1)], (0, 0, 1, 0))
        whorls += place(around(path("M0 0Q5-4.4 10 0Q5 4.4 0 0", paint), 9, start), scale=size)
    return ground_shade(x, y, radius * 0.8) + place(whorls + circle(0, 0, 1.6, "#ffd040"), x, y, radius / 10)


def lily_pad(x, y, radius):
    notch = chance(x, y).uniform(0, 6)
    rim = [(x, y)] + [polar(radius, notch + step * 0.255, x, y) for step in range(24)]
    ribs = "".join(polygon([(x, y), point], False) for point in rim[2::3])
    pad = path(polygon(rim), radial(["#6ca850", "#3c8040", "#205830"], 0.66, 0.3, 0.8), stroke="#8cc068")
    return ground_shade(x, y, radius * 0.9, 1, 0.5) + pad + line(ribs, "#a8d878", 0.6, stroke_opacity=0.5)


def fruit(x, y, radius, colours=AMBER, shine=0):
    """A round fruit or berry in enamel `colours`, which glows if it has some `shine`."""
    light = glow(x, y, radius * 4.5, colours[1], shine) if shine else ground_shade(x, y, radius, 1, 0.5)
    glint = ellipse(x + radius * 0.35, y - radius * 0.42, radius * 0.26, radius * 0.16, "#ffffff", degrees(pi / 4))
    return light + circle(x, y, radius, radial(colours[:4], 0.6, 0.36, 0.72)) + glint


def toadstool(x, y, height, colours, shine=0):
    """A spotted toadstool in enamel `colours`, standing on (x, y)."""
    spots = ((-24, -66, 5), (0, -84, 6), (22, -70, 7), (-4, -62, 4), (36, -56, 3), (-36, -54, 3))
    parts = (
        glow(0, -45, 190, colours[1], shine) if shine else "",
        ground_shade(0, -4, 30, 0.45),
        path("M-9-50Q-7-20-14 0Q0 7 14 0Q7-20 9-50Z", linear([colours[3], "#f4ecdc"], (0, 0, 1, 0))),
        ellipse(0, -48, 48, 11, colours[3]),
        path("M-52-50C-48-112 48-112 52-50Q0-40-52-50Z", radial(colours[:4], 0.62, 0.25, 0.85)),
        *(ellipse(at_x, at_y, size, size * 0.7, "#ffffff", opacity=0.85) for at_x, at_y, size in spots),
    )
    return place(parts, x, y, height / 100, chance(x, y).uniform(-14, 14))
