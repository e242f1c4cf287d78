"""Round and lettered buttons: enamel in a riveted brass ring."""
from math import pi

from kit.filters import drop_shadow, inner_shadow
from kit.lettering import WHITE, label
from kit.materials import SHEEN, brass, dome, gear_outline, halo, rivet, rivet_ring
from kit.palette import AMBER, CRIMSON, LIME, TEAL, VIOLET
from kit.svg import circle, ellipse, group, line, linear, path, place, ring
from ui.atlases import COMMON, LEVEL, MAP, TITLE, centred
from ui.ornaments import SLATE, enamel_plate
from ui.pictograms import pictogram


def medallion(radius, colours=TEAL, emblem="", cog=False, shadow=True):
    """A domed disc about the origin. `emblem` is drawn for a radius of 60; a cog reaches out to 70."""
    gleam = linear([(0, "#ffffff", 0.55), (1, "#ffffff", 0.05)], (0.7, 0, 0.4, 1))
    disc = circle(0, 0, 51, dome(colours)) + ellipse(-10, 32, 36, 17, halo(colours[0], 0.8), 18)
    parts = (
        brass(path(gear_outline(70, 20, 8), SHEEN), 1.6, shadow=0) if cog else "",
        circle(0, 0, 61.5, "#2a1406"),
        group(disc, inner_shadow(2, 2, 0.7)),
        path("M-42-8A43 43 0 0 1 43 2Q8-20-42-8", gleam),
        brass(ring(55, 11, SHEEN), 2.6, shadow=1),
        rivet_ring(55, 8, 2, pi / 8),
        ellipse(27, -33, 9, 3.2, "#ffffff", 40, opacity=0.9),
        emblem,
    )
    return place(group(parts, drop_shadow(4, 3, 0.65) if shadow else None), scale=radius / 60)


def round_button(sign, radius, colours=TEAL, cog=False, shadow=True):
    return medallion(radius, colours, pictogram(sign, colours[4]), cog, shadow)


def _round_frame(atlas, name, sign, radius, colours=TEAL, cog=False, shadow=True):
    side = round(radius * (2.7 if cog else 2.36))
    return centred(atlas, name, side, side, round_button(sign, radius, colours, cog, shadow))


def _lettered_frame(atlas, name, words, width, colours, sign=None):
    height = 68
    plate = enamel_plate(-width / 2, -height / 2, width, height, height / 2, colours, 9)
    body = group(plate, drop_shadow(4, 3, 0.6)) + rivet(-width / 2, 0, 2.4) + rivet(width / 2, 0, 2.4)
    if sign:
        body += place(pictogram(sign, colours[4]), 48 - width / 2, 0, 0.7)
    body += label(words, 24 if sign else 0, -1, 33, edge=colours[4])
    return centred(atlas, name, width + 32, height + 32, body)


def _switch_frames(name, sign):
    """The picture for off is laid over the one for on, and hides it."""
    slash = line("M-29 29L29-29", CRIMSON[4], 12) + line("M-29 29L29-29", CRIMSON[1], 7)
    for state, colours, mark in (("on", LIME, ""), ("off", SLATE, slash)):
        disc = medallion(54, colours, pictogram(sign, colours[4]) + mark, shadow=state == "on")
        tag = enamel_plate(-31, 42, 62, 28, 14, LIME if state == "on" else CRIMSON, 4)
        body = disc + tag + label(state.upper(), 0, 55.5, 19, WHITE)
        yield centred(TITLE, f"AllButton_{name}_{state}.png", 132, 156, body)


def _title_buttons():
    yield _round_frame(TITLE, "HomeScreen_start_btn.png", "play", 80, LIME, cog=True)
    for name, sign in (("option", "options"), ("help", "help")):
        body = round_button(sign, 52) + label(sign.upper(), 0, 72, 23, spacing=1.5)
        yield centred(TITLE, f"HomeScreen_{name}_btn.png", 136, 180, body)
    yield _round_frame(TITLE, "AllButton_promotionIcon2.png", "gift", 36, VIOLET, cog=True)
    yield _round_frame(TITLE, "AllButton_rank.png", "cup", 54, AMBER)
    yield _round_frame(TITLE, "arrow_left.png", "left", 38)
    yield _round_frame(TITLE, "arrow_right.png", "right", 38)
    for name, sign in (("music", "music"), ("sound", "sound"), ("colorbind", "eye")):
        yield from _switch_frames(name, sign)


def _level_buttons():
    panel_buttons = (
        ("replay", "replay", TEAL), ("gamemap", "map", TEAL), ("continue", "play", LIME),
        ("nextlevel", "next", LIME),
    )
    for name, sign, colours in panel_buttons:
        for suffix, shadow in (("", True), ("_noshadow", False)):
            leads_on = colours is LIME
            yield _round_frame(LEVEL, f"AllButton_{name}{suffix}.png", sign, 53, colours, leads_on, shadow)
    for suffix, colours in (("", TEAL), ("_epic", VIOLET)):
        yield centred(LEVEL, f"AllButton_pause{suffix}.png", 84, 78, round_button("pause", 32, colours))
    yield _lettered_frame(LEVEL, "AllButton_later.png", "LATER", 204, TEAL)
    yield _lettered_frame(LEVEL, "AllButton_rate.png", "RATE", 204, LIME, "star")
    yield _lettered_frame(LEVEL, "AllButton_free.png", "RATE & REVIVE", 350, LIME, "star")
    yield _lettered_frame(LEVEL, "reborn_button_free.png", "REVIVE", 260, LIME, "video")


def pictures():
    yield from _title_buttons()
    yield from _level_buttons()
    yield _round_frame(MAP, "AllButton_back.png", "back", 39)
    yield _lettered_frame(MAP, "AllButton_unlock.png", "UNLOCK", 270, LIME, "key")
    yield _lettered_frame(MAP, "AllButton_watchvideo_continue.png", "WATCH A VIDEO", 370, TEAL, "video")
    yield _round_frame(COMMON, "AllButton_close.png", "close", 34, CRIMSON)
    yield _round_frame(COMMON, "AllButton_Exit.png", "power", 54, CRIMSON)
    yield _round_frame(COMMON, "AllButton_share_1.png", "share", 54)
    yield _round_frame(COMMON, "AllButton_Continue_1.png", "play", 54, LIME)
