"""SVG shapes, transforms and definitions, as functions that return text.

Keyword arguments become attributes (`stroke_width=2` is `stroke-width="2"`). Gradients, filters, clips
and masks return a `url(#id)` whose id is a hash of their content; `kit.package` adds the definitions
that a picture refers to, so its text never depends on what was drawn before it.
Directions are in radians and rotations in degrees, both clockwise from +x, since y runs down.
"""
import hashlib
import re
from math import cos, sin

_definitions = {}
_REFERENCE = re.compile(r"#(def[0-9a-f]{10})")
_RELIEF = re.compile(r'surfaceScale="([-0-9.e]+)pt"')


def number(value):
    return f"{round(value, 3) + 0:g}" if isinstance(value, float) else str(value)


def element(tag, content="", **attributes):
    """Any element. A trailing underscore lets a keyword be a name: `in_="SourceAlpha"`."""
    written = "".join(
        f' {name.rstrip("_").replace("_", "-")}="{number(value)}"'
        for name, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{written}>{content}</{tag}>" if content else f"<{tag}{written}/>"


def define(tag, content, **attributes):
    """Registers a definition and returns the `url(#id)` that refers to it."""
    key = "def" + hashlib.sha1(element(tag, content, **attributes).encode()).hexdigest()[:10]
    _definitions[key] = element(tag, content, id=key, **attributes)
    return f"url(#{key})"


def with_definitions(body, density):
    """`body` preceded by every definition it needs, directly or through another one.

    The renderer takes lighting normals per pixel, so relief heights given in points ("3pt") are
    scaled to the picture's density here.
    """
    needed = set()
    pending = [body]
    while pending:
        found = set(_REFERENCE.findall(pending.pop())) - needed
        needed |= found
        pending += [_definitions[key] for key in found]
    if needed:
        body = element("defs", "".join(_definitions[key] for key in sorted(needed))) + body
    return _RELIEF.sub(lambda match: f'surfaceScale="{float(match[1]) * density:.3f}"', body)


# Shapes


def circle(x, y, radius, fill="none", **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ring(radius, width, colour, **attributes):
    """A circular stroke about the origin."""
    return circle(0, 0, radius, stroke=colour, stroke_width=width, **attributes)


def ellipse(x, y, radius_x, radius_y, fill="none", rotation=0, **attributes):
    transform = f"translate({x:.2f} {y:.2f}) rotate({rotation:.1f})"
    return element("ellipse", rx=radius_x, ry=radius_y, transform=transform, fill=fill, **attributes)


def rect(x, y, width, height, corner=0, fill="none", **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=corner or None, fill=fill, **attributes)


def path(outline, fill="none", **attributes):
    return element("path", d=outline, fill=fill, **attributes)


def line(outline, colour, width, **attributes):
    """A stroked path with round ends and corners."""
    rounded = {"stroke_linecap": "round", "stroke_linejoin": "round"}
    return path(outline, stroke=colour, stroke_width=width, **{**rounded, **attributes})


# Outlines


def polar(radius, direction, x=0, y=0):
    return x + radius * cos(direction), y + radius * sin(direction)


def polygon(points, closed=True):
    return "M" + "L".join(f"{point[0]:.1f} {point[1]:.1f}" for point in points) + ("Z" if closed else "")


def rounded_polygon(points, rounding=0.5):
    """A closed outline whose corners are cut by curves over `rounding` of each side (at most 0.5)."""

    def towards(corner, other):
        return " ".join(f"{corner[axis] + (other[axis] - corner[axis]) * rounding:.1f}" for axis in (0, 1))

    outline = ""
    for index, corner in enumerate(points):
        before, after = points[index - 1], points[(index + 1) % len(points)]
        outline += "L" if index else "M"
        outline += f"{towards(corner, before)}Q{corner[0]:.1f} {corner[1]:.1f} {towards(corner, after)}"
    return outline + "Z"


# Groups


def group(content, effect=None, **attributes):
    """`content` (text, or any iterable of texts) as one group, drawn through the filter `effect`."""
    return element("g", "".join(content), filter=effect, **attributes)


def place(content, x=0, y=0, scale=1, rotation=0):
    """`content`, drawn about the origin, scaled, turned and moved to (x, y). `scale` may be a pair."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({x:.2f} {y:.2f}) rotate({rotation:.2f}) scale({scale_x:.4f} {scale_y:.4f})"
    return group(content, transform=transform)


def mirrored(content):
    """`content` and its reflection in the y axis."""
    return content + group(content, transform="scale(-1 1)")


def around(content, count, start=0):
    """`count` copies of `content`, turned evenly about the origin from `start` degrees."""
    return "".join(place(content, rotation=start + index * 360 / count) for index in range(count))


def blend(content, mode, opacity=1):
    return group(content, style=f"mix-blend-mode:{mode}", opacity=opacity)


def clip(content, shape):
    return group(content, clip_path=define("clipPath", shape))


def mask(content, brightness):
    """`content`, showing where the picture `brightness` is white."""
    area = {"maskUnits": "userSpaceOnUse", "x": -12000, "y": -12000, "width": 24000, "height": 24000}
    return group(content, mask=define("mask", brightness, **area))


def reuse(content):
    """A short reference to `content`, for something drawn many times in one picture."""
    return element("use", **{"xlink:href": define("g", content)[4:-1]})


# Paints and filters


def _stops(stops):
    """Each stop is a colour (spaced evenly), `(offset, colour)` or `(offset, colour, opacity)`."""
    written = ""
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        written += element("stop", offset=offset, stop_color=colour, stop_opacity=(opacity or [None])[0])
    return written


def linear(stops, vector=(0, 0, 0, 1), user_space=False):
    """A gradient along `vector` (x1, y1, x2, y2), in fractions of the shape unless `user_space`."""
    ends = dict(zip(("x1", "y1", "x2", "y2"), vector))
    units = "userSpaceOnUse" if user_space else None
    return define("linearGradient", _stops(stops), gradientUnits=units, **ends)


def radial(stops, x=0.5, y=0.5, radius=0.5, user_space=False):
    units = "userSpaceOnUse" if user_space else None
    return define("radialGradient", _stops(stops), cx=x, cy=y, r=radius, gradientUnits=units)


def svg_filter(steps, margin=0.25):
    """A filter of the primitives `steps`, reaching `margin` times the shape's size beyond it."""
    area = {"x": -margin, "y": -margin, "width": 1 + 2 * margin, "height": 1 + 2 * margin}
    return define("filter", steps, color_interpolation_filters="sRGB", **area)
