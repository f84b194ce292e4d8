#!/usr/bin/env python3
"""Writes the cast: each figure's parts drawn in place (Game/Assets/Art/Figures/<Name>.svg), the
shared face parts (Face.svg), each figure's skeleton file (Game/Assets/Figures/<Name>.json) and the
shared motions (Game/Assets/Figures/Motions/Biped.json).

Every figure stands on the same rig: the joints below are placed from the figure's proportions, the
parts are drawn around them, and the skeleton file puts each bone on its joint, so the baked parts
go back together by their pivots. The output is committed; run this again after changing a figure.

    python3 Tools/FigureArt/make_cast.py
"""

import json
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ART = os.path.join(ROOT, "Game", "Assets", "Art", "Figures")
FIGURES = os.path.join(ROOT, "Game", "Assets", "Figures")

INK = "#4A3340"
CREAM = "#FFF6E5"
BLUSH = "#FF8F9A"


def stroke(width=7):
    return f'stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def shade(d, opacity=0.1):
    return f'<path d="{d}" fill="{INK}" opacity="{opacity}"/>'


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


# ---------------------------------------------------------------------------------------------
# Figures. Sizes in SVG px (100 to a unit), y down, the origin between the feet.

BASE = dict(
    head=(112, 98),  # half width, half height of the head
    headY=-296,  # head centre
    neckY=-206,
    bodyTop=-214,
    bodyW=44,  # half width at the shoulders
    bodyHem=72,  # half width at the hem
    hipY=-92,
    legW=21,
    legX=(-30, 30),  # front and back leg
    armLen=104,
    armW=20,
    shoulderX=48,
    skin="#CDB8EE",
    muzzle=CREAM,
    hand=None,  # defaults to the skin
    foot="#F2695C",
    nose=INK,
    ears="round",
    tail=None,
    clothes="#F7A1B5",
    sleeve=None,
    decor=None,
    leg=None,
    marks=None,
    hat=None,
    scale=1.0,
)


# Whole-cast proportions on top of each figure's own: a head a little smaller than it is drawn
# above, a fuller body, so that heads lead without swallowing the figure.
HEAD_SCALE = 0.88
BODY_SCALE = (1.16, 1.12)  # shoulders, hem
LEG_GROWTH = 20  # px added to every leg, so that legs show below the hem
FACE_SCALE = 1.05  # the face a little larger than the head's shrink, so the eyes lead


def Figure(name, **kw):
    d = dict(BASE)
    d.update(kw)
    d["name"] = name
    rx, ry = d["head"]
    d["head"] = (rx * HEAD_SCALE, ry * HEAD_SCALE)
    d["headY"] += ry * (1 - HEAD_SCALE)  # the chin stays where it met the body
    for key in ("hipY", "bodyTop", "neckY", "headY"):
        d[key] -= LEG_GROWTH
    d["bodyW"] *= BODY_SCALE[0]
    d["bodyHem"] *= BODY_SCALE[1]
    if d["hand"] is None:
        d["hand"] = d["skin"]
    if d["leg"] is None:
        d["leg"] = d["skin"]
    return d


CAST = [
    Figure("Blusette", skin="#CDB8EE", ears="long", clothes="#F7A1B5", sleeve="#F7A1B5", decor="apron",
           hand=CREAM, nose="#F0788C", tail="puff", hat="nurse", foot="#F2695C", bodyHem=76,
           # On the playground she coaches: a zipped sports jacket with the whistle on its cord, and
           # a sun visor in place of the nurse's cap.
           looks={"Coach": dict(clothes="#4FBFB0", sleeve="#4FBFB0", decor="tracksuit", hat="visor",
                                hatColor="#F2695C")}),
    Figure("Wendle", skin="#A9B4C4", ears="round", earInner="#66637D", clothes="#FFD15C", decor="overalls",
           hand="#66637D", leg="#A9B4C4", foot="#4C8FDB", tail="ringed", marks="mask", hat="cap",
           hatColor="#4C8FDB", head=(114, 98)),
    Figure("Tibbo", skin="#F6D3A8", ears="small", earInner="#E8B98A", clothes="#84C979", decor="star",
           muzzle="#FBE3C4", foot="#F2695C", marks="spikes", hat="beanie", hatColor="#F2695C", head=(104, 94),
           headY=-282, neckY=-196, bodyTop=-204, scale=0.92),
    Figure("Doctor", skin="#FFFFFF", ears="round", earInner="#8E8AA3", clothes="#FFFFFF", decor="coat",
           sleeve="#FFFFFF", hand="#8E8AA3", leg="#8E8AA3", foot="#8E5B3A", marks="badger", tail="small",
           tailColor="#8E8AA3", head=(122, 104), headY=-304, bodyW=50, bodyHem=80, muzzle="#FFFFFF",
           glasses=True, scale=1.04),
    Figure("Hollin", skin="#FFFFFF", ears="round", earColor="#4A4458", earInner="#4A4458", clothes="#4C8FDB",
           decor="heart", hand="#4A4458", leg="#4A4458", foot="#FFD15C", marks="panda", hat="band",
           hatColor="#F2695C", bodyW=54, bodyHem=84, head=(118, 100), muzzle="#FFFFFF", tail="small",
           tailColor="#4A4458"),
    Figure("Postman", skin="#B07A4F", ears="small", earInner="#8E5B3A", clothes="#4C8FDB", decor="bag",
           muzzle="#E9C9A4", foot="#4A4458", tail="paddle", hat="peak", hatColor="#4C8FDB", teeth=True,
           head=(110, 96)),
    Figure("Robin", skin="#B5835A", ears=None, clothes="#F2695C", decor="breast", muzzle="#F2695C",
           hand="#B5835A", leg="#F79A4B", foot="#F79A4B", nose="#FFD15C", beak=True, tail="feathers",
           head=(100, 92), headY=-270, neckY=-190, bodyTop=-196, bodyW=52, bodyHem=70, scale=0.88),
    Figure("Tortoise", skin="#9BCB72", ears=None, clothes="#6CC56A", decor="shell", muzzle="#C9E5A8",
           foot="#7FB25A", head=(100, 90), headY=-262, neckY=-184, bodyTop=-190, bodyW=60, bodyHem=88,
           scale=0.9, tail="small", tailColor="#9BCB72"),
    Figure("Mole", skin="#8E7AB8", ears="tiny", clothes="#CDB8EE", decor="dots", muzzle="#F7C6D0",
           nose="#F0788C", hand="#F7A1B5", foot="#F7A1B5", head=(104, 94), headY=-280, scale=0.9,
           smallEyes=True),
    Figure("Bexo", skin="#F79A4B", ears="pointed", earInner=CREAM, clothes="#4FBFB0", decor="stripes",
           hand=CREAM, leg="#F79A4B", foot="#F2695C", marks="fox", tail="fox", muzzle=CREAM, hair=True),
    Figure("Ulmish", skin="#7CCB6E", ears="bulge", clothes="#FFD15C", decor="dots", muzzle="#C9EBB0",
           foot="#7CCB6E", nose=None, head=(124, 88), headY=-282, marks="frog", eyeLift=58, scale=0.94),
    Figure("Tarvo", skin="#A9A9B8", ears="fluffy", earInner=CREAM, clothes="#F79A4B", decor="pocket",
           muzzle="#D8D6E0", foot="#66637D", nose="#4A4458", bigNose=True, head=(116, 98), bodyHem=80),
    Figure("Mabble", skin="#E08A4E", ears="tufted", earInner="#F7C6A0", clothes="#CDB8EE", decor="heart",
           muzzle="#FBE3C4", foot="#F2695C", tail="bushy", head=(104, 94), headY=-284, scale=0.92),
    Figure("Fennow", skin="#D49A62", ears="fawn", earInner="#F7C6A0", clothes="#BFE8FA", decor="collar",
           muzzle="#FBE3C4", foot="#8E5B3A", leg="#D49A62", marks="spots", tail="small", tailColor=CREAM,
           legLong=True, head=(104, 94), headY=-312, neckY=-222, bodyTop=-230, hipY=-108, scale=0.95),
    Figure("Pirra", skin="#A87C5C", ears="tufts", clothes="#FFD15C", decor="belly", muzzle="#F2E0C8",
           nose="#F79A4B", beak=True, hand="#A87C5C", leg="#F79A4B", foot="#F79A4B", marks="owl",
           tail="feathers", head=(116, 102), headY=-270, neckY=-186, bodyTop=-192, bodyW=56, bodyHem=76,
           scale=0.9),
    Figure("Quordy", skin="#9A6B4C", ears="tiny", clothes="#4C8FDB", decor="stripes", stripe="#FFFFFF",
           muzzle="#E9D2B8", foot="#6B4A36", tail="otter", head=(104, 92), headY=-292, bodyW=42, bodyHem=64,
           whiskers=True),
]

# ---------------------------------------------------------------------------------------------
# Joints, from the proportions. Everything a figure's parts turn about.


def joints(c):
    hx = -10  # the three-quarter turn: the face looks a little to the left
    j = {}
    j["root"] = (0, 0)
    j["hip"] = (0, c["hipY"])
    j["body"] = (0, c["hipY"] + 10)
    j["head"] = (0, c["neckY"])
    j["face"] = (hx - 0.12 * c["head"][0], c["headY"] + 4)
    j["hat"] = (-6, c["headY"] - c["head"][1] + 8)
    j["tail"] = (c["bodyHem"] * 0.55, c["hipY"] - 14)
    legLen = -c["hipY"]
    for side, x in (("f", c["legX"][0]), ("b", c["legX"][1])):
        j[f"thigh_{side}"] = (x, c["hipY"])
        j[f"shin_{side}"] = (x, c["hipY"] + legLen * 0.5)
        sx = -c["shoulderX"] if side == "f" else c["shoulderX"]
        sx *= c["bodyW"] / 44
        top = c["bodyTop"] + 24
        j[f"arm_{side}"] = (sx, top)
        j[f"forearm_{side}"] = (sx, top + c["armLen"] * 0.46)
        j[f"hand_{side}"] = (sx, top + c["armLen"] * 0.86)
    ex = 0.58 * c["head"][0]
    for side, x in (("f", -ex), ("b", ex)):
        j[f"ear_{side}"] = (x + hx * 0.5, c["headY"] - c["head"][1] * 0.62)
    return j


BONES = [  # name, parent, joint
    ("root", None), ("hip", "root"), ("thigh_b", "hip"), ("shin_b", "thigh_b"), ("thigh_f", "hip"),
    ("shin_f", "thigh_f"), ("tail", "hip"), ("body", "hip"), ("arm_b", "body"), ("forearm_b", "arm_b"),
    ("hand_b", "forearm_b"), ("head", "body"), ("ear_b", "head"), ("ear_f", "head"), ("face", "head"),
    ("eyes", "face"), ("brows", "face"), ("mouth", "face"), ("hat", "head"), ("arm_f", "body"),
    ("forearm_f", "arm_f"), ("hand_f", "forearm_f"),
]

# Back to front: slot, bone.
SLOTS = [
    ("shadow", "root"), ("tail", "tail"), ("arm_b", "arm_b"), ("forearm_b", "forearm_b"),
    ("thigh_b", "thigh_b"), ("shin_b", "shin_b"), ("thigh_f", "thigh_f"), ("shin_f", "shin_f"),
    ("ear_b", "ear_b"), ("spikes", "head"), ("body", "body"), ("ear_f", "ear_f"), ("head", "head"),
    ("cheeks", "face"), ("eyes", "eyes"), ("glasses", "eyes"), ("brows", "brows"), ("mouth", "mouth"),
    ("sweat", "face"), ("hat", "hat"), ("held", "hand_f"), ("lollipop", "hand_f"), ("beanbag", "hand_f"),
    ("arm_f", "arm_f"), ("forearm_f", "forearm_f"),
    # The syringe is in front of the near arm: the doctor shows it to the child, and the hand must not hide it.
    ("syringe_1", "hand_f"), ("syringe_1_2", "hand_f"),
]

# ---------------------------------------------------------------------------------------------
# Drawing the parts.


def limb_upper(x, y0, y1, w, colour):
    return (f'<rect x="{f(x - w)}" y="{f(y0 - 10)}" width="{f(2 * w)}" height="{f(y1 - y0 + 20)}" rx="{f(w)}" '
            f'fill="{colour}" {stroke()}/>')


def leg_lower(c, x, y0):
    w = c["legW"]
    body = (f'<rect x="{f(x - w)}" y="{f(y0 - 12)}" width="{f(2 * w)}" height="{f(-y0 - 18)}" rx="{f(w - 2)}" '
            f'fill="{c["leg"]}" {stroke()}/>')
    # A shoe that points the way the figure looks: to the left.
    shoe = (f'<path d="M{f(x + 28)} -2q6-42-26-42-38 0-48 30-2 12 10 12Z" fill="{c["foot"]}" {stroke()}/>'
            f'<path d="M{f(x - 30)} -14q10 8 46 6" fill="none" stroke="#FFFFFF" stroke-width="4" '
            f'stroke-linecap="round" opacity="0.45"/>')
    return body + shoe


def arm_upper(c, x, y0, y1, colour):
    w = c["armW"]
    return (f'<rect x="{f(x - w)}" y="{f(y0 - w)}" width="{f(2 * w)}" height="{f(y1 - y0 + 2 * w)}" rx="{f(w)}" '
            f'fill="{colour}" {stroke()}/>')


def arm_lower(c, x, y0, y1, sleeve):
    w = c["armW"]
    out = (f'<rect x="{f(x - w)}" y="{f(y0 - w)}" width="{f(2 * w)}" height="{f(y1 - y0 + w)}" rx="{f(w)}" '
           f'fill="{c["skin"]}" {stroke()}/>')
    out += f'<ellipse cx="{f(x)}" cy="{f(y1)}" rx="24" ry="23" fill="{c["hand"]}" {stroke()}/>'
    out += (f'<path d="M{f(x - 13)} {f(y1 + 4)}a13 13 0 0 0 18 10" fill="none" stroke="{INK}" stroke-width="3" '
            f'stroke-linecap="round" opacity="0.35"/>')
    return out


def sleeve(c, x, y0, colour):
    w = c["armW"] + 4
    return (f'<path d="M{f(x - w)} {f(y0 + 30)}V{f(y0)}a{f(w)} {f(w)} 0 0 1 {f(2 * w)} 0V{f(y0 + 30)}Z" '
            f'fill="{colour}" {stroke()}/>')


def torso_path(c):
    top, hip, w, hem = c["bodyTop"], c["hipY"], c["bodyW"], c["bodyHem"]
    bot = hip + 16
    return (f"M{f(-w)} {f(top)}Q0 {f(top - 14)} {f(w)} {f(top)}C{f(w + 20)} {f(top + 44)} {f(hem + 4)} {f(bot - 40)} "
            f"{f(hem)} {f(bot)}Q0 {f(bot + 24)} {f(-hem)} {f(bot)}C{f(-hem - 4)} {f(bot - 40)} {f(-w - 20)} "
            f"{f(top + 44)} {f(-w)} {f(top)}Z")


def star(cx, cy, r, fill):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{f(cx + rr * math.cos(a))} {f(cy + rr * math.sin(a))}")
    return f'<path d="M{"L".join(pts)}Z" fill="{fill}" {stroke(5)}/>'


def heart(cx, cy, s, fill):
    return (f'<g transform="translate({f(cx)} {f(cy)}) scale({s})"><path d="M0 26C-44-2-30-36-10-28-4-25 0-19 0-15 '
            f'0-19 4-25 10-28 30-36 44-2 0 26Z" fill="{fill}"/></g>')


def body(c):
    top, hip, w, hem = c["bodyTop"], c["hipY"], c["bodyW"], c["bodyHem"]
    bot = hip + 16
    mid = (top + bot) / 2
    clip = f'clip-path="url(#{c["name"]}_torso)"'
    out = f'<defs><clipPath id="{c["name"]}_torso"><path d="{torso_path(c)}"/></clipPath></defs>'
    out += f'<path d="{torso_path(c)}" fill="{c["clothes"]}"/>'
    out += f'<g {clip}>'
    d = c["decor"]
    if d == "stripes":
        col = c.get("stripe", "#FFFFFF")
        for i in range(4):
            y = top + 34 + i * 26
            out += f'<rect x="-120" y="{f(y)}" width="240" height="11" fill="{col}" opacity="0.95"/>'
    elif d == "overalls":
        out += (f'<path d="M{f(-w + 8)} {f(top + 40)}h{f(2 * w - 16)}l{f(hem - w + 10)} {f(bot - top)}H{f(-hem - 10)}Z" '
                f'fill="#4C8FDB" {stroke(6)}/>')
        out += f'<path d="M{f(-w + 14)} {f(top + 42)}l-6-46M{f(w - 14)} {f(top + 42)}l6-46" stroke="#4C8FDB" stroke-width="10"/>'
        out += f'<circle cx="{f(-w + 18)}" cy="{f(top + 54)}" r="5" fill="#FFD15C"/><circle cx="{f(w - 18)}" cy="{f(top + 54)}" r="5" fill="#FFD15C"/>'
        out += f'<rect x="-20" y="{f(mid + 2)}" width="40" height="24" rx="6" fill="none" {stroke(4)} opacity="0.6"/>'
    elif d == "apron":
        out += f'<path d="M-30 {f(top + 18)}h60l6 40 14 {f(bot - top - 70)}q-50 16-100 0l14-{f(bot - top - 70)}Z" fill="#FFFFFF" {stroke(5)}/>'
        out += heart(0, mid + 6, 0.55, "#F2695C")
    elif d == "coat":
        out += f'<path d="M-14 {f(top - 4)}L0 {f(top + 40)}14 {f(top - 4)}Z" fill="#4FBFB0"/>'
        out += f'<path d="M0 {f(top + 40)}V{f(bot + 10)}" {stroke(5)}/>'
        out += f'<path d="M-26 {f(top)}L0 {f(top + 44)}M26 {f(top)}L0 {f(top + 44)}" fill="none" {stroke(5)}/>'
        out += f'<rect x="{f(w - 36)}" y="{f(mid + 4)}" width="34" height="24" rx="6" fill="#BFE8FA" {stroke(4)}/>'
        out += (f'<path d="M{f(-w + 4)} {f(top + 20)}q-8 40 10 56" fill="none" stroke="#66637D" stroke-width="5"/>'
                f'<ellipse cx="{f(-w + 16)}" cy="{f(top + 80)}" rx="13" ry="10" fill="#D5F0E6" {stroke(4)}/>')
    elif d == "tracksuit":
        out += f'<path d="M{f(-w + 2)} {f(top + 10)}C{f(-w - 14)} {f(top + 60)} {f(-hem + 8)} {f(bot - 40)} {f(-hem + 10)} {f(bot)}" fill="none" stroke="#FFFFFF" stroke-width="9"/>'
        out += f'<path d="M{f(w - 2)} {f(top + 10)}C{f(w + 14)} {f(top + 60)} {f(hem - 8)} {f(bot - 40)} {f(hem - 10)} {f(bot)}" fill="none" stroke="#FFFFFF" stroke-width="9"/>'
        out += f'<path d="M0 {f(top + 26)}V{f(bot + 10)}" fill="none" stroke="#2F8F84" stroke-width="5"/>'
        out += f'<path d="M{f(-w + 6)} {f(top)}L0 {f(top + 28)}L{f(w - 6)} {f(top)}" fill="none" stroke="#FFFFFF" stroke-width="11" stroke-linejoin="round"/>'
        # The whistle hangs on its cord at the chest.
        out += f'<path d="M-16 {f(top + 8)}Q-14 {f(mid - 6)} -6 {f(mid + 2)}M16 {f(top + 8)}Q10 {f(mid - 8)} -2 {f(mid)}" fill="none" stroke="#F2695C" stroke-width="4" stroke-linecap="round"/>'
        out += (f'<g transform="rotate(-18 -4 {f(mid + 8)})"><rect x="-22" y="{f(mid)}" width="34" height="18" rx="9" fill="#FFD15C" {stroke(4)}/>'
                f'<rect x="8" y="{f(mid + 2)}" width="14" height="8" rx="3" fill="#FFD15C" {stroke(4)}/><circle cx="-10" cy="{f(mid + 9)}" r="4" fill="{INK}"/></g>')
    elif d == "heart":
        out += f'<ellipse cx="0" cy="{f(mid)}" rx="30" ry="24" fill="#FFFFFF"/>' + heart(0, mid + 2, 0.5, "#F2695C")
    elif d == "star":
        out += star(0, mid, 22, "#FFD15C")
    elif d == "bag":
        out += f'<path d="M{f(-w)} {f(top + 4)}L{f(hem)} {f(bot - 20)}" stroke="#8E5B3A" stroke-width="10"/>'
        out += f'<rect x="{f(hem - 58)}" y="{f(bot - 46)}" width="52" height="40" rx="8" fill="#F79A4B" {stroke(5)}/>'
        out += f'<path d="M{f(hem - 58)} {f(bot - 34)}h52" {stroke(4)}/>'
    elif d == "breast":
        out += f'<ellipse cx="-8" cy="{f(mid + 4)}" rx="{f(w * 0.8)}" ry="{f((bot - top) * 0.42)}" fill="#F2695C"/>'
        out += f'<path d="M{f(-w)} {f(top)}q-12 60 10 {f(bot - top)}" fill="none" stroke="#B5835A" stroke-width="30"/>'
    elif d == "shell":
        out += f'<path d="M{f(-hem + 4)} {f(bot - 6)}Q{f(-hem)} {f(top - 6)} {f(hem * 0.2)} {f(top - 8)}" fill="none"/>'
        out += f'<ellipse cx="0" cy="{f(mid + 8)}" rx="{f(w * 0.6)}" ry="{f((bot - top) * 0.36)}" fill="#FFE9A8" {stroke(4)}/>'
        out += f'<path d="M-24 {f(mid)}h48M-24 {f(mid + 18)}h48M0 {f(mid - 20)}v52" fill="none" {stroke(3)} opacity="0.5"/>'
    elif d == "dots":
        for (x, y) in ((-20, mid - 18), (18, mid - 4), (-10, mid + 20), (28, mid + 26), (-34, mid + 6)):
            out += f'<circle cx="{f(x)}" cy="{f(y)}" r="7" fill="#FFFFFF" opacity="0.85"/>'
    elif d == "pocket":
        out += f'<path d="M-24 {f(mid)}h48v20q-24 14-48 0Z" fill="#FFD15C" {stroke(4)}/>'
    elif d == "collar":
        out += f'<path d="M{f(-w + 6)} {f(top + 4)}q{f(w - 6)} 30 {f(2 * w - 12)} 0" fill="none" stroke="#F2695C" stroke-width="12"/>'
        out += f'<circle cx="0" cy="{f(top + 24)}" r="9" fill="#FFD15C" {stroke(4)}/>'
    elif d == "belly":
        out += f'<ellipse cx="-6" cy="{f(mid + 6)}" rx="{f(w * 0.72)}" ry="{f((bot - top) * 0.4)}" fill="#F2E0C8"/>'
        for i in range(3):
            y = mid - 10 + i * 18
            out += f'<path d="M{f(-20 + i * 2)} {f(y)}q8 7 16 0M{f(2 + i * 2)} {f(y)}q8 7 16 0" fill="none" stroke="#C9A27E" stroke-width="4" stroke-linecap="round"/>'
    out += shade(f"M{f(w)} {f(top + 2)}C{f(w + 22)} {f(top + 40)} {f(hem + 2)} {f(bot - 40)} {f(hem - 2)} {f(bot - 2)}"
                 f"Q{f(hem * 0.5)} {f(bot + 10)} 8 {f(bot + 12)}C{f(w + 4)} {f(bot - 30)} {f(w + 8)} {f(top + 50)} "
                 f"{f(w - 14)} {f(top - 2)}Z", 0.1)
    out += "</g>"
    out += f'<path d="{torso_path(c)}" fill="none" {stroke()}/>'
    if d == "coat":
        out += f'<path d="M{f(-hem)} {f(bot - 4)}l-6 18M{f(hem)} {f(bot - 4)}l6 18" {stroke(5)}/>'
    return out


def head_outline(c):
    rx, ry = c["head"]
    cy = c["headY"]
    return (f"M0 {f(cy - ry)}C{f(rx * 0.62)} {f(cy - ry)} {f(rx)} {f(cy - ry * 0.54)} {f(rx)} {f(cy + ry * 0.12)} "
            f"{f(rx * 1.02)} {f(cy + ry * 0.7)} {f(rx * 0.58)} {f(cy + ry)} 0 {f(cy + ry)}S{f(-rx * 1.02)} {f(cy + ry * 0.7)} "
            f"{f(-rx)} {f(cy + ry * 0.12)}C{f(-rx)} {f(cy - ry * 0.54)} {f(-rx * 0.62)} {f(cy - ry)} 0 {f(cy - ry)}Z")


def head(c, j):
    rx, ry = c["head"]
    cy = c["headY"]
    fx, fy = j["face"]
    n = c["name"]
    out = f'<defs><clipPath id="{n}_head"><path d="{head_outline(c)}"/></clipPath></defs>'
    out += f'<path d="{head_outline(c)}" fill="{c["skin"]}"/><g clip-path="url(#{n}_head)">'
    m = c["marks"]
    if m == "mask":
        for s in (-1, 1):
            out += (f'<path d="M{f(fx + s * 6)} {f(fy - 26)}C{f(fx + s * 30)} {f(fy - 54)} {f(fx + s * 92)} {f(fy - 46)} '
                    f'{f(fx + s * 116)} {f(fy + 14)} {f(fx + s * 90)} {f(fy + 34)} {f(fx + s * 40)} {f(fy + 32)} {f(fx + s * 6)} {f(fy + 14)}Z" fill="#66637D"/>')
    elif m == "panda":
        for s in (-1, 1):
            out += (f'<ellipse cx="{f(fx + s * 42)}" cy="{f(fy + 2)}" rx="32" ry="38" fill="#4A4458" '
                    f'transform="rotate({f(s * -24)} {f(fx + s * 42)} {f(fy + 2)})"/>')
    elif m == "badger":
        for s in (-1, 1):
            out += (f'<path d="M{f(fx + s * 18)} {f(cy - ry - 10)}C{f(fx + s * 24)} {f(cy - 40)} {f(fx + s * 30)} {f(fy - 10)} '
                    f'{f(fx + s * 56)} {f(fy + 20)}L{f(fx + s * 112)} {f(fy - 10)}C{f(fx + s * 90)} {f(cy - 70)} {f(fx + s * 70)} {f(cy - ry)} {f(fx + s * 58)} {f(cy - ry - 10)}Z" fill="#8E8AA3"/>')
    elif m == "fox":
        out += (f'<path d="M{f(-rx - 10)} {f(fy + 6)}C{f(-rx * 0.6)} {f(fy - 6)} {f(fx - 14)} {f(fy + 14)} {f(fx)} {f(fy + 24)} '
                f'{f(fx + 14)} {f(fy + 14)} {f(rx * 0.6)} {f(fy - 6)} {f(rx + 10)} {f(fy + 6)}V{f(cy + ry + 10)}H{f(-rx - 10)}Z" fill="{CREAM}"/>')
    elif m == "owl":
        for s in (-1, 1):
            out += f'<circle cx="{f(fx + s * 42)}" cy="{f(fy)}" r="44" fill="{c["muzzle"]}"/>'
    elif m == "frog":
        out += f'<ellipse cx="{f(fx)}" cy="{f(fy + 44)}" rx="{f(rx * 0.7)}" ry="36" fill="{c["muzzle"]}"/>'
    elif m == "spots":
        for (x, y, r) in ((-rx * 0.7, cy - 40, 8), (rx * 0.62, cy - 50, 9), (rx * 0.78, cy - 20, 6), (-rx * 0.5, cy - 64, 6)):
            out += f'<circle cx="{f(x)}" cy="{f(y)}" r="{r}" fill="#FFF6E5" opacity="0.9"/>'
    if m not in ("frog", "fox"):
        out += f'<ellipse cx="{f(fx)}" cy="{f(fy + 48)}" rx="{f(rx * 0.44)}" ry="{f(ry * 0.38)}" fill="{c["muzzle"]}"/>'
    # One soft shade on the side away from the light.
    out += shade(f"M{f(rx)} {f(cy + 14)}C{f(rx)} {f(cy + 74)} {f(rx * 0.6)} {f(cy + ry + 2)} 0 {f(cy + ry + 2)} "
                 f"{f(-rx * 0.4)} {f(cy + ry)} {f(-rx * 0.7)} {f(cy + ry * 0.86)} {f(-rx * 0.86)} {f(cy + ry * 0.62)} "
                 f"{f(-rx * 0.36)} {f(cy + ry * 0.96)} {f(rx * 0.8)} {f(cy + ry * 0.82)} {f(rx)} {f(cy + 14)}Z", 0.09)
    out += "</g>"
    if c.get("hair"):
        out += f'<path d="M-14 {f(cy - ry + 4)}q-2-22 14-26 0 12 10 14-6-16 12-18 0 16 4 28" fill="{c["skin"]}" {stroke(6)}/>'
    out += f'<path d="{head_outline(c)}" fill="none" {stroke()}/>'
    # The nose, which is the figure's own; the mouth below it is the face's.
    if c.get("beak"):
        out += (f'<path d="M{f(fx - 16)} {f(fy + 22)}Q{f(fx)} {f(fy + 10)} {f(fx + 16)} {f(fy + 22)}L{f(fx - 4)} {f(fy + 50)}Z" '
                f'fill="{c["nose"]}" {stroke(5)}/>')
    elif c["nose"]:
        w = 20 if c.get("bigNose") else 13
        out += (f'<path d="M{f(fx - w)} {f(fy + 22)}q{f(w)}-9 {f(2 * w)} 0-{f(w * 0.25)} {f(w * 1.1)}-{f(w)} {f(w * 1.2)}'
                f'-{f(w * 0.76)}-{f(w * 0.1)}-{f(w)}-{f(w * 1.2)}Z" fill="{c["nose"]}" {stroke(4)}/>')
        out += f'<ellipse cx="{f(fx - w * 0.3)}" cy="{f(fy + 25)}" rx="{f(w * 0.3)}" ry="3" fill="#FFFFFF" opacity="0.6"/>'
    if c.get("teeth"):
        out += f'<rect x="{f(fx - 9)}" y="{f(fy + 56)}" width="18" height="16" rx="3" fill="#FFFFFF" {stroke(4)}/>'
    if c.get("whiskers"):
        for s in (-1, 1):
            out += (f'<path d="M{f(fx + s * 40)} {f(fy + 40)}l{f(s * 34)}-6M{f(fx + s * 40)} {f(fy + 50)}l{f(s * 34)} 4" '
                    f'fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round" opacity="0.6"/>')
    return out


def spikes(c):
    rx, ry = c["head"]
    cy = c["headY"]
    pts = []
    n = 15
    for i in range(n + 1):
        a = math.pi * (0.92 + 1.16 * i / n)
        r = (rx + 30) if i % 2 == 0 else rx + 2
        pts.append(f"{f(r * math.cos(a))} {f(cy + 6 + (ry + 26 if i % 2 == 0 else ry) * math.sin(a))}")
    d = "M" + "L".join(pts) + f"L{f(rx * 0.9)} {f(cy + 40)}L{f(-rx * 0.9)} {f(cy + 40)}Z"
    return f'<path d="{d}" fill="#9A6B4C" {stroke()}/>'


def ear(c, x, y, side):
    kind = c["ears"]
    col = c.get("earColor", c["skin"])
    inner = c.get("earInner", "#FFC2CF")
    far = side == "b"
    t = f'transform="rotate({f(8 if far else -8)} {f(x)} {f(y)})"'
    if kind == "long":
        return (f'<g {t}><path d="M{f(x - 26)} {f(y + 40)}C{f(x - 42)} {f(y - 40)} {f(x - 34)} {f(y - 160)} {f(x)} {f(y - 162)} '
                f'{f(x + 36)} {f(y - 160)} {f(x + 40)} {f(y - 40)} {f(x + 22)} {f(y + 44)}Z" fill="{col}" {stroke()}/>'
                f'<path d="M{f(x - 12)} {f(y + 16)}C{f(x - 22)} {f(y - 40)} {f(x - 16)} {f(y - 130)} {f(x + 1)} {f(y - 134)} '
                f'{f(x + 20)} {f(y - 128)} {f(x + 20)} {f(y - 40)} {f(x + 10)} {f(y + 20)}Z" fill="#FFC2CF"/></g>')
    if kind in ("round", "small", "tiny", "fluffy"):
        r = {"round": 34, "small": 24, "tiny": 16, "fluffy": 48}[kind]
        out = f'<g {t}><circle cx="{f(x)}" cy="{f(y)}" r="{r}" fill="{col}" {stroke()}/>'
        if kind == "fluffy":
            out += f'<circle cx="{f(x)}" cy="{f(y + 4)}" r="{r - 16}" fill="{inner}"/>'
            for a in range(0, 360, 45):
                out += f'<path d="M{f(x + (r - 10) * math.cos(math.radians(a)))} {f(y + (r - 10) * math.sin(math.radians(a)))}l{f(8 * math.cos(math.radians(a)))} {f(8 * math.sin(math.radians(a)))}" stroke="{INK}" stroke-width="3" stroke-linecap="round" opacity="0.3"/>'
        else:
            out += f'<circle cx="{f(x)}" cy="{f(y + 2)}" r="{f(r * 0.55)}" fill="{inner}"/>'
        return out + "</g>"
    if kind in ("pointed", "tufted", "fawn"):
        h = {"pointed": 120, "tufted": 100, "fawn": 70}[kind]
        w = {"pointed": 44, "tufted": 34, "fawn": 48}[kind]
        lean = 20 if side == "b" else -20
        if kind == "fawn":
            lean = 60 if side == "b" else -60
            return (f'<g {t}><path d="M{f(x - w * 0.3)} {f(y + 30)}Q{f(x + lean)} {f(y - h)} {f(x + lean * 1.5)} {f(y - h * 0.3)} '
                    f'Q{f(x + lean * 0.7)} {f(y + 10)} {f(x + w * 0.5)} {f(y + 30)}Z" fill="{col}" {stroke()}/>'
                    f'<path d="M{f(x + lean * 0.3)} {f(y + 10)}Q{f(x + lean * 0.9)} {f(y - h * 0.6)} {f(x + lean * 1.2)} {f(y - h * 0.3)}" fill="none" stroke="{inner}" stroke-width="14" stroke-linecap="round"/></g>')
        out = (f'<g {t}><path d="M{f(x - w)} {f(y + 40)}L{f(x + lean * 0.4)} {f(y - h)}L{f(x + w)} {f(y + 40)}Z" fill="{col}" {stroke()}/>'
               f'<path d="M{f(x - w * 0.5)} {f(y + 30)}L{f(x + lean * 0.3)} {f(y - h * 0.66)}L{f(x + w * 0.5)} {f(y + 30)}Z" fill="{inner}"/>')
        if kind == "tufted":
            out += f'<path d="M{f(x + lean * 0.4)} {f(y - h)}l-10-26M{f(x + lean * 0.4)} {f(y - h)}l10-22" {stroke(6)}/>'
        return out + "</g>"
    if kind == "bulge":
        # The frog's eyes sit in two domes on top of the head.
        # The frog's eyes sit in two domes on top of the head, each behind the eye it holds.
        scale = c["head"][0] / 112 * FACE_SCALE
        fx, fy = -10 - 0.12 * c["head"][0], c["headY"]
        x = fx + (EYE_F[0] if side == "f" else EYE_B[0]) * scale
        y = fy - c.get("eyeLift", 0) - 12
        r = 40 if side == "f" else 35
        return (f'<circle cx="{f(x)}" cy="{f(y)}" r="{r}" fill="{col}" {stroke()}/>'
                f'<path d="M{f(x - 18)} {f(y - 20)}q12-12 28-8" fill="none" stroke="#FFFFFF" stroke-width="6" '
                f'stroke-linecap="round" opacity="0.5"/>')
    if kind == "tufts":
        s = -1 if side == "f" else 1
        return (f'<path d="M{f(x - s * 30)} {f(y + 30)}L{f(x + s * 34)} {f(y - 50)}L{f(x + s * 24)} {f(y + 40)}Z" '
                f'fill="{col}" {stroke()}/>')
    return ""


def tail(c, x, y):
    k = c["tail"]
    col = c.get("tailColor", c["skin"])
    if k == "fox":
        return (f'<path d="M{f(x - 10)} {f(y + 10)}C{f(x + 60)} {f(y + 50)} {f(x + 130)} {f(y)} {f(x + 118)} {f(y - 96)} '
                f'{f(x + 80)} {f(y - 90)} {f(x + 60)} {f(y - 40)} {f(x)} {f(y - 30)}Z" fill="{c["skin"]}" {stroke()}/>'
                f'<path d="M{f(x + 118)} {f(y - 96)}C{f(x + 96)} {f(y - 94)} {f(x + 84)} {f(y - 74)} {f(x + 86)} {f(y - 58)} '
                f'{f(x + 98)} {f(y - 66)} {f(x + 112)} {f(y - 56)} {f(x + 124)} {f(y - 62)}C{f(x + 126)} {f(y - 74)} {f(x + 124)} {f(y - 86)} {f(x + 118)} {f(y - 96)}Z" fill="{CREAM}" {stroke(6)}/>')
    if k == "ringed":
        out = (f'<path d="M{f(x - 6)} {f(y + 12)}C{f(x + 70)} {f(y + 40)} {f(x + 132)} {f(y - 10)} {f(x + 120)} {f(y - 96)} '
               f'{f(x + 72)} {f(y - 96)} {f(x + 60)} {f(y - 46)} {f(x)} {f(y - 40)}Z" fill="#A9B4C4" {stroke()}/>')
        out += f'<path d="M{f(x + 60)} {f(y - 46)}l18 44M{f(x + 86)} {f(y - 72)}l24 30M{f(x + 104)} {f(y - 94)}l16 10" fill="none" stroke="#66637D" stroke-width="15" stroke-linecap="round"/>'
        return out
    if k == "bushy":
        return (f'<path d="M{f(x - 8)} {f(y + 10)}C{f(x + 80)} {f(y + 30)} {f(x + 120)} {f(y - 80)} {f(x + 80)} {f(y - 160)} '
                f'{f(x + 40)} {f(y - 200)} {f(x - 10)} {f(y - 160)} {f(x + 20)} {f(y - 130)} {f(x + 60)} {f(y - 110)} {f(x + 50)} {f(y - 40)} {f(x)} {f(y - 30)}Z" '
                f'fill="{c["skin"]}" {stroke()}/><path d="M{f(x + 40)} {f(y - 70)}C{f(x + 70)} {f(y - 100)} {f(x + 70)} {f(y - 140)} {f(x + 50)} {f(y - 160)}" fill="none" stroke="#F7C6A0" stroke-width="12" stroke-linecap="round"/>')
    if k == "paddle":
        return (f'<g transform="rotate(-30 {f(x)} {f(y)})"><rect x="{f(x)}" y="{f(y - 20)}" width="90" height="44" rx="22" fill="#6B4A36" {stroke()}/>'
                f'<path d="M{f(x + 24)} {f(y - 8)}h50M{f(x + 24)} {f(y + 8)}h50" stroke="#4A3340" stroke-width="3" opacity="0.35"/></g>')
    if k == "otter":
        return f'<path d="M{f(x - 10)} {f(y - 8)}C{f(x + 40)} {f(y + 10)} {f(x + 90)} {f(y + 40)} {f(x + 130)} {f(y + 70)} {f(x + 80)} {f(y + 60)} {f(x + 20)} {f(y + 40)} {f(x - 10)} {f(y + 26)}Z" fill="{c["skin"]}" {stroke()}/>'
    if k == "feathers":
        out = ""
        for a in (-30, -5, 20):
            out += f'<path d="M{f(x)} {f(y)}l70-20q10 10 0 22Z" fill="{c["skin"]}" {stroke(6)} transform="rotate({a} {f(x)} {f(y)})"/>'
        return out
    if k == "puff":
        return f'<circle cx="{f(x + 18)}" cy="{f(y + 6)}" r="26" fill="{CREAM}" {stroke()}/>'
    if k == "small":
        return f'<ellipse cx="{f(x + 20)}" cy="{f(y + 4)}" rx="26" ry="18" fill="{col}" {stroke()} transform="rotate(-30 {f(x + 20)} {f(y + 4)})"/>'
    return ""


def hat(c, x, y):
    k = c["hat"]
    col = c.get("hatColor", "#FFFFFF")
    rx = c["head"][0]
    if k == "nurse":
        return (f'<g transform="rotate(-5 {f(x)} {f(y)})"><path d="M{f(x - 52)} {f(y + 12)}l-8-40q60-24 120 0l-8 40q-52-14-104 0Z" '
                f'fill="#FFFFFF" {stroke()}/>{heart(x, y - 14, 0.5, "#F2695C")}</g>')
    if k == "cap":
        return (f'<path d="M{f(x - rx * 0.7)} {f(y + 24)}C{f(x - rx * 0.7)} {f(y - 44)} {f(x + rx * 0.7)} {f(y - 44)} {f(x + rx * 0.7)} {f(y + 24)}Z" fill="{col}" {stroke()}/>'
                f'<path d="M{f(x - rx * 0.62)} {f(y + 20)}q-50-2-64 14q40 10 70 0Z" fill="{col}" {stroke()}/>'
                f'<circle cx="{f(x)}" cy="{f(y - 26)}" r="7" fill="#FFD15C" {stroke(4)}/>')
    if k == "beanie":
        return (f'<path d="M{f(x - rx * 0.72)} {f(y + 26)}C{f(x - rx * 0.72)} {f(y - 54)} {f(x + rx * 0.72)} {f(y - 54)} {f(x + rx * 0.72)} {f(y + 26)}Z" fill="{col}" {stroke()}/>'
                f'<rect x="{f(x - rx * 0.78)}" y="{f(y + 10)}" width="{f(rx * 1.56)}" height="24" rx="12" fill="#FFD15C" {stroke()}/>'
                f'<circle cx="{f(x)}" cy="{f(y - 44)}" r="16" fill="#FFFFFF" {stroke()}/>')
    if k == "band":
        return f'<path d="M{f(x - rx * 0.8)} {f(y + 40)}Q{f(x)} {f(y + 6)} {f(x + rx * 0.8)} {f(y + 40)}l-2 22Q{f(x)} {f(y + 28)} {f(x - rx * 0.8 + 2)} {f(y + 62)}Z" fill="{col}" {stroke(6)}/>'
    if k == "visor":
        # A band round the top of the head, in front of the ears, its bill out to the left over the
        # brows; the head and ears stay bare above it.
        return (f'<path d="M{f(x - rx * 0.5)} {f(y + 20)}q-62-4-92 20q52 16 100 0Z" fill="{col}" {stroke()}/>'
                f'<path d="M{f(x - rx * 0.8)} {f(y + 22)}Q{f(x)} {f(y - 14)} {f(x + rx * 0.8)} {f(y + 22)}l-2 24Q{f(x)} {f(y + 10)} {f(x - rx * 0.8 + 2)} {f(y + 46)}Z" fill="{col}" {stroke(6)}/>'
                f'<path d="M{f(x - rx * 0.68)} {f(y + 26)}Q{f(x)} {f(y - 4)} {f(x + rx * 0.68)} {f(y + 26)}" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>')
    if k == "peak":
        return (f'<path d="M{f(x - rx * 0.66)} {f(y + 22)}l10-44h{f(rx * 1.12)}l10 44Z" fill="{col}" {stroke()}/>'
                f'<path d="M{f(x - rx * 0.74)} {f(y + 22)}h{f(rx * 1.5)}q-4 16-20 16H{f(x - rx * 0.86)}q-10-8 12-16Z" fill="#2F5F9A" {stroke()}/>'
                f'<rect x="{f(x - 12)}" y="{f(y - 10)}" width="24" height="16" rx="4" fill="#FFD15C" {stroke(3)}/>')
    return ""


# ---------------------------------------------------------------------------------------------
# The face: shared by all, drawn about the face's centre for a head 112 px across the half.

EYE_F, EYE_B = (-40, -4), (38, -4)  # near eye a little larger than the far one


def eyes(kind, small=False):
    out = ""
    for i, (x, y) in enumerate((EYE_F, EYE_B)):
        sx = 1.0 if i == 0 else 0.86
        k = 0.75 if small else 1.0
        rx, ry = 18 * sx * k, 22 * k
        g = f'<g transform="translate({x} {y})">'
        if kind == "open":
            g += (f'<ellipse rx="{f(rx)}" ry="{f(ry)}" fill="#FFFFFF" {stroke(4)}/><ellipse cx="-3" cy="3" rx="{f(rx * 0.7)}" '
                  f'ry="{f(ry * 0.72)}" fill="{INK}"/><circle cx="-8" cy="-4" r="5" fill="#FFFFFF"/><circle cx="2" cy="9" r="2.4" fill="#FFFFFF"/>')
        elif kind == "blink":
            g += f'<path d="M{f(-rx)} 4q{f(rx)} 10 {f(2 * rx)} 0" fill="none" {stroke(6)}/>'
        elif kind == "joy":
            g += f'<path d="M{f(-rx)} 6q{f(rx)}-26 {f(2 * rx)} 0" fill="none" {stroke(7)}/>'
        elif kind == "sad":
            g += (f'<ellipse rx="{f(rx)}" ry="{f(ry * 0.9)}" fill="#FFFFFF" {stroke(4)}/><ellipse cx="-3" cy="8" rx="{f(rx * 0.62)}" '
                  f'ry="{f(ry * 0.6)}" fill="{INK}"/><circle cx="-7" cy="3" r="4" fill="#FFFFFF"/>'
                  f'<path d="M{f(-rx - 2)} {f(-ry * 0.3)}Q0 {f(-ry * 0.9)} {f(rx + 2)} {f(-ry * 0.55)}" fill="none" {stroke(5)}/>')
            if i == 0:
                g += f'<path d="M-6 {f(ry + 4)}q-9 14 0 20 9-6 0-20Z" fill="#8FD3F5" {stroke(3)}/>'
        elif kind == "fear":
            g += (f'<ellipse rx="{f(rx * 1.08)}" ry="{f(ry * 1.1)}" fill="#FFFFFF" {stroke(4)}/><circle cx="-1" cy="1" r="{f(rx * 0.38)}" '
                  f'fill="{INK}"/><circle cx="-3" cy="-2" r="2.4" fill="#FFFFFF"/>')
        elif kind == "ill":
            g += (f'<path d="M{f(-rx)} 0a{f(rx)} {f(ry * 0.8)} 0 0 0 {f(2 * rx)} 0Z" fill="#FFFFFF" {stroke(4)}/>'
                  f'<path d="M{f(-rx * 0.6)} 1a{f(rx * 0.6)} {f(ry * 0.55)} 0 0 0 {f(1.2 * rx)} 0Z" fill="{INK}"/>'
                  f'<path d="M{f(-rx - 3)} 0h{f(2 * rx + 6)}" {stroke(6)}/>')
        out += g + "</g>"
    return out


def brows(kind):
    out = ""
    for i, (x, y) in enumerate((EYE_F, EYE_B)):
        s = -1 if i == 0 else 1  # outer side
        bx, by = x, y - 38
        if kind == "calm":
            d = f"M{f(bx - 14)} {f(by + 2)}q14-9 28 0"
        elif kind == "joy":
            d = f"M{f(bx - 14)} {f(by - 4)}q14-12 28 0"
        # Sad, afraid and ill brows rise toward the nose; an outer end raised would read as cross.
        elif kind == "sad":
            d = f"M{f(bx + s * 15)} {f(by + 8)}q{f(-s * 10)}-2 {f(-s * 26)}-14"
        elif kind == "fear":
            d = f"M{f(bx + s * 15)} {f(by - 6)}q{f(-s * 8)}-10 {f(-s * 26)}-18"
        else:  # ill
            d = f"M{f(bx + s * 15)} {f(by + 12)}q{f(-s * 12)}-2 {f(-s * 26)}-8"
        out += f'<path d="{d}" fill="none" {stroke(6)}/>'
    return out


def mouth(kind):
    # Drawn below the nose, about the face's centre; y 36 is where the nose ends.
    if kind == "calm":
        return f'<path d="M0 36v8M-20 42q10 14 20 0 10 14 20 0" fill="none" {stroke(5)}/>'
    if kind == "joy":
        return (f'<path d="M-26 42q26 10 52 0-4 36-26 38-22-2-26-38Z" fill="#E0566A" {stroke(5)}/>'
                f'<path d="M-12 70q12-12 24 0-12 10-24 0Z" fill="#FF9AAA"/>')
    if kind == "sad":
        return f'<path d="M-18 62q18-18 36 0" fill="none" {stroke(5)}/>'
    if kind == "fear":
        return f'<path d="M-20 54q5-8 10 0t10 0 10 0 10 0" fill="none" {stroke(5)}/>'
    if kind == "ill":
        return f'<path d="M-14 56q7-6 14 0t14 0" fill="none" {stroke(5)}/><path d="M20 50q8 4 6 12" fill="none" stroke="#8FD3F5" stroke-width="4" stroke-linecap="round"/>'
    if kind == "open":
        return (f'<path d="M-14 44q14-6 28 0 2 26-14 28-16-2-14-28Z" fill="#E0566A" {stroke(5)}/>'
                f'<path d="M-7 64q7-7 14 0-7 6-14 0Z" fill="#FF9AAA"/>')
    if kind == "mid":
        return f'<path d="M-16 44q16-4 32 0-4 14-16 15-12-1-16-15Z" fill="#E0566A" {stroke(5)}/>'
    return ""


def cheeks(kind):
    col, op, r = (BLUSH, 0.65, 1.0) if kind == "pink" else ("#FF6F7D", 0.85, 1.2)
    out = ""
    for x in (-64, 56):
        out += f'<ellipse cx="{x}" cy="36" rx="{f(18 * r)}" ry="{f(11 * r)}" fill="{col}" opacity="{op}"/>'
    return out


def sweat():
    return f'<path d="M92 -56q-14 20-4 30 14 4 14-12-2-8-10-18Z" fill="#8FD3F5" {stroke(4)}/>'


def glasses():
    out = ""
    for (x, y) in (EYE_F, EYE_B):
        r = 34 if x < 0 else 30
        out += f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" fill-opacity="0.18" stroke="#E3A82B" stroke-width="6"/>'
    out += f'<path d="M{EYE_F[0] + 34} -8q{f((EYE_B[0] - EYE_F[0] - 64) / 2)}-8 {f(EYE_B[0] - EYE_F[0] - 64)} 0" fill="none" stroke="#E3A82B" stroke-width="6" stroke-linecap="round"/>'
    return out


FACE = {}
for k in ("open", "blink", "joy", "sad", "fear", "ill"):
    FACE[f"eyes_{k}"] = (eyes(k), "eyes")
    FACE[f"eyes_small_{k}"] = (eyes(k, True), "eyes")
for k in ("calm", "joy", "sad", "fear", "ill"):
    FACE[f"brows_{k}"] = (brows(k), "brows")
for k in ("calm", "joy", "sad", "fear", "ill", "open", "mid"):
    FACE[f"mouth_{k}"] = (mouth(k), "mouth")
FACE["cheeks_pink"] = (cheeks("pink"), "cheeks")
FACE["cheeks_fever"] = (cheeks("fever"), "cheeks")
FACE["sweat"] = (sweat(), "sweat")
FACE["glasses"] = (glasses(), "glasses")


# ---------------------------------------------------------------------------------------------
# Writing a figure.


def part(id_, pivot, inner):
    # Group opacity makes the bake measure an element apart from its place in the document, so that
    # a sprite of see-through shapes alone (a shadow, the cheeks) is cropped to nothing. The same
    # look comes from fill and stroke opacity, which the bake measures where the shape is.
    inner = re.sub(r' opacity="([0-9.]+)"', r' fill-opacity="\1" stroke-opacity="\1"', inner)
    return f'<g id="{id_}" data-pivot="{f(pivot[0])} {f(pivot[1])}">{inner}</g>\n'


def upper_arm(c, j, side):
    ax, ay = j[f"arm_{side}"]
    fy = j[f"forearm_{side}"][1]
    upper = arm_upper(c, ax, ay, fy, c["skin"])
    if c["sleeve"] or c["decor"] != "shell":
        upper += sleeve(c, ax, ay, c["sleeve"] or c["clothes"])
    return upper


def clothes_parts(c, j):
    """The parts a change of clothes redraws: the body, the sleeved upper arms and the hat."""
    parts = {"body": (body(c), j["body"])}
    for side in ("b", "f"):
        parts[f"arm_{side}"] = (upper_arm(c, j, side), j[f"arm_{side}"])
    if c["hat"]:
        parts["hat"] = (hat(c, *j["hat"]), j["hat"])
    return parts


def write_figure(c):
    n = c["name"]
    low = n.lower()
    j = joints(c)
    parts = {}
    parts["shadow"] = (f'<ellipse cx="0" cy="2" rx="{f(c["bodyHem"] + 26)}" ry="16" fill="{INK}" opacity="0.16"/>', j["root"])
    for side in ("b", "f"):
        tx, ty = j[f"thigh_{side}"]
        sx_, sy = j[f"shin_{side}"]
        parts[f"thigh_{side}"] = (limb_upper(tx, ty, sy, c["legW"], c["leg"]), j[f"thigh_{side}"])
        parts[f"shin_{side}"] = (leg_lower(c, sx_, sy), j[f"shin_{side}"])
        fx, fy = j[f"forearm_{side}"]
        hx, hy = j[f"hand_{side}"]
        parts[f"arm_{side}"] = (upper_arm(c, j, side), j[f"arm_{side}"])
        parts[f"forearm_{side}"] = (arm_lower(c, fx, fy, hy, None), j[f"forearm_{side}"])
        if c["ears"]:
            ex, ey = j[f"ear_{side}"]
            parts[f"ear_{side}"] = (ear(c, ex, ey, side), j[f"ear_{side}"])
    if c["tail"]:
        parts["tail"] = (tail(c, *j["tail"]), j["tail"])
    if c["marks"] == "spikes":
        parts["spikes"] = (spikes(c), j["head"])
    parts.update(clothes_parts(c, j))
    parts["head"] = (head(c, j), j["head"])

    top = c["headY"] - c["head"][1] - 220
    svg = [f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="-300 {f(top)} 600 {f(-top + 60)}">\n']
    svg.append(f"<!-- {n}: parts drawn in place; each turns about its data-pivot, a joint of the rig. -->\n")
    for slot, _ in SLOTS:
        if slot in parts:
            inner, pivot = parts[slot]
            svg.append(part(f"{low}_{slot}", pivot, inner))
    # Another look of the same figure: its clothes and hat drawn on the same joints, one sprite a
    # slot, which the look's skin puts in the place of the default's.
    look_skins = {}
    for look, change in c.get("looks", {}).items():
        worn = dict(c, **change, name=f"{n}_{look}")
        look_skins[look] = {}
        for slot, (inner, pivot) in clothes_parts(worn, j).items():
            sprite = f"{low}_{slot}_{look.lower()}"
            svg.append(part(sprite, pivot, inner))
            look_skins[look][slot] = {slot: {"sprite": f"Figures/{sprite}"}}
    svg.append("</svg>\n")
    with open(os.path.join(ART, f"{n}.svg"), "w") as out:
        out.write("".join(svg))

    # The skeleton: each bone on its joint, in its parent's space (units, y up).
    face = c["head"][0] / 112 * FACE_SCALE
    bones = []
    for name, bone_joint in EXTRA_BONES.get(n, {}).items():
        j[name] = bone_joint
    for name, parent in BONES + [(name, "root") for name in EXTRA_BONES.get(n, {})]:
        b = {"name": name}
        if parent:
            b["parent"] = parent
            px, py = j[parent]
            x, y = j[name] if name in j else j[parent]
            if name in ("eyes", "brows", "mouth"):
                x, y = px, py
            if name in ("eyes", "brows"):
                y -= c.get("eyeLift", 0) / face
            if x != px:
                b["x"] = round((x - px) / 100, 3)
            if y != py:
                b["y"] = round(-(y - py) / 100, 3)
        if name == "root" and c["scale"] != 1:
            b["scaleX"] = b["scaleY"] = c["scale"]
        if name == "face" and abs(face - 1) > 1e-3:
            b["scaleX"] = b["scaleY"] = round(face, 3)
        bones.append(b)

    small = "small_" if c.get("smallEyes") else ""
    setup = {"shadow": "shadow", "cheeks": "cheeks_pink", "eyes": f"eyes_{small}open", "brows": "brows_calm",
             "mouth": "mouth_calm"}
    skin = {}
    for slot, _ in SLOTS:
        if slot in parts:
            skin.setdefault(slot, {})[slot] = {"sprite": f"Figures/{low}_{slot}"}
            if slot != "hat" or n == "Blusette":
                setup[slot] = slot
    for key, (_, slot) in FACE.items():
        if slot == "glasses" and not c.get("glasses"):
            continue
        if key.startswith("eyes_small_") != bool(c.get("smallEyes")) and slot == "eyes":
            continue
        name = key.replace("small_", "") if slot == "eyes" else key
        skin.setdefault(slot, {})[name] = {"sprite": f"Figures/face_{key}"}
    for key in PROPS:
        skin.setdefault("held", {})[key] = {"sprite": f"Figures/prop_{key}"}
    for slot, _, _ in EXTRA_SLOTS.get(n, []):
        for key in CIRCUIT_PROPS.get(slot, {}):
            skin.setdefault(slot, {})[key] = {"sprite": f"Figures/prop_{key}"}
        for key, sprite in CIRCUIT_MACHINE_PARTS.get(slot, {}).items():
            skin.setdefault(slot, {})[key] = {"sprite": sprite}
    for slot, looks in slot_props().items():
        for key in looks:
            skin.setdefault(slot, {})[key] = {"sprite": f"Figures/prop_{key}"}
    if c.get("glasses"):
        setup["glasses"] = "glasses"
    if c.get("smallEyes"):
        setup["eyes"] = "eyes_open"
    slots = []
    for slot, bone in figure_slots(n):
        s = {"name": slot, "bone": bone}
        if slot in setup:
            s["attachment"] = setup[slot]
        slots.append(s)
    RIGS[n] = (bones, slots, skin)
    figure = {
        "skeleton": low,
        "defaultMix": 0.15,
        "libraries": ["Figures/Motions/Biped"]
        + (["Figures/Motions/Intro"] if n in INTRO_CAST else [])
        + (["Figures/Motions/Cart"] if n in CART_CAST else [])
        + (["Figures/Motions/Exercise"] if n in EXERCISE_CAST else []),
        "bones": bones,
        "slots": slots,
        "skins": {"default": skin, **look_skins},
    }
    if n == "Doctor":
        figure["animations"], figure["aliases"] = doctor_motions()
    with open(os.path.join(FIGURES, f"{n}.json"), "w") as out:
        out.write(dumps(figure))


RIGS = {}  # name -> (bones, slots, skin), for figures made of others
# Who plays in the intro and so also wears its motions.
INTRO_CAST = {"Doctor", "Blusette", "Wendle", "Tibbo", "Pirra", "Fennow", "Tarvo"}
# Who rides the cart or walks across its road, with the cart's motions (make_cart.py).
CART_CAST = {"Blusette", "Wendle", "Tibbo", "Bexo", "Ulmish", "Tarvo", "Mabble", "Hollin", "Postman"}
# Who exercises on the playground and so also wears the circuit's motions.
EXERCISE_CAST = {"Hollin", "Blusette", "Tibbo"}
# Slots only the circuit's figures have, each with the slot it comes after (a library motion may
# name only slots every figure that wears it has): the scales stand behind the figure (the motions
# that weigh Hollin carry them, so a scene may hide its own scales meanwhile), and the scribe holds
# a pencil in the far hand.
CIRCUIT_SLOTS = [("scales", "root", "shadow"), ("pencil", "hand_b", "forearm_b")]
import gym_motions  # noqa: E402  (the machines' measures)

# The exercise bike's chain wheel and crank turn on a bone of their own at the crank's centre, and
# are drawn between the far leg and the near one, so that a rider's far leg passes behind them and
# the near one in front. Their picture is the bike's own (`gym_art.py`), in Hollin's units.
CIRCUIT_SLOTS.append(("crank", "crank", "shin_b"))
CIRCUIT_MACHINE_PARTS = {"crank": {"bike_crank": "Exercise/gym_bike_crank"}}
EXTRA_SLOTS = {n: CIRCUIT_SLOTS for n in EXERCISE_CAST}
EXTRA_BONES = {n: {"crank": (gym_motions.CRANK[0] * 100, -gym_motions.CRANK[1] * 100)} for n in EXERCISE_CAST}

# The huddle: the three hosts on one skeleton, each rig under its own bone. Back to front, with
# the place of each in units; Blusette, the tallest, stands in the middle, behind.
HUDDLE = [("Blusette", "blusette_", 0.0), ("Tibbo", "tibbo_", 1.35), ("Wendle", "wendle_", -1.35)]


def write_vemm():
    bones = [{"name": "root"}]
    slots = []
    skin = {}
    for name, prefix, x in HUDDLE:
        rig_bones, rig_slots, rig_skin = RIGS[name]
        for b in rig_bones:
            b = dict(b)
            b["name"] = prefix + b["name"]
            b["parent"] = prefix + b["parent"] if "parent" in b else "root"
            if b["name"] == prefix + "root" and x:
                b["x"] = x
            bones.append(b)
        for sl in rig_slots:
            slots.append(dict(sl, name=prefix + sl["name"], bone=prefix + sl["bone"]))
        for slot, attachments in rig_skin.items():
            skin[prefix + slot] = attachments
    animations, aliases = vemm_motions([prefix for _, prefix, _ in HUDDLE])
    figure = {"skeleton": "vemm", "defaultMix": 0.15, "bones": bones, "slots": slots,
              "skins": {"default": skin}, "animations": animations, "aliases": aliases}
    with open(os.path.join(FIGURES, "Vemm.json"), "w") as out:
        out.write(dumps(figure))


def dumps(value):
    # One bone, slot or key a line: readable diffs, and errors that point somewhere useful.
    text = json.dumps(value, indent=1)
    return text + "\n"


# Things a hand holds, drawn about the grip: gentle shapes, a syringe with no needle to speak of.
PROPS = {
    # The exercise circuit's: the coach's fan and the scribe's clipboard.
    "fan": "",
    "clipboard": "",
    "syringe": (f'<rect x="-70" y="-13" width="96" height="26" rx="12" fill="#D5F0E6" {stroke(6)}/>'
                f'<rect x="-62" y="-7" width="46" height="14" rx="7" fill="#8FD3F5"/>'
                f'<path d="M-70 0h-16" {stroke(8)}/><circle cx="-90" cy="0" r="5" fill="#BFE8FA" {stroke(4)}/>'
                f'<path d="M26 0h22M48 -18v36" {stroke(8)}/>'
                f'<path d="M-40 -13v8M-24 -13v8M-8 -13v8" {stroke(3)}/>'),
    # Candy below the grip, so that a hand raised to the mouth brings the candy up to it.
    "lollipop": (f'<path d="M0 -14V60" stroke="#FFFFFF" stroke-width="12" stroke-linecap="round"/>'
                 f'<circle cx="0" cy="86" r="30" fill="#F7A1B5" {stroke(6)}/>'
                 f'<path d="M0 86m-4 0a4 4 0 1 1 8 0a10 10 0 1 1 -18 0a16 16 0 1 1 30 0" fill="none" '
                 f'stroke="#F2695C" stroke-width="6" stroke-linecap="round"/>'),
    # The doctor's case hangs from its handle; a heart on the clasp says whose it is.
    "case": (f'<path d="M-22 16V2a10 10 0 0 1 10-10h24a10 10 0 0 1 10 10v14" fill="none" {stroke(8)}/>'
             f'<rect x="-56" y="14" width="112" height="78" rx="18" fill="#B98A66" {stroke(6)}/>'
             f'<path d="M-56 40h112" stroke="#9A6E4E" stroke-width="6"/>'
             f'<rect x="-14" y="30" width="28" height="22" rx="6" fill="#FFE07A" {stroke(4)}/>'
             f'<path d="M0 48c-6-4-9-7-9-10a4.5 4.5 0 0 1 9-1a4.5 4.5 0 0 1 9 1c0 3-3 6-9 10Z" fill="#F7A1B5"/>'
             f'<path d="M-44 80h88" stroke="#FFFFFF" stroke-opacity="0.25" stroke-width="6" stroke-linecap="round"/>'),
    # A shy patient's curtain, held up under the chin and falling to the floor in soft folds.
    "curtain": (f'<g transform="translate(-46 0) scale(1.18 1) translate(46 0)">'
                f'<path d="M-46 -40C-20 -56 150 -56 176 -40C186 40 196 120 200 196C160 210 120 186 80 200'
                f'C40 212 0 186 -40 198C-50 120 -56 40 -46 -40Z" fill="#FFD98A" {stroke(6)}/>'
                f'<path d="M10 -40C4 40 6 120 0 190M70 -44C66 40 70 120 64 196M130 -44C128 40 134 120 130 194"'
                f' fill="none" stroke="#F5C468" stroke-width="6" stroke-linecap="round"/></g>'),
    # A quilt held up to the chin by a sitter in bed: it lies over the lap and the legs stretched out
    # in front, rises over the toes and hangs over the mattress's edge in a soft hem.
    "blanket": (f'<path d="M206 -22C176 -46 64 -50 22 -38C-16 -26 -44 26 -88 48C-114 34 -146 30 -168 52'
                f'C-186 72 -196 100 -202 130C-140 142 -80 126 -20 136C44 146 124 128 212 134C216 80 216 24 206 -22Z"'
                f' fill="#A9D4F5" {stroke(6)}/>'
                f'<path d="M-150 92C-60 84 60 96 208 88M-40 42V130M40 -36V136M120 -40V130M186 -32V132"'
                f' fill="none" stroke="#8FC3EC" stroke-width="5" stroke-linecap="round"/>'
                f'<rect x="52" y="-14" width="56" height="44" rx="8" fill="#CDB8EE"/>'
                f'<rect x="126" y="48" width="50" height="28" rx="8" fill="#FFD98A"/>'
                f'<path d="M-196 118C-140 128 -80 114 -20 124C44 132 124 116 208 122" fill="none" stroke="#8FC3EC"'
                f' stroke-width="4" stroke-linecap="round"/>'),
}


# The looks a scene offers for what a hand holds, each on its own slot of the near hand, so that a
# scene can give a figure "lollipop_3" or the doctor the two parts of syringe 2 by name.
def syringe_barrel(barrel, accent, pattern):
    # The barrel and its nozzle, the grip at its middle; the nozzle points forward (left). Each look
    # is the one of the syringe button and instrument of the same number, so the doctor shows what
    # the child chose.
    outline = f'<rect x="-70" y="-15" width="96" height="30" rx="13" fill="{barrel}" {stroke(6)}/>'
    if pattern == "stripes":
        marks = "".join(f'<rect x="{x}" y="-10" width="7" height="20" rx="3" fill="{accent}"/>' for x in (-52, -34, -16))
    elif pattern == "dots":
        marks = "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="{accent}"/>' for x, y in ((-50, -4), (-34, 5), (-18, -4)))
    elif pattern == "stars":
        marks = star(-44, 0, 9, accent) + star(-16, 0, 7, accent)
    elif pattern == "hearts":
        marks = heart(-44, -1, 0.3, accent) + heart(-18, -1, 0.3, accent)
    else:
        marks = f'<rect x="-58" y="-8" width="52" height="5" rx="2" fill="#FFFFFF" fill-opacity="0.7"/>'
    wings = f'<path d="M26 -28v56" stroke="{accent}" stroke-width="9" stroke-linecap="round"/>'
    return (outline + marks + wings + f'<path d="M-70 0h-14" {stroke(8)}/>'
            f'<circle cx="-88" cy="0" r="5" fill="#E9EEF2" {stroke(4)}/>')


def syringe_plunger(colour, knob):
    # The rod out of the back of the barrel and what the thumb presses.
    rest = (f'<circle cx="52" cy="0" r="14" fill="{colour}" {stroke(5)}/>' if knob == "round"
            else f'<rect x="46" y="-20" width="12" height="40" rx="6" fill="{colour}" {stroke(5)}/>')
    return f'<path d="M20 0h28" {stroke(8)}/>' + rest + syringe_grip()


def syringe_grip():
    # The holding paw's fingers closed round the barrel and its thumb along the top. The paw itself
    # lies behind the barrel; this part rides on the plunger, the syringe's front slot, so that the
    # fingers come in front of the barrel whenever a syringe is held. Drawn at the syringe's scale,
    # so the ink is thinner here to match the figure's line.
    paw = next(c["hand"] for c in CAST if c["name"] == "Doctor")
    ink = f'stroke="{INK}" stroke-width="{f(7 / SYRINGE_SCALE)}" stroke-linejoin="round" stroke-linecap="round"'
    thumb = f'<ellipse cx="9" cy="-15" rx="11" ry="6.5" fill="{paw}" {ink}/>'
    fingers = "".join(f'<rect x="{x - 4}" y="-10" width="8" height="28" rx="4" fill="{paw}" {ink}/>'
                      for x in (-12, -4, 4, 12))
    return thumb + fingers


SYRINGE_SCALE = 1.6
SYRINGES = {  # index -> barrel, accent, pattern; 0 is the plain one. The scene's syringes match.
    0: ("#CFE8F7", "#7FB0DA", "plain"),
    1: ("#FDE2B8", "#F2A65A", "stripes"),
    2: ("#E4D6F2", "#B98AD8", "dots"),
    3: ("#D5F0D0", "#7CC47A", "stars"),
    4: ("#FAD1DA", "#EC8CA4", "hearts"),
}


def lollipop(kind, a, b):
    stick = f'<path d="M0 -14V60" stroke="#FFFFFF" stroke-width="12" stroke-linecap="round"/>'
    if kind == "swirl":
        candy = (f'<circle cx="0" cy="86" r="30" fill="{a}" {stroke(6)}/>'
                 f'<path d="M0 86m-4 0a4 4 0 1 1 8 0a10 10 0 1 1 -18 0a16 16 0 1 1 30 0" fill="none" '
                 f'stroke="{b}" stroke-width="6" stroke-linecap="round"/>')
    elif kind == "star":
        candy = star(0, 88, 36, a) + f'<circle cx="0" cy="90" r="9" fill="{b}"/>'
    elif kind == "heart":
        candy = (f'<g transform="translate(0 84) scale(1.25)"><path d="M0 26C-44-2-30-36-10-28-4-25 0-19 0-15 '
                 f'0-19 4-25 10-28 30-36 44-2 0 26Z" fill="{a}" {stroke(5)}/></g>'
                 f'<circle cx="-12" cy="74" r="6" fill="{b}"/>')
    elif kind == "flower":
        petals = "".join(f'<circle cx="{f(20 * math.cos(i * math.pi / 3))}" cy="{f(86 + 20 * math.sin(i * math.pi / 3))}" '
                         f'r="14" fill="{a}" {stroke(5)}/>' for i in range(6))
        candy = petals + f'<circle cx="0" cy="86" r="13" fill="{b}" {stroke(5)}/>'
    elif kind == "stripes":
        candy = (f'<circle cx="0" cy="86" r="30" fill="{a}" {stroke(6)}/>'
                 f'<path d="M-22 70L22 102M-28 86L8 112M-8 60L28 86" stroke="{b}" stroke-width="8" stroke-linecap="round"/>'
                 f'<circle cx="0" cy="86" r="30" fill="none" {stroke(6)}/>')
    else:  # two scoops, one on the other
        candy = (f'<circle cx="0" cy="104" r="22" fill="{b}" {stroke(6)}/>'
                 f'<circle cx="0" cy="70" r="22" fill="{a}" {stroke(6)}/>')
    return stick + candy


LOLLIPOPS = {1: ("swirl", "#F7A1B5", "#F2695C"), 2: ("star", "#FFD45C", "#FF9F43"),
             3: ("heart", "#FF8F9A", "#FFFFFF"), 4: ("flower", "#C3A6F2", "#FFE07A"),
             5: ("stripes", "#8EDB9A", "#FFFFFF"), 6: ("scoops", "#8FD3F5", "#F7A1B5")}


def beanbag(kind, a, b):
    # A small soft bag of beans that rattles, hanging from the fingers by its tie.
    if kind == "pouch":
        return (f'<path d="M-8 -6C-40 20-44 78 0 80C44 78 40 20 8 -6Z" fill="{a}" {stroke(6)}/>'
                f'<path d="M-14 8h28" stroke="{b}" stroke-width="8" stroke-linecap="round"/>'
                f'<circle cx="-12" cy="50" r="6" fill="{b}"/><circle cx="12" cy="40" r="6" fill="{b}"/>')
    if kind == "cushion":
        return (f'<rect x="-34" y="6" width="68" height="62" rx="16" fill="{a}" {stroke(6)}/>'
                + "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="{b}"/>' for x, y in ((-16, 24), (14, 28), (-4, 50), (18, 54)))
                + f'<path d="M0 6V-8" {stroke(7)}/>')
    if kind == "fish":
        return (f'<path d="M0 -8C30 0 34 46 0 64C-34 46-30 0 0 -8Z" fill="{a}" {stroke(6)}/>'
                f'<path d="M0 62L-18 88H18Z" fill="{b}" {stroke(5)}/>'
                f'<circle cx="-8" cy="14" r="5" fill="{INK}"/>'
                f'<path d="M-16 34h32M-12 46h24" stroke="{b}" stroke-width="5" stroke-linecap="round"/>')
    return (f'<circle cx="0" cy="40" r="36" fill="{a}" {stroke(6)}/>' + star(0, 40, 18, b)
            + f'<path d="M0 4V-8" {stroke(7)}/>')


BEANBAGS = {1: ("pouch", "#FFB36B", "#FFE07A"), 2: ("cushion", "#8FD3F5", "#FFFFFF"),
            3: ("fish", "#8EDB9A", "#5FBF8F"), 4: ("ball", "#F7A1B5", "#FFE07A")}


def pail_hat():
    """The cart's pail, landed upside down on a head: drawn about the hat bone, the head below."""
    return (f'<path d="M-92 -74H92L124 58H-124Z" fill="#A9C3D6" {stroke(7)}/>'
            f'<path d="M-120 50H120" stroke="#7F9BB0" stroke-width="14" stroke-linecap="round"/>'
            f'<path d="M-60 -40H60" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="10" stroke-linecap="round"/>'
            f'<path d="M118 52Q150 120 96 150" fill="none" {stroke(6)}/>')


def gown_face():
    """The cart's gown, flung over a face: it hangs from the top of the head to below the chin."""
    return (f'<path d="M-60 -36Q0 -60 60 -36L150 206Q0 236 -150 206Z" fill="#F5A3C0" {stroke(7)}/>'
            f'<path d="M0 -44V210" stroke="#D9809F" stroke-width="6"/>'
            f'<circle cx="18" cy="60" r="9" fill="#FFFFFF" {stroke(3)}/><circle cx="18" cy="130" r="9" fill="#FFFFFF" {stroke(3)}/>'
            f'<path d="M-70 -20Q-150 60 -176 150" fill="none" stroke="#4a3a3a" stroke-width="30" stroke-linecap="round"/>'
            f'<path d="M-70 -20Q-150 60 -176 150" fill="none" stroke="#F5A3C0" stroke-width="20" stroke-linecap="round"/>')


def slot_props():
    """slot -> {attachment: svg}: the looks that scenes name on the near hand's slots, and what the
    cart runs drop on a head."""
    out = {"syringe_1": {}, "syringe_1_2": {}, "lollipop": {}, "beanbag": {},
           "hat": {"pail_hat": pail_hat(), "gown_face": gown_face()}}
    # Drawn larger than life about the grip, so that the syringe reads from across the room.
    big = lambda svg: f'<g transform="scale({SYRINGE_SCALE})">{svg}</g>'
    for i, (barrel, accent, pattern) in SYRINGES.items():
        first, second = ("syringe_1", "syringe_2") if i == 0 else (f"syringe_{i}_1", f"syringe_{i}_2")
        out["syringe_1"][first] = big(syringe_barrel(barrel, accent, pattern))
        out["syringe_1_2"][second] = big(syringe_plunger(accent, "bar"))
    for i, (kind, a, b) in LOLLIPOPS.items():
        out["lollipop"][f"lollipop_{i}"] = lollipop(kind, a, b)
    for i, (kind, a, b) in BEANBAGS.items():
        out["beanbag"][f"beanbag_{i}"] = beanbag(kind, a, b)
    return out


def figure_slots(n):
    out = list(SLOTS)
    for slot, bone, after in EXTRA_SLOTS.get(n, []):
        out.insert([name for name, _ in out].index(after) + 1, (slot, bone))
    return out


def scales(needle, star_=False):
    """The playground's scales, about the ground under the platform's middle: a low platform to
    stand on and, to the figure's back (figures face left), a tall post with a round dial beside
    the head, where the child sees it. `needle` is the needle's turn from straight up."""
    cx, cy, r = 150, -262, 50
    a = math.radians(needle)
    tick = lambda t, r0, r1: (f'<path d="M{f(cx + r0 * math.sin(math.radians(t)))} {f(cy - r0 * math.cos(math.radians(t)))}'
                              f'L{f(cx + r1 * math.sin(math.radians(t)))} {f(cy - r1 * math.cos(math.radians(t)))}" '
                              f'{stroke(4)}/>')
    out = (f'<ellipse cx="20" cy="2" rx="140" ry="15" fill="{INK}" fill-opacity="0.14"/>'
           f'<rect x="138" y="-226" width="24" height="200" rx="11" fill="#9FD3E8" {stroke(6)}/>'
           f'<path d="M-104 -42Q-104 -62 -84 -62H110Q130 -62 130 -42V-12Q130 4 114 4H-88Q-104 4 -104 -12Z" '
           f'fill="#7CC4E8" {stroke(7)}/>'
           f'<path d="M-90 -50H116" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="7" stroke-linecap="round"/>'
           f'<rect x="-76" y="-32" width="176" height="18" rx="9" fill="#5AA9D6"/>'
           f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#FFD25E" {stroke(7)}/>'
           f'<circle cx="{cx}" cy="{cy}" r="{r - 10}" fill="{CREAM}" {stroke(4)}/>'
           f'<path d="M{cx - 24} {cy - 22}A33 33 0 0 1 {cx + 24} {cy - 22}" fill="none" stroke="#8EDB9A" '
           f'stroke-width="10" stroke-linecap="round"/>'
           + "".join(tick(t, 30, 37) for t in (-90, -45, 45, 90))
           + f'<path d="M{cx} {cy}L{f(cx + 32 * math.sin(a))} {f(cy - 32 * math.cos(a))}" stroke="#F2695C" '
           f'stroke-width="7" stroke-linecap="round"/>'
           f'<circle cx="{cx}" cy="{cy}" r="7" fill="{INK}"/>')
    if star_:
        out += star(cx + 44, cy - 52, 20, "#FFE07A")
    return out


def clipboard():
    # Held at the chest by its bottom edge, the paper towards the holder, a clip at the top.
    return (f'<g transform="rotate(-8) scale(0.74)"><rect x="-46" y="-118" width="92" height="124" rx="12" fill="#C98F5E" {stroke(6)}/>'
            f'<rect x="-34" y="-100" width="68" height="96" rx="6" fill="#FFFFFF" {stroke(4)}/>'
            f'<path d="M-24 -80H22M-24 -62H18M-24 -44H24M-24 -26H10" stroke="#8FD3F5" stroke-width="5" '
            f'stroke-linecap="round"/>'
            f'<path d="M-10 -64l6 6l12-14" fill="none" stroke="#7CC47A" stroke-width="5" stroke-linecap="round"/>'
            f'<rect x="-20" y="-128" width="40" height="20" rx="7" fill="#A9B4C4" {stroke(5)}/></g>')


def pencil():
    # A short, fat pencil held point down, so the writing hand reaches the paper.
    return (f'<g transform="rotate(24)"><rect x="-8" y="-50" width="16" height="62" rx="4" fill="#FFD25E" {stroke(5)}/>'
            f'<rect x="-8" y="-58" width="16" height="12" rx="4" fill="#F7A1B5" {stroke(4)}/>'
            f'<path d="M-8 12L0 32L8 12Z" fill="#F6D3A8" {stroke(4)}/>'
            f'<path d="M-3 24L0 32L3 24Z" fill="{INK}"/></g>')


def fan():
    # A folding paper fan in the coach's colours, held by its handle, opening upwards.
    ribs = "".join(f'<path d="M0 0L{f(96 * math.sin(math.radians(t)))} {f(-96 * math.cos(math.radians(t)))}" '
                   f'stroke="#F2695C" stroke-width="3" stroke-linecap="round"/>' for t in range(-50, 51, 20))
    return (f'<path d="M0 0L{f(-96 * math.sin(math.radians(60)))} {f(-96 * math.cos(math.radians(60)))}'
            f'A96 96 0 0 1 {f(96 * math.sin(math.radians(60)))} {f(-96 * math.cos(math.radians(60)))}Z" '
            f'fill="#FFE3EC" {stroke(6)}/>'
            f'<path d="M{f(-64 * math.sin(math.radians(60)))} {f(-64 * math.cos(math.radians(60)))}'
            f'A64 64 0 0 1 {f(64 * math.sin(math.radians(60)))} {f(-64 * math.cos(math.radians(60)))}" '
            f'fill="none" stroke="#CDB8EE" stroke-width="10"/>' + ribs
            + f'<rect x="-7" y="-8" width="14" height="34" rx="6" fill="#B98A66" {stroke(5)}/>')


def big_fan():
    # Drawn a size up, so that the fan reads from across the playground.
    return f'<g transform="scale(1.3)">{fan()}</g>'


# The circuit's things in hand and underfoot, on the slots of EXTRA_SLOTS (and `held`).
CIRCUIT_PROPS = {
    "scales": {"scales_rest": scales(-70), "scales_swing": scales(40), "scales_grief": scales(18),
               "scales_happy": scales(0, True)},
    "pencil": {"pencil": pencil()},
}


PROPS["fan"] = big_fan()
PROPS["clipboard"] = clipboard()


def write_props():
    svg = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="-150 -150 300 300">\n',
           "<!-- What a figure's hand holds, each about its grip. -->\n"]
    for key, inner in PROPS.items():
        svg.append(part(f"prop_{key}", (0, 0), inner))
    for looks in list(slot_props().values()) + list(CIRCUIT_PROPS.values()):
        for key, inner in looks.items():
            svg.append(part(f"prop_{key}", (0, 0), inner))
    svg.append("</svg>\n")
    with open(os.path.join(ART, "Props.svg"), "w") as out:
        out.write("".join(svg))


def write_face():
    svg = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="-150 -150 300 300">\n',
           "<!-- The face every figure wears, about the face's centre: eyes, brows, mouths, cheeks. -->\n"]
    for key, (inner, _) in FACE.items():
        svg.append(part(f"face_{key}", (0, 0), inner))
    svg.append("</svg>\n")
    with open(os.path.join(ART, "Face.svg"), "w") as out:
        out.write("".join(svg))


# ---------------------------------------------------------------------------------------------
# Motions. Angles in degrees, added to the setup pose (limbs hang straight down; positive turns
# counter-clockwise, so a positive arm angle swings the hand toward the back, to the right).

from motions import library, doctor_motions, vemm_motions  # noqa: E402
import exercise_motions  # noqa: E402
import intro_motions  # noqa: E402


def main():
    os.makedirs(ART, exist_ok=True)
    os.makedirs(os.path.join(FIGURES, "Motions"), exist_ok=True)
    write_face()
    write_props()
    for c in CAST:
        write_figure(c)
    write_vemm()
    with open(os.path.join(FIGURES, "Motions", "Biped.json"), "w") as out:
        out.write(dumps(library()))
    with open(os.path.join(FIGURES, "Motions", "Intro.json"), "w") as out:
        out.write(dumps(intro_motions.library()))
    with open(os.path.join(FIGURES, "Motions", "Exercise.json"), "w") as out:
        out.write(dumps(exercise_motions.library()))
    print(f"wrote {len(CAST)} figures, {len(FACE)} face parts")


if __name__ == "__main__":
    sys.path.insert(0, HERE)
    main()
