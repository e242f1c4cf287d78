"""Cacti and pottery of the dune canyon."""
from math import pi

from kit.flowers import ROSE, flower
from kit.layout import chance, facing_light
from kit.light import ground_shade
from kit.palette import ramp
from kit.svg import circle, ellipse, line, linear, path, place, polar, radial

CACTUS = ("#0c2420", "#1c4630", "#387040", "#6ca050", "#c0d884")
DRY_GRASS = ("#2c1c0c", "#5c4018", "#94702c", "#c8a450", "#f0dc98")


def barrel_cactus(x, y, radius):
    """A ribbed ball, seen from above."""
    drawn = ground_shade(0, 0, 30) + circle(0, 0, 28, CACTUS[0])
    for index in range(13):
        tone = 0.56 + 0.24 * facing_light(index * 2 * pi / 13)
        paint = linear([ramp(CACTUS, tone + step) for step in (-0.3, 0.14, -0.3)])
        spines = "".join(f"M{at - 2} -2l4 4m0-4l-4 4" for at in (12, 20, 28))
        rib = path("M0 0L25-6.6Q36 0 25 6.6Z", paint) + line(spines, "#fff0c0", 0.6)
        drawn += place(rib, rotation=index * 360 / 13)
    return place(drawn + flower(1, -1, 10, ROSE, 8), x, y, radius / 30)


def prickly_pear(x, y, height):
    rng = chance("pear", x, y)
    paint = radial([CACTUS[4], CACTUS[3], CACTUS[2], CACTUS[1]], 0.75, 0.6, 0.8)
    pad = path("M0 0C10-14 40-20 42 0C40 20 10 14 0 0", paint, stroke=CACTUS[0], stroke_width=0.8)
    pad += "".join(circle(*at, 0.9, "#fff0c0") for at in ((14, 0), (22, -6), (22, 6), (30, 0), (35, -7), (35, 7)))
    drawn = ground_shade(-6, -4, 40, 0.5)
    buds = [((0, 0), -pi / 2 + turn) for turn in (-0.8, 0.8, 0)]
    for size in (1, 0.78):
        drawn += "".join(place(pad, *at, size, heading * 180 / pi) for at, heading in buds)
        buds = [
            (polar(39 * size, heading, *at), heading + rng.uniform(-0.9, 0.9))
            for at, heading in buds
            for _ in range(rng.randint(1, 2))
        ]
    drawn += "".join(circle(*at, 3.6, radial(["#ffa080", "#d02c50", "#70142c"], 0.6, 0.3, 0.7)) for at, _ in buds)
    return place(drawn, x, y, height / 75)


def saguaro(x, y, height):
    """A tall cactus with two arms, standing on (x, y)."""
    rng = chance("saguaro", x, y)
    limbs = f"M0-6V-92M0-36H-13Q-22-36-22-46V{-rng.randint(58, 72)}M0-48H13Q22-48 22-58V{-rng.randint(68, 84)}"
    strokes = ((0, 0, 17), (1, 0.5, 14.5), (2, 1.8, 10), (3, 3.2, 4.5), (4, 4, 1.2))
    drawn = "".join(place(line(limbs, CACTUS[tone], width), shift, -shift / 3) for tone, shift, width in strokes)
    return place(ground_shade(-12, 0, 24, 0.3, 0.5) + drawn, x, y, height / 100)


def jar(x, y, height, rotation=0):
    """A clay jar with a band of teal glaze, centred on (x, y)."""
    clay = radial(["#f4b070", "#c06834", "#743018", "#38140c"], 0.68, 0.36, 0.8)
    parts = (
        path("M-14-38Q-10-28-22-22C-50-4-34 34-14 46H14C34 34 50-4 22-22Q10-28 14-38Z", clay),
        path("M-36-4Q0 12 36-4L36 10Q0 26-36 10Z", linear(["#05283a", "#0e8088", "#48d8c8", "#0e8088"], (0, 0, 1, 0))),
        line("M-32 8l6-4l5 8l7-5l6 8l8-7l8 7l6-8l7 5l5-8l6 4", "#f7d271", 1.6),
        ellipse(0, -39, 19, 8, "#dc9458"),
        ellipse(0, -39, 13, 4.6, "#240c06"),
    )
    return ground_shade(x, y + height * 0.25, height * 0.42, 0.7) + place(parts, x, y, height / 90, rotation)
