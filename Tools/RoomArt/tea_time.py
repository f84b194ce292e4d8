"""The tea party's room and its tea things. Writes Game/Assets/Art/TeaTime/tea_room.svg and
tea_things.svg; run it again after a change."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from common import *  # noqa: E402,F403

DIR = os.path.join(os.path.dirname(__file__), "..", "..", "Game", "Assets", "Art", "TeaTime")

# The room: drawn in world place (the document's (960, 540) is the world's origin), pale and without
# ink, so that the tea things are what a child sees first.
W0, W1 = -380, 2300
RAIL, FLOOR = 600, 760
TABLE_TOP = 600  # world y -0.6, the table's far edge
b = []
for name, x0, x1 in (("tt_wall_l", W0, 960), ("tt_wall_r", 960, W1)):
    inner = rect(x0, 0, x1 - x0, RAIL, "#FFF1D6") + stripes(x0, x1, 0, RAIL, 120, 44, "#FCE7C2")
    inner += rect(x0, RAIL, x1 - x0, FLOOR - RAIL, "#D9EFE4")
    px = x0 + 30
    while px < x1:
        inner += rect(px, RAIL + 30, min(150, x1 - px), FLOOR - RAIL - 60, "#E6F5EE", 14)
        px += 190
    inner += rect(x0, RAIL - 12, x1 - x0, 24, "#FFF8EC") + rect(x0, RAIL + 12, x1 - x0, 6, INK, 0, 'opacity="0.06"')
    b.append(room(name, inner))
for name, x0, x1 in (("tt_floor_l", W0, 960), ("tt_floor_r", 960, W1)):
    inner = rect(x0, FLOOR, x1 - x0, 1080 - FLOOR, "#F3DDBD") + rect(x0, FLOOR - 10, x1 - x0, 20, "#FFF8EC")
    for row, y in enumerate((830, 910, 1000)):
        inner += rect(x0, y, x1 - x0, 4, "#E8CBA2")
        x = x0 + (row * 170) % 340 - 340
        while x < x1:
            if x > x0:
                inner += rect(x, y - (70 if row else 60), 4, 70 if row else 60, "#E8CBA2")
            x += 340
    b.append(room(name, inner))
# Window with curtains, left.
win = (rect(-80, 140, 400, 330, "#FFF8EC", 26) + rect(-60, 160, 360, 290, "#D6F0FB", 16)
       + '<ellipse cx="60" cy="420" rx="190" ry="70" fill="#CBEBC2"/><ellipse cx="250" cy="430" rx="150" ry="60" fill="#BFE4B4"/>'
       + '<circle cx="230" cy="230" r="40" fill="#FFF0B8"/>'
       + '<ellipse cx="40" cy="240" rx="60" ry="22" fill="#FFFFFF"/><ellipse cx="80" cy="226" rx="40" ry="20" fill="#FFFFFF"/>'
       + rect(110, 160, 20, 290, "#FFF8EC") + rect(-60, 295, 360, 18, "#FFF8EC")
       + '<path d="M-110 110q70 200 10 380h90q-40-190-10-380Z" fill="#FBD7DE"/>'
       + '<path d="M350 110q-70 200-10 380h-90q40-190 10-380Z" fill="#FBD7DE"/>'
       + rect(-130, 100, 500, 22, "#E9C9A0", 11))
b.append(room("tt_window", win))
# Shelf of cups and jars, right.
shelf = rect(1480, 330, 420, 20, "#E9C9A0", 8) + rect(1510, 350, 20, 40, "#E9C9A0") + rect(1850, 350, 20, 40, "#E9C9A0")
for i, (x, col) in enumerate(((1520, "#CFE6FA"), (1620, "#FBD3DD"), (1720, "#DDF1D3"), (1810, "#FFE9B0"))):
    if i % 2 == 0:
        shelf += f'<path d="M{x} 260h70l-8 70h-54Z" fill="{col}"/><path d="M{x + 68} 275q26 0 22 22q-4 16-20 16" fill="none" stroke="{col}" stroke-width="9"/>'
    else:
        shelf += rect(x, 240, 60, 90, col, 12) + rect(x + 6, 226, 48, 20, "#F2E2CC", 6)
shelf += rect(1540, 120, 300, 18, "#E9C9A0", 8) + rect(1570, 138, 14, 26, "#E9C9A0") + rect(1800, 138, 14, 26, "#E9C9A0")
shelf += '<circle cx="1610" cy="86" r="34" fill="#DDF1D3"/><path d="M1580 120h60l-8-34h-44Z" fill="#F7D2B4"/>'
shelf += '<path d="M1700 120q0-50 40-60q40 10 40 60Z" fill="#FBE3C4"/><circle cx="1740" cy="54" r="10" fill="#FBE3C4"/>'
b.append(room("tt_shelf", shelf))
# A picture of a teacup and a hanging lamp.
pic = (rect(780, 110, 200, 170, "#F2D6B0", 18) + rect(798, 128, 164, 134, "#FFF8EC", 10)
       + '<path d="M830 200h80q0 50-40 50t-40-50Z" fill="#FBD3DD"/><path d="M908 208q24 0 20 20q-4 14-22 12" fill="none" stroke="#FBD3DD" stroke-width="8"/>'
       + '<path d="M850 190q-10-20 6-34M874 186q-10-22 6-38" fill="none" stroke="#D9EFE4" stroke-width="7" stroke-linecap="round"/>')
b.append(room("tt_picture", pic))
lamp = (rect(1196, 0, 8, 90, "#E9C9A0") + '<path d="M1120 150q80-90 160 0Z" fill="#FFE39A"/>'
        + '<ellipse cx="1200" cy="150" rx="80" ry="12" fill="#FFF3C8"/>')
b.append(room("tt_lamp", lamp))
# The chair behind the patient, and the table: its checked top fills the lower part of the screen,
# so that the tea things stand large and near on it, and its ends show only at the widest screens.
# It stands 5 units left of the middle, so that a seated patient's tail stays on a 4:3 screen.
chair = (rect(370, 340, 180, 300, "#EBCB9E", 40) + rect(396, 370, 128, 230, "#F3DBB6", 30)
         + rect(380, 520, 160, 24, "#E2BD8C", 10))
b.append(room("tt_chair", chair))
BACK_L, BACK_R, FRONT_L, FRONT_R, FRONT, STRIPES = -170, 2090, -240, 2160, 1010, 28


def table_half(name, x0, x1):
    # Too wide for one page, the table is baked in two halves that meet at the middle; each half
    # draws only its own part, stripes included, so that nothing is drawn twice where they meet.
    left = x0 == FRONT_L
    bl, br = (BACK_L, 960) if left else (960, BACK_R)
    fl, fr = (FRONT_L, 960) if left else (960, FRONT_R)
    top = f"M{bl} {TABLE_TOP}H{br}L{fr} {FRONT}H{fl}Z"
    checks = ""
    for i in range(STRIPES):
        u = (i + 0.5) / STRIPES
        xb, xf = BACK_L + u * (BACK_R - BACK_L), FRONT_L + u * (FRONT_R - FRONT_L)
        if (xb < 960) == left:
            checks += f'<path d="M{xb - 22:.0f} {TABLE_TOP}h44L{xf + 26:.0f} {FRONT}h-52Z" fill="#F7CDD6" fill-opacity="0.75"/>'
    for y, h in ((650, 34), (740, 40), (845, 46), (960, 50)):
        checks += rect(fl, y, fr - fl, h, "#F7CDD6", 0, 'fill-opacity="0.55"')
    # The cloth hangs over the front edge in soft scallops, and the far edge catches the light.
    hem = f"M{fl} {FRONT}H{fr}V1060" + "q-40 34-80 0" * ((fr - fl) // 80) + "Z"
    leg = rect(FRONT_L + 40, 980, 40, 100, "#E2BD8C", 12) if left else rect(FRONT_R - 80, 980, 40, 100, "#E2BD8C", 12)
    return room(name, leg + f'<clipPath id="{name}_clip"><path d="{top}"/></clipPath><path d="{top}" fill="#FBE3E8"/>'
                f'<g clip-path="url(#{name}_clip)">{checks}</g>'
                f'<path d="M{bl} {TABLE_TOP}H{br}l{4 if not left else 0} 10H{bl - (4 if left else 0)}Z" fill="#FFF3F5"/>'
                f'<path d="{hem}" fill="#EDB9C4"/>' + rect(fl, FRONT, fr - fl, 8, "#E3A8B5"))


b.append(table_half("tt_table_l", FRONT_L, 960))
b.append(table_half("tt_table_r", 960, FRONT_R))
open(os.path.join(DIR, "tea_room.svg"), "w").write(fix_lines(svg(f"{W0} 0 {W1 - W0} 1080", b)))

# The tea things, with the ink outline and full colour. Each is drawn about its own origin and
# placed on the sheet; `data-pivot` gives the place in the sheet that goes at the object.
t = []


def thing(id_, cx, cy, art, px=0, py=0, scale=None):
    s = f' data-scale="{scale}"' if scale else ""
    t.append(f'<g id="{id_}" transform="translate({cx} {cy})" data-pivot="{cx + px} {cy + py}"{s}>{art}</g>')


TEAL, TEAL_D, ORANGE, YELLOW, PINK, RED, GREEN, BLUE, LILAC, WHITE = (
    "#4FBFB0", "#3FA597", "#F79A4B", "#FFD15C", "#F7A1B5", "#F2695C", "#6CC56A", "#4C8FDB", "#CDB8EE", "#FFF8EC")

# Kettle: teal, spout to the right, pivot at the body's centre; the lid turns on its left edge.
kettle = (f'<path d="M66 8q44-6 60-52l22-10q-2 26-20 52q-22 34-56 44Z" fill="{TEAL}" {ink(7)}/>'
          f'<path d="M-58-52q58-118 116 0l-16 6q-42-86-84 0Z" fill="{ORANGE}" {ink(6)}/>'
          f'<path d="M-84 66q-22-76 18-114q66-40 132 0q40 38 18 114q-84 22-168 0Z" fill="{TEAL}" {ink(7)}/>'
          f'<path d="M-60 50q-14-50 10-80" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" stroke-opacity="0.55"/>'
          + "".join(f'<circle cx="{x}" cy="{y}" r="9" fill="{WHITE}"/>' for x, y in ((-30, 10), (10, -12), (40, 24), (-4, 40), (52, -18)))
          + f'<path d="M-84 66q84 22 168 0l-4 14q-80 20-160 0Z" fill="{TEAL_D}" {ink(5)}/>')
thing("tt_kettle_body", 250, 260, kettle)
lid = (f'<path d="M-40-50q40-30 80 0Z" fill="{TEAL}" {ink(6)}/><circle cx="0" cy="-72" r="12" fill="{ORANGE}" {ink(5)}/>')
thing("tt_kettle_lid", 250, 260, lid, -40, -50)
# Teapot: yellow with orange dots, spout to the right, origin at its foot; the lid lifts on its right edge.
pot = (f'<path d="M78-58q40-8 56-54l22-6q-4 30-22 56q-20 28-50 36Z" fill="{YELLOW}" {ink(7)}/>'
       f'<path d="M-84-96q-66-6-62 44q4 40 60 40l4-20q-40 0-42-24q-2-26 36-20Z" fill="{ORANGE}" {ink(6)}/>'
       f'<path d="M-96-20q-16-84 40-118q56-22 112 0q56 34 40 118q-4 20-22 20h-148q-18 0-22-20Z" fill="{YELLOW}" {ink(7)}/>'
       + "".join(f'<circle cx="{x}" cy="{y}" r="10" fill="{ORANGE}"/>' for x, y in ((-50, -70), (0, -96), (46, -64), (-20, -34), (30, -24), (70, -104)))
       + f'<path d="M-70-40q-10-40 10-70" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" stroke-opacity="0.6"/>')
thing("tt_teapot_body", 650, 300, pot)
pot_lid = (f'<path d="M-50-136q50-36 100 0Z" fill="{YELLOW}" {ink(6)}/><circle cx="0" cy="-160" r="13" fill="{ORANGE}" {ink(5)}/>')
thing("tt_teapot_lid", 650, 300, pot_lid, 50, -136)
# Cup on its saucer: the back with the opening, the tea surface, the front, and the opening's mask.
thing("tt_saucer", 1000, 300, f'<ellipse cx="0" cy="0" rx="130" ry="26" fill="{BLUE}" {ink(6)}/><ellipse cx="0" cy="-4" rx="80" ry="12" fill="#7FB0EA"/>', 0, 0)
thing("tt_cup_back", 1000, 300, f'<ellipse cx="0" cy="-120" rx="90" ry="24" fill="{WHITE}" {ink(6)}/><ellipse cx="0" cy="-118" rx="78" ry="16" fill="#F1DCCB"/>', 0, 0)
thing("tt_tea", 1000, 600, f'<ellipse cx="0" cy="0" rx="80" ry="18" fill="#C07A3E"/><ellipse cx="-20" cy="-4" rx="34" ry="6" fill="#D89A5E"/>', 0, 0)
thing("tt_cup_mask", 1000, 800, '<ellipse cx="0" cy="0" rx="78" ry="16" fill="#000000"/>', 0, 0)
front = (f'<path d="M84-80q40-10 44 20q2 34-50 40" fill="none" stroke="{INK}" stroke-width="30" stroke-linecap="round"/>'
         f'<path d="M84-80q40-10 44 20q2 34-50 40" fill="none" stroke="{PINK}" stroke-width="16" stroke-linecap="round"/>'
         f'<path d="M-90-120q0 90 50 118q40 10 80 0q50-28 50-118q-90 48-180 0Z" fill="{PINK}" {ink(6)}/>'
         + "".join(f'<path d="M{x} {y}c-8-12-26 0-12 14l12 10 12-10c14-14-4-26-12-14Z" fill="{WHITE}"/>' for x, y in ((-40, -60), (10, -44), (50, -70)))
         + f'<path d="M-70-84q6 50 26 70" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" stroke-opacity="0.6"/>')
thing("tt_cup_front", 1000, 300, front, 0, 0)
# The spoon that rests across the cup, and a lump of sugar.
thing("tt_spoon", 1400, 300, f'<path d="M20 0l110 32" stroke="{INK}" stroke-width="20" stroke-linecap="round" fill="none"/>'
      f'<path d="M20 0l110 32" stroke="#C9D3DE" stroke-width="9" stroke-linecap="round" fill="none"/>'
      f'<ellipse cx="-10" cy="-6" rx="56" ry="20" fill="#C9D3DE" {ink(6)}/><ellipse cx="-16" cy="-10" rx="30" ry="8" fill="#E8EEF4"/>', 0, 0)
thing("tt_sugar", 1700, 300, f'<rect x="-24" y="-24" width="48" height="48" rx="9" fill="#FFFFFF" {ink(5)}/><path d="M-12-12h16" stroke="#E6E9F2" stroke-width="6" stroke-linecap="round" fill="none"/>'
      f'<rect x="-24" y="8" width="48" height="16" rx="6" fill="#E6E9F2"/><rect x="-24" y="-24" width="48" height="48" rx="9" fill="none" {ink(5)}/>', 0, 0)
# The tea box: a teal caddy with a leaf on its front and an orange lid, origin at its foot.
box = (f'<rect x="-70" y="-130" width="140" height="130" rx="14" fill="{TEAL}" {ink(6)}/>'
       f'<rect x="-50" y="-108" width="100" height="80" rx="12" fill="{WHITE}" {ink(4)}/>'
       f'<path d="M-24-40q0-50 50-56q4 50-50 56Z" fill="{GREEN}" {ink(4)}/><path d="M-22-42q20-20 40-46" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
       f'<rect x="-80" y="-162" width="160" height="38" rx="12" fill="{ORANGE}" {ink(6)}/><rect x="-18" y="-182" width="36" height="22" rx="8" fill="{YELLOW}" {ink(5)}/>')
thing("tt_tea_box", 1850, 500, box, 0, 0)

# The berries and herbs: each its own shape and colour, so that a child matches them by sight.
def berry_strawberry():
    seeds = "".join(f'<ellipse cx="{x}" cy="{y}" rx="4" ry="6" fill="{YELLOW}"/>' for x, y in ((-22, -6), (0, -14), (22, -6), (-12, 16), (12, 16), (0, 36), (-28, -24), (28, -24)))
    return (f'<path d="M0 56q-56-30-56-74q0-30 28-32q18 0 28 10q10-10 28-10q28 2 28 32q0 44-56 74Z" fill="{RED}" {ink(6)}/>' + seeds
            + f'<path d="M0-42l-26-14 18-4-8-18 16 10 0-18 10 16 12-12-2 18 22-2-18 12 14 10Z" fill="{GREEN}" {ink(5)}/>')


def berry_blueberry():
    out = ""
    for x, y, r in ((-26, 10, 30), (26, 14, 28), (0, -22, 30)):
        out += (f'<circle cx="{x}" cy="{y}" r="{r}" fill="{BLUE}" {ink(6)}/>'
                f'<path d="M{x - 7} {y - r + 8}l7 6 7-6" stroke="{INK}" stroke-width="4" fill="none" stroke-linecap="round"/>'
                f'<circle cx="{x - r / 2.5:.0f}" cy="{y - r / 3:.0f}" r="6" fill="#FFFFFF" fill-opacity="0.6"/>')
    return f'<path d="M10-50q24-16 40-6q-16 20-40 6Z" fill="{GREEN}" {ink(4)}/>' + out


def berry_gooseberry():
    return (f'<path d="M0-52q6-14 0-22" stroke="{INK}" stroke-width="6" fill="none" stroke-linecap="round"/>'
            f'<ellipse cx="0" cy="4" rx="46" ry="52" fill="#9ED46A" {ink(6)}/>'
            f'<path d="M0-46v96M-24-40q-14 44 0 88M24-40q14 44 0 88" stroke="#D9F0B4" stroke-width="5" fill="none" stroke-linecap="round"/>'
            f'<circle cx="-18" cy="-18" r="8" fill="#FFFFFF" fill-opacity="0.6"/><ellipse cx="0" cy="4" rx="46" ry="52" fill="none" {ink(6)}/>')


def berry_rowan():
    out = f'<path d="M0-56q-10 30-34 44M0-56q0 30 0 50M0-56q10 30 34 44M0-56q-24 20-46 56M0-56q24 20 46 56" stroke="{INK}" stroke-width="5" fill="none" stroke-linecap="round"/>'
    out += f'<path d="M0-56q30-30 56-10q-26 26-56 10Z" fill="{GREEN}" {ink(4)}/>'
    for x, y in ((-34, -6), (0, 0), (34, -6), (-46, 36), (-14, 36), (18, 36), (48, 36), (2, 66)):
        out += f'<circle cx="{x}" cy="{y}" r="19" fill="{ORANGE}" {ink(5)}/><circle cx="{x}" cy="{y - 4}" r="4" fill="{INK}" fill-opacity="0.6"/>'
    return out


def herb_mint():
    out = f'<path d="M0 60q4-60 0-110" stroke="#3F8E4B" stroke-width="8" fill="none" stroke-linecap="round"/>'
    for x, y, flip in ((-30, 30, 1), (30, 14, -1), (-28, -14, 1), (28, -30, -1), (0, -54, 0)):
        if flip == 0:
            out += f'<path d="M0-34q-24-16 0-50q24 34 0 50Z" fill="#5FC27A" {ink(5)}/>'
        else:
            out += f'<path d="M0 {y + 8}q{-40 * flip} 6 {-56 * flip} -20q{30 * flip} -24 {56 * flip} 20Z" fill="#5FC27A" {ink(5)}/>'
    return out


def herb_chamomile():
    petals = "".join(f'<ellipse cx="0" cy="-30" rx="12" ry="24" fill="#FFFFFF" {ink(4)} transform="rotate({a} 0 -4)"/>' for a in range(0, 360, 36))
    return (f'<path d="M0 66q-8-30 0-60" stroke="#3F8E4B" stroke-width="7" fill="none" stroke-linecap="round"/>'
            f'<path d="M0 44q-30-6-40-28q26 0 40 28Z" fill="{GREEN}" {ink(4)}/>'
            f'<g transform="translate(0 -18)">{petals}<circle cx="0" cy="-4" r="20" fill="{YELLOW}" {ink(5)}/></g>')


def herb_lavender():
    out = f'<path d="M0 66q6-60 0-126" stroke="#3F8E4B" stroke-width="7" fill="none" stroke-linecap="round"/>'
    out += f'<path d="M0 50q-34-10-40-40q30 6 40 40Z" fill="{GREEN}" {ink(4)}/><path d="M2 40q30-14 34-44q-28 10-34 44Z" fill="{GREEN}" {ink(4)}/>'
    for i, y in enumerate(range(6, -66, -12)):
        dx = 10 if i % 2 else -10
        out += f'<ellipse cx="{dx}" cy="{y}" rx="11" ry="9" fill="#9B7FD8" {ink(4)}/>'
    return out + f'<ellipse cx="0" cy="-70" rx="9" ry="8" fill="#B9A2E8" {ink(4)}/>'


def herb_calendula():
    outer = "".join(f'<path d="M0-6q-12-30 0-48q12 18 0 48Z" fill="{ORANGE}" {ink(4)} transform="rotate({a} 0 -6)"/>' for a in range(0, 360, 30))
    return (f'<path d="M0 66q6-34 0-50" stroke="#3F8E4B" stroke-width="7" fill="none" stroke-linecap="round"/>'
            f'<path d="M0 50q-36 0-48-26q30-6 48 26Z" fill="{GREEN}" {ink(4)}/><path d="M0 46q36-4 46-30q-30-4-46 30Z" fill="{GREEN}" {ink(4)}/>'
            f'<g transform="translate(0 -14)">{outer}<circle cx="0" cy="-6" r="17" fill="#E0782C" {ink(5)}/><circle cx="-4" cy="-10" r="5" fill="{YELLOW}"/></g>')


for i, art in enumerate((berry_strawberry(), berry_blueberry(), berry_gooseberry(), berry_rowan())):
    thing(f"tt_berry_{i}", 200 + i * 200, 1000, art, 0, 0, 2)
for i, art in enumerate((herb_mint(), herb_chamomile(), herb_lavender(), herb_calendula())):
    thing(f"tt_herb_{i}", 200 + i * 200, 1250, art, 0, 0, 2)
# The think cloud: a body that breathes and the tail of bubbles it grows from (pivot on the last).
thing("tt_cloud_body", 1400, 800, f'<path d="M-150 40q-40-10-30-50q8-40 54-36q10-50 64-50q40 0 58 30q24-30 68-16q40 16 34 60q44 10 36 54q-10 40-54 38q-14 36-60 30q-30 28-78 10q-46 30-88-4q-40 4-48-30q-6-30 14-40Z" fill="#FFFFFF" {ink(7)}/>', 0, 0)
thing("tt_cloud_tail", 1450, 1150, f'<circle cx="0" cy="0" r="14" fill="#FFFFFF" {ink(6)}/><circle cx="-38" cy="-40" r="22" fill="#FFFFFF" {ink(6)}/>', 0, 0)
# Particles: a drop (tinted by each stream), a puff of steam and a spark.
thing("tt_drop", 1700, 1000, f'<path d="M0-30q20 26 20 40a20 20 0 0 1-40 0q0-14 20-40Z" fill="#FFFFFF"/>', 0, 0)
thing("tt_steam", 1800, 1000, '<circle cx="0" cy="0" r="30" fill="#FFFFFF" fill-opacity="0.85"/>', 0, 0)
thing("tt_spark", 1900, 1000, f'<path d="M0-30l8 20 22 2-16 14 6 22-20-12-20 12 6-22-16-14 22-2Z" fill="{YELLOW}" {ink(4)}/>', 0, 0)
open(os.path.join(DIR, "tea_things.svg"), "w").write(fix_lines(svg("0 0 2000 1400", t, 1.5)))
