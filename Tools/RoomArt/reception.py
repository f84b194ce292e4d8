#!/usr/bin/env python3
# Writes Game/Assets/Art/Reception/reception.svg, the reception's waiting room in pieces: the wall
# halves, the furniture, the telephone, the clock and its hands, the television's picture, the
# digits of the visit times and the pictures of the two other clouds. Places are in world units
# (X, Y) and turned into the document's pixels, so the scene's seats can be read off here.
# Run it again after a change: python3 Tools/RoomArt/reception.py
import math
W, H = 2600, 1300
OX, OY = 1300, 650
def X(x): return round(OX + 100 * x)
def Y(y): return round(OY - 100 * y)
INK = "#4A3340"
out = []
def add(s): out.append(s)

FLOOR = Y(-1.8)          # 830: the wall meets the floor
RAIL = Y(0.2)            # 630

def clip_rect(x, y, w, h, x0, x1, **kw):
    a, b = max(x, x0), min(x + w, x1)
    if b <= a: return ""
    attrs = " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in kw.items())
    return f'<rect x="{a:g}" y="{y:g}" width="{b - a:g}" height="{h:g}" {attrs}/>'

def wall_half(x0, x1):
    p = []
    p.append(clip_rect(0, 0, W, FLOOR, x0, x1, fill="#FCE9CF"))
    # wallpaper: soft stripes with small leaves between them
    for k in range(0, 21):
        sx = 40 + 130 * k
        p.append(clip_rect(sx, 0, 60, RAIL, x0, x1, fill="#FDF0DC"))
    for k in range(0, 20):
        cx = 40 + 130 * k + 95
        if not (x0 + 20 <= cx <= x1 - 20): continue
        for r, cy in enumerate(range(70, RAIL - 40, 120)):
            dx = 0 if r % 2 == 0 else 0
            rot = 30 if r % 2 == 0 else -30
            p.append(f'<g transform="translate({cx + dx} {cy}) rotate({rot})"><path d="M0-14C9-8 9 6 0 14-9 6-9-8 0-14Z" fill="#F6DCBA"/></g>')
    # the sage wainscot with its panels and the rail
    p.append(clip_rect(0, RAIL, W, FLOOR - RAIL, x0, x1, fill="#CFE5C3"))
    for k in range(0, 13):
        px = 120 + 200 * k - 200
        if px + 160 <= x0 or px >= x1: continue
        if px < x0 or px + 160 > x1: continue
        p.append(f'<rect x="{px}" y="{RAIL + 40}" width="160" height="{FLOOR - RAIL - 72}" rx="18" fill="#DCEDD2"/>')
    p.append(clip_rect(0, RAIL - 12, W, 26, x0, x1, fill="#FFF6E5"))
    p.append(clip_rect(0, RAIL + 14, W, 8, x0, x1, fill=INK, fill_opacity="0.06"))
    # floor: honey planks
    p.append(clip_rect(0, FLOOR, W, H - FLOOR, x0, x1, fill="#EFCB98"))
    rows = [FLOOR + 20, 930, 1030, 1140, 1260]
    for i, ry in enumerate(rows[1:]):
        p.append(clip_rect(0, ry, W, 4, x0, x1, fill="#E2B87F"))
    for i in range(len(rows) - 1):
        top, bottom = rows[i] + 4, rows[i + 1]
        off = (i * 170) % 380
        for sx in range(off - 380, W + 380, 380):
            if x0 + 4 < sx < x1 - 4 and abs(sx - 1300) > 4:
                p.append(f'<rect x="{sx}" y="{top}" width="4" height="{bottom - top}" fill="#E2B87F"/>')
    p.append(clip_rect(0, FLOOR - 4, W, 26, x0, x1, fill="#FFF6E5"))
    p.append(clip_rect(0, FLOOR + 22, W, 10, x0, x1, fill=INK, fill_opacity="0.07"))
    return "\n".join(s for s in p if s)

def window(cx, top, w, h):
    l, r, b = cx - w / 2, cx + w / 2, top + h
    return f'''<g>
  <path d="M{l} {b}V{top + w/2}a{w/2} {w/2} 0 0 1 {w} 0V{b}Z" fill="#FFF6E5"/>
  <path d="M{l+22} {b-20}V{top + w/2}a{w/2-22} {w/2-22} 0 0 1 {w-44} 0V{b-20}Z" fill="#CDEFFC"/>
  <circle cx="{r-70}" cy="{top+95}" r="30" fill="#FFE6A0"/>
  <path d="M{l+22} {b-20}V{b-140}q40-40 80-30t70-50 70 20 60-10 {w-44-280} 30V{b-20}Z" fill="#BFE3B4"/>
  <g fill="#A9D7A0"><circle cx="{l+70}" cy="{b-150}" r="46"/><circle cx="{l+120}" cy="{b-120}" r="40"/><circle cx="{r-80}" cy="{b-140}" r="50"/><circle cx="{r-130}" cy="{b-110}" r="36"/></g>
  <g fill="#D9C2A2"><rect x="{l+64}" y="{b-110}" width="12" height="60" rx="5"/><rect x="{r-86}" y="{b-96}" width="12" height="60" rx="5"/></g>
  <path d="M{l+22} {b-20}v-40q{(w-44)/2} -30 {w-44} 0v40Z" fill="#9ACB8F"/>
  <rect x="{cx-7}" y="{top+20}" width="14" height="{h-40}" fill="#FFF6E5"/>
  <rect x="{l+22}" y="{top+w/2+30}" width="{w-44}" height="14" fill="#FFF6E5"/>
  <rect x="{l-18}" y="{b-8}" width="{w+36}" height="24" rx="12" fill="#FFFDF7"/>
  <path d="M{l-40} {top-20}h70c-6 120-30 200-56 240 14 50 18 100 12 150H{l-44}Z" fill="#F9CDBF"/>
  <path d="M{r+40} {top-20}h-70c6 120 30 200 56 240-14 50-18 100-12 150H{r+44}Z" fill="#F9CDBF"/>
  <rect x="{l-60}" y="{top-34}" width="{w+120}" height="18" rx="9" fill="#D6AE86"/>
</g>'''

def door(l, top, w):
    b = FLOOR
    return f'''<g>
  <rect x="{l-18}" y="{top-18}" width="{w+36}" height="{b-top+18}" rx="20" fill="#FFF6E5"/>
  <rect x="{l}" y="{top}" width="{w}" height="{b-top}" rx="10" fill="#E7C6A2"/>
  <rect x="{l+24}" y="{top+150}" width="{w-48}" height="{b-top-190}" rx="14" fill="#EDD2B3"/>
  <circle cx="{l+w/2}" cy="{top+80}" r="44" fill="#CDEFFC"/><path d="M{l+w/2-30} {top+86}q30-30 60 0v12h-60Z" fill="#BFE3B4"/>
  <circle cx="{l+w-30}" cy="{top+(b-top)*0.55}" r="12" fill="#F5C468"/>
</g>'''

def tv_body(cx, cy):
    return f'''<g>
  <path d="M{cx-40} {cy-120}l40 36 40-36" fill="none" stroke="#C9B3A0" stroke-width="8" stroke-linecap="round"/>
  <rect x="{cx-110}" y="{cy-84}" width="220" height="156" rx="26" fill="#C8B6C9"/>
  <rect x="{cx-90}" y="{cy-66}" width="180" height="120" rx="14" fill="#8E819A"/>
  <path d="M{cx-70} {cy-52}q30-6 50 0" fill="none" stroke="#A89CB3" stroke-width="8" stroke-linecap="round"/>
  <rect x="{cx-60}" y="{cy+70}" width="24" height="16" rx="6" fill="#B7A5B9"/><rect x="{cx+36}" y="{cy+70}" width="24" height="16" rx="6" fill="#B7A5B9"/>
</g>'''

def frame(cx, cy):
    # an acorn and two leaves, in a round wooden frame
    return f'''<g>
  <circle cx="{cx}" cy="{cy}" r="70" fill="#E8C39A"/><circle cx="{cx}" cy="{cy}" r="56" fill="#FFF8EC"/>
  <path d="M{cx-34} {cy+6}q-20-30 4-46q20 18-4 46Z" fill="#BFE3B4"/><path d="M{cx+34} {cy+6}q20-30-4-46q-20 18 4 46Z" fill="#BFE3B4"/>
  <ellipse cx="{cx}" cy="{cy+12}" rx="24" ry="28" fill="#E9B47E"/><path d="M{cx-30} {cy+2}q0-30 30-30t30 30q-30 8-60 0Z" fill="#C49570"/>
  <rect x="{cx-4}" y="{cy-40}" width="8" height="14" rx="4" fill="#C49570"/>
</g>'''

def poster(cx, cy):
    # exercise: a dumbbell over a heart
    return f'''<g>
  <rect x="{cx-80}" y="{cy-100}" width="160" height="200" rx="18" fill="#F4D8B4"/>
  <rect x="{cx-66}" y="{cy-86}" width="132" height="172" rx="10" fill="#FFF8EC"/>
  <g transform="translate({cx} {cy+30}) scale(1.4)"><path d="M0 26C-44-2-30-36-10-28-4-25 0-19 0-15 0-19 4-25 10-28 30-36 44-2 0 26Z" fill="#F7B7B0"/></g>
  <rect x="{cx-40}" y="{cy-44}" width="80" height="10" rx="5" fill="#A9B7D9"/>
  <rect x="{cx-52}" y="{cy-62}" width="18" height="46" rx="8" fill="#8EA3D6"/><rect x="{cx+34}" y="{cy-62}" width="18" height="46" rx="8" fill="#8EA3D6"/>
</g>'''

def shelf(cx, y):
    return f'''<g>
  <rect x="{cx-150}" y="{y}" width="300" height="18" rx="9" fill="#D6AE86"/>
  <rect x="{cx-120}" y="{y+18}" width="14" height="26" rx="6" fill="#C99A70"/><rect x="{cx+106}" y="{y+18}" width="14" height="26" rx="6" fill="#C99A70"/>
  <rect x="{cx-130}" y="{y-86}" width="26" height="86" rx="6" fill="#F3B6A8"/><rect x="{cx-100}" y="{y-70}" width="22" height="70" rx="6" fill="#B9D8F0"/>
  <rect x="{cx-74}" y="{y-94}" width="24" height="94" rx="6" fill="#D9CBEF"/>
  <path d="M{cx-20} {y}v-40q30-30 60 0v40Z" fill="#F8E2A6"/><circle cx="{cx+10}" cy="{y-56}" r="16" fill="#F8E2A6"/>
  <path d="M{cx+60} {y-50}h60l-8 50h-44Z" fill="#EDB394"/><g fill="#A9D7A0"><ellipse cx="{cx+78}" cy="{y-74}" rx="11" ry="28" transform="rotate(-25 {cx+78} {y-74})"/><ellipse cx="{cx+102}" cy="{y-74}" rx="11" ry="28" transform="rotate(25 {cx+102} {y-74})"/></g>
</g>'''

def rug(cx, cy):
    return f'''<g id="rec_rug">
  <ellipse cx="{cx}" cy="{cy}" rx="430" ry="70" fill="#F6C9B4"/>
  <ellipse cx="{cx}" cy="{cy}" rx="385" ry="55" fill="#FADACB"/>
  <ellipse cx="{cx}" cy="{cy}" rx="340" ry="42" fill="none" stroke="#FFF6E5" stroke-width="7" stroke-dasharray="4 22" stroke-linecap="round"/>
</g>'''

add(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {W} {H}">')
add('''  <!-- The reception of the surgery in the wood: a waiting room with a sage wainscot and leafy
       wallpaper, a window onto the trees, the television, the clock over the desk and the door the
       patients come in by. Background pieces are pale and have no ink outline; the telephone, which
       a child taps, has it. 2600 x 1300, so that 21:9 and 4:3 (camera size 6.2) show no bare edge.
       The still pieces are pinned at the document's centre (data-pivot 1300 650) and the scene
       puts each at the origin; the clock's hands turn about the clock's centre. The right half
       is baked sharper, since the camera moves close to the exercise corner there. -->''')
for name, x0, x1, scale in (("rec_wall_l", 0, 1300, None), ("rec_wall_r", 1300, 2600, 1.5)):
    extra = f' data-scale="{scale}"' if scale else ""
    add(f'<g id="{name}" data-pivot="{OX} {OY}"{extra}>')
    add(wall_half(x0, x1))
    if name == "rec_wall_l":
        add(window(X(-9.9), Y(4.5), 300, 360))
        add(tv_body(X(-4.3), Y(3.3)))
        add(frame(X(-2.0), Y(3.2)))
        add(shelf(X(-11.6), Y(1.2)))
    else:
        add(door(X(10.0), Y(2.9), 190))
        add(poster(X(7.1), Y(3.0)))
        add(shelf(X(4.6), Y(3.9)))
    add('</g>')

add(rug(X(-3.35), Y(-4.45)).replace('<g id="rec_rug">', f'<g id="rec_rug" data-pivot="{OX} {OY}">'))

# sofa for patients 0 and 1: feet at -3.0, seat top 0.28 above
def sofa(l, r, seat, base):
    return f'''<g id="rec_sofa" data-pivot="{OX} {OY}">
  <ellipse cx="{(l+r)/2}" cy="{base+6}" rx="{(r-l)/2+10}" ry="14" fill="{INK}" fill-opacity="0.08"/>
  <rect x="{l+30}" y="{base-4}" width="18" height="14" rx="5" fill="#C99A70"/><rect x="{r-48}" y="{base-4}" width="18" height="14" rx="5" fill="#C99A70"/>
  <path d="M{l+40} {seat-10}V{seat-150}q0-34 34-34H{r-74}q34 0 34 34V{seat-10}Z" fill="#A6D7CB"/>
  <path d="M{l+60} {seat-20}V{seat-130}q0-20 20-20H{(l+r)/2-10}q20 0 20 20V{seat-20}Z" fill="#B8E1D6"/>
  <path d="M{(l+r)/2+10} {seat-20}V{seat-130}q0-20 20-20H{r-80}q20 0 20 20V{seat-20}Z" fill="#B8E1D6"/>
  <rect x="{l+40}" y="{seat-22}" width="{r-l-80}" height="{base-seat+16}" rx="14" fill="#93CABD"/>
  <rect x="{l+46}" y="{seat-22}" width="{r-l-92}" height="22" rx="10" fill="#B8E1D6"/>
  <rect x="{l}" y="{seat-90}" width="70" height="{base-seat+86}" rx="30" fill="#93CABD"/><rect x="{l+8}" y="{seat-90}" width="54" height="26" rx="13" fill="#A6D7CB"/>
  <rect x="{r-70}" y="{seat-90}" width="70" height="{base-seat+86}" rx="30" fill="#93CABD"/><rect x="{r-62}" y="{seat-90}" width="54" height="26" rx="13" fill="#A6D7CB"/>
</g>'''
add(sofa(X(-8.4), X(-4.05), Y(-2.74), Y(-3.0) - 6))

def chair(name, cx, seat, base, main, light, dark):
    # Wide and tall enough that its back and arms still show round a stocky sitter.
    l, r = cx - 100, cx + 100
    return f'''<g id="{name}" data-pivot="{OX} {OY}">
  <ellipse cx="{cx}" cy="{base+6}" rx="90" ry="12" fill="{INK}" fill-opacity="0.08"/>
  <rect x="{l+14}" y="{base-6}" width="14" height="14" rx="5" fill="#C99A70"/><rect x="{r-28}" y="{base-6}" width="14" height="14" rx="5" fill="#C99A70"/>
  <path d="M{l+14} {seat-4}V{seat-150}q0-30 30-30h{r-l-88}q30 0 30 30V{seat-4}Z" fill="{main}"/>
  <path d="M{l+34} {seat-16}V{seat-140}q0-18 18-18h{r-l-104}q18 0 18 18V{seat-16}Z" fill="{light}"/>
  <rect x="{l+10}" y="{seat-20}" width="{r-l-20}" height="{base-seat+14}" rx="14" fill="{dark}"/>
  <rect x="{l+16}" y="{seat-20}" width="{r-l-32}" height="20" rx="10" fill="{light}"/>
  <rect x="{l-8}" y="{seat-70}" width="40" height="{base-seat+64}" rx="18" fill="{dark}"/>
  <rect x="{r-32}" y="{seat-70}" width="40" height="{base-seat+64}" rx="18" fill="{dark}"/>
</g>'''
add(chair("rec_chair_a", X(-3.05), Y(-3.44), Y(-3.7) - 6, "#F7DA98", "#FBE7B8", "#EFC977"))
add(chair("rec_chair_b", X(-0.95), Y(-3.44), Y(-3.7) - 6, "#DCCDF1", "#E9DFF7", "#CDBBEA"))

# the reception desk, in front of the receptionist
dl, dr, dtop, dbot = X(0.85), X(4.55), Y(-1.1), Y(-2.75)
add(f'''<g id="rec_desk" data-pivot="{OX} {OY}">
  <ellipse cx="{(dl+dr)/2}" cy="{dbot+4}" rx="{(dr-dl)/2+16}" ry="14" fill="{INK}" fill-opacity="0.08"/>
  <rect x="{dl}" y="{dtop+22}" width="{dr-dl}" height="{dbot-dtop-22}" rx="18" fill="#E9C49A"/>
  <rect x="{dl+26}" y="{dtop+54}" width="{(dr-dl)/2-40}" height="{dbot-dtop-84}" rx="14" fill="#F0D3B0"/>
  <rect x="{(dl+dr)/2+14}" y="{dtop+54}" width="{(dr-dl)/2-40}" height="{dbot-dtop-84}" rx="14" fill="#F0D3B0"/>
  <g transform="translate({(dl+dr)/2} {(dtop+dbot)/2+14}) scale(1.3)"><path d="M0 26C-44-2-30-36-10-28-4-25 0-19 0-15 0-19 4-25 10-28 30-36 44-2 0 26Z" fill="#F7B7B0"/></g>
  <rect x="{dl-18}" y="{dtop}" width="{dr-dl+36}" height="30" rx="15" fill="#D9AE80"/>
  <rect x="{dl-10}" y="{dtop+4}" width="{dr-dl+20}" height="10" rx="5" fill="#E8C39A"/>
  <rect x="{dr-110}" y="{dtop-30}" width="74" height="30" rx="6" fill="#B9D8F0"/><rect x="{dr-100}" y="{dtop-46}" width="66" height="18" rx="6" fill="#F8E2A6"/>
</g>''')

# the telephone on the desk: touched, so outlined and in full colour; pivot at its foot
px, py = X(3.45), Y(-1.16)
add(f'''<g id="rec_phone" data-scale="1.5">
  <ellipse cx="{px}" cy="{py+2}" rx="62" ry="9" fill="{INK}" fill-opacity="0.16"/>
  <path d="M{px-56} {py}q-2-52 20-66h72q22 14 20 66Z" fill="#F79A4B" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>
  <path d="M{px+30} {py-62}q14 12 16 50" fill="none" stroke="#D97B33" stroke-width="6" stroke-linecap="round"/>
  <circle cx="{px}" cy="{py-30}" r="22" fill="#FFF6E5" stroke="{INK}" stroke-width="5"/>
  <g fill="#F79A4B">{''.join(f'<circle cx="{px + 14*math.cos(math.radians(a)):.1f}" cy="{py - 30 + 14*math.sin(math.radians(a)):.1f}" r="4"/>' for a in range(-60, 240, 45))}</g>
  <circle cx="{px}" cy="{py-30}" r="5" fill="{INK}"/>
  <path d="M{px-66} {py-76}q-6-16 10-20h112q16 4 10 20l-8 8q-6 4-12-2l-8-10h-74l-8 10q-6 6-12 2Z" fill="#F2695C" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>
</g>
<circle id="rec_phone.pivot" cx="{px}" cy="{py}" r="3"/>''')

# the exercise corner: a pouf for the exercise character, dumbbells, a rolled mat
hx, hfeet = X(6.6), Y(-3.3)
seat = hfeet - 28
add(f'''<g id="rec_pouf" data-pivot="{OX} {OY}" data-scale="1.5">
  <ellipse cx="{hx}" cy="{hfeet+2}" rx="128" ry="16" fill="{INK}" fill-opacity="0.08"/>
  <path d="M{hx-118} {seat+2}V{hfeet-12}q118 30 236 0V{seat+2}Z" fill="#8FC2E4"/>
  <ellipse cx="{hx}" cy="{seat}" rx="118" ry="24" fill="#B4DAF1"/>
  <g fill="#7AB3DA"><circle cx="{hx-70}" cy="{hfeet-22}" r="6"/><circle cx="{hx}" cy="{hfeet-14}" r="6"/><circle cx="{hx+70}" cy="{hfeet-22}" r="6"/></g>
</g>''')
mx = X(8.9)
add(f'''<g id="rec_gym" data-pivot="{OX} {OY}" data-scale="1.5">
  <ellipse cx="{mx}" cy="{Y(-2.3)+4}" rx="70" ry="10" fill="{INK}" fill-opacity="0.08"/>
  <rect x="{mx-60}" y="{Y(-2.3)-130}" width="120" height="130" rx="60" fill="#F7C1CB"/>
  <circle cx="{mx}" cy="{Y(-2.3)-65}" r="38" fill="#FAD3DA"/><circle cx="{mx}" cy="{Y(-2.3)-65}" r="18" fill="#F7C1CB"/>
  <g transform="translate({X(7.9)} {Y(-3.95)})">
    <ellipse cx="0" cy="8" rx="70" ry="9" fill="{INK}" fill-opacity="0.1"/>
    <rect x="-40" y="-12" width="80" height="14" rx="7" fill="#C9B3D6"/>
    <rect x="-64" y="-34" width="28" height="50" rx="10" fill="#A9B7D9"/><rect x="36" y="-34" width="28" height="50" rx="10" fill="#A9B7D9"/>
  </g>
</g>''')

# plants: one by the door, one in front at the left
def plant(name, cx, base, s, front=False):
    return f'''<g id="{name}" data-pivot="{OX} {OY}">
  <ellipse cx="{cx}" cy="{base+4}" rx="{70*s}" ry="{10*s}" fill="{INK}" fill-opacity="0.08"/>
  <g fill="#9FD196">
    <ellipse cx="{cx-34*s}" cy="{base-150*s}" rx="{22*s}" ry="{70*s}" transform="rotate(-28 {cx-34*s} {base-150*s})"/>
    <ellipse cx="{cx+34*s}" cy="{base-150*s}" rx="{22*s}" ry="{70*s}" transform="rotate(28 {cx+34*s} {base-150*s})"/>
    <ellipse cx="{cx-60*s}" cy="{base-110*s}" rx="{18*s}" ry="{56*s}" transform="rotate(-55 {cx-60*s} {base-110*s})"/>
    <ellipse cx="{cx+60*s}" cy="{base-110*s}" rx="{18*s}" ry="{56*s}" transform="rotate(55 {cx+60*s} {base-110*s})"/>
  </g>
  <ellipse cx="{cx}" cy="{base-170*s}" rx="{22*s}" ry="{80*s}" fill="#B4DDA9"/>
  <path d="M{cx-56*s} {base-90*s}h{112*s}l-14 {90*s}h-{84*s}Z" fill="#EBB08F"/>
  <rect x="{cx-62*s}" y="{base-96*s}" width="{124*s}" height="{20*s}" rx="{8*s}" fill="#F2C3A6"/>
</g>'''
add(plant("rec_plant_door", X(9.2), Y(-2.05), 1.0))
add(plant("rec_plant_front", X(-9.6), Y(-5.1), 1.5))

# the clock over the desk and its hands (drawn at twelve, turning about the clock's centre)
cx, cy = X(0.0), Y(4.0)
marks = []
for h in range(1, 13):
    a = math.radians(90 - 30 * h)
    mxp, myp = cx + 58 * math.cos(a), cy - 58 * math.sin(a)
    col = ["#F2A48F", "#9CC8EC", "#A6D79B", "#F5CF72"][h % 4]
    r = 8 if h % 3 == 0 else 5
    marks.append(f'<circle cx="{mxp:.1f}" cy="{myp:.1f}" r="{r}" fill="{col}"/>')
add(f'''<g id="rec_clock">
  <circle cx="{cx}" cy="{cy+6}" r="84" fill="{INK}" fill-opacity="0.08"/>
  <circle cx="{cx}" cy="{cy}" r="84" fill="#EFB98A"/>
  <circle cx="{cx}" cy="{cy}" r="70" fill="#FFFDF6"/>
  {''.join(marks)}
  <path d="M{cx-40} {cy-84}q-14-26 6-38l14 20ZM{cx+40} {cy-84}q14-26-6-38l-14 20Z" fill="#EFB98A"/>
</g>''')
add(f'''<g id="rec_hand_hour" data-pivot="{cx} {cy}" data-scale="1.5"><path d="M{cx-8} {cy+10}V{cy-30}q8-14 16 0V{cy+10}Z" fill="#5E4B66"/></g>
<g id="rec_hand_minute" data-pivot="{cx} {cy}" data-scale="1.5"><path d="M{cx-5} {cy+12}V{cy-50}q5-10 10 0V{cy+12}Z" fill="#E2685A"/></g>
<g id="rec_clock_pin"><circle cx="{cx}" cy="{cy}" r="9" fill="#5E4B66"/><circle cx="{cx}" cy="{cy}" r="4" fill="#FFFDF6"/></g>''')

# the television's picture while it is on, and the ball that bounces on it
tx, ty = X(-4.3), Y(3.3)
add(f'''<g id="rec_tv_show" data-pivot="{OX} {OY}">
  <rect x="{tx-90}" y="{ty-66}" width="180" height="120" rx="14" fill="#CDEFFC"/>
  <path d="M{tx-90} {ty+20}q50-40 90-10t90-10v40q0 14-14 14H{tx-76}q-14 0-14-14Z" fill="#BFE3B4"/>
  <circle cx="{tx+52}" cy="{ty-34}" r="16" fill="#FFE6A0"/>
</g>
<g id="rec_tv_ball" data-pivot="{OX} {OY}"><circle cx="{tx-20}" cy="{ty-4}" r="14" fill="#F7A1B5"/><path d="M{tx-30} {ty-10}q10-8 20 0" fill="none" stroke="#FFF6E5" stroke-width="4" stroke-linecap="round"/></g>''')

# digits for the visit times in the clouds, and the pictures of the other two clouds
for i, ch in enumerate("0123456789:"):
    name = "colon" if ch == ":" else ch
    add(f'<text id="rec_digit_{name}" x="{120 + 70*i}" y="1220" font-family="Andika" font-weight="bold" font-size="84" fill="{INK}" data-scale="2">{ch}</text>')
add(f'''<g id="rec_icon_dumbbell" data-scale="2" transform="translate(900 1200)">
  <rect x="-46" y="-9" width="92" height="18" rx="9" fill="#C9B3D6" stroke="{INK}" stroke-width="6"/>
  <rect x="-74" y="-34" width="32" height="68" rx="12" fill="#4C8FDB" stroke="{INK}" stroke-width="6"/>
  <rect x="42" y="-34" width="32" height="68" rx="12" fill="#4C8FDB" stroke="{INK}" stroke-width="6"/>
</g>
<g id="rec_icon_house" data-scale="2" transform="translate(1100 1200)">
  <path d="M-52 -6 0-50 52-6H40V44H-40V-6Z" fill="#FFD15C" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>
  <path d="M-62 -2 0-58 62-2" fill="none" stroke="#F2695C" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>
  <g transform="translate(0 14) scale(0.7)"><path d="M0 26C-44-2-30-36-10-28-4-25 0-19 0-15 0-19 4-25 10-28 30-36 44-2 0 26Z" fill="#F2695C" stroke="{INK}" stroke-width="6"/></g>
</g>''')
add('</svg>')
import pathlib
import sys

target = sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2] / "Game/Assets/Art/Reception/reception.svg"
open(target, "w").write("\n".join(out) + "\n")
