"""How each world looks on the chapter map: its colours, its landmarks and what grows there."""
from typing import NamedTuple

from kit.flowers import LILAC, MARIGOLD, ROSE, SKY, WHITE, flower, spire, toadstool
from kit.layout import sprinkle
from kit.light import firefly
from kit.materials import glow, sparkle
from kit.palette import CRIMSON, TEAL, VIOLET
from kit.plants import GOLDEN, GREEN, INDIGO, PLUM, SEA_GREEN, tuft
from kit.stone import BASALT, GRANITE, SANDSTONE, SLATE, boulder, crystals, rockery
from kit.svg import place
from scenery import buildings, trees
from scenery.desert_life import DRY_GRASS, prickly_pear, saguaro
from scenery.ember_forge import EMBER_CRYSTAL
from scenery.frost_terrace import FIR
from scenery.landforms import basalt_columns, mountain, plateau, volcano
from scenery.map_plan import Piece
from scenery.night_orchard import BLOSSOM, MOONSTONE, NIGHT_GRASS
from scenery.shore_life import CORALS, coral, scallop, starfish

MEADOW = ["#1c4c2c", "#2c6830", "#468438", "#68a040", "#90b84c"]
BEACH = ["#b09c68", "#ccb478", "#e0cc90", "#f0e0a8"]
DUNES = ["#a05c30", "#bc763a", "#d49448", "#e8b464"]
ASH = ["#1c1418", "#2c2228", "#403236", "#584444"]
SNOWFIELD = ["#7c9cd0", "#a4c0e4", "#cce0f4", "#ecf6ff"]
NIGHT_LAWN = ["#141840", "#1e2858", "#2a3c70", "#3c5888"]
GLACIER = ["#20306c", "#3c5498", "#6484c0", "#9cb8e4", "#d8e8fc"]
SNOW_CAP = ("#a0b4e4", "#ffffff")

WOODLAND = [
    trees.broadleaf(variety, colours) for variety, colours in enumerate((GREEN,) * 5 + (SEA_GREEN,) * 2 + (GOLDEN,))
]
WOODLAND += [trees.cypress(1, SEA_GREEN), trees.fir(1, SEA_GREEN, snowy=False)]
SHRUBS = [trees.shrub(variety, colours) for variety, colours in enumerate((GREEN, GREEN, SEA_GREEN, PLUM))]
PALMS = [trees.palm(variety) for variety in range(5)]
FIRS = [trees.fir(variety, FIR) for variety in range(4)]
ORCHARD = [trees.broadleaf(variety, INDIGO, fruits=9) for variety in range(5)]
ORCHARD += [trees.broadleaf(variety, BLOSSOM) for variety in range(5, 8)]


class Region(NamedTuple):
    sky: str
    haze: str
    ground: list
    rock: list
    paving: tuple  # The trail's bed, and its stones from dark to light.
    woods: float  # How thickly the tall things stand.
    tall: object  # Given a random source, draws something about 100 high on the origin.
    low: object  # Likewise for ground cover.
    landmarks: object  # Given where the region begins, returns its pieces.
    snow: tuple = None


def _one_of(*choices):
    """Draws by one of the functions in `choices`, (weight, function) pairs, at a slightly varied spot."""
    weights, functions = zip(*choices)
    return lambda rng: rng.choices(functions, weights)[0](rng.uniform(-4, 4), rng)


def _any(drawings, scale=1):
    """One of `drawings`, a little larger or smaller each time, so that a wood of few kinds does not look cloned.

    None is mirrored, since each is lit from the upper right.
    """
    return lambda x, rng: place(rng.choice(drawings), x, 0, scale * rng.uniform(0.84, 1.16))


def _grass(colours, tone):
    return lambda x, rng: "".join(tuft(*at, 13, colours, tone) for at in sprinkle(x, 0, 22, 2))


def _flowers(*palettes):
    def draw(x, rng):
        colours = rng.choice(palettes)
        return "".join(flower(*at, 4.4, colours) for at in sprinkle(x, 0, 24, 6))

    return draw


def _rocks(colours, size):
    return lambda x, rng: rockery(x, -size / 2, size * rng.uniform(0.6, 1.2), colours)


def _butte(cliff, turf):
    return lambda x, rng: plateau(x, 0, rng.uniform(18, 34), rng.uniform(40, 84), cliff, turf)


def _built(drawing, x, y, scale=1, reach=280):
    return Piece(x, y, reach, place(drawing, x, y, scale))


def _raised(x, y, radius, height, cliff, turf, drawing, scale=1):
    """A plateau with `drawing` on top."""
    table = plateau(x, y, radius, height, cliff, turf) + place(drawing, x, y - height + 6, scale)
    return Piece(x, y + radius * 0.3, max(260, radius * 1.8), table)


def _garden(start):
    return [
        _raised(start + 310, 290, 150, 26, GRANITE, MEADOW, buildings.glasshouse(), 0.88),
        _raised(start + 1070, 322, 92, 34, GRANITE, MEADOW, buildings.clock_tower(), 0.86),
        _built(buildings.gazebo(), start + 660, 620, 0.9, 200), _built(buildings.cog(0, -26, 46), start + 1340, 640, 1, 130),
    ]


def _coast(start):
    boats = ((800, 215, 0.42), (290, 700, 0.95), (940, 745, 0.9), (1210, 240, 0.5), (590, 540, 0.7))
    stacks = ((420, 215, 24, 44), (1400, 560, 26, 40), (170, 660, 22, 30), (1090, 660, 18, 26), (690, 200, 15, 22))
    return [
        _raised(start + 960, 300, 62, 30, SLATE, MEADOW, buildings.lighthouse(), 0.92),
        *(_built(buildings.sailing_boat(), start + x, y, scale, 70) for x, y, scale in boats),
        *(Piece(start + x, y, 70, plateau(start + x, y, radius, height, SLATE, MEADOW)) for x, y, radius, height in stacks),
    ]


def _canyon(start):
    def crown(radius):
        return plateau(radius * 0.1, -4, radius * 0.5, 36, SANDSTONE, DUNES) + saguaro(-radius * 0.66, 0, 36)

    mesas = ((1330, 320, 130, 84), (200, 690, 120, 66), (790, 235, 80, 56), (1450, 760, 90, 60), (560, 770, 70, 46))
    return [
        _raised(start + 560, 320, 104, 50, SANDSTONE, DUNES, buildings.windmill(), 0.86),
        *(_raised(start + x, y, radius, height, SANDSTONE, DUNES, crown(radius)) for x, y, radius, height in mesas),
        *(_built(palm, start + x, y, 1.05, 90) for palm, (x, y) in zip(PALMS, ((815, 640), (860, 600), (1040, 606), (1075, 660)))),
    ]


def _forge(start):
    return [
        Piece(start + 640, 350, 420, volcano(start + 640, 350, 300)),
        Piece(start + 1370, 300, 300, volcano(start + 1370, 300, 190)),
        _built(buildings.foundry(), start + 1400, 730, 0.86), _built(buildings.cog(0, -30, 54, 14), start + 590, 730, 1, 150),
    ]


def _heights(start):
    peaks = ((470, 310, 230), (680, 340, 190), (1130, 270, 170))
    return [
        *(Piece(start + x, y, 340, mountain(start + x, y, height, GLACIER, SNOWFIELD[1], SNOW_CAP)) for x, y, height in peaks),
        _raised(start + 1330, 318, 100, 40, GLACIER, SNOWFIELD, buildings.observatory(), 0.92),
        _built(glow(0, -50, 130, "#a0e8ff", 0.6) + crystals(0, 0, 120, count=7), start + 700, 745, 1, 150),
    ]


def _orchard(start):
    great_tree = glow(0, -60, 110, "#ffb050", 0.4) + trees.broadleaf(9, INDIGO, fruits=22)
    return [
        _raised(start + 560, 330, 104, 26, MOONSTONE, NIGHT_LAWN, great_tree, 2.1),
        _built(buildings.gazebo(), start + 1000, 660, 1, 200),
        _raised(start + 1290, 300, 140, 30, MOONSTONE, NIGHT_LAWN, buildings.glasshouse(), 0.85),
    ]


REGIONS = {
    1: Region(
        "#3c8cc0", "#c8e4c8", MEADOW, ["#143c40", "#2c6058", "#58906c", "#a0c080"],
        ("#4c4428", "#786c48", "#c0b084", "#ece0b4"), 0.62, _one_of((1, _any(WOODLAND))),
        _one_of((5, _grass(GREEN, 0.74)), (3, _flowers(WHITE, ROSE, MARIGOLD, SKY)), (2, _any(SHRUBS, 0.3)),
                (0.6, _rocks(GRANITE, 11)), (0.5, lambda x, rng: toadstool(x, 0, 18, CRIMSON)),
                (0.8, lambda x, rng: spire(x, 0, 36, LILAC, -8) + spire(x + 8, 2, 30, ROSE, 10))),
        _garden,
    ),
    2: Region(
        "#2c90d0", "#c4f0ec", BEACH, SLATE, ("#806840", "#a48c60", "#e0d0a4", "#fff4d4"), 1.1, _one_of((1, _any(PALMS))),
        _one_of((3, _grass(GREEN, 0.7)), (1, lambda x, rng: starfish(x, 0, 10)), (1, lambda x, rng: scallop(x, 0, 7)),
                (1.4, lambda x, rng: coral(x, 0, 26, -1.57, rng.choice(CORALS))), (1.5, _rocks(SLATE, 11)),
                (2, _any(SHRUBS[:2], 0.3))),
        _coast,
    ),
    3: Region(
        "#d0845c", "#ffdca0", DUNES, SANDSTONE, ("#64301c", "#94583a", "#e4bc84", "#fce8b8"), 0.17,
        _one_of((3, lambda x, rng: saguaro(x, 0, rng.uniform(56, 84))), (1.4, lambda x, rng: prickly_pear(x, 0, 44)),
                (2, _butte(SANDSTONE, DUNES))),
        _one_of((3, _grass(DRY_GRASS, 0.55)), (1, _rocks(SANDSTONE, 9)), (4, lambda x, rng: "")),
        _canyon,
    ),
    4: Region(
        "#28101c", "#c04c28", ASH, BASALT, ("#140c10", "#40343c", "#847478", "#b8a49c"), 0.3,
        _one_of((4, lambda x, rng: basalt_columns(x, 0, rng.uniform(44, 88), rng)), (2, _rocks(BASALT, 24)),
                (1.3, lambda x, rng: glow(x, -16, 70, "#ff6018", 0.5) + crystals(x, 0, 54, EMBER_CRYSTAL))),
        _one_of((2, lambda x, rng: boulder(x, 0, rng.uniform(5, 11), BASALT)),
                (2, lambda x, rng: firefly(x, -10, rng.uniform(6, 16), "#ff7020")), (1, lambda x, rng: "")),
        _forge,
    ),
    5: Region(
        "#2c4898", "#c8d4f4", SNOWFIELD, GLACIER, ("#384878", "#50649c", "#8ca4cc", "#c4d8f0"), 0.52,
        _one_of((9, _any(FIRS)), (1, lambda x, rng: crystals(x, 0, 52))),
        _one_of((1, _rocks(GLACIER, 9)), (1.5, lambda x, rng: sparkle(x, 0, 6)), (1, _any(FIRS, 0.3)), (3, lambda x, rng: "")),
        _heights, SNOW_CAP,
    ),
    6: Region(
        "#0c0c34", "#5848a0", NIGHT_LAWN, MOONSTONE, ("#14142e", "#383c6c", "#8088bc", "#c0c4ec"), 0.5,
        _one_of((1, _any(ORCHARD))),
        _one_of((5, _grass(NIGHT_GRASS, 0.7)), (1.5, _flowers(SKY, LILAC)),
                (2, lambda x, rng: firefly(x, -14, 12, "#a0ffe0")),
                (1, lambda x, rng: toadstool(x, 0, 22, rng.choice((TEAL, VIOLET)), 0.4))),
        _orchard,
    ),
}
