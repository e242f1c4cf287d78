"""The clouds that cover the end of the chapter map."""
from kit.filters import KEEP_SHAPE, blur_step, combine_step, diffuse_step, drop_shadow, warp
from kit.layout import chance
from kit.package import frame
from kit.svg import circle, element, ellipse, group, linear, svg_filter

# Moonlit, as they lie over the night orchard. The billows of a row share one paint, pale above and greyer
# below, so that they merge into one bank and only the top of each nearer row stands out against the shade
# of the row behind it; the light on the mass as a whole comes from a broad relief of its outline.
BILLOW_STOPS = [(0, "#f2eeff"), (0.35, "#d4cff4"), (0.75, "#a29cd4"), (1, "#8680be")]
UNDERSIDE = linear([(0, "#8c86c4"), (1, "#5a5498")])

# The rows of billows, from the farthest and highest to the nearest: height of their middles, number,
# half their spread and their size, as shares of the picture's size.
ROWS = ((0.34, 4, 0.17, 0.15), (0.45, 7, 0.3, 0.17), (0.56, 8, 0.34, 0.16), (0.64, 6, 0.26, 0.13))


def _volume(height):
    """Shades a cloud by the broad relief of its outline, and softens that outline a little."""
    steps = (
        blur_step("SourceAlpha", height * 0.07, "height")
        + diffuse_step("height", height * 0.08, 40)
        # The relief of a wide blur steps with the alpha's 256 levels: smooth those steps away.
        + blur_step("lit", 2.5, "lit")
        + combine_step("SourceGraphic", "lit", 0.75, 0.42, 0, 0, "shaded")
        + blur_step("SourceAlpha", 1.2, "soft")
        + element("feComposite", in_="shaded", in2="soft", operator="in")
    )
    return svg_filter(steps, 0.1)


def _billows(width, height, rng):
    drawn = ""
    for level, count, spread, size in ROWS:
        top, bottom = height * (level - size * 1.1), height * (level + size * 0.9)
        paint = linear(BILLOW_STOPS, (0, top, 0, bottom), user_space=True)
        for index in range(count):
            across = 2 * index / (count - 1) - 1
            x = width * (0.51 + spread * across + rng.uniform(-0.02, 0.02))
            y = height * (level + rng.uniform(-0.035, 0.035)) + height * 0.05 * abs(across)
            radius = height * size * rng.uniform(0.8, 1.15) * (1 - 0.3 * abs(across))
            # A small puff behind the shoulder of some billows breaks up the round outline.
            if rng.random() < 0.5:
                side = rng.choice((-1, 1))
                drawn += circle(x + side * radius * 0.62, y - radius * 0.5, radius * 0.5, paint)
            drawn += circle(x, y, radius, paint)
    return drawn


def _cloud(width, height):
    rng = chance("cloud", width)
    base = ellipse(width * 0.51, height * 0.68, width * 0.38, height * 0.11, UNDERSIDE)
    mass = group(base + _billows(width, height, rng), warp(0.04, 6, width, 3, 0.6))
    return group(group(mass, _volume(height)), drop_shadow(9, 8, 0.4, "#100c38"))


def pictures():
    for number, (width, height) in enumerate(((440, 300), (340, 250)), 1):
        yield frame("UIMapScene", f"maps_cloud{number}.png", width, height, _cloud(width, height))
