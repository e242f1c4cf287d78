"""Plaques, ribbons, leaves, lanterns and other trimmings shared by the interface's pictures."""
from math import cos, radians

from kit.filters import drop_shadow, inner_shadow
from kit.lettering import arched_label
from kit.marble import marble
from kit.materials import SHEEN, brass, dome, enamel, glow, wood
from kit.palette import BRASS, CRIMSON, LANTERN_LIGHT, STEEL, TEAL, WOOD, Glass, ramp
from kit.svg import circle, clip, group, line, linear, mirrored, path, place, radial, rect, ring

GREEN_LEAVES = ["#04191a", "#0a3328", "#165a30", "#338434", "#6fb23c", "#c2e268"]
BLUE_LEAVES = ["#04161e", "#082e36", "#0f5350", "#22806a", "#58b58a", "#b4e8b4"]
PLUM_LEAVES = ["#190a20", "#3a1234", "#6c1e44", "#a63650", "#dc6a5a", "#ffb880"]
VIOLET_WOOD = ["#120822", "#24103e", "#381a5a", "#28124a", "#4a2474", "#5e348c"]
CHARRED_WOOD = ["#0c0608", "#1c0e12", "#2e161a", "#200e12", "#3e1c1e", "#542824"]
SLATE = ["#c4d0dc", "#74849a", "#485468", "#2a3244", "#141a28"]

_RIBBON_CURVATURE = 0.00034


def plaque(x, y, width, height, corner=16, rim=6, timber=WOOD, metal=BRASS):
    """A varnished board in a metal rim, with its top left corner at (x, y)."""
    inside = (x + rim / 2, y + rim / 2, width - rim, height - rim, corner)
    varnish = linear([(0, "#ffc080", 0.2), (0.48, "#ffc080", 0.04), (0.5, "#000", 0.05), (1, "#000", 0.3)])
    layers = (
        group(wood(rect(*inside, "#000"), timber) + rect(*inside, varnish), inner_shadow(rim * 0.7, 2.5)),
        brass(rect(*inside, stroke=SHEEN, stroke_width=rim), round(rim * 0.28, 1), metal, 1),
    )
    return group(layers, drop_shadow(3, 2, 0.65))


def enamel_plate(x, y, width, height, corner=16, colours=TEAL, rim=5, metal=BRASS):
    """A glossy enamel field in a metal rim, with its top left corner at (x, y)."""
    field = rect(x, y, width, height, corner, linear(colours[1:4]))
    gleam = linear([(0, "#ffffff", 0.42), (1, "#ffffff", 0.04)])
    bounce = radial([(0, colours[0], 0.5), (1, colours[0], 0)], 0.45, 1, 0.55)
    return (
        group(field + rect(x, y, width, height, corner, bounce), inner_shadow(2.5, 2.5, 0.6))
        + rect(x + corner * 0.6, y + rim + 2, width - corner * 1.2, height * 0.34, height * 0.17, gleam)
        + brass(rect(x, y, width, height, corner, stroke=SHEEN, stroke_width=rim), rim * 0.27, metal)
    )


def groove(x, y, width, height):
    """The dark channel that a progress bar fills."""
    shape = (x, y, width, height, height / 2)
    channel = group(rect(*shape, linear(["#0c0608", "#241418"])), inner_shadow(2, 2))
    return channel + rect(*shape, stroke=linear(["#3a1c08", "#d8a040"]), stroke_width=1.6)


def bar_fill(width, height, colours=TEAL):
    """A glass tube of glowing liquid, about the origin."""
    shape = (-width / 2, -height / 2, width, height, height / 2)
    slashes = "".join(
        f"M{x} {-height}l{-height} {2 * height}" for x in range(-width // 2, width // 2 + 30, 22)
    )
    liquid = linear([(0, colours[0]), (0.4, colours[1]), (0.75, colours[2]), (1, colours[1])])
    return (
        rect(*shape, liquid)
        + clip(line(slashes, "#ffffff", 8, opacity=0.16), rect(*shape, "#000"))
        + rect(6 - width / 2, 2 - height / 2, width - 12, height * 0.24, height * 0.12, "#fff", opacity=0.6)
    )


def jewel(x, y, radius, colours=TEAL):
    setting = circle(x, y, radius * 1.28, linear(["#fff2bd", "#dfa83e", "#5e3410"], (0.85, 0, 0.15, 1)))
    stone = marble(x, y, radius, Glass(*colours[:3], colours[4]), ribbon=False)
    return circle(x - 0.8, y + 1.2, radius * 1.38, "#1c0c04", opacity=0.7) + setting + stone


def _leaf(length, rotation, tone, colours):
    """A veined leaf growing from the origin; the half that faces the light is the brighter."""
    facing = cos(radians(rotation - 45))
    halves = ""
    for side in (-1, 1):
        lit = tone - side * facing * 0.09
        paint = linear([ramp(colours, lit + step) for step in (-0.34, -0.04, 0.12)], (0, 0, 1, 0))
        edge = f"M0 0C8 {side * 27} 62 {side * 29} 100 4"
        veins = "".join(
            f"M{x} -1q8 {side * (12 - x / 10)} 24 {side * (19 - x / 6):.1f}" for x in range(8, 70, 14)
        )
        halves += path(edge + "Q50 -5 0 0", paint) + line(veins, ramp(colours, tone - 0.3), 1.1, opacity=0.5)
        halves += line(edge, ramp(colours, lit + 0.3), 1.3, opacity=0.7)
    midrib = line("M0 0Q50 -5 97 4", ramp(colours, tone + 0.3), 1.4, opacity=0.8)
    return place(halves + midrib, 0, 0, length / 100, rotation)


def sprig(x, y, length, rotation, inner=GREEN_LEAVES, outer=BLUE_LEAVES):
    """A fan of leaves in three tiers, pointing `rotation` degrees clockwise from +x."""
    tiers = (
        (1, (-50, -24, 2, 27, 52), 0.48, outer),
        (0.76, (-37, -12, 14, 39), 0.62, inner),
        (0.5, (-26, 0, 27), 0.76, inner),
    )
    leaves = ""
    for share, turns, tone, colours in tiers:
        tier = (
            _leaf(length * share * (1 - abs(turn) / 300), rotation + turn, tone, colours) for turn in turns
        )
        leaves += group(tier, drop_shadow(3, 2.5))
    return place(leaves, x, y)


def lantern(x, y, scale=1, lit=True):
    """A hanging lantern, 100 points tall before `scale`."""
    flame = [(0, "#ffffff"), (0.25, "#fff3b0"), (0.6, "#ffb838"), (1, "#c8500e")]
    ember = [(0, "#c8602c"), (0.25, "#503444"), (1, "#1c2438")]
    ribs = "M-15-25C-36-14-34 16-15 28M15-25C36-14 34 16 15 28M-6-25C-14-12-14 16-6 28M6-25C14-12 14 16 6 28"
    fittings = (
        rect(-26, -27, 52, 6, 3, SHEEN) + rect(-18, 25, 36, 6, 3, SHEEN)
        + path("M-11 31H11L4 37L0 44L-4 37Z", SHEEN) + circle(0, -44, 4, SHEEN)
    )
    parts = (
        brass(circle(0, -51, 7, stroke=SHEEN, stroke_width=3), 1, shadow=0),
        path(
            "M-15-25C-36-14-34 16-15 28H15C34 16 36-14 15-25Z",
            radial(flame if lit else ember, 0.5, 0.55, 0.58)
        ),
        line("M19-13Q25-4 24 6", "#ffffff", 2.2, opacity=0.55),
        brass(line(ribs, "#d0d0d0", 2.6), 0.8, shadow=0),
        enamel(path("M-23-24Q-19-42 0-44Q19-42 23-24Z", dome()), 2),
        brass(fittings, 1.3, shadow=1),
    )
    light = glow(0, 3, 60, LANTERN_LIGHT, 0.55) if lit else ""
    return place(group(parts, drop_shadow(3, 2, 0.5)) + light, x, y, scale)


def ribbon(half_width, colours=CRIMSON, height=76):
    """An arched ribbon with forked tails; the origin is the middle of its crown."""
    sag = _RIBBON_CURVATURE * half_width**2
    top, foot = -height / 2, height / 2

    def arch(level, direction=1):
        start = -half_width * direction
        return f"{start} {level + sag:.1f}Q0 {level - sag:.1f} {-start} {level + sag:.1f}"

    tail = path(f"M-40 {top + 16}L58 {top + 28}L36 24L64 {foot + 24}L-40 {foot + 14}Z", linear(colours[2:4]))
    fold = path(f"M-40 {foot + 14}L0 {foot - 1}L-40 {foot - 14}Z", colours[4])
    cloth = linear([(0, colours[1]), (0.45, ramp(colours, 0.42)), (1, ramp(colours, 0.66))])
    return (
        enamel(mirrored(place(tail, half_width, sag)), 2, 0.3, 4)
        + mirrored(place(fold, half_width, sag))
        + enamel(path(f"M{arch(top)}L{arch(foot, -1)}Z", cloth), 3, 0.4, 6)
        + brass(path(f"M{arch(top + 7)}M{arch(foot - 7)}", stroke="#f4f4f4", stroke_width=3.5), 1, shadow=1)
    )


def ribbon_title(words, colours=CRIMSON, size=46):
    """Lettering that follows a `ribbon`."""
    return arched_label(words, size, _RIBBON_CURVATURE, edge=colours[4])


def padlock(x, y, scale=1):
    """A closed padlock, 64 x 84 points before `scale`."""
    keyhole = path("M-3 12A7 7 0 1 1 3 12L5 26H-5Z", "#1c0c04")
    parts = (
        brass(line("M-18 0V-18A18 18 0 0 1 18-18V0", "#ffffff", 10), 2.4, STEEL, 0),
        brass(path("M-25-10H25Q32-10 32-2V14Q30 40 0 42Q-30 40-32 14V-2Q-32-10-25-10Z", SHEEN), 3),
        enamel(circle(0, 14, 19, dome()), 1.5, 0.5) + place(ring(19, 1.5, "#4a280c"), 0, 14) + keyhole,
    )
    return place(group(parts, drop_shadow(3, 2.5, 0.7)), x, y, scale)
