"""The title's background: a terrace above a lake in the lantern gardens, at dusk."""
from math import cos, hypot, pi, sin

from kit.filters import blur, drop_shadow, noise_step
from kit.flowers import LILAC, ROSE, SKY, flower, flower_head, spire
from kit.ground import mottled
from kit.lantern import TURNED_BRASS, hanging_lantern, lamp_post
from kit.layout import chance, curve, sprinkle
from kit.light import firefly, light_pool, vignette
from kit.marble import marble
from kit.materials import glow, rivet, sparkle
from kit.package import single
from kit.palette import GLASS, mix
from kit.plants import GREEN, PLUM, SEA_GREEN, bush, fern, rosette, spray
from kit.stone import stone
from kit.svg import (
    circle, clip, element, ellipse, group, line, linear, mask, mirrored, path, place, polygon, radial, rect, reuse,
    svg_filter,
)
from scenery import buildings, trees
from scenery.landforms import mountain
from scenery.night_orchard import BLOSSOM

WIDTH, HEIGHT = 1664, 768
SHORE = 528
MOON = (1256, 128, 44)
# Where the title screen lights its two fires. The options and help buttons lie on the piers below them.
FIRES = ((WIDTH / 2 - 279, HEIGHT - 280), (WIDTH / 2 + 265, HEIGHT - 280))
DUSK_LEAVES = ("#080c20", "#101c38", "#183850", "#286068", "#509080", "#c0c890")


def _clouds(frequency, seed, colour, top, bottom, lift=0):
    steps = (
        noise_step(frequency, 5, seed)
        + element("feColorMatrix", values="0 0 0 0 0 " * 3 + "5 0 0 0 -2.6", result="cover")
        + element("feFlood", flood_color=colour)
        + element("feComposite", in2="cover", operator="in")
    )
    band = rect(0, top, WIDTH, bottom - top, fill=linear(["#000000", "#e0e0e0", "#e0e0e0", "#000000"]))
    return place(mask(group(band, svg_filter(steps, 0)), band), 0, lift)


def _moon(x, y, radius):
    """A full moon, lit a little more from the upper right, with grey seas and a few craters."""
    rng = chance("moon")
    face = circle(0, 0, radius, radial(["#fffef4", "#fff6dc", "#f0e2c0", "#c8b8a8"], 0.6, 0.36, 0.72))
    seas = "".join(
        ellipse(sea_x * radius, sea_y * radius, width * radius, height * radius, "#9890a8", angle, opacity=0.45)
        for sea_x, sea_y, width, height, angle in (
            (-0.3, -0.22, 0.34, 0.24, -20), (0.12, -0.34, 0.22, 0.16, 10), (-0.06, 0.16, 0.3, 0.2, 30),
            (0.36, 0.1, 0.18, 0.26, 0), (-0.42, 0.34, 0.16, 0.12, 0),
        )
    )
    seas = group(seas, blur(radius * 0.06, 0.2))
    craters = ""
    for _ in range(12):
        distance = rng.random() ** 0.5 * 0.82 * radius
        turn, size = rng.uniform(0, 2 * pi), rng.uniform(0.035, 0.08) * radius
        crater_x, crater_y = distance * cos(turn), distance * sin(turn)
        craters += circle(crater_x - size * 0.15, crater_y + size * 0.15, size, "#8c8498", opacity=0.4)
        craters += circle(crater_x + size * 0.2, crater_y - size * 0.2, size * 0.7, "#fffef8", opacity=0.5)
    limb = circle(0, 0, radius, radial([(0.55, "#504870", 0), (1, "#504870", 0.6)], 0.62, 0.38, 0.7))
    moon = clip(face + seas + craters, circle(0, 0, radius, "#000")) + limb
    halo_light = glow(0, 0, radius * 6, "#d8d0ff", 0.5) + glow(0, 0, radius * 1.7, "#fff8e0", 0.6)
    return place(halo_light + group(moon, blur(0.5, 0.1)), x, y)


def _sky():
    rng = chance("title sky")
    colours = [(0, "#0c1040"), (0.3, "#28247c"), (0.56, "#70409c"), (0.74, "#d8688c"), (0.88, "#ffa878"), (1, "#ffe0a0")]
    drawn = rect(0, 0, WIDTH, SHORE + 2, fill=linear(colours))
    for _ in range(260):
        y = 300 * rng.random() ** 1.5
        drawn += circle(rng.uniform(0, WIDTH), y, rng.uniform(0.4, 1.2), "#ffffff", opacity=1 - y / 320)
    glints = ((rng.uniform(400, 1300), rng.uniform(10, 130), rng.uniform(3, 7)) for _ in range(9))
    # No star shines through the moon or in its glare.
    drawn += "".join(
        sparkle(x, y, size, "#c0c8ff") for x, y, size in glints if hypot(x - MOON[0], y - MOON[1]) > 2.5 * MOON[2]
    )
    drawn += _moon(*MOON)
    drawn += ellipse(832, 500, 620, 220, radial([(0, "#fff0b0", 0.9), (0.4, "#ffb070", 0.35), (1, "#ff9070", 0)]))
    return drawn + _clouds(".0028 .016", 12, "#ffac98", 170, 470, 5) + _clouds(".0028 .016", 12, "#5c3888", 170, 470)


def _mountains():
    ranges = (
        (("#6c4c9c", "#f0a0a8"), "#f0a898", ((90, 250), (330, 215), (560, 150), (1090, 140), (1300, 225), (1560, 260))),
        (("#302868", "#a868a0"), "#a870a0", ((-10, 190), (210, 160), (470, 110), (1200, 116), (1440, 168), (1660, 180))),
    )
    return "".join(
        mountain(x, SHORE + 8, height, colours, haze, breadth=1.5) for colours, haze, peaks in ranges for x, height in peaks
    )


def _far_shore():
    rng = chance("far shore")
    drawn = ""
    for haze, scale, count in ((0.6, 0.36, 150), (0.22, 0.5, 70)):
        leaves, blossom = (tuple(mix(colour, "#80589c", haze) for colour in ramp) for ramp in (DUSK_LEAVES, BLOSSOM))
        kinds = [trees.broadleaf(1, leaves), trees.broadleaf(2, leaves), trees.cypress(1, leaves), trees.broadleaf(3, blossom)]
        for _ in range(count):
            x = rng.uniform(0, WIDTH)
            size = scale * rng.uniform(0.7, 1.2) * (0.7 + abs(x - 832) / 800)
            drawn += place(rng.choice(kinds), x, SHORE + 14 * size, size)
    drawn += place(buildings.glasshouse(), 832, SHORE - 4, 0.8) + place(buildings.clock_tower(), 352, SHORE - 2, 0.98)
    drawn += place(buildings.observatory(), 1330, SHORE - 6, 0.8) + rect(0, SHORE - 4, WIDTH, 6, fill="#282040")
    return drawn + "".join(lamp_post(x, SHORE - 2, 0.15) for x in range(130, WIDTH, 78) if abs(x - 832) > 120)


def _lake(view):
    """The water, which mirrors `view`."""
    ripples = noise_step(".012 .2", 2) + element(
        "feColorMatrix", values="1 0 0 0 0  0 0.2 0 0 0.4  0 0 0 0 0  0 0 0 0 1", result="noise"
    ) + element("feDisplacementMap", in_="SourceGraphic", in2="noise", scale=36, xChannelSelector="R", yChannelSelector="G")
    depth = rect(0, SHORE, WIDTH, HEIGHT - SHORE, fill=linear([(0, "#282060", 0.2), (1, "#0c1840", 0.8)]))
    reflection = group(place(view, 0, SHORE * 2, (1, -1)), svg_filter(ripples, 0))
    return rect(0, SHORE, WIDTH, HEIGHT - SHORE, fill="#483878") + clip(reflection, depth) + depth


def _marble_run(course, far, near):
    """Brass rails on stilts, with marbles that grow from the radius `far` to `near` as they approach."""
    rng = chance("run", *course[0])
    samples = curve(course, 1)
    sized = [(x, y, far + (near - far) * (index / len(samples)) ** 1.6) for index, (x, y, _) in enumerate(samples)]
    stilts, marbles, last, count = "", "", (0, 0), 0
    for x, y, radius in sized:
        if hypot(x - last[0], y - last[1]) >= radius * 1.9:
            last, count = (x, y), count + 1
            marbles += marble(x, y, radius, rng.choice(list(GLASS)), rng.uniform(-0.6, 0.6), rng.uniform(0, pi))
            if count % 4 == 1:
                stilts += rect(x - radius * 0.18, y, radius * 0.36, radius * 5, 0, TURNED_BRASS)
                stilts += ellipse(x, y + radius * 5, radius, radius * 0.18, stroke="#e0b0c0", opacity=0.4)

    def rail(top, bottom, colour):
        upper, lower = ([(x, y + radius * drop) for x, y, radius in sized[::6]] for drop in (top, bottom))
        return path(polygon(upper + lower[::-1]), colour)

    return stilts + marbles + rail(0.66, 1.16, "#3f200c") + rail(0.68, 0.98, "#b97f28") + rail(0.72, 0.8, "#fff2bd")


def _terrace():
    """A low wall of dressed stone, with a pier under each brazier."""
    rng = chance("terrace")

    def courses(left, right, top, length):
        blocks, mortar = "", rect(left + 2, top, right - left - 4, HEIGHT - top, fill="#100c1c")
        for row, y in enumerate(range(top, HEIGHT, 34)):
            joints = [left, *range(int(left + length * (1 - row % 2 / 2)), int(right) - 10, length), right]
            blocks += "".join(
                rect(start + 1, y + 1, end - start - 2, 32, 4, mix("#38344c", "#585064", rng.random()))
                for start, end in zip(joints, joints[1:])
            )
        return mortar + stone(blocks, 2.2, 0.26, 0)

    coping = "".join(rect(x, 694, 102, 22, 5, mix("#686078", "#887c88", rng.random())) for x in range(-20, WIDTH, 104))
    drawn = courses(-20, WIDTH + 20, 712, 84) + stone(coping, 2.6, 0.2, 4)
    for x, _ in FIRES:
        caps = rect(x - 100, 566, 200, 20, 5, "#948488") + rect(x - 62, 553, 124, 14, 4, "#a8948c")
        drawn += group(courses(x - 88, x + 88, 584, 59), drop_shadow(8, 8, 0.6)) + stone(caps, 2.6, 0.18, 4)
    return drawn


def _brazier(x, y):
    """A bowl of coals whose mouth is at (x, y)."""
    glaze = linear([(0, "#08495a"), (0.16, "#05283a"), (0.5, "#0e8088"), (0.74, "#60e8d4"), (0.84, "#22bdb2"),
                    (1, "#08495a")], (0, 0, 1, 0))
    rng = chance("coals", x)
    coals = "".join(
        circle(rng.uniform(-42, 42), rng.uniform(-4, 2), rng.uniform(4, 7), radial(["#501008", "#d84010", "#ffd060"], 0.5, 0.3, 0.7))
        for _ in range(26)
    )
    edged = {"stroke": "#2a1406", "stroke_width": 1}
    parts = (
        mirrored(line("M52 12C84 4 82 40 60 38C52 37 52 28 59 28", "#3f200c", 7) + line("M52 12C84 4 82 40 60 38C52 37 52 28 59 28", "#dfa83e", 3.6)),
        path("M-40 66Q-12 58-10 40H10Q12 58 40 66Z", TURNED_BRASS, **edged),
        ellipse(0, 0, 58, 10, "#ffb040", stroke="#b97f28", stroke_width=4), coals,
        path("M-58 2Q-54 42 0 46Q54 42 58 2Q0 20-58 2Z", glaze, **edged),
        mirrored(line("M16 14Q15 34 8 45M38 11Q34 32 18 43", "#f7d271", 1.4)),
        path("M-62-2Q0 16 62-2V6Q0 26-62 6Z", TURNED_BRASS, **edged), rect(-18, 43, 36, 8, 4, TURNED_BRASS, **edged),
        *(rivet(at, 11.5 - at * at / 400, 2) for at in range(-50, 51, 20)),
        glow(0, -26, 170, "#ff9030", 0.5),
    )
    return light_pool(x, y + 50, 230, strength=0.6) + place(parts, x, y)


def _canopy():
    """Boughs that reach in from the top corners."""
    rng = chance("canopy")
    drawn = ""
    for edge, inward in ((0, 1), (WIDTH, -1)):
        limb = "M-10 800C60 600 10 420 40 260C60 150 160 80 420 40L420 30C240 44 130 70 70 130L60-10H-10Z"
        drawn += place(mottled(path(limb, "#000000"), ["#0c0814", "#20142c", "#38243c"], ".09 .008"), edge, 0, (inward, 1))
        clumps = ((490, -22, 54), (400, 4, 66), (20, 250, 76), (300, 14, 78), (110, 160, 76), (205, 70, 84), (40, 60, 110), (140, -10, 80))
        for x, y, radius in clumps:
            drawn += bush(edge + inward * (x + rng.uniform(-16, 16)), y + rng.uniform(-12, 12), radius, DUSK_LEAVES, 0.46, 21)
    return drawn


def _lanterns():
    hung = ((216, 290, 0.95, 130), (318, 170, 0.66, 70), (452, 116, 0.5, 30), (1446, 280, 0.95, 130), (1362, 168, 0.62, 70),
            (88, 400, 0.7, 270), (1584, 396, 0.7, 270))
    return "".join(
        light_pool(x, y - 20, 240 * scale, strength=0.6) + hanging_lantern(x, y, scale, top) for x, y, scale, top in hung
    )


def _flower_beds():
    rng = chance("beds")
    drawn = ""
    for edge, inward in ((0, 1), (WIDTH, -1)):
        def at(x):
            return edge + inward * (x + rng.uniform(-14, 14))

        drawn += "".join(bush(at(x), y, radius, SEA_GREEN, 0.36, 20) for x, y, radius in ((40, 720, 100), (190, 760, 80), (400, 780, 62)))
        drawn += "".join(spire(at(x), 770, rng.uniform(110, 150), rng.choice((LILAC, ROSE, SKY)), rng.uniform(-12, 12))
                         for x in (170, 200, 232, 400, 428))
        drawn += fern(at(110), 800, 210, -pi / 2 + inward * 0.3, 1, GREEN, 0.42, 7) + spray(at(320), 800, 150, -pi / 2, SEA_GREEN, 0.5)
        drawn += rosette(at(455), 778, 66, PLUM, 0.5) + fern(at(660), 810, 120, -pi / 2, 1.1, SEA_GREEN, 0.42, 6)
        drawn += flower_head(at(250), 748, 32, LILAC) + flower_head(at(200), 768, 26, SKY)
        drawn += "".join(flower(*point, rng.uniform(7, 11), ROSE) for point in sprinkle(at(370), 748, 50, 6))
    return drawn


def _sky_lanterns():
    rng = chance("sky lanterns")
    paper = path("M-7-10Q0-15 7-10L5 8H-5Z", linear(["#e86030", "#ffc060", "#fff8d0"])) + glow(0, 2, 30, "#ffb050", 0.5)
    spots = sprinkle(420, 330, 190, 9) + sprinkle(1250, 330, 190, 10)
    return group("".join(place(paper, x, y, rng.uniform(0.3, 0.85), rng.uniform(-9, 9)) for x, y in spots), blur(0.4, 0.1))


def pictures():
    rng = chance("title fireflies")
    view = reuse(_sky() + _mountains() + _sky_lanterns() + _far_shore())
    layers = (
        view, _lake(view),
        _marble_run([(720, 534), (600, 540), (440, 556), (330, 590), (200, 608), (-40, 590)], 3, 36),
        _marble_run([(944, 534), (1070, 540), (1230, 552), (1340, 584), (1470, 604), (1704, 586)], 3, 36),
        _terrace(), _flower_beds(), _canopy(), vignette(WIDTH, HEIGHT, "#080828", 0.5),
        *(_brazier(x, y) for x, y in FIRES), _lanterns(),
        *(firefly(rng.uniform(0, WIDTH), rng.uniform(560, 760), rng.uniform(5, 11)) for _ in range(24)),
    )
    yield single("autores/single/HomeScreen_bg.webp", WIDTH, HEIGHT, "".join(layers))
