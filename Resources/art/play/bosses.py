"""The two bosses, each drawn about its anchor, and the pictures they share."""
from math import cos, pi, sin

from kit.filters import inner_shadow
from kit.marble import marble
from kit.materials import SHEEN, brass, dome, enamel, gear, gear_outline, glow, halo, rivet
from kit.package import frame
from kit.palette import AMBER, COPPER, CRIMSON, OUTLINE, STEEL, TEAL, VIOLET
from kit.svg import around, circle, clip, ellipse, group, line, mirrored, path, place, radial, rect, ring
from play.effects import BOSS_ATLAS, BOSS_FIRE
from play.sprite import METAL_TUBE, centred

SEA_GLASS = ["#d8ffe0", "#38d0c0", "#1c70b8", "#3c2488"]
DUSK_GLASS = ["#ffd890", "#f0803c", "#a82c58", "#481454"]
FOREWING = "M0-8C24-60 76-92 116-86C122-62 112-50 108-40Q110-18 94-12Q88 8 66 8Q30 16 0 10Z"
# The smear behind a beating forewing, clear at the root and faint at the edge, which moves the most.
WING_SMEAR = radial([(0.35, SEA_GLASS[1], 0), (1, SEA_GLASS[0], 0.4)], 0, 0, 125, True)
HINDWING = "M0 6C36 2 80 8 96 26Q102 52 84 62Q84 84 68 88Q68 106 76 126C52 116 50 98 40 88C16 72 4 44 0 6Z"


def jewel(x, y, radius, colours):
    setting = brass(path(gear_outline(radius * 1.6, 10), SHEEN), 1.2, shadow=1)
    glint = ellipse(radius * 0.35, -radius * 0.4, radius * 0.3, radius * 0.18, "#ffffff", 35)
    stone = circle(0, 0, radius + 1, OUTLINE) + circle(0, 0, radius, dome(colours))
    return place(setting + stone + glint, x, y)


def glaring_eyes(spacing, y, radius, gaze):
    eyes = ""
    for x in (-spacing, spacing):
        eyes += circle(x, y, radius + 2, OUTLINE) + circle(x, y, radius, dome(AMBER))
        eyes += ellipse(x + gaze, y + 2, radius * 0.26, radius * 0.66, OUTLINE)
        eyes += circle(x + radius * 0.45, y, radius * 0.18, "#ffffff")
    brow = place(path("M-13-3L13-14L15-7L-12 4Z", SHEEN), spacing, y - radius * 0.35, radius / 10)
    return eyes + brass(mirrored(brow), 1.2)


def wing(outline, colours, tips, eyespot):
    """A stained-glass wing with its root at the origin."""
    leading = "".join(ring(radius, 1, "#120828", opacity=0.45) for radius in range(28, 150, 15))
    leading += "".join(ring(radius + 7.5, 14, "#ffffff", opacity=0.1) for radius in range(28, 150, 30))
    glass = path(outline, radial(colours, 0, 0, 135, True)) + clip(leading, path(outline, "#000"))
    veins = "".join(f"M0 2Q{x * 0.45:.0f} {y * 0.62 - 6:.0f} {x} {y}" for x, y in tips)
    ribs = brass(line(veins, "#e0e0e0", 2.4) + line(outline, "#f0f0f0", 5), 1.2)
    return group(glass, inner_shadow(2, 4, 0.7, "#0c0428")) + ribs + jewel(*eyespot, AMBER)


def _forewing_pose(phase):
    """How far the forewing opens and how it turns; it comes up on a different path than it goes down."""
    turn = 2 * pi * phase
    return 0.8 + 0.2 * cos(turn), 4 - 10 * cos(turn) + 5 * sin(turn)


def _trailing(phase, lag, depth):
    """How far a part hung from the body rises, `lag` of a stroke after the body does."""
    return -depth * sin(2 * pi * (phase - lag))


def moth(phase):
    """Its body fills the hit box, 105 by 159; it fires from the lantern in its tail.

    The game shows four frames to a wing stroke, so each is a pose of its own: the forewings sweep down
    and come up on another path, the hind ones follow a quarter stroke late, and the body rises on the
    down stroke with its tail and feelers trailing. A faint smear of the forewing's last pose shows the
    eye where it came from.
    """
    lift = _trailing(phase, 0, 4)
    hind = wing(HINDWING, DUSK_GLASS, ((96, 26), (84, 62), (68, 88)), (58, 50, 8))
    fore = wing(FOREWING, SEA_GLASS, ((114, -84), (108, -40), (94, -12)), (78, -48, 11))
    late = cos(2 * pi * (phase - 0.25))
    wings = place(hind, 24, lift, (0.87 + 0.13 * late, 1), -3 * late)
    span, turn = _forewing_pose(phase - 0.14)
    wings += place(path(FOREWING, WING_SMEAR), 26, lift - 12, (span, 1), turn)
    span, turn = _forewing_pose(phase)
    wings += place(fore, 26, lift - 12, (span, 1), turn)
    barbs = "".join(f"M{9 + step * 4} {-90 - step * 5}l7 5l9 1" for step in range(6))
    feeler = line("M8-70Q18-94 40-114", "#fff", 3) + line(barbs, "#fff", 1.6)
    feeler = place(feeler, 0, lift, rotation=-5 * sin(2 * pi * (phase - 0.2)))
    feelers = brass(mirrored(feeler), 0.7, shadow=1)
    abdomen = ""
    for segment, (y, width) in enumerate(((56, 27), (41, 38), (24, 46))):
        sag = _trailing(phase, 0.08 * (3 - segment), 4.5)
        shape = ellipse(0, y + sag, width * (1 + 0.02 * sag / 4.5), 16, dome(VIOLET))
        abdomen += enamel(shape, 2.5, 0.6, 2)
        abdomen += brass(ellipse(0, y + sag, width, 16, stroke=SHEEN, stroke_width=3), 1, shadow=0)
    turn = phase * 2 * pi / 10
    thorax = gear(-36, -14, 19, 10, 0, turn=turn) + gear(36, -14, 19, 10, 0, turn=-turn)
    thorax += brass(ellipse(0, -8, 36, 34, SHEEN), 5, shadow=3) + jewel(0, -2, 13, CRIMSON)
    head = enamel(ellipse(0, -52, 37, 26, dome(TEAL)), 3, 0.7, 3) + glaring_eyes(18, -50, 12, 0)
    fangs = brass(mirrored(path("M4-34L14-35L7-20Z", "#ffffff")), 1, STEEL)
    tail = 72 + _trailing(phase, 0.3, 5)
    pulse = 0.55 + 0.2 * cos(2 * pi * phase)
    lantern = jewel(0, tail, 9, BOSS_FIRE) + glow(0, tail, 28, BOSS_FIRE.body, pulse)
    return mirrored(wings) + feelers + abdomen + lantern + place(thorax + head + fangs, 0, lift)


def claw(gape):
    """A pincer round a gun, whose muzzle is at the origin, where the hit box ends: the tips close level with it."""
    finger = "M2-56C36-60 42-20 12 4C19-10 16-20 2-26Z"
    half = enamel(path(finger, dome(CRIMSON)), 3, 0.6, 2) + brass(line(finger, SHEEN, 3), 1, shadow=0)
    gun = brass(rect(-8, -30, 16, 28, 2, SHEEN), 2.4, STEEL) + brass(rect(-11, -6, 22, 8, 3, SHEEN), 1.4)
    pincer = mirrored(place(place(half, 0, 40), 0, -40, rotation=-gape))
    return gun + glow(0, 5, 16, BOSS_FIRE.body, 0.8) + pincer + jewel(0, -39, 8, TEAL)


def crab_legs(phase):
    """One side's legs; each steps a third of a stride after the one in front of it."""
    legs = ""
    for index, (y, heading) in enumerate(((-34, -52), (-22, -28), (-8, -8))):
        shin = brass(path("M40-7Q66-12 80 14Q60 2 40 7Z", SHEEN), 1.8)
        leg = brass(rect(0, -5, 44, 10, 4, SHEEN), 2, STEEL) + shin + circle(42, 0, 5, dome(TEAL))
        legs += place(leg, 52 + index * 7, y, rotation=heading + 8 * sin(2 * pi * (phase + index / 3)))
    return legs


def steam(phase):
    """Puffs that rise from both funnels and thin out as they go."""
    puffs = ""
    for side in (-1, 1):
        for index in range(3):
            age = (phase + index / 3 + (side + 1) / 12) % 1
            x, y = side * (36 + 6 * age), -98 - 20 * age
            puffs += glow(x, y, 8 + 9 * age, "#f0e8f8", 0.85 * sin(pi * age))
    return puffs


def _squashed(content, phase):
    """`content` bobbing twice a stride, and squashing about its base at y = 48 as it comes down."""
    bob = cos(4 * pi * phase)
    return place(place(content, 0, -48), 0, 48 + 2.5 * bob, (1 + 0.015 * bob, 1 - 0.025 * bob))


def crab(phase):
    """Its shell and claws fill the hit box, 258 by 130; it fires from either claw.

    The game shows seven frames to a stride. The legs on the left step half a stride after those on the
    right, the body bobs on each step and squashes as it lands, the claws follow the body a little late,
    and steam puffs from the funnels: small, steady motions that carry the eye across the frames.
    """
    sway = sin(phase * 2 * pi)
    outline = ("M0-64C40-66 72-56 84-36L104-34L92-16L106-6L86 6C74 34 40 48 0 48"
               "C-40 48-74 34-86 6L-106-6L-92-16L-104-34L-84-36C-72-56-40-66 0-64Z")
    funnels = brass(mirrored(rect(28, -90, 16, 34, 3, METAL_TUBE)), 2, STEEL)
    funnels += brass(mirrored(rect(24, -95, 24, 9, 4, SHEEN)), 1.6, COPPER)
    shell = enamel(path(outline, dome(["#ffc890", "#f0602c", "#b42818", "#66101c", "#2c0614"])), 6, 0.6, 4)
    seams = mirrored(line("M38-60Q60-14 46 38M52-18L88-28", "#e0e0e0", 3))
    shell += brass(line(outline, SHEEN, 5) + seams, 1.4)
    shell += mirrored(rivet(60, -44) + rivet(73, -36) + rivet(63, -6) + rivet(77, -10))
    # The red hand trembles like a gauge under strain: a full turn in seven frames would only flicker.
    strain = 50 + 12 * sin(2 * pi * phase) + 4 * sin(6 * pi * phase)
    hands = line("M0 0L-8-6", OUTLINE, 2.6) + place(line("M0 0V-15", CRIMSON[2], 2), rotation=strain)
    dial = circle(0, 0, 20, radial(["#ffffff", "#fff0c8", "#c8a060"]))
    dial += around(line("M0-17V-14", OUTLINE, 1.5), 12)
    clock = place(dial + hands + brass(ring(21, 5, SHEEN), 1.5) + rivet(0, 0), 0, -20)
    grille = brass(rect(-20, 36, 40, 18, 6, SHEEN), 2, STEEL)
    grille += line("M-10 41v8M0 41v9M10 41v8", "#ffa030", 3.4)
    trailing = 2.5 * cos(4 * pi * (phase - 0.08))
    claws = place(claw(7 + 7 * sway), 97, 65 + trailing) + place(claw(7 - 7 * sway), -97, 65 + trailing)
    crown = gear(0, -66, 25, 10, 5, turn=phase * 2 * pi / 5)
    face = grille + glaring_eyes(25, 19, 13, 3 * sway)
    legs = crab_legs(phase) + place(crab_legs(phase + 0.5), scale=(-1, 1))
    body = _squashed(funnels + crown + shell + clock + face, phase)
    return legs + steam(phase) + body + claws


def pictures():
    for boss, draw, count, height, anchor in ((1, moth, 4, 300, 0.566), (2, crab, 7, 260, 0.479)):
        prefix = f"GameBattleScence_boss{boss}_"
        for step in range(count):
            body = place(draw(step / count), 150, height * (1 - anchor))
            yield frame(f"{prefix}#", f"{prefix}{step + 1}.png", 300, height, body)
    spikes = brass(around(path("M-5-15L0-23L5-15Z", SHEEN), 8), 1, STEEL, 0)
    socket = circle(0, 0, 10, dome(STEEL[4::-1])) + brass(ring(10.4, 2.8, SHEEN), 0.8, shadow=0)
    shared = {
        "bossshadow": (280, 190, ellipse(-8, 0, 130, 92, halo("#02060a"))),
        "hpblue": (24, 24, socket),
        "hpred": (18, 18, marble(0, 0, 9, "red", ribbon=False)),
        "bullet": (46, 46, spikes + marble(0, 0, 17, BOSS_FIRE, ribbon=False)),
    }
    for name, (width, height, body) in shared.items():
        yield centred(BOSS_ATLAS, f"GameBattleScence_boss1_{name}", width, height, body)
