"""The chapter map's geometry, which follows from the table of chapters."""
from pathlib import Path
from typing import NamedTuple

from kit.layout import curve

TILES, TILE_WIDTH, HEIGHT = 18, 544, 768
WIDTH = TILES * TILE_WIDTH
HORIZON = 150
CHAPTERS = Path(__file__).resolve().parents[2] / "levels" / "chapters.txt"


class Stop(NamedTuple):
    world: int
    x: int
    y: int


class Piece(NamedTuple):
    """A part of the painting that reaches `reach` to either side of x. Greater y is drawn later."""

    x: float
    y: float
    reach: float
    drawing: str


_ROWS = [row.split() for row in CHAPTERS.read_text().splitlines() if row.strip()]
STOPS = [Stop(*map(int, row[3:6])) for row in _ROWS if row[0] == "chapter"]
_END = next((int(row[1]), int(row[2])) for row in _ROWS if row[0] == "comingsoon")
TRAIL = curve([(-60, 560), *((stop.x, stop.y + 16) for stop in STOPS), _END, (_END[0] + 400, 400), (WIDTH + 60, 450)])
_BORDERS = [0, *((a.x + b.x) // 2 for a, b in zip(STOPS, STOPS[1:]) if a.world != b.world), WIDTH]


def span(world):
    """Where a world begins and ends."""
    return _BORDERS[world - 1], _BORDERS[world]


def world_at(x):
    return 1 + sum(x >= border for border in _BORDERS[1:-1])
