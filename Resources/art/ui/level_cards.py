"""The cards of a chapter's levels. The game writes the number a little below a card's middle."""
from kit.filters import drop_shadow, inner_shadow
from kit.lettering import label
from kit.materials import SHEEN, brass, dome, gear_outline, rivet, star
from kit.palette import BRASS, COPPER, CRIMSON, STEEL, TEAL, VIOLET, WOOD
from kit.svg import group, line, linear, path, place, rect
from ui.atlases import MAP, centred
from ui.emblems import boss_mask
from ui.ornaments import CHARRED_WOOD, VIOLET_WOOD, enamel_plate, jewel, padlock, plaque, sprig

WIDTH, HEIGHT = 210, 236

# The game places earned stars at fractions of this strip, which it centres on the card.
_STRIP_WIDTH, _STRIP_HEIGHT = 224, 210
_STAR_PLACES = (0.26, 0.5, 0.75)


def _card(colours, timber=WOOD, metal=BRASS, field_top=-30):
    field = (-84, field_top, 168, 92 - field_top, 16)
    watermark = path(gear_outline(54, 14, spokes=6), colours[0], fill_rule="evenodd", opacity=0.14)
    gleam = linear([(0, "#ffffff", 0.3), (1, "#ffffff", 0.02)])
    return (
        plaque(-99, -110, 198, 218, 26, 7, timber, metal)
       
        + group(
            rect(*field, dome(colours[1:])) + place(watermark, 0, 46 + field_top / 2), inner_shadow(3, 3, 0.7)
        )
       
        + path(
            f"M-78 {field_top + 50}v-32q0-12 12-12H66q12 0 12 12v22Q0 {field_top + 28}-78 {field_top + 50}", gleam
        )
        + brass(rect(*field, stroke=SHEEN, stroke_width=4), 1.1, metal, 1)
    )


def _tag(words, colours):
    return enamel_plate(-46, 82, 92, 27, 12, colours, 4) + label(words, 0, 95, 21, edge=colours[4])


def _empty_stars():
    y = (0.5 - 0.79) * _STRIP_HEIGHT - 5
    return "".join(star((share - 0.5) * _STRIP_WIDTH, y, 25, lit=False) for share in _STAR_PLACES)


def _chained_lock():
    links = "".join(
        rect(x - 11, -6.5, 22, 13, 6.5, stroke="#f4f4f4", stroke_width=4)
        + line(f"M{x + 7} 0h14", "#ffffff", 5)
        for x in range(-70, 57, 28)
    ) + rect(59, -6.5, 22, 13, 6.5, stroke="#f4f4f4", stroke_width=4)
    chain = group(
        brass(place(links, 0, 14, 1, -14) + place(links, 0, 14, 1, 14), 1.2, STEEL), drop_shadow(2, 1.5)
    )
    return chain + padlock(0, 26, 1.05)


def pictures():
    leaves = sprig(-8, 98, 52, 186) + sprig(8, 98, 52, -6)
    studs = rivet(-80, -91, 3) + rivet(80, -91, 3)
    plain = _card(TEAL) + studs + place(leaves, 0, 38, (1, 0.6)) + jewel(0, 96, 9)
    yield centred(MAP, "chapter_card.png", WIDTH, HEIGHT, plain)
    epic = _card(VIOLET, VIOLET_WOOD) + studs + _tag("EPIC", VIOLET)
    yield centred(MAP, "Help_bg_epic.png", WIDTH, HEIGHT, epic)
    boss = (
        _card(CRIMSON, CHARRED_WOOD, COPPER, -62) + place(boss_mask(), 0, -74, 0.53)
        + _tag("BOSS", CRIMSON)
    )
    yield centred(MAP, "chapter_card_boss.png", WIDTH, HEIGHT, boss)
    yield centred(MAP, "Gameresault_chapter_star_empty.png", _STRIP_WIDTH, _STRIP_HEIGHT, _empty_stars())
    yield centred(MAP, "chapter_locked.png", 190, 170, _chained_lock())
