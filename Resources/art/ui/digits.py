"""The digit fonts. The game sets glyphs edge to edge, so each frame is just as wide as its outline."""
from kit.lettering import CREAM, GOLD, WHITE, advance, face, outline
from kit.materials import enamel
from kit.package import frame
from kit.palette import GLASS, OUTLINE, mix

_DENSITY = 2
_SYMBOL_NAMES = {"+": "plus", "/": "slash"}


def _font(prefix, size, colours, edge=OUTLINE, symbols="", raised=False):
    height = round(size * 0.98)
    for character in "0123456789" + symbols:
        width = round(advance(character, size) + size * 0.115)
        centre = (width / 2 + size * 0.012, height / 2 - size * 0.02)
        front = face(character, *centre, size, colours)
        body = outline(character, *centre, size, edge, 0.135) + (enamel(front, 1.6, 0.6) if raised else front)
        name = f"{prefix}{_SYMBOL_NAMES.get(character, character)}.png"
        yield frame("Gamedigit_Total_#", name, width, height, body, _DENSITY)


def pictures():
    yield from _font("Gamedigit_purple_", 35, CREAM)
    yield from _font("gamedigit_score_", 32, CREAM, "#34160a")
    yield from _font("Gamedigit_yellow_", 108, GOLD, "#2c1206", raised=True)
    yield from _font("Gamedigit_yellowdark_", 108, ("#ffe2a0", "#f8a030", "#d06410"), "#2c1206", raised=True)
    yield from _font("Gamedigit_smallwhite_", 23, WHITE, symbols="/")
    yield from _font("gamedigit_smallcolor_", 36, ("#ffffff", "#ffe860", "#ff8a60"), "#40103c", "+")
    for colour in ("red", "yellow", "green", "blue", "purple", "orange"):
        glass = GLASS[colour]
        shades = ("#ffffff", glass.light, glass.body)
        yield from _font(f"gamedigit_small{colour}_", 46, shades, mix(glass.edge, "#000000", 0.35), "+")
