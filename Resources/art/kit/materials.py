"""Brass, enamel, wood and light, and the small parts made of them."""
from math import atan2, cos, pi, radians

from kit.filters import (
    KEEP_SHAPE, blur_step, combine_step, diffuse_step, grey_step, noise_step, ramp_step, shadow_steps,
    specular_step,
)
from kit.palette import BRASS, TEAL, WOOD, ramp
from kit.svg import (
    circle, clip, group, line, linear, path, place, polar, polygon, radial, ring, rounded_polygon,
    svg_filter,
)

# The paint for shapes handed to `brass`. Plain greys work too: darker grey gives darker metal.
SHEEN = linear(
    [(0, "#eeeeee"), (0.22, "#ffffff"), (0.42, "#cfcfcf"), (0.56, "#f4f4f4"), (0.8, "#b4b4b4"),
     (1, "#cccccc")],
    (0.85, 0, 0.15, 1),
)


def brass(shapes, bevel=2, metal=BRASS, shadow=2):
    """Grey `shapes` as bevelled metal: their lit relief, times their grey, through the ramp `metal`."""
    steps = (
        blur_step("SourceAlpha", bevel, "height")
        + diffuse_step("height", bevel * 2.7, 40)
        + blur_step("lit", 0.25 + bevel * 0.1, "lit")
        + combine_step("lit", "SourceGraphic", 1.08)
        + noise_step(0.13, 2)
        + grey_step("noise", "patina")
        + combine_step("combined", "patina", 0.16, 0.92)
        + ramp_step(metal)
        + KEEP_SHAPE
    )
    if shadow:
        steps += shadow_steps(shadow, shadow * 0.6 + 0.3, 0.75, "#120802")
    return group(shapes, svg_filter(steps))


def enamel(shapes, bevel=3, shine=0.8, shadow=0):
    """Coloured `shapes` with a rounded, glossy edge."""
    steps = (
        blur_step("SourceAlpha", bevel, "height")
        + diffuse_step("height", bevel * 2, 50)
        + blur_step("lit", 0.3 + bevel * 0.12, "lit")
        + combine_step("lit", "SourceGraphic", 0.95, 0, 0.27)
        + specular_step("height", bevel * 2.2, shine, 22, 28)
        + blur_step("shine", 0.3 + bevel * 0.1, "shine")
        + combine_step("combined", "shine", 0, 1, 1)
        + KEEP_SHAPE
    )
    if shadow:
        steps += shadow_steps(shadow, shadow * 0.6 + 0.3, 0.7)
    return group(shapes, svg_filter(steps))


def dome(colours=TEAL):
    """The paint of a rounded enamel surface."""
    return radial(colours, 0.66, 0.26, 0.86)


def wood(shapes, colours=WOOD):
    """`shapes`, whatever their paint, as wood with its grain running across."""
    steps = (
        noise_step(".005 .13", 4, 5)
        + grey_step("noise", "grain", 1.7)
        + ramp_step(colours, "grain", "colour")
        + noise_step(".02 .7", 2)
        + diffuse_step("noise", 0.7, 55)
        + combine_step("colour", "lit", 1.25)
        + KEEP_SHAPE
    )
    return group(shapes, svg_filter(steps, 0))


def halo(colour, opacity=1):
    """The paint of a light that fades to nothing at the shape's edge."""
    falloff = ((0, 1), (0.2, 0.62), (0.45, 0.25), (0.72, 0.06), (1, 0))
    return radial([(offset, colour, opacity * share) for offset, share in falloff])


def glow(x, y, radius, colour, opacity=1):
    return circle(x, y, radius, halo(colour, opacity))


def sparkle(x, y, radius, colour="#ffffff", rotation=0):
    """A four-pointed glint in a halo of `colour`."""
    rays = path("M0-10Q.9-.9 10 0Q.9.9 0 10Q-.9.9-10 0Q-.9-.9 0-10", "#ffffff")
    return glow(x, y, radius * 0.9, colour, 0.7) + place(rays, x, y, radius / 10, rotation)


def rivet(x, y, radius=2.6):
    head = radial(["#fffbe0", "#edbb52", "#96601c", "#4d2a0c"], 0.68, 0.28, 0.8)
    shade = circle(x - radius * 0.25, y + radius * 0.35, radius * 1.22, "#1c0c04", opacity=0.7)
    return shade + circle(x, y, radius, head)


def rivet_ring(radius, count, size=2.4, start=0):
    return "".join(rivet(*polar(radius, start + index * 2 * pi / count), size) for index in range(count))


def gear_outline(radius, teeth, depth=None, spokes=0, turn=0, hole=0):
    """A gear about the origin, turned by `turn` radians. Fill it with `fill_rule="evenodd"`."""
    root = radius - (depth or radius * 2.1 / teeth)
    profile = ((0, root), (0.11, radius), (0.53, radius), (0.64, root))
    corners = [
        polar(reach, turn + (tooth + along) * 2 * pi / teeth)
        for tooth in range(teeth)
        for along, reach in profile
    ]
    outline = rounded_polygon(corners, 0.18)
    for spoke in range(spokes):
        span = 2 * pi / spokes
        start = turn + spoke * span
        outer = [polar(root * 0.78, start + 0.13 + (span - 0.26) * step / 6) for step in range(7)]
        inner = [polar(radius * 0.3, start + span - 0.3), polar(radius * 0.3, start + 0.3)]
        outline += rounded_polygon(outer + inner, 0.3)
    if hole:
        outline += polygon([polar(hole, step * pi / 24) for step in range(48)])
    return outline


def gear(x, y, radius, teeth=12, spokes=5, metal=BRASS, turn=0.2):
    wheel = path(gear_outline(radius, teeth, spokes=spokes, turn=turn), SHEEN, fill_rule="evenodd")
    parts = (
        brass(wheel, max(1, round(radius / 32, 1)), metal, max(2, round(radius / 14))),
        ring(radius * (1 - 2.5 / teeth) * 0.89, radius * 0.018, "#3a200a", opacity=0.53),
        brass(circle(0, 0, radius * 0.2, SHEEN), max(1, round(radius / 22)), metal),
        rivet(0, 0, radius * 0.08),
    )
    return place(parts, x, y)


def star_points(radius, waist=0.5, rotation=0, tips=5):
    """The corners of a star with one tip upward, before `rotation`."""
    return [
        polar(radius * (waist if index % 2 else 1), radians(rotation - 90) + index * pi / tips)
        for index in range(2 * tips)
    ]


_LIT_STAR = ["#c85400", "#f89400", "#ffc400", "#ffe430", "#fff8a0"]
_DARK_STAR = ["#141c24", "#1e2a34", "#2c3c48", "#465a66", "#6c8490"]


def star(x, y, radius, lit=True, rotation=0):
    """A faceted star in a brass setting, which reaches about 1.1 times `radius`."""
    corners = star_points(50, 0.54, rotation)
    outline = rounded_polygon(corners, 0.17)
    colours = _LIT_STAR if lit else _DARK_STAR
    facets = ""
    for start, end in zip(corners, corners[1:] + corners[:1]):
        facing = atan2(end[1] - start[1], end[0] - start[0]) - pi / 2
        light = 0.55 + 0.42 * cos(facing + pi / 4)
        paint = linear([ramp(colours, light + 0.14), ramp(colours, light - 0.1)], (1, 0, 0, 1))
        facets += path(polygon([(0, 0), start, end]), paint)
    if lit:
        facets += glow(8, -10, 34, "#ffffa0", 0.5)
    setting = path(outline, SHEEN, stroke=SHEEN, stroke_width=13, stroke_linejoin="round")
    parts = brass(setting, 2.2, shadow=4) + line(outline, "#5a2a06", 2.6)
    parts += clip(facets, path(outline, "#000"))
    return place(parts, x, y, radius / 50)
