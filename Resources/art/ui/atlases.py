"""The atlas groups that hold the interface's frames."""
from kit.package import frame
from kit.svg import place

COMMON = "AutoCommon"
TITLE = "UIHomeScene"
MAP = "UIMapScene"
LEVEL = "GameScene"

# Frames that the game shows at well above their own size; always loaded.
ENLARGED = "Enlarged_#"
_DENSITIES = {ENLARGED: 3.5}


def centred(atlas, name, width, height, body):
    """A frame whose `body` is drawn about the origin."""
    return frame(atlas, name, width, height, place(body, width / 2, height / 2), _DENSITIES.get(atlas, 1.5))
