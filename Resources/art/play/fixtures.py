"""What is built into a level: cannon bases and rails, the hole, the bridge and the road block."""
from kit.filters import drop_shadow, inner_shadow
from kit.layout import chance
from kit.materials import SHEEN, brass, dome, enamel, gear, gear_outline, glow, rivet, rivet_ring, wood
from kit.package import frame
from kit.palette import AMBER, BRASS, COPPER, CRIMSON, OLD_BRASS, STEEL, TEAL, WOOD
from kit.svg import (
    around, circle, group, line, linear, mirrored, path, place, polygon, radial, rect, ring, rounded_polygon,
)
from play.sprite import BALL_ATLAS, LEVEL_ATLAS, centred, cylinder


def spot_base():
    """A turntable. It stays dark and plain, so that the cannon stands out on it."""
    plate = group(circle(0, 0, 60, radial(["#1c5560", "#0c303c", "#06161e"])), inner_shadow(4, 4))
    rose = around(path("M0-46L7-7H-7Z", "#dfa83e", opacity=0.55), 4)
    ticks = around(line("M0-55V-50", "#dfa83e", 1.6, opacity=0.7), 32)
    rim = brass(path(gear_outline(71, 28, 5, hole=58), SHEEN, fill_rule="evenodd"), 2, OLD_BRASS, 3)
    return plate + rose + ticks + rim + rivet_ring(62.5, 14, 1.9) + gear(0, 0, 14, 8, 0, OLD_BRASS)


def rail(metal, colours):
    """A rack railway: two bars on sleepers, with a toothed steel rack sunk in the slot between them."""
    sleepers = "".join(rect(x - 10, -29, 20, 58, 3, "#000") for x in range(-380, 381, 40))
    bed = group(wood(sleepers), drop_shadow(2, 1.5, 0.8, margin=0.1))
    slot = group(rect(-398, -13, 796, 26, 4, "#140c08"), inner_shadow(2, 2.5, 0.9))
    teeth = "".join(path(f"M{x} 3L{x + 2}-4.5H{x + 6}L{x + 8} 3Z", "#dddddd") for x in range(-394, 387, 10))
    rack = brass(rect(-395, 2, 790, 6, 1.5, "#c4c4c4") + teeth, 0.8, STEEL, shadow=1.5)
    bars = brass(rect(-400, -23, 800, 10, 4, SHEEN) + rect(-400, 13, 800, 10, 4, SHEEN), 2, metal)
    nails = "".join(rivet(x, y, 1.7) for x in range(-380, 381, 40) for y in (-26, 26))
    buffers = enamel(mirrored(rect(390, -27, 22, 54, 7, cylinder(colours))), 2, shadow=2)
    buffers += brass(mirrored(rect(390, -27, 22, 54, 7, stroke=SHEEN, stroke_width=3.5)), 1, metal)
    buffers += mirrored(rivet(401, 0, 4))
    return bed + slot + rack + bars + nails + buffers


def hole():
    """The mouth of a furnace."""
    steps = ((46, "#1c0c0a"), (38, "#34120c"), (30, "#5c1a0a"), (22, "#9c2c08"), (15, "#e85810"))
    shaft = "".join(group(circle(0, 0, radius, colour), inner_shadow(2, 3, 0.9)) for radius, colour in steps)
    heart = circle(0, 0, 10, radial(["#fff8c8", "#ffc238", "#f06010"])) + glow(0, 0, 36, "#ff7a20", 0.6)
    teeth = brass(around(path("M-7-44L0-31L7-44Z", SHEEN), 10), 1.2, STEEL)
    housing = brass(path(gear_outline(60, 18, 8), SHEEN), 2, OLD_BRASS, 3)
    return housing + shaft + heart + teeth + brass(ring(47, 10, SHEEN), 2.6) + rivet_ring(47, 10, 2.2)


def _deck_half_width(y):
    """The deck flares where it lands, at both ends."""
    return 44 + 6 * max(0, (abs(y) - 40) / 22) ** 2


def bridge():
    """A humped footbridge of planks between brass handrails, with the road running up the picture.

    The planks are lit by their slope, brighter where the hump faces the light, and the rails flare
    outward where the bridge lands. It stays inside its picture with its shadow.
    """
    rng = chance("bridge")
    pitch, count = 11.6, 10
    planks, tones, nails = "", "", ""
    for index in range(count):
        top = -pitch * count / 2 + pitch * index + 0.7
        bottom, middle = top + pitch - 1.4, top + pitch / 2 - 0.7
        reach = (_deck_half_width(top), _deck_half_width(bottom))
        skew = rng.uniform(-0.8, 0.8)
        outline = rounded_polygon([(-reach[0] + skew, top), (reach[0] + skew, top),
                                   (reach[1] + skew, bottom), (-reach[1] + skew, bottom)], 0.06)
        planks += path(outline, "#000")
        # From -1 at the far end to 1 at the near one: the far slope faces the light.
        slope = middle / (pitch * count / 2)
        tones += path(outline, "#fff0c8", opacity=max(0, 0.2 - 0.22 * (slope + 0.4) ** 2) + rng.uniform(0, 0.06))
        tones += path(outline, "#000000", opacity=0.24 * max(0, slope) + 0.18 * abs(slope) ** 3)
        nails += mirrored(rivet(min(reach) - 4, middle, 1.2))
    deck = wood(planks, ["#3a1e10", "#63371c", "#8a5630", "#6c3e1e", "#a87040", "#c89058"])
    outline = [(-_deck_half_width(y) + 1, y) for y in range(-57, 58, 3)]
    gaps = path(polygon(outline + [(-x, y) for x, y in reversed(outline)]), "#140904")
    rail = "M51.5-58C48-53 47.5-47 47.5-40V40C47.5 47 48 53 51.5 58"
    rails = brass(mirrored(line(rail, SHEEN, 5.4)), 1.4, shadow=2.5)
    balusters = "".join(circle(47.5, y, 3.6, dome()) for y in (-40, -20, 0, 20, 40))
    balusters = enamel(mirrored(balusters), 1.2, shadow=2)
    ends = brass(mirrored("".join(circle(51.5, y, 4, SHEEN) for y in (-57.5, 57.5))), 1.4, shadow=2)
    span = group(gaps + deck + tones + nails, drop_shadow(2.5, 1.5, 0.7))
    return span + rails + balusters + ends


def road_block():
    """A post of dark wood in a brass frame, with two red enamel panels, a geared boss and a cap at each end.

    It spans the same length as the stretch that stops shots, and is no wider than it.
    """
    beam = place(wood(rect(-85, -17.5, 170, 35, 5, "#000")), rotation=90)
    frame_ = brass(rect(-18, -86, 36, 172, 6, stroke=SHEEN, stroke_width=4.5), 1.2, shadow=0)
    panels = "".join(rect(-9.5, top, 19, 54, 5, cylinder(CRIMSON)) for top in (-75, 21))
    panels = group(enamel(panels, 2, 0.9), inner_shadow(1.5, 1.5, 0.6))
    panel_rims = brass("".join(rect(-10.5, top - 1, 21, 56, 6, stroke=SHEEN, stroke_width=2.2)
                               for top in (-75, 21)), 0.7, shadow=0)
    bands = brass("".join(rect(-21, y - 4, 42, 8, 3, SHEEN) for y in (-27, 27)), 1.2, shadow=1.5)
    nails = mirrored("".join(rivet(16.5, y, 1.6) for y in (-27, 27)))
    boss = gear(0, 0, 20, 12, 0) + circle(0, 0, 8.5, dome()) + circle(2.5, -3, 2.2, "#ffffff", opacity=0.7)
    caps = ""
    for y in (-93, 93):
        collar = path(gear_outline(18, 12, 3.5), SHEEN)
        caps += place(brass(collar, 1.4, shadow=1.5), 0, y)
        caps += enamel(circle(0, y, 11, dome()), 2, shadow=1)
        caps += circle(2.9, y - 3.4, 2.6, "#ffffff", opacity=0.7)
    post = beam + frame_ + panels + panel_rims + bands + nails + boss + caps
    return group(post, drop_shadow(3, 2, 0.7))


def pictures():
    yield centred(LEVEL_ATLAS, "GameBattleScence_battery_bg", 152, 152, spot_base())
    yield centred(LEVEL_ATLAS, "GameBattleScence_bossTrack_1", 840, 72, rail(COPPER, CRIMSON))
    # This rail is anchored a little above its middle.
    yield frame(LEVEL_ATLAS, "GameBattlescence_gunTrack_2.png", 840, 72, place(rail(BRASS, TEAL), 420, 32))
    yield centred(LEVEL_ATLAS, "GameBattleScence_hole", 132, 132, hole())
    yield centred(LEVEL_ATLAS, "GameBattlescence_roadblock", 56, 224, road_block())
    yield centred(BALL_ATLAS, "game_ball_bridge", 110, 125, bridge())
