"""The intro's own motions: the doctor arriving with his case, knocking, thinking of his patients
and packing up; the friends watching and listening; the three shy patients hiding. They live in a
library of their own, which the figures of the intro list after the shared one.
"""

from motions import EASE, SLOW, Motion, grip, lie_pose, stand, tremble, walk

# Both hands hang at the sides; the near one holds the case by its handle.
CARRY = {"arm_f": -3, "forearm_f": -2}


def carrying(m):
    """The case hangs upright from the near hand whatever the walk or the stand does with it."""
    d = m.duration
    for bone, a in CARRY.items():
        m.rot(bone, [(0, a), (d / 2, a + 4), (d, a)])
    m.show("held", [(0, "case")])
    grip(m, lambda raised: 0)
    return m


def knock(d=2.4):
    """Case in hand, two knocks on the door with the other hand, then a polite wait."""
    m = carrying(stand(d))
    m.rot("arm_b", [(0, 10), (0.2, -70), (0.35, -84), (0.5, -76), (0.65, -84), (0.8, -76), (1.0, -70),
                    (1.2, 4), (d, 10)], EASE)
    m.rot("forearm_b", [(0, 6), (0.2, -40), (0.35, -60), (0.5, -36), (0.65, -60), (0.8, -36), (1.2, 0), (d, 6)],
          EASE)
    m.rot("head", [(0, 0), (0.3, -6), (1.0, -6), (d, 0)])
    m.face(blinks=(1.1,))
    return m


def think(k, d=2.4):
    """The doctor thinks of a patient who is shy: a hand to the chin, the head tipped, a sigh of a
    smile. Each of the three thoughts leans another way."""
    m = stand(d)
    tilt = (-8, 6, -4)[k - 1]
    m.rot("head", [(0, 0), (0.4, tilt), (1.4, tilt * 0.8), (d, tilt)], SLOW)
    m.rot("arm_f", [(0, -8), (0.4, -58), (d, -58)])
    m.rot("forearm_f", [(0, -6), (0.4, -118), (1.0, -124), (d, -118)])
    if k == 2:
        m.rot("arm_b", [(0, 10), (0.5, -40), (d, -40)])
        m.rot("forearm_b", [(0, 6), (0.5, -70), (d, -70)])
    if k == 3:
        m.rot("body", [(0, 0), (0.6, 4), (d, 4)])
    m.face(brows="sad", blinks=(1.2,))
    return m


def pack_case(d=1.8):
    """Bends over the case and tidies the syringe and the cotton away, then straightens up content."""
    m = Motion(d)
    m.rot("body", [(0, 0), (0.3, 22), (1.4, 22), (d, 0)], EASE)
    m.rot("head", [(0, 0), (0.3, 12), (1.4, 10), (d, 0)])
    m.rot("arm_f", [(0, -8), (0.3, -50), (0.6, -30), (0.9, -54), (1.2, -32), (d, -8)], EASE)
    m.rot("forearm_f", [(0, -6), (0.3, -20), (0.6, -6), (0.9, -24), (1.2, -8), (d, -6)])
    m.rot("arm_b", [(0, 10), (0.3, -36), (0.75, -24), (1.05, -40), (d, 10)], EASE)
    m.rot("forearm_b", [(0, 6), (0.3, -20), (1.05, -12), (d, 6)])
    m.rot("thigh_f", [(0, 0), (0.3, -8), (1.4, -8), (d, 0)])
    m.rot("shin_f", [(0, 0), (0.3, 12), (1.4, 12), (d, 0)])
    m.move("hip", [(0, (0, 0)), (0.3, (0, -0.04)), (1.4, (0, -0.04)), (d, (0, 0))])
    m.rot("tail", [(0, 0), (0.5, 10), (1.2, -6), (d, 0)])
    m.face()
    m.show("eyes", [(0, "eyes_open"), (1.5, "eyes_joy")])
    m.show("mouth", [(0, "mouth_calm"), (1.5, "mouth_joy")])
    return m


def watch(d=2.6, lean=0):
    """Watching something held up: the head tipped back, the ears up, the hands together under the
    chin, an "oh" now and then."""
    m = stand(d)
    m.rot("head", [(0, -6), (0.8, -10), (1.6, -7), (d, -6)], SLOW)
    m.rot("body", [(0, lean), (d / 2, lean - 2), (d, lean)])
    m.rot("arm_f", [(0, -34), (d / 2, -38), (d, -34)])
    m.rot("forearm_f", [(0, -104), (d / 2, -110), (d, -104)])
    m.rot("arm_b", [(0, -28), (d / 2, -32), (d, -28)])
    m.rot("forearm_b", [(0, -100), (d / 2, -106), (d, -100)])
    m.rot("ear_f", [(0, -6), (1.0, -10), (1.2, -2), (d, -6)])
    m.rot("ear_b", [(0, 5), (1.1, 9), (1.3, 2), (d, 5)])
    m.face(blinks=(0.9, 2.1))
    m.show("mouth", [(0, "mouth_calm"), (1.3, "mouth_mid"), (1.8, "mouth_calm")])
    return m


def brave(d=3.2):
    """Watching the injection: a lean in, a blink and a tiny wince at the pinch, then a big smile
    and a clap, because it was nothing at all."""
    m = watch(d, lean=6)
    m.rot("arm_f", [(0, -34), (1.8, -36), (2.2, -50), (2.4, -40), (2.6, -50), (2.8, -40), (d, -36)])
    m.rot("arm_b", [(0, -28), (1.8, -30), (2.2, -46), (2.4, -36), (2.6, -46), (2.8, -36), (d, -30)])
    m.face(blinks=())
    m.show("eyes", [(0, "eyes_open"), (1.0, "eyes_blink"), (1.3, "eyes_open"), (1.9, "eyes_joy")])
    m.show("brows", [(0, "brows_calm"), (1.0, "brows_sad"), (1.4, "brows_calm"), (1.9, "brows_joy")])
    m.show("mouth", [(0, "mouth_calm"), (1.0, "mouth_mid"), (1.4, "mouth_calm"), (1.9, "mouth_joy")])
    return m


def listen(d=2.6):
    """Listening to the doctor: small nods, the head tipped, a smile."""
    m = stand(d)
    m.rot("head", [(0, 4), (0.5, 10), (0.8, 2), (1.1, 9), (1.5, 3), (d, 4)], EASE)
    m.rot("ear_f", [(0, 0), (0.6, 8), (0.9, -4), (1.2, 6), (1.6, 0), (d, 0)])
    m.face(blinks=(1.9,))
    m.show("mouth", [(0, "mouth_calm"), (1.2, "mouth_joy"), (2.2, "mouth_calm")])
    return m


def peek(d=0.8):
    """Peeking out from behind the bookcase: leaning out, then back, a shiver and the fear face."""
    m = tremble(d)
    m.rot("body", [(0, 10), (0.2, 14), (0.4, 10), (0.6, 14), (d, 10)], "linear")
    m.rot("head", [(0, 14), (0.4, 18), (d, 14)])
    m.face(eyes="fear", brows="fear", mouth="fear")
    return m


def wrapped(m, prop):
    """Holds `prop` (a curtain or a blanket) up under the chin, the near arm under it."""
    d = m.duration
    m.rot("arm_f", [(0, -10), (d / 2, -14), (d, -10)])
    m.rot("forearm_f", [(0, -100), (d / 2, -96), (d, -100)])
    m.show("held", [(0, prop)])
    m.show("arm_f", [(0, "")])
    m.show("forearm_f", [(0, "")])
    grip(m, lambda raised: 0)
    return m


def in_curtain(d=2.4):
    """Wrapped in the curtain up to the chin, the eyes peeking over it, a shy little sway."""
    m = stand(d)
    m.rot("body", [(0, -2), (d / 2, 2), (d, -2)])
    m.rot("head", [(0, 6), (d / 2, 2), (d, 6)])
    wrapped(m, "curtain")
    m.face(eyes="fear", brows="fear", mouth="calm", blinks=(0.7, 1.9))
    return m


def in_bed(d=1.2):
    """Sitting up in bed against the pillow, the legs stretched out toward the foot of the bed and
    the blanket held up to the chin, lying over them, eyes wide, shivering a little."""
    m = lie_pose(Motion(d), d)
    m.loop("head", "rotate", [8, 12, 9, 12], phase=0)
    m.rot("ear_f", [(0, 26), (0.3, 20), (0.6, 26), (0.9, 20), (d, 26)])
    m.rot("ear_b", [(0, -24), (0.3, -18), (0.6, -24), (0.9, -18), (d, -24)])
    wrapped(m, "blanket")
    m.face(eyes="fear", brows="fear", mouth="calm", blinks=(0.8,))
    return m


def library():
    motions = {
        "Doc_walk_case": carrying(walk()),
        "Doc_idle_case": carrying(stand()),
        "Doc_case_knock_knock": knock(),
        "Doc_idle_oblako_1": think(1),
        "Doc_idle_oblako_2": think(2),
        "Doc_idle_oblako_3": think(3),
        "Doc_stacks_accessories_closed_case": pack_case(),
        "intro_watch": watch(),
        "intro_brave": brave(),
        "intro_listen": listen(),
        "bookcase": peek(),
        "Curtain": in_curtain(),
        "hiding_in_bed": in_bed(),
    }
    aliases = {
        "blusette_Dok_show_injection": "intro_watch", "wendil_Dok_show_injection": "intro_watch",
        "tibbo_Dok_show_injection": "intro_watch",
        "blusette_an_injection": "intro_brave", "wendyl_Dok_an_injection": "intro_brave",
        "tibbo_Dok_an_injection": "intro_brave",
        "blusette_Doc_talk_activ": "intro_listen", "wendil_Doc_talk_activ": "intro_listen",
        "tibbo_Doc_talk_activ": "intro_listen", "blusette_Doc_talk": "intro_listen",
        "wendil_Dok_talk": "intro_listen", "tibbo_Dok_talk": "intro_listen",
    }
    return {"library": "intro", "animations": {k: v.json() for k, v in motions.items()}, "aliases": aliases}
