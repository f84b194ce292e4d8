"""Hollin's motions on the playground's three machines: the exercise bike, the hoop and the crossbar.

Each machine is drawn by `gym_art.py` from the same measures as the motions below, in the figure's
own units (origin between the feet, y up), so feet land on the pedals, the hoop sits round the
waist and the hands close on the bar. Limbs that must end on a point (a foot on a pedal, a hand on
the bar) are placed by solving the two-bone reach at each key, so they never slide off.
"""

import math

from motions import EASE, OUT, SLOW, Motion, stand

# Hollin's rig, as make_cast.py places it: the hip above the feet, the legs' and arms' joints on it.
HIP_Y = 1.12
THIGH_X = {"f": -0.3, "b": 0.3}
LEG = (0.56, 0.56)  # thigh, shin (the shin ends under the shoe)
BODY_Y = -0.1  # the body's joint below the hip
SHOULDER = {"f": (-0.683, 1.08), "b": (0.683, 1.08)}
ARM = (0.478, 0.416)  # upper arm, forearm to the wrist

# The bike. Hollin sits on its saddle with his hip here; the far thigh is drawn in towards the near
# one, as a rider's legs are seen from the side. The crank turns about CRANK with pedals RADIUS out,
# below and forward of his belly, its arms reaching past the chain wheel's rim (WHEEL), so that a
# foot on its pedal stands out beside the wheel. His legs are short for a rider, so on the bike
# they grow, cartoon-fashion, by LEG_GROWTH (the thigh uniformly, so the knee bends without
# shearing, and the shin with it) and reach the pedals all the way round. The chain wheel is drawn
# on his figure (slot `crank`, on the bone of that name) between his far leg and his near one: the
# far leg passes behind it, the near leg in front, as a rider's do.
BIKE_HIP = (0.25, 1.35)
BIKE_FAR_THIGH = -0.55
CRANK = (-0.55, 0.62)
RADIUS = 0.32
WHEEL = 0.44
LEG_GROWTH = 1.1
BIKE_LEG = (LEG[0] * LEG_GROWTH, LEG[1] * LEG_GROWTH)
# The near pedal's angle at the start of a turn, degrees counter-clockwise from straight ahead-right:
# at rest it is forward, the near foot out in front of the wheel and the far one behind it.
CRANK_START = 180.0
BIKE_LEAN = 10
GRIP = (-1.3, 1.98)  # the near hand on the handlebar
SADDLE_Y = BIKE_HIP[1] - 0.21

# The hoop: a ring seen from a little above, RING wide and deep, worn WAIST above the feet.
RING = (1.05, 0.26)
WAIST = 1.42

# The crossbar: Hollin hangs with his hands on it, feet HANG above the soft mats he drops onto;
# the frame's posts stand on the lawn, GROUND below the mats' top. The bar crosses behind the top of
# his big head (it rises above the bar as he pulls up), and the hands hold it wide, out past his
# ears, so both arms show all the way up.
HANG = 1.0
GROUND = -2.33
HEAD_TOP = 3.92  # the top of his head above his feet, standing
BAR_Y = HANG + HEAD_TOP - 0.5
BAR_HANDS = {"f": -1.45, "b": 1.45}
# The posts stand well clear of the hands.
POSTS_X = 2.15
# Arms raised lift the shoulders, up and out beside the lower cheeks.
SHOULDER_LIFT = {"f": (-0.1, 0.34), "b": (0.1, 0.34)}
# His arms are short for his head, so hanging low on the bar they stretch, cartoon-fashion, both
# parts alike; pulled up, they are long enough, and the elbows bend out to the sides.


def angle_of(v):
    """The rig's angle of a limb pointing along v: 0 hangs straight down, positive turns counter-clockwise."""
    return math.degrees(math.atan2(v[0], -v[1]))


def reach(joint, target, lengths, bend):
    """The two angles (upper limb in the parent's space, lower limb on the upper one) that put the end
    of a two-bone limb from `joint` on `target`. `bend` is +1 or -1: which side the middle joint goes,
    counter-clockwise or clockwise from the straight line."""
    l1, l2 = lengths
    dx, dy = target[0] - joint[0], target[1] - joint[1]
    d = min(max(math.hypot(dx, dy), abs(l1 - l2) + 1e-3), l1 + l2 - 1e-3)
    a = math.acos((l1 * l1 + d * d - l2 * l2) / (2 * l1 * d))
    base = math.atan2(dy, dx) + bend * a
    knee = (joint[0] + l1 * math.cos(base), joint[1] + l1 * math.sin(base))
    upper = angle_of((knee[0] - joint[0], knee[1] - joint[1]))
    lower = angle_of((target[0] - knee[0], target[1] - knee[1]))
    return upper, lower - upper


def unwrapped(keys):
    """Angle keys made continuous, so that a key past 180 degrees is not reached the long way round."""
    out = []
    for t, a in keys:
        if out:
            while a - out[-1][1] > 180:
                a -= 360
            while a - out[-1][1] < -180:
                a += 360
        out.append((t, a))
    return out


def rotate(p, degrees):
    a = math.radians(degrees)
    return (p[0] * math.cos(a) - p[1] * math.sin(a), p[0] * math.sin(a) + p[1] * math.cos(a))


def pedal(phase):
    """The near pedal's point a share `phase` of a turn from the start (the far one is half a turn on)."""
    a = math.radians(CRANK_START + 360 * phase)
    return CRANK[0] + RADIUS * math.cos(a), CRANK[1] + RADIUS * math.sin(a)


def bike_pose(m, times, phases, lean, body_bob):
    """Legs on the pedals, the near hand on the grip, at each key time the pedals' phase given."""
    hx, hy = BIKE_HIP
    joints = {"f": (hx + THIGH_X["f"], hy), "b": (hx + THIGH_X["b"] + BIKE_FAR_THIGH, hy)}
    legs = {k: ([], []) for k in joints}
    for t, ph, bob in zip(times, phases, body_bob):
        for side, offset in (("f", 0), ("b", 0.5)):
            # The knee comes up in front of the hip: clockwise from the hip-to-pedal line.
            up, low = reach((joints[side][0], joints[side][1] + bob), pedal(ph + offset), BIKE_LEG, -1)
            legs[side][0].append((t, up))
            legs[side][1].append((t, low))
    for side in joints:
        m.rot(f"thigh_{side}", unwrapped(legs[side][0]), "linear")
        m.rot(f"shin_{side}", unwrapped(legs[side][1]), "linear")
        grown = LEG_GROWTH
        m.scale(f"thigh_{side}", [(0, (grown, grown)), (m.duration, (grown, grown))])
    # The chain wheel and its crank turn with the near pedal.
    m.rot("crank", unwrapped([(t, CRANK_START + 360 * ph) for t, ph in zip(times, phases)]), "linear")
    m.show("crank", [(0, "bike_crank")])
    m.move("thigh_b", [(0, (BIKE_FAR_THIGH, 0)), (m.duration, (BIKE_FAR_THIGH, 0))])
    m.move("hip", [(t, (hx, hy - HIP_Y + bob)) for t, bob in zip(times, body_bob)], "linear")
    m.rot("body", [(0, lean), (m.duration, lean)])
    # The near hand stays on its grip however the body bobs.
    arm_keys, fore_keys = [], []
    for t, bob in zip(times, body_bob):
        sx, sy = rotate(SHOULDER["f"], lean)
        shoulder = (hx + sx, hy + BODY_Y + sy + bob)
        up, low = reach(shoulder, GRIP, ARM, 1)
        arm_keys.append((t, up - lean))
        fore_keys.append((t, low))
    m.rot("arm_f", unwrapped(arm_keys), "linear")
    m.rot("forearm_f", unwrapped(fore_keys), "linear")
    # The far arm reaches for its grip behind the body.
    m.rot("arm_b", [(0, -62 - lean), (m.duration, -62 - lean)])
    m.rot("forearm_b", [(0, -30), (m.duration, -30)])
    # The far leg stays behind the chain wheel and the body; the near leg is in front of everything,
    # the near arm too, so the pedalling foot is never covered.
    m.order([(0, {"thigh_f": 19, "shin_f": 19})])
    return m


def bike_idle(d=2.6):
    """Sitting on the bike, feet on the still pedals, ready to go: breath, a blink, an ear flick."""
    m = Motion(d)
    n = 4
    times = [d * i / n for i in range(n + 1)]
    bike_pose(m, times, [0] * (n + 1), BIKE_LEAN, [0, 0.006, 0.01, 0.006, 0])
    m.loop("head", "rotate", [-1.5, 2], phase=0.25)
    m.loop("tail", "rotate", [-4, 4], phase=0.4)
    m.rot("ear_f", [(0, 0), (1.7, 0), (1.8, -16), (1.92, 7), (2.05, -3), (2.2, 0), (d, 0)])
    m.face(brows="joy", mouth="joy", blinks=(1.1,))
    return m


def bike_pedal(d=1.0):
    """One turn of the pedals; the scene runs it faster as the indicator fills. The body dips a
    little as each foot pushes down, and the ears and tail bob a beat behind."""
    m = Motion(d)
    n = 16
    times = [d * i / n for i in range(n + 1)]
    phases = [i / n for i in range(n + 1)]
    bob = [-0.02 * abs(math.sin(2 * math.pi * p)) for p in phases]
    bike_pose(m, times, phases, BIKE_LEAN + 4, bob)
    m.rot("head", [(0, 2), (d * 0.25, -2), (d * 0.5, 2), (d * 0.75, -2), (d, 2)])
    m.rot("ear_f", [(0, 6), (d * 0.3, -8), (d * 0.55, 6), (d * 0.8, -8), (d, 6)])
    m.rot("ear_b", [(0, -4), (d * 0.32, 7), (d * 0.57, -4), (d * 0.82, 7), (d, -4)])
    m.rot("tail", [(0, 6), (d * 0.5, -6), (d, 6)])
    m.face(eyes="joy", brows="joy", mouth="joy")
    return m


# Arms held out to the sides like wings, elbows bent up, out of the hoop's way and clear of the face.
HOOP_ARMS = {"arm_f": -95, "forearm_f": -40, "arm_b": 95, "forearm_b": 40}


def hoop_idle(d=2.6):
    """Standing inside the hoop that lies round his feet, looking forward to it."""
    m = stand(d)
    m.rot("head", [(0, 0), (1.0, 8), (1.8, 8), (d, 0)], SLOW)
    m.face(brows="joy", mouth="joy", blinks=(0.6, 2.0))
    return m


def hoop_pick_up(d=1.0):
    """Down into a squat, hands to the hoop at his feet, and up again with it to the waist, where the
    arms let go and rise. The scene keeps the hoop at the hands' height meanwhile."""
    m = Motion(d)
    m.move("hip", [(0, (0, 0)), (0.3, (0, -0.38)), (0.45, (0, -0.38)), (0.8, (0, 0.02)), (d, (0, 0))], EASE)
    m.rot("thigh_f", [(0, 0), (0.3, -62), (0.45, -62), (0.8, -4), (d, 0)], EASE)
    m.rot("shin_f", [(0, 0), (0.3, 80), (0.45, 80), (0.8, 6), (d, 0)], EASE)
    m.rot("thigh_b", [(0, 0), (0.3, -54), (0.45, -54), (0.8, -2), (d, 0)], EASE)
    m.rot("shin_b", [(0, 0), (0.3, 72), (0.45, 72), (0.8, 4), (d, 0)], EASE)
    m.rot("body", [(0, 0), (0.3, 22), (0.45, 22), (0.8, 0), (d, 0)], EASE)
    m.rot("arm_f", [(0, -8), (0.3, -30), (0.45, -30), (0.8, -10), (d, HOOP_ARMS["arm_f"])], EASE)
    m.rot("arm_b", [(0, 10), (0.3, -20), (0.45, -20), (0.8, 12), (d, HOOP_ARMS["arm_b"])], EASE)
    m.rot("forearm_f", [(0, -6), (0.45, -10), (d, HOOP_ARMS["forearm_f"])])
    m.rot("forearm_b", [(0, 6), (0.45, 10), (d, HOOP_ARMS["forearm_b"])])
    m.rot("ear_f", [(0, 0), (0.35, 10), (0.85, -10), (d, 0)])
    m.face(brows="joy", mouth="joy")
    return m


def hoop_spin(d, sway, bounce, joy):
    """One turn of the hoop round the waist: the hips push it round, swaying against it. Quicker
    bands are shorter turns with a bigger sway and a happier face."""
    m = Motion(d)
    n = 8
    tv = [(d * i / n, i / n) for i in range(n + 1)]
    # The hoop's far side is where it presses; the hips lean the other way, half a turn on.
    m.move("hip", [(t, (-sway * math.cos(2 * math.pi * p), bounce * abs(math.sin(2 * math.pi * p)))) for t, p in tv])
    m.rot("body", [(t, 3 * math.sin(2 * math.pi * p)) for t, p in tv])
    m.rot("thigh_f", [(t, -4 + 4 * math.cos(2 * math.pi * p)) for t, p in tv])
    m.rot("thigh_b", [(t, 4 + 4 * math.cos(2 * math.pi * p)) for t, p in tv])
    m.rot("shin_f", [(t, 6 - 6 * math.cos(2 * math.pi * p)) for t, p in tv])
    m.rot("shin_b", [(t, 4 - 4 * math.cos(2 * math.pi * p)) for t, p in tv])
    for bone, a in HOOP_ARMS.items():
        m.rot(bone, [(t, a + (4 if bone.endswith("_f") else -4) * math.sin(2 * math.pi * p)) for t, p in tv])
    m.rot("head", [(t, -3 * math.sin(2 * math.pi * p)) for t, p in tv])
    m.rot("ear_f", [(t, 10 * math.sin(2 * math.pi * (p - 0.15))) for t, p in tv])
    m.rot("ear_b", [(t, -9 * math.sin(2 * math.pi * (p - 0.18))) for t, p in tv])
    m.rot("tail", [(t, 10 * math.cos(2 * math.pi * (p - 0.2))) for t, p in tv])
    m.face(eyes="joy" if joy else "open", brows="joy", mouth="joy")
    return m


def hoop_put_down(d=1.2):
    """The hoop slows and slides down to the feet; arms come down, a happy breath."""
    m = Motion(d)
    m.move("hip", [(0, (0, 0)), (0.4, (0, -0.06)), (d, (0, 0))], EASE)
    m.rot("arm_f", [(0, HOOP_ARMS["arm_f"]), (0.5, -60), (d, -8)], EASE)
    m.rot("arm_b", [(0, HOOP_ARMS["arm_b"]), (0.5, 60), (d, 10)], EASE)
    m.rot("forearm_f", [(0, HOOP_ARMS["forearm_f"]), (d, -6)])
    m.rot("forearm_b", [(0, HOOP_ARMS["forearm_b"]), (d, 6)])
    m.rot("head", [(0, 0), (0.4, 10), (d, 0)])
    m.rot("ear_f", [(0, 0), (0.5, 12), (0.9, -6), (d, 0)])
    m.face(eyes="joy", brows="joy", mouth="joy")
    return m


def arm_on_bar(shoulder, hand, bend):
    """The upper arm's and forearm's angles and the upper arm's length scale (the forearm follows it)
    that put the hand on the bar: straight and stretched evenly when the bar is out of reach, bent
    at the elbow towards `bend` (as for `reach`) when it is not."""
    stretch = math.hypot(hand[0] - shoulder[0], hand[1] - shoulder[1]) / (ARM[0] + ARM[1])
    if stretch > 1:
        return angle_of((hand[0] - shoulder[0], hand[1] - shoulder[1])), 0.0, stretch
    upper, lower = reach(shoulder, hand, ARM, bend)
    return upper, lower, 1.0


def hang_pose(m, times, lifts, legs=(-6, 10, -2, 8)):
    """Hands on the bar, the body pulled up by `lift` above the hang at each key. A stretched arm is
    straight, so its length scale shears nothing; a bent one has its own length."""
    for side in ("f", "b"):
        arm, fore, arm_len, fore_len = [], [], [], []
        for t, lift in zip(times, lifts):
            lx, ly = SHOULDER_LIFT[side]
            shoulder = (SHOULDER[side][0] + lx, HIP_Y + HANG + lift + BODY_Y + SHOULDER[side][1] + ly)
            # The elbows go out, away from the head: the near one forward, the far one back.
            upper, lower, stretch = arm_on_bar(shoulder, (BAR_HANDS[side], BAR_Y), 1 if side == "f" else -1)
            arm.append((t, upper))
            fore.append((t, lower))
            arm_len.append((t, (1, stretch)))
            fore_len.append((t, (1, 1)))
        m.rot(f"arm_{side}", unwrapped(arm), "linear")
        m.rot(f"forearm_{side}", unwrapped(fore), "linear")
        m.scale(f"arm_{side}", arm_len, "linear")
        m.scale(f"forearm_{side}", fore_len, "linear")
        m.move(f"arm_{side}", [(times[0], SHOULDER_LIFT[side]), (times[-1], SHOULDER_LIFT[side])], "linear")
    m.move("hip", [(t, (0, HANG + lift)) for t, lift in zip(times, lifts)], "linear")
    tf, sf, tb, sb = legs
    m.rot("thigh_f", [(t, tf - 30 * lift) for t, lift in zip(times, lifts)], "linear")
    m.rot("shin_f", [(t, sf + 40 * lift) for t, lift in zip(times, lifts)], "linear")
    m.rot("thigh_b", [(t, tb - 26 * lift) for t, lift in zip(times, lifts)], "linear")
    m.rot("shin_b", [(t, sb + 34 * lift) for t, lift in zip(times, lifts)], "linear")
    # Hanging, nothing stands on the ground to cast a shadow under the feet.
    return m


def ladder_hang(d=2.6):
    """Hanging from the bar, legs dangling a little, breathing, ready to pull."""
    m = Motion(d)
    n = 4
    times = [d * i / n for i in range(n + 1)]
    hang_pose(m, times, [0, 0.01, 0.02, 0.01, 0])
    m.rot("tail", [(0, -4), (d / 2, 6), (d, -4)])
    m.rot("head", [(0, -4), (d / 2, -1), (d, -4)])
    m.rot("ear_f", [(0, 0), (1.7, 0), (1.8, -14), (1.92, 6), (2.1, 0), (d, 0)])
    m.face(brows="calm", mouth="calm", blinks=(0.9, 2.0))
    return m


def ladder_pull(d, height, joy):
    """One pull-up: up until the bar is under the chin, a breath at the top, down again. Later
    bands are quicker and higher."""
    m = Motion(d)
    n = 12
    times = [d * i / n for i in range(n + 1)]
    lifts = [height * (0.5 - 0.5 * math.cos(2 * math.pi * i / n)) for i in range(n + 1)]
    hang_pose(m, times, lifts)
    m.rot("head", [(0, -4), (d * 0.5, -10), (d, -4)])
    m.rot("ear_f", [(0, 4), (d * 0.55, -10), (d, 4)])
    m.rot("ear_b", [(0, -3), (d * 0.58, 8), (d, -3)])
    m.rot("tail", [(0, -6), (d * 0.5, 10), (d, -6)])
    if joy:
        m.face(eyes="joy", brows="joy", mouth="joy")
    else:
        # Effort on the way up, a smile at the top.
        m.face(brows="sad", mouth="calm")
        m.show("mouth", [(0, "mouth_calm"), (d * 0.45, "mouth_joy"), (d * 0.8, "mouth_calm")])
    return m


def ladder_drop(d=1.4):
    """Letting go: a drop to the ground, knees soft on landing, then up straight and proud."""
    m = Motion(d)
    times = [0, 0.12]
    hang_pose(m, times, [0.05, 0.08])
    lets_go = 0.16
    # The hands open off the bar and the arms come down in front, the short way round.
    near, far = m.bones["arm_f"]["rotate"][0]["angle"], m.bones["arm_b"]["rotate"][0]["angle"]
    m.rot("arm_f", [(0, near), (lets_go, near + 6), (0.5, -30), (0.9, -8), (d, -8)], OUT)
    m.rot("arm_b", [(0, far), (lets_go, far - 6), (0.5, 30), (0.9, 10), (d, 10)], OUT)
    bent_f, bent_b = m.bones["forearm_f"]["rotate"][0]["angle"], m.bones["forearm_b"]["rotate"][0]["angle"]
    m.rot("forearm_f", unwrapped([(0, bent_f), (lets_go, bent_f), (0.5, -10), (d, -6)]))
    m.rot("forearm_b", unwrapped([(0, bent_b), (lets_go, bent_b), (0.5, 10), (d, 6)]))
    # The stretched arms spring back to their own length as the hands let go.
    for side in ("f", "b"):
        for bone in (f"arm_{side}", f"forearm_{side}"):
            held = m.bones[bone]["scale"][0]
            length = (held["x"], held["y"])
            m.scale(bone, [(0, length), (lets_go, length), (0.4, (1, 1)), (d, (1, 1))], OUT)
        lifted = SHOULDER_LIFT[side]
        m.move(f"arm_{side}", [(0, lifted), (lets_go, lifted), (0.4, (0, 0)), (d, (0, 0))], OUT)
    m.move("hip", [(0, (0, HANG + 0.05)), (lets_go, (0, HANG + 0.08)), (0.42, (0, -0.02)), (0.55, (0, -0.16)),
                   (0.85, (0, 0.02)), (d, (0, 0))], EASE)
    m.rot("thigh_f", [(0, -6), (0.42, -6), (0.55, -36), (0.85, -2), (d, 0)])
    m.rot("shin_f", [(0, 10), (0.42, 10), (0.55, 50), (0.85, 2), (d, 0)])
    m.rot("thigh_b", [(0, -2), (0.42, -2), (0.55, -30), (0.85, 0), (d, 0)])
    m.rot("shin_b", [(0, 8), (0.42, 8), (0.55, 44), (0.85, 0), (d, 0)])
    m.scale("body", [(0, (1, 1)), (0.55, (1.05, 0.94)), (0.8, (0.98, 1.03)), (d, (1, 1))])
    m.rot("ear_f", [(0, 0), (0.45, -16), (0.6, 14), (0.9, -4), (d, 0)])
    m.rot("ear_b", [(0, 0), (0.47, 12), (0.62, -12), (0.92, 4), (d, 0)])
    m.face(eyes="joy", brows="joy", mouth="joy")
    return m


def motions():
    """The motions by their own names, and the names the scenes ask for."""
    found = {
        "bike_idle": bike_idle(),
        "bike_pedal": bike_pedal(),
        "hoop_idle": hoop_idle(),
        "hoop_pick_up": hoop_pick_up(),
        "hoop_spin_1": hoop_spin(1.0, 0.05, 0.01, False),
        "hoop_spin_2": hoop_spin(0.8, 0.07, 0.015, False),
        "hoop_spin_3": hoop_spin(0.6, 0.09, 0.02, True),
        "hoop_spin_4": hoop_spin(0.42, 0.11, 0.025, True),
        "hoop_put_down": hoop_put_down(),
        "bar_hang": ladder_hang(),
        "bar_pull_1": ladder_pull(1.2, 0.3, False),
        "bar_pull_2": ladder_pull(0.95, 0.38, False),
        "bar_pull_3": ladder_pull(0.75, 0.45, True),
        "bar_drop": ladder_drop(),
    }
    aliases = {
        "velo_idle": "bike_idle", "velo_idle_2": "bike_pedal",
        "abuse_hup_idle": "hoop_idle", "abuse_hup_rotates_0": "hoop_pick_up",
        "abuse_hup_rotates_1_slowly": "hoop_spin_1", "abuse_hup_rotates_2_so-so": "hoop_spin_2",
        "abuse_hup_rotates_3_quickly": "hoop_spin_3", "abuse_hup_rotates_4_quickly": "hoop_spin_4",
        "abuse_hup_rotates_2": "hoop_put_down",
        "ladder_0": "bar_hang", "ladder_1": "bar_pull_1", "ladder_2": "bar_pull_2", "ladder_3": "bar_pull_3",
        "ladder_dawn": "bar_drop",
    }
    return found, aliases
