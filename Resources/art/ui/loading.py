"""The loading screen, which stands on black, and the busy spinner."""
import random
from math import cos, pi

from kit.lettering import label
from kit.marble import marble
from kit.materials import SHEEN, brass, gear, glow
from kit.palette import AMBER, GLASS, OLD_BRASS
from kit.svg import circle, ellipse, line, mirrored, polar
from ui.atlases import centred
from ui.ornaments import bar_fill, groove, jewel, lantern, plaque, sprig

_ATLAS = "Gameloading_new_#"
_SPINNER_FRAMES = 30
_WAITING_FRAMES = 8
_RAINBOW = ("red", "orange", "yellow", "green", "blue", "purple", "pink")


def _backdrop():
    """The bar's housing, between two lanterns that hang from scrolled brackets."""
    bracket = line("M300-20C300-90 290-172 348-178C392-180 408-150 400-134", "#f0f0f0", 8)
    scroll = line("M300-70C296-110 250-122 244-94C242-78 264-74 266-88", "#e0e0e0", 5)
    body = (
        gear(-112, -26, 50, 11, 5, OLD_BRASS) + gear(96, -22, 42, 10, 5, OLD_BRASS)
        + gear(-8, -20, 64, 14, 6)
    )
    body += brass(mirrored(bracket + scroll), 2)
    for side in (-1, 1):
        body += sprig(side * 304, 12, 118, 90 - side * 62)
        body += glow(side * 400, -78, 104, "#ff9830", 0.55) + lantern(side * 400, -80, 0.95)
    body += plaque(-340, -35, 680, 70, 32, 8) + groove(-293, -16, 586, 32)
    return body + jewel(-313, 0, 8) + jewel(313, 0, 8)


def _fireflies():
    chance = random.Random(4)
    body = ""
    for index in range(26):
        x, y = (-1) ** index * chance.uniform(170, 480), chance.uniform(-230, -50)
        size = chance.uniform(1, 2.2)
        body += glow(x, y, size * 7, "#e8ff80", 0.7) + circle(x, y, size, "#fffbd0")
        body += "".join(
            ellipse(
                x + side * size * 1.6, y - size * 1.4, size * 1.6, size * 0.6, "#fff", -side * 35, opacity=0.4
            )
            for side in (-1, 1)
        )
    return body


def _marble_ring(phase, colours, reach, radius):
    """A ring of marbles round which a swell runs once as `phase` goes from 0 to 1."""
    body = ""
    for index, colour in enumerate(colours):
        share = index / len(colours)
        swell = ((1 + cos(2 * pi * (phase - share))) / 2) ** 3
        x, y = polar(reach, 2 * pi * share - pi / 2)
        body += glow(x, y, radius * 1.45, GLASS[colour].body, swell)
        body += marble(x, y, radius * (0.66 + 0.34 * swell), colour, 2 * pi * (phase + share), 2 * pi * share)
    return body


def _spinner(phase):
    wheel = gear(0, 0, 43, 12, 6, turn=phase * pi / 3) + jewel(0, 0, 9, AMBER)
    track = brass(circle(0, 0, 72, stroke=SHEEN, stroke_width=4), 1.1, OLD_BRASS, 0)
    return track + wheel + _marble_ring(phase, _RAINBOW, 72, 25)


def pictures():
    yield centred(_ATLAS, "Gameloading_new_jindutiao2.png", 1020, 400, _backdrop())
    yield centred(_ATLAS, "Gameloading_new_jindutiao.png", 580, 26, bar_fill(580, 26))
    yield centred(
        _ATLAS, "Gameloading_new_text.png", 520, 170, label("WINDING THE CLOCKWORK", 0, 63, 25, spacing=3)
    )
    yield centred(_ATLAS, "Gameloading_new_bugs.png", 1020, 500, _fireflies())
    for index in range(_SPINNER_FRAMES):
        yield centred(
            "loadingball#", f"loadingball{index + 1}.png", 216, 216, _spinner(index / _SPINNER_FRAMES)
        )
    for index in range(_WAITING_FRAMES):
        marbles = _marble_ring(index / _WAITING_FRAMES, ["yellow"] * _WAITING_FRAMES, 38, 14)
        yield centred("Waiting_#", f"Waiting_{index + 1}.png", 120, 120, marbles)
