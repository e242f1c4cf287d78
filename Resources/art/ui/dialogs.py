"""The boards of the options, help, revive, rating, unlock and exit dialogs."""
from kit.filters import inner_shadow
from kit.lettering import engraved, label
from kit.materials import SHEEN, brass, dome, gear, gear_outline, rivet, star
from kit.package import frame
from kit.palette import AMBER, CRIMSON, OLD_BRASS, TEAL, VIOLET
from kit.svg import group, linear, path, place, rect
from ui.atlases import LEVEL, TITLE, centred
from ui.boards import board, panel
from ui.emblems import rekindled_lantern, sunburst
from ui.ornaments import bar_fill, enamel_plate, groove, lantern, padlock, plaque, sprig


# The options picture is filled by its frame, since the game writes the data version on the frame's
# bottom rail, a tenth of the way in from the left and a twentieth of the way up.
_OPTIONS_SIZE = (900, 520)
_OPTIONS_BOARD = (896, 440)
_VERSION_PLATE = (-360, 412, 94, 26)  # Middle, width and height, in board points.
# Resources/data/uiconfig puts the switches' middles here, in board points.
_SWITCH_COLUMNS = (-222, -74, 74, 222)
_SWITCH_MIDDLE = 182
_SWITCH_BAY = (-306, 92, 612, 248)  # Left, top, width and height.
NIGHT_ENAMEL = ["#3a7a80", "#125058", "#0a3a42", "#062a32", "#021820"]


def _version_plate():
    """A dark enamel nameplate on the bottom rail, under the game's version label."""
    x, y, width, height = _VERSION_PLATE
    plate = enamel_plate(x - width / 2, y - height / 2, width, height, 8, NIGHT_ENAMEL, 3)
    return plate + rivet(x - width / 2 - 7, y, 2.2) + rivet(x + width / 2 + 7, y, 2.2)


def _switch_well(x, y, width, height):
    """A teal enamel well sunk into the switch bay, with a gear pressed into it for a watermark."""
    shape = (x - width / 2, y - height / 2, width, height, 20)
    watermark = path(gear_outline(50, 14, spokes=6), TEAL[0], fill_rule="evenodd", opacity=0.14)
    gleam = rect(x - width / 2 + 8, y - height / 2 + 6, width - 16, height * 0.3, 14,
                 linear([(0, "#ffffff", 0.26), (1, "#ffffff", 0.02)]))
    field = group(rect(*shape, dome(TEAL[1:])) + place(watermark, x, y), inner_shadow(3, 3, 0.7))
    return field + gleam + brass(rect(*shape, stroke=SHEEN, stroke_width=4), 1.1, shadow=1)


def _switch_bay(captions):
    """A varnished bay that holds each switch in a well above its nameplate, with leaves behind its ends."""
    left, top, width, height = _SWITCH_BAY
    leaves = "".join(
        sprig(side * (width / 2 - 16), top + 34, 96, -90 - side * 64)
        + sprig(side * (width / 2 - 10), top + height - 30, 90, 90 + side * 60)
        for side in (-1, 1)
    )
    body = leaves + plaque(left, top, width, height, 30, 9)
    for column, lines in enumerate(captions):
        x = _SWITCH_COLUMNS[column]
        body += _switch_well(x, _SWITCH_MIDDLE, 128, 152)
        body += enamel_plate(x - 68, 268, 136, 58, 16, NIGHT_ENAMEL, 4)
        top_line = 297 - (len(lines) - 1) * 11.5
        for row, words in enumerate(lines):
            body += label(words, x, top_line + row * 23, 20, edge=NIGHT_ENAMEL[4])
    return body


def _hanging_lanterns():
    """A lantern on a chain from the top rail at each side of the bay, lighting the sheet around it."""
    links = "".join(rect(-3, y, 6, 9, 3, stroke=SHEEN, stroke_width=2) for y in range(36, 118, 8))
    lit = ""
    for side in (-1, 1):
        x = side * 362
        lit += place(brass(links, 0.6, shadow=1), x) + lantern(x, 170, 0.95)
    return lit


def _options():
    width, height = _OPTIONS_BOARD
    # Gears peep over the top rail from behind the ribbon's tails, clear of the close button.
    cogs = ""
    for side in (-1, 1):
        cogs += gear(side * 214, 6, 30, 9, 0, OLD_BRASS, 0.3 + side * 0.1)
        cogs += gear(side * 266, 0, 44, 12, 5, turn=side)
    body = cogs + board(width, height, "OPTIONS", ribbon_width=380, trimmed=False)
    captions = (("Music",), ("Sound",), ("Colour-blind", "marbles"), ("Leader", "board"))
    return body + _hanging_lanterns() + _switch_bay(captions) + _version_plate()


def _revive(words, ribbon_width, trimmed):
    frame_and_title = board(600, 370, "KEEP GOING?", CRIMSON, ribbon_width=ribbon_width, trimmed=trimmed)
    return frame_and_title + place(rekindled_lantern(), 0, 136) + engraved(words, 0, 236, 28)


def _rating():
    stars = "".join(
        star(step * 92, 140 + step * step * 5, 44 - abs(step) * 4, True, step * 7) for step in range(-2, 3)
    )
    return (
        board(600, 368, "ENJOYING TAVO?", CRIMSON, ribbon_width=470, trimmed=False)
        + place(sunburst(140, "#ffb820"), 0, 142, (1.8, 0.62))
        + stars
        + engraved("A rating helps the gardens grow.", 0, 238, 30)
        + engraved("It only takes a moment!", 0, 276, 25)
    )


def _unlock():
    """The game writes the number of stars on the plate, to the right of the star."""
    return (
        board(620, 404, "LOCKED", VIOLET)
        + engraved("Stars needed to pass", 0, 86, 29)
        + enamel_plate(-136, 116, 272, 78, 24, [VIOLET[1], *VIOLET[2:], VIOLET[4]])
        + star(-84, 157, 29)
        + padlock(-202, 156, 0.9) + padlock(202, 156, 0.9)
        + engraved("Replay levels to earn more stars", 0, 226, 22)
    )


def _exit():
    captions = ((-196, "Quit"), (0, "Share"), (196, "Keep playing"))
    body = board(660, 290, "LEAVING?", trimmed=False)
    return body + "".join(engraved(words, x, 216, 27) for x, words in captions)


def pictures():
    width, height = _OPTIONS_SIZE
    yield frame(TITLE, "Option_bg.png", width, height, place(_options(), width / 2, height - _OPTIONS_BOARD[1]))
    lessons = board(810, 644, "HOW TO PLAY", ribbon_width=440)
    yield frame(TITLE, "Help_bg.png", 980, 820, place(lessons, 490, 105))
    countdown = groove(-203, 273, 406, 26)
    yield panel("reborn_bg", 800, 520, _revive("Watch a video to roll the chain back", 360, True) + countdown)
    yield centred(LEVEL, "reborn_jindutiao.png", 400, 20, bar_fill(400, 20, AMBER))
    offer = _revive("Rate Tavo to roll the chain back", 360, False) + engraved("and play on!", 0, 274, 28)
    yield panel("Gameresault_reborn_bg", 660, 520, offer, 0.478)
    yield panel("Gameresault_ratetocontinue_bg", 700, 520, _rating(), 0.477)
    yield panel("Gamelevelunlock_bg", 820, 560, _unlock())
    yield panel("exitGamePanel", 700, 420, _exit())
