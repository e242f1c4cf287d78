"""Text in the game's typeface: plain, outlined, or set along an arch. `y` is the middle of the capitals."""
from html import escape
from math import atan, degrees

from kit.palette import OUTLINE
from kit.svg import element, linear, place

# Paints of outlined letters, from top to foot.
CREAM = ("#ffffff", "#fff0c0", "#f5bd55")
GOLD = ("#fffbd8", "#ffdc50", "#f59a18")
WHITE = ("#ffffff", "#ffffff", "#d4ecf0")

CAP_HEIGHT = 0.66
OUTLINE_WIDTH = 0.15

# The extra-bold weight's advances, in hundredths of the size.
_ADVANCES = {
    "A": 70, "B": 57, "C": 65, "D": 61, "E": 54, "F": 49, "G": 74, "H": 64, "I": 28, "J": 42, "K": 60,
    "L": 50, "M": 85, "N": 74, "O": 75, "P": 56, "Q": 74, "R": 60, "S": 57, "T": 52, "U": 64, "V": 69,
    "W": 95, "X": 73, "Y": 62, "Z": 64, " ": 27, "!": 30, "?": 49, "0": 60, "1": 34, "2": 58, "3": 54,
    "4": 54, "5": 54, "6": 57, "7": 55, "8": 56, "9": 57, "+": 53, "/": 50,
}
_KERNING = {"PA": -6, "FA": -7, "AT": -7, "TA": -7, "AV": -10, "VA": -10, "AY": -8, "AU": -3, "LO": -2}


def advance(character, size):
    """How much room a capital or digit takes."""
    return _ADVANCES[character] * size / 100


def text(words, x, y, size, fill="#ffffff", anchor="middle", weight=800, **attributes):
    return element(
        "text", escape(words), x=x, y=y + size * CAP_HEIGHT / 2, font_family="League Spartan",
        font_weight=weight, font_size=size, text_anchor=anchor, fill=fill, **attributes,
    )


def engraved(words, x, y, size, anchor="middle", weight=700, ink="#55280e"):
    """Dark text pressed into parchment."""
    return (
        text(words, x, y + 1.3, size, "#fff6dc", anchor, weight)
        + text(words, x, y, size, ink, anchor, weight)
    )


def outline(words, x, y, size, colour=OUTLINE, width=OUTLINE_WIDTH, **attributes):
    """What lies behind a label's letters: their outline, and its depth down and to the left."""
    stroke = {"stroke": colour, "stroke_width": size * width, "stroke_linejoin": "round"}
    return "".join(
        text(words, x - size * depth * 0.35, y + size * depth, size, colour, **stroke, **attributes)
        for depth in (0.07, 0.035, 0)
    )


def face(words, x, y, size, colours=CREAM, **attributes):
    half = size * CAP_HEIGHT / 2
    return text(words, x, y, size, linear(colours, (0, y - half, 0, y + half), True), **attributes)


def label(words, x, y, size, colours=CREAM, edge=OUTLINE, anchor="middle", spacing=0.5):
    """Shaded letters in a dark outline, legible on anything."""
    setting = {"anchor": anchor, "letter_spacing": spacing}
    return outline(words, x, y, size, edge, **setting) + face(words, x, y, size, colours, **setting)


def arched_label(words, size, curvature, colours=CREAM, edge=OUTLINE):
    """A label of capitals centred on the origin, along the parabola y = curvature * x * x."""
    centres = []
    width = 0
    for previous, character in zip(" " + words, words):
        width += _KERNING.get(previous + character, 0) * size / 100
        step = advance(character, size) + size * 0.03
        centres.append(width + step / 2)
        width += step

    def along_arch(draw):
        letters = ""
        for character, centre in zip(words, centres):
            x = centre - width / 2
            letters += place(draw(character), x, curvature * x * x, 1, degrees(atan(2 * curvature * x)))
        return letters

    edges = along_arch(lambda character: outline(character, 0, 0, size, edge))
    return edges + along_arch(lambda character: face(character, 0, 0, size, colours))
