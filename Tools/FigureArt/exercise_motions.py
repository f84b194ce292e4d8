"""The exercise circuit's own motions, worn by Hollin: skipping with the rope, hopping on the ball and
running on the track. They live in a library
of their own, which the figures of the circuit list after the shared one. The rope itself is drawn
by the scene between the two hands, so these motions only hold the hands where a skipper holds the
handles: out to the sides at hip height, turning the rope from the wrists.
"""

import math

from motions import EASE, OUT, SLOW, Motion, cheer, grieve, stand, walk
import gym_motions

# Both hands held out to the sides at hip height, elbows a little bent, as if holding the rope's
# handles: the rope then swings round the whole figure as the child sees it.
HOLD = {"arm_f": -38, "forearm_f": -14, "arm_b": 38, "forearm_b": 14}


def holding(m, circle=0.0):
    """Hands on the handles; `circle` makes the forearms turn a little once a loop, as wrists do."""
    d = m.duration
    for bone, a in HOLD.items():
        if circle:
            m.rot(bone, [(0, a), (d * 0.25, a - circle), (d * 0.5, a), (d * 0.75, a + circle), (d, a)])
        else:
            m.rot(bone, [(0, a), (d / 2, a - 2), (d, a)])
    return m


def rope_idle(d=2.6):
    """Standing with the rope, ready to go."""
    m = holding(stand(d))
    m.face(blinks=(0.9, 2.1))
    return m


def rope_jump(d=0.6):
    """One skip: land soft at the start, push up, float over the rope at the middle, land again.
    The rope passes under the feet at the highest point, half way through the loop. The scene
    speeds the loop up as the indicator fills."""
    m = Motion(d)
    m.move("hip", [(0, (0, -0.1)), (0.08, (0, -0.04)), (0.3, (0, 0.42)), (0.52, (0, 0.02)), (d, (0, -0.1))], OUT)
    m.scale("body", [(0, (1.05, 0.94)), (0.1, (0.97, 1.04)), (0.3, (1, 1.02)), (0.52, (1.02, 0.98)),
                     (d, (1.05, 0.94))])
    # Knees bend on landing; in the air the feet tuck back a little so they clear the rope.
    m.rot("thigh_f", [(0, -16), (0.1, -4), (0.3, -22), (0.52, -10), (d, -16)])
    m.rot("shin_f", [(0, 24), (0.1, 6), (0.3, 40), (0.52, 14), (d, 24)])
    m.rot("thigh_b", [(0, -12), (0.1, -2), (0.3, -18), (0.52, -8), (d, -12)])
    m.rot("shin_b", [(0, 20), (0.1, 4), (0.3, 36), (0.52, 12), (d, 20)])
    holding(m, circle=12)
    m.rot("head", [(0, 4), (0.3, -4), (d, 4)])
    # Ears and tail lag behind the hop.
    m.rot("ear_f", [(0, -10), (0.18, 12), (0.4, -6), (d, -10)])
    m.rot("ear_b", [(0, 8), (0.2, -10), (0.42, 6), (d, 8)])
    m.rot("tail", [(0, 10), (0.2, -12), (0.44, 8), (d, 10)])
    m.face(eyes="joy", brows="joy", mouth="joy")
    return m


def rope_done(d=2.6):
    """The skipping is over: the rope at rest, a proud, happy breath."""
    m = holding(stand(d))
    m.loop("body", "scale", [(1, 1), (1.03, 1.05)])
    m.loop("hip", "translate", [(0, 0), (0, 0.02)])
    m.rot("head", [(0, 0), (1.3, -6), (d, 0)], SLOW)
    m.face(eyes="joy", brows="joy", mouth="joy")
    return m


# On the hopper ball: sitting on its top, the ball right under the bottom (the scene keeps it there),
# the legs astride it down its front with the knees out, and both hands forward on the horns that
# stand up from the ball's front. The ball is smaller than a standing Hollin's hip is high, as a
# child's hopper is, so he sits on it and not above it; his short legs do not reach the lawn, and
# dangle. Measures in the figure's units about the hip: the scene's ball (`ride_ball` at the
# scene's scale, `RiddenBall` with its seat depth and offset ahead) is placed from the same numbers.
RIDE_HIP = (0.05, 0.61)
# The horns' grips, forward of and a little above the hip.
HORN_GRIP = (-0.8, 0.2)
RIDE_LEGS = {"thigh_f": -30, "shin_f": 22, "thigh_b": -18, "shin_b": 14}
RIDE_LEAN = 6


def ride_arms():
    """The arm angles that put both hands on the horns, with the body leant RIDE_LEAN forward."""
    arms = {}
    for side in ("f", "b"):
        sx, sy = gym_motions.rotate(gym_motions.SHOULDER[side], RIDE_LEAN)
        shoulder = (sx, gym_motions.BODY_Y + sy)
        # The far hand holds the far horn, a little behind the near one as the child sees it.
        grip = (HORN_GRIP[0] + (0.12 if side == "b" else 0), HORN_GRIP[1])
        up, low = gym_motions.reach(shoulder, grip, gym_motions.ARM, 1)
        arms[f"arm_{side}"], arms[f"forearm_{side}"] = up - RIDE_LEAN, low
    return arms


RIDE = {**RIDE_LEGS, **ride_arms()}


def riding(m):
    d = m.duration
    for bone, a in RIDE.items():
        m.rot(bone, [(0, a), (d, a)])
    m.rot("body", [(0, RIDE_LEAN), (d, RIDE_LEAN)])
    return m


def ball_mount(d=0.6):
    """From standing by the ball to sitting on it: a bend, a little hop back, a settle."""
    m = Motion(d)
    for bone, a in RIDE.items():
        m.rot(bone, [(0, 0), (0.25, a * 0.4), (0.45, a * 1.05), (d, a)], EASE)
    m.move("hip", [(0, (0, 0)), (0.2, (0, -0.08)), (0.4, (RIDE_HIP[0], RIDE_HIP[1] + 0.1)), (d, RIDE_HIP)], EASE)
    m.rot("body", [(0, 0), (0.25, 12), (d, 0)])
    m.rot("ear_f", [(0, 0), (0.3, 10), (d, 0)])
    m.face(eyes="joy", brows="joy", mouth="joy")
    return m


def ball_bounce(d, height):
    """One hop on the ball. The ball rides under the bottom (the scene keeps it there), so both leave
    the ground; quicker bands are shorter loops with higher hops."""
    m = riding(Motion(d))
    x, y = RIDE_HIP
    m.move("hip", [(0, (x, y - 0.04)), (d * 0.12, (x, y)), (d * 0.5, (x, y + height)), (d * 0.88, (x, y)),
                   (d, (x, y - 0.04))], OUT)
    m.scale("body", [(0, (1.05, 0.94)), (d * 0.2, (0.98, 1.03)), (d * 0.5, (1, 1.02)), (d, (1.05, 0.94))])
    # Legs reach down a little in the air, as if the feet could still touch.
    thigh, shin = RIDE["thigh_f"], RIDE["shin_f"]
    m.rot("thigh_f", [(0, thigh), (d * 0.5, thigh + 10), (d, thigh)])
    m.rot("shin_f", [(0, shin), (d * 0.5, shin - 14), (d, shin)])
    m.rot("head", [(0, 4), (d * 0.5, -4), (d, 4)])
    m.rot("ear_f", [(0, -12), (d * 0.3, 14), (d * 0.7, -6), (d, -12)])
    m.rot("ear_b", [(0, 10), (d * 0.32, -12), (d * 0.72, 6), (d, 10)])
    m.rot("tail", [(0, 10), (d * 0.3, -12), (d, 10)])
    m.face(eyes="joy", brows="joy", mouth="joy")
    return m


def ball_dismount(d, hop):
    """Off the ball and back on the feet: a hop forward, or a slide down with a stretch."""
    m = Motion(d)
    for bone, a in RIDE.items():
        m.rot(bone, [(0, a), (d * 0.5, a * 0.3), (d, 0)], EASE)
    m.move("hip", [(0, RIDE_HIP), (d * 0.45, (0, RIDE_HIP[1] + hop)), (d * 0.8, (0, -0.04)), (d, (0, 0))], EASE)
    m.rot("body", [(0, 0), (d * 0.4, -8 if hop > 0.2 else 6), (d, 0)])
    m.rot("arm_f", [(0, RIDE["arm_f"]), (d * 0.5, -120 if hop < 0.2 else -60), (d, -8)])
    m.rot("arm_b", [(0, RIDE["arm_b"]), (d * 0.5, 120 if hop < 0.2 else 40), (d, 10)])
    m.face(eyes="joy", brows="joy", mouth="joy")
    return m


# Running along the track. Hollin's legs are short for a runner, so on the track they grow,
# cartoon-fashion, by RUN_LEG_GROWTH (each part uniformly, so nothing shears; the shoe, on the
# shin, grows less than the thigh) in every motion of the scene, from the first frame, and he stands
# that much taller there. A loop is two strides:
# each foot is on the ground for a share RUN_STANCE of the loop, sweeping back from RUN_REACH in
# front of the hip to RUN_REACH behind it at an even pace, and between the two stances he is off the
# ground for a moment. The scene carries him RUN_LOOP a loop (its `TrackRun`'s loopDistance, in his
# own units), the distance the two stances push the ground back, so his feet never slide.
RUN_LEG_GROWTH = (1.55, 1.15)  # thigh, shin
RUN_LEG = (gym_motions.LEG[0] * RUN_LEG_GROWTH[0], gym_motions.LEG[1] * RUN_LEG_GROWTH[1])
RUN_STANCE = 0.38
RUN_REACH = 0.46
RUN_LOOP = 2 * RUN_REACH / RUN_STANCE
# The hip's height on the track, where the stance leg meets the ground a little bent at touch-down.
RUN_HIP = math.sqrt((0.97 * sum(RUN_LEG)) ** 2 - RUN_REACH**2)
RUN_KEYS = 24
# The shoe reaches this far in front of the shin's end and this far behind it (make_cast's shoe),
# so that a shoe tipped with the leg stands on its toe or its heel, never through the ground.
RUN_TOE = 0.46 * RUN_LEG_GROWTH[1]
RUN_HEEL = 0.28 * RUN_LEG_GROWTH[1]


def long_thighs(m):
    thigh, shin = RUN_LEG_GROWTH
    for side in ("f", "b"):
        m.scale(f"thigh_{side}", [(0, (thigh, thigh)), (m.duration, (thigh, thigh))])
        # The shin grows with its thigh; this takes it back to its own growth.
        m.scale(f"shin_{side}", [(0, (shin / thigh, shin / thigh)), (m.duration, (shin / thigh, shin / thigh))])
    return m


def on_long_legs(m):
    """The track's longer legs on a motion written for the rig's own, the hip raised to match."""
    long_thighs(m)
    rise = sum(RUN_LEG) - gym_motions.HIP_Y
    hip = m.bones.setdefault("hip", {})
    if "translate" not in hip:
        m.move("hip", [(0, (0, 0)), (m.duration, (0, 0))])
    for k in hip["translate"]:
        k["y"] = round(k["y"] + rise, 3)
    return m


def run_along(d, lift, bounce, lean, arms, joy):
    """Running along the track: the foot on the ground sweeps back under the hip, which sinks a
    little over it and springs up as it pushes off; the other foot kicks up behind and its knee
    drives forward to reach for the next step. Quicker bands are shorter loops with a higher knee and
    heel, a higher bound, a deeper lean and a bigger arm swing."""
    m = Motion(d)
    s = RUN_STANCE
    flight = 0.5 - s  # of the loop, between one foot's push-off and the other's touch-down
    sink = 0.12 * bounce

    def hip_y(p):
        w = p % 0.5
        if w < s:
            return RUN_HIP - sink * math.sin(math.pi * w / s)
        return RUN_HIP + bounce * math.sin(math.pi * (w - s) / flight)

    def foot(p):
        if p < s:
            return (-RUN_REACH + 2 * RUN_REACH * p / s, 0.0)
        u = (p - s) / (1 - s)
        # Up behind and forward under the knee: the foot leaves the ground and meets it again going
        # back at the ground's speed, so that it neither scuffs off nor lands sliding.
        r, v = RUN_REACH, 2 * RUN_REACH / s * (1 - s)
        x = r * (4 * u**3 - 6 * u**2 + 1) + v * (2 * u**3 - 3 * u**2 + u)
        y = lift * math.sin(math.pi * u) ** 0.6 * (1.2 - 0.4 * u)
        return (x, y)

    times = [d * i / RUN_KEYS for i in range(RUN_KEYS + 1)]
    phase = [i / RUN_KEYS % 1.0 for i in range(RUN_KEYS + 1)]
    for leg, shift in (("f", 0.0), ("b", 0.5)):
        thigh, shin = [], []
        for t, p in zip(times, phase):
            q = (p + shift) % 1.0
            fx, fy = foot(q)
            # The shoe turns with the leg: tipped forward it rocks onto its toe, back onto its heel.
            tip = math.radians(gym_motions.angle_of((fx, fy - hip_y(p))))
            rock = RUN_TOE * math.sin(tip) if tip > 0 else RUN_HEEL * math.sin(-tip)
            # The knee goes forward of the line from hip to foot, as a runner's does.
            up, low = gym_motions.reach((0, hip_y(p)), (fx, max(fy, rock)), RUN_LEG, -1)
            thigh.append((t, up))
            shin.append((t, low))
        m.rot(f"thigh_{leg}", gym_motions.unwrapped(thigh), "linear")
        m.rot(f"shin_{leg}", gym_motions.unwrapped(shin), "linear")
    long_thighs(m)
    m.move("hip", [(t, (0, round(hip_y(p) - gym_motions.HIP_Y, 4))) for t, p in zip(times, phase)], "linear")
    h = d / 2
    # The body dips forward as the hip sinks over the stance foot, and lifts in flight.
    m.rot("body", [(0, -lean), (h * s, -lean - 3), (h, -lean), (h * (1 + s), -lean - 3), (d, -lean)])
    m.rot("head", [(0, 2), (h * s, 5), (h, 2), (h * (1 + s), 5), (d, 2)])
    m.rot("arm_f", [(t, round(arms * math.cos(2 * math.pi * p), 2)) for t, p in zip(times, phase)], "linear")
    m.rot("arm_b", [(t, round(-arms * math.cos(2 * math.pi * p), 2)) for t, p in zip(times, phase)], "linear")
    m.rot("forearm_f", [(0, -60), (h, -85), (d, -60)], EASE)
    m.rot("forearm_b", [(0, -85), (h, -60), (d, -85)], EASE)
    # Ears and tail lag the bound: down as he lands, up after the push.
    m.rot("ear_f", [(0, 6), (h * 0.6, -10), (h, 6), (h * 1.6, -10), (d, 6)])
    m.rot("ear_b", [(0, -5), (h * 0.62, 9), (h, -5), (h * 1.62, 9), (d, -5)])
    m.rot("tail", [(0, 8), (h, -10), (d, 8)], EASE)
    m.face(eyes="joy" if joy else "open", brows="joy", mouth="joy")
    return m


def run_start(d=0.6):
    """Ready, steady: a crouch forward with the arms bent, then the first push."""
    m = Motion(d)
    m.rot("body", [(0, 0), (0.3, -14), (d, -8)], EASE)
    m.move("hip", [(0, (0, 0)), (0.3, (0, -0.12)), (d, (0, 0.02))], EASE)
    m.rot("thigh_f", [(0, 0), (0.3, -20), (d, -30)], EASE)
    m.rot("shin_f", [(0, 0), (0.3, 24), (d, 40)], EASE)
    m.rot("thigh_b", [(0, 0), (0.3, 10), (d, 0)], EASE)
    m.rot("arm_f", [(0, -8), (0.3, 24), (d, -20)], EASE)
    m.rot("arm_b", [(0, 10), (0.3, -24), (d, 20)], EASE)
    m.rot("forearm_f", [(0, -6), (0.3, -70), (d, -70)])
    m.rot("forearm_b", [(0, 6), (0.3, -70), (d, -70)])
    m.face(brows="joy", mouth="joy")
    return on_long_legs(m)


# ---------------------------------------------------------------------------------------------
# Around the circuit: Hollin on the scales at its start and after each rest, the coach fanning
# him while he gets his breath back, and the scribe who notes it all down.

# Where the feet stand on the scales' platform, above the figure's origin (the scales are drawn
# about the same origin, in the figure's slot `scales`).
ON_SCALES = 0.5


def weighed(m, looks):
    """Shows the scales under the figure for the whole motion; `looks` are (time, attachment) keys
    of the dial."""
    m.show("scales", looks)
    return m


def on_platform(m, lift=ON_SCALES):
    # Every translate key of the hip goes up onto the platform.
    for k in m.bones.setdefault("hip", {}).setdefault("translate", [{"time": 0, "x": 0, "y": 0},
                                                                        {"time": m.duration, "x": 0, "y": 0}]):
        k["y"] = round(k["y"] + lift, 3)
    return m


def scales_run(d=0.5):
    """A happy trot towards the scales."""
    m = walk(d, lean=-8, stride=32, lift=0.08, arms=34)
    m.face(eyes="joy", brows="joy", mouth="joy")
    return m


def scales_up(d=0.8):
    """The hop onto the platform: a crouch, a jump, a landing with bent knees; the needle swings."""
    m = Motion(d)
    m.move("hip", [(0, (0, 0)), (0.16, (0, -0.1)), (0.38, (0, ON_SCALES + 0.36)), (0.56, (0, ON_SCALES - 0.08)),
                   (0.68, (0, ON_SCALES + 0.02)), (d, (0, ON_SCALES))], OUT)
    m.scale("body", [(0, (1, 1)), (0.16, (1.06, 0.93)), (0.38, (0.96, 1.05)), (0.56, (1.06, 0.94)), (d, (1, 1))])
    m.rot("thigh_f", [(0, 0), (0.16, -20), (0.38, -34), (0.56, -22), (d, 0)])
    m.rot("shin_f", [(0, 0), (0.16, 28), (0.38, 46), (0.56, 30), (d, 0)])
    m.rot("thigh_b", [(0, 0), (0.16, -16), (0.38, -8), (0.56, -18), (d, 0)])
    m.rot("shin_b", [(0, 0), (0.16, 24), (0.38, 36), (0.56, 26), (d, 0)])
    m.rot("arm_f", [(0, -8), (0.16, 20), (0.38, -90), (0.56, -40), (d, -10)], OUT)
    m.rot("arm_b", [(0, 10), (0.16, -16), (0.38, 90), (0.56, 40), (d, 12)], OUT)
    m.rot("ear_f", [(0, 0), (0.3, 14), (0.6, -12), (d, 0)])
    m.rot("ear_b", [(0, 0), (0.32, -10), (0.62, 10), (d, 0)])
    m.rot("tail", [(0, 0), (0.3, -14), (0.6, 12), (d, 0)])
    m.face(eyes="open", brows="calm", mouth="calm")
    return weighed(m, [(0, "scales_rest"), (0.56, "scales_swing"), (0.68, "scales_rest"), (0.76, "scales_swing")])


def scales_grief(d=2.4):
    """On the platform, the needle settles, and Hollin's face falls: head down to the dial, ears
    and arms droop, a long sigh."""
    m = on_platform(grieve(d))
    m.duration = d
    m.rot("head", [(0, 0), (0.4, 10), (1.2, 16), (d, 14)], SLOW)
    return weighed(m, [(0, "scales_swing"), (0.2, "scales_grief")])


def scales_happy(d=2.4):
    """On the platform after a rest: the needle stands in the green, a star above the dial, and
    Hollin jumps for joy, twice, landing on the platform each time."""
    m = Motion(d)
    one = cheer(1.2)
    for bone, kinds in one.bones.items():
        for kind, ks in kinds.items():
            twice = [dict(k) for k in ks] + [dict(k, time=round(k["time"] + 1.2, 3)) for k in ks if k["time"] > 0]
            m.bones.setdefault(bone, {})[kind] = twice
    m.slots = one.slots
    on_platform(m)
    return weighed(m, [(0, "scales_happy")])


def scales_down(d=0.7):
    """The step down in front of the platform: a little hop forward and down to the ground; the
    dial's needle falls back to rest."""
    m = Motion(d)
    m.move("hip", [(0, (0, ON_SCALES)), (0.14, (0, ON_SCALES - 0.08)), (0.34, (0, ON_SCALES + 0.16)),
                   (0.54, (0, -0.08)), (d, (0, 0))], EASE)
    m.rot("thigh_f", [(0, 0), (0.14, -14), (0.34, -30), (0.54, -16), (d, 0)])
    m.rot("shin_f", [(0, 0), (0.14, 20), (0.34, 40), (0.54, 22), (d, 0)])
    m.rot("thigh_b", [(0, 0), (0.14, -10), (0.34, -6), (0.54, -12), (d, 0)])
    m.rot("shin_b", [(0, 0), (0.14, 16), (0.34, 30), (0.54, 18), (d, 0)])
    m.rot("arm_f", [(0, -8), (0.34, -50), (d, -8)], OUT)
    m.rot("arm_b", [(0, 10), (0.34, 50), (d, 10)], OUT)
    m.rot("ear_f", [(0, 0), (0.3, 10), (0.56, -10), (d, 0)])
    m.face()
    # The scene's own scales stand there again when the motion ends.
    return weighed(m, [(0, "scales_swing"), (0.3, "scales_rest"), (d, "")])


# The coach's fan: held out by the near hand towards the one she fans, at his face's height and clear
# of her own, the paper above the paw.
FAN_ARM, FAN_FORE = -78, -12


def fan_hold(d=2.6):
    """Standing by with the fan at rest, a gentle wave now and then."""
    m = stand(d)
    m.rot("arm_f", [(0, FAN_ARM), (d * 0.5, FAN_ARM - 4), (d, FAN_ARM)])
    m.rot("forearm_f", [(0, FAN_FORE), (d * 0.6, FAN_FORE + 10), (d * 0.7, FAN_FORE - 8), (d, FAN_FORE)])
    m.rot("hand_f", [(0, 10), (d * 0.6, 20), (d * 0.7, 0), (d, 10)])
    m.show("held", [(0, "fan")])
    m.show("hat", [(0, "hat")])
    return m


def fan_start(d=0.6):
    """Winding up: the fan goes back over the shoulder, ready to sweep."""
    m = Motion(d)
    m.rot("arm_f", [(0, FAN_ARM), (0.3, FAN_ARM - 30), (d, FAN_ARM - 20)], EASE)
    m.rot("forearm_f", [(0, FAN_FORE), (0.3, FAN_FORE + 40), (d, FAN_FORE + 30)], EASE)
    m.rot("hand_f", [(0, 10), (0.3, 80), (d, 70)], EASE)
    m.rot("body", [(0, 0), (0.3, 6), (d, 4)])
    m.rot("ear_f", [(0, 0), (0.3, 10), (d, 4)])
    m.face(eyes="joy", brows="joy", mouth="joy")
    m.show("held", [(0, "fan")])
    m.show("hat", [(0, "hat")])
    return m


def fan_wave(d=0.5):
    """Fanning hard towards the one who sits in front of her: the fan sweeps down and up from the
    wrist, the body leans in, the ears bounce with each stroke. The scene speeds it up."""
    m = Motion(d)
    h = d / 2
    m.rot("arm_f", [(0, FAN_ARM - 20), (h, FAN_ARM + 12), (d, FAN_ARM - 20)], EASE)
    m.rot("forearm_f", [(0, FAN_FORE + 30), (h, FAN_FORE - 20), (d, FAN_FORE + 30)], EASE)
    m.rot("hand_f", [(0, 70), (h * 0.8, 0), (h, -10), (d, 70)], EASE)
    m.rot("body", [(0, 4), (h, -6), (d, 4)])
    m.move("hip", [(0, (0, 0)), (h, (0, -0.03)), (d, (0, 0))])
    m.rot("head", [(0, -2), (h, 4), (d, -2)])
    m.rot("ear_f", [(0, -6), (h * 0.6, 10), (h * 1.4, -8), (d, -6)])
    m.rot("ear_b", [(0, 5), (h * 0.7, -8), (h * 1.5, 6), (d, 5)])
    m.rot("tail", [(0, -4), (h, 6), (d, -4)])
    m.rot("arm_b", [(0, 10), (h, 14), (d, 10)])
    m.face(eyes="joy", brows="joy", mouth="joy")
    m.show("held", [(0, "fan")])
    m.show("hat", [(0, "hat")])
    return m


def fan_stop(d=0.9):
    """The fanning is done: the fan comes down, a satisfied nod."""
    m = Motion(d)
    m.rot("arm_f", [(0, FAN_ARM - 20), (0.4, FAN_ARM + 6), (d, FAN_ARM)], EASE)
    m.rot("forearm_f", [(0, FAN_FORE + 30), (0.4, FAN_FORE - 6), (d, FAN_FORE)], EASE)
    m.rot("hand_f", [(0, 70), (0.4, 0), (d, 10)], EASE)
    m.rot("head", [(0, 0), (0.4, 10), (0.6, -4), (d, 0)])
    m.rot("ear_f", [(0, 0), (0.5, 12), (d, 0)])
    m.face(eyes="joy", brows="joy", mouth="joy")
    m.show("held", [(0, "fan")])
    m.show("hat", [(0, "hat")])
    return m


def writes(d=3.2):
    """The scribe: the clipboard held up at the chest by the near arm, the far hand with the pencil
    brought round in front and scribbling; the head nods down to the page and up to look again."""
    m = stand(d)
    m.rot("arm_f", [(0, -12), (d, -12)])
    m.rot("forearm_f", [(0, -58), (d * 0.5, -55), (d, -58)])
    m.rot("hand_f", [(0, 56), (d, 56)])
    scribble = [(0, -56), (0.2, -50), (0.4, -60), (0.6, -52), (0.8, -62), (1.0, -54), (1.2, -58), (1.6, -56),
                (2.2, -56), (2.4, -50), (2.6, -60), (2.8, -52), (3.0, -58), (d, -56)]
    m.rot("arm_b", scribble)
    m.rot("forearm_b", [(t, -40 - (a + 56) * 1.5) for t, a in scribble])
    m.rot("head", [(0, 12), (1.2, 14), (1.5, -4), (2.0, -4), (2.2, 12), (d, 12)])
    # The far arm comes round in front of the body, with its pencil.
    m.order([(0, {"arm_b": 20, "forearm_b": 20, "pencil": 20})])
    m.show("held", [(0, "clipboard")])
    m.show("pencil", [(0, "pencil")])
    m.show("eyes", [(0, "eyes_open"), (1.5, "eyes_blink"), (1.62, "eyes_open")])
    m.show("mouth", [(0, "mouth_calm"), (1.6, "mouth_joy"), (2.1, "mouth_calm")])
    return m


def circuit_motions():
    motions = {
        "scales_run": scales_run(), "scales_up": scales_up(), "scales_grief": scales_grief(),
        "scales_happy": scales_happy(), "scales_down": scales_down(),
        "fan_hold": fan_hold(), "fan_start": fan_start(), "fan_wave": fan_wave(), "fan_stop": fan_stop(),
        "writes": writes(),
    }
    aliases = {
        "runs_scales": "scales_run", "runs_scales_up": "scales_up", "runs_scales_idle_grief": "scales_grief",
        "runs_scales_idle_happy": "scales_happy", "runs_scales_down": "scales_down",
        "veer_1": "fan_hold", "veer_2": "fan_start", "veer_3": "fan_wave", "veer_4": "fan_stop",
        "idle_writes": "writes",
    }
    return motions, aliases


def library():
    motions = {
        "rope_idle": rope_idle(),
        "rope_jump": rope_jump(),
        "rope_done": rope_done(),
        "ball_idle": stand(),
        "ball_mount": ball_mount(),
        "ball_bounce_1": ball_bounce(0.9, 0.16),
        "ball_bounce_2": ball_bounce(0.7, 0.24),
        "ball_bounce_3": ball_bounce(0.55, 0.3),
        "ball_bounce_4": ball_bounce(0.42, 0.36),
        "ball_off_hop": ball_dismount(0.7, 0.3),
        "ball_off_slide": ball_dismount(0.8, 0.1),
        "track_idle": on_long_legs(stand()),
        "track_start": run_start(),
        "track_run_1": run_along(0.7, 0.36, 0.06, 5, 20, False),
        "track_run_2": run_along(0.58, 0.46, 0.08, 7, 28, False),
        "track_run_3": run_along(0.48, 0.56, 0.1, 9, 36, True),
        "track_run_4": run_along(0.4, 0.64, 0.12, 11, 44, True),
        "track_run_5": run_along(0.34, 0.72, 0.14, 13, 52, True),
    }
    aliases = {
        "skakalka_1": "rope_idle", "skakalka_3": "rope_jump", "skakalka_5": "rope_done",
        "boll_0_idle": "ball_idle", "boll_1": "ball_mount",
        "boll_2": "ball_bounce_1", "boll_3": "ball_bounce_2", "boll_4": "ball_bounce_3", "boll_5": "ball_bounce_4",
        "boll_stop_1": "ball_off_hop", "boll_stop_2": "ball_off_slide",
        "racetrack_0_idle": "track_idle", "racetrack_1_start": "track_start",
        "racetrack_2_run": "track_run_1", "racetrack_3_run": "track_run_2", "racetrack_4_run": "track_run_3",
        "racetrack_5_run": "track_run_4", "racetrack_6_run": "track_run_5",
    }
    around, around_aliases = circuit_motions()
    motions.update(around)
    aliases.update(around_aliases)
    gym, gym_aliases = gym_motions.motions()
    motions.update(gym)
    aliases.update(gym_aliases)
    return {"library": "exercise", "animations": {k: v.json() for k, v in motions.items()}, "aliases": aliases}
