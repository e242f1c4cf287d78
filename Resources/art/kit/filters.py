"""Filter primitives and the general filters made of them. The light comes from the upper right.

A `*_step` returns one primitive; `source` and `result` name the images it reads and writes.
"""
from kit.palette import SHADOW, channels
from kit.svg import element, svg_filter

LIGHT_AZIMUTH = 315

# Cuts the last image to the shape being filtered, as "shaped".
KEEP_SHAPE = element("feComposite", in2="SourceAlpha", operator="in", result="shaped")


def blur_step(source, deviation, result=None):
    return element("feGaussianBlur", in_=source, stdDeviation=deviation, result=result)


def noise_step(frequency, octaves, seed=1, result="noise", kind="fractalNoise"):
    return element(
        "feTurbulence", type=kind, baseFrequency=frequency, numOctaves=octaves, seed=seed, result=result
    )


def grey_step(source, result, contrast=1):
    """The red channel as an opaque grey."""
    row = f"{contrast} 0 0 0 {(1 - contrast) / 2:.3f} "
    return element("feColorMatrix", in_=source, values=row * 3 + "0 0 0 0 1", result=result)


def ramp_step(colours, source=None, result=None):
    """Maps a grey image through `colours`."""
    tables = ""
    for index, name in enumerate("RGB"):
        values = " ".join(f"{channels(colour)[index] / 255:.3f}" for colour in colours)
        tables += element(f"feFunc{name}", type="table", tableValues=values)
    return element("feComponentTransfer", tables, in_=source, result=result)


def combine_step(first, second, product=0, first_share=0, second_share=0, offset=0, result="combined"):
    """product x first x second + first_share x first + second_share x second + offset."""
    weights = {"k1": product, "k2": first_share, "k3": second_share, "k4": offset}
    return element("feComposite", in_=first, in2=second, operator="arithmetic", result=result, **weights)


def _light(elevation):
    return element("feDistantLight", azimuth=LIGHT_AZIMUTH, elevation=elevation)


def diffuse_step(source, height, elevation=45, result="lit"):
    """Lights the alpha of `source` as a relief `height` points high."""
    return element(
        "feDiffuseLighting", _light(elevation), in_=source, surfaceScale=f"{height:.3f}pt", result=result
    )


def specular_step(source, height, strength, exponent, elevation=38, result="shine"):
    return element(
        "feSpecularLighting", _light(elevation), in_=source, surfaceScale=f"{height:.3f}pt",
        specularConstant=strength, specularExponent=exponent, result=result,
    )


def _offset_shade(distance, softness, opacity, colour, operator):
    return (
        blur_step("SourceAlpha", softness)
        + element("feOffset", dx=-distance * 0.75, dy=distance, result="moved")
        + element("feFlood", flood_color=colour, flood_opacity=opacity)
        + element("feComposite", in2="moved", operator=operator, result="shade")
    )


def shadow_steps(distance, softness, opacity, colour=SHADOW, above="shaped"):
    """Puts a shadow, cast down and to the left, under the image `above`."""
    layers = element("feMergeNode", in_="shade") + element("feMergeNode", in_=above)
    return _offset_shade(distance, softness, opacity, colour, "in") + element("feMerge", layers)


def blur(deviation, margin=0.6):
    return svg_filter(blur_step("SourceGraphic", deviation), margin)


def drop_shadow(distance=4, softness=3, opacity=0.6, colour=SHADOW, margin=0.35):
    return svg_filter(shadow_steps(distance, softness, opacity, colour, "SourceGraphic"), margin)


def inner_shadow(distance=4, softness=3, opacity=0.8, colour="#02060a"):
    """Sinks a shape into its surroundings."""
    shade = _offset_shade(distance, softness, opacity, colour, "out")
    return svg_filter(shade + element("feComposite", in2="SourceGraphic", operator="atop"))


def warp(frequency, distance, seed=1, octaves=2, softness=0):
    """Pushes a shape about with noise: flames, shores and torn edges."""
    steps = noise_step(frequency, octaves, seed) + element(
        "feDisplacementMap", in_="SourceGraphic", in2="noise", scale=distance,
        xChannelSelector="R", yChannelSelector="G",
    )
    return svg_filter(steps + (blur_step(None, softness) if softness else ""), 0.3)
