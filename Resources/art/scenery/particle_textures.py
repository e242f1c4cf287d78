"""The textures of the title's and the weather's particles."""
from kit.filters import blur, warp
from kit.layout import cells, lattice
from kit.materials import glow, halo, sparkle
from kit.package import single
from kit.svg import circle, ellipse, group, line, linear, mask, path, radial, rounded_polygon


def _flame():
    tongue = path("M22 2C25 18 38 26 37 41C36 58 8 58 7 41C6 28 19 20 22 2",
                  radial([(0, "#ffffff", 1), (0.55, "#ffffff", 0.7), (1, "#ffffff", 0.3)], 0.5, 0.7, 0.65))
    return group(tongue, blur(2))


def _caustic():
    net = "".join(rounded_polygon(corners, 0.4) for _, corners in cells(lattice(0, 0, 200, 200, 40), 0, 50))
    return mask(group(line(net, "#ffffff", 2.4), warp(0.025, 24, softness=1)), glow(100, 100, 100, "#ffffff") * 2)


def pictures():
    petal = path("M2 10C6 0 20 0 22 6L19 10L22 14C20 20 6 20 2 10", linear(["#f080b0", "#ffffff"], (0, 0, 1, 0)))
    textures = {
        "flame": (44, 60, _flame()),
        "firefly": (32, 32, glow(16, 16, 16, "#ffffff", 0.7) + circle(16, 16, 2.4, "#ffffff")),
        "glint": (64, 64, sparkle(32, 32, 31)),
        "glow": (128, 128, glow(64, 64, 64, "#ffffff") * 2),
        "petal": (24, 20, petal),
        "caustic": (200, 200, _caustic()),
        "ember": (32, 12, ellipse(16, 6, 16, 6, halo("#ffffff")) + ellipse(18, 6, 7, 1.3, "#ffffff")),
        "mote": (24, 24, glow(12, 12, 12, "#ffffff") + glow(12, 12, 6, "#ffffff")),
    }
    for name, (width, height, body) in textures.items():
        yield single(f"effect/scenery_{name}.webp", width, height, body)
