"""Leaves and the plants made of them, seen from above.

No plant uses a filter, and each takes its variety from where it stands. `tone` is a position on the
plant's colour ramp.
"""
from math import degrees, pi, sin, sqrt

from kit.layout import chance, facing_light
from kit.light import ground_shade
from kit.palette import ramp
from kit.svg import circle, line, linear, path, place, polar, polygon, reuse

GREEN = ("#04191a", "#0a3328", "#165a30", "#338434", "#6fb23c", "#c2e268")
SEA_GREEN = ("#04161e", "#082e36", "#0f5350", "#22806a", "#58b58a", "#b4e8b4")
PLUM = ("#190a20", "#3a1234", "#6c1e44", "#a63650", "#dc6a5a", "#ffb880")
GOLDEN = ("#14160c", "#34380e", "#5c6a18", "#90a028", "#c8cc48", "#f4f0a0")
INDIGO = ("#080820", "#141440", "#262868", "#404898", "#6c7cc8", "#b4c8f4")

# The outline of one half of a leaf that points along +x; {0} is its width and {1} the bend of its tip.
OVAL = "M0 0C8 {0} 62 {0} 100 {1}"
HEART = "M0 0C-22 {0} 48 {0} 74 {2}Q86 {1} 100 {1}"
BLADE = "M0 0Q34 {0} 100 {1}"


def _leaf_drawing(colours, tone, side_light, shape, width, bend, veined):
    drawn = ""
    for side in (-1, 1):
        half = shape.format(side * width, bend, side * width // 4)
        lit = tone - side * side_light * 0.09
        paint = linear([ramp(colours, lit + step) for step in (-0.32, -0.04, 0.12)], (0, 0, 1, 0))
        drawn += path(f"{half}Q50 {-bend} 0 0", paint)
        if veined and side * side_light <= 0:
            drawn += line(half, ramp(colours, tone + 0.4), 1.6, stroke_opacity=0.7)
    if veined and shape != BLADE:
        ribs = "".join(
            f"M{at} {-bend * 0.3:.0f}q8 {reach * 0.4:.0f} 22 {reach * 0.6:.0f}"
            for at in (6, 20, 34, 48, 62)
            for reach in (width * (1.1 - at / 100), -width * (1.1 - at / 100))
        )
        drawn += line(ribs, ramp(colours, tone - 0.3), 1.3, stroke_opacity=0.5)
    if veined:
        drawn += line(f"M0 0Q50 {-bend} 96 {bend}", ramp(colours, tone + 0.3), 1.6, stroke_opacity=0.75)
    return drawn


def leaf(x, y, length, direction, tone=0.6, colours=GREEN, shape=OVAL, width=40, shadow=True):
    """A leaf whose stalk is at (x, y). `width` is in hundredths of its length."""
    bend = chance(x, y, direction * 10).choice((-8, 0, 8))
    side_light = round(facing_light(direction - pi / 2))
    drawing = _leaf_drawing(colours, round(tone * 14) / 14, side_light, shape, width, bend, length > 24)
    drawn = ""
    if shadow:
        outline = "".join(shape.format(side * width, bend, side * width // 4) + "Z" for side in (-1, 1))
        for drop in (0.05, 0.11) if length > 24 else (0.12,):
            shade = path(outline, "#02080e", fill_opacity=0.24)
            drawn += place(shade, x - length * drop * 0.7, y + length * drop, length / 98, degrees(direction))
    return drawn + place(reuse(drawing), x, y, length / 100, degrees(direction))


def rosette(x, y, radius, colours=SEA_GREEN, tone=0.55, shape=OVAL, width=38):
    """Whorls of leaves round one stem: a hosta, or with BLADE leaves an agave."""
    rng = chance("rosette", x, y)
    drawn = ground_shade(x, y, radius * 0.8)
    crowding = 1.5 if shape == BLADE else 1
    for share, count, lift in ((1, 9, -0.14), (0.74, 7, 0.02), (0.46, 5, 0.18)):
        start, count = rng.uniform(0, 6), int(count * crowding) + rng.randint(-1, 1)
        for index in range(count):
            direction = start + index * 2 * pi / count + rng.uniform(-0.17, 0.17)
            lit = tone + lift + 0.12 * facing_light(direction)
            drawn += leaf(x, y, radius * share * rng.uniform(0.8, 1.08), direction, lit, colours, shape, width)
    return drawn


def spray(x, y, length, direction, colours=GREEN, tone=0.55, shape=HEART, width=50, count=9):
    """Large leaves on stalks that fan out from (x, y)."""
    rng = chance("spray", x, y)
    drawn = ""
    for index in range(count):
        heading = direction + 2.2 * (index * 0.618 % 1 - 0.5)
        stalk = polar(length * (0.58 - 0.5 * index / count), heading, x, y)
        drawn += line(polygon([(x, y), stalk], False), ramp(colours, 0.45), 2)
        lit = tone - 0.14 + 0.3 * index / count
        size = length * rng.uniform(0.34, 0.46)
        drawn += leaf(*stalk, size, heading + rng.uniform(-0.4, 0.4), lit, colours, shape, width)
    return drawn


def frond(x, y, length, direction, tone=0.55, colours=GREEN, breadth=0.2, sweep=1.25, pairs=18):
    """A feathered frond. A fern's is narrow; a palm's has more `breadth` and less `sweep`."""
    curl = chance("frond", x, direction * 10).uniform(-0.9, 0.9) / pairs
    spine, shade, halves = [], "", {-1: "", 1: ""}
    for index in range(pairs):
        along = index / pairs
        spine.append((x, y))
        reach = length * breadth * sin(pi * (0.14 + 0.86 * along) ** 0.8) + 2
        for side in (-1, 1) if index > 1 else ():
            heading = direction + side * (sweep - along * 0.45)
            flanks = [polar(reach * 0.45, heading + turn * length / pairs / reach, x, y) for turn in (-1.5, 1.5)]
            tip = polar(reach, heading, x, y)
            outline = "M{:.1f} {:.1f}Q{:.1f} {:.1f} {:.1f} {:.1f}Q{:.1f} {:.1f} {:.1f} {:.1f}".format(
                x, y, *flanks[0], *tip, *flanks[1], x, y
            )
            shade += outline
            lit = tone + along * 0.22 + 0.12 * facing_light(heading) + index % 2 * 0.04
            halves[side] += path(outline, ramp(colours, lit))
        x, y = polar(length / pairs * (1.3 - 0.6 * along), direction, x, y)
        direction += curl
    shadow = place(path(shade, "#02080e", fill_opacity=0.45), -length * 0.022, length * 0.03)
    rib = line(polygon(spine, False), ramp(colours, tone + 0.35), max(0.6, length / 120))
    return shadow + halves[-1] + halves[1] + rib


def fern(x, y, length, direction, spread=0.9, colours=GREEN, tone=0.5, count=5, **form):
    """Fronds that fan out `spread` radians to either side; `form` is handed to `frond`."""
    rng = chance("fern", x, y)
    return "".join(
        frond(x, y, length * rng.uniform(0.75, 1), direction + spread * (2 * index / (count - 1) - 1),
              tone - 0.08 + index % 2 * 0.12, colours, **form)
        for index in sorted(range(count), key=lambda index: index % 2)
    )


def bush(x, y, radius, colours=GREEN, tone=0.45, leaf_length=17, width=42):
    """A dome of small leaves."""
    rng = chance("bush", x, y)
    drawn = ground_shade(x, y, radius, opacity=0.85) + circle(x, y, radius * 0.88, colours[1])
    count = int((radius / leaf_length) ** 2 * 11)
    for index in range(count, 0, -1):
        out = min(0.95, sqrt(index / count) * 0.88 + rng.uniform(-0.07, 0.07))
        bearing = index * 2.4 + rng.uniform(-0.3, 0.3)
        lit = tone + out * facing_light(bearing) * 0.26 + sqrt(1 - out * out) * 0.32 - 0.16
        drawn += leaf(
            *polar(out * radius, bearing, x, y), leaf_length * rng.uniform(0.8, 1.25),
            bearing + rng.uniform(-0.8, 0.8), lit + rng.uniform(-0.07, 0.07), colours, OVAL, width,
        )
    return drawn


def tuft(x, y, height, colours=GREEN, tone=0.62, blades=8):
    rng = chance("tuft", x, y)
    drawn = ground_shade(x, y - 1, height * 0.5, 0.5, 0.4)
    for _ in range(blades):
        lean = rng.uniform(-1.1, 1.1)
        tip_x, tip_y = polar(height * rng.uniform(0.55, 1.1), lean - pi / 2, x, y)
        root = x + lean * height * 0.2
        blade = f"M{root - 1.1:.1f} {y:.1f}Q{root:.1f} {tip_y + 2:.1f} {tip_x:.1f} {tip_y:.1f}"
        blade += f"Q{root + 1.6:.1f} {tip_y + 4:.1f} {root + 1.3:.1f} {y:.1f}"
        drawn += path(blade, ramp(colours, tone + rng.uniform(-0.12, 0.12) + 0.06 * lean))
    return drawn


def clover(x, y, radius, colours=SEA_GREEN, tone=0.55):
    start = chance(x, y).uniform(0, 6)
    return ground_shade(x, y, radius * 1.6, 1, 0.5) + "".join(
        circle(*polar(radius * 0.88, bearing, x, y), radius * 0.8,
               ramp(colours, tone + 0.1 * facing_light(bearing)))
        for bearing in (start, start + 2.09, start + 4.19)
    )
