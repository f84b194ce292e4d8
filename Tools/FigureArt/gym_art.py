"""Draws the playground's three machines in Hollin's own units (`Art/Exercise/gym.svg`): the exercise
bike with its crank and pedals (and the whole bike at rest, `eq_bike`, as the map shows it), the hoop in two halves (the far one behind him, the near one in
front) and the crossbar over its soft mats. The measures come from `gym_motions.py`, so what the
motions reach for is where it is drawn. Every sprite but the turning parts is pivoted on the
figure's origin, so a scene puts it where Hollin stands, at his scale.

Run it after changing a measure: python3 Tools/FigureArt/gym_art.py
"""

import math
import os

import gym_motions as g

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "Game", "Assets", "Art", "Exercise", "gym.svg")
INK = "#4A3340"


def px(x, y):
    """Figure units (y up) to document px (y down), about the origin at 0 0."""
    return f"{x * 100:.1f} {-y * 100:.1f}"


def tube(points, colour, width=22):
    """A rounded tube through the points: ink under, colour over, and a pale line of light."""
    d = "M" + " L".join(px(*p) for p in points)
    return (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{width + 14}" stroke-linecap="round" '
            f'stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round"/>')


def sprite(name, inner, pivot=(0, 0)):
    return f'<g id="{name}" data-pivot="{px(*pivot)}">{inner}</g>\n'


def chain_wheel(cx, cy, colour):
    """The toothed chain wheel about the crank's centre, with round holes that show it turning."""
    r = g.WHEEL * 100
    teeth = "".join(
        f'<rect x="{cx * 100 - 7:.1f}" y="{-cy * 100 - r - 9:.1f}" width="14" height="18" rx="5" fill="{colour}" '
        f'stroke="{INK}" stroke-width="5" transform="rotate({k * 360 / 14:.1f} {cx * 100:.1f} {-cy * 100:.1f})"/>'
        for k in range(14))
    holes = "".join(
        f'<circle cx="{cx * 100 + r * 0.52 * math.cos(math.radians(k * 72 + 36)):.1f}" '
        f'cy="{-cy * 100 - r * 0.52 * math.sin(math.radians(k * 72 + 36)):.1f}" r="{r * 0.16:.1f}" fill="#FFFFFF" '
        f'fill-opacity="0.7"/>' for k in range(5))
    return (teeth + f'<circle cx="{cx * 100:.1f}" cy="{-cy * 100:.1f}" r="{r:.1f}" fill="{colour}" stroke="{INK}" '
            f'stroke-width="7"/>' + holes)


def bike():
    violet, pale, seat, gold, sky = "#8C7CCF", "#A99BE0", "#FF9A6B", "#FFD25E", "#7CC4E8"
    # The chain wheel and pedals are not yellow: his shoes are, and each foot must stand out on its pedal.
    wheel, tread = "#FF9A6B", "#7CC4E8"
    cx, cy = g.CRANK
    gx, gy = g.GRIP
    sx = g.BIKE_HIP[0] + 0.06
    wx, wy, wr = -1.82, 0.62, 0.34  # the flywheel, in front, clear of the near foot
    frame = [
        f'<ellipse cx="-50" cy="4" rx="200" ry="15" fill="{INK}" fill-opacity="0.14"/>',
        # Two feet on the lawn joined by a beam.
        f'<rect x="-215" y="-24" width="96" height="24" rx="12" fill="{violet}" stroke="{INK}" stroke-width="7"/>',
        f'<rect x="40" y="-24" width="96" height="24" rx="12" fill="{violet}" stroke="{INK}" stroke-width="7"/>',
        tube([(-1.65, 0.18), (0.85, 0.18)], violet, 20),
        # The seat post rises from the back foot past the crank to the saddle; the stem from the
        # front foot past the flywheel to the handlebar.
        tube([(0.75, 0.18), (cx + 0.1, cy), (sx, g.SADDLE_Y - 0.06)], pale, 26),
        tube([(-1.6, 0.18), (wx + 0.1, wy), (gx + 0.16, gy - 0.26)], pale, 26),
        tube([(wx, wy), (cx, cy)], pale, 18),
        # The flywheel under a round cover, with its spokes.
        f'<circle cx="{wx * 100:.1f}" cy="{-wy * 100:.1f}" r="{wr * 100:.1f}" fill="{sky}" stroke="{INK}" stroke-width="7"/>',
        f'<circle cx="{wx * 100:.1f}" cy="{-wy * 100:.1f}" r="{wr * 70:.1f}" fill="none" stroke="#FFFFFF" '
        f'stroke-opacity="0.55" stroke-width="6"/>',
        f'<circle cx="{wx * 100:.1f}" cy="{-wy * 100:.1f}" r="14" fill="#FFFFFF" stroke="{INK}" stroke-width="6"/>',
        # Saddle, and the handlebar with its near grip.
        f'<path d="M{px(sx - 0.32, g.SADDLE_Y + 0.02)} C{px(sx - 0.32, g.SADDLE_Y + 0.12)} {px(sx + 0.32, g.SADDLE_Y + 0.14)} '
        f'{px(sx + 0.34, g.SADDLE_Y + 0.04)} C{px(sx + 0.36, g.SADDLE_Y - 0.08)} {px(sx - 0.32, g.SADDLE_Y - 0.1)} '
        f'{px(sx - 0.32, g.SADDLE_Y + 0.02)} Z" fill="{seat}" stroke="{INK}" stroke-width="7"/>',
        tube([(gx + 0.16, gy - 0.26), (gx + 0.12, gy - 0.02), (gx - 0.06, gy)], pale, 18),
        f'<rect x="{gx * 100 - 24:.1f}" y="{-gy * 100 - 12:.1f}" width="48" height="24" rx="12" fill="{gold}" '
        f'stroke="{INK}" stroke-width="6"/>',
        # A little screen on the stem, with a heart on it.
        f'<rect x="{(gx + 0.22) * 100:.1f}" y="{-(gy - 0.2) * 100:.1f}" width="46" height="32" rx="8" '
        f'fill="#D5F0E6" stroke="{INK}" stroke-width="6" transform="rotate(-12 {(gx + 0.45) * 100:.1f} '
        f'{-(gy - 0.36) * 100:.1f})"/>',
    ]
    # The chain wheel with the crank's two arms across it and a bold hub. It turns, so it is its own
    # sprite, which Hollin's figure carries between his legs (slot `crank`).
    crank = (chain_wheel(cx, cy, wheel)
             + f'<path d="M{px(cx - g.RADIUS, cy)} L{px(cx + g.RADIUS, cy)}" stroke="{INK}" stroke-width="24" '
             f'stroke-linecap="round" fill="none"/>'
             f'<path d="M{px(cx - g.RADIUS, cy)} L{px(cx + g.RADIUS, cy)}" stroke="#C9C2E8" stroke-width="12" '
             f'stroke-linecap="round" fill="none"/>'
             f'<circle cx="{cx * 100:.1f}" cy="{-cy * 100:.1f}" r="13" fill="{violet}" stroke="{INK}" stroke-width="6"/>')
    pedal = f'<rect x="-30" y="0" width="60" height="18" rx="9" fill="{tread}" stroke="{INK}" stroke-width="6"/>'
    # The same bike standing still, crank and pedals in their resting place, for the map and the
    # other scenes' backgrounds: one drawing wherever the bike is seen.
    a = math.radians(g.CRANK_START)
    ox, oy = g.RADIUS * math.cos(a), g.RADIUS * math.sin(a)
    near = f'<g transform="translate({px(cx + ox, cy + oy)})">{pedal}</g>'
    far = f'<g transform="translate({px(cx - ox, cy - oy)})">{pedal}</g>'
    turned = f'<g transform="rotate({-g.CRANK_START:.1f} {cx * 100:.1f} {-cy * 100:.1f})">{crank}</g>'
    whole = far + "".join(frame) + turned + near
    return (sprite("gym_bike", "".join(frame)) + sprite("gym_bike_crank", crank, g.CRANK)
            + sprite("gym_bike_pedal", pedal) + sprite("eq_bike", whole))


def hoop_arc(upper):
    rx, ry = g.RING[0] * 100, g.RING[1] * 100
    sweep = 1 if upper else 0
    d = f"M{-rx:.1f} 0 A{rx:.1f} {ry:.1f} 0 0 {sweep} {rx:.1f} 0"
    return (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="22" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="#FF7FA8" stroke-width="11" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="#FFE37A" stroke-width="11" stroke-dasharray="26 30"/>')


def hoop():
    # The far half is the upper arc of the ring seen from a little above; the near half the lower.
    return sprite("gym_hoop_back", hoop_arc(False)) + sprite("gym_hoop_front", hoop_arc(True))


def crossbar():
    blue, deep, gold = "#7CC4E8", "#5AA9D6", "#FFD25E"
    top = g.BAR_Y + 0.16
    posts = []
    for x in (-g.POSTS_X, g.POSTS_X):
        posts.append(tube([(x, g.GROUND), (x, top)], blue, 26))
        posts.append(f'<rect x="{x * 100 - 36:.1f}" y="{-g.GROUND * 100 - 20:.1f}" width="72" height="24" rx="10" '
                     f'fill="{deep}" stroke="{INK}" stroke-width="7"/>')
        posts.append(f'<circle cx="{x * 100:.1f}" cy="{-top * 100:.1f}" r="22" fill="#FF9A6B" stroke="{INK}" '
                     f'stroke-width="7"/>')
    w = g.POSTS_X * 100 + 15
    rod = (f'<rect x="{-w:.1f}" y="{-g.BAR_Y * 100 - 9:.1f}" width="{2 * w:.1f}" height="18" rx="9" fill="{gold}" '
           f'stroke="{INK}" stroke-width="7"/>'
           f'<rect x="{14 - w:.1f}" y="{-g.BAR_Y * 100 - 5:.1f}" width="{2 * w - 28:.1f}" height="4" rx="2" fill="#FFFFFF" '
           f'fill-opacity="0.6"/>')
    # Three soft mats stacked under the bar, to land on.
    mats = [f'<ellipse cx="0" cy="{-g.GROUND * 100 + 4:.1f}" rx="170" ry="16" fill="{INK}" fill-opacity="0.14"/>']
    colours = ["#6CC46B", "#F7A1B5", "#BFE8FA"]
    h = -g.GROUND / 3
    for i, colour in enumerate(colours):
        y0 = g.GROUND + i * h
        w = 150 - i * 12
        mats.append(f'<rect x="{-w}" y="{-(y0 + h) * 100:.1f}" width="{2 * w}" height="{h * 100:.1f}" rx="22" '
                    f'fill="{colour}" stroke="{INK}" stroke-width="7"/>')
        mats.append(f'<path d="M{-w + 24} {-(y0 + h * 0.5) * 100:.1f}H{w - 24}" stroke="#FFFFFF" '
                    f'stroke-opacity="0.45" stroke-width="5" stroke-dasharray="14 14" fill="none"/>')
    return sprite("gym_bar_posts", "".join(posts)) + sprite("gym_bar_rod", rod) + sprite("gym_bar_mats", "".join(mats))


def main():
    svg = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="-300 -620 600 880">\n',
           "<!-- The exercise bike, the hoop and the crossbar, drawn in Hollin's units about his origin "
           "(written by Tools/FigureArt/gym_art.py). -->\n",
           bike(), hoop(), crossbar(), "</svg>\n"]
    with open(OUT, "w") as out:
        out.write("".join(svg))


if __name__ == "__main__":
    main()
