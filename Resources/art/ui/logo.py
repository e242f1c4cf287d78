"""The game's name, in drawn letters, and the application icon."""
from kit.filters import drop_shadow
from kit.lettering import label
from kit.marble import marble
from kit.materials import SHEEN, brass, enamel, gear, gear_outline, rivet, rivet_ring, sparkle
from kit.package import single
from kit.palette import OLD_BRASS, mix
from kit.svg import circle, group, linear, path, place, ring, rounded_polygon
from ui.atlases import TITLE, centred
from ui.ornaments import plaque, sprig

_T = rounded_polygon(
    [(-84, -92), (84, -92), (88, -30), (30, -40), (28, 66), (46, 92), (-46, 92), (-28, 66), (-30, -40),
     (-88, -30)],
    0.14,
)
_A = rounded_polygon(
    [(-34, -96), (34, -96), (84, 66), (102, 92), (36, 92), (27, 58), (-27, 58), (-36, 92), (-102, 92),
     (-84, 66)],
    0.13,
) + rounded_polygon([(0, -42), (18, 18), (-18, 18)], 0.15)
_V = rounded_polygon(
    [(-102, -92), (-30, -92), (0, 28), (30, -92), (102, -92), (84, -66), (32, 96), (-32, 96), (-84, -66)],
    0.11,
)
_O = gear_outline(104, 12, 17, hole=54)

# Outline, x, y and rotation.
_WORD = ((_T, -262, 10, -6), (_A, -104, -4, -2), (_V, 62, -4, 2), (_O, 250, 10, 6))
_RIVETS = ((-330, -52), (-204, -66), (-254, 80), (-166, 70), (-40, 66), (-2, -76), (130, -72))
_GOLD = linear([(0, "#fff8d0"), (0.42, "#ffd84e"), (0.5, "#f7ae22"), (0.8, "#f08c14"), (1, "#ffc648")])


def _raised(letters):
    """Thick gold letters on an enamel ground that follows their shape, edged with brass."""

    def shapes(paint, spread=0):
        stroke = {"stroke": paint, "stroke_width": spread, "stroke_linejoin": "round"} if spread else {}
        return "".join(
            place(path(outline, paint, fill_rule="evenodd", **stroke), x, y, 1, rotation)
            for outline, x, y, rotation in letters
        )

    sides = "".join(
        place(shapes(mix("#a05810", "#2c1004", depth / 11), 6), -depth * 0.35, depth - 3)
        for depth in range(11, 0, -1)
    )
    return (
        place(shapes("#1c0c06", 54), -3, 8)
        + brass(shapes("#e8e8e8", 52), 3, shadow=0)
        + shapes("#2a1406", 37)
        + enamel(shapes("#0c7c88", 33), 4, 0.6)
        + sides
        + place(enamel(shapes(_GOLD), 4, 0.9), 0, -4)
    )


def _hub():
    """The marble in the O."""
    return marble(0, 0, 52, "red", 0.25, 0.7) + brass(ring(54, 6, SHEEN), 1.6) + rivet_ring(72, 6, 4.5, 0.3)


def _logo():
    behind = (
        gear(-152, -96, 56, 11, 5, OLD_BRASS) + gear(130, -104, 54, 11, 5, OLD_BRASS)
        + gear(-14, -98, 84, 16, 6)
        + sprig(-300, 16, 150, 172) + sprig(316, 16, 140, 6)
    )
    return (
        behind
        + group(_raised(_WORD), drop_shadow(10, 8, 0.55))
        + place(_hub(), 250, 6)
        + "".join(rivet(x, y, 4.5) for x, y in _RIVETS)
        + sparkle(-184, -90, 24) + sparkle(318, -62, 28) + sparkle(96, -92, 14)
        + plaque(-214, 132, 428, 48, 22, 5)
        + label("CLOCKWORK LANTERN GARDENS", 0, 155, 22, spacing=1.4)
    )


def _icon():
    wheel = (
        circle(0, 0, 60, "#1c0c06") + _raised([(_O, 0, 0, 6)])
        + place(_hub(), 0, -4) + sparkle(66, -68, 24)
    )
    return place(wheel, 129, 125, 0.93)


def pictures():
    yield centred(TITLE, "HomeScreen_logo_title.png", 860, 380, place(_logo(), scale=0.9))
    for name in ("icon.webp", "icon.png"):
        yield single(name, 256, 256, _icon(), 1)
