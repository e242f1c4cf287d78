"""The landmarks of the gardens, seen from the side and standing on the origin. None uses a filter."""
from kit.lantern import TURNED_BRASS
from kit.light import ground_shade
from kit.materials import dome, gear_outline, glow
from kit.svg import around, circle, clip, ellipse, line, linear, mirrored, path, place, radial, rect
from scenery.landforms import smoke

ROUND_WALL = linear([(0, "#403c50"), (0.3, "#807880"), (0.75, "#ecd8b4"), (1, "#b09c88")], (0, 0, 1, 0))
BRICK = linear([(0, "#24141c"), (0.35, "#50282a"), (0.78, "#a05838"), (1, "#6c3828")], (0, 0, 1, 0))
LIT_GLASS = radial(["#fff8d0", "#ffcc68", "#e08838", "#487c84"], 0.5, 0.95, 0.95)


def _window(x, y, width, height):
    arch = f"M{x - width / 2} {y}v{width / 2 - height}a{width / 2} {width / 2} 0 0 1 {width} 0V{y}Z"
    pane = path(arch, linear(["#ffb040", "#fff4c0"]), stroke="#30180c", stroke_width=1.2)
    return pane + line(f"M{x} {y}v{-height}", "#50280c", 0.7) + glow(x, y - height / 2, height * 1.3, "#ffc050", 0.4)


def _masonry(outline, paint, course=7):
    """A wall of `outline`, at most 200 wide and 240 high, with its joints."""
    joints = ""
    for row, y in enumerate(range(0, -240, -course)):
        joints += f"M-100 {y}h200" + "".join(f"M{x + row % 2 * course} {y}v{-course}" for x in range(-100, 100, course * 2))
    return path(outline, paint) + clip(line(joints, "#180c18", 0.6, stroke_opacity=0.28), path(outline, "#000000"))


def _cornice(y, half_width, height=5):
    return rect(-half_width, y - height, half_width * 2, height, 2, TURNED_BRASS, stroke="#2a1406", stroke_width=0.6)


def _cupola(y, radius):
    """An onion roof with a finial, resting at the height `y`."""
    roof = path("M-20 0C-27-20-6-24 0-40C6-24 27-20 20 0Z", dome(), stroke="#05283a", stroke_width=0.6)
    ribs = mirrored(line("M7 0C11-18 3-24 0-40", "#f7d271", 0.7))
    finial = line("M0-38V-54", "#dfa83e", 1.4) + circle(0, -43, 2.6, TURNED_BRASS)
    return place(roof + ribs + finial, 0, y, radius / 20) + _cornice(y + 3, radius * 1.2)


def cog(x, y, radius, teeth=12):
    outline = gear_outline(radius, teeth, spokes=5)
    face = path(outline, linear(["#fff2bd", "#dfa83e", "#8a561a"], (1, 0, 0, 1)), fill_rule="evenodd")
    return place(place(path(outline, "#3f200c", fill_rule="evenodd"), -radius / 14, radius / 20) + face, x, y) + circle(
        x, y, radius * 0.16, dome()
    )


def glasshouse():
    """260 wide and 150 high."""

    def vault(half, eaves, top):
        def outline(share):
            return f"M{-half * share:.1f} 0V{eaves}A{half * share:.1f} {eaves - top} 0 0 1 {half * share:.1f} {eaves}V0"

        rails = "".join(f"M{-half} {y}h{half * 2}" for y in range(-14, top, -15))
        bars = line("".join(outline(share) for share in (0.18, 0.5, 0.78)) + rails, "#283838", 1.1)
        panes = path(outline(1), LIT_GLASS) + clip(bars, path(outline(1), "#000000"))
        return panes + line(outline(1), "#1c3438", 2.2) + _cornice(eaves + 2, half + 2, 4)

    wings = mirrored(place(vault(42, -26, -48), 66) + place(vault(25, -36, -64) + _cupola(-63, 6), 106))
    middle = vault(48, -58, -112) + _cupola(-111, 12) + _window(0, -4, 20, 36)
    base = rect(-136, -6, 272, 9, 2, linear(["#c0b094", "#484450"]))
    return ground_shade(0, 0, 124, 0.2) + glow(0, -40, 190, "#ffc060", 0.45) + wings + middle + base


def clock_tower():
    """260 high."""
    face = circle(0, 0, 21, radial(["#fffce0", "#ffe090", "#e8a040"]), stroke=TURNED_BRASS, stroke_width=4)
    face += around(line("M0-17V-13", "#50280c", 1.3), 12) + line("M-7-6L0 0L9-11", "#30180c", 2)
    parts = (
        ground_shade(-8, 0, 46, 0.35), cog(-32, -92, 27), cog(30, -58, 19, 10),
        _masonry("M-32 0L-23-132H23L32 0Q0 10-32 0Z", ROUND_WALL), _masonry("M-29-132V-190H29V-132Z", ROUND_WALL),
        _cornice(-128, 33), _cornice(-52, 31, 4), _cupola(-192, 27),
        _window(0, 3, 17, 30), _window(-8, -80, 8, 22), _window(9, -80, 8, 22),
        place(face + glow(0, 0, 56, "#ffd070", 0.45), 0, -161),
    )
    return "".join(parts)


def lighthouse():
    """210 high."""
    tower = "M-27 0L-15-136H15L27 0Q0 10-27 0Z"
    paint = linear(["#480c1c", "#b0242c", "#f86850", "#b0242c"], (0, 0, 1, 0))
    stripes = "".join(path(f"M-30 {y}l60-16v-22l-60 16Z", paint) for y in (-8, -54, -100))
    beam = path("M0-153L230-190V-122Z", linear([(0, "#fff4c0", 0.7), (1, "#fff4c0", 0)], (0, 0, 1, 0)))
    parts = (
        ground_shade(-6, 0, 36, 0.35), _masonry(tower, ROUND_WALL), clip(stripes, path(tower, "#000000")),
        mirrored(beam), rect(-12, -166, 24, 28, 0, LIT_GLASS), line("M-12-166v28m8 0v-28m8 0v28m8 0v-28", "#50280c", 1.2),
        _cornice(-134, 23), _cupola(-168, 14), _window(2, 4, 12, 22), _window(1, -72, 7, 13),
        glow(0, -153, 70, "#fff0b0", 0.8),
    )
    return "".join(parts)


def windmill():
    """200 high."""
    cloth = path("M3-16L24-22L20-82H3Z", linear(["#fff0d0", "#d0a878"], (0, 0, 1, 0)), stroke="#50280c", stroke_width=0.8)
    sail = cloth + line("M3-34h20M3-50h19M3-66h18", "#805430", 0.8) + line("M0 0V-86", "#40200c", 3)
    tower = _masonry("M-38 0L-22-108H22L38 0Q0 12-38 0Z", ROUND_WALL) + _cupola(-110, 23) + _window(0, 5, 16, 28)
    return ground_shade(-10, 0, 50, 0.35) + tower + place(around(sail, 5, 20), 4, -112) + cog(4, -112, 15, 9)


def foundry():
    """200 wide and 170 high, without its smoke."""
    chimneys = "".join(
        place(smoke(0, top - 8, 13, "#786068") + _masonry(f"M-13 0L-9 {top}H9L13 0Z", BRICK, 5) + _cornice(top + 3, 12)
              + glow(0, top - 4, 28, "#ff8030", 0.8), x)
        for x, top in ((-42, -166), (-10, -136))
    )
    parts = (
        ground_shade(0, 0, 100, 0.25), chimneys, cog(74, -48, 44, 15), _masonry("M-80 0V-64H66V0Q0 10-80 0Z", BRICK, 6),
        path("M-88-62L-62-100H48L74-62Z", dome()), line("M-52-62l12-38M-22-62l5-38M8-62l-3-38M40-62l-13-38", "#05283a", 1),
        place(_cornice(-59, 83), -7), _window(-6, 4, 38, 50), _window(-54, -18, 14, 28), _window(42, -18, 14, 28),
        ellipse(-6, 16, 80, 24, radial([(0, "#ff9030", 0.6), (1, "#ff9030", 0)])),
    )
    return "".join(parts)


def observatory():
    """160 wide and 170 high."""
    tube = rect(-8, -74, 16, 74, 2, TURNED_BRASS, stroke="#2a1406") + rect(-11, -82, 22, 14, 2, TURNED_BRASS, stroke="#2a1406")
    parts = (
        ground_shade(-6, 0, 72, 0.3), _masonry("M-60 0V-58H60V0Q0 18-60 0Z", ROUND_WALL),
        path("M-56-58A56 60 0 0 1 56-58Z", dome()), line("M-30-58Q-28-104 0-118M-4-58Q-6-100 0-118", "#f7d271", 1),
        path("M16-58Q16-100 4-118Q36-104 38-58Z", "#041420"), place(tube, 22, -80, 1, 42), _cornice(-54, 64, 7),
        _window(0, 8, 20, 38), _window(-36, -14, 11, 24), _window(36, -14, 11, 24),
    )
    return "".join(parts)


def sailing_boat():
    """100 high."""
    canvas = linear(["#b8b0a8", "#fff8e4"], (0, 0, 1, 0))
    parts = (
        ellipse(0, 1, 54, 8, stroke="#d0fff8", stroke_width=1.5, opacity=0.5), line("M0-12V-100", "#40200c", 2.4),
        path("M3-96Q40-60 38-22H3Z", canvas), path("M-3-86Q-18-50-38-22H-3Z", canvas), path("M0-101l-18 4l18 5Z", "#e03838"),
        path("M-46-18H48Q40 3 24 3H-28Q-42 0-46-18Z", linear(["#a06434", "#32190e"])), line("M-44-15H45", "#22bdb2", 3),
    )
    return "".join(parts)


def gazebo():
    """130 high."""
    columns = "".join(rect(x - 3, -60, 6, 58, 0, ROUND_WALL) for x in (-34, -13, 13, 34))
    floor = ellipse(0, 3, 48, 13, "#484058") + ellipse(0, -2, 46, 12, radial(["#ffe8a8", "#988890"]))
    return ground_shade(0, 0, 50, 0.35) + floor + glow(0, -34, 70, "#ffc860", 0.9) + columns + _cupola(-62, 36)
