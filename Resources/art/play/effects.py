"""Explosions, flashes, flames and aiming lights. They use gradients only, since there are many frames."""
import random
from math import degrees, pi, sin

from kit.materials import gear_outline, glow, halo, sparkle, star_points
from kit.package import frame, single
from kit.palette import GLASS, Glass, mix, ramp
from kit.svg import (
    around, circle, ellipse, group, line, linear, path, place, polar, polygon, radial, rect, ring,
)
from play.sprite import LEVEL_ATLAS, centred

FIRE = Glass("#fff4b0", "#ffa020", "#e04808", "#601404")
GOLD = Glass("#fffbe0", "#ffd040", "#e09010", "#845002")
BOSS_FIRE = Glass("#ffe0f4", "#ff50a8", "#a020c0", "#400858")
BOSS_ATLAS = "effect_boss1_bulletlight_#"  # Loaded for either boss.


def eased(progress):
    return 1 - (1 - progress) ** 2.4


def scatter(count, seed):
    """Yields a direction, a share of the full reach and a share of the full size for each fragment."""
    chance = random.Random(seed)
    for index in range(count):
        direction = (index + chance.uniform(-0.35, 0.35)) * 2 * pi / count
        yield direction, chance.uniform(0.55, 1), chance.uniform(0.55, 1)


def shock_wave(radius, glass, strength):
    stops = [(0.6, glass.body, 0), (0.86, glass.body, 0.5), (0.94, glass.light, 0.95), (1, glass.light, 0)]
    return circle(0, 0, radius, radial(stops), opacity=strength)


def flash(radius, glass, progress):
    """It dies by shrinking, because white light that fades looks grey."""
    size = radius * max(0, 1 - (progress * 1.4) ** 2)
    rays = radial([(0.15, "#ffffff"), (0.5, glass.light, 0.9), (1, glass.body, 0)])
    burst = path(polygon(star_points(size, 0.3, progress * 20, 9)), rays)
    return glow(0, 0, radius, glass.body, 1 - progress) + burst + glow(0, 0, size * 0.7, "#ffffff")


def streaks(radius, glass, progress, count=14):
    drawn = ""
    for direction, reach, size in scatter(count, 3):
        length = radius * 0.16 * size * (1.1 - progress)
        x, y = polar((radius * 0.92 - length) * reach * eased(progress), direction)
        drawn += ellipse(x, y, length * 1.5, length * 0.5, halo(glass.body), degrees(direction))
        drawn += ellipse(x, y, length, length * 0.14, glass.light, degrees(direction))
    return drawn


def blast(radius, glass, progress):
    wave = shock_wave(radius * (0.3 + 0.65 * eased(progress)), glass, (1 - progress) ** 1.5)
    return wave + flash(radius, glass, progress) + streaks(radius, glass, progress)


def shatter(glass, progress):
    """A marble bursting into shards."""
    shard = path("M-8-5L10-2L-2 8Z", linear([glass.light, glass.body, glass.deep]))
    shard += line("M-8-5L10-2", "#ffffff", 1.2)
    shards = ""
    for direction, reach, size in scatter(11, 5):
        x, y = polar((14 + 44 * eased(progress)) * reach, direction)
        shards += place(shard, x, y, size * (1.4 - progress), degrees(direction) + 300 * progress * size)
    return blast(60, glass, progress) + group(shards, opacity=min(1, 3 * (1 - progress)))


def glitter(radius, colours, progress, swirl=0):
    """Glints flying outward, along a spiral if there is any `swirl`."""
    drawn = ""
    for index, (direction, reach, size) in enumerate(scatter(14, 8)):
        x, y = polar(radius * 0.85 * reach * eased(progress), direction + swirl * progress)
        size *= radius * 0.2 * sin(pi * progress) ** 0.6
        colour = colours[index % len(colours)]
        drawn += glow(x, y, size, colour) + sparkle(x, y, size * 0.8, colour, progress * 60)
    return drawn


def fireball(progress):
    """The bomb: billows that cool from white heat to grey smoke and drift apart, embers, and flying cogs."""
    heat = ["#ffffff", "#fff0a0", "#ffb028", "#f05410", "#a03418", "#5c4c50", "#3c3840"]
    billows = ""
    for count, spread, warmth in ((13, 66, 0.22), (9, 40, 0.08), (4, 16, -0.06)):
        age = progress * 1.05 + warmth
        stops = [(0, ramp(heat, age - 0.2)), (0.55, ramp(heat, age)), (0.82, ramp(heat, age + 0.14), 0.7),
                 (1, ramp(heat, age + 0.2), 0)]
        for direction, reach, size in scatter(count, count):
            # The smoke goes on spreading after the blast has stopped, so that it breaks up as it fades.
            distance = spread * (0.35 + reach * 0.65) * (eased(progress) * 1.1 + 0.35 * progress)
            radius = (18 + 24 * eased(progress)) * (0.35 + size * 0.65)
            billows += circle(*polar(distance, direction + 0.3 * progress * (size - 0.75)), radius,
                              radial(stops, 0.53, 0.46, 0.46))
    embers = ""
    for direction, reach, size in scatter(16, 9):
        x, y = polar((30 + 80 * reach) * eased(progress), direction)
        cooling = max(0.0, 1 - progress * 1.25)
        embers += glow(x, y, 7 * size * cooling, "#ffb030") + circle(x, y, 1.8 * size * cooling, "#fff4c0")
    cog = path(gear_outline(8, 7, hole=2.4), "#f7d271", fill_rule="evenodd", stroke="#5e3410", stroke_width=1)
    cogs = "".join(
        place(cog, *polar(104 * reach * eased(progress), direction), size * 1.2, progress * 500 * (size - 0.5))
        for direction, reach, size in scatter(7, 2)
    )
    fading = min(1.0, 2.6 * (1 - progress)) ** 1.3
    # The ring of the blast runs ahead of the smoke and is gone before the smoke thins.
    wave = shock_wave(110 * (0.3 + 0.7 * eased(progress)), FIRE, (1 - progress) ** 3.5)
    sparks = flash(110, FIRE, progress) + streaks(110, FIRE, progress)
    return group(billows, opacity=fading) + embers + group(cogs, opacity=min(1.0, 4 * (1 - progress))) + wave + sparks


def colour_whirl(progress):
    colours = [glass.body for glass in GLASS.values()]
    arm = "M6 0C14-14 34-10 40 12C30-4 16-6 6 0"
    arms = "".join(place(path(arm, colour), rotation=index * 360 / 7) for index, colour in enumerate(colours))
    whirl = place(arms, scale=0.35 + 0.7 * eased(progress), rotation=progress * 240)
    faded = group(whirl, opacity=0.9 * (1 - progress**2))
    return faded + flash(30, GOLD, progress) + glitter(46, colours, progress, 2)


# The end fire's layers, from the outside in: length, half width at the foot, tips, and the colours
# of its foot and its tips. Under additive light the layers sum, so the outer ones are deep and carry
# no blue, and the middle comes out orange and yellow rather than white.
_FIRE_LAYERS = (
    (104, 23, 5, "#f04e08", "#a81c02"),
    (80, 17, 4, "#ff8410", "#d84006"),
    (54, 11, 3, "#ffbc30", "#ff7a10"),
    (30, 6.5, 2, "#ffe070", "#ffb028"),
)


def _wave(phase, speed, offset):
    """A sway from -1 to 1 that comes back to its start when `phase` does, as `speed` is whole."""
    return sin(2 * pi * (phase * speed + offset))


def _flame_sheet(phase, length, width, tips, foot, tip, seed):
    """A flame's silhouette: a round foot at the origin, and tips towards +x, tallest in the middle,
    that flicker and sway each at its own pace."""
    chance = random.Random(seed)
    crest = []  # The tips from the -y side to the +y side, with the valley after each.
    for index in range(tips):
        side = 2 * (index + 0.5) / tips - 1
        flicker, sway, dip = (chance.random() for _ in range(3))
        reach = length * (1 - 0.45 * abs(side)) * (0.8 + 0.2 * _wave(phase, 1 + index % 2, flicker))
        across = width * (0.7 * side + 0.22 * _wave(phase, 1, sway) * reach / length)
        crest.append([reach, across, length * (0.24 + 0.06 * _wave(phase, 1, dip))])
    outline = f"M0 {width:.1f}A{width * 0.6:.1f} {width:.1f} 0 0 1 0 {-width:.1f}"
    start_x, start_y = 0.0, -width
    for index, (reach, across, depth) in enumerate(crest):
        last = index == tips - 1
        end_x, end_y = (0.0, width) if last else (depth, (across + crest[index + 1][1]) / 2)
        outline += (
            f"C{start_x + (reach - start_x) * 0.4:.1f} {start_y * 1.05:.1f} "
            f"{reach * 0.8:.1f} {across - width * 0.12:.1f} {reach:.1f} {across:.1f}"
            f"C{reach * 0.72:.1f} {across + width * 0.06:.1f} "
            f"{end_x + (reach - end_x) * 0.3:.1f} {end_y:.1f} {end_x:.1f} {end_y:.1f}"
        )
        start_x, start_y = end_x, end_y
    paint = linear([(0, foot), (0.4, mix(foot, tip, 0.5)), (0.85, tip, 0.9), (1, tip, 0.2)],
                   (-width * 0.6, 0, length * 1.05, 0), user_space=True)
    return path(outline + "Z", paint)


def _flakes(phase, length, count, colour, seed):
    """Scraps of flame that break off the tips, rise and go out."""
    drawn = ""
    for index, (direction, reach, size) in enumerate(scatter(count, seed)):
        age = (phase + index / count) % 1
        x = length * (0.62 + 0.5 * age * reach)
        y = (direction - pi) * 5 + 4 * _wave(phase, 1, index / count)
        scrap = place(path("M0-1C4-1 8-0.4 12 0C8 0.4 4 1 0 1A1 1 0 0 1 0-1Z", colour), x, y,
                      (size * 1.3, size * 3.2 * (1 - age)))
        drawn += group(scrap, opacity=f"{min(1, 4 * age) * (1 - age):.2f}")
    return drawn


def flames(phase):
    """Fire licking towards +x from the origin; `phase` runs from 0 to 1 and loops without a seam.

    It is drawn with additive light, so dark paint adds almost nothing: nested sheets of flame, deep
    red outside and yellow within, each with tips that flicker at their own pace; scraps that break off
    and rise; and embers.
    """
    drawn = ellipse(22, 0, 48, 32, halo("#e03c08", 0.5))
    drawn += _flakes(phase, 96, 5, "#e84a0a", 11)
    for index, (length, width, tips, foot, tip) in enumerate(_FIRE_LAYERS):
        drawn += place(_flame_sheet(phase, length, width, tips, foot, tip, index + 3), 10 + index * 2)
    for index, (direction, reach, _) in enumerate(scatter(9, 6)):
        age = (phase * 2 + index / 9) % 1
        x, y = 14 + 96 * age * reach, (direction - pi) * 9 + 6 * sin(2 * pi * (age + index / 3))
        drawn += glow(x, y, 4.5 * (1 - age), "#ffb030", 1 - age) + circle(x, y, 1.2 * (1 - age), "#fff0c0")
    return drawn


def corona(phase):
    paint = linear([BOSS_FIRE.light, BOSS_FIRE.body, (1, BOSS_FIRE.body, 0.5)], (0, 0, 1, 0))
    tongue = path("M14-7Q30-12 38 4Q27-2 15 7Z", paint)
    return glow(0, 0, 42, BOSS_FIRE.body, 0.55) + around(tongue, 6, -phase * 60)


def aim_line():
    """The same all along, since its middle third is stretched."""
    red = "#ff3020"
    beam = [(0, red, 0), (0.36, red, 0.55), (0.5, "#fff0e0"), (0.64, red, 0.55), (1, red, 0)]
    return rect(-9, -15, 18, 30, 0, linear(beam, (0, 0, 1, 0)))


def sight():
    bracket = "M10-29A31 31 0 0 1 29-10M0-37V-24"
    brackets = around(line(bracket, "#c01010", 7) + line(bracket, "#ffffff", 3.4), 4)
    return glow(0, 0, 34, "#ffffff", 0.7) + brackets


def burst_frames(atlas, prefix, count, size, draw):
    """Frames from 1 of an animation that plays once; `draw` takes its progress, between 0 and 1."""
    for number in range(1, count + 1):
        yield centred(atlas, f"{prefix}{number}", size, size, draw(number / (count + 0.6)))


def particle_textures():
    arm = line("M0 0V-20M-5-17L0-12L5-17", "#ffffff", 2.2)
    dial = ring(18, 2.5, "#fff") + around(line("M0-15V-12", "#fff", 1.5), 12)
    dial += line("M0-10V0L7 4", "#fff", 2.4)
    shapes = {
        "snowflake": around(arm, 6),
        "clock": dial,
        "chevrons": line("M-16-13L-2 0L-16 13M2-13L16 0L2 13", "#ffffff", 5),
        "cog": path(gear_outline(17, 8, hole=5), "#ffffff", fill_rule="evenodd"),
    }
    for name, shape in shapes.items():
        lit = glow(0, 0, 24, "#ffffff", 0.5) + shape
        yield single(f"effect/play_{name}.webp", 48, 48, place(lit, 24, 24))


def pictures():
    for colour in ("red", "yellow", "green", "blue", "purple"):
        prefix = f"{colour}ballboom"
        yield from burst_frames(f"{prefix}#", prefix, 10, 130, lambda at: shatter(GLASS[colour], at))
    bursts = (
        ("endboom", 13, 110, lambda at: blast(48, GOLD, at) + glitter(52, GOLD[:3], at)),
        ("boomboomboom", 8, 230, fireball),
        ("bianshen", 8, 100, colour_whirl),
        ("effect_battery_fire_", 8, 110, lambda at: blast(52, FIRE, at)),
        ("effect_bossfire_", 10, 130, lambda at: blast(62, BOSS_FIRE, at)),
    )
    for prefix, count, size, draw in bursts:
        yield from burst_frames(f"{prefix}#", prefix, count, size, draw)
    for step in range(15):
        # The fire is anchored at (0.22, 0.42) of its frame, counted from the bottom left.
        fire = place(flames(step / 15), 33, 58)
        yield frame("effect_endfire_#", f"effect_endfire_{step + 1}.png", 150, 100, fire)
    for step in range(11):
        yield centred(BOSS_ATLAS, f"effect_boss1_bulletlight_{step + 1}", 86, 86, corona(step / 11))
    yield centred(LEVEL_ATLAS, "effect_redline", 18, 30, aim_line())
    yield centred(LEVEL_ATLAS, "GameBattlescence_ball_highlight", 84, 84, sight())
    warning = glow(0, 0, 24, "#ff2010") + circle(0, 0, 8, radial(["#ffd0b0", "#ff3018", (1, "#ff2010", 0.3)]))
    yield centred(LEVEL_ATLAS, "GameBattleScence_reddot", 48, 48, warning)
    route = glow(0, 0, 18, GOLD.body, 0.45) + sparkle(0, 0, 6, GOLD.light)
    yield centred(LEVEL_ATLAS, "bg_kaishilujing", 36, 36, route)
    yield from particle_textures()
