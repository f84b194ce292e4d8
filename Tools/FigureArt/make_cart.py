#!/usr/bin/env python3
"""Writes what the cart runs need besides the cast: the cart's motions for the riders and walkers
(Game/Assets/Figures/Motions/Cart.json, made from the shared seated and walking motions), the cart
with its four skins (Figures/Telega.json, Art/Cart/cart.svg), the household things the cart runs
into (Figures/<Thing>.json, Art/House/things.svg) and the house the run passes through
(Art/House/house.svg). Run it again after a change; the build needs no Python."""

import copy
import json
import math
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
FIGURES = os.path.join(ROOT, "Game", "Assets", "Figures")
ART = os.path.join(ROOT, "Game", "Assets", "Art")
INK = "#4a3a3a"


def load(path):
    text = open(path).read()
    return json.loads(re.sub(r"^\s*//.*$", "", text, flags=re.M))


def write(path, value, comment):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        out.write("".join(f"// {line}\n" for line in comment))
        out.write(json.dumps(value, indent=1))
        out.write("\n")


# Motions of the riders and walkers.

BIPED = load(os.path.join(FIGURES, "Motions", "Biped.json"))["animations"]
FACES = {
    "joy": ("eyes_joy", "brows_joy", "mouth_joy"),
    "fear": ("eyes_fear", "brows_fear", "mouth_fear"),
    "shut": ("eyes_blink", "brows_joy", "mouth_joy"),
    "ill": ("eyes_ill", "brows_ill", "mouth_ill"),
    "sad": ("eyes_sad", "brows_sad", "mouth_sad"),
}


def face(keys):
    """Face keys: [(time, kind)]."""
    slots = {}
    for slot, i in (("eyes", 0), ("brows", 1), ("mouth", 2)):
        slots[slot] = {"attachment": [{"time": t, "name": FACES[k][i]} for t, k in keys]}
    return slots


def add_rotation(motion, bone, keys):
    """Lays extra turns over a motion's bone: keys [(time, degrees)], added to its own keys."""
    own = motion["bones"].setdefault(bone, {}).get("rotate")
    base = own[0]["angle"] if own else 0
    motion["bones"][bone]["rotate"] = [
        {"time": t, "angle": base + a, "curve": "inOutSine"} for t, a in keys
    ]


def add_translate(motion, bone, keys):
    own = motion["bones"].setdefault(bone, {}).get("translate")
    bx, by = (own[0]["x"], own[0]["y"]) if own else (0, 0)
    motion["bones"][bone]["translate"] = [
        {"time": t, "x": bx + x, "y": by + y, "curve": "inOutSine"} for t, x, y in keys
    ]


def riding():
    motion = copy.deepcopy(BIPED["ride"])
    motion["slots"].update(face([(0, "joy")]))
    return motion


def reaction(duration, moves, faces):
    """A one-shot on the cart that starts and ends in the riding pose, so that a rider left on its
    last frame sits as it rides."""
    motion = riding()
    motion["duration"] = duration
    for bone, keys in moves.items():
        if bone == "hip":
            add_translate(motion, "hip", keys)
        else:
            add_rotation(motion, bone, keys)
    motion["slots"].update(face(faces))
    return motion


def t(d, *shares):
    return [round(d * s, 3) for s in shares]


def jolt(d=0.9):
    a, b, c, e = t(d, 0, 0.15, 0.5, 1)
    return reaction(d, {"body": [(a, 0), (b, 18), (c, -6), (e, 0)], "head": [(a, 0), (b, -14), (c, 6), (e, 0)],
                        "arm_f": [(a, 0), (b, -60), (c, -20), (e, 0)], "arm_b": [(a, 0), (b, -50), (c, -15), (e, 0)],
                        "hip": [(a, 0, 0), (b, 0, 0.18), (c, 0, 0), (e, 0, 0)]},
                    [(a, "fear"), (c, "joy")])


def duck(d=1.0):
    a, b, c, e = t(d, 0, 0.2, 0.7, 1)
    return reaction(d, {"body": [(a, 0), (b, -28), (c, -24), (e, 0)], "head": [(a, 0), (b, 20), (c, 16), (e, 0)],
                        "arm_f": [(a, 0), (b, -160), (c, -150), (e, 0)], "arm_b": [(a, 0), (b, -150), (c, -140), (e, 0)]},
                    [(a, "shut"), (c, "joy")])


def toys(d=1.0):
    a, b, c, e = t(d, 0, 0.25, 0.6, 1)
    return reaction(d, {"arm_f": [(a, 0), (b, -150), (c, -120), (e, 0)], "arm_b": [(a, 0), (b, -160), (c, -130), (e, 0)],
                        "body": [(a, 0), (b, 10), (c, -8), (e, 0)], "hip": [(a, 0, 0), (b, 0, 0.3), (c, 0, 0.05), (e, 0, 0)]},
                    [(a, "joy")])


def table_hit(d=1.0):
    a, b, c, e = t(d, 0, 0.12, 0.6, 1)
    return reaction(d, {"body": [(a, 0), (b, 26), (c, 20), (e, 0)], "head": [(a, 0), (b, -20), (c, -10), (e, 0)],
                        "arm_f": [(a, 0), (b, -100), (c, -90), (e, 0)], "arm_b": [(a, 0), (b, -40), (c, -30), (e, 0)]},
                    [(a, "fear"), (c, "joy")])


def flinch(d=1.0):
    a, b, c, e = t(d, 0, 0.15, 0.65, 1)
    return reaction(d, {"head": [(a, 0), (b, 18), (c, 12), (e, 0)], "body": [(a, 0), (b, -10), (c, -8), (e, 0)],
                        "hip": [(a, 0, 0), (b, 0, -0.08), (c, 0, -0.06), (e, 0, 0)],
                        "arm_f": [(a, 0), (b, -130), (c, -125), (e, 0)]},
                    [(a, "shut"), (c, "joy")])


def wave_off(d=1.2):
    a, b, c, e2, e = t(d, 0, 0.2, 0.45, 0.7, 1)
    return reaction(d, {"arm_f": [(a, 0), (b, -150), (c, -110), (e2, -150), (e, 0)],
                        "arm_b": [(a, 0), (b, -140), (c, -170), (e2, -130), (e, 0)],
                        "head": [(a, 0), (b, -10), (c, 10), (e2, -10), (e, 0)]},
                    [(a, "fear"), (e2, "joy")])


def laugh(d=0.8):
    a, b, c, e2, e = t(d, 0, 0.25, 0.5, 0.75, 1)
    motion = reaction(d, {"body": [(a, 0), (b, 10), (c, 0), (e2, 10), (e, 0)],
                          "head": [(a, 0), (b, -10), (c, 0), (e2, -10), (e, 0)],
                          "arm_f": [(a, 0), (b, -40), (c, -20), (e2, -40), (e, 0)]},
                      [(a, "shut")])
    return motion


def brush(d=1.1):
    """Leaves in the face: both hands brush them off, the head shakes, then a laugh."""
    a, b, c, e2, f, e = t(d, 0, 0.15, 0.35, 0.55, 0.75, 1)
    return reaction(d, {"arm_f": [(a, 0), (b, -150), (c, -120), (e2, -150), (f, -60), (e, 0)],
                        "arm_b": [(a, 0), (b, -140), (c, -165), (e2, -130), (f, -50), (e, 0)],
                        "head": [(a, 0), (b, 12), (c, -12), (e2, 12), (f, -4), (e, 0)],
                        "body": [(a, 0), (b, -8), (c, 6), (e2, -6), (e, 0)]},
                    [(a, "shut"), (f, "joy")])


def walk_box():
    """The postman's walk with a parcel held out in front; half way through the first step he sets
    it down (the event "box"), and walks on with his hands in front."""
    motion = copy.deepcopy(BIPED["walk"])
    d = motion["duration"]
    for bone in ("arm_f", "arm_b"):
        motion["bones"].setdefault(bone, {})["rotate"] = [
            {"time": 0, "angle": -80, "curve": "inOutSine"}, {"time": d / 2, "angle": -86, "curve": "inOutSine"},
            {"time": d, "angle": -80}]
    motion["events"] = [{"time": round(d / 2, 3), "name": "box"}]
    return motion


def ill_stand():
    motion = copy.deepcopy(BIPED["stand"])
    motion["slots"].update(face([(0, "ill")]))
    add_rotation(motion, "head", [(0, 10), (1.3, 14), (2.6, 10)])
    add_rotation(motion, "body", [(0, 4), (1.3, 6), (2.6, 4)])
    return motion


def worn(motion, attachment, at, until=None):
    """A copy of the motion with the hat slot showing `attachment` from `at` on (none: empty)."""
    motion = copy.deepcopy(motion)
    keys = [{"time": 0, "name": None}]
    if attachment:
        keys.append({"time": at, "name": attachment})
        if until is not None:
            keys.append({"time": until, "name": None})
    motion["slots"]["hat"] = {"attachment": keys}
    return motion


def cart_motions():
    anims = {
        "ride_cart": riding(),
        "cart_jolt": jolt(),
        "cart_duck": duck(),
        "cart_toys": toys(),
        "cart_table": table_hit(),
        "cart_flinch": flinch(),
        "cart_wave_off": wave_off(),
        "cart_laugh": laugh(),
        "cart_still": copy.deepcopy(BIPED["sit"]),
        "cart_ill": ill_stand(),
        "cart_brush": brush(),
        "walk_box": walk_box(),
        "crash": copy.deepcopy(BIPED["bounce"]),
    }
    anims["crash"]["slots"].update(face([(0, "fear")]))
    # What lands on a host: the pail on Tibbo's head, the gown over Wendle's face. The hosts' other
    # motions take it off again, so that a hit cut short never leaves it on.
    anims["cart_pail"] = worn(laugh(1.8), "pail_hat", 0.08)
    anims["cart_pail_loop"] = worn(laugh(0.8), "pail_hat", 0)
    anims["cart_gown"] = worn(wave_off(1.4), "gown_face", 0.05, 1.2)
    aliases = {}
    by_number = {1: "ride_cart", 2: "cart_jolt", 3: "cart_duck", 5: "cart_toys", 6: "cart_table",
                 7: "cart_flinch", 8: "cart_wave_off", 9: "cart_laugh", 10: "cart_brush", 0: "cart_still"}
    for m in list(by_number.values()):
        anims[f"{m}_bare"] = worn(anims[m], None, 0)
    for w in ["bexo", "ulmish", "tarvo", "mabble"]:
        for n, m in by_number.items():
            aliases[f"run_telega_{n}_{w}"] = m
    for w in ["tibbo", "wendel"]:
        for n, m in by_number.items():
            aliases[f"run_telega_{n}_{w}"] = f"{m}_bare"
    aliases["run_telega_8_tibbo"] = "cart_pail"
    # After the pail Tibbo laughs on bare-headed; the pail stays on through the longer landing.
    aliases["run_telega_8_wendel"] = "cart_gown"
    for n, m in by_number.items():
        aliases[f"run_telega_blusette_{n}"] = m
    anims["walk"] = copy.deepcopy(BIPED["walk"])
    anims["sit_down"] = copy.deepcopy(BIPED["sit_down"])
    anims["stand_up"] = copy.deepcopy(BIPED["stand_up"])
    # Library motions keep their shared names; the cart's own copies answer to the cart's names.
    anims["cart_walk"] = anims.pop("walk")
    anims["cart_sit_down"] = anims.pop("sit_down")
    anims["cart_stand_up"] = anims.pop("stand_up")
    for w in ("bexo", "ulmish", "tarvo", "mabble"):
        aliases[f"run_telega_walk_{w}"] = "cart_walk"
        aliases[f"run_telega_sit_{w}"] = "cart_sit_down"
        aliases[f"run_telega_up_{w}"] = "cart_stand_up"
    for name in ("run_telega_idle_bolen_bexo", "run_telega_bolen_ulmish", "run_telega_bolen_tarvo",
                 "run_telega_idle_mabble"):
        aliases[name] = "cart_ill"
    aliases["crashes_into_barrier"] = "crash"
    return {"library": "cart", "animations": anims, "aliases": aliases}


# The cart: a wagon facing right, 4.6 units long, its origin on the ground under its middle.

SKINS = {
    1: dict(body="#d9694f", rim="#b6503b", deco="planks", wheel="#8a5a3c"),
    2: dict(body="#5f8fd6", rim="#4672b4", deco="stars", wheel="#3d4f7a"),
    3: dict(body="#7cbf62", rim="#5d9a49", deco="leaf", wheel="#6b5a3a"),
    4: dict(body="#f0c04a", rim="#d69a2e", deco="zigzag", wheel="#c0622e"),
}


def cart_svg():
    parts = []
    for n, s in SKINS.items():
        x0, y0 = 1000 * (n - 1) + 500, 600
        # The box: a rounded tub for the stars, a boat with a pointed bow for the leaf, planks and
        # zigzag on a square wagon.
        if s["deco"] == "stars":
            box = f'<path d="M{x0-230} {y0-170} h460 q0 120 -80 120 h-300 q-80 0 -80 -120 z"'
        elif s["deco"] == "leaf":
            box = f'<path d="M{x0-230} {y0-175} h400 q90 0 110 -40 q-10 160 -130 165 h-330 q-50 0 -50 -125 z"'
        else:
            box = f'<rect x="{x0-230}" y="{y0-175}" width="460" height="125" rx="22"'
        deco = ""
        if s["deco"] == "planks":
            deco = "".join(f'<line x1="{x}" y1="{y0-160}" x2="{x}" y2="{y0-62}" stroke="{s["rim"]}" stroke-width="6" stroke-linecap="round"/>'
                           for x in range(x0 - 170, x0 + 200, 70))
        elif s["deco"] == "stars":
            for i, x in enumerate(range(x0 - 150, x0 + 200, 100)):
                cx, cy = x, y0 - 115 + (i % 2) * 14
                pts = []
                for k in range(10):
                    r = 26 if k % 2 == 0 else 11
                    a = math.pi / 2 + k * math.pi / 5
                    pts.append(f"{cx + r * math.cos(a):.1f},{cy - r * math.sin(a):.1f}")
                deco += f'<polygon points="{" ".join(pts)}" fill="#fff6d8" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
        elif s["deco"] == "leaf":
            deco = (f'<path d="M{x0-200} {y0-110} Q{x0} {y0-150} {x0+230} {y0-165}" fill="none" stroke="#4d8a3c" stroke-width="6" stroke-linecap="round"/>'
                    + "".join(f'<path d="M{x} {y0-122-(x-x0)*0.08:.0f} l-40 40" stroke="#4d8a3c" stroke-width="5" stroke-linecap="round"/>'
                              for x in range(x0 - 120, x0 + 200, 80)))
        else:
            pts = " ".join(f"{x0-210+i*42},{y0-95 - (18 if i % 2 else -18)}" for i in range(11))
            deco = f'<polyline points="{pts}" fill="none" stroke="#e0672e" stroke-width="12" stroke-linejoin="round" stroke-linecap="round"/>'
            deco += f'<path d="M{x0+180} {y0-175} v-120" stroke="{INK}" stroke-width="6"/><path d="M{x0+183} {y0-295} l70 22 l-70 22 z" fill="#e0672e" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
        parts.append(
            f'<g id="cart_body_{n}">'
            f'<path d="M{x0+215} {y0-120} q70 -10 85 -70" fill="none" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>'
            f'{box} fill="{s["body"]}" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>'
            f'<rect x="{x0-240}" y="{y0-190}" width="480" height="26" rx="13" fill="{s["rim"]}" stroke="{INK}" stroke-width="6"/>'
            f'{deco}'
            f'<path d="M{x0-200} {y0-70} h400" stroke="#000000" stroke-opacity="0.08" stroke-width="14" stroke-linecap="round"/>'
            f'</g>'
            f'<circle id="cart_body_{n}.pivot" cx="{x0}" cy="{y0}" r="4"/>')
        spokes = "".join(f'<line x1="{x0}" y1="{y0}" x2="{x0 + 34 * c}" y2="{y0 + 34 * s2}" stroke="{INK}" stroke-width="5"/>'
                         for c, s2 in ((1, 0), (0, 1), (-1, 0), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7)))
        if n == 2:
            spokes = f'<circle cx="{x0}" cy="{y0}" r="22" fill="#fff6d8" stroke="{INK}" stroke-width="4"/>'
        if n == 3:
            spokes = f'<path d="M{x0-30} {y0} h60 M{x0} {y0-30} v60" stroke="{INK}" stroke-width="6"/>'
        parts.append(
            f'<g id="cart_wheel_{n}" transform="translate(0 1000)">'
            f'<circle cx="{x0}" cy="{y0}" r="46" fill="{s["wheel"]}" stroke="{INK}" stroke-width="7"/>'
            f'<circle cx="{x0}" cy="{y0}" r="34" fill="none" stroke="#000000" stroke-opacity="0.12" stroke-width="5"/>'
            f'{spokes}<circle cx="{x0}" cy="{y0}" r="8" fill="{INK}"/></g>'
            f'<circle id="cart_wheel_{n}.pivot" cx="{x0}" cy="{y0 + 1000}" r="4"/>')
    parts.append('<ellipse id="cart_shadow" cx="500" cy="2600" rx="270" ry="26" fill="#000000" fill-opacity="0.18"/>')
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4000 2700" data-scale="1.5">\n'
            + "\n".join(parts) + "\n</svg>\n")


def cart_figure():
    wheel_y = 0.46
    bones = [{"name": "root"}, {"name": "body", "parent": "root"},
             {"name": "wheel_b", "parent": "root", "x": -1.55, "y": wheel_y},
             {"name": "wheel_f", "parent": "root", "x": 1.55, "y": wheel_y}]
    slots = [{"name": "shadow", "bone": "root", "attachment": "shadow"},
             {"name": "wheel_b", "bone": "wheel_b", "attachment": "wheel"},
             {"name": "body", "bone": "body", "attachment": "body"},
             {"name": "wheel_f", "bone": "wheel_f", "attachment": "wheel"}]
    skins = {"default": {"shadow": {"shadow": {"sprite": "Cart/cart_shadow", "y": 0.0}}}}
    for n in SKINS:
        skins[f"Telega_{n}"] = {"body": {"body": {"sprite": f"Cart/cart_body_{n}"}},
                                "wheel_b": {"wheel": {"sprite": f"Cart/cart_wheel_{n}"}},
                                "wheel_f": {"wheel": {"sprite": f"Cart/cart_wheel_{n}"}}}
    skins["default"]["body"] = {"body": {"sprite": "Cart/cart_body_1"}}
    skins["default"]["wheel_b"] = {"wheel": {"sprite": "Cart/cart_wheel_1"}}
    skins["default"]["wheel_f"] = {"wheel": {"sprite": "Cart/cart_wheel_1"}}

    def roll(d, turns=1.0):
        return {"rotate": [{"time": 0, "angle": 0}, {"time": d, "angle": -360 * turns}]}

    def anim(d, body_rot, body_y, turns):
        a = {"duration": d, "bones": {"wheel_b": roll(d, turns), "wheel_f": roll(d, turns)}}
        body = {}
        if body_rot:
            body["rotate"] = [{"time": tt, "angle": ang, "curve": "inOutSine"} for tt, ang in body_rot]
        if body_y:
            body["translate"] = [{"time": tt, "x": 0, "y": yy, "curve": "inOutSine"} for tt, yy in body_y]
        a["bones"]["body"] = body
        return a

    animations = {
        "run_telega_0": {"duration": 2.0, "bones": {"body": {"translate": [
            {"time": 0, "x": 0, "y": 0, "curve": "inOutSine"}, {"time": 1, "x": 0, "y": -0.015, "curve": "inOutSine"},
            {"time": 2, "x": 0, "y": 0}]}}},
        "run_telega_1": anim(0.5, [(0, 0), (0.25, 1), (0.5, 0)], [(0, 0), (0.12, 0.03), (0.25, 0), (0.37, 0.02), (0.5, 0)], 1),
    }
    shakes = {2: (0.9, 6), 3: (1.0, -5), 5: (1.0, 4), 6: (1.0, 8), 7: (1.0, -4), 8: (1.2, 3), 9: (1.0, -3),
              10: (1.1, 5)}
    for n, (d, ang) in shakes.items():
        animations[f"run_telega_{n}"] = anim(
            d, [(0, 0), (d * 0.12, ang), (d * 0.3, -ang * 0.6), (d * 0.5, ang * 0.3), (d, 0)],
            [(0, 0), (d * 0.12, 0.12), (d * 0.3, 0), (d * 0.5, 0.05), (d, 0)], 2 * d)
    return {"skeleton": "telega", "defaultMix": 0.1, "bones": bones, "slots": slots, "skins": skins,
            "animations": animations}


# The household things. Each is a small figure: its parts on bones, a still first pose and a
# tumble when the cart hits it.

def thing_svg():
    g = []
    # Table: a low round table with a cloth and a vase.
    g.append('<g id="table_top"><ellipse cx="300" cy="300" rx="150" ry="28" fill="#c98a55" stroke="%s" stroke-width="7"/>'
             '<path d="M170 300 q130 40 260 0 v36 q-130 40 -260 0 z" fill="#f2e1c4" stroke="%s" stroke-width="6"/></g>' % (INK, INK))
    g.append('<circle id="table_top.pivot" cx="300" cy="300" r="3"/>')
    g.append('<g id="table_legs"><path d="M220 330 l-20 150 M380 330 l20 150 M300 336 v150" stroke="%s" stroke-width="16" stroke-linecap="round"/>'
             '<path d="M220 330 l-20 150 M380 330 l20 150 M300 336 v150" stroke="#a8703f" stroke-width="9" stroke-linecap="round"/></g>' % INK)
    g.append('<circle id="table_legs.pivot" cx="300" cy="486" r="3"/>')
    g.append('<g id="table_vase"><path d="M280 290 q-22 -40 0 -70 h40 q22 30 0 70 z" fill="#7fb2e0" stroke="%s" stroke-width="6"/>'
             '<circle cx="290" cy="200" r="18" fill="#f38fb0" stroke="%s" stroke-width="5"/><circle cx="318" cy="206" r="15" fill="#ffd35c" stroke="%s" stroke-width="5"/></g>' % (INK, INK, INK))
    g.append('<circle id="table_vase.pivot" cx="300" cy="290" r="3"/>')
    # Pail: a tin pail with a handle.
    g.append('<g id="vedro_pail"><path d="M1130 330 h140 l-18 150 h-104 z" fill="#a9c3d6" stroke="%s" stroke-width="7" stroke-linejoin="round"/>'
             '<ellipse cx="1200" cy="330" rx="70" ry="16" fill="#7f9bb0" stroke="%s" stroke-width="6"/>'
             '<path d="M1135 336 q65 -130 130 0" fill="none" stroke="%s" stroke-width="6"/>'
             '<path d="M1150 400 h100" stroke="#ffffff" stroke-opacity="0.5" stroke-width="8" stroke-linecap="round"/></g>' % (INK, INK, INK))
    g.append('<circle id="vedro_pail.pivot" cx="1200" cy="480" r="3"/>')
    # Gown on a stand: the stand and the gown hanging from it.
    g.append('<g id="halat_stand"><path d="M2200 120 v360 M2140 480 h120 M2170 130 h60" stroke="%s" stroke-width="14" stroke-linecap="round"/>'
             '<path d="M2200 120 v360 M2140 480 h120" stroke="#9c6b45" stroke-width="7" stroke-linecap="round"/></g>' % INK)
    g.append('<circle id="halat_stand.pivot" cx="2200" cy="480" r="3"/>')
    g.append('<g id="halat_gown"><path d="M2160 150 q40 -20 80 0 l50 240 q-90 30 -180 0 z" fill="#f5a3c0" stroke="%s" stroke-width="7" stroke-linejoin="round"/>'
             '<path d="M2200 150 v230" stroke="#d9809f" stroke-width="6"/><circle cx="2215" cy="230" r="8" fill="#ffffff" stroke="%s" stroke-width="3"/>'
             '<circle cx="2215" cy="290" r="8" fill="#ffffff" stroke="%s" stroke-width="3"/>'
             '<path d="M2160 160 l-40 120 M2240 160 l40 120" stroke="%s" stroke-width="20" stroke-linecap="round"/>'
             '<path d="M2160 160 l-40 120 M2240 160 l40 120" stroke="#f5a3c0" stroke-width="12" stroke-linecap="round"/></g>' % (INK, INK, INK, INK))
    g.append('<circle id="halat_gown.pivot" cx="2200" cy="150" r="3"/>')
    # Toy box with toys.
    g.append('<g id="box_box"><rect x="3120" y="330" width="180" height="150" rx="18" fill="#8fcf8a" stroke="%s" stroke-width="7"/>'
             '<path d="M3120 370 h180" stroke="%s" stroke-width="5"/><circle cx="3210" cy="430" r="22" fill="#ffd35c" stroke="%s" stroke-width="5"/></g>' % (INK, INK, INK))
    g.append('<circle id="box_box.pivot" cx="3210" cy="480" r="3"/>')
    g.append('<g id="box_ball"><circle cx="3170" cy="315" r="34" fill="#e86a6a" stroke="%s" stroke-width="6"/><path d="M3140 305 q30 20 60 0" fill="none" stroke="#ffffff" stroke-width="6"/></g>' % INK)
    g.append('<circle id="box_ball.pivot" cx="3170" cy="315" r="3"/>')
    g.append('<g id="box_cube"><rect x="3215" y="280" width="56" height="56" rx="8" fill="#7fb2e0" stroke="%s" stroke-width="6"/><circle cx="3243" cy="308" r="10" fill="#ffffff"/></g>' % INK)
    g.append('<circle id="box_cube.pivot" cx="3243" cy="308" r="3"/>')
    g.append('<g id="box_duck"><ellipse cx="3250" cy="250" rx="34" ry="22" fill="#ffd35c" stroke="%s" stroke-width="5"/><circle cx="3275" cy="226" r="16" fill="#ffd35c" stroke="%s" stroke-width="5"/><path d="M3290 226 l16 4 l-16 6 z" fill="#f0883e"/></g>' % (INK, INK))
    g.append('<circle id="box_duck.pivot" cx="3250" cy="250" r="3"/>')
    # Drying rack with socks.
    g.append('<g id="rack_frame"><path d="M4100 480 l140 -300 M4380 480 l-140 -300 M4140 300 h200 M4120 360 h240" stroke="%s" stroke-width="13" stroke-linecap="round"/>'
             '<path d="M4100 480 l140 -300 M4380 480 l-140 -300 M4140 300 h200 M4120 360 h240" stroke="#c8ccd4" stroke-width="6" stroke-linecap="round"/></g>' % INK)
    g.append('<circle id="rack_frame.pivot" cx="4240" cy="480" r="3"/>')
    g.append('<g id="rack_sock1"><path d="M4170 300 v60 q0 20 20 20 h26 v-20 h-18 v-60 z" fill="#f2b84b" stroke="%s" stroke-width="5" stroke-linejoin="round"/><path d="M4170 318 h28" stroke="#e0672e" stroke-width="6"/></g>' % INK)
    g.append('<circle id="rack_sock1.pivot" cx="4184" cy="300" r="3"/>')
    g.append('<g id="rack_sock2"><path d="M4280 300 v60 q0 20 20 20 h26 v-20 h-18 v-60 z" fill="#a68bd6" stroke="%s" stroke-width="5" stroke-linejoin="round"/><circle cx="4292" cy="330" r="5" fill="#ffffff"/></g>' % INK)
    g.append('<circle id="rack_sock2.pivot" cx="4294" cy="300" r="3"/>')
    # A mop bucket with water.
    g.append('<g id="bucket_bucket"><path d="M5120 350 h170 l-20 130 h-130 z" fill="#5fb8b0" stroke="%s" stroke-width="7" stroke-linejoin="round"/>'
             '<ellipse cx="5205" cy="350" rx="85" ry="18" fill="#9ad7f0" stroke="%s" stroke-width="6"/>'
             '<path d="M5250 350 l40 -190" stroke="%s" stroke-width="12" stroke-linecap="round"/><path d="M5250 350 l40 -190" stroke="#c98a55" stroke-width="6" stroke-linecap="round"/></g>' % (INK, INK, INK))
    g.append('<circle id="bucket_bucket.pivot" cx="5205" cy="480" r="3"/>')
    g.append('<g id="bucket_water"><path d="M5150 470 q60 -30 120 0 q40 10 60 -10 q20 30 -40 40 h-160 q-40 -10 20 -30 z" fill="#9ad7f0" fill-opacity="0.9" stroke="#5aa6c8" stroke-width="5"/></g>')
    g.append('<circle id="bucket_water.pivot" cx="5205" cy="480" r="3"/>')
    g.append('<ellipse id="thing_shadow" cx="300" cy="1490" rx="150" ry="18" fill="#000000" fill-opacity="0.16"/>')
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 6000 1600">\n' + "\n".join(g) + "\n</svg>\n")


def piece(bone, sprite, x, y):
    return {"bone": bone, "sprite": f"House/{sprite}", "x": x, "y": y}


def thing(name, parts, idle, hit, hit_keys, events=None, comment=""):
    """parts: [(slot, parent, x, y, sprite)] with bone places in units from the figure's origin."""
    bones = [{"name": "root"}, {"name": "shadow", "parent": "root"}]
    slots = [{"name": "shadow", "bone": "shadow", "attachment": "shadow"}]
    skin = {"shadow": {"shadow": {"sprite": "House/thing_shadow"}}}
    for slot, parent, x, y, sprite in parts:
        bones.append({"name": slot, "parent": parent, "x": x, "y": y})
        slots.append({"name": slot, "bone": slot, "attachment": slot})
        skin[slot] = {slot: {"sprite": f"House/{sprite}"}}
    still = {"duration": 1.0, "bones": {}}
    first = parts[0][0]
    still["bones"][first] = {"rotate": [{"time": 0, "angle": 0, "curve": "inOutSine"}, {"time": 0.5, "angle": 1.5, "curve": "inOutSine"},
                                        {"time": 1.0, "angle": 0}]}
    tumble = {"duration": max(k[-1]["time"] for b in hit_keys.values() for k in b.values()), "bones": hit_keys}
    if events:
        tumble["events"] = events
    return {"skeleton": name.lower(), "defaultMix": 0.05, "bones": bones, "slots": slots, "skins": {"default": skin},
            "animations": {idle: still, hit: tumble}}


def keys(*k):
    return [dict(time=tt, **v) for tt, v in k]


def rot(*k):
    return {"rotate": [{"time": tt, "angle": a, "curve": "outQuad"} for tt, a in k]}


def move(*k):
    return {"translate": [{"time": tt, "x": x, "y": y, "curve": "outQuad"} for tt, x, y in k]}


def both(r, m):
    out = dict(r)
    out.update(m)
    return out


def things():
    out = {}
    out["Table"] = thing("Table", [("legs", "root", 0, 0, "table_legs"), ("top", "legs", 0, 1.86, "table_top"),
                                   ("vase", "top", 0, 0.1, "table_vase")],
                         "table_telega_0", "table_telega_6",
                         {"legs": both(rot((0, 0), (0.3, -80), (0.6, -90)), move((0, 0, 0), (0.3, 0.4, 0.3), (0.6, 0.6, 0))),
                          "vase": both(rot((0, 0), (0.4, 200), (0.8, 260)), move((0, 0, 0), (0.4, 0.8, 1.4), (0.8, 1.4, -1.6)))})
    out["Vedro"] = thing("Vedro", [("pail", "root", 0, 0, "vedro_pail")], "vedro_telega_0", "vedro_telega_7",
                         {"pail": both(rot((0, 0), (0.3, -120), (0.55, -180)), move((0, 0, 0), (0.3, -2.6, 3.6), (0.55, -4.6, 2.9)))})
    out["Vedro"]["slots"][1]["color"] = "ffffffff"
    out["Vedro"]["animations"]["vedro_telega_7"]["slots"] = {"pail": {"color": [
        {"time": 0, "color": "ffffffff"}, {"time": 0.55, "color": "ffffffff"}, {"time": 0.7, "color": "ffffff00"}]}}
    out["Halat"] = thing("Halat", [("stand", "root", 0, 0, "halat_stand"), ("gown", "root", 0, 3.3, "halat_gown")],
                         "halat_0", "halat_8",
                         {"gown": both(rot((0, 0), (0.3, -20), (1.7, -10), (2.0, 40), (2.4, 90)),
                                       move((0, 0, 0), (0.3, -0.5, 0.4), (1.7, -0.6, 0.4), (2.0, -0.4, -1.0), (2.4, -0.2, -2.6))),
                          "stand": rot((0, 0), (0.15, -18), (0.5, 6), (0.8, 0))},
                         events=[{"time": 1.9, "name": "halat_start"}])
    out["Halat"]["animations"]["halat_0"]["bones"] = {"gown": rot((0, 0), (0.5, 3), (1.0, 0))}
    out["BoxToy"] = thing("BoxToy", [("box", "root", 0, 0, "box_box"), ("ball", "root", -0.4, 1.65, "box_ball"),
                                     ("cube", "root", 0.33, 1.72, "box_cube"), ("duck", "root", 0.4, 2.3, "box_duck")],
                          "run_telega_0_box_toy", "run_telega_1_box_toy",
                          {"box": rot((0, 0), (0.2, 14), (0.5, -6), (0.7, 0)),
                           "ball": move((0, 0, 0), (0.35, -0.6, 1.6), (0.8, -1.4, -1.4)),
                           "cube": both(rot((0, 0), (0.8, 300)), move((0, 0, 0), (0.4, 0.5, 2.0), (0.8, 1.0, -1.5))),
                           "duck": both(rot((0, 0), (0.8, -200)), move((0, 0, 0), (0.45, -0.2, 2.4), (0.9, -0.6, -2.0)))})
    out["Sushilka"] = thing("Sushilka", [("frame", "root", 0, 0, "rack_frame"), ("sock1", "frame", -0.56, 1.8, "rack_sock1"),
                                         ("sock2", "frame", 0.54, 1.8, "rack_sock2")],
                            "S_0", "S_1",
                            {"frame": both(rot((0, 0), (0.35, -85), (0.6, -90)), move((0, 0, 0), (0.35, 0.3, 0.1), (0.6, 0.5, 0))),
                             "sock1": both(rot((0, 0), (0.8, 240)), move((0, 0, 0), (0.4, -0.5, 1.5), (0.9, -0.9, 0.2))),
                             "sock2": both(rot((0, 0), (0.8, -260)), move((0, 0, 0), (0.4, 0.6, 1.8), (0.9, 1.0, 0.4)))})
    out["Bucket"] = thing("Bucket", [("bucket", "root", 0, 0, "bucket_bucket"), ("water", "root", 0, 0, "bucket_water")],
                          "Bucket_0", "Bucket_1",
                          {"bucket": both(rot((0, 0), (0.3, -95), (0.6, -90)), move((0, 0, 0), (0.3, 0.4, 0.3), (0.6, 0.5, 0))),
                           "water": both(rot((0, 0)), move((0, 0, 0), (0.3, 0.6, 0), (0.8, 1.4, 0)))})
    out["Bucket"]["slots"][2]["color"] = "ffffff00"
    out["Bucket"]["animations"]["Bucket_1"]["slots"] = {"water": {"color": [
        {"time": 0, "color": "ffffff00"}, {"time": 0.2, "color": "ffffffff"}]}}
    return out


# The house the run passes through: three plans that scroll at their own speeds, each tile
# 1920 px wide and seamless at its ends. The floor's back edge lies at the world's y 0.5 (wall
# tiles: 595 px from their top; furniture tiles: 402), so the windows and pictures stand whole in
# the wall above it and the furniture stands on it; the three lanes run along a rug on the floor.
# Background only: pale colours, one soft shade, no ink outline, so the things on the road and the
# friends stand out.

WALL_FLOOR = 595
FURNITURE_FLOOR = 402
FRAME_WHITE = "#fbf5ea"


def wall_tile(i, x0):
    wall, stripe, wainscot, panel = [("#f4e3c6", "#eedab8", "#d4e9dc", "#c6dfcf"),
                                      ("#e4eedb", "#d9e6cd", "#f4e4c8", "#ecd7b4"),
                                      ("#f3e1e7", "#ebd3dc", "#d8e6f2", "#c9dbec")][i]
    out = [f'<rect x="{x0}" y="0" width="1920" height="780" fill="{wall}"/>']
    out += [f'<rect x="{x0 + x}" y="0" width="40" height="{WALL_FLOOR}" fill="{stripe}"/>' for x in range(40, 1920, 160)]
    # The wainscot with its rail and panels (ten a tile, so that they run on across the seam).
    out.append(f'<rect x="{x0}" y="430" width="1920" height="{WALL_FLOOR - 430}" fill="{wainscot}"/>')
    out.append(f'<rect x="{x0}" y="422" width="1920" height="18" fill="{FRAME_WHITE}"/>')
    out += [f'<rect x="{x0 + 16 + 192 * k}" y="462" width="160" height="108" rx="14" fill="{panel}"/>' for k in range(10)]
    if i == 0:
        # A window with its curtains, a picture with a heart and a wall lamp.
        out.append(f'<rect x="{x0 + 560}" y="146" width="560" height="12" rx="6" fill="#d9b48a"/>')
        out.append(f'<rect x="{x0 + 620}" y="172" width="440" height="236" rx="26" fill="{FRAME_WHITE}"/>')
        out.append(f'<rect x="{x0 + 646}" y="196" width="388" height="188" rx="14" fill="#cfe8f2"/>')
        out.append(f'<circle cx="{x0 + 940}" cy="246" r="30" fill="#fff0b8"/>')
        out.append(f'<path d="M{x0 + 646} 330 q120 -60 230 -10 q90 40 158 -10 v74 h-388 z" fill="#c5e3b4"/>')
        out.append(f'<rect x="{x0 + 832}" y="196" width="16" height="188" fill="{FRAME_WHITE}"/>')
        out.append(f'<rect x="{x0 + 646}" y="282" width="388" height="14" fill="{FRAME_WHITE}"/>')
        out.append(f'<rect x="{x0 + 600}" y="404" width="480" height="20" rx="8" fill="#f1e6d4"/>')
        for side in (-1, 1):
            cx = x0 + 840 + side * 262
            out.append(f'<path d="M{cx - 52} 152 h104 q-16 130 10 266 h-124 q26 -130 10 -266 z" fill="#f6c9c4"/>')
            out.append(f'<path d="M{cx - 8} 152 h16 q-8 130 6 266 h-28 q14 -130 6 -266 z" fill="#efb7b1"/>')
        out.append(f'<rect x="{x0 + 1360}" y="190" width="200" height="160" rx="14" fill="#efd3ad"/>')
        out.append(f'<rect x="{x0 + 1378}" y="208" width="164" height="124" rx="8" fill="#fff8ec"/>')
        out.append(f'<path d="M{x0 + 1460} 300 c-40 -26 -50 -56 -26 -68 c14 -6 24 2 26 12 c2 -10 12 -18 26 -12 c24 12 14 42 -26 68 z" fill="#f5b7b7"/>')
        out.append(f'<rect x="{x0 + 294}" y="230" width="12" height="70" rx="6" fill="#d9b48a"/>')
        out.append(f'<path d="M{x0 + 256} 230 h88 l-18 -56 h-52 z" fill="#fbe2a0"/>')
    elif i == 1:
        # A round window, a clock and a shelf with pots.
        out.append(f'<circle cx="{x0 + 520}" cy="270" r="140" fill="{FRAME_WHITE}"/>')
        out.append(f'<circle cx="{x0 + 520}" cy="270" r="116" fill="#cfe8f2"/>')
        out.append(f'<path d="M{x0 + 404} 300 q60 -50 120 -14 q60 34 112 -6 a116 116 0 0 1 -232 20 z" fill="#c5e3b4"/>')
        out.append(f'<rect x="{x0 + 512}" y="154" width="16" height="232" fill="{FRAME_WHITE}"/>')
        out.append(f'<rect x="{x0 + 404}" y="262" width="232" height="16" fill="{FRAME_WHITE}"/>')
        out.append(f'<circle cx="{x0 + 1120}" cy="230" r="74" fill="#f1dcbc"/>')
        out.append(f'<circle cx="{x0 + 1120}" cy="230" r="58" fill="#fffaf0"/>')
        out += [f'<circle cx="{x0 + 1120 + 44 * math.sin(a * math.pi / 6):.1f}" cy="{230 - 44 * math.cos(a * math.pi / 6):.1f}" r="5" fill="#d8c2a0"/>'
                for a in range(12)]
        out.append(f'<path d="M{x0 + 1116} 232 v-40 h8 v40 z M{x0 + 1120} 226 h30 v8 h-30 z" fill="#b89b7c"/>')
        out.append(f'<rect x="{x0 + 1400}" y="320" width="340" height="16" rx="6" fill="#d9b48a"/>')
        out.append(f'<path d="M{x0 + 1440} 320 l-8 -56 h64 l-8 56 z" fill="#eeb896"/>')
        out.append(f'<path d="M{x0 + 1464} 264 q-34 -40 -6 -74 q20 30 6 74 z M{x0 + 1464} 264 q30 -44 60 -38 q-22 34 -60 38 z" fill="#a9d49c"/>')
        out.append(f'<rect x="{x0 + 1560}" y="250" width="36" height="70" rx="6" fill="#c9b6e4"/>')
        out.append(f'<rect x="{x0 + 1602}" y="266" width="32" height="54" rx="6" fill="#f4d57e"/>')
        out.append(f'<rect x="{x0 + 1660}" y="280" width="56" height="40" rx="14" fill="#f3b0b8"/>')
    else:
        # Bunting, an arched window and two small pictures.
        out.append(f'<path d="M{x0 + 60} 134 q900 90 1800 0" fill="none" stroke="#e6c8d3" stroke-width="5"/>')
        colours = ["#f7c5c5", "#fbe3a6", "#c8e2f5", "#d9ccef", "#c9e6c4"]
        for k in range(14):
            x = 60 + 1800 * (k + 0.5) / 14
            y = 134 + 90 * 4 * ((x - 60) / 1800) * (1 - (x - 60) / 1800) / 2
            out.append(f'<path d="M{x0 + x - 38:.1f} {y - 4:.1f} h76 l-38 62 z" fill="{colours[k % 5]}"/>')
        out.append(f'<path d="M{x0 + 760} 410 v-96 a160 160 0 0 1 320 0 v96 z" fill="{FRAME_WHITE}"/>')
        out.append(f'<path d="M{x0 + 786} 392 v-78 a134 134 0 0 1 268 0 v78 z" fill="#cfe8f2"/>')
        out.append(f'<path d="M{x0 + 786} 330 q70 -40 140 -6 q70 30 128 -12 v80 h-268 z" fill="#c5e3b4"/>')
        out.append(f'<rect x="{x0 + 912}" y="180" width="16" height="212" fill="{FRAME_WHITE}"/>')
        out.append(f'<rect x="{x0 + 740}" y="400" width="360" height="20" rx="8" fill="#f1e6d4"/>')
        for px, py, c in ((300, 210, "#c8e2f5"), (1440, 190, "#fbe3a6")):
            out.append(f'<rect x="{x0 + px}" y="{py}" width="170" height="140" rx="12" fill="#e9cfd9"/>')
            out.append(f'<rect x="{x0 + px + 16}" y="{py + 16}" width="138" height="108" rx="8" fill="#fff8ec"/>')
            out.append(f'<circle cx="{x0 + px + 85}" cy="{py + 64}" r="30" fill="{c}"/>')
    # Half a door post at each end, so that two rooms meet at a white post whichever comes next.
    for x in (0, 1884):
        out.append(f'<rect x="{x0 + x}" y="0" width="36" height="{WALL_FLOOR}" fill="{FRAME_WHITE}"/>')
    return f'<g id="house_wall_{i}">{"".join(out)}</g>'


def furniture_tile(i, x0):
    f = FURNITURE_FLOOR
    out = []
    if i == 0:
        # A sofa with cushions, a floor lamp and a little table with a plant.
        out.append(f'<rect x="{x0 + 330}" y="{f - 190}" width="600" height="120" rx="44" fill="#bcd4ea"/>')
        out.append(f'<rect x="{x0 + 300}" y="{f - 100}" width="660" height="84" rx="30" fill="#a9c4df"/>')
        out.append(f'<rect x="{x0 + 270}" y="{f - 150}" width="90" height="134" rx="40" fill="#b3cde6"/>')
        out.append(f'<rect x="{x0 + 900}" y="{f - 150}" width="90" height="134" rx="40" fill="#b3cde6"/>')
        out.append(f'<rect x="{x0 + 400}" y="{f - 170}" width="150" height="90" rx="34" fill="#f6ddb0"/>')
        out.append(f'<rect x="{x0 + 700}" y="{f - 170}" width="150" height="90" rx="34" fill="#f5c9cf"/>')
        out.append(f'<rect x="{x0 + 320}" y="{f - 18}" width="26" height="18" rx="6" fill="#c9ab8c"/><rect x="{x0 + 914}" y="{f - 18}" width="26" height="18" rx="6" fill="#c9ab8c"/>')
        out.append(f'<rect x="{x0 + 1196}" y="{f - 300}" width="10" height="290" fill="#cdb091"/><ellipse cx="{x0 + 1201}" cy="{f - 8}" rx="46" ry="10" fill="#cdb091"/>')
        out.append(f'<path d="M{x0 + 1136} {f - 290} h130 l-28 -92 h-74 z" fill="#fbe3a6"/>')
        out.append(f'<ellipse cx="{x0 + 1560}" cy="{f - 150}" rx="110" ry="18" fill="#d9bb98"/>')
        out.append(f'<path d="M{x0 + 1480} {f - 140} l-14 140 h14 l24 -136 z M{x0 + 1640} {f - 140} l14 140 h-14 l-24 -136 z" fill="#cdb091"/>')
        out.append(f'<path d="M{x0 + 1530} {f - 160} l-8 -60 h76 l-8 60 z" fill="#eeb896"/>')
        out.append(f'<path d="M{x0 + 1560} {f - 220} q-50 -50 -14 -100 q30 44 14 100 z M{x0 + 1560} {f - 220} q40 -60 84 -52 q-26 46 -84 52 z M{x0 + 1560} {f - 220} q-50 -20 -84 -4 q40 26 84 4 z" fill="#a9d49c"/>')
    elif i == 1:
        # A bookcase, a toy chest and a big plant.
        out.append(f'<rect x="{x0 + 220}" y="{f - 330}" width="400" height="330" rx="16" fill="#dcc1a0"/>')
        colours = ["#f3b0b8", "#bcd4ea", "#f6ddb0", "#c9e2c0", "#d9ccef", "#f7c9a6"]
        for row, y in enumerate((f - 300, f - 200, f - 100)):
            out.append(f'<rect x="{x0 + 240}" y="{y}" width="360" height="86" rx="6" fill="#ecd7bb"/>')
            x = 254 + row * 14
            for k in range(7 - row):
                w = 34 + (k * 7 + row * 5) % 16
                h = 58 + (k * 11 + row * 3) % 22
                out.append(f'<rect x="{x0 + x}" y="{y + 86 - h}" width="{w}" height="{h}" rx="5" fill="{colours[(k + row * 2) % 6]}"/>')
                x += w + 8
        out.append(f'<rect x="{x0 + 820}" y="{f - 130}" width="320" height="130" rx="18" fill="#f3cda6"/>')
        out.append(f'<rect x="{x0 + 808}" y="{f - 150}" width="344" height="40" rx="14" fill="#e9bd93"/>')
        out.append(f'<path d="M{x0 + 980} {f - 96} l12 26 l28 3 l-21 19 l6 28 l-25 -14 l-25 14 l6 -28 l-21 -19 l28 -3 z" fill="#fbe7a6"/>')
        out.append(f'<path d="M{x0 + 1500} {f} l-20 -110 h120 l-20 110 z" fill="#eeb896"/>')
        out += [f'<path d="M{x0 + 1540} {f - 110} q{dx} {-dy} {dx * 2} {-dy * 1.2:.0f} q{-dx * 0.6:.0f} {dy * 0.9:.0f} {-dx * 2} {dy * 1.2:.0f} z" fill="#a3cf96"/>'
                for dx, dy in ((-70, 150), (60, 170), (-20, 220), (90, 90), (-100, 70))]
    else:
        # A chest of drawers with a vase of flowers, and an armchair.
        out.append(f'<rect x="{x0 + 300}" y="{f - 230}" width="480" height="214" rx="16" fill="#e6cdb0"/>')
        for y in (f - 214, f - 146, f - 78):
            out.append(f'<rect x="{x0 + 320}" y="{y}" width="440" height="56" rx="10" fill="#f0dcc4"/>')
            out.append(f'<circle cx="{x0 + 540}" cy="{y + 28}" r="8" fill="#d2b28f"/>')
        out.append(f'<rect x="{x0 + 320}" y="{f - 18}" width="26" height="18" rx="6" fill="#cdb091"/><rect x="{x0 + 734}" y="{f - 18}" width="26" height="18" rx="6" fill="#cdb091"/>')
        out.append(f'<path d="M{x0 + 520} {f - 230} q-26 -40 0 -80 h40 q26 40 0 80 z" fill="#bcd4ea"/>')
        for dx, dy, c in ((-30, -350, "#f5b7b7"), (10, -370, "#fbe3a6"), (44, -340, "#d9ccef")):
            out.append(f'<path d="M{x0 + 540} {f - 310} L{x0 + 540 + dx} {f + dy + 20}" stroke="#a9d49c" stroke-width="8"/>')
            out.append(f'<circle cx="{x0 + 540 + dx}" cy="{f + dy}" r="22" fill="{c}"/>')
        out.append(f'<rect x="{x0 + 1160}" y="{f - 250}" width="340" height="200" rx="60" fill="#f3c4cc"/>')
        out.append(f'<rect x="{x0 + 1120}" y="{f - 130}" width="420" height="110" rx="36" fill="#ebb3bd"/>')
        out.append(f'<rect x="{x0 + 1110}" y="{f - 170}" width="80" height="150" rx="36" fill="#efbcc5"/><rect x="{x0 + 1470}" y="{f - 170}" width="80" height="150" rx="36" fill="#efbcc5"/>')
        out.append(f'<rect x="{x0 + 1150}" y="{f - 20}" width="24" height="20" rx="6" fill="#cdb091"/><rect x="{x0 + 1486}" y="{f - 20}" width="24" height="20" rx="6" fill="#cdb091"/>')
    # A frame too faint to see gives every tile the same size and centre.
    frame = (f'<rect x="{x0}" y="0" width="1920" height="4" fill="#000000" fill-opacity="0.02"/>'
             f'<rect x="{x0}" y="720" width="1920" height="4" fill="#000000" fill-opacity="0.02"/>')
    return f'<g id="house_furniture_{i}">{frame}{"".join(out)}</g>'


def floor_tile():
    out = ['<rect x="0" y="0" width="1920" height="700" fill="#efd6ae"/>']
    out += [f'<rect x="0" y="{y}" width="1920" height="6" fill="#e3c59a"/>' for y in range(70, 700, 110)]
    out += [f'<rect x="{x}" y="{y}" width="6" height="{min(110, 700 - y)}" fill="#e3c59a"/>'
            for j, y in enumerate(range(-40, 700, 110)) for x in range(120 + (j % 2) * 240, 1920, 480) if y >= 0]
    # The skirting's soft shadow along the back, and the rug the three lanes run along.
    out.append('<rect x="0" y="0" width="1920" height="22" fill="#e0c196"/>')
    out.append('<rect x="0" y="140" width="1920" height="330" fill="#f0c9cf"/>')
    out.append('<rect x="0" y="160" width="1920" height="290" fill="#f8dfe2"/>')
    out += [f'<rect x="{x}" y="{y}" width="34" height="6" rx="3" fill="#fdf1f2"/>' for y in (176, 428) for x in range(13, 1920, 60)]
    out += [f'<path d="M{x} 300 l24 -20 l24 20 l-24 20 z" fill="#f3d0d5"/>' for x in range(96, 1920, 240)]
    return f'<g id="house_floor">{"".join(out)}</g>'


def house_svg():
    walls = "".join(wall_tile(i, 2000 * i) for i in range(3))
    furniture = "".join(furniture_tile(i, 2000 * i) for i in range(3))
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 6000 2400">\n<g id="_walls">' + walls
            + '</g>\n<g id="_furniture" transform="translate(0 800)">' + furniture
            + '</g>\n<g id="_floor" transform="translate(0 1600)">' + floor_tile() + '</g>\n</svg>\n')


def as_paths(svg):
    """Every stroke becomes a path that also encloses a speck of invisible fill at its start: the
    bake measures a shape without fill area (a line, a straight or unfilled path) from the
    document's origin instead of from where it is drawn."""
    svg = re.sub(r'<line x1="([^"]+)" y1="([^"]+)" x2="([^"]+)" y2="([^"]+)"', r'<path d="M\1 \2 L\3 \4"', svg)

    def points(m):
        pts = m.group(2).split()
        d = "M" + " L".join(p.replace(",", " ") for p in pts) + (" Z" if m.group(1) == "polygon" else "")
        return f'<path d="{d}"'

    svg = re.sub(r'<(polyline|polygon) points="([^"]+)"', points, svg)

    def speck(m):
        element = m.group(0)
        start = re.match(r'<path d="M\s*([-\d.]+)[ ,]+([-\d.]+)', element)
        if not start:
            return element
        x, y = start.group(1), start.group(2)
        element = element.replace('" ', f' M{x} {y} l1 0 l0 1 z" ', 1)
        if 'fill="none"' in element:
            element = element.replace('fill="none"', 'fill="#000000" fill-opacity="0"')
        elif " fill=" not in element:
            element = element.replace("<path ", '<path fill="#000000" fill-opacity="0" ', 1)
        return element

    return re.sub(r"<path [^>]*>", speck, svg)


def main():
    write(os.path.join(FIGURES, "Motions", "Cart.json"), cart_motions(),
          ["Written by Tools/FigureArt/make_cart.py: the cart's motions for its riders and walkers.",
           "Every reaction on the cart starts and ends in the riding pose."])
    write(os.path.join(FIGURES, "Telega.json"), cart_figure(),
          ["Written by Tools/FigureArt/make_cart.py: the cart, facing right, with skins Telega_1 to 4.",
           "run_telega_0 stands, run_telega_1 rolls, the others jolt and end rolling."])
    for name, figure in things().items():
        write(os.path.join(FIGURES, f"{name}.json"), figure,
              [f"Written by Tools/FigureArt/make_cart.py: the {name.lower()} the house cart runs into."])
    os.makedirs(os.path.join(ART, "Cart"), exist_ok=True)
    os.makedirs(os.path.join(ART, "House"), exist_ok=True)
    open(os.path.join(ART, "Cart", "cart.svg"), "w").write(as_paths(cart_svg()))
    open(os.path.join(ART, "House", "things.svg"), "w").write(as_paths(thing_svg()))
    open(os.path.join(ART, "House", "house.svg"), "w").write(as_paths(house_svg()))


if __name__ == "__main__":
    main()
