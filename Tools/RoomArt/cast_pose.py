"""Draws a figure of the cast as one still picture, straight from its committed parts: the figure's
own parts (Game/Assets/Art/Figures/<Name>.svg, drawn in place round the rig's joints), the face
everyone shares (Face.svg) and the rig (Game/Assets/Figures/<Name>.json). A pose turns bones about
their joints and picks the face, so the pictures show the cast as the game's figures are."""

import json
import os
import re

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
ART = os.path.join(ROOT, "Game", "Assets", "Art", "Figures")
RIGS = os.path.join(ROOT, "Game", "Assets", "Figures")

_parts = {}


def _load_parts(file):
    if file not in _parts:
        text = open(os.path.join(ART, file)).read()
        found = {}
        for m in re.finditer(r'<g id="([^"]+)" data-pivot="([^"]+)">(.*?)</g>\n', text):
            found[m.group(1)] = (tuple(float(v) for v in m.group(2).split()), m.group(3))
        _parts[file] = found
    return _parts[file]


def _part(sprite):
    name = sprite.split("/")[-1]
    for file in ("Face.svg", "Props.svg"):
        if name.startswith(("face_", "prop_")) and os.path.exists(os.path.join(ART, file)):
            found = _load_parts(file)
            if name in found:
                return found[name], True
    for file in sorted(os.listdir(ART)):
        if file.endswith(".svg"):
            found = _load_parts(file)
            if name in found:
                return found[name], False
    raise KeyError(f"no figure part {name}")


def _rig(name):
    text = re.sub(r"//.*", "", open(os.path.join(RIGS, name + ".json")).read())
    return json.loads(text)


def figure(name, x, y, scale=1.0, mirror=False, pose=None, face=None, hidden=()):
    """The figure `name` with its feet at (x, y) in SVG px. `pose` turns bones (degrees, counter-
    clockwise as in the game); `face` maps a slot to an attachment ({"eyes": "eyes_joy"})."""
    pose = pose or {}
    face = face or {}
    rig = _rig(name)
    bones = {b["name"]: b for b in rig["bones"]}
    place = {}

    def where(bone):
        if bone not in place:
            b = bones[bone]
            px, py = where(b["parent"]) if "parent" in b else (0.0, 0.0)
            place[bone] = (px + b.get("x", 0) * 100, py - b.get("y", 0) * 100)
        return place[bone]

    def chain(bone):
        out = []
        while bone:
            b = bones[bone]
            if bone in pose and pose[bone]:
                jx, jy = where(bone)
                out.append(f"rotate({-pose[bone]:.1f} {jx:.1f} {jy:.1f})")
            bone = b.get("parent")
        return " ".join(reversed(out))

    def face_scale(bone):
        s = 1.0
        while bone:
            if bone != "root":
                s *= bones[bone].get("scaleX", 1)
            bone = bones[bone].get("parent")
        return s

    skins = rig["skins"]["default"]
    root_scale = bones["root"].get("scaleX", 1) * scale
    out = []
    for slot in rig["slots"]:
        sname = slot["name"]
        if sname in hidden:
            continue
        attachment = face.get(sname, slot.get("attachment"))
        if not attachment:
            continue
        entry = skins.get(sname, {}).get(attachment)
        if entry is None:
            continue
        (pivot, inner), shared = _part(entry.get("sprite", "Figures/" + attachment))
        transform = chain(slot["bone"])
        if shared:
            bx, by = where(slot["bone"])
            s = face_scale(slot["bone"])
            inner = (f'<g transform="translate({bx + entry.get("x", 0) * 100:.1f} {by - entry.get("y", 0) * 100:.1f}) '
                     f'scale({s:.3f}) translate({-pivot[0]:.1f} {-pivot[1]:.1f})">{inner}</g>')
        out.append(f'<g transform="{transform}">{inner}</g>' if transform else inner)
    flip = -1 if mirror else 1
    return (f'<g transform="translate({x} {y}) scale({flip * root_scale:.3f} {root_scale:.3f})">' + "".join(out) + "</g>")
