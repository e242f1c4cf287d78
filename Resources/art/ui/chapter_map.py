"""What stands on the chapter map: its buttons, cards and signs, and the strip along its top."""
from kit.filters import blur, drop_shadow
from kit.lettering import label
from kit.materials import brass, dome, enamel, rivet, star, wood
from kit.package import frame, single
from kit.palette import COPPER, CRIMSON
from kit.svg import circle, ellipse, group, line, linear, path, place, rect
from ui.atlases import MAP, centred
from ui.buttons import medallion
from ui.ornaments import SLATE, enamel_plate, jewel, lantern, padlock, plaque, sprig


def _signpost():
    post = group(wood(rect(-9, -60, 18, 160, 4, "#000")), drop_shadow(3, 2))
    return (
        ellipse(-10, 100, 60, 12, "#02060a", opacity=0.35)
        + post
        + sprig(0, 104, 62, -90)
        + plaque(-108, -66, 216, 104, 20, 7)
        + "".join(rivet(x, y, 3) for x in (-90, 90) for y in (-48, 20))
        + label("COMING", 0, -32, 35) + label("SOON", 0, 4, 35)
        + lantern(0, -92, 0.6)
    )


def _heart_box():
    """The game writes on it in black."""
    heart = path("M0 28C-46-2-26-38 0-17C26-38 46-2 0 28Z", dome(CRIMSON))
    plate = enamel_plate(-92, -28, 196, 56, 28, ["#ffffff", "#fff6dc", "#f0dcac", "#dcbc84"])
    rim = brass(line("M0 28C-46-2-26-38 0-17C26-38 46-2 0 28Z", "#f0f0f0", 4), 1.2)
    return plate + place(enamel(heart, 3, 0.7, 3) + rim, -88, 0)


def pictures():
    yield centred(MAP, "Maps_cut_128_48.png", 128, 128, medallion(50, cog=True))
    yield centred(MAP, "Maps_cut_128_49.png", 128, 128, medallion(50, SLATE))
    yield centred(MAP, "maps_locked.png", 64, 72, padlock(0, -1, 0.7))
    shadow = group(circle(-7, 10, 58, "#02060a"), blur(7), opacity=0.55)
    yield centred(MAP, "maps_guanka_shadow.png", 180, 180, shadow)
    # The count is written at 0.65 of the card's width.
    yield frame(MAP, "chapter_totalstar_bg.png", 140, 50, plaque(18, 7, 120, 36, 16, 4) + star(27, 25, 19))
    title = (
        enamel_plate(-54, -17, 108, 34, 12, CRIMSON, 4, COPPER)
        + label("BOSS", 0, -1, 26, edge=CRIMSON[4])
    )
    yield centred(MAP, "maps_bosstittle.png", 124, 48, title)
    yield centred(MAP, "maps_coomingsoon.png", 250, 270, _signpost())
    yield frame(MAP, "AllButton_score.png", 216, 80, plaque(30, 11, 178, 58, 26, 6))
    yield centred(MAP, "map_scene_heart_box.png", 250, 76, _heart_box())
    yield centred(MAP, "Levelmapscence_dot1.png", 30, 30, jewel(0, 0, 7, SLATE))
    yield centred(MAP, "Levelmapscence_dot2.png", 30, 30, jewel(0, 0, 9))
    dusk = linear([(0, "#040a18", 0.6), (0.35, "#040a18", 0.34), (0.7, "#040a18", 0.09), (1, "#040a18", 0)])
    yield single("autores/single/top_black.webp", 1366, 130, rect(0, 0, 1366, 130, 0, dusk), 1)
