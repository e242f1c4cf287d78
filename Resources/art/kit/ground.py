"""Surfaces that cover the ground: soil, sand, snow, water and lava."""
from kit.filters import (
    KEEP_SHAPE, blur_step, combine_step, diffuse_step, grey_step, noise_step, ramp_step, shadow_steps,
)
from kit.svg import element, group, svg_filter

MOSS = ["#0c2a26", "#16402c", "#265a30", "#3f7434", "#6a9440"]
LAVA = ["#5a0c04", "#b82406", "#f2600e", "#ffa828", "#ffe880"]
SNOW = ["#28407c", "#4468a8", "#7ca0d4", "#c4dcf4", "#ffffff"]


def _tint_steps(colours, frequency, seed):
    return (
        noise_step(frequency, 5, seed) + grey_step("noise", "grey", 1.7) + ramp_step(colours, "grey", "colour")
    )


def _grain_steps(source, frequency, height, seed=3):
    return noise_step(frequency, 2, seed) + diffuse_step("noise", height, 52) + combine_step(source, "lit", 1.27)


def mottled(shapes, colours, frequency=0.012, seed=2):
    """`shapes`, whatever their paint, in unlit clouds of `colours`."""
    return group(shapes, svg_filter(_tint_steps(colours, frequency, seed) + KEEP_SHAPE, 0))


def terrain(shapes, colours, frequency=0.012, relief=12, grain=0.9, seed=2):
    """`shapes` as soil: clouds of `colours`, lit as a broad relief and as a fine one."""
    steps = (
        _tint_steps(colours, frequency, seed)
        + diffuse_step("noise", relief, 48)
        + blur_step("lit", 0.9, "lit")
        + combine_step("colour", "lit", 1.15, 0.14, result="colour")
        + _grain_steps("colour", 0.3, grain)
        + KEEP_SHAPE
    )
    return group(shapes, svg_filter(steps, 0))


def grained(shapes, height=0.8, frequency=0.25):
    """Painted `shapes` with a fine relief. Nothing is blurred, so neighbouring tiles still match."""
    return group(shapes, svg_filter(_grain_steps("SourceGraphic", frequency, height) + KEEP_SHAPE, 0))


def veins(shapes, colour, frequency=0.02, thinness=9, seed=4, octaves=1):
    """A wandering net of lines over `shapes`: light under water, or the figure of marble."""
    steps = (
        noise_step(frequency, octaves, seed, kind="turbulence")
        + element("feColorMatrix", values="0 0 0 0 0 " * 3 + f"{-thinness} 0 0 0 1", result="net")
        + element("feFlood", flood_color=colour)
        + element("feComposite", in2="net", operator="in")
        + KEEP_SHAPE
    )
    return group(shapes, svg_filter(steps, 0))


def drifts(shapes, colours=SNOW, depth=9, shadow=5):
    """`shapes`, whatever their paint, as soft banks of snow."""
    steps = (
        blur_step("SourceAlpha", depth, "height")
        + noise_step(0.03, 4)
        + combine_step("height", "noise", 0, 0.8, 0.2, result="height")
        + diffuse_step("height", depth * 2.2, 40)
        + blur_step("lit", 1.3, "lit")
        + ramp_step(colours)
        + KEEP_SHAPE
        + shadow_steps(shadow, shadow * 0.8, 0.6, "#08163c")
    )
    return group(shapes, svg_filter(steps, 0.15))
