"""The small scenes at the head of panels and banners, each drawn about the origin."""
from math import pi

from kit.filters import drop_shadow
from kit.marble import marble, marble_shadow
from kit.materials import SHEEN, brass, dome, enamel, gear_outline, glow, rivet, rivet_ring, sparkle
from kit.palette import AMBER, BRASS, CRIMSON, OLD_BRASS, STEEL
from kit.svg import around, circle, ellipse, group, line, mirrored, path, place, polar, radial, rect, ring
from ui.ornaments import jewel, lantern


def marble_row(x, y, colours, radius=22, direction=1):
    """Touching marbles, the first at (x, y)."""
    places = [(x + direction * index * 2 * radius, colour) for index, colour in enumerate(colours)]
    shadows = group((marble_shadow(at, y, radius * 0.92) for at, _ in places), opacity=0.55)
    return shadows + "".join(marble(at, y, radius, colour, at * 0.011) for at, colour in places)


def pit(radius):
    """The glowing hole at the end of a road."""
    depth = radial([(0, "#fff0b0"), (0.16, "#ff9020"), (0.4, "#a02808"), (0.75, "#300c08"), (1, "#0c0404")])
    parts = (
        brass(path(gear_outline(62, 18, 8), SHEEN), 2, OLD_BRASS, 4),
        circle(0, 0, 46, depth),
        "".join(ring(step, 1.6, "#140404", opacity=0.5) for step in (17, 26, 34)),
        brass(ring(47, 12, SHEEN), 2.8) + rivet_ring(47, 10, 2.3),
    )
    return place(parts, scale=radius / 62)


def spent_lantern():
    """A lantern that has gone out, among spilt marbles."""
    smoke = line("M34-22C58-30 40-46 62-54S70-66 84-68", "#6a5a58", 5, opacity=0.35)
    fallen = place(lantern(0, 0, 1.3, lit=False), 0, 4, rotation=-14)
    spilt = ((-76, 42, "red"), (-122, 30, "yellow"), (-178, 44, "blue"), (74, 44, "green"),
             (128, 34, "purple"),
             (182, 46, "red"))
    return smoke + fallen + "".join(marble_row(x, y, [colour], 19) for x, y, colour in spilt)


def rekindled_lantern():
    """A lantern burning brightly between two chains that roll away from it."""
    chains = (
        marble_row(-92, 22, ("red", "yellow", "blue"), 20, -1)
        + marble_row(92, 22, ("green", "purple", "red"), 20)
    )
    glints = sparkle(58, -34, 15, "#ffb030") + sparkle(-56, -20, 11, "#ffb030")
    return glow(0, 4, 130, "#ffa820", 0.85) + chains + lantern(0, 6, 1.3) + glints


def stopped_clock(radius):
    face = circle(0, 0, 46, radial(["#ffffff", "#fff0c8", "#d0a868"]))
    ticks = around(line("M0-40V-33", "#4a280c", 2.6), 12)
    hands = line("M-17-12L0 0L20-24", "#8a1018", 4.5) + rivet(0, 0, 5)
    case = brass(ring(49, 10, SHEEN) + rect(-8, -66, 16, 13, 4, SHEEN), 2.4, shadow=3)
    return place(face + ticks + hands + case, scale=radius / 54)


def boss_mask(awake=True):
    """The horned clockwork mask that stands for the bosses, 170 x 150 points."""
    horn = path("M30-38C58-42 72-58 72-80C92-50 84-16 50-6Z", SHEEN)
    shell = "M0-52C34-52 56-36 56-6C56 20 42 30 34 44L0 62L-34 44C-42 30-56 20-56-6C-56-36-34-52 0-52Z"
    socket = "M9 4L44-14Q46 14 26 15Q14 14 9 4Z"
    if awake:
        eye = path(socket, radial(["#ffffff", "#ffe060", "#ff8010"]), stroke="#2a0608", stroke_width=3)
        eye += ellipse(27, 4, 2.6, 8, "#2a0608") + glow(27, 3, 28, "#ffb030", 0.5)
    else:
        eye = circle(27, 4, 14, "#2a0608") + line("M20-3L34 11M34-3L20 11", "#b8cad8", 4)
    crack = "" if awake else line("M14-51L22-38L14-30L24-20", "#2a0608", 2.6)
    parts = (
        brass(mirrored(horn), 3.5, BRASS),
        enamel(path(shell, dome(CRIMSON)), 5, 0.6, 2) + crack,
        brass(line(shell, "#f0f0f0", 5), 1.4),
        mirrored(eye),
        brass(mirrored(path("M0-4L50-29L53-17L0 11Z", SHEEN)), 1.8),
        brass(path("M-27 28H27L22 47L0 58L-22 47Z", SHEEN), 1.6, STEEL),
        line("M-15 34V44M-5 34V49M5 34V49M15 34V44", "#ffa030" if awake else "#141c2a", 4),
        jewel(0, -29, 8, AMBER),
    )
    return group(parts, drop_shadow(4, 3, 0.7))


def crown():
    """The crown that stands for epic levels, 140 x 110 points."""
    tips = ((-64, -26), (-33, -40), (0, -54), (33, -40), (64, -26))
    points = path("M-50 36L-64-26L-40 2L-33-40L-15-4L0-54L15-4L33-40L40 2L64-26L50 36Q0 26-50 36Z", SHEEN)
    parts = (
        enamel(path("M-48 20Q-52-34 0-34Q52-34 48 20Z", dome(CRIMSON)), 3, 0.3),
        brass(points + "".join(circle(x, y, 7, SHEEN) for x, y in tips), 2.6),
        brass(path("M-55 28Q0 14 55 28L52 48Q0 36-52 48Z", SHEEN), 2.2),
        jewel(0, 31, 8, CRIMSON) + jewel(-32, 34, 5.5) + jewel(32, 34, 5.5),
    )
    return group(parts, drop_shadow(4, 3, 0.7))


def sunburst(radius, colour, rays=18):
    """Rays of light that fade away from the origin."""
    fade = radial([(0, colour, 0.75), (0.5, colour, 0.25), (1, colour, 0)], 0, 0, radius, True)
    x, y = polar(radius, pi / rays)
    return around(path(f"M0 0H{radius}L{x:.1f} {y:.1f}Z", fade), rays, -5) + glow(0, 0, radius, colour, 0.6)
