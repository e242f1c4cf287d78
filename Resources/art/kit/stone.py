"""Slabs, boulders and crystals."""
from math import atan2, pi

from kit.filters import KEEP_SHAPE, blur_step, combine_step, diffuse_step, grey_step, noise_step, shadow_steps
from kit.layout import blob, chance, edges, facing_light
from kit.light import ground_shade
from kit.palette import mix, ramp
from kit.svg import element, group, line, linear, path, place, polar, polygon, rounded_polygon, svg_filter

GRANITE = ["#161e22", "#303e40", "#566462", "#828e84", "#b8bca4"]
SLATE = ["#0c1626", "#1e3044", "#385268", "#60808e", "#a0b8b8"]
SANDSTONE = ["#30120e", "#62281a", "#964626", "#c4703a", "#eaa860"]
BASALT = ["#0c080c", "#1c161c", "#322830", "#50424a", "#7c6868"]
ICE = ["#1c3c8c", "#3470c0", "#68b0e8", "#b4e8fc", "#ffffff"]


def stone(shapes, bevel=2, roughness=0.16, shadow=2, grain=0.09):
    """Coloured `shapes` as separate, weathered stones."""
    steps = (
        blur_step("SourceAlpha", bevel, "height")
        + noise_step(grain, 4, 3)
        + combine_step("height", "noise", 0, 1 - roughness, roughness, result="height")
        + diffuse_step("height", bevel * 2.4, 48)
        + blur_step("lit", 0.3, "lit")
        + combine_step("lit", "SourceGraphic", 1.12, 0, 0.14)
        + noise_step(0.03, 2, 8)
        + grey_step("noise", "stains", 0.8)
        + element("feBlend", in_="stains", in2="combined", mode="soft-light")
        + KEEP_SHAPE
    )
    if shadow:
        steps += shadow_steps(shadow, shadow * 0.7, 0.75)
    return group(shapes, svg_filter(steps, 0.1))


def boulder(x, y, radius, colours=GRANITE, squash=0.85):
    """A chiselled rock with its shadow. It needs no filter, but gains from `kit.ground.grained`."""
    rng = chance("boulder", x, y)
    foot = blob(x, y, radius, rng.randint(6, 8), 0.17, squash)
    crown = []
    for corner_x, corner_y in foot:
        share = rng.uniform(0.45, 0.72)
        crown.append((x + (corner_x - x) * share + radius * 0.08, y + (corner_y - y) * share - radius * 0.2))
    drawn = ground_shade(x, y, radius * 1.1, squash)
    drawn += path(polygon(foot), colours[1], stroke=colours[0], stroke_width=1.2, stroke_linejoin="round")
    for (start, end), (top_start, top_end) in zip(edges(foot), edges(crown)):
        facing = atan2(end[1] - start[1], end[0] - start[0]) - pi / 2
        tone = round(0.46 + 0.3 * facing_light(facing), 1)
        paint = linear([ramp(colours, tone + 0.08), ramp(colours, tone - 0.12)])
        drawn += path(polygon([start, end, top_end, top_start]), paint)
    top = linear([ramp(colours, 0.82), ramp(colours, 0.52)], (1, 0, 0, 1))
    rim = linear([(0, colours[-1], 0.9), (0.8, colours[-2], 0.1)], (1, 0, 0, 1))
    return drawn + path(rounded_polygon(crown, 0.12), top, stroke=rim, stroke_width=min(1.6, radius / 12))


def rockery(x, y, radius, colours=GRANITE):
    """A boulder among smaller ones."""
    rng = chance("rockery", x, y)
    rocks = [(x, y, radius)] + [
        (*polar(radius * rng.uniform(1, 1.5), rng.uniform(0, 2 * pi), x, y), radius * share)
        for share in (0.55, 0.4, 0.26, 0.18)
    ]
    return "".join(boulder(*rock, colours) for rock in sorted(rocks, key=lambda rock: rock[1]))


def slab_ring(inner, outer, count, dark, light, joint=1.2):
    """A ring of `count` flat slabs about the origin, to be handed to `stone`."""
    rng = chance("ring", inner, count)
    start, span = rng.uniform(0, 1), 2 * pi / count
    slabs = ""
    for index in range(count):
        turns = [start + index * span + joint / outer + (span - 2 * joint / outer) * t / 4 for t in range(5)]
        corners = [polar(outer - joint, turn) for turn in turns]
        corners += [polar(inner + joint, turn) for turn in reversed(turns)]
        slabs += path(rounded_polygon(corners, 0.2), mix(dark, light, rng.random()))
    return slabs


def crystals(x, y, height, colours=ICE, count=6):
    """A cluster of prisms that fan upward from (x, y)."""
    rng = chance("crystals", x, y)
    faces = (
        ("M0 0L-7 0L-14-76L0-100L-5-73Z", 0.05, 0.45), ("M-3 0L-5-73L0-100L6-74L3 0Z", 0.3, 0.8),
        ("M3 0L6-74L0-100L14-78L8 0Z", 0.5, 1),
    )
    prism = "".join(path(face, linear([ramp(colours, tip), ramp(colours, root)])) for face, root, tip in faces)
    prism += line("M-14-76L-5-73L6-74L14-78M0-100L6-74L4-20", colours[-1], 1.3, opacity=0.75)
    prism += line("M-7 0L-14-76L0-100L14-78L8 0", colours[0], 1.2, opacity=0.7)
    leans = sorted((rng.uniform(-7, 7) + 120 * (index / (count - 1) - 0.5) for index in range(count)), key=abs)
    return ground_shade(x, y, height * 0.45, 0.5) + "".join(
        place(prism, x + lean * height / 300, y, height / 100 * rng.uniform(0.8, 1) * (1 - abs(lean) / 130), lean)
        for lean in leans
    )
