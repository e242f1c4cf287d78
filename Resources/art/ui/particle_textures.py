"""White shapes that the interface's particle effects tint."""
from kit.filters import blur
from kit.materials import glow, halo, sparkle
from kit.package import single
from kit.svg import circle, ellipse, group, linear, path, place, radial, rect


def _texture(name, width, height, body):
    return single(f"effect/ui_{name}.webp", width, height, place(body, width / 2, height / 2))


def pictures():
    yield _texture("glint", 48, 48, sparkle(0, 0, 23) + glow(0, 0, 10, "#ffffff"))
    yield _texture(
        "streak", 64, 16, ellipse(0, 0, 32, 8, halo("#ffffff")) + ellipse(6, 0, 20, 1.5, "#ffffff")
    )
    # A firework's spark, flying towards +x: a round head and a tail that thins and fades behind it.
    tail = linear([(0, "#ffffff", 0), (0.7, "#ffffff", 0.75), (1, "#ffffff")], (0, 0, 1, 0))
    spark = ellipse(2, 0, 30, 9, halo("#ffffff", 0.55)) + path("M-30 0L22-3.6A3.6 3.6 0 0 1 22 3.6Z", tail)
    yield _texture("spark", 64, 20, spark + circle(23, 0, 4.6, "#ffffff"))
    band = radial([(0.7, "#ffffff", 0), (0.86, "#ffffff", 0.45), (0.91, "#ffffff", 1), (1, "#ffffff", 0)])
    yield _texture("ring", 160, 160, circle(0, 0, 80, band))
    edge = (-101, -111, 202, 222, 28)
    aura = (
        group(rect(*edge, stroke="#ffffff", stroke_width=11), blur(6))
        + rect(*edge, stroke="#fff", stroke_width=2)
    )
    yield _texture("card_glow", 252, 272, aura)
