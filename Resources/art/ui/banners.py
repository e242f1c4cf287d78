"""Words shown over a level: the opening banners, the items' captions and the boss's taunt."""
from kit.filters import blur, drop_shadow
from kit.lettering import GOLD, arched_label, engraved, face, label, outline
from kit.materials import brass, enamel, gear, sparkle
from kit.palette import BRASS, COPPER, CRIMSON, OLD_BRASS, STEEL, VIOLET
from kit.svg import group, line, linear, path, place
from ui.atlases import ENLARGED, LEVEL, centred
from ui.buttons import medallion
from ui.emblems import boss_mask, crown, sunburst
from ui.ornaments import PLUM_LEAVES, ribbon, sprig

_BANNER_WIDTH, _BANNER_HEIGHT = 800, 560
# Where the game puts the banner's particles.
_CREST_Y = (0.5 - 0.677) * _BANNER_HEIGHT


def _banner(title, motto, colours, light, crest, metals, leaves=()):
    wings = "".join(
        sprig(side * 150, -10, 170, -90 + side * 62, *leaves) + gear(side * 112, -56, 62, 13, 5, metals[1])
        for side in (-1, 1)
    )
    words = arched_label(title, 82, 0.00034, GOLD, colours[4])
    return (
        place(sunburst(178, light), 0, _CREST_Y, (2, 1))
        + wings
       
        + place(
            gear(0, 0, 112, 22, 0, metals[0]) + medallion(96, [*colours[2:], colours[4]]) + crest, 0, _CREST_Y
        )
        + place(ribbon(300, colours, 116) + words, 0, 44)
        + label(motto, 0, 150, 32)
    )


def _caption(words, colours, edge, light):
    size = 46
    aura = group(outline(words, 0, 0, size, light, 0.36), blur(5), opacity=0.75)
    letters = outline(words, 0, 0, size, "#ffffff", 0.24) + outline(words, 0, 0, size, edge, 0.16)
    glint = sparkle(len(words) * 11, -17, 10, light)
    return aura + letters + enamel(face(words, 0, 0, size, colours), 0.9, 0.6) + glint


def _taunt():
    """A speech bubble whose tail points to the frame's bottom left corner."""
    bubble = "M-92-54H96Q120-54 120-30V6Q120 30 96 30H-58L-118 58L-94 30Q-116 28-116 6V-30Q-116-54-92-54Z"
    paper = path(bubble, linear(["#fffbe8", "#f0d8a4"]))
    return (
        group(paper + brass(line(bubble, "#f0f0f0", 5), 1.4, COPPER, 0), drop_shadow(3, 2.5))
        + engraved("I will grind your", 2, -28, 26, weight=800, ink=CRIMSON[3])
        + engraved("marbles to dust!", 2, 2, 26, weight=800, ink=CRIMSON[3])
    )


def pictures():
    size = (_BANNER_WIDTH, _BANNER_HEIGHT)
    epic = _banner("EPIC LEVEL", "Steady your aim!", VIOLET, "#ffc860", crown(), (BRASS, OLD_BRASS))
    yield centred(LEVEL, "gamestart_epic.png", *size, epic)
    mask = place(boss_mask(), 0, 2, 1.15)
    boss = _banner(
        "BOSS FIGHT", "Break through and hit it!", CRIMSON, "#ff5020", mask, (COPPER, STEEL),
        [PLUM_LEAVES] * 2
    )
    yield centred(LEVEL, "gamestart_boss.png", *size, boss)
    captions = (
        ("freeze", "SLOW DOWN", ("#ffffff", "#a8ecff", "#3c9cf8"), "#0a2868", "#60c8ff"),
        ("timestop", "TIME STOP", GOLD, "#6a1410", "#ffa030"),
        ("rollback", "ROLL BACK", ("#ffffff", "#d0ff90", "#44c838"), "#0a4020", "#80f060"),
    )
    for name, *design in captions:
        yield centred(ENLARGED, f"GameBattleScence_{name}_text.png", 330, 84, _caption(*design))
    yield centred(LEVEL, "GameBattleScence_bossDialogue_destroy.png", 256, 132, _taunt())
