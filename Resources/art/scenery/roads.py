"""The road tiles, their shadow, and the mask that ends the scenery on very wide screens.

A tile bends with the path, so it is lit from straight above. Its pattern is drawn three times over and
uses no filter but a stitched noise, which keeps it seamless.
"""
from typing import NamedTuple

from kit.layout import chance
from kit.package import single
from kit.palette import mix, ramp
from kit.svg import blend, circle, element, ellipse, group, line, linear, mirrored, place, radial, rect, svg_filter
from scenery.stage import file_name

SIZE = 80
DENSITY = 1.6
BED = 29  # Half the width between the kerbs.


class Road(NamedTuple):
    bed: tuple  # Colours from dark to light.
    kerb: tuple
    paving: object  # Yields (x, y, width, height, corner) for each piece of the bed.
    joints: tuple  # Where the kerb is parted, along one tile.
    trim: object  # Returns what lies on top.
    wear: float = 0.9  # How strongly the grime of the fine noise shows.


def _flags():
    for y, height, split in ((0, 30, -8), (30, 24, 10), (54, 26, -2)):
        yield -BED, y, BED + split, height, 2.5
        yield split, y, BED - split, height, 2.5


def _planks():
    for y in range(0, SIZE, 16):
        yield -BED, y, 2 * BED, 16, 1


def _bricks():
    for row in range(6):
        for x in range(-BED - 10 * (row % 2), BED, 20):
            yield x, row * SIZE / 6, 20, SIZE / 6, 1.5


def _plates():
    for y in (0, 40):
        yield -BED, y, 2 * BED, 40, 2


def _cobbles():
    for row in range(6):
        for x in range(-BED - 7 * (row % 2), BED, 15):
            yield x, row * SIZE / 6, 15, SIZE / 6, 5.5


def _dabs(colours, count, size):
    """Moss or snow, lying in clumps on the kerbs."""
    rng = chance("dabs", count)
    drawn = ""
    for _ in range(count):
        x, y = rng.choice((-1, 1)) * rng.uniform(33, 37), rng.uniform(0, SIZE)
        for layer, tone in enumerate((0.1, 0.45, 0.7, 0.95)):
            drawn += "".join(
                circle(x + rng.uniform(-2, 2), y + rng.uniform(-6, 6), size * (1 - layer / 5), ramp(colours, tone))
                for _ in range(4)
            )
    return drawn


def _studs(x, heights, radius, colours=("#fff2bd", "#b97f28", "#3f200c")):
    return mirrored("".join(circle(x, y, radius, radial(colours)) for y in heights))


def _moss():
    return _dabs(("#0c2a1c", "#2c6030", "#78a844"), 4, 2.2)


def _lashings():
    """Boards with their grain and nails, and side beams bound to the posts with rope."""
    rng = chance("boards")
    grain = ""
    for top in range(0, SIZE, 16):
        for _ in range(5):
            y, start = top + rng.uniform(2.5, 13.5), rng.uniform(-27, 0)
            length, bow = rng.uniform(12, 27 - start), rng.uniform(-1.4, 1.4)
            grain += f"M{start:.1f} {y:.1f}q{length / 2:.1f} {bow:.1f} {length:.1f} 0"
    beam = "".join(f"M{x:.1f} 0V{SIZE}" for x in (31.2, 33.6, 36.9, 38.2))
    ends = mirrored("".join(rect(29, y, 10.4, 1.6, 0, "#1c1008", opacity=0.7) for y in (0, 40)))
    rope = "".join(rect(28.5, y, 11.5, 2.6, 1.3, "#e8d4a0", stroke="#50381c", stroke_width=0.5) for y in (36, 38.6, 41.2))
    return (
        line(grain, "#1a0e06", 0.6, opacity=0.55) + line(grain, "#c8a070", 0.3, opacity=0.25)
        + mirrored(line(beam, "#2a1808", 0.5, opacity=0.45)) + ends + mirrored(rope)
        + _studs(21, range(8, SIZE, 16), 1.3)
    )


def _glaze():
    return mirrored("".join(
        place(rect(-2.4, -2.4, 4.8, 4.8, 0.6, "#1ca8a0", stroke="#08404c", stroke_width=0.7), 34.5, y, 1, 45)
        for y in (20, 60)
    ))


def _treads():
    treads = "".join(
        ellipse(x, y, 3.6, 1, "#6c7484", 45 if (x + y) // 10 % 2 else -45, opacity=0.5)
        for x in (-10, 0, 10) for y in (10, 20, 30, 50, 60, 70)
    )
    return treads + _studs(20, (6, 34, 46, 74), 1.8, ("#b8cad8", "#3c4a60", "#080c14")) + _studs(34.5, (10, 30, 50, 70), 2)


def _snow():
    return _dabs(("#7c9cd0", "#d0e4f8", "#ffffff"), 9, 2.8)


def _glow_stones():
    return _studs(34.5, (40,), 5.5, [(0, "#ffffff"), (0.3, "#80ffe8"), (0.45, "#20b0b0", 0.6), (1, "#20b0b0", 0)])


def _gold_thread():
    return mirrored(rect(22, 0, 1.2, SIZE, fill="#b08838", opacity=0.7)) + _studs(34.5, (20, 60), 2.4, ("#ffe0ff", "#b040d8", "#30084c"))


ROADS = {
    "road_bg1": Road(("#141e22", "#35464c", "#566a6a"), ("#343e38", "#8a927e", "#c4c2a4"), _flags, (0, 29, 52), _moss),
    "road_bg2": Road(("#1c120a", "#5c4028", "#8c6a46"), ("#3a2412", "#8a6438", "#c09c64"), _planks, (0, 40), _lashings,
                     0.45),
    "road_bg3": Road(("#1c0c0c", "#4c2822", "#70402e"), ("#6c4024", "#cc9c60", "#f4d8a0"), _bricks, (0, 40), _glaze),
    "road_bg4": Road(("#0a0a10", "#30343e", "#505866"), ("#38120a", "#a85428", "#f4b078"), _plates, (0, 40), _treads),
    "road_bg5": Road(("#0a1024", "#283450", "#445878"), ("#38508c", "#90b4dc", "#e0f0fc"), _flags, (0, 40), _snow),
    "road_bg6": Road(("#0e0818", "#34284a", "#54446c"), ("#282c54", "#7880b0", "#bcc4e8"), _cobbles, (0, 27, 53), _glow_stones),
    "bossRoad_bg1": Road(("#06080e", "#14303a", "#24505a"), ("#3f200c", "#b07c2c", "#f7dc90"), _plates, (0, 40), _gold_thread),
}


def _bed(road):
    rng = chance("bed", road.bed[1])
    drawn = rect(-BED - 2, 0, 2 * BED + 4, SIZE, fill=road.bed[0])
    for x, y, width, height, corner in road.paving():
        tone = rng.uniform(0.42, 0.7)
        paint = radial([ramp(road.bed, tone + 0.1), ramp(road.bed, tone - 0.06)], radius=0.7)
        drawn += rect(x + 1, y + 1, width - 2, height - 2, corner, paint, stroke=ramp(road.bed, tone + 0.22),
                      stroke_width=0.6)
    return drawn


def _kerbs(road):
    rng = chance("kerb", road.kerb[1])
    recess = linear([(0, "#000004", 0.8), (0.1, "#000004", 0.4), (0.3, "#000004", 0), (0.7, "#000004", 0),
                     (0.9, "#000004", 0.4), (1, "#000004", 0.8)], (0, 0, 1, 0))
    drawn = rect(-BED - 1, 0, 2 * BED + 2, SIZE, fill=recess)
    for side in (-1, 1):
        stones = rect(BED, 0, 10, SIZE, fill=mix(road.kerb[0], "#000000", 0.6))
        for start, end in zip(road.joints, (*road.joints[1:], road.joints[0] + SIZE)):
            tone = rng.uniform(-0.12, 0.1)
            profile = [(at, ramp(road.kerb, lit + tone)) for at, lit in ((0, 0.15), (0.28, 0.85), (0.65, 0.62), (1, 0.12))]
            stones += rect(BED, start + 0.6, 10.4, end - start - 1.2, 2.6, linear(profile, (0, 0, 1, 0)),
                           stroke=road.kerb[0], stroke_width=0.6)
        drawn += place(stones, scale=(side, 1))
    return drawn


def _repeated(drawing):
    return "".join(place(drawing, SIZE / 2, offset) for offset in (-SIZE, SIZE, 0))


def _tile(road):
    noise = element("feTurbulence", type="fractalNoise", baseFrequency=0.15, numOctaves=4, stitchTiles="stitch")
    grey = element("feColorMatrix", values="1.3 0 0 0 -0.15 " * 3 + "0 0 0 0 1")
    wear = group(rect(1, 0, SIZE - 2, SIZE, fill="#808080"), svg_filter(noise + grey, 0))
    return _repeated(_bed(road)) + _repeated(_kerbs(road)) + blend(wear, "soft-light", road.wear) + _repeated(road.trim())


def pictures():
    for name, road in ROADS.items():
        yield single(file_name(name), SIZE, SIZE, _tile(road), DENSITY)

    shade = linear([(at, "#02040a", opacity) for at, opacity in
                    ((0, 0), (0.1, 0.12), (0.26, 0.46), (0.74, 0.46), (0.9, 0.12), (1, 0))], (0, 0, 1, 0))
    yield single(file_name("road_shadow"), SIZE, SIZE, rect(0, 0, SIZE, SIZE, fill=shade), DENSITY)

    fade = linear([(0, "#000000", 1), (0.2, "#000000", 0.6), (0.55, "#000000", 0.18), (1, "#000000", 0)], (0, 0, 1, 0))
    yield single(file_name("blackmask"), 96, 64, rect(0, 0, 96, 64, fill=fade))
