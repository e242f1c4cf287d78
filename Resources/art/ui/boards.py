"""The framed board that every panel is built on. It is centred on x = 0, with its top edge at y = 0."""
from typing import NamedTuple

from kit.filters import (
    KEEP_SHAPE, combine_step, diffuse_step, drop_shadow, grey_step, inner_shadow, noise_step, ramp_step,
)
from kit.materials import SHEEN, brass, gear, gear_outline, rivet
from kit.package import single
from kit.palette import BRASS, COPPER, CRIMSON, OLD_BRASS, STEEL, TEAL, WOOD
from kit.svg import group, path, place, radial, rect, svg_filter
from ui.ornaments import (
    BLUE_LEAVES, CHARRED_WOOD, GREEN_LEAVES, PLUM_LEAVES, jewel, plaque, ribbon, ribbon_title, sprig,
)

# How far below the top of its picture a board begins, leaving room for the ribbon and leaves.
HEADROOM = 80
_BORDER = 34


class Style(NamedTuple):
    timber: list
    metal: list
    cogs: list
    jewels: list
    sheet: list
    leaves: tuple


GARDEN = Style(WOOD, BRASS, OLD_BRASS, TEAL, ["#e2c48c", "#f0dcac", "#f8ecc8"], (GREEN_LEAVES, BLUE_LEAVES))
ARENA = Style(CHARRED_WOOD, COPPER, STEEL, CRIMSON, ["#241430", "#34203e", "#42284a"], (PLUM_LEAVES,) * 2)


def _sheet(width, height, style):
    """The mottled sheet inside the frame, with a gear for a watermark."""
    shape = (_BORDER - width / 2, _BORDER, width - 2 * _BORDER, height - 2 * _BORDER, 20)
    grain = svg_filter(
        noise_step(0.008, 4, 2) + grey_step("noise", "grey", 1.7) + ramp_step(style.sheet, "grey", "colour")
        + noise_step(0.5, 2) + diffuse_step("noise", 0.18, 52) + combine_step("colour", "lit", 1.27)
        + KEEP_SHAPE,
        0,
    )
    age = radial([(0, "#ffffff", 0.08), (0.65, "#a06420", 0), (1, "#6a300c", 0.42)], 0.52, 0.45, 0.72)
    watermark = path(gear_outline(height * 0.36, 20, spokes=6), "#8a5a20", opacity=0.08, fill_rule="evenodd")
    layers = group(rect(*shape, "#000"), grain) + rect(*shape, age) + place(watermark, 0, height * 0.53)
    beading = brass(rect(*shape, stroke=SHEEN, stroke_width=5), 1.3, style.metal, 0)
    return group(layers, inner_shadow(6, 5, 0.7, "#2a1004")) + beading


def _fittings(width, height, style):
    cap = path("M0 74V42Q0 0 42 0H74Q70 22 50 26Q35 35 26 50Q22 70 0 74Z", SHEEN)
    body = ""
    for side in (-1, 1):
        x = side * (width / 2 + 2)
        for y, down in ((-2, 1), (height + 2, -1)):
            body += brass(place(cap, x, y, (-side, down)), 2.6, style.metal)
            body += jewel(x - side * 24, y + down * 24, 7.5, style.jewels)
        gaps = round((height - 220) / 80)
        body += "".join(
            rivet(x - side * 23, 110 + step * (height - 220) / gaps, 3.4) for step in range(gaps + 1)
        )
    return body


def _trimmings(width, height, style):
    """Gears and leaves that peep out from behind the frame, by up to 90 points."""
    edge = width / 2
    return (
        gear(14 - edge, height * 0.66, 62, 14, 5, style.metal)
        + gear(-4 - edge, height * 0.66 - 88, 36, 9, 0, style.cogs)
        + gear(edge - 10, height * 0.42, 56, 13, 5, style.metal)
        + gear(edge + 4, height * 0.42 + 80, 33, 9, 0, style.cogs)
        + "".join(
            sprig(side * (edge - 42), 40, 116, -90 + side * 62, *style.leaves)
            + sprig(side * (edge - 32), height - 34, 104, 90 - side * 62, *style.leaves)
            for side in (-1, 1)
        )
    )


def board(width, height, title, colours=TEAL, style=GARDEN, ribbon_width=None, trimmed=True):
    """A board under a ribbon of `colours` that bears `title`."""
    half_ribbon = (ribbon_width or width - 250) / 2
    frame = plaque(-width / 2, 0, width, height, 40, 11, style.timber, style.metal)
    return (
        (_trimmings(width, height, style) if trimmed else "")
        + group(frame, drop_shadow(7, 6, 0.55, margin=0.08))
        + _sheet(width, height, style)
        + _fittings(width, height, style)
        + ribbon(half_ribbon, colours)
        + ribbon_title(title, colours)
    )


def recess(x, y, width, height, corner=12):
    """A field pressed into a board's sheet."""
    lip = rect(x, y + 1.5, width, height, corner, "#fff8e0", opacity=0.6)
    return lip + group(rect(x, y, width, height, corner, "#d6b27a"), inner_shadow(2, 1.6, 0.55, "#5a3008"))


def panel(name, width, height, body, centre=0.5):
    """A picture file of a board whose middle lies at the fraction `centre` of its width."""
    return single(f"autores/single/{name}.webp", width, height, place(body, width * centre, HEADROOM))
