"""Natural outlines and arrangements: blobs, shores, cracked cells, curves and scatterings."""
from math import atan2, cos, hypot, pi, sin
from random import Random

from kit.svg import polar


def chance(*key):
    """A random source that depends on `key` alone, so a thing looks the same whatever is drawn before."""
    return Random(" ".join(f"{part:.1f}" if isinstance(part, float) else str(part) for part in key))


def facing_light(direction):
    """1 for a surface that faces the light, -1 for one that faces away."""
    return cos(direction + pi / 4)


def edges(points):
    """The sides of a closed outline, as pairs of corners."""
    return zip(points, points[1:] + points[:1])


def blob(x, y, radius, corners=9, wobble=0.16, squash=1):
    """The corners, clockwise, of an uneven round shape `squash` times as high as it is wide."""
    rng = chance("blob", x, y, radius)
    start = rng.uniform(0, 2 * pi)
    offsets = (
        polar(radius * (1 + rng.uniform(-wobble, wobble)),
              start + (index + rng.uniform(-0.25, 0.25)) * 2 * pi / corners)
        for index in range(corners)
    )
    return [(x + across, y + down * squash) for across, down in offsets]


def roughen(points, passes=3, roughness=0.18, closed=True):
    """Splits each side `passes` times and pushes the new corners aside, as on a coast or a crack."""
    rng = chance("rough", *points[0], len(points))
    for _ in range(passes):
        finer = []
        for (x, y), (next_x, next_y) in edges(points):
            push = rng.uniform(-roughness, roughness)
            finer += [(x, y), ((x + next_x) / 2 + (next_y - y) * push, (y + next_y) / 2 - (next_x - x) * push)]
        points = finer if closed else finer[:-1]
    return points


def curve(points, spacing=4):
    """Evenly spaced (x, y, direction) along a smooth curve through `points`."""
    padded = [points[0], *points, points[-1]]
    dense = []
    for before, start, end, after in zip(padded, padded[1:], padded[2:], padded[3:]):
        steps = int(hypot(end[0] - start[0], end[1] - start[1]) * 2) + 1
        for t in (step / steps for step in range(steps)):
            dense.append([
                b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                for a, b, c, d in zip(before, start, end, after)
            ])
    spaced, travelled = [], 0
    for (x, y), (next_x, next_y) in zip(dense, dense[1:]):
        travelled += hypot(next_x - x, next_y - y)
        if travelled >= len(spaced) * spacing:
            spaced.append((x, y, atan2(next_y - y, next_x - x)))
    return spaced


def beside(sample, distance):
    """The point `distance` to the right of a sample of `curve`."""
    return polar(distance, sample[2] + pi / 2, sample[0], sample[1])


def lattice(left, top, width, height, spacing, jitter=0.33):
    """Loosely staggered points that cover a rectangle and reach a little beyond it."""
    rng = chance("lattice", left, top, spacing)
    return [
        (left + (column + row % 2 / 2 + rng.uniform(-jitter, jitter)) * spacing,
         top + (row + rng.uniform(-jitter, jitter)) * spacing * 0.87)
        for column in range(-1, int(width / spacing) + 2)
        for row in range(-1, int(height / spacing / 0.87) + 3)
    ]


def _cut(corners, excess):
    """The part of a convex outline where `excess` is not positive."""
    kept = []
    for start, end in edges(corners):
        before, after = excess(start), excess(end)
        if before <= 0:
            kept.append(start)
        if before * after < 0:
            share = before / (before - after)
            kept.append((start[0] + (end[0] - start[0]) * share, start[1] + (end[1] - start[1]) * share))
    return kept


def cells(centres, gap, reach):
    """Yields (centre, corners) of the ground nearest to each centre, less `gap`, up to `reach` away."""
    for x, y in centres:
        corners = [polar(reach, index * pi / 4, x, y) for index in range(8)]
        for other_x, other_y in centres:
            across, down = other_x - x, other_y - y
            apart = hypot(across, down)
            if 0 < apart < reach * 2:
                corners = _cut(
                    corners, lambda p: ((p[0] - x) * across + (p[1] - y) * down) / apart - apart / 2 + gap
                )
        if len(corners) > 2:
            yield (x, y), corners


def patchiness(x, y, size=100):
    """A smooth field from -1 to 1, for things that grow in drifts about `size` across."""
    x, y = x / size, y / size
    return (sin(x * 1.3 + 1.7 * sin(y * 0.9)) + sin(y * 1.7 + 1.3 * sin(x * 0.7 + 2))) / 2


def sprinkle(x, y, spread, count):
    """`count` points that crowd round (x, y)."""
    rng = chance("sprinkle", x, y, spread)
    return [(rng.gauss(x, spread / 2), rng.gauss(y, spread / 2.6)) for _ in range(count)]
