"""What the play field's scripts share."""
from kit.package import frame
from kit.svg import linear, place

LEVEL_ATLAS = "GameScene"
BALL_ATLAS = "game_ball_#"  # One page, so that a whole chain is one draw call.


def centred(atlas, name, width, height, body):
    """A frame of `body`, which is drawn about the origin."""
    return frame(atlas, f"{name}.png", width, height, place(body, width / 2, height / 2))


def cylinder(colours):
    """The paint of an upright enamel tube, from a ramp that runs from highlight to shade."""
    light, bright, body, deep, dark = colours
    stops = [(0, deep), (0.12, dark), (0.45, body), (0.7, bright), (0.8, light), (0.88, bright), (1, deep)]
    return linear(stops, (0, 0, 1, 0))


# The paint of an upright tube that is to be made metal.
METAL_TUBE = cylinder(["#fff", "#eee", "#ccc", "#aaa", "#999"])
