#!/usr/bin/env python3
"""Writes the tutorial finger's figure, Game/Assets/Figures/Finger.json, from the motions below.

The finger is three pictures on three bones under the root, whose origin is the point the finger
shows: the hand (its fingertip is its pivot), the ripple a press leaves and the shadow that tells
how high the hand hovers. Every motion is named as the tutorial code asks for it. The output is
committed; run this again after changing a motion and look at the strips:

    build/figure-sheet --figure Finger --animation Tap --frames 8 --out tap.png
"""

import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "Game", "Assets", "Figures", "Finger.json")

# The hand leans so that it comes from the lower right, as a right hand does.
TILT = 20
# Where the fingertip hovers before a press, in world units from the point shown.
HOVER = (0.16, 0.24)
PRESSED = (0.0, 0.0)
SQUASH = (1.04, 0.93)

SHOWN = "ffffffff"
HIDDEN = "ffffff00"


class Motion:
    def __init__(self, duration):
        self.duration = duration
        self.bones = {}
        self.slots = {}

    def key(self, bone, kind, time, curve="inOutSine", **values):
        entry = {"time": round(time, 4), **{k: round(v, 4) for k, v in values.items()}, "curve": curve}
        self.bones.setdefault(bone, {}).setdefault(kind, []).append(entry)

    def move(self, bone, time, point, curve="inOutSine"):
        self.key(bone, "translate", time, curve, x=point[0], y=point[1])

    def turn(self, bone, time, angle, curve="inOutSine"):
        self.key(bone, "rotate", time, curve, angle=angle)

    def size(self, bone, time, scale, curve="inOutSine"):
        sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
        self.key(bone, "scale", time, curve, x=sx, y=sy)

    def tint(self, slot, time, color, curve="linear"):
        self.slots.setdefault(slot, {}).setdefault("color", []).append(
            {"time": round(time, 4), "color": color, "curve": curve})

    def json(self):
        # Keys are written as the motion reads best; the file wants them in time order, one a moment.
        def ordered(keys):
            by_time = {}
            for key in keys:
                by_time[key["time"]] = key
            return [by_time[t] for t in sorted(by_time)]
        bones = {b: {k: ordered(v) for k, v in kinds.items()} for b, kinds in self.bones.items()}
        slots = {s: {k: ordered(v) for k, v in kinds.items()} for s, kinds in self.slots.items()}
        return {"duration": self.duration, "bones": bones, "slots": slots}


def alpha(a):
    return "ffffff%02x" % int(round(max(0.0, min(1.0, a)) * 255))


def add(a, b, k=1.0):
    return (a[0] + b[0] * k, a[1] + b[1] * k)


def ripple(m, start, length=0.5, grow=(0.35, 1.15)):
    """A ring that spreads from the fingertip and fades, starting at `start`."""
    if start > 0:
        m.tint("ring", 0, HIDDEN, "stepped")
    m.tint("ring", start, SHOWN)
    m.tint("ring", min(start + length, m.duration), HIDDEN, "stepped")
    if start > 0:
        m.size("ring", 0, grow[0], "stepped")
    m.size("ring", start, grow[0], "outQuad")
    m.size("ring", min(start + length, m.duration), grow[1], "stepped")


def no_ring(m):
    m.tint("ring", 0, HIDDEN, "stepped")


def shadow(m, time, pressed):
    """The shadow shrinks and fades as the hand comes down on it."""
    m.size("shadow", time, 0.55 if pressed else 1.0)
    m.tint("shadow", time, alpha(0.35 if pressed else 1.0))


def press_at(m, time, pressed):
    m.move("hand", time, PRESSED if pressed else HOVER, "outQuad" if pressed else "inOutSine")
    m.size("hand", time, SQUASH if pressed else 1.0)
    shadow(m, time, pressed)


def idle():
    m = Motion(1.6)
    for t, lift, lean in ((0, 0, 0), (0.8, 0.08, 3), (1.6, 0, 0)):
        m.move("hand", t, add(HOVER, (0, lift)))
        m.turn("hand", t, lean)
        m.size("shadow", t, 1.0 - lift)
    no_ring(m)
    return m


def tap_down():
    m = Motion(0.25)
    m.move("hand", 0, HOVER, "inQuad")
    m.move("hand", 0.25, PRESSED)
    m.size("hand", 0, 1.0, "inQuad")
    m.size("hand", 0.25, SQUASH)
    shadow(m, 0, False)
    shadow(m, 0.25, True)
    ripple(m, 0.2, 0.05)
    return m


def tap_down_idle():
    m = Motion(0.8)
    m.move("hand", 0, PRESSED)
    m.size("hand", 0, SQUASH)
    m.size("hand", 0.4, (1.02, 0.97))
    m.size("hand", 0.8, SQUASH)
    shadow(m, 0, True)
    ripple(m, 0, 0.8, (0.45, 1.05))
    return m


def tap_up():
    m = Motion(0.25)
    m.move("hand", 0, PRESSED, "outQuad")
    m.move("hand", 0.25, HOVER)
    m.size("hand", 0, SQUASH, "outQuad")
    m.size("hand", 0.25, 1.0)
    shadow(m, 0, True)
    shadow(m, 0.25, False)
    no_ring(m)
    return m


def tap(scaling=False):
    m = Motion(1.0)
    big, small = (1.15, 0.92) if scaling else (1.0, SQUASH)
    for t, pressed in ((0, False), (0.3, True), (0.45, True), (0.72, False), (1.0, False)):
        m.move("hand", t, PRESSED if pressed else HOVER, "inQuad" if t == 0 else "inOutSine")
        m.size("hand", t, small if pressed else big)
        shadow(m, t, pressed)
    ripple(m, 0.3)
    return m


def double_tap():
    m = Motion(1.2)
    keys = ((0, False), (0.2, True), (0.3, True), (0.42, False), (0.55, True), (0.65, True), (0.9, False), (1.2, False))
    for t, pressed in keys:
        m.move("hand", t, PRESSED if pressed else add(HOVER, (0, -0.1)) if 0.3 < t < 0.5 else HOVER)
        m.size("hand", t, SQUASH if pressed else 1.0)
        shadow(m, t, pressed)
    m.tint("ring", 0, HIDDEN, "stepped")
    m.size("ring", 0, 0.35, "stepped")
    for start in (0.2, 0.55):
        m.tint("ring", start, SHOWN)
        m.size("ring", start, 0.35, "outQuad")
        m.tint("ring", start + 0.3, HIDDEN, "stepped")
        m.size("ring", start + 0.3, 1.0, "stepped")
    return m


# Directions as the scripts name them, with where the fingertip points (net angle, counter-
# clockwise from up) and the unit step in that direction.
DIRECTIONS = {"Up": (0, (0, 1)), "Down": (180, (0, -1)), "Left": (90, (-1, 0)), "Right": (-90, (1, 0))}


def point(direction):
    angle, d = DIRECTIONS[direction]
    m = Motion(1.0)
    back, near = (-d[0] * 0.4, -d[1] * 0.4), (-d[0] * 0.08, -d[1] * 0.08)
    for t, where, curve in ((0, back, "outQuad"), (0.45, near, "inOutSine"), (1.0, back, "inOutSine")):
        m.move("hand", t, where, curve)
        m.turn("hand", t, angle - TILT)
    m.size("hand", 0, 1.0)
    m.size("hand", 0.45, (0.97, 1.05))
    m.size("hand", 1.0, 1.0)
    m.tint("shadow", 0, HIDDEN, "stepped")
    no_ring(m)
    return m


def swipe(direction):
    _, d = DIRECTIONS[direction]
    m = Motion(1.2)
    far = (d[0] * 1.5, d[1] * 1.5)
    lean = -d[0] * 12
    m.move("hand", 0, HOVER, "inQuad")
    m.move("hand", 0.2, PRESSED)
    m.move("hand", 0.75, far, "outQuad")
    m.move("hand", 0.95, add(far, HOVER))
    m.move("hand", 1.2, HOVER)
    for t, angle in ((0, 0), (0.2, 0), (0.45, lean), (0.75, 0), (1.2, 0)):
        m.turn("hand", t, angle)
    for t, scale in ((0, 1.0), (0.2, SQUASH), (0.75, SQUASH), (0.95, 1.0), (1.2, 1.0)):
        m.size("hand", t, scale)
    for t, where, pressed in ((0, (0, 0), False), (0.2, (0, 0), True), (0.75, far, True), (0.95, far, False),
                              (1.2, (0, 0), False)):
        m.move("shadow", t, where)
        shadow(m, t, pressed)
    ripple(m, 0.2, 0.35)
    return m


def swipe_stationary(direction):
    _, d = DIRECTIONS[direction]
    m = Motion(0.6)
    lean = -d[0] * 10 + (4 if d[1] else 0)
    m.move("hand", 0, PRESSED)
    for t, angle in ((0, lean), (0.3, lean * 1.4), (0.6, lean)):
        m.turn("hand", t, angle)
    m.size("hand", 0, SQUASH)
    shadow(m, 0, True)
    no_ring(m)
    return m


def twist(clockwise):
    m = Motion(1.4)
    turn = -70 if clockwise else 70
    press_at(m, 0, False)
    press_at(m, 0.25, True)
    press_at(m, 0.9, True)
    press_at(m, 1.1, False)
    press_at(m, 1.4, False)
    for t, angle in ((0, 0), (0.25, 0), (0.9, turn), (1.1, turn), (1.4, 0)):
        m.turn("hand", t, angle)
    ripple(m, 0.25, 0.5)
    return m


def shake():
    m = Motion(0.8)
    low = add(HOVER, (0, -0.08))
    for i, t in enumerate((0, 0.1, 0.3, 0.5, 0.7, 0.8)):
        side = 0 if i in (0, 5) else (1 if i % 2 else -1)
        m.turn("hand", t, -18 * side)
        m.move("hand", t, add(low, (0.12 * side, 0)))
    shadow(m, 0, False)
    no_ring(m)
    return m


def clean():
    """Scrubbing in small circles with the fingertip down."""
    m = Motion(1.4)
    steps = 8
    for i in range(steps + 1):
        a = 2 * math.pi * i / steps
        where = (0.32 * math.sin(a), 0.2 * (math.cos(a) - 1))
        m.move("hand", 1.4 * i / steps, where, "linear")
        m.move("shadow", 1.4 * i / steps, where, "linear")
        m.turn("hand", 1.4 * i / steps, 6 * math.sin(a), "linear")
    m.size("hand", 0, SQUASH)
    shadow(m, 0, True)
    no_ring(m)
    return m


def wipe():
    """Two long strokes across, the hand leaning into each."""
    m = Motion(1.2)
    for t, x, lean in ((0, -0.5, 8), (0.6, 0.5, -8), (1.2, -0.5, 8)):
        m.move("hand", t, (x, 0))
        m.move("shadow", t, (x, 0))
        m.turn("hand", t, lean)
    m.move("hand", 0.3, (0, 0.06))
    m.move("hand", 0.9, (0, 0.06))
    m.size("hand", 0, SQUASH)
    shadow(m, 0, True)
    no_ring(m)
    return m


def zoom(zoom_in):
    """The fingertip presses and slides outwards (in) or inwards (out); the ring grows or shrinks
    with it, the way the picture under it would."""
    m = Motion(1.4)
    out = (0.55, 0.55)
    start, end = ((0, 0), out) if zoom_in else (out, (0, 0))
    m.move("hand", 0, add(start, HOVER), "inQuad")
    m.move("hand", 0.25, start)
    m.move("hand", 0.9, end, "outQuad")
    m.move("hand", 1.1, add(end, HOVER))
    m.move("hand", 1.4, add(start, HOVER))
    for t, scale in ((0, 1.0), (0.25, SQUASH), (0.9, SQUASH), (1.1, 1.0), (1.4, 1.0)):
        m.size("hand", t, scale)
    small, large = 0.5, 1.6
    m.tint("ring", 0, HIDDEN, "stepped")
    m.tint("ring", 0.25, SHOWN)
    m.tint("ring", 0.9, SHOWN)
    m.tint("ring", 1.1, HIDDEN, "stepped")
    m.size("ring", 0, small if zoom_in else large, "stepped")
    m.size("ring", 0.25, small if zoom_in else large, "outQuad")
    m.size("ring", 0.9, large if zoom_in else small, "stepped")
    m.tint("shadow", 0, HIDDEN, "stepped")
    return m


def animations():
    result = {
        "Idle": idle(),
        "Tap_Down": tap_down(),
        "Tap": tap(),
        "Tap_Up": tap_up(),
        "Tap_Down_Idle": tap_down_idle(),
        "Zoom_In": zoom(True),
        "Zoom_Out": zoom(False),
        "Double_Tap": double_tap(),
        "Tap_Scaling": tap(scaling=True),
        "Shake": shake(),
        "Clean": clean(),
        "Wipe": wipe(),
        "Twist_ClockWise": twist(True),
        "Twist_AntiClockWise": twist(False),
    }
    for direction in DIRECTIONS:
        result["Point_" + direction] = point(direction)
        result["Swipe_" + direction] = swipe(direction)
        result["Swipe_" + direction + "_Stationary"] = swipe_stationary(direction)
    return {name: motion.json() for name, motion in result.items()}


def figure():
    return {
        "skeleton": "finger",
        "defaultMix": 0.1,
        "bones": [
            {"name": "root"},
            {"name": "shadow", "parent": "root"},
            {"name": "ring", "parent": "root"},
            {"name": "hand", "parent": "root", "x": HOVER[0], "y": HOVER[1], "rotation": TILT},
        ],
        "slots": [
            {"name": "shadow", "bone": "shadow", "attachment": "shadow"},
            {"name": "ring", "bone": "ring", "attachment": "ring", "color": HIDDEN},
            {"name": "hand", "bone": "hand", "attachment": "hand"},
        ],
        "skins": {"default": {
            "shadow": {"shadow": {"sprite": "Finger/finger_shadow"}},
            "ring": {"ring": {"sprite": "Finger/finger_ring"}},
            "hand": {"hand": {"sprite": "Finger/finger_hand"}},
        }},
        # The counter-clockwise twist answers to both of the names it is known by.
        "aliases": {"Twist_CounterClockWise": "Twist_AntiClockWise"},
        "animations": animations(),
    }


def main():
    data = figure()
    # Motions key the hand relative to its setup place: make every translate absolute from the root.
    for motion in data["animations"].values():
        for key in motion["bones"].get("hand", {}).get("translate", []):
            key["x"] = round(key["x"] - HOVER[0], 4)
            key["y"] = round(key["y"] - HOVER[1], 4)
    with open(OUT, "w") as f:
        f.write("// Written by Tools/FingerArt/make_finger.py; change that and run it again.\n")
        json.dump(data, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
