"""The seven items as the tips and help pages show them: a sign on a tile of its own colour."""
from kit.filters import drop_shadow
from kit.palette import AMBER, CRIMSON, LIME, TEAL, VIOLET
from kit.svg import group, place
from kit.symbols import ITEM_SYMBOLS
from ui.ornaments import enamel_plate

_BLUE = ["#b8ecff", "#3c9cf8", "#1c60d0", "#10348c", "#081c50"]
_PINK = ["#ffd8f0", "#f070b8", "#c03888", "#781858", "#400c30"]

# Each item's tile colour, and the word of its symbol: the tile carries the very sign that marks
# the item's marble in a chain, so that the tips and the help teach what the player will meet.
_ITEMS = {
    "Slow": ("jiansu", _BLUE),
    "Stop": ("tingzhi", CRIMSON),
    "Rollback": ("huixi", LIME),
    "Transform": ("bianshen", VIOLET),
    "Sniper": ("juji", TEAL),
    "Bomb": ("zhadan", AMBER),
    "Same colour": ("tongse", _PINK),
}
ITEM_NAMES = tuple(_ITEMS)
_SIGN_SCALE = 0.86  # The symbols are drawn for a marble of radius 50; this fills the tile's field.


def item_tile(name):
    """A tile 96 points square, about the origin."""
    word, colours = _ITEMS[name]
    sign = place(ITEM_SYMBOLS[word], scale=_SIGN_SCALE)
    return enamel_plate(-45, -45, 90, 90, 24, colours, 7) + group(sign, drop_shadow(3, 1.6, 0.8))
