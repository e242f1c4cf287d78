"""The garden's lanterns. They use no filter, so a scene can afford dozens."""
from kit.light import ground_shade
from kit.materials import dome, glow
from kit.svg import circle, ellipse, line, linear, path, place, radial, rect

# A turned brass part, seen from the side.
TURNED_BRASS = linear(
    [(0, "#5e3410"), (0.18, "#3f200c"), (0.45, "#b97f28"), (0.7, "#fff2bd"), (0.82, "#dfa83e"), (1, "#7a4a18")],
    (0, 0, 1, 0),
)
WARM_GLASS = ("#fff3b0", "#ffb838", "#c8500e")


def lantern(x, y, scale=1, glass=WARM_GLASS):
    """A lit lantern centred on its flame; at scale 1 its ring is 57 above and its tip 44 below."""
    light = radial([(0, "#ffffff"), (0.25, glass[0]), (0.62, glass[1]), (1, glass[2])], 0.5, 0.55, 0.58)
    ribs = "M-15-25C-36-14-34 16-15 28M15-25C36-14 34 16 15 28M-6-25C-15-12-15 16-6 28M6-25C15-12 15 16 6 28"
    edged = {"stroke": "#2a1406", "stroke_width": 0.8}
    parts = (
        circle(0, -51, 6, stroke="#2a1406", stroke_width=4),
        circle(0, -51, 6, stroke=TURNED_BRASS, stroke_width=2.6),
        path("M-15-25C-36-14-34 16-15 28H15C34 16 36-14 15-25Z", light),
        line(ribs, "#6a3208", 2.4),
        place(line(ribs, "#f7c860", 0.8), 0.6),
        path("M-25-24Q-12-29-10-37Q0-47 10-37Q12-29 25-24Z", dome(), **edged),
        ellipse(5, -36, 4, 1.6, "#ffffff", 45, opacity=0.8),
        rect(-27, -26, 54, 5.5, 2.7, TURNED_BRASS, **edged),
        path("M-12 30H12Q4 34 3 38L0 44L-3 38Q-4 34-12 30Z", TURNED_BRASS, **edged),
        rect(-18, 25, 36, 5.5, 2.7, TURNED_BRASS, **edged),
        circle(0, -44, 3.6, TURNED_BRASS, **edged),
        glow(0, 3, 62, glass[1], 0.38),
        glow(0, 3, 24, "#ffffff", 0.7),
    )
    return place(parts, x, y, scale)


def hanging_lantern(x, y, scale=1, top=0, glass=WARM_GLASS):
    """A lantern on a chain that comes down from the height `top`."""
    drop = f"M{x} {top}V{y - 55 * scale:.1f}"
    links = line(drop, "#b98a38", 3.6 * scale, stroke_dasharray=f"{3 * scale:.1f} {6.5 * scale:.1f}")
    return line(drop, "#4a2c10", 1.8 * scale) + links + lantern(x, y, scale, glass)


# Dressed stone seen from the side, lit from the right.
_STONE_SIDE = linear([(0, "#22262a"), (0.35, "#3e423f"), (0.75, "#6a685a"), (0.9, "#86806a"), (1, "#5a5850")],
                     (0, 0, 1, 0))
_STONE_TOP = radial([(0, "#ffe2a0"), (0.45, "#c8a878"), (1, "#6e685a")], 0.55, 0.4, 0.7)


def _tier(top, radius, depth, joints, squash=0.45):
    """A ring of stone blocks whose upper face is centred at height `top`; `joints` run from -1 to 1."""
    rim = radius * squash
    outline = f"M{-radius} {top}V{top + depth}A{radius} {rim} 0 0 0 {radius} {top + depth}V{top}Z"
    side = path(outline, _STONE_SIDE)
    joints = "".join(
        line(f"M{radius * across:.1f} {top + rim * (1 - across * across) ** 0.5:.1f}v{depth}", "#1a1c1e", 0.9,
             opacity=0.6)
        for across in joints
    )
    return side + joints + ellipse(0, top, radius, rim, _STONE_TOP)


def standing_lantern(x, y, scale=1, glass=WARM_GLASS):
    """A lantern on a turned brass foot, on a plinth of two stone tiers, centred on its flame."""
    edged = {"stroke": "#2a1406", "stroke_width": 0.8}
    plinth = (
        ground_shade(-3, 62, 36, 0.55),
        _tier(50, 31, 6, (-0.62, -0.08, 0.5)),
        _tier(41, 21, 7, (-0.35, 0.3, 0.8)),
        ellipse(0, 41, 21, 9.45, stroke="#b98a38", stroke_width=1.4, opacity=0.8),
    )
    foot = "M-5 30H5Q5 34 8 37Q12 40 14 42A14 4.5 0 0 1-14 42Q-12 40-8 37Q-5 34-5 30Z"
    foot = path(foot, TURNED_BRASS, **edged)
    return place(plinth, x, y, scale) + lantern(x, y, scale, glass) + place(foot, x, y, scale)


def lamp_post(x, y, scale=1, glass=WARM_GLASS):
    """A lantern on a post whose foot is at (x, y); at scale 1 the flame is 150 above it."""
    post = (
        ellipse(0, 0, 130, 60, radial([(0, glass[1], 0.42), (0.5, glass[1], 0.14), (1, glass[1], 0)])),
        ground_shade(0, 0, 18, 0.45),
        path("M-15 0Q-6-8-5-34L-3.5-112H3.5L5-34Q6-8 15 0A15 6 0 0 1-15 0Z", TURNED_BRASS, stroke="#2a1406"),
        ellipse(0, -40, 8, 11, dome()),
        glow(0, -148, 130, glass[1], 0.35),
        lantern(0, -150, 1, glass),
    )
    return place(post, x, y, scale)
