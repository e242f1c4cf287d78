"""The marbles of a chain, with their shadow, their thruster and the marks of items."""
from math import cos, pi

from kit.filters import drop_shadow
from kit.marble import marble
from kit.materials import SHEEN, brass, dome, enamel, gear, gear_outline, glow, rivet, sparkle
from kit.palette import AMBER, GLASS, OLD_BRASS, STEEL, mix
from kit.svg import around, circle, group, line, mirrored, path, place, polar, radial, rect, ring
from kit.symbols import COLOUR_SYMBOLS, ITEM_SYMBOLS
from play.sprite import BALL_ATLAS, LEVEL_ATLAS, centred

RADIUS = 25
ROLL_FRAMES = 180
TOWARDS_BOTTOM = pi / 2
OVERLAY_ORDER = ("blue", "green", "orange", "purple", "red", "pink", "yellow")
OVERLAY_FRAMES = 3
SHADE = "#02060a"
ITEM_SYMBOL_SCALE = 0.44  # Small enough that a ring of the marble's colour shows round the sign.


def ball_frame(name, body, size=2 * RADIUS):
    return centred(BALL_ATLAS, f"game_ball_{name}", size, size, body)


def thruster():
    """A clockwork scarab, which pushes its wave towards the bottom of the picture with its blade.

    Seen from above: a wound key at the back, two enamel wing cases, a brass head and six jointed legs.
    """
    hips = ((-9, -30), (0, 0), (9, 30))
    leg = line("M5 0L14-4L21 1.5", SHEEN, 3.6) + line("M21 1.5L24.5 4", SHEEN, 2)
    legs = brass(mirrored("".join(place(leg, 0, y, 1, turn) for y, turn in hips)), 0.8, OLD_BRASS, 1.5)
    bows = mirrored(path("M1-27.5C4-32 11-32 11-27.5C11-23 4-23 1-27.5Z", SHEEN))
    key = brass(rect(-1.6, -28, 3.2, 8, 1, SHEEN) + bows, 1, shadow=1.5)
    key += mirrored(circle(6.5, -27.5, 1.4, "#2a1406"))
    wing = "M0.8-21C11-21 18-13 17.5-2C17 8 10 13 0.8 13Z"
    cases = enamel(mirrored(path(wing, dome())), 2.4, 0.9)
    trim = brass(mirrored(path(wing, stroke=SHEEN, stroke_width=1.8)), 0.6, shadow=0)
    spots = mirrored(circle(8, -9, 2.4, dome(AMBER)) + circle(10, 3, 1.8, dome(AMBER)))
    head = brass(path("M-11 10Q-12 21 0 21Q12 21 11 10Z", SHEEN), 1.4, shadow=0)
    eyes = mirrored(circle(5.5, 15, 2.3, dome(AMBER)) + circle(6.1, 14.3, 0.8, "#fffbe0"))
    blade = brass(path("M-22 29Q0 19 22 29L20 23Q0 15-20 23Z", SHEEN), 1, STEEL, shadow=1.5)
    body = legs + key + cases + trim + spots + head + eyes + blade + rivet(0, -21, 1.8)
    return group(body, drop_shadow(3, 2, 0.65))


def overlay(glass, step):
    """A ring of light, with glints circling, round a marble that carries an item."""
    pale = mix(glass.light, "#ffffff", 0.5)
    # The light gathers at the rim, and leaves the marble's face, and so its colour, clear.
    aura = radial([(0.6, pale, 0), (0.7, pale, 0.85), (0.8, glass.body, 0.6), (1, glass.body, 0)])
    glints = around(sparkle(25, 0, 8, glass.light), 4, step * 90 / OVERLAY_FRAMES)
    return circle(0, 0, 36, aura) + ring(24.5, 1.6, "#ffffff") + glints


def charged_ring():
    arc = line("M28 0A28 28 0 0 1 9 26.5", "#ffb830", 7, opacity=0.45)
    return around(arc + line("M28 0A28 28 0 0 1 9 26.5", "#fff8d8", 2.6) + sparkle(9, 26, 8, AMBER[1]), 3)


def charge_pulse(progress):
    strength = 1 - 0.9 * progress
    wave = radial([(0.55, "#ffe08a", 0), (0.85, "#fff4c8", 0.8 * strength), (1, "#ffb830", 0)])
    motes = (sparkle(*polar(22 + 12 * progress, turn * 1.257 + progress), 7 * strength) for turn in range(5))
    return circle(0, 0, 26 + 14 * progress, wave) + "".join(motes)


def bomb_ball():
    casing = circle(0, 0, 22, dome(STEEL[6::-2])) + brass(rect(-23, -4, 46, 8, 3, SHEEN), 1.2)
    rim = brass(path(gear_outline(25, 14, 3, hole=20), SHEEN, fill_rule="evenodd"), 1, shadow=0)
    ember = glow(0, 0, 14, "#ff7a20") + circle(0, 0, 5, dome(AMBER))
    return casing + rim + mirrored(rivet(13, 0, 1.8)) + ember


def shadow():
    """A soft dark pool, wider than the marble, whose edge fades out along a raised cosine.

    The game sets it 6 points down and to the left of its marble, so what shows of it is a crescent that
    reaches from 17 to 40 points from its middle: dark where it meets the marble, and gone without an edge.
    """
    radius, core, darkest = 40, 0.5, 0.75
    stops = [(0, SHADE, darkest)]
    for step in range(9):
        reach = core + (1 - core) * step / 8
        falloff = (1 + cos(pi * step / 8)) / 2
        stops.append((round(reach, 3), SHADE, round(darkest * falloff, 3)))
    return circle(0, 0, radius, radial(stops))


def pictures():
    for colour in GLASS:
        for step in range(ROLL_FRAMES):
            roll = step * 2 * pi / ROLL_FRAMES
            rolled = marble(0, 0, RADIUS, colour, roll, TOWARDS_BOTTOM, glint_offset=0.6)
            yield ball_frame(f"{colour}_{step}", rolled)
        # It turns with the path, so its highlight is drawn towards the middle, though less than the rolling
        # marbles' is, so that it keeps clear of most of the symbol.
        marked = marble(0, 0, RADIUS, colour, symbol=COLOUR_SYMBOLS[colour], ribbon=False, glint_offset=0.8)
        yield ball_frame(f"semang_{colour}", marked)
    for index, colour in enumerate(OVERLAY_ORDER):
        for step in range(OVERLAY_FRAMES):
            yield ball_frame(index * OVERLAY_FRAMES + step + 1, overlay(GLASS[colour], step), 72)
    for word, symbol in ITEM_SYMBOLS.items():
        yield ball_frame(f"item_{word}", place(symbol, scale=ITEM_SYMBOL_SCALE))
    yield ball_frame("shadow", shadow(), 80)
    yield centred(BALL_ATLAS, "GameBattlescence_behind", 64, 64, thruster())
    yield centred(LEVEL_ATLAS, "effect_tongse_ball", 76, 76, charged_ring())
    yield centred(LEVEL_ATLAS, "effect_zhadan_ball", 50, 50, bomb_ball())
    for step in range(6):
        yield centred("daojuqiu#", f"daojuqiu{step + 1}", 84, 84, charge_pulse(step / 5))
