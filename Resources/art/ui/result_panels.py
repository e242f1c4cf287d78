"""The pause, win and fail panels. Resources/data/uiconfig places their numbers, stars and buttons."""
from kit.lettering import engraved, label
from kit.materials import gear, glow, sparkle
from kit.palette import AMBER, COPPER, CRIMSON, STEEL, TEAL, VIOLET
from kit.svg import place
from ui.atlases import LEVEL, centred
from ui.boards import ARENA, board, panel, recess
from ui.emblems import boss_mask, marble_row, spent_lantern, stopped_clock, sunburst
from ui.ornaments import SLATE, enamel_plate, ribbon_title

_WIDTH = 620
_TALL, _SHORT = 570, 450
_RESULT_ROWS = (("Level", 238), ("Combo", 286), ("Score", 334), ("Best", 382))
_PAUSE_ROWS = (("Combo", 126), ("Score", 180), ("Best", 234))


def _table(rows, total_y):
    body = "".join(recess(-232, y - 20, 464, 40) + engraved(words, -212, y, 28, "start") for words, y in rows)
    total = enamel_plate(-242, total_y - 29, 484, 58, 18, [TEAL[1], *TEAL[2:], TEAL[4]])
    return body + total + label("Total", -212, total_y, 35, edge=TEAL[4], anchor="start")


def _win():
    light = place(sunburst(150, "#ffb820"), 0, 134, (1.7, 0.62))
    glints = "".join(sparkle(*glint, "#ffc040") for glint in ((-218, 104, 13), (222, 112, 16), (84, 80, 9)))
    frame = board(_WIDTH, _TALL, "LEVEL COMPLETE!", CRIMSON, ribbon_width=520)
    return frame + light + glints + _table(_RESULT_ROWS, 450)


def _fail():
    frame = board(_WIDTH, _TALL, "", SLATE, ribbon_width=520)
    return frame + place(spent_lantern(), 0, 134) + _table(_RESULT_ROWS, 450)


def _pause():
    clock = place(stopped_clock(24), 0, 76)
    chains = (
        marble_row(-46, 76, ("red", "yellow", "green"), 12, -1)
        + marble_row(46, 76, ("blue", "purple", "pink"), 12)
    )
    return board(_WIDTH, _SHORT, "PAUSED") + chains + clock + _table(_PAUSE_ROWS, 312)


def _boss_panel(title, colours, light, words, awake=True):
    cogs = (
        gear(-112, 206, 52, 12, 5, STEEL) + gear(112, 206, 52, 12, 5, STEEL)
        + gear(0, 186, 96, 20, 6, COPPER)
    )
    return (
        board(_WIDTH, _SHORT, title, colours, ARENA, 520)
        + place(sunburst(150, light), 0, 196, (1.75, 1))
        + cogs
        + glow(0, 186, 110, light, 0.5)
        + place(boss_mask(awake), 0, 190, 1.3, 0 if awake else -10)
        + label(words, 0, 334, 31)
    )


def pictures():
    yield panel("Gameresault_win_bg", 820, 740, _win())
    yield panel("Gameresault_failed_bg", 820, 740, _fail())
    yield centred(LEVEL, "Gameresault_failed_text.png", 440, 100, ribbon_title("LEVEL FAILED", SLATE))
    yield panel("level_paused_bg", 820, 620, _pause())
    boss_panels = (
        ("pause", _boss_panel("PAUSED", VIOLET, "#a070ff", "The boss is waiting for you")),
        ("failed", _boss_panel("DEFEATED", SLATE, "#ff4020", "The boss wins this round")),
        ("winner", _boss_panel("BOSS BEATEN!", CRIMSON, AMBER[1], "Its clockwork has run down", False)),
    )
    for name, body in boss_panels:
        yield panel(f"GameBattleScence_{name}_bossbg", 820, 620, body)
