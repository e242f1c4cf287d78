"""The seven lessons of the help dialog: a small scene on the left, and its explanation beside it."""
from kit.filters import drop_shadow
from kit.lettering import GOLD, engraved, label
from kit.marble import marble
from kit.materials import SHEEN, brass, dome, enamel, glow, rivet_ring, sparkle
from kit.package import frame
from kit.palette import CRIMSON, TEAL
from kit.svg import circle, clip, group, line, path, place, radial, rect, ring
from play.balls import RADIUS as BALL_RADIUS
from play.bosses import moth
from play.cannon import HEIGHT as CANNON_HEIGHT, WINDOW_Y, barrel, carriage
from ui.atlases import TITLE
from ui.boards import recess
from ui.emblems import marble_row, pit
from ui.item_signs import ITEM_NAMES, item_tile
from ui.ornaments import sprig
from ui.tutorial import pointing_hand

_WIDTH, _HEIGHT = 716, 178
_SCENE = (0, 0, 360, 150, 14)
_RADIUS = 15
LOADED_Y = CANNON_HEIGHT / 2 - 0.89 * CANNON_HEIGHT  # Where the cannon holds the marble it will shoot.


def _base(x, y):
    plate = brass(circle(0, 0, 33, SHEEN), 2) + circle(0, 0, 26, dome(TEAL[2:])) + rivet_ring(29.5, 8, 1.5)
    return place(plate, x, y)


def _cannon(x, y, loaded, waiting, rotation=0, scale=0.55):
    """The game's own cannon at rest, with the marble to shoot in its mouth and the next in its window."""
    marbles = marble(0, LOADED_Y, BALL_RADIUS, loaded) + marble(0, WINDOW_Y, BALL_RADIUS, waiting)
    return group(place(carriage(0) + marbles + barrel(0, 0), x, y, scale, rotation), drop_shadow(3, 2))


def _road(y, end=370):
    kerb = rect(-10, y - 24, end + 10, 48, 0, "#1c2428")
    stones = "".join(
        rect(x, y + side, 22, 7, 2.5, "#a8ac98") for x in range(-8, end - 20, 24) for side in (-25, 18)
    )
    joints = line("".join(f"M{x} {y - 17}v34" for x in range(10, end, 30)), "#222c32", 1.4)
    return kerb + rect(-10, y - 17, end + 10, 34, 0, "#3e4a52") + joints + enamel(stones, 1, 0.1, 1)


def _chain(x, y, colours):
    return marble_row(x, y, colours.split(), _RADIUS)


def _trail(outline):
    return line(outline, "#fff6c8", 4.5, stroke_dasharray="0.1 10")


def _arrow(x, y, rotation=0):
    shape = path("M-16-5H2V-13L18 0L2 13V5H-16Z", "#ffe060", stroke="#3a1c08", stroke_width=2)
    return place(shape, x, y, 1, rotation)


def _tap(x, y, scale=0.5):
    ripples = ring(11, 2.5, "#ffffff") + ring(19, 2, "#ffffff", opacity=0.5)
    return place(ripples + place(pointing_hand(), 0, 0, scale, -20), x, y)


def _aiming():
    return (
        _road(32) + _chain(12, 32, "blue green green yellow blue yellow purple red red green")
        + _trail("M128 92L226 50") + _cannon(80, 112, "red", "blue", 66) + _tap(238, 46)
    )


def _swapping():
    return (
        _cannon(84, 84, "red", "blue", 0, 0.72) + _tap(104, 84) + _arrow(190, 76)
        + _cannon(280, 84, "blue", "red", 0, 0.72)
    )


def _matching():
    burst = (
        glow(180, 38, 66, "#ffd070") + _chain(150, 38, "red red red")
        + sparkle(152, 22, 14) + sparkle(212, 48, 12)
    )
    return (
        _road(38) + _chain(30, 38, "green yellow blue blue") + _chain(240, 38, "blue purple green yellow")
        + burst
        + _road(112) + _chain(75, 112, "green yellow") + _chain(225, 112, "purple green yellow")
        + glow(165, 112, 66, "#a0e0ff") + _chain(135, 112, "blue blue blue")
        + _arrow(34, 76, 90) + label("COMBO!", 165, 82, 24, GOLD)
    )


def _danger():
    return (
        _road(84, 300) + glow(296, 84, 92, "#ff3010", 0.8) + place(pit(44), 296, 84)
        + _chain(4, 84, "yellow blue blue red green purple red") + _arrow(228, 84)
        + label("DANGER!", 196, 34, 27, ("#ffffff", *CRIMSON[:2]))
    )


def _moving():
    return (
        _base(84, 96) + _cannon(84, 96, "green", "yellow") + _base(268, 96)
        + _trail("M122 66Q176 14 226 54") + _arrow(234, 62, 42) + _tap(270, 94, 0.45)
    )


def _boss():
    return (
        glow(268, 72, 90, "#ff5020", 0.6) + place(moth(0.25), 270, 74, 0.42)
        + place(_road(0, 180) + _chain(8, 0, "blue red") + _chain(112, 0, "green purple"), 160, 0, 1, 90)
        + _trail("M104 76H196") + marble(212, 76, _RADIUS, "yellow") + sparkle(228, 70, 18, "#ffd070")
        + _cannon(48, 76, "red", "green", 90)
    )


def _lesson(scene, title, *lines):
    moss = rect(*_SCENE, radial(["#3c7c3c", "#265a30", "#143a28"], 0.55, 0.4, 0.75))
    garden = moss + sprig(-4, 156, 52, -45) + sprig(364, 156, 52, -135) + scene
    window = clip(garden, rect(*_SCENE, "#000")) + brass(rect(*_SCENE, stroke=SHEEN, stroke_width=5), 1.3)
    explanation = "".join(engraved(words, 394, 76 + row * 27, 21, "start") for row, words in enumerate(lines))
    return place(window, 16, 14) + label(title, 394, 37, 28, GOLD, anchor="start") + explanation


def _items():
    effects = (
        "slows chain", "halts chain", "pushes back", "recolours five", "removes one", "blasts area",
        "clears colour",
    )
    body = label("CLEAR A MARKED MARBLE TO USE ITS ITEM", _WIDTH / 2, 26, 23, GOLD)
    for column, (name, effect) in enumerate(zip(ITEM_NAMES, effects)):
        x = 61 + column * 98.5
        body += place(item_tile(name), x, 82, 0.72) + engraved(name, x, 131, 17, weight=800)
        body += engraved(effect, x, 152, 15)
    return body


def pictures():
    yield frame(TITLE, "Help_tips_bg.png", _WIDTH, _HEIGHT, recess(3, 3, _WIDTH - 6, _HEIGHT - 7, 20))
    lessons = (
        _lesson(
            _aiming(), "AIM AND SHOOT",
            "Tap where the marble should", "go, or drag to aim and let go", "to fire."
        ),
        _lesson(
            _swapping(), "SWAP MARBLES",
            "Wrong colour? Tap the cannon", "to swap it for the marble that", "is waiting."
        ),
        _lesson(
            _matching(), "MATCH THREE",
            "Three or more of a colour burst.", "If the gap closes on another", "match, you score a combo."
        ),
        _lesson(
            _danger(), "MIND THE HOLE",
            "Clear every marble to win.", "If the chain reaches the hole,", "the level is lost."
        ),
        _lesson(
            _moving(), "CHANGE PLACES",
            "Tap an empty base to jump", "there. On a rail, drag to slide", "the cannon along."
        ),
        _items(),
        _lesson(
            _boss(), "BEAT THE BOSS",
            "Open a gap in the chain and", "hit the boss until its health is", "gone. Dodge what it fires!"
        ),
    )
    for number, body in enumerate(lessons, 1):
        yield frame(TITLE, f"Help_tips_{number}.png", _WIDTH, _HEIGHT, body)
