"""The card scene's room, card box and patient cards. Writes Game/Assets/Art/CabinetCard/cabinet_card.svg; run it again after a change."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from common import *  # noqa: E402,F403

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "Game", "Assets", "Art", "CabinetCard", "cabinet_card.svg")

W0, W1 = -340, 2260  # past the edges of a 21:9 screen (x -12.8 to 12.8)
RAIL, FLOOR = 520, 740
b = []
# Wall halves: warm peach with soft stripes, a wainscot with panels, the rail.
for name, x0, x1 in (("cc_wall_l", W0, 960), ("cc_wall_r", 960, W1)):
    inner = rect(x0, 0, x1 - x0, RAIL, "#FDEBD8") + stripes(x0 - 20, x1, 0, RAIL, 120, 54, "#FEF3E6")
    inner += rect(x0, RAIL, x1 - x0, FLOOR - RAIL, "#F3CFAF")
    px = x0 + 24
    while px < x1:
        inner += rect(px, RAIL + 40, min(160, x1 - px), 140, "#F7DCC2", 16)
        px += 200
    inner += rect(x0, RAIL - 14, x1 - x0, 26, "#FFF6E5") + rect(x0, RAIL + 12, x1 - x0, 8, INK, 0, 'opacity="0.07"')
    b.append(room(name, inner))
for name, x0, x1 in (("cc_floor_l", W0, 960), ("cc_floor_r", 960, W1)):
    inner = rect(x0, FLOOR, x1 - x0, 1080 - FLOOR, "#EFC89A") + rect(x0, FLOOR - 14, x1 - x0, 24, "#FFF6E5")
    inner += rect(x0, FLOOR + 10, x1 - x0, 12, INK, 0, 'opacity="0.08"')
    for row, y in enumerate((820, 900, 990)):
        inner += rect(x0, y, x1 - x0, 4, "#E2B57F")
        off = (row * 190) % 380
        x = x0 + off - 380
        while x < x1:
            if x > x0:
                inner += rect(x, y - 70 if row else FLOOR + 22, 4, 70 if row else y - FLOOR - 22, "#E2B57F")
            x += 380
    b.append(room(name, inner))
# Window with a view of the wood, and its curtains.
win = ('<path d="M180 470V230a170 170 0 0 1 340 0V470Z" fill="#FFF6E5"/>'
       '<path d="M204 450V232a146 146 0 0 1 292 0V450Z" fill="#BFE8FA"/>'
       '<path d="M204 450V380q70-50 140-14t152-26V450Z" fill="#A5DB8E"/><path d="M204 450v-22q140-40 292 0v22Z" fill="#84C979"/>'
       '<rect x="268" y="330" width="12" height="64" rx="5" fill="#B98A66"/><ellipse cx="274" cy="316" rx="40" ry="38" fill="#6DB974"/>'
       '<rect x="410" y="346" width="10" height="50" rx="4" fill="#B98A66"/><ellipse cx="415" cy="334" rx="30" ry="30" fill="#7CC47E"/>'
       '<ellipse cx="300" cy="220" rx="40" ry="15" fill="#fff"/><ellipse cx="318" cy="206" rx="24" ry="17" fill="#fff"/>'
       '<rect x="344" y="90" width="12" height="360" fill="#FFF6E5"/><rect x="204" y="300" width="292" height="12" fill="#FFF6E5"/>'
       '<rect x="160" y="462" width="380" height="24" rx="12" fill="#fff"/><rect x="168" y="484" width="364" height="8" rx="4" fill="' + INK + '" opacity="0.08"/>')
b.append(room("cc_window", win))
cur = ('<rect x="130" y="52" width="440" height="16" rx="8" fill="#C99A6E"/>'
       '<path d="M140 66h90q-8 200 20 400q-50 14-110 0Z" fill="#F7A1B5"/><path d="M170 80q-6 190 14 376" fill="none" stroke="#F48CA5" stroke-width="6"/>'
       '<path d="M560 66h-90q8 200-20 400q50 14 110 0Z" fill="#F7A1B5"/><path d="M530 80q6 190-14 376" fill="none" stroke="#F48CA5" stroke-width="6"/>')
b.append(room("cc_curtains", cur))
# A frame with a heart, a frame with a leaf, and the clock.
frames = ('<rect x="720" y="140" width="150" height="180" rx="14" fill="#E8B987"/><rect x="738" y="158" width="114" height="144" rx="8" fill="#FFF6E5"/>'
          '<path d="M795 268q-44-30-44-58a22 22 0 0 1 44-6a22 22 0 0 1 44 6q0 28-44 58Z" fill="#F59B8E"/>'
          '<rect x="1290" y="170" width="130" height="150" rx="14" fill="#B9D9C2"/><rect x="1306" y="186" width="98" height="118" rx="8" fill="#FFF6E5"/>'
          '<path d="M1355 288q-34-34-10-80q30 20 24 62q-4 12-14 18Z" fill="#8CCB7E"/><path d="M1355 288l-2-70" stroke="#6DA864" stroke-width="5" fill="none"/>')
b.append(room("cc_frames", frames))
clock = ('<circle cx="1090" cy="200" r="62" fill="#FFF6E5"/><circle cx="1090" cy="200" r="62" fill="none" stroke="#C99A6E" stroke-width="12"/>'
         + "".join(f'<circle cx="{1090 + 44 * c}" cy="{200 + 44 * s}" r="5" fill="#C9A7C0"/>' for c, s in ((0, -1), (1, 0), (0, 1), (-1, 0)))
         + '<path d="M1090 200V160M1090 200l26 14" stroke="#B08AA6" stroke-width="8" stroke-linecap="round"/><circle cx="1090" cy="200" r="7" fill="#B08AA6"/>')
b.append(room("cc_clock", clock))
# A bookcase on the right wall with its books and a jar; a coat stand and a plant beyond.
case = '<rect x="1640" y="220" width="330" height="650" rx="18" fill="#E3B98A"/><rect x="1660" y="240" width="290" height="610" rx="8" fill="#F0CFA5"/>'
for sy in (420, 620):
    case += rect(1660, sy, 290, 18, "#E3B98A")
cols = ["#B9D9F0", "#F7C0CC", "#C8E6B5", "#E6D3F5", "#FFE2A0"]
x = 1676
for i in range(7):
    w = 30 + (i * 7) % 14
    h = 130 + (i * 23) % 40
    case += rect(x, 420 - h, w, h, cols[i % 5], 5)
    x += w + 6
case += '<rect x="1690" y="530" width="70" height="90" rx="14" fill="#DDF1F7"/><rect x="1686" y="518" width="78" height="22" rx="8" fill="#9FD1E6"/>'
case += '<ellipse cx="1850" cy="585" rx="60" ry="38" fill="#F7C0CC"/><ellipse cx="1850" cy="580" rx="44" ry="24" fill="#FBD9E0"/>'
x = 1676
for i in range(6):
    w = 34 + (i * 5) % 12
    case += rect(x, 620 + 30 + (i % 2) * 10, 0, 0, "none") + rect(x, 850 - 150 - (i * 17) % 40, w, 150 + (i * 17) % 40, cols[(i + 2) % 5], 5)
    x += w + 8
b.append(room("cc_bookcase", case))
stand = ('<rect x="-150" y="150" width="16" height="640" rx="8" fill="#C99A6E"/><ellipse cx="-142" cy="790" rx="70" ry="14" fill="#C99A6E"/>'
         '<path d="M-200 220q58-40 116 0q-20 160-58 170q-38-10-58-170Z" fill="#CFE7F7"/><path d="M-150 230v150" stroke="#B5D6EE" stroke-width="6"/>'
         '<circle cx="-142" cy="150" r="14" fill="#C99A6E"/>')
b.append(room("cc_coatstand", stand))
plant = ('<path d="M2040 790l-24-120h128l-24 120Z" fill="#F59B8E"/><rect x="2010" y="660" width="140" height="22" rx="10" fill="#F7B3A6"/>'
         '<path d="M2080 660q-60-120-20-220q40 90 20 220Z" fill="#8CCB7E"/><path d="M2080 660q40-130 110-170q-20 110-110 170Z" fill="#7CC47E"/>'
         '<path d="M2080 660q-80-40-110-140q80 20 110 140Z" fill="#9ED48E"/>')
b.append(room("cc_plant", plant))
# The doctor's desk: the top, the front with drawers, the lamp and a pen cup.
desk = ('<ellipse cx="1100" cy="905" rx="520" ry="26" fill="' + INK + '" opacity="0.10"/>'
        '<rect x="660" y="648" width="880" height="232" rx="10" fill="#D7A878"/><rect x="660" y="648" width="880" height="20" fill="' + INK + '" opacity="0.08"/>'
        '<rect x="1250" y="676" width="270" height="90" rx="12" fill="#E3B98A"/><rect x="1250" y="776" width="270" height="90" rx="12" fill="#E3B98A"/>'
        '<rect x="1355" y="712" width="60" height="14" rx="7" fill="#B98A66"/><rect x="1355" y="812" width="60" height="14" rx="7" fill="#B98A66"/>'
        '<rect x="690" y="680" width="520" height="180" rx="16" fill="#E3B98A"/><path d="M760 770h380" stroke="#D7A878" stroke-width="8" stroke-linecap="round"/>'
        '<rect x="680" y="872" width="40" height="30" rx="6" fill="#B98A66"/><rect x="1480" y="872" width="40" height="30" rx="6" fill="#B98A66"/>'
        '<rect x="630" y="616" width="940" height="38" rx="16" fill="#E8C196"/><rect x="640" y="616" width="920" height="10" rx="5" fill="#F3D6B2"/>')
b.append(room("cc_desk", desk))
lamp = ('<ellipse cx="1460" cy="614" rx="58" ry="10" fill="#7FB7A3"/><path d="M1460 612l-20-130" stroke="#7FB7A3" stroke-width="12" stroke-linecap="round"/>'
        '<path d="M1440 482l70-40" stroke="#7FB7A3" stroke-width="12" stroke-linecap="round"/>'
        '<path d="M1470 420q40-30 84 6l-12 40q-40-30-78 0Z" fill="#A8DCCD"/><ellipse cx="1540" cy="470" rx="24" ry="10" fill="#FFF1B8"/>'
        '<rect x="1600" y="560" width="0" height="0" fill="none"/>')
b.append(room("cc_lamp", lamp))
pens = ('<rect x="700" y="540" width="56" height="76" rx="12" fill="#A8DCCD"/><rect x="712" y="500" width="8" height="60" rx="4" fill="#F59B8E"/>'
        '<rect x="726" y="490" width="8" height="70" rx="4" fill="#4C8FDB"/><rect x="740" y="508" width="8" height="52" rx="4" fill="#FFD15C"/>'
        '<rect x="1560" y="0" width="0" height="0" fill="none"/>')
b.append(room("cc_pens", pens))
# The card box: the back behind the cards and the front lip over them.
b.append(room("cc_box_back", '<rect x="770" y="560" width="380" height="80" rx="18" fill="#8FC9B7"/><rect x="770" y="560" width="380" height="80" rx="18" fill="none" ' + ink(6) + '/>'))
b.append(room("cc_box_front", '<rect x="760" y="598" width="400" height="64" rx="20" fill="#A8DCCD"/><rect x="760" y="640" width="400" height="22" rx="11" fill="' + INK + '" opacity="0.08"/>'
         '<rect x="905" y="612" width="110" height="28" rx="14" fill="#FFF6E5"/><rect x="925" y="621" width="70" height="10" rx="5" fill="#D9EFE8"/>'
         '<rect x="760" y="598" width="400" height="64" rx="20" fill="none" ' + ink(6) + '/>'))
# The patients' cards, one colour and one pattern each, with a window for the patient's picture.
cards = [("#F79A4B", "#FDD8B5", "dots"), ("#6CC56A", "#CDEFC4", "waves"), ("#4C8FDB", "#C9DEF5", "stripes"), ("#F48CA5", "#FBD3DD", "stars")]
for i, (main, pale, pattern) in enumerate(cards):
    x0, y0 = 200 + i * 360, 1300
    g = f'<g id="cc_card_{i}">'
    g += rect(x0, y0, 300, 210, "#FFFDF8", 22)
    g += f'<path d="M{x0} {y0 + 44}V{y0 + 22}a22 22 0 0 1 22-22h256a22 22 0 0 1 22 22v22Z" fill="{main}"/>'
    if pattern == "dots":
        g += "".join(f'<circle cx="{x0 + 30 + k * 40}" cy="{y0 + 22}" r="7" fill="{pale}"/>' for k in range(7))
    elif pattern == "waves":
        g += f'<path d="M{x0 + 10} {y0 + 24}' + "".join(f"q10-12 20 0t20 0" for _ in range(7)) + f'" fill="none" stroke="{pale}" stroke-width="6" stroke-linecap="round"/>'
    elif pattern == "stripes":
        g += "".join(f'<path d="M{x0 + 20 + k * 34} {y0 + 40}l18-36" stroke="{pale}" stroke-width="9" stroke-linecap="round"/>' for k in range(8))
    else:
        g += "".join(f'<path d="M{x0 + 32 + k * 48} {y0 + 10}l5 9 10 1-7 7 2 10-10-5-10 5 2-10-7-7 10-1Z" fill="{pale}"/>' for k in range(6))
    g += rect(x0 + 18, y0 + 52, 120, 148, pale, 14)
    g += f'<ellipse cx="{x0 + 78}" cy="{y0 + 186}" rx="46" ry="8" fill="{main}" opacity="0.35"/>'
    for k, w in enumerate((120, 96, 110, 70)):
        g += rect(x0 + 158, y0 + 70 + k * 30, w, 12, "#E9DDE3", 6)
    g += f'<path d="M{x0 + 258} {y0 + 188}q-16-11-16-21a8 8 0 0 1 16-2a8 8 0 0 1 16 2q0 10-16 21Z" fill="{main}"/>'
    g += f'<rect x="{x0}" y="{y0}" width="300" height="210" rx="22" fill="none" {ink(6)}/>'
    g += '</g>'
    b.append(g)
# The instrument icons: a little card in a thick scalloped border.
ic = '<g id="cc_icon_borders"><rect x="1700" y="1300" width="120" height="96" rx="14" fill="#FFFDF8"/>'
ic += "".join(f'<circle cx="{1700 + 10 + k * 20}" cy="1300" r="9" fill="#F48CA5" {ink(4)}/><circle cx="{1700 + 10 + k * 20}" cy="1396" r="9" fill="#F48CA5" {ink(4)}/>' for k in range(6))
ic += "".join(f'<circle cx="1700" cy="{1300 + 12 + k * 24}" r="9" fill="#F48CA5" {ink(4)}/><circle cx="1820" cy="{1300 + 12 + k * 24}" r="9" fill="#F48CA5" {ink(4)}/>' for k in range(4))
ic += '<rect x="1722" y="1322" width="76" height="12" rx="6" fill="#E9DDE3"/><rect x="1722" y="1344" width="56" height="12" rx="6" fill="#E9DDE3"/><rect x="1722" y="1366" width="66" height="12" rx="6" fill="#E9DDE3"/></g>'
b.append(ic)
# The border pictures of the panel: a small card in each border's motif, large enough to tell apart.
def motif(kind, x, y):
    if kind == "dots":
        return f'<circle cx="{x}" cy="{y}" r="10" fill="#7FB8E6" {ink(4)}/>'
    if kind == "hearts":
        return f'<path d="M{x} {y + 9}c-9-6-14-11-14-16a7 7 0 0 1 14-2a7 7 0 0 1 14 2c0 5-5 10-14 16Z" fill="#F48FA8" {ink(4)}/>'
    if kind == "stars":
        return f'<path d="M{x} {y - 12}l4 8 9 1-7 6 2 9-8-5-8 5 2-9-7-6 9-1Z" fill="#F7CF4A" {ink(4)}/>'
    return f'<path d="M{x - 10} {y + 8}q-2-18 20-17q2 18-20 17Z" fill="#8CCB6A" {ink(4)}/>'
for k, kind in enumerate(("dots", "hearts", "stars", "leaves")):
    x0, y0 = 200 + k * 220, 1600
    g = f'<g id="cc_border_icon_{kind}"><rect x="{x0}" y="{y0}" width="150" height="118" rx="14" fill="#FFFDF8" {ink(4)}/>'
    for i in range(5):
        g += motif(kind, x0 + 15 + i * 30, y0 + 2) + motif(kind, x0 + 15 + i * 30, y0 + 116)
    for j in range(1, 4):
        g += motif(kind, x0 + 2, y0 + 2 + j * 28.5) + motif(kind, x0 + 148, y0 + 2 + j * 28.5)
    g += rect(x0 + 28, y0 + 34, 70, 10, "#E9DDE3", 5) + rect(x0 + 28, y0 + 54, 52, 10, "#E9DDE3", 5) + rect(x0 + 28, y0 + 74, 62, 10, "#E9DDE3", 5)
    g += '</g>'
    b.append(g)
open(OUT, "w").write(fix_lines(svg("-340 0 2600 1800", b)))
