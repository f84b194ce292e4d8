#!/usr/bin/env python3
"""Writes what the street run of an urgent call needs: the street's plans (clouds, far hills,
the village, the road; each tile 1920 px wide and seamless at its ends), the three home patients'
houses, the things in the street (stones, a hill, puddles, leaves, the postman's parcel, a leaf and
a drop for the bursts), the telephones of the call scene (Art/Street/street.svg) and the bush that
the cart brushes through (Figures/Kust.json). Run it again after a change; the build needs no
Python."""

import os

from make_cart import ART, FIGURES, INK, as_paths, both, move, rot, write

TILE = 1920


def ink(w=6):
    return f'stroke="{INK}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'


def frame(x0, h):
    # A frame too faint to see gives every tile of a plan the same size and centre.
    return (f'<rect x="{x0}" y="0" width="{TILE}" height="3" fill="#000000" fill-opacity="0"/>'
            f'<rect x="{x0}" y="{h - 3}" width="{TILE}" height="3" fill="#000000" fill-opacity="0"/>')


def cloud(x, y, s, fill="#ffffff"):
    return (f'<g fill="{fill}"><ellipse cx="{x}" cy="{y}" rx="{90*s}" ry="{38*s}"/>'
            f'<circle cx="{x-40*s}" cy="{y-20*s}" r="{42*s}"/><circle cx="{x+30*s}" cy="{y-34*s}" r="{52*s}"/></g>')


def clouds_tile(i):
    x0 = 2000 * i
    body = frame(x0, 300)
    for k, (x, y, s) in enumerate([(180, 140, 1.2), (720, 90, 0.9), (1250, 170, 1.4), (1700, 110, 0.8)]):
        body += cloud(x0 + x + 120 * i * (k % 2), y, s, "#ffffff" if k % 2 else "#f7fbff")
    return f'<g id="street_clouds_{i}">{body}</g>'


def far_tile(i):
    """Pale hills with round trees; both ends of a tile meet at the same height."""
    x0, h = 2000 * i, 520
    hills = (f'<path d="M{x0} 300 C{x0+300} {180+40*i} {x0+560} {200} {x0+900} 260 S{x0+1500} {160+30*i} {x0+1920} 300 '
             f'V{h} H{x0} Z" fill="#cfe6c4"/>'
             f'<path d="M{x0} 380 C{x0+400} 300 {x0+700} 360 {x0+1000} 340 S{x0+1600} 300 {x0+1920} 380 V{h} H{x0} Z" fill="#bddcb0"/>')
    trees = ""
    for k, x in enumerate(range(120 + 90 * i, TILE - 80, 330)):
        y = 330 - (k % 2) * 30
        trees += (f'<rect x="{x0+x-9}" y="{y}" width="18" height="60" rx="8" fill="#b9a58e"/>'
                  f'<circle cx="{x0+x}" cy="{y-30}" r="{52 - 10*(k % 2)}" fill="#a9d39a"/>'
                  f'<circle cx="{x0+x+26}" cy="{y-10}" r="{32}" fill="#9fcb90"/>')
    return f'<g id="street_far_{i}">{frame(x0, h)}{hills}{trees}</g>'


VILLAGE = [("#f6d9b8", "#e9a98b"), ("#dfe9f6", "#a9bfe3"), ("#f3e0ef", "#cfa5c8"), ("#e8f1d6", "#b7cf8f")]


def cottage(x, base, w, hgt, wall, roof):
    """A neighbour's cottage, pale and without outline: walls, a roof, a door and a window."""
    top = base - hgt
    return (f'<rect x="{x}" y="{top}" width="{w}" height="{hgt}" rx="14" fill="{wall}"/>'
            f'<path d="M{x-24} {top+10} L{x+w/2} {top-w*0.45} L{x+w+24} {top+10} Z" fill="{roof}"/>'
            f'<rect x="{x+w*0.58}" y="{base-110}" width="{w*0.26}" height="110" rx="{w*0.13}" fill="{roof}" fill-opacity="0.75"/>'
            f'<rect x="{x+w*0.14}" y="{top+40}" width="{w*0.3}" height="{w*0.26}" rx="10" fill="#e6f3fb"/>')


def village_tile(i):
    x0, h = 2000 * i, 480
    base = 440
    body = frame(x0, h)
    # A low hedge joins the tile's ends at the same height.
    body += f'<rect x="{x0}" y="{base-40}" width="{TILE}" height="{h-base+40}" fill="#b5d7a4"/>'
    places = [(90, 300, 230), (700, 260, 280), (1290, 320, 210)]
    for k, (x, w, hgt) in enumerate(places):
        wall, roof = VILLAGE[(i + k) % len(VILLAGE)]
        body += cottage(x0 + x + 40 * i, base, w, hgt, wall, roof)
    # A picket fence in front, in one repeating step so that the ends meet.
    for x in range(20, TILE, 60):
        body += f'<rect x="{x0+x}" y="{base-70}" width="26" height="90" rx="10" fill="#f3ead9"/>'
    body += f'<rect x="{x0}" y="{base-48}" width="{TILE}" height="14" fill="#eadfca"/>'
    for x in range(150 + 200 * i, TILE - 100, 520):
        body += f'<circle cx="{x0+x}" cy="{base-10}" r="46" fill="#a3cf8f"/><circle cx="{x0+x+40}" cy="{base}" r="34" fill="#98c884"/>'
    return f'<g id="street_village_{i}">{body}</g>'


def road_tile():
    """The pavement, the kerb and a sandy road with faint lane marks; tall enough for the widest
    views of the way back."""
    h = 700
    body = frame(0, h)
    body += f'<rect x="0" y="0" width="{TILE}" height="70" fill="#e9dcc6"/>'
    for x in range(0, TILE, 120):
        body += f'<rect x="{x+4}" y="6" width="112" height="58" rx="10" fill="#f1e6d3"/>'
    body += f'<rect x="0" y="70" width="{TILE}" height="18" fill="#d4c1a2"/>'
    body += f'<rect x="0" y="88" width="{TILE}" height="{h-88}" fill="#e8cfa4"/>'
    for y in (215, 315, 415):
        for x in range(40, TILE, 240):
            body += f'<rect x="{x}" y="{y}" width="120" height="10" rx="5" fill="#f3dfbc"/>'
    for k, x in enumerate(range(90, TILE, 310)):
        y = 150 + (k * 97) % 380
        body += f'<ellipse cx="{x}" cy="{y}" rx="16" ry="8" fill="#d8bb8c"/>'
    return f'<g id="street_road">{body}</g>'


def house_fennow(x, base):
    """Fennow's cottage in the wood: warm walls, a thatched roof, a round green door, flowers."""
    w, hgt = 520, 330
    top = base - hgt
    return (f'<g id="house_fennow">'
            f'<rect x="{x}" y="{top}" width="{w}" height="{hgt}" rx="20" fill="#f2c58f"/>'
            f'<rect x="{x}" y="{base-40}" width="{w}" height="40" rx="10" fill="#e0aa74"/>'
            f'<path d="M{x-50} {top+30} Q{x+w/2} {top-330} {x+w+50} {top+30} Q{x+w/2} {top-30} {x-50} {top+30} Z" fill="#d9a25a"/>'
            f'<path d="M{x-50} {top+30} Q{x+w/2} {top-330} {x+w+50} {top+30}" fill="none" stroke="#c38a45" stroke-width="22"/>'
            + "".join(f'<path d="M{x+40+k*70} {top-40-abs(3-k)*-12} l-20 60" fill="none" stroke="#c38a45" stroke-width="8"/>' for k in range(7))
            + f'<path d="M{x+300} {base} v-170 a70 70 0 0 1 140 0 v170 z" fill="#8cc07a"/>'
            f'<circle cx="{x+420}" cy="{base-90}" r="9" fill="#f6e3b4"/>'
            f'<rect x="{x+60}" y="{top+80}" width="150" height="120" rx="20" fill="#e6f3fb"/>'
            f'<path d="M{x+135} {top+80} v120 M{x+60} {top+140} h150" fill="none" stroke="#e0aa74" stroke-width="10"/>'
            f'<rect x="{x+50}" y="{top+200}" width="170" height="34" rx="10" fill="#b97c4f"/>'
            + "".join(f'<circle cx="{x+75+k*40}" cy="{top+195}" r="16" fill="{c}"/>'
                      for k, c in enumerate(["#f38fb0", "#ffd35c", "#f38fb0", "#ffd35c"]))
            + f'<rect x="{x+400}" y="{top-170}" width="50" height="110" rx="8" fill="#c98a6a"/>'
            '</g>')


def house_pirra(x, base):
    """Pirra's home in a big old tree: a thick trunk with a round door and a round window, and a
    leafy crown."""
    return (f'<g id="house_pirra">'
            f'<path d="M{x+110} {base} C{x+150} {base-200} {x+130} {base-420} {x+170} {base-560} H{x+380} '
            f'C{x+410} {base-420} {x+390} {base-200} {x+440} {base} Z" fill="#b98a64"/>'
            f'<path d="M{x+60} {base} q80 -30 100 -70 M{x+490} {base} q-80 -30 -100 -70" fill="none" stroke="#a47753" stroke-width="30"/>'
            f'<path d="M{x+225} {base} v-150 a55 55 0 0 1 110 0 v150 z" fill="#7a5a44"/>'
            f'<circle cx="{x+315}" cy="{base-80}" r="8" fill="#f0d28c"/>'
            f'<circle cx="{x+280}" cy="{base-390}" r="52" fill="#f7e7b0"/>'
            f'<circle cx="{x+280}" cy="{base-390}" r="52" fill="none" stroke="#8e6748" stroke-width="14"/>'
            f'<path d="M{x+228} {base-330} h104" fill="none" stroke="#8e6748" stroke-width="12"/>'
            f'<circle cx="{x+280}" cy="{base-720}" r="250" fill="#9ccd7f"/>'
            f'<circle cx="{x+90}" cy="{base-620}" r="150" fill="#8dc272"/>'
            f'<circle cx="{x+470}" cy="{base-610}" r="160" fill="#8dc272"/>'
            f'<circle cx="{x+200}" cy="{base-820}" r="120" fill="#acd690"/>'
            + "".join(f'<circle cx="{x+cx}" cy="{base-cy}" r="14" fill="#f38f8f"/>'
                      for cx, cy in [(150, 700), (360, 780), (440, 640), (250, 600), (60, 560)])
            + '</g>')


def house_quordy(x, base):
    """Quordy's house by the pond: blue planks on short stilts, a porthole window, a round roof
    and reeds, with the water in front."""
    w = 560
    return (f'<g id="house_quordy">'
            f'<ellipse cx="{x+w/2}" cy="{base-10}" rx="{w/2+160}" ry="50" fill="#a9d7ef"/>'
            f'<path d="M{x+80} {base-20} v-90 M{x+w-80} {base-20} v-90" fill="none" stroke="#9c7a5a" stroke-width="26"/>'
            f'<rect x="{x}" y="{base-470}" width="{w}" height="370" rx="30" fill="#8fbce3"/>'
            + "".join(f'<rect x="{x}" y="{base-470+k*62}" width="{w}" height="8" fill="#7aa9d3"/>' for k in range(1, 6))
            + f'<path d="M{x-40} {base-460} Q{x+w/2} {base-720} {x+w+40} {base-460} Z" fill="#f0a86b"/>'
            f'<circle cx="{x+170}" cy="{base-300}" r="70" fill="#e6f3fb"/>'
            f'<circle cx="{x+170}" cy="{base-300}" r="70" fill="none" stroke="#f0c46b" stroke-width="18"/>'
            f'<path d="M{x+330} {base-100} v-200 a60 60 0 0 1 120 0 v200 z" fill="#f0c46b"/>'
            f'<path d="M{x+300} {base-100} h180 l-30 40 h-120 z" fill="#c79a6e"/>'
            + "".join(f'<path d="M{x+rx} {base} q{10*((k%2)*2-1)} -120 {20*((k%2)*2-1)} -{180+k*12}" fill="none" stroke="#8cbf6a" stroke-width="12"/>'
                      f'<ellipse cx="{x+rx+20*((k%2)*2-1)}" cy="{base-200-k*12}" rx="12" ry="34" fill="#b58a5e"/>'
                      for k, rx in enumerate([-110, -80, w + 90, w + 120]))
            + '</g>')


def things(x0):
    """The street's things, with the cast's ink, each pivoted on the ground under its middle."""
    g = []
    # Stones: three round stones in a heap.
    g.append(f'<g id="st_stones"><ellipse cx="{x0+60}" cy="470" rx="70" ry="50" fill="#b8b2c4" {ink(7)}/>'
             f'<ellipse cx="{x0+170}" cy="475" rx="60" ry="44" fill="#a49db3" {ink(7)}/>'
             f'<ellipse cx="{x0+118}" cy="415" rx="58" ry="46" fill="#c9c3d4" {ink(7)}/>'
             f'<path d="M{x0+95} 395 q18 -12 36 -4" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="8"/></g>')
    g.append(f'<circle id="st_stones.pivot" cx="{x0+115}" cy="520" r="3"/>')
    x0 += 400
    # A hill: a grassy bump in the road with a flower on top.
    g.append(f'<g id="st_hill"><path d="M{x0} 520 Q{x0+40} 380 {x0+170} 370 Q{x0+300} 380 {x0+340} 520 Z" fill="#9fd07f" {ink(7)}/>'
             f'<path d="M{x0+60} 470 q30 -30 60 -14 M{x0+200} 430 q30 -20 60 0" fill="none" stroke="#7fb55f" stroke-width="8"/>'
             f'<path d="M{x0+170} 370 v-40" fill="none" stroke="{INK}" stroke-width="6"/>'
             f'<circle cx="{x0+170}" cy="322" r="16" fill="#ffd35c" {ink(5)}/></g>')
    g.append(f'<circle id="st_hill.pivot" cx="{x0+170}" cy="520" r="3"/>')
    x0 += 500
    # Puddles: three shapes of water with a highlight.
    for k, (rx, ry) in enumerate([(150, 42), (120, 36), (180, 46)], start=1):
        cx = x0 + 200
        wob = f'M{cx-rx} 480 q{rx*0.3} -{ry} {rx} -{ry*0.9} q{rx*0.8} -{ry*0.2} {rx} {ry*0.7} q-{rx*0.2} {ry*1.1} -{rx} {ry} q-{rx*0.9} 0 -{rx} -{ry*0.8} z'
        g.append(f'<g id="st_puddle_{k}"><path d="{wob}" fill="#8fc8ea" {ink(6)}/>'
                 f'<ellipse cx="{cx-rx*0.3}" cy="{470-ry*0.3}" rx="{rx*0.3}" ry="{ry*0.18}" fill="#ffffff" fill-opacity="0.7"/></g>')
        g.append(f'<circle id="st_puddle_{k}.pivot" cx="{cx}" cy="480" r="3"/>')
        x0 += 450
    # A heap of fallen leaves, no outline: it lies flat on the road.
    leaves = ""
    for k in range(14):
        lx = x0 + 30 + (k * 37) % 260
        ly = 470 + (k * 13) % 40
        c = ["#f2a94a", "#e8774a", "#f6cf5a", "#d9935a"][k % 4]
        leaves += f'<ellipse cx="{lx}" cy="{ly}" rx="34" ry="16" transform="rotate({(k*47)%180-90} {lx} {ly})" fill="{c}"/>'
    g.append(f'<g id="st_leaves">{leaves}</g>')
    x0 += 400
    g.append(f'<g id="st_leaf"><path d="M{x0} 400 q40 -40 80 0 q-40 40 -80 0 z" fill="#ffffff" stroke="#e2d3c0" stroke-width="3"/>'
             f'<path d="M{x0+6} 400 h68" fill="none" stroke="#e2d3c0" stroke-width="4"/></g>')
    x0 += 200
    g.append(f'<g id="st_drop"><path d="M{x0+30} 360 q30 40 30 60 a30 30 0 0 1 -60 0 q0 -20 30 -60 z" fill="#ffffff"/></g>')
    x0 += 200
    # The postman's parcel.
    g.append(f'<g id="st_parcel"><rect x="{x0}" y="380" width="140" height="110" rx="12" fill="#d7a16a" {ink(7)}/>'
             f'<path d="M{x0+70} 380 v110 M{x0} 430 h140" fill="none" stroke="#b4784a" stroke-width="12"/></g>')
    g.append(f'<circle id="st_parcel.pivot" cx="{x0+70}" cy="490" r="3"/>')
    x0 += 300
    # The bush the cart brushes through: its body and two loose sprigs.
    g.append(f'<g id="kust_body"><path d="M{x0} 520 C{x0-20} 420 {x0+40} 330 {x0+120} 350 C{x0+150} 250 {x0+300} 250 {x0+320} 350 '
             f'C{x0+400} 330 {x0+450} 430 {x0+420} 520 Z" fill="#7cc46a" {ink(7)}/>'
             f'<path d="M{x0+90} 440 q30 -30 60 -10 M{x0+240} 400 q30 -26 60 -6 M{x0+180} 480 q20 -16 40 -4" fill="none" stroke="#5ea850" stroke-width="8"/>'
             + "".join(f'<circle cx="{x0+cx}" cy="{cy}" r="12" fill="#f38fb0" {ink(4)}/>' for cx, cy in [(120, 390), (260, 330), (350, 430)])
             + '</g>')
    g.append(f'<circle id="kust_body.pivot" cx="{x0+210}" cy="520" r="3"/>')
    g.append(f'<g id="kust_sprig_a"><path d="M{x0+60} 260 q40 -50 90 -10 q-40 50 -90 10 z" fill="#8fd07a" {ink(5)}/></g>')
    g.append(f'<circle id="kust_sprig_a.pivot" cx="{x0+105}" cy="255" r="3"/>')
    g.append(f'<g id="kust_sprig_b"><path d="M{x0+300} 240 q40 -50 90 -10 q-40 50 -90 10 z" fill="#9ed989" {ink(5)}/></g>')
    g.append(f'<circle id="kust_sprig_b.pivot" cx="{x0+345}" cy="235" r="3"/>')
    x0 += 600
    # The telephone of the call scene: a round old telephone and its receiver on top.
    g.append(f'<g id="call_phone"><path d="M{x0+20} 560 q0 -150 60 -190 h160 q60 40 60 190 z" fill="#f08a6c" {ink(8)}/>'
             f'<circle cx="{x0+160}" cy="470" r="56" fill="#fbe3d6" {ink(6)}/>'
             + "".join(f'<circle cx="{x0+160+38*__import__("math").cos(a/57.3)}" cy="{470+38*__import__("math").sin(a/57.3)}" r="9" fill="#f08a6c"/>'
                       for a in range(0, 360, 45))
             + f'<circle cx="{x0+160}" cy="470" r="14" fill="#f08a6c"/></g>')
    g.append(f'<g id="call_receiver"><path d="M{x0} 360 q0 -70 60 -70 h200 q60 0 60 70 q-40 10 -60 -16 h-200 q-20 26 -60 16 z" fill="#f08a6c" {ink(8)}/></g>')
    g.append(f'<circle id="call_receiver.pivot" cx="{x0+160}" cy="330" r="3"/>')
    g.append(f'<g id="call_rings"><path d="M{x0-60} 300 q-30 -60 0 -120 M{x0-100} 320 q-40 -80 0 -160 '
             f'M{x0+380} 300 q30 -60 0 -120 M{x0+420} 320 q40 -80 0 -160" fill="none" stroke="#ffd35c" stroke-width="14" stroke-linecap="round"/></g>')
    return g


def street_svg():
    g = ['<g id="_clouds">' + "".join(clouds_tile(i) for i in range(2)) + "</g>",
         '<g id="_far" transform="translate(0 400)">' + "".join(far_tile(i) for i in range(2)) + "</g>",
         '<g id="_village" transform="translate(0 1000)">' + "".join(village_tile(i) for i in range(3)) + "</g>",
         '<g id="_road" transform="translate(0 1600)">' + road_tile() + "</g>",
         '<g id="_houses" transform="translate(0 3400)">' + house_fennow(200, 0) + house_pirra(1100, 0)
         + house_quordy(2000, 0) + "</g>",
         '<circle id="house_fennow.pivot" cx="460" cy="3400" r="3"/>',
         '<circle id="house_pirra.pivot" cx="1375" cy="3400" r="3"/>',
         '<circle id="house_quordy.pivot" cx="2280" cy="3400" r="3"/>',
         '<g id="_things" transform="translate(0 3500)">' + "".join(things(0)) + "</g>"]
    return '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 6000 4200">\n' + "\n".join(g) + "\n</svg>\n"


def kust():
    bones = [{"name": "root"}, {"name": "body", "parent": "root"},
             {"name": "sprig_a", "parent": "body", "x": -0.95, "y": 1.78},
             {"name": "sprig_b", "parent": "body", "x": 0.95, "y": 2.45}]
    slots = [{"name": "body", "bone": "body", "attachment": "body"},
             {"name": "sprig_a", "bone": "sprig_a", "attachment": "sprig_a", "color": "ffffffff"},
             {"name": "sprig_b", "bone": "sprig_b", "attachment": "sprig_b", "color": "ffffffff"}]
    skin = {"body": {"body": {"sprite": "Street/kust_body"}},
            "sprig_a": {"sprig_a": {"sprite": "Street/kust_sprig_a"}},
            "sprig_b": {"sprig_b": {"sprite": "Street/kust_sprig_b"}}}
    still = {"duration": 2.0, "bones": {"body": {"rotate": [
        {"time": 0, "angle": 0, "curve": "inOutSine"}, {"time": 1, "angle": 1.5, "curve": "inOutSine"},
        {"time": 2, "angle": 0}]}}}
    fade = [{"time": 0, "color": "ffffffff"}, {"time": 0.6, "color": "ffffffff"}, {"time": 0.9, "color": "ffffff00"}]
    hit = {"duration": 0.9, "bones": {
        "body": rot((0, 0), (0.12, -16), (0.3, 10), (0.5, -5), (0.7, 2), (0.9, 0)),
        "sprig_a": both(rot((0, 0), (0.9, -220)), move((0, 0, 0), (0.45, -1.2, 1.6), (0.9, -2.0, 0.4))),
        "sprig_b": both(rot((0, 0), (0.9, 260)), move((0, 0, 0), (0.45, 1.0, 2.0), (0.9, 1.8, 0.8)))},
        "slots": {"sprig_a": {"color": fade}, "sprig_b": {"color": fade}}}
    return {"skeleton": "kust", "defaultMix": 0.05, "bones": bones, "slots": slots, "skins": {"default": skin},
            "animations": {"kust_telega_0": still, "kust_telega_10": hit}}


def main():
    write(os.path.join(FIGURES, "Kust.json"), kust(),
          ["Written by Tools/FigureArt/make_street.py: the bush by the street that the cart brushes through."])
    os.makedirs(os.path.join(ART, "Street"), exist_ok=True)
    open(os.path.join(ART, "Street", "street.svg"), "w").write(as_paths(street_svg()))


if __name__ == "__main__":
    main()
