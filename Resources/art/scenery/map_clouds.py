"""The clouds that cover the end of the chapter map."""
from kit.filters import drop_shadow, warp
from kit.layout import chance
from kit.package import frame
from kit.svg import circle, ellipse, group, linear, radial


def _cloud(width, height):
    """Billows in rows, the highest and farthest first."""
    rng = chance("cloud", width)
    # Moonlit, as they lie over the night orchard: bright only where the light from the upper right falls.
    billow = radial([(0, "#e8e4fc"), (0.5, "#b8b2e4"), (0.85, "#8a84c4"), (1, "#6a64a8")], 0.62, 0.2, 0.9)
    drawn = ""
    for level, count, spread in ((0.38, 3, 0.15), (0.48, 6, 0.28), (0.58, 7, 0.31), (0.66, 5, 0.2)):
        for index in range(count):
            across = 2 * index / (count - 1) - 1
            radius = height * rng.uniform(0.15, 0.21) * (1 - 0.35 * abs(across))
            drawn += circle(width * (0.51 + spread * across), height * (level + rng.uniform(-0.04, 0.04)), radius, billow)
    # A flat, shaded underside joins the lowest billows; only a little warp, so that their edges stay soft
    # and round instead of fraying.
    base = ellipse(width * 0.51, height * 0.7, width * 0.4, height * 0.12, linear(["#7670b4", "#4a4488"]))
    return group(group(base + drawn, warp(0.05, 9, width, 4, 1.2)), drop_shadow(9, 8, 0.4, "#100c38"))


def pictures():
    for number, (width, height) in enumerate(((440, 300), (340, 250)), 1):
        yield frame("UIMapScene", f"maps_cloud{number}.png", width, height, _cloud(width, height))
