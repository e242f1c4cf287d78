"""Trees seen from the side, about 100 high and standing on the origin. Each `variety` is another tree."""
from math import pi, sqrt

from kit.flowers import fruit
from kit.layout import chance, facing_light
from kit.light import ground_shade
from kit.palette import ramp
from kit.plants import GREEN, frond
from kit.svg import circle, ellipse, line, linear, path, polar, polygon, radial, reuse

BARK = linear(["#1c0e0c", "#40241a", "#805430"], (0, 0, 1, 0))


def _bough(x, y, radius, colours, tone, rng):
    shade = radial([(0.6, colours[0], 0.6), (1, colours[0], 0)])
    drawn = circle(x - 2, y + 4, radius * 1.2, shade) + circle(x, y, radius * 0.9, ramp(colours, tone - 0.25))
    for index in range(54, 0, -1):
        out, bearing = sqrt(index / 54), index * 2.4
        lit = tone + 0.24 * out * facing_light(bearing + 0.4) - 0.1 * out + rng.uniform(-0.06, 0.06)
        at = polar(radius * out * 0.92, bearing, x, y)
        drawn += ellipse(*at, radius * 0.23, radius * 0.13, ramp(colours, lit), bearing * 57 + rng.uniform(-50, 50))
    return drawn


def broadleaf(variety, colours=GREEN, fruits=0):
    rng = chance("broadleaf", variety)
    drawn = ground_shade(-6, -2, 34, 0.36, 0.6) + path("M-8 1Q-3-8-4-28L-15-48L0-36L12-50L4-28Q3-8 9 1Z", BARK)
    for x, y, radius in ((2, -82, 19), (-20, -70, 18), (22, -68, 19), (-27, -48, 16), (28, -47, 15), (-7, -46, 16), (6, -61, 18)):
        tone = 0.6 + x / 330 - (y + 60) / 300
        drawn += _bough(x + rng.uniform(-5, 5), y + rng.uniform(-5, 5), radius * rng.uniform(0.88, 1.12), colours, tone, rng)
    for index in range(fruits):
        drawn += fruit(*polar(32 * sqrt((index + 0.6) / fruits), index * 2.4 + variety, 0, -62), 3.3, shine=0.6)
    return reuse(drawn)


def shrub(variety, colours=GREEN):
    rng = chance("shrub", variety)
    boughs = ((0, -44, 40), (-42, -24, 30), (40, -22, 32))
    return reuse(ground_shade(0, -4, 66, 0.35, 0.55) + "".join(_bough(*bough, colours, 0.62, rng) for bough in boughs))


def cypress(variety, colours=GREEN):
    rng = chance("cypress", variety)
    boughs = "".join(
        _bough(rng.uniform(-1.5, 1.5), y, radius, colours, 0.52, rng)
        for y, radius in ((-16, 12), (-30, 14), (-46, 13), (-61, 11), (-74, 8.5), (-85, 6), (-94, 3.6))
    )
    return reuse(ground_shade(-4, -2, 17, 0.4, 0.6) + boughs)


def fir(variety, colours, snowy=True):
    rng = chance("fir", variety)
    drawn = ground_shade(-5, -2, 26, 0.36, 0.45) + path("M-3 1V-16H3V1Z", BARK)
    needles = linear([ramp(colours, tone) for tone in (0.15, 0.36, 0.62)], (0, 0, 1, 0))
    snow = linear(["#7c98d0", "#d0e0f8", "#ffffff"], (0, 0, 1, 0))
    for tier in range(6):
        foot, half = -10 - tier * 14, 31 - tier * 4.6
        for share, paint in ((1, needles), (0.76, snow)) if snowy else ((1, needles),):
            hem = [
                (half * share * (step / 5 - 1), foot - (1 - share) * 24 - step % 2 * rng.uniform(3, 6) - abs(step - 5) ** 2 / 7)
                for step in range(11)
            ]
            drawn += path(polygon([(0, foot - 27), (-half * 0.4, foot - 14), *hem, (half * 0.4, foot - 14)]), paint)
    return reuse(drawn)


def palm(variety):
    lean = chance("palm", variety).uniform(-22, 22)
    trunk = f"M0 0Q{-lean * 0.2:.1f}-40 {lean:.1f}-76"
    drawn = ground_shade(-8, 0, 26, 0.3, 0.45) + line(trunk, "#40281c", 6.5)
    drawn += line(trunk, "#b0885c", 4.5, stroke_dasharray="3.6 1.4", stroke_linecap="butt")
    for index, turn in enumerate((-1.9, 1.9, -0.3, 0.4, -1, 1.1, -1.5, 1.5, 2.7, -2.5)):
        drawn += frond(lean, -76, 44 - abs(turn) * 3, turn - pi / 2, 0.42 + index * 0.02, GREEN, 0.26, 0.8, 12)
    return reuse(drawn + circle(lean - 2, -73, 2.8, "#50301c") + circle(lean + 3, -73, 2.8, "#7c5028"))
