"""The glass marble: a ribbon projected from a sphere, a dark rim, bounced light and a highlight.

It is drawn at a radius of 50 and scaled, and uses no filter, since there are over a thousand frames.
"""
from math import cos, hypot, pi, sin

from kit.materials import glow, halo
from kit.palette import GLASS, mix
from kit.svg import circle, ellipse, linear, path, place, polygon, radial, ring

_RIBBON_STEPS = 64
_NEAR, _FAR = 1, -1


def _ribbon(roll, heading, latitude, width, side, radius=47):
    """The outline of the part of a wavy ribbon round the sphere that lies on its near or far side."""

    def project(longitude, height):
        x, y, z = sin(height), cos(height) * sin(longitude), cos(height) * cos(longitude)
        x, z = x * cos(roll) + z * sin(roll), z * cos(roll) - x * sin(roll)
        if z * side < 0:  # Beyond the horizon: pinned to the rim.
            reach = hypot(x, y) or 1
            x, y = x / reach, y / reach
        across, down = x * cos(heading) - y * sin(heading), x * sin(heading) + y * cos(heading)
        return radius * across, radius * down, z * side

    rungs = []
    for step in range(_RIBBON_STEPS):
        longitude = step * 2 * pi / _RIBBON_STEPS
        middle = latitude + 0.3 * sin(3 * longitude)
        half = width * (0.72 + 0.4 * cos(2 * longitude))
        rungs.append((project(longitude, middle - half), project(longitude, middle + half)))

    seen = [low[2] > 0 or high[2] > 0 for low, high in rungs]
    first = seen.index(False) if False in seen else 0
    runs = [[]]
    for step in range(first, first + _RIBBON_STEPS + 1):
        if seen[step % _RIBBON_STEPS]:
            runs[-1].append(rungs[step % _RIBBON_STEPS])
        elif runs[-1]:
            runs.append([])
    return "".join(
        polygon([low for low, _ in run] + [high for _, high in reversed(run)]) for run in runs if run
    )


def _near_ribbons(glass, roll, heading):
    light, body, deep, _ = glass
    paint = linear([mix(light, "#ffffff", 0.5), light, mix(light, body, 0.4)], (30, -40, -30, 40), True)
    strands = ((0, 0.3, deep, 0.42), (0, 0.21, paint, 0.8), (0.03, 0.06, "#ffffff", 0.55),
               (0.46, 0.045, light, 0.65))
    # A slimmer ribbon crosses the main one, and is in full view while that is on the horizon.
    crossing = path(_ribbon(roll + pi / 2, heading, 0, 0.13, _NEAR), paint, fill_opacity=0.65)
    return crossing + "".join(
        path(_ribbon(roll, heading, latitude, width, _NEAR), fill, fill_opacity=opacity)
        for latitude, width, fill, opacity in strands
    )


def _shading(glass):
    light, body, deep, edge = glass
    rim = [(0, body, 0), (0.5, body, 0.06), (0.76, deep, 0.45), (0.93, mix(deep, edge, 0.5), 0.78),
           (1, edge, 0.9)]
    shade = [(0, edge, 0), (0.55, edge, 0), (0.82, edge, 0.3), (1, edge, 0.12)]
    bounce = linear([(0, light, 0.1), (0.5, light, 0.9), (1, light, 0.1)], (0, 0, 1, 1))
    return (
        circle(0, 0, 50, radial(rim, 0.52, 0.47, 0.53))
        + circle(0, 0, 50, radial(shade, 0.64, 0.34, 0.72))
        + path("M-45-8A46 46 0 0 0 16 43A56 56 0 0 1-45-8", bounce)
    )


def _highlight():
    return (
        glow(21, -26, 17, "#ffffff", 0.8)
        + ellipse(21, -27, 10, 6, "#ffffff", 40)
        + circle(34, -11, 2.6, "#ffffff", fill_opacity=0.85)
    )


def marble(x, y, radius, colour, roll=0.25, heading=0.5, symbol="", ribbon=True, glint_offset=1):
    """A marble of `colour` (a name in GLASS, or a Glass) rolled by `roll` radians towards `heading`.

    `symbol`, drawn for a radius of 50, lies inside the glass, under its shading and highlight. A `glint_offset` below 1 draws the
    highlight nearer the middle, for sprites that turn.
    """
    glass = GLASS[colour] if isinstance(colour, str) else colour
    light, body, deep, edge = glass
    core = radial([(0, mix(body, light, 0.45)), (0.42, body), (0.8, deep), (1, deep)], 0.58, 0.38, 0.66)
    caustic = radial([(0, light, 0.85), (0.45, mix(body, light, 0.25), 0.55), (1, body, 0)])
    sky = ellipse(13, -21, 29, 19, linear([(0, "#ffffff", 0.62), (1, "#ffffff", 0)]), 32)
    pull = 1 - glint_offset
    layers = (
        circle(0, 0, 50, core),
        path(_ribbon(roll, heading, 0, 0.2, _FAR, 42), deep, fill_opacity=0.4) if ribbon else "",
        ellipse(-15, 21, 32, 23, caustic, 38),
        _near_ribbons(glass, roll, heading) if ribbon else "",
        symbol,
        _shading(glass),
        place(sky, -10 * pull, 14 * pull),
        place(_highlight(), -21 * pull, 26 * pull),
        ring(49.3, 1.4, edge),
    )
    return place(layers, x, y, radius / 50)


def marble_shadow(x, y, radius, colour=None):
    """The shadow of a marble at (x, y), with the spot of light it focuses if `colour` is given."""
    shade = radial([(0, "#02060a", 0.85), (0.66, "#02060a", 0.66), (1, "#02060a", 0)])
    shadow = circle(x - radius * 0.27, y + radius * 0.34, radius * 1.25, shade)
    if colour:
        spot = halo(GLASS[colour].body, 0.6)
        shadow += ellipse(x - radius * 0.58, y + radius * 0.72, radius * 0.85, radius * 0.5, spot, 38)
    return shadow
