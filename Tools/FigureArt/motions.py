"""The shared motions of the two-legged rig, written once and used by every figure.

Angles are degrees added to the setup pose, where limbs hang straight down: a positive angle turns
counter-clockwise. Figures face left, so the front ("_f") arm swings forward with a negative angle
and a positive head angle nods the face down. Translations are in units.
"""

import copy

SLOW, EASE, OUT, IN = "inOutSine", "inOutQuad", "outQuad", "inQuad"


def keys(bone_kind, times_values, curve=SLOW):
    """[(t, v), ...] -> keys; v is an angle, or (x, y) for translate and scale."""
    out = []
    for t, v in times_values:
        k = {"time": round(t, 3)}
        if bone_kind == "rotate":
            k["angle"] = round(v, 2)
        else:
            k["x"], k["y"] = round(v[0], 3), round(v[1], 3)
        if curve != "linear":
            k["curve"] = curve
        out.append(k)
    return out


class Motion:
    def __init__(self, duration):
        self.duration = duration
        self.bones = {}
        self.slots = {}

    def rot(self, bone, tv, curve=SLOW):
        self.bones.setdefault(bone, {})["rotate"] = keys("rotate", tv, curve)
        return self

    def move(self, bone, tv, curve=SLOW):
        self.bones.setdefault(bone, {})["translate"] = keys("translate", tv, curve)
        return self

    def scale(self, bone, tv, curve=SLOW):
        self.bones.setdefault(bone, {})["scale"] = keys("scale", tv, curve)
        return self

    def show(self, slot, tn):
        self.slots.setdefault(slot, {})["attachment"] = [{"time": round(t, 3), "name": n} for t, n in tn]
        return self

    def loop(self, bone, kind, values, curve=SLOW, phase=0.0):
        """Values spread evenly over the duration and back to the first, shifted by `phase` (0..1) so
        that ears and tails lag behind what carries them."""
        n = len(values)
        shift = int(round(phase * n)) % n
        values = values[shift:] + values[:shift]
        tv = [(self.duration * i / n, v) for i, v in enumerate(values)] + [(self.duration, values[0])]
        if kind == "rotate":
            return self.rot(bone, tv, curve)
        if kind == "scale":
            return self.scale(bone, tv, curve)
        return self.move(bone, tv, curve)

    def face(self, eyes="open", brows="calm", mouth="calm", cheeks="cheeks_pink", sweat="", blinks=()):
        eye_keys = [(0, f"eyes_{eyes}")]
        for t in blinks:
            eye_keys += [(t, "eyes_blink"), (t + 0.12, f"eyes_{eyes}")]
        self.show("eyes", eye_keys)
        self.show("brows", [(0, f"brows_{brows}")])
        if mouth is not None:
            self.show("mouth", [(0, f"mouth_{mouth}")])
        self.show("cheeks", [(0, cheeks)])
        self.show("sweat", [(0, sweat)])
        # A figure lying down is on a bed, which casts its own shadow; the floor shadow would stand on end.
        self.show("shadow", [(0, "" if getattr(self, "lying", False) else "shadow")])
        return self

    def order(self, keys_):
        """[(t, moved)] -> draw-order keys; `moved` maps slot to places moved, {} is the setup order."""
        self.draw = [{"time": round(t, 3), "offsets": [{"slot": k, "offset": v} for k, v in moved.items()]}
                     for t, moved in keys_]
        return self

    def json(self):
        out = {"duration": round(self.duration, 3)}
        if self.bones:
            out["bones"] = self.bones
        if self.slots:
            out["slots"] = self.slots
        if getattr(self, "draw", None):
            out["drawOrder"] = self.draw
        return out


def hatted(m, on=True):
    m = copy.deepcopy(m)
    m.show("hat", [(0, "hat" if on else "")])
    return m


# Poses shared by several motions.
ARMS_REST = {"arm_f": -8, "arm_b": 10, "forearm_f": -6, "forearm_b": 6}
# Seated: thighs level and forward, shins straight down, the hip lowered by a shin's length so that
# the feet rest on the floor and the bottom on a seat about a third of a unit high.
SIT = {"thigh_f": -90, "thigh_b": -86, "shin_f": 90, "shin_b": 86}
SIT_HIP = (0.06, -0.56)
# A sitter's thighs come toward us, in front of the belly; the front arm still rests over them.
LAP = {"thigh_b": 3, "shin_b": 3, "thigh_f": 3, "shin_f": 3}


def stand(d=2.6):
    m = Motion(d)
    m.loop("body", "scale", [(1, 1), (1.015, 1.025)])
    m.loop("hip", "translate", [(0, 0), (0, 0.008)])
    m.loop("head", "rotate", [-1.5, 2], phase=0.25)
    m.loop("arm_f", "rotate", [-8, -11], phase=0.2)
    m.loop("arm_b", "rotate", [10, 13], phase=0.2)
    m.loop("forearm_f", "rotate", [-6, -10], phase=0.3)
    m.loop("forearm_b", "rotate", [6, 9], phase=0.3)
    m.loop("tail", "rotate", [-4, 5], phase=0.4)
    # An ear flick late in the loop; the other ear barely follows.
    m.rot("ear_f", [(0, 0), (1.7, 0), (1.8, -16), (1.92, 7), (2.05, -3), (2.2, 0), (d, 0)])
    m.rot("ear_b", [(0, 0), (1.78, 0), (1.9, 6), (2.1, 0), (d, 0)])
    m.face(blinks=(1.2,))
    return m


def walk(d=0.8, lean=-4, stride=24, lift=0.05, arms=22):
    m = Motion(d)
    q = d / 4
    m.rot("thigh_f", [(0, -stride), (2 * q, stride), (d, -stride)], EASE)
    m.rot("thigh_b", [(0, stride), (2 * q, -stride), (d, stride)], EASE)
    # The knee bends as the leg swings forward, and is straight while the foot is on the floor.
    m.rot("shin_f", [(0, 6), (q, 0), (2 * q, 4), (3 * q, 34), (d, 6)])
    m.rot("shin_b", [(0, 4), (q, 34), (2 * q, 6), (3 * q, 0), (d, 4)])
    m.move("hip", [(0, (0, 0)), (q, (0, lift)), (2 * q, (0, 0)), (3 * q, (0, lift)), (d, (0, 0))])
    m.rot("body", [(0, lean), (q, lean - 2), (2 * q, lean), (3 * q, lean - 2), (d, lean)])
    m.rot("arm_f", [(0, arms), (2 * q, -arms), (d, arms)], EASE)
    m.rot("arm_b", [(0, -arms), (2 * q, arms), (d, -arms)], EASE)
    m.rot("forearm_f", [(0, -4), (2 * q, -24), (d, -4)], EASE)
    m.rot("forearm_b", [(0, -24), (2 * q, -4), (d, -24)], EASE)
    m.rot("head", [(0, 2), (q + 0.05, -2), (2 * q, 2), (3 * q + 0.05, -2), (d, 2)])
    m.rot("ear_f", [(0, 4), (q + 0.1, -8), (2 * q, 4), (3 * q + 0.1, -8), (d, 4)])
    m.rot("ear_b", [(0, -3), (q + 0.12, 7), (2 * q, -3), (3 * q + 0.12, 7), (d, -3)])
    m.rot("tail", [(0, 8), (2 * q, -10), (d, 8)], EASE)
    m.face()
    return m


def talk(d=1.2):
    m = stand(d * 2)
    m.duration = d * 2
    m.rot("head", [(0, 0), (0.3, 3), (0.7, -2), (1.2, 2), (1.7, -3), (2.4, 0)])
    m.rot("arm_f", [(0, -8), (0.4, -46), (0.9, -40), (1.4, -52), (2.0, -12), (2.4, -8)])
    m.rot("forearm_f", [(0, -6), (0.4, -60), (0.9, -44), (1.4, -64), (2.0, -10), (2.4, -6)])
    m.face(blinks=(1.6,), mouth=None)
    # Mouth shapes that follow a spoken rhythm rather than a metronome.
    shapes = [(0, "open"), (0.12, "mid"), (0.22, "calm"), (0.32, "open"), (0.5, "mid"), (0.6, "open"),
              (0.74, "calm"), (0.92, "mid"), (1.02, "open"), (1.16, "calm"), (1.3, "open"), (1.42, "mid"),
              (1.56, "open"), (1.7, "calm"), (1.88, "mid"), (2.0, "open"), (2.14, "mid"), (2.26, "calm")]
    m.show("mouth", [(t, f"mouth_{n}") for t, n in shapes])
    return m


def cheer(d=1.2):
    m = Motion(d)
    # Wind-up crouch, jump with both arms up, land, settle.
    m.move("hip", [(0, (0, 0)), (0.16, (0, -0.08)), (0.42, (0, 0.34)), (0.62, (0, 0.3)), (0.8, (0, -0.06)),
                   (1.0, (0, 0.02)), (d, (0, 0))], OUT)
    m.move("root", [(0, (0, 0)), (d, (0, 0))])
    m.scale("body", [(0, (1, 1)), (0.16, (1.06, 0.93)), (0.36, (0.95, 1.07)), (0.8, (1.06, 0.94)),
                     (1.0, (1, 1))])
    m.rot("thigh_f", [(0, 0), (0.16, -18), (0.42, -30), (0.7, -20), (0.84, -10), (d, 0)])
    m.rot("shin_f", [(0, 0), (0.16, 24), (0.42, 50), (0.7, 26), (0.84, 14), (d, 0)])
    m.rot("thigh_b", [(0, 0), (0.16, -12), (0.42, 14), (0.7, 6), (0.84, -6), (d, 0)])
    m.rot("shin_b", [(0, 0), (0.16, 20), (0.42, 40), (0.7, 20), (0.84, 10), (d, 0)])
    m.rot("arm_f", [(0, -8), (0.16, 10), (0.38, -150), (0.62, -160), (0.86, -140), (d, -130)], OUT)
    m.rot("arm_b", [(0, 10), (0.16, -8), (0.38, 150), (0.62, 162), (0.86, 140), (d, 132)], OUT)
    m.rot("forearm_f", [(0, 0), (0.38, -20), (0.62, 10), (d, -16)])
    m.rot("forearm_b", [(0, 0), (0.38, 20), (0.62, -10), (d, 16)])
    m.rot("head", [(0, 0), (0.16, 6), (0.42, -8), (0.8, 4), (d, -4)])
    m.rot("ear_f", [(0, 0), (0.22, 14), (0.5, -18), (0.86, 12), (d, 0)])
    m.rot("ear_b", [(0, 0), (0.24, -12), (0.52, 16), (0.88, -10), (d, 0)])
    m.rot("tail", [(0, 0), (0.2, -14), (0.5, 22), (0.9, -10), (d, 6)])
    m.face(eyes="joy", brows="joy", mouth="joy")
    return m


def grieve(d=2.2):
    m = Motion(d)
    m.rot("head", [(0, 4), (0.5, 14), (1.4, 12), (d, 14)], SLOW)
    m.rot("body", [(0, 2), (0.6, 6), (1.4, 5), (d, 6)])
    m.scale("body", [(0, (1, 1)), (0.6, (1.03, 0.96)), (1.2, (1.02, 0.98)), (1.8, (1.03, 0.96)), (d, (1.03, 0.96))])
    m.rot("arm_f", [(0, -4), (0.6, 6), (d, 4)])
    m.rot("arm_b", [(0, 6), (0.6, -4), (d, -2)])
    m.rot("forearm_f", [(0, 0), (0.6, 10), (d, 8)])
    m.rot("ear_f", [(0, 0), (0.7, 26), (1.2, 22), (d, 26)])
    m.rot("ear_b", [(0, 0), (0.8, -24), (1.3, -20), (d, -24)])
    m.rot("tail", [(0, 0), (0.9, -22), (d, -20)])
    m.move("hip", [(0, (0, 0)), (0.6, (0, -0.02)), (d, (0, -0.02))])
    m.face(eyes="sad", brows="sad", mouth="sad")
    return m


def sit_pose(m, d, breathe=True):
    for bone, a in SIT.items():
        m.rot(bone, [(0, a), (d, a)])
    m.order([(0, LAP)])
    m.move("hip", [(0, SIT_HIP), (d, SIT_HIP)])
    m.rot("arm_f", [(0, -20), (d, -20)])
    m.rot("forearm_f", [(0, -36), (d, -36)])
    m.rot("arm_b", [(0, -6), (d, -6)])
    m.rot("forearm_b", [(0, -30), (d, -30)])
    if breathe:
        m.loop("body", "scale", [(1, 1), (1.015, 1.025)])
        m.loop("head", "rotate", [-1.5, 2], phase=0.25)
        m.loop("tail", "rotate", [-4, 4], phase=0.4)
        m.rot("ear_f", [(0, 0), (d * 0.6, 0), (d * 0.64, -14), (d * 0.7, 6), (d * 0.78, 0), (d, 0)])
    return m


def sit(d=2.6):
    m = sit_pose(Motion(d), d)
    m.face(blinks=(1.3,))
    return m


def sit_down(d=0.8):
    m = Motion(d)
    # A lean forward over the feet, then down onto the seat, then a small settle.
    for bone, a in SIT.items():
        m.rot(bone, [(0, 0), (0.2, a * 0.25), (0.6, a * 1.05), (d, a)], EASE)
    m.move("hip", [(0, (0, 0)), (0.2, (0, -0.06)), (0.6, (SIT_HIP[0], SIT_HIP[1] - 0.03)), (d, SIT_HIP)], EASE)
    m.rot("body", [(0, 0), (0.24, 14), (0.6, 4), (d, 0)])
    m.rot("arm_f", [(0, -8), (0.3, -40), (d, -20)])
    m.rot("forearm_f", [(0, -6), (0.3, -20), (d, -36)])
    m.rot("arm_b", [(0, 10), (0.3, -30), (d, -6)])
    m.rot("forearm_b", [(0, 6), (d, -30)])
    m.rot("ear_f", [(0, 0), (0.3, -6), (0.66, 12), (d, 0)])
    m.rot("tail", [(0, 0), (0.4, 16), (d, 0)])
    m.order([(0, {}), (0.4, LAP)])
    m.face()
    return m


def stand_up(d=0.8):
    m = Motion(d)
    for bone, a in SIT.items():
        m.rot(bone, [(0, a), (0.2, a * 1.04), (0.6, a * 0.05), (d, 0)], EASE)
    m.move("hip", [(0, SIT_HIP), (0.2, (SIT_HIP[0], SIT_HIP[1] - 0.02)), (0.6, (0, 0.03)), (d, (0, 0))], EASE)
    m.rot("body", [(0, 0), (0.22, 18), (0.6, -2), (d, 0)])
    m.rot("arm_f", [(0, -20), (0.22, -44), (d, -8)])
    m.rot("arm_b", [(0, -6), (0.22, -36), (d, 10)])
    m.rot("forearm_f", [(0, -36), (d, -6)])
    m.rot("forearm_b", [(0, -30), (d, 6)])
    m.rot("ear_f", [(0, 0), (0.4, 14), (0.7, -6), (d, 0)])
    m.order([(0, LAP), (0.4, {})])
    m.face()
    return m


def tremble(d=0.4, seated=False):
    m = Motion(d)
    if seated:
        sit_pose(m, d, breathe=False)
    # A quick side-to-side shiver of the whole upper body, fast enough to read as shaking.
    m.rot("body", [(0, -3), (0.1, 3), (0.2, -3), (0.3, 3), (d, -3)], "linear")
    m.move("body", [(i * d / 8, ((-0.025 if i % 2 == 0 else 0.025), 0)) for i in range(8)] + [(d, (-0.025, 0))],
           "linear")
    m.rot("head", [(0, 6), (0.05, 3), (0.15, 8), (0.25, 3), (0.35, 8), (d, 6)], "linear")
    m.move("face", [(0, (0, 0)), (0.1, (0.01, 0)), (0.2, (-0.01, 0)), (0.3, (0.01, 0)), (d, (0, 0))], "linear")
    m.rot("arm_f", [(0, -34), (0.1, -30), (0.2, -34), (0.3, -30), (d, -34)], "linear")
    m.rot("forearm_f", [(0, -120), (d, -120)])
    m.rot("arm_b", [(0, -26), (0.1, -22), (0.2, -26), (0.3, -22), (d, -26)], "linear")
    m.rot("forearm_b", [(0, -110), (d, -110)])
    m.rot("ear_f", [(0, 30), (0.12, 24), (0.24, 32), (d, 30)])
    m.rot("ear_b", [(0, -28), (0.14, -22), (0.26, -30), (d, -28)])
    m.rot("tail", [(0, -30), (0.2, -24), (d, -30)])
    if not seated:
        m.move("hip", [(0, (0, -0.04)), (d, (0, -0.04))])
        m.rot("thigh_f", [(0, -8), (d, -8)])
        m.rot("shin_f", [(0, 14), (d, 14)])
        m.rot("thigh_b", [(0, -6), (d, -6)])
        m.rot("shin_b", [(0, 12), (d, 12)])
    m.face(eyes="fear", brows="fear", mouth="fear", sweat="sweat")
    return m


def lie_pose(m, d):
    # Sitting up in bed against the pillow, legs stretched out under the blanket toward the foot:
    # a figure turned on its side reads as fallen over, one propped up reads as a patient.
    m.lying = True
    m.rot("thigh_f", [(0, -90), (d, -90)])
    m.rot("thigh_b", [(0, -88), (d, -88)])
    m.rot("shin_f", [(0, 0), (d, 0)])
    m.rot("shin_b", [(0, 0), (d, 0)])
    m.order([(0, LAP)])
    m.move("hip", [(0, SIT_HIP), (d, SIT_HIP)])
    m.rot("body", [(0, -7), (d, -7)])
    m.rot("arm_f", [(0, -18), (d, -18)])
    m.rot("forearm_f", [(0, -40), (d, -40)])
    m.rot("arm_b", [(0, -4), (d, -4)])
    m.rot("forearm_b", [(0, -34), (d, -34)])
    m.loop("body", "scale", [(1, 1), (1.015, 1.03)])
    m.loop("head", "rotate", [4, 8], phase=0.25)
    m.loop("tail", "rotate", [-3, 3], phase=0.4)
    m.rot("ear_f", [(0, 0), (d * 0.55, 0), (d * 0.6, -12), (d * 0.66, 5), (d * 0.74, 0), (d, 0)])
    return m


def lie(d=3.0, ill=False):
    m = lie_pose(Motion(d), d)
    if ill:
        m.face(eyes="ill", brows="ill", mouth="ill", cheeks="cheeks_fever", blinks=(1.0, 2.2))
    else:
        m.face(blinks=(1.6,))
    return m


def hand_to_mouth(m, t0, t1, t2, t3):
    m.rot("arm_f", [(0, -8), (t0, -8), (t1, -58), (t2, -58), (t3, -8)], EASE)
    m.rot("forearm_f", [(0, -6), (t0, -6), (t1, -118), (t2, -118), (t3, -6)], EASE)


def eat(d=1.6, lying=False):
    m = Motion(d)
    if lying:
        lie_pose(m, d)
    hand_to_mouth(m, 0.1, 0.45, 0.6, 1.0)
    m.rot("head", [(0, 0), (0.45, 6), (0.7, -2), (0.9, 3), (1.1, -2), (1.3, 3), (d, 0)])
    m.face(eyes="open", brows="joy", mouth=None)
    m.show("mouth", [(0, "mouth_calm"), (0.35, "mouth_open"), (0.6, "mouth_calm"), (0.75, "mouth_mid"),
                     (0.9, "mouth_calm"), (1.05, "mouth_mid"), (1.2, "mouth_calm"), (1.35, "mouth_mid"),
                     (1.5, "mouth_calm")])
    m.show("eyes", [(0, "eyes_open"), (0.9, "eyes_joy"), (1.45, "eyes_open")])
    return m


def drink(d=1.8, lying=False):
    m = Motion(d)
    if lying:
        lie_pose(m, d)
    hand_to_mouth(m, 0.1, 0.5, 1.3, 1.7)
    m.rot("head", [(0, 0), (0.5, -10), (1.3, -12), (1.7, 0), (d, 0)])
    m.face(eyes="open", mouth="calm")
    m.show("eyes", [(0, "eyes_open"), (0.5, "eyes_blink"), (1.35, "eyes_joy"), (d, "eyes_joy")])
    m.show("mouth", [(0, "mouth_calm"), (0.45, "mouth_mid"), (1.35, "mouth_joy"), (d, "mouth_joy")])
    return m


def bounce(d=0.6):
    m = Motion(d)
    m.move("hip", [(0, (0, 0)), (0.08, (0.04, -0.04)), (0.22, (0.14, 0.12)), (0.4, (0.08, -0.02)), (d, (0, 0))], OUT)
    m.scale("body", [(0, (1, 1)), (0.08, (1.1, 0.9)), (0.22, (0.94, 1.06)), (0.4, (1.04, 0.97)), (d, (1, 1))])
    m.rot("body", [(0, 0), (0.1, 10), (0.3, -6), (d, 0)])
    m.rot("arm_f", [(0, -8), (0.1, -50), (0.3, -30), (d, -8)])
    m.rot("arm_b", [(0, 10), (0.1, 60), (0.3, 30), (d, 10)])
    m.rot("ear_f", [(0, 0), (0.14, 20), (0.34, -12), (d, 0)])
    m.rot("ear_b", [(0, 0), (0.16, -18), (0.36, 10), (d, 0)])
    m.face(eyes="fear", brows="fear", mouth="open")
    m.show("eyes", [(0, "eyes_fear"), (0.42, "eyes_open")])
    m.show("mouth", [(0, "mouth_open"), (0.42, "mouth_calm")])
    m.show("brows", [(0, "brows_fear"), (0.42, "brows_calm")])
    return m


def ride(d=0.6):
    m = sit_pose(Motion(d), d, breathe=False)
    m.move("hip", [(0, SIT_HIP), (0.15, (SIT_HIP[0], SIT_HIP[1] + 0.03)), (0.3, SIT_HIP),
                   (0.45, (SIT_HIP[0], SIT_HIP[1] + 0.02)), (d, SIT_HIP)])
    m.rot("arm_f", [(0, -70), (0.3, -66), (d, -70)])
    m.rot("forearm_f", [(0, -10), (d, -10)])
    m.rot("arm_b", [(0, -62), (0.3, -58), (d, -62)])
    m.rot("forearm_b", [(0, -14), (d, -14)])
    m.rot("body", [(0, -6), (0.15, -8), (0.3, -6), (0.45, -8), (d, -6)])
    m.rot("ear_f", [(0, 10), (0.2, 4), (0.4, 12), (d, 10)])
    m.rot("ear_b", [(0, -8), (0.22, -2), (0.42, -10), (d, -8)])
    m.rot("tail", [(0, -10), (0.3, 10), (d, -10)])
    m.face(eyes="joy", brows="joy", mouth="joy")
    return m


def sit_talk():
    m = sit_pose(Motion(2.4), 2.4)
    t = talk()
    m.slots = t.slots
    m.rot("arm_f", [(0, -20), (0.4, -50), (0.9, -44), (1.4, -56), (2.0, -24), (2.4, -20)])
    m.rot("forearm_f", [(0, -36), (0.4, -64), (0.9, -50), (1.4, -70), (2.0, -40), (2.4, -36)])
    return m


def sit_cheer():
    m = sit_pose(Motion(1.2), 1.2, breathe=False)
    c = cheer()
    for bone in ("arm_f", "arm_b", "forearm_f", "forearm_b", "head", "ear_f", "ear_b", "tail"):
        m.bones[bone] = c.bones[bone]
    m.move("hip", [(0, SIT_HIP), (0.2, (SIT_HIP[0], SIT_HIP[1] - 0.03)), (0.45, (SIT_HIP[0], SIT_HIP[1] + 0.08)),
                   (0.8, SIT_HIP), (1.2, SIT_HIP)], OUT)
    m.slots = c.slots
    return m


def sit_ill():
    m = sit_pose(Motion(3.0), 3.0)
    m.face(eyes="ill", brows="ill", mouth="ill", cheeks="cheeks_fever", blinks=(1.2, 2.4))
    m.rot("head", [(0, 8), (1.5, 11), (3.0, 8)])
    return m


def nod(d=1.0):
    """A calm yes: two nods of the head with a smile, the ears following a beat late."""
    m = stand(d)
    m.rot("head", [(0, 0), (0.18, 12), (0.34, -2), (0.52, 11), (0.7, -1), (d, 0)], EASE)
    m.rot("ear_f", [(0, 0), (0.26, 10), (0.42, -6), (0.6, 8), (0.8, -2), (d, 0)])
    m.rot("ear_b", [(0, 0), (0.28, -8), (0.44, 5), (0.62, -7), (0.82, 2), (d, 0)])
    m.face(eyes="joy", brows="joy", mouth="joy")
    return m


def walk_fear(d=0.6):
    """Scurrying away: short quick steps, hunched, the fear face."""
    m = walk(d, lean=-12, stride=20, lift=0.04, arms=10)
    m.rot("arm_f", [(0, -40), (d / 2, -46), (d, -40)])
    m.rot("forearm_f", [(0, -100), (d, -100)])
    m.rot("arm_b", [(0, -30), (d / 2, -36), (d, -30)])
    m.rot("forearm_b", [(0, -96), (d, -96)])
    m.rot("ear_f", [(0, 28), (d / 2, 22), (d, 28)])
    m.rot("ear_b", [(0, -26), (d / 2, -20), (d, -26)])
    m.face(eyes="fear", brows="fear", mouth="fear", sweat="sweat")
    return m


def sit_puff(d=0.9):
    """Out of breath after exercise: quick deep breaths through an open mouth, head tipped back."""
    m = sit_pose(Motion(d), d, breathe=False)
    m.loop("body", "scale", [(1, 1), (1.05, 1.07)])
    m.loop("hip", "translate", [SIT_HIP, (SIT_HIP[0], SIT_HIP[1] + 0.015)])
    m.loop("head", "rotate", [-6, -10], phase=0.2)
    m.loop("arm_f", "rotate", [-20, -24], phase=0.2)
    m.loop("ear_f", "rotate", [0, 6], phase=0.4)
    m.loop("ear_b", "rotate", [0, -5], phase=0.45)
    m.face(eyes="blink", brows="sad", mouth=None, sweat="sweat")
    m.show("mouth", [(0, "mouth_open"), (d * 0.5, "mouth_mid")])
    return m


def sit_eat(d=1.6):
    """Seated with a treat held up in front of the chest, brought to the mouth for a lick and back."""
    m = eat(d)
    sit_pose(m, d, breathe=False)
    m.rot("arm_f", [(0, -24), (0.1, -24), (0.45, -40), (0.6, -40), (1.0, -24), (d, -24)], EASE)
    m.rot("forearm_f", [(0, -96), (0.1, -96), (0.45, -112), (0.6, -112), (1.0, -96), (d, -96)], EASE)
    return m


def sit_shake(d=0.5):
    """Seated, shaking what the near hand holds up by the ear, delighted with the rattle."""
    m = sit_pose(Motion(d), d, breathe=False)
    m.rot("arm_f", [(0, -100), (d / 4, -112), (d / 2, -100), (3 * d / 4, -112), (d, -100)], EASE)
    m.rot("forearm_f", [(0, -40), (d / 4, -22), (d / 2, -40), (3 * d / 4, -22), (d, -40)], EASE)
    m.rot("head", [(0, -4), (d / 2, -8), (d, -4)])
    m.rot("ear_f", [(0, 0), (d / 4, 8), (d / 2, -4), (3 * d / 4, 8), (d, 0)])
    m.rot("tail", [(0, -8), (d / 2, 8), (d, -8)])
    m.face(eyes="joy", brows="joy", mouth="joy")
    return m


def hand_over(d=1.6):
    """Standing, reaching forward and down to put a cotton pad into a seated patient's hand, and back."""
    m = Motion(d)
    m.loop("tail", "rotate", [-4, 5], phase=0.4)
    m.rot("body", [(0, 0), (0.4, 8), (1.1, 8), (d, 0)], EASE)
    m.rot("arm_f", [(0, -8), (0.4, -58), (1.1, -58), (d, -8)], EASE)
    m.rot("forearm_f", [(0, -6), (0.4, -18), (0.8, -10), (1.1, -18), (d, -6)], EASE)
    m.rot("head", [(0, 0), (0.4, 10), (1.1, 8), (d, 0)])
    m.face(eyes="open", brows="calm", mouth="joy", blinks=(1.2,))
    return m


def sit_hold_arm(d=2.6, start=False):
    """Seated, the near hand pressing a pad to the far upper arm where the injection was: raised
    there once (`start`), then held, calm and a little proud."""
    m = sit_pose(Motion(d), d, breathe=not start)
    if start:
        m.rot("arm_f", [(0, -20), (d, -62)], EASE)
        m.rot("forearm_f", [(0, -36), (d, -112)], EASE)
        m.face(eyes="open", brows="calm", mouth="calm")
    else:
        m.rot("arm_f", [(0, -62), (d / 2, -64), (d, -62)])
        m.rot("forearm_f", [(0, -112), (d / 2, -110), (d, -112)])
        m.face(eyes="open", brows="joy", mouth="joy", blinks=(1.4,))
    return m


def sit_listen(d=1.6):
    """Seated and listening to a tune: swaying from side to side, the head tipped, eyes closed happily."""
    m = sit_pose(Motion(d), d, breathe=False)
    m.rot("body", [(0, -4), (d / 2, 4), (d, -4)])
    m.rot("head", [(0, 8), (d / 2, -6), (d, 8)])
    m.rot("ear_f", [(0, -6), (d / 2, 8), (d, -6)])
    m.rot("ear_b", [(0, 6), (d / 2, -8), (d, 6)])
    m.rot("tail", [(0, -10), (d / 2, 10), (d, -10)])
    m.rot("arm_f", [(0, -20), (d / 4, -30), (d / 2, -20), (3 * d / 4, -30), (d, -20)])
    m.face(eyes="joy", brows="joy", mouth="joy")
    return m


def sit_conduct(d=1.2):
    """Seated and conducting a tune: the near arm beats the time high and wide, the head nods along."""
    m = sit_pose(Motion(d), d, breathe=False)
    m.rot("arm_f", [(0, -120), (d / 4, -80), (d / 2, -130), (3 * d / 4, -90), (d, -120)], EASE)
    m.rot("forearm_f", [(0, -30), (d / 4, -60), (d / 2, -20), (3 * d / 4, -50), (d, -30)], EASE)
    m.rot("arm_b", [(0, -60), (d / 2, -70), (d, -60)])
    m.rot("head", [(0, 0), (d / 4, 6), (d / 2, 0), (3 * d / 4, 6), (d, 0)])
    m.rot("ear_f", [(0, 0), (d / 4, 6), (d / 2, -4), (3 * d / 4, 6), (d, 0)])
    m.face(eyes="joy", brows="joy", mouth="joy")
    return m


def library():
    motions = {
        "stand": stand(),
        "walk": walk(),
        "run": walk(0.5, lean=-10, stride=36, lift=0.09, arms=40),
        "talk": talk(),
        "cheer": cheer(),
        "grieve": grieve(),
        "sit_down": sit_down(),
        "sit": sit(),
        "stand_up": stand_up(),
        "tremble": tremble(),
        "lie": lie(),
        "eat": eat(),
        "drink": drink(),
        "bounce": bounce(),
        "ride": ride(),
        # Variants the scenes ask for that differ in more than a name.
        "walk_tired": walk(1.2, lean=6, stride=16, lift=0.02, arms=8),
        "stand_hat": hatted(stand()),
        "walk_hat": hatted(walk()),
        "talk_hat": hatted(talk()),
        "sit_hat": hatted(sit()),
        "sit_talk": sit_talk(),
        "sit_cheer": sit_cheer(),
        "sit_tremble": tremble(0.4, seated=True),
        "sit_ill": sit_ill(),
        "lie_ill": lie(3.0, ill=True),
        "lie_eat": eat(1.6, lying=True),
        "lie_drink": drink(1.8, lying=True),
        "run_hat": hatted(walk(0.5, lean=-10, stride=36, lift=0.09, arms=40)),
        "nod": nod(),
        "walk_fear": walk_fear(),
        "sit_puff": sit_puff(),
        "sit_eat": sit_eat(),
        "sit_shake": sit_shake(),
        "hand_over": hand_over(),
        "sit_hold_arm_start": sit_hold_arm(0.6, start=True),
        "sit_hold_arm": sit_hold_arm(),
        # The first cabinet's band: the patient listens, the companion conducts in her cap.
        "sit_listen": sit_listen(),
        "sit_conduct": hatted(sit_conduct()),
    }
    aliases = {
        "idel": "stand", "Idle": "stand", "breathes": "stand", "breathing": "stand",
        "idel_hat": "stand_hat", "idle_2_hat": "stand_hat",
        "idle_talk_shapka": "talk_hat",
        "joy": "cheer", "idel_yes": "cheer",
        "sad": "grieve",
        "walk_nout": "walk", "moove": "walk",
        "sits_down_up": "stand_up",
        "sit_idel": "sit", "sit_nout": "sit", "chair_hat_idel": "sit_hat",
        "sit_nout_talk": "sit_talk", "sit_down_talk": "sit_talk",
        "sit_joy": "sit_cheer", "sit_joy2": "sit_cheer", "sit_joy3": "sit_cheer",
        "sit_fear_2": "sit_tremble", "chair_termometr": "sit_ill",
        "lay_idle": "lie", "lay_idle_ill": "lie_ill", "lay_eat_pill": "lie_eat", "lay_drink": "lie_drink",
        "eat_candie": "sit_eat", "eat_candie_1": "sit_eat",
        "idle_talk": "talk", "idle_talk_2": "talk", "speaking": "talk",
        "run_2": "run", "run_blusette_1": "run",
        "sits_down": "sit_down", "chair_2": "sit_down", "sit_nout_0": "sit_down",
        "sit_down_severe_short_wind": "sit_puff",
        "sit_eat_pill": "sit_eat",
        "shake_beanbag": "sit_shake",
        "walk_fear_flipe": "walk_fear",
        "Doc_wata": "hand_over", "sit_idel_wata_1": "sit_hold_arm_start", "sit_idel_wata_2": "sit_hold_arm",
        "listen_music": "sit_listen", "conducts_2": "sit_conduct",
        # The doctor's names for the shared motions.
        "Doc_idle": "stand", "Doc_walk": "walk", "Doc_talk": "talk", "Doc_talk_activ": "talk",
        "Doc_idle_nods_his_head": "nod", "Yes": "nod",
    }
    return {"library": "biped", "animations": {k: v.json() for k, v in motions.items()}, "aliases": aliases}


def angle_at(keys_, t):
    for a, b in zip(keys_, keys_[1:]):
        if a["time"] <= t <= b["time"]:
            u = (t - a["time"]) / (b["time"] - a["time"]) if b["time"] > a["time"] else 0
            return a["angle"] + (b["angle"] - a["angle"]) * u
    return keys_[-1]["angle"] if t > keys_[-1]["time"] else keys_[0]["angle"]


def grip(m, aim):
    """Turns the near hand's grip so that what it holds points where `aim(raised)` says (degrees, the
    prop's own forward axis, 0 = straight ahead) whatever the arm does: without it a raised arm turns
    the nozzle of a syringe back at the holder's own face."""
    arm = m.bones["arm_f"]["rotate"]
    fore = m.bones["forearm_f"]["rotate"]
    body = m.bones.get("body", {}).get("rotate", [{"time": 0, "angle": 0}])
    times = sorted({k["time"] for k in arm + fore})
    tv = []
    for t in times:
        carried = angle_at(arm, t) + angle_at(fore, t) + angle_at(body, t)
        tv.append((t, aim(carried < -60) - carried))
    m.rot("hand_f", tv)


def doctor_motions():
    """The doctor's own: showing a syringe to the children (held up, turned, explained) and giving
    the injection. Showing lasts 6.4 s, longer than the scenes' waits of 5 s and 6 s."""
    show = talk()
    d = 6.4
    show.duration = d
    show.rot("arm_f", [(0, -8), (0.5, -20), (1.0, -112), (2.2, -118), (3.2, -108), (4.4, -116), (5.4, -100),
                       (6.0, -20), (d, -8)])
    show.rot("forearm_f", [(0, -6), (1.0, -40), (2.2, -52), (3.2, -36), (4.4, -48), (5.4, -30), (6.0, -10),
                           (d, -6)])
    show.rot("head", [(0, 0), (1.0, -8), (2.0, -4), (3.0, -10), (4.0, 2), (5.0, -6), (d, 0)])
    show.rot("arm_b", [(0, 10), (1.2, 30), (2.4, 44), (3.6, 24), (4.8, 40), (d, 10)])
    show.rot("forearm_b", [(0, 6), (1.2, -40), (2.4, -70), (3.6, -30), (4.8, -60), (d, 6)])
    mouth = show.slots["mouth"]["attachment"]
    spoken = []
    for rep in range(3):
        for k in mouth:
            t = k["time"] + rep * 2.4
            if t < 5.8:
                spoken.append({"time": round(t, 3), "name": k["name"]})
    spoken.append({"time": 5.8, "name": "mouth_joy"})
    show.slots["mouth"]["attachment"] = spoken
    show.show("eyes", [(0, "eyes_open"), (1.7, "eyes_blink"), (1.82, "eyes_open"), (4.1, "eyes_blink"),
                       (4.22, "eyes_open"), (5.8, "eyes_joy")])
    # Held up to be seen, the syringe stands upright, nozzle to the sky; lowered, it lies along the hand.
    grip(show, lambda raised: -86 if raised else -14)
    give = Motion(3.2)
    give.rot("body", [(0, 0), (0.6, 12), (2.2, 12), (2.8, 0), (3.2, 0)])
    give.rot("arm_f", [(0, -8), (0.6, -64), (1.2, -70), (1.8, -60), (2.6, -12), (3.2, -8)])
    give.rot("forearm_f", [(0, -6), (0.6, -20), (1.2, -8), (1.8, -20), (2.6, -6), (3.2, -6)])
    give.rot("head", [(0, 0), (0.6, 10), (2.2, 8), (3.2, 0)])
    give.face(eyes="open", brows="calm", mouth="calm")
    give.show("eyes", [(0, "eyes_open"), (2.4, "eyes_joy")])
    give.show("mouth", [(0, "mouth_calm"), (2.4, "mouth_joy")])
    # Reaching out, the nozzle points forward and a little down, at the patient's arm.
    grip(give, lambda raised: 16 if raised else -14)
    return ({"show_injection": show.json(), "give_injection": give.json()},
            {"Dok_show_injection": "show_injection", "Dok_show_injection_22": "show_injection",
             "Dok_an_injection": "give_injection"})


def renamed(motion_json, prefix):
    """One figure's motion moved onto its place in a group figure, whose bones and slots carry a prefix."""
    out = {"duration": motion_json["duration"]}
    for key in ("bones", "slots"):
        if key in motion_json:
            out[key] = {prefix + name: timelines for name, timelines in motion_json[key].items()}
    return out


def huddle_jump(delay):
    """Arms round each other's shoulders, two bobs together, a crouch, and a jump with the arms flung
    up; `delay` lets each friend leave the floor a moment after the one before."""
    d = 2.2
    m = Motion(d)
    j = 1.2 + delay  # take-off
    m.move("hip", [(0, (0, 0)), (0.3, (0, -0.05)), (0.6, (0, 0)), (0.9, (0, -0.05)), (j - 0.1, (0, -0.1)),
                   (j + 0.22, (0, 0.5)), (j + 0.44, (0, 0.42)), (j + 0.62, (0, -0.08)), (d, (0, 0))], EASE)
    m.scale("body", [(0, (1, 1)), (j - 0.1, (1.07, 0.92)), (j + 0.12, (0.94, 1.08)), (j + 0.62, (1.06, 0.94)),
                     (min(d, j + 0.8), (1, 1)), (d, (1, 1))])
    m.rot("body", [(0, 0), (0.3, 4), (0.6, -2), (0.9, 4), (j - 0.1, 8), (j + 0.3, -4), (d, 0)])
    # Huddled, both arms out to the sides at shoulder height; then up, high, in the jump.
    m.rot("arm_f", [(0, -84), (0.3, -90), (0.6, -84), (0.9, -90), (j - 0.1, -60), (j + 0.2, -160), (j + 0.6, -150),
                    (d, -140)], OUT)
    m.rot("arm_b", [(0, 84), (0.3, 90), (0.6, 84), (0.9, 90), (j - 0.1, 60), (j + 0.2, 160), (j + 0.6, 150),
                    (d, 140)], OUT)
    m.rot("forearm_f", [(0, -20), (j, -10), (j + 0.3, 10), (d, -10)])
    m.rot("forearm_b", [(0, 20), (j, 10), (j + 0.3, -10), (d, 10)])
    for side, k in (("f", 1), ("b", 0.7)):
        m.rot(f"thigh_{side}", [(0, 0), (j - 0.1, -20 * k), (j + 0.2, -34 * k), (j + 0.5, -14 * k), (j + 0.62, -16),
                                (d, 0)])
        m.rot(f"shin_{side}", [(0, 0), (j - 0.1, 30 * k), (j + 0.2, 56 * k), (j + 0.5, 20 * k), (j + 0.62, 24),
                               (d, 0)])
    m.rot("head", [(0, 4), (0.3, 8), (0.6, 2), (0.9, 8), (j, 6), (j + 0.3, -8), (d, -2)])
    m.rot("ear_f", [(0, 0), (j, 16), (j + 0.3, -20), (j + 0.7, 10), (d, 0)])
    m.rot("ear_b", [(0, 0), (j + 0.05, -14), (j + 0.35, 18), (j + 0.75, -8), (d, 0)])
    m.rot("tail", [(0, 0), (0.45, 14), (0.9, -8), (j + 0.3, 24), (d, 0)])
    m.face(eyes="joy", brows="joy", mouth="joy")
    m.show("mouth", [(0, "mouth_calm"), (0.6, "mouth_mid"), (j - 0.1, "mouth_joy")])
    return m


def huddle_cheer(delay):
    """The loop after the jump: hopping on the spot, arms up, one friend a little after the other."""
    d = 0.9
    m = Motion(d)
    a, b = 0.18 + delay, 0.45 + delay
    m.move("hip", [(0, (0, 0)), (a - 0.12, (0, -0.05)), (a, (0, 0.18)), (b, (0, 0.02)), (d, (0, 0))], OUT)
    m.scale("body", [(0, (1, 1)), (a - 0.1, (1.05, 0.95)), (a + 0.1, (0.97, 1.04)), (d, (1, 1))])
    m.rot("arm_f", [(0, -146), (a, -168), (b, -140), (d, -146)])
    m.rot("arm_b", [(0, 146), (a, 168), (b, 140), (d, 146)])
    m.rot("forearm_f", [(0, -6), (a, 16), (d, -6)])
    m.rot("forearm_b", [(0, 6), (a, -16), (d, 6)])
    m.rot("head", [(0, -2), (a, -8), (b, 2), (d, -2)])
    m.rot("ear_f", [(0, 0), (a + 0.05, -14), (b + 0.05, 10), (d, 0)])
    m.rot("tail", [(0, 0), (a + 0.05, 18), (d, 0)])
    m.face(eyes="joy", brows="joy", mouth="joy")
    return m


def vemm_motions(prefixes):
    """The huddle's own: "vemm1" (huddle, then the jump, once), its twin "start_vemm_med" and the
    cheering loop "vemm1_med" that follows."""
    def merged(make):
        out = {}
        for i, prefix in enumerate(prefixes):
            part = renamed(make(0.08 * i).json(), prefix)
            out["duration"] = part["duration"]
            for key in ("bones", "slots"):
                out.setdefault(key, {}).update(part.get(key, {}))
        return out
    return ({"vemm1": merged(huddle_jump), "vemm1_med": merged(huddle_cheer)},
            {"start_vemm_med": "vemm1", "vemm": "vemm1"})
