"""The clockwork cannon: a carriage below its two loaded marbles and a barrel above them."""
from math import cos, pi

from kit.filters import drop_shadow
from kit.materials import SHEEN, brass, enamel, gear, gear_outline, rivet, rivet_ring, wood
from kit.palette import CRIMSON, STEEL, TEAL
from kit.svg import circle, ellipse, group, line, mask, mirrored, path, place, rect, ring
from play.sprite import METAL_TUBE, centred, cylinder

WIDTH, HEIGHT = 130, 160
WINDOW_Y = -10.7  # Where the second marble lies.
WINDOW_RADIUS = 19
RECOIL = (0, 5, 8, 7, 5, 3, 1.5, 0.5, 0)  # The last frame stays on show, so it is at rest.


def wheels(recoil):
    tyre = rect(43, -24, 17, 68, 6, METAL_TUBE)
    treads = "".join(f"M45 {-17 + (row * 9 + recoil) % 54:.1f}h13" for row in range(6))
    return brass(mirrored(tyre), 2.4) + mirrored(line(treads, "#3f200c", 2.2, opacity=0.8))


def carriage(recoil):
    deck = "M-30-40H30L44-20V40L26 58H-26L-44 40V-20Z"
    axle = brass(rect(-64, 4, 128, 12, 4, SHEEN), 2, STEEL)
    frame = wood(path(deck, "#000")) + brass(line(deck, SHEEN, 4), 1.2)
    gears = gear(-33, 34, 18, 9, 0, turn=recoil * 0.08) + gear(33, 34, 18, 9, 0, turn=-recoil * 0.08)
    bore = rect(-27, -66, 54, 90, 16, "#0a1418")
    return group(axle + frame + wheels(recoil) + gears + bore, drop_shadow(2, 2, 0.7))


def winding_key(progress):
    bows = mirrored(ellipse(11, 0, 9, 5.5, stroke="#f4f4f4", stroke_width=4.5))
    width = max(0.25, abs(cos(progress * pi)))
    return brass(rect(-3.5, 52, 7, 16, 2, SHEEN) + place(bows, 0, 68, (width, 1)), 1.2, shadow=1)


def gauge(recoil):
    needle = place(line("M0 2V-7", CRIMSON[2], 1.8), rotation=recoil * 14 - 50)
    return place(circle(0, 0, 10, "#fff0c8") + needle + brass(ring(10, 3, SHEEN), 1), 0, 34)


def barrel(recoil, progress):
    tube = enamel(path("M-29-48H29L32 36Q30 56 0 57Q-30 56-32 36Z", cylinder(TEAL)), 2, 0.5, 3)
    hoop = cylinder(["#fff", "#f4f4f4", "#ddd", "#ccc", "#aaa"])
    jaws = mirrored(path("M24-46Q32-62 24-78Q42-68 37-44Z", SHEEN))
    hoops = path("M-36-52Q0-40 36-52L34-38Q0-27-34-38Z", hoop) + rect(-35, 14, 70, 8, 3, hoop)
    scrolls = mirrored(line("M15 46c9-2 13-13 7-17c-4-2-6 4-2 5", "#f7d271", 1.5))
    studs = mirrored(rivet(25, -42, 2) + rivet(26, 18, 2) + rivet(12, 18, 2))
    moving = winding_key(progress) + tube + brass(jaws, 2) + brass(hoops, 1.8)
    moving += scrolls + studs + gauge(recoil)
    opening = rect(-70, -90, 140, 180, 0, "#fff") + circle(0, WINDOW_Y, WINDOW_RADIUS, "#000")
    bezel = brass(path(gear_outline(26, 16, 3, hole=WINDOW_RADIUS - 1), SHEEN, fill_rule="evenodd"), 1.3)
    window = place(bezel + rivet_ring(21, 4, 1.3, pi / 4), 0, WINDOW_Y)
    return mask(place(moving, 0, recoil * 0.8), opening) + window


def pictures():
    for index, recoil in enumerate(RECOIL):
        layers = {"below": carriage(recoil), "above": barrel(recoil, index / (len(RECOIL) - 1))}
        for layer, body in layers.items():
            yield centred(f"Battery_fire_{layer}_#", f"Battery_fire_{layer}_{index + 1}", WIDTH, HEIGHT, body)
