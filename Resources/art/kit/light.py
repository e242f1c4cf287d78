"""Light that lies over a scene: pools, shade, the warm-to-cool wash and the vignette."""
from kit.materials import glow
from kit.svg import blend, circle, ellipse, linear, radial, rect


def ground_shade(x, y, radius, squash=1, opacity=0.75):
    """The soft shadow of something round that stands at (x, y)."""
    paint = radial([(0, "#02060c", opacity), (0.55, "#02060c", opacity * 0.72), (1, "#02060c", 0)])
    return ellipse(x - radius * 0.22, y + radius * 0.26 * squash, radius * 1.3, radius * 1.3 * squash, paint)


def light_pool(x, y, radius, colour="#f0b860", strength=0.55):
    """Brightens whatever is already drawn round (x, y), as a lamp would."""
    return blend(glow(x, y, radius, colour, strength), "color-dodge") + glow(x, y, radius * 0.7, colour, 0.18)


def firefly(x, y, radius, colour="#eaff90"):
    return glow(x, y, radius, colour, 0.7) + circle(x, y, radius * 0.12, "#fffff0")


def wash(width, height, warm="#ffd890", cool="#20408c", strength=0.75):
    """Warms the upper right of a scene and cools its lower left."""
    paint = linear([(0, warm, strength), (0.5, "#a0a0a0", 0.1), (1, cool, strength)], (1, 0, 0, 1))
    return blend(rect(0, 0, width, height, fill=paint), "soft-light")


def vignette(width, height, colour="#020a18", strength=0.6):
    paint = radial([(0.5, colour, 0), (0.72, colour, strength * 0.3), (1, colour, strength)], 0.51, 0.5, 0.72)
    return rect(0, 0, width, height, fill=paint)
