"""How an art script hands its pictures to the baker.

A script defines `pictures()`, which yields one `frame(...)` or `single(...)` for each picture.
Sizes are in points, with the origin at the top left; `body` is the SVG inside the root element.
"""
import sys
from dataclasses import dataclass

from kit.svg import with_definitions

SPRITE_DENSITY = 1.5


@dataclass(frozen=True)
class Picture:
    atlas: str  # Empty for a picture that is a file of its own.
    name: str
    width: float
    height: float
    body: str
    density: float  # Pixels for each point.
    source: str  # "file:line" of the call that made it, for error messages.

    def svg(self):
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{self.width:g}" height="{self.height:g}" viewBox="0 0 {self.width:g} {self.height:g}">'
            f"{with_definitions(self.body, self.density)}</svg>"
        )


def _caller():
    caller = sys._getframe(2)
    return f"{caller.f_code.co_filename}:{caller.f_lineno}"


def frame(atlas, name, width, height, body, density=SPRITE_DENSITY):
    """A sprite frame, such as "AllButton_back.png", of the atlas group `atlas`.

    The group "endboom#" is baked to endboom#0.plist, endboom#1.plist and so on. Several scripts may
    add to one group, but all of its frames have the same density.
    """
    return Picture(atlas, name, width, height, body, density, _caller())


def single(path, width, height, body, density=SPRITE_DENSITY):
    """A picture file of its own, at `path` in the package, such as "autores/single/top_black.webp"."""
    return Picture("", path, width, height, body, density, _caller())
