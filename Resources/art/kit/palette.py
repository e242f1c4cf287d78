"""The colours of the clockwork lantern gardens. Ramps run from dark to light unless they say otherwise."""
from typing import NamedTuple


def channels(colour):
    """The red, green and blue of "#rrggbb", from 0 to 255."""
    return [int(colour[start:start + 2], 16) for start in (1, 3, 5)]


def mix(first, second, share):
    share = max(0, min(1, share))
    mixed = (round(a + (b - a) * share) for a, b in zip(channels(first), channels(second)))
    return "#" + "".join(f"{channel:02x}" for channel in mixed)


def ramp(colours, position):
    """The colour at `position`, from 0 to 1, along evenly spaced `colours`."""
    position = max(0, min(0.999, position)) * (len(colours) - 1)
    return mix(colours[int(position)], colours[int(position) + 1], position % 1)


# The dark dip in each metal's ramp reads as a reflection.
BRASS = ["#24110a", "#3f200c", "#7a4a18", "#5e3410", "#8a561a",
         "#b97f28", "#dfa83e", "#f7d271", "#fff2bd", "#ffffff"]
OLD_BRASS = ["#0c1410", "#1b2014", "#35341a", "#3b3014", "#5f4a1e",
             "#86672a", "#ad8838", "#d4b25c", "#f0dc98", "#fff5cf"]
COPPER = ["#1c0806", "#38120a", "#702c14", "#54200e", "#823618",
          "#b05226", "#d87840", "#f4a872", "#ffdcbc", "#ffffff"]
STEEL = ["#080c14", "#141c2a", "#33425a", "#222c3e", "#3c4a60",
         "#5a6c84", "#8498ae", "#b8cad8", "#e8f4fa", "#ffffff"]
WOOD = ["#1c0d08", "#32190e", "#4a2714", "#38190d", "#63371c", "#7c4a26"]

# Enamels run from the highlight to the shade.
TEAL = ["#8ff5df", "#22bdb2", "#0e8088", "#08495a", "#05283a"]
LIME = ["#e4ff9a", "#7fdc34", "#36a428", "#146428", "#0a3a1e"]
CRIMSON = ["#ffb49a", "#f0483a", "#b0182a", "#640c22", "#340618"]
AMBER = ["#fff6b8", "#ffc838", "#f08a14", "#a8480a", "#5a2006"]
VIOLET = ["#dcc0ff", "#9462ec", "#5a30b4", "#30186e", "#160a3c"]

OUTLINE = "#22100a"
SHADOW = "#040a10"
LANTERN_LIGHT = "#ffd070"


class Glass(NamedTuple):
    light: str
    body: str
    deep: str
    edge: str


GLASS = {
    "red": Glass("#ff9a80", "#f0202e", "#9c0820", "#460314"),
    "yellow": Glass("#fffbc0", "#ffdc1e", "#e0a000", "#845002"),
    "green": Glass("#c8ff8a", "#35cc3a", "#0c7c2c", "#04381c"),
    "blue": Glass("#9ae6ff", "#1c86ff", "#0c3cb8", "#071a5a"),
    "purple": Glass("#dcaaff", "#9238f0", "#5214a8", "#240858"),
    "orange": Glass("#ffd890", "#ff8010", "#c44402", "#5c1c02"),
    "pink": Glass("#ffe4f4", "#ff7cc4", "#d0348c", "#64103f"),
}
