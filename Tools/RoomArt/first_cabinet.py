"""The first cabinet's playroom, its furniture and the toys in play. Writes Game/Assets/Art/FirstCabinet/first_cabinet.svg; run it again after a change."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from common import *  # noqa: E402,F403

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "Game", "Assets", "Art", "FirstCabinet", "first_cabinet.svg")

W0, W1 = -300, 2220
RAIL, FLOOR = 540, 740
b = []
# Wall halves: soft lilac with a pattern of little stars, a mint wainscot, the rail.
def starlet(cx, cy, r, fill):
    return (f'<path d="M{cx} {cy - r}l{r * 0.3:.1f} {r * 0.6:.1f} {r * 0.7:.1f} {r * 0.1:.1f}-{r * 0.5:.1f} {r * 0.5:.1f} '
            f'{r * 0.1:.1f} {r * 0.7:.1f}-{r * 0.6:.1f}-{r * 0.3:.1f}-{r * 0.6:.1f} {r * 0.3:.1f} {r * 0.1:.1f}-{r * 0.7:.1f}'
            f'-{r * 0.5:.1f}-{r * 0.5:.1f} {r * 0.7:.1f}-{r * 0.1:.1f}Z" fill="{fill}" stroke="{fill}" stroke-width="3" stroke-linejoin="round"/>')
for name, x0, x1 in (("fc_wall_l", W0, 960), ("fc_wall_r", 960, W1)):
    inner = rect(x0, 0, x1 - x0, RAIL, "#ECE3F7")
    for row in range(5):
        y = 50 + row * 100
        x = x0 + (50 if row % 2 else 0)
        while x < x1:
            inner += starlet(x + 20, y, 12, "#F5F0FB") if (x // 100 + row) % 2 else f'<circle cx="{x + 20}" cy="{y}" r="7" fill="#F5F0FB"/>'
            x += 100
    inner += rect(x0, RAIL, x1 - x0, FLOOR - RAIL, "#BFE3D3")
    px = x0 + 24
    while px < x1:
        inner += rect(px, RAIL + 36, min(160, x1 - px), 124, "#CDEBDD", 16)
        px += 200
    inner += rect(x0, RAIL - 14, x1 - x0, 26, "#FFF6E5") + rect(x0, RAIL + 12, x1 - x0, 8, INK, 0, 'opacity="0.07"')
    b.append(room(name, inner))
for name, x0, x1 in (("fc_floor_l", W0, 960), ("fc_floor_r", 960, W1)):
    inner = rect(x0, FLOOR, x1 - x0, 1080 - FLOOR, "#F2D2A8") + rect(x0, FLOOR - 14, x1 - x0, 24, "#FFF6E5")
    inner += rect(x0, FLOOR + 10, x1 - x0, 12, INK, 0, 'opacity="0.08"')
    for row, y in enumerate((820, 900, 990)):
        inner += rect(x0, y, x1 - x0, 4, "#E5BE8C")
        x = x0 + (row * 190) % 380 - 380
        while x < x1:
            if x > x0:
                inner += rect(x, y - 70 if row else FLOOR + 22, 4, 70 if row else y - FLOOR - 22, "#E5BE8C")
            x += 380
    b.append(room(name, inner))
# The rug where the toys are played with.
b.append(room("fc_rug", '<ellipse cx="780" cy="940" rx="560" ry="96" fill="#9FD1E6"/><ellipse cx="780" cy="940" rx="506" ry="80" fill="#BFE8FA"/>'
              '<ellipse cx="780" cy="940" rx="450" ry="64" fill="none" stroke="#FFF6E5" stroke-width="7" stroke-dasharray="4 22" stroke-linecap="round"/>'))
# Toy shelves on the left wall: a teddy, blocks, a ball and a boat, pale since they are not for touching.
sh = ''
for y in (300, 500):
    sh += rect(130, y, 400, 20, "#D6B08A", 8) + rect(150, y + 20, 16, 26, "#C99A6E", 4) + rect(494, y + 20, 16, 26, "#C99A6E", 4)
sh += '<circle cx="210" cy="250" r="40" fill="#E8C9A6"/><circle cx="182" cy="214" r="16" fill="#E8C9A6"/><circle cx="238" cy="214" r="16" fill="#E8C9A6"/><ellipse cx="210" cy="262" rx="18" ry="13" fill="#F3E1CC"/><rect x="176" y="276" width="68" height="26" rx="13" fill="#E8C9A6"/>'
sh += rect(290, 240, 56, 60, "#F7C0CC", 8) + rect(350, 240, 56, 60, "#B9D9F0", 8) + rect(320, 184, 56, 56, "#FFE2A0", 8)
sh += '<circle cx="460" cy="262" r="38" fill="#F7C9B5"/><path d="M424 256q36 14 72 0" stroke="#FFF6E5" stroke-width="8" fill="none"/>'
sh += '<path d="M180 500h120l-24 40h-72Z" fill="#B9D9F0"/><path d="M238 430v66l40-20Z" fill="#FFF6E5"/><rect x="234" y="428" width="6" height="72" fill="#C99A6E"/>'
sh += rect(340, 450, 46, 50, "#C8E6B5", 10) + rect(394, 430, 46, 70, "#E6D3F5", 10) + rect(448, 462, 46, 38, "#FFE2A0", 10)
b.append(room("fc_shelves", sh))
# A sunny picture and a rainbow picture.
pic = ('<rect x="1330" y="120" width="200" height="170" rx="16" fill="#F7B3A6"/><rect x="1348" y="138" width="164" height="134" rx="8" fill="#FFF6E5"/>'
       '<circle cx="1430" cy="205" r="30" fill="#FFD98A"/>' + "".join(f'<circle cx="{1430 + 48 * c:.0f}" cy="{205 + 48 * s:.0f}" r="6" fill="#FFD98A"/>' for c, s in ((1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7), (0, -1), (0.7, -0.7)))
       + '<rect x="720" y="150" width="180" height="140" rx="16" fill="#A8DCCD"/><rect x="736" y="166" width="148" height="108" rx="8" fill="#FFF6E5"/>'
       + "".join(f'<path d="M{810 - r - 6} 260a{r + 6} {r + 6} 0 0 1 {2 * r + 12} 0h-12a{r - 6} {r - 6} 0 0 0 {-2 * r + 12} 0Z" fill="{c}"/>' for r, c in ((58, "#F7A1B5"), (44, "#FFE2A0"), (30, "#B9D9F0"))))
b.append(room("fc_pictures", pic))
# A round window on the right wall.
win = ('<circle cx="1760" cy="300" r="170" fill="#FFF6E5"/><circle cx="1760" cy="300" r="146" fill="#BFE8FA"/>'
       '<path d="M1614 330q70-40 146-10t146-6v40a146 146 0 0 1-292 0Z" fill="#A5DB8E"/>'
       '<ellipse cx="1720" cy="250" rx="40" ry="15" fill="#fff"/><ellipse cx="1740" cy="236" rx="24" ry="17" fill="#fff"/>'
       '<rect x="1754" y="154" width="12" height="292" fill="#FFF6E5"/><rect x="1614" y="294" width="292" height="12" fill="#FFF6E5"/>')
b.append(room("fc_window", win))
# The toy chest at the far right and the plant at the far left, for the widest screens.
b.append(room("fc_chest", '<rect x="1980" y="600" width="220" height="160" rx="18" fill="#F3C7A0"/><rect x="1968" y="580" width="244" height="40" rx="16" fill="#EBB890"/>'
              '<circle cx="2090" cy="680" r="24" fill="#FFF6E5"/><circle cx="2040" cy="560" r="34" fill="#F7C0CC"/><rect x="2080" y="530" width="50" height="50" rx="8" fill="#B9D9F0"/>'))
b.append(room("fc_plant", '<path d="M-120 790l-22-110h124l-22 110Z" fill="#A8C8E8"/><rect x="-150" y="670" width="140" height="22" rx="10" fill="#B9D9F0"/>'
              '<path d="M-80 670q-60-120-20-220q40 90 20 220Z" fill="#8CCB7E"/><path d="M-80 670q40-130 110-170q-20 110-110 170Z" fill="#7CC47E"/>'))
# The patient's low armchair and the companion's little chair; the sitters are drawn over them, so
# each seat is wider than its sitter's dress and has a back that shows beside her.
b.append(room("fc_armchair", '<ellipse cx="1160" cy="820" rx="170" ry="16" fill="' + INK + '" opacity="0.10"/>'
              '<rect x="1030" y="600" width="260" height="210" rx="50" fill="#F2A5B8"/><rect x="1060" y="630" width="200" height="150" rx="36" fill="#F7BDCB"/>'
              '<rect x="1000" y="690" width="70" height="126" rx="30" fill="#EE94AA"/><rect x="1250" y="690" width="70" height="126" rx="30" fill="#EE94AA"/>'
              '<rect x="1050" y="762" width="220" height="50" rx="20" fill="#F7BDCB"/><rect x="1040" y="808" width="18" height="16" rx="5" fill="#C99A6E"/><rect x="1262" y="808" width="18" height="16" rx="5" fill="#C99A6E"/>',
              ' transform="translate(-90 0)"'))
b.append(room("fc_chair", '<ellipse cx="560" cy="838" rx="150" ry="14" fill="' + INK + '" opacity="0.10"/>'
              '<rect x="436" y="606" width="248" height="196" rx="58" fill="#F2C36A"/><rect x="460" y="630" width="200" height="150" rx="42" fill="#FFD98A"/>'
              '<circle cx="458" cy="622" r="22" fill="#FFE6AE"/><circle cx="662" cy="622" r="22" fill="#FFE6AE"/>'
              '<rect x="444" y="800" width="22" height="38" rx="9" fill="#E2AE55"/><rect x="654" y="800" width="22" height="38" rx="9" fill="#E2AE55"/>'
              '<rect x="420" y="770" width="280" height="38" rx="18" fill="#F2C36A"/><rect x="420" y="768" width="280" height="24" rx="12" fill="#FFE6AE"/>'))
# The toys in play, each centred on its pivot. The organ is a figure: body looks, crank, note.
organ_cols = [("#F2695C", "#FFD15C", "stars"), ("#4C8FDB", "#FFF6E5", "dots"), ("#6CC56A", "#FFF6E5", "stripes"), ("#FFD15C", "#F7A1B5", "hearts")]
for i, (main, deco, pat) in enumerate(organ_cols):
    x0, y0 = 200 + i * 300, 1300
    g = f'<g id="fc_organ_{i}">'
    g += f'<circle cx="{x0 + 30}" cy="{y0 + 170}" r="18" fill="#B98A66" {ink(6)}/><circle cx="{x0 + 150}" cy="{y0 + 170}" r="18" fill="#B98A66" {ink(6)}/>'
    g += f'<rect x="{x0}" y="{y0 + 30}" width="180" height="134" rx="20" fill="{main}"/>'
    g += f'<path d="M{x0 - 10} {y0 + 38}q100-70 200 0Z" fill="{main}"/><rect x="{x0 - 10}" y="{y0 + 28}" width="200" height="18" rx="9" fill="#FFF6E5"/>'
    g += f'<rect x="{x0 + 26}" y="{y0 + 62}" width="128" height="60" rx="12" fill="#FFF6E5" opacity="0.9"/>'
    g += "".join(f'<rect x="{x0 + 38 + k * 22}" y="{y0 + 70}" width="12" height="44" rx="6" fill="{main}" opacity="0.55"/>' for k in range(5))
    if pat == "stars":
        g += "".join(starlet(x0 + 30 + k * 60, y0 + 144, 10, deco) for k in range(3))
    elif pat == "dots":
        g += "".join(f'<circle cx="{x0 + 28 + k * 31}" cy="{y0 + 144}" r="7" fill="{deco}"/>' for k in range(5))
    elif pat == "stripes":
        g += "".join(f'<rect x="{x0 + 14}" y="{y0 + 132 + k * 12}" width="152" height="5" rx="2" fill="{deco}"/>' for k in range(2))
    else:
        g += "".join(f'<path d="M{x0 + 40 + k * 50} {y0 + 156}q-14-10-14-19a7 7 0 0 1 14-2a7 7 0 0 1 14 2q0 9-14 19Z" fill="{deco}"/>' for k in range(3))
    g += f'<rect x="{x0}" y="{y0 + 30}" width="180" height="134" rx="20" fill="none" {ink(6)}/><path d="M{x0 - 10} {y0 + 38}q100-70 200 0" fill="none" {ink(6)}/>'
    g += '</g>'
    b.append(g)
    b.append(f'<circle id="fc_organ_{i}.pivot" cx="{x0 + 90}" cy="{y0 + 188}" r="3"/>')
b.append(f'<g id="fc_organ_crank"><path d="M1500 1380h40v-46" fill="none" stroke="#B98A66" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>'
         f'<path d="M1500 1380h40v-46" fill="none" {ink(4)} opacity="0.0"/><circle cx="1540" cy="1326" r="12" fill="#F2695C" {ink(5)}/><circle cx="1500" cy="1380" r="10" fill="#FFD15C" {ink(5)}/></g>')
b.append('<circle id="fc_organ_crank.pivot" cx="1500" cy="1380" r="3"/>')
b.append(f'<g id="fc_note"><ellipse cx="1620" cy="1380" rx="16" ry="12" fill="#CDB8EE" {ink(4)}/><path d="M1634 1376v-56q18 6 22 24" fill="none" {ink(5)}/></g>')
b.append('<circle id="fc_note.pivot" cx="1625" cy="1360" r="3"/>')
# The beanbags: a pouch, a cushion, a fish and a ball.
bean = [
    ('<path d="M-60 60q-30-80 20-110l-10-20h100l-10 20q50 30 20 110q-60 26-120 0Z" fill="#F2695C"/>'
     '<path d="M-40-48q40 14 80 0" stroke="#FFD15C" stroke-width="8" fill="none" stroke-linecap="round"/>'
     + "".join(f'<rect x="{-44 + k * 30}" y="{-20 + (k % 2) * 26}" width="14" height="14" rx="3" fill="#FBC7B6"/>' for k in range(4))
     + f'<path d="M-60 60q-30-80 20-110l-10-20h100l-10 20q50 30 20 110q-60 26-120 0Z" fill="none" {ink(6)}/>'),
    ('<rect x="-70" y="-60" width="140" height="120" rx="30" fill="#4C8FDB"/><path d="M-70-40l-20-24M70-40l20-24M-70 40l-20 24M70 40l20 24" stroke="#FFD15C" stroke-width="10" stroke-linecap="round"/>'
     '<path d="M-40 0h80M0-34v68" stroke="#BFE8FA" stroke-width="8" stroke-linecap="round"/>'
     f'<rect x="-70" y="-60" width="140" height="120" rx="30" fill="none" {ink(6)}/>'),
    ('<path d="M-80 0q40-64 110-30l40-30v120l-40-30q-70 34-110-30Z" fill="#6CC56A"/><circle cx="-44" cy="-10" r="9" fill="' + INK + '"/>'
     '<path d="M-10-24q12 24 0 48M14-26q12 26 0 52" stroke="#CDEFC4" stroke-width="7" fill="none" stroke-linecap="round"/>'
     f'<path d="M-80 0q40-64 110-30l40-30v120l-40-30q-70 34-110-30Z" fill="none" {ink(6)}/>'),
    ('<circle cx="0" cy="0" r="66" fill="#FFD15C"/><path d="M-66 0a66 66 0 0 0 132 0" fill="#F79A4B"/><path d="M-58-30q58 30 116 0M-58 30q58-30 116 0" stroke="#FFF6E5" stroke-width="8" fill="none"/>'
     f'<circle cx="0" cy="0" r="66" fill="none" {ink(6)}/>'),
]
for i, art in enumerate(bean):
    cx, cy = 300 + i * 260, 1700
    b.append(f'<g id="fc_beanbag_{i + 1}" transform="translate({cx} {cy})">{art}</g>')
# The rubber ducks: plain, with a bow, with a sailor's cap, with a crown.
def duck(body, belly, extra):
    return (f'<path d="M-100 20q0-60 70-60q-14-60 40-70q50 0 56 46q30 0 40 14q-20 14-44 10q-4 20 20 40q30 26 14 60q-30 50-120 44q-76-4-76-84Z" fill="{body}"/>'
            f'<path d="M-80 40q40 40 110 20" stroke="{belly}" stroke-width="12" fill="none" stroke-linecap="round"/>'
            f'<path d="M-60 10q30 30 70 0" stroke="{belly}" stroke-width="10" fill="none" stroke-linecap="round"/>'
            f'<path d="M66-74q30 0 40 14q-20 14-44 10Z" fill="#F79A4B" {ink(5)}/><circle cx="34" cy="-84" r="9" fill="{INK}"/><circle cx="37" cy="-87" r="3" fill="#fff"/>'
            f'<path d="M-100 20q0-60 70-60q-14-60 40-70q50 0 56 46q30 0 40 14q-20 14-44 10q-4 20 20 40q30 26 14 60q-30 50-120 44q-76-4-76-84Z" fill="none" {ink(6)}/>' + extra)
ducks = [duck("#FFD15C", "#FFE69A", ""),
         duck("#F7A1B5", "#FBD3DD", f'<path d="M-4-118l-22-16v32Z M-4-118l22-16v32Z" fill="#F2695C" {ink(4)}/><circle cx="-4" cy="-118" r="7" fill="#F2695C" {ink(4)}/>'
              + "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="#FFF6E5"/>' for x, y in ((-60, 0), (-20, 30), (10, -20), (-40, 60)))),
         duck("#9FD1E6", "#DDF1F7", f'<path d="M-36-120q40-36 86 0Z" fill="#FFF6E5" {ink(5)}/><rect x="-42" y="-124" width="98" height="14" rx="7" fill="#4C8FDB" {ink(4)}/>'),
         duck("#9ED48E", "#D3EEC8", f'<path d="M-20-124l8-28 14 18 12-22 12 22 14-18 6 28Z" fill="#FFD15C" {ink(4)}/>'
              + "".join(f'<path d="M{x} {y - 10}l3 7 7 1-5 5 1 7-6-3-6 3 1-7-5-5 7-1Z" fill="#FFF6E5"/>' for x, y in ((-60, 0), (-10, 40), (-50, 56))))]
for i, art in enumerate(ducks):
    cx, cy = 300 + i * 300, 2000
    b.append(f'<g id="fc_duck_{i + 1}" transform="translate({cx} {cy})">{art}</g>')
# The lollipop in play, before its look is chosen.
b.append(f'<g id="fc_lollipop" transform="translate(1600 2000)"><rect x="-8" y="0" width="16" height="170" rx="8" fill="#FFF6E5" {ink(5)}/>'
         f'<circle cx="0" cy="-40" r="62" fill="#F7A1B5"/><path d="M0-40m-40 0a40 40 0 0 1 40-40a30 30 0 0 1 30 30a20 20 0 0 1-20 20a10 10 0 0 1-10-10" fill="none" stroke="#FFF6E5" stroke-width="10" stroke-linecap="round"/>'
         f'<circle cx="0" cy="-40" r="62" fill="none" {ink(6)}/></g>')
open(OUT, "w").write(fix_lines(svg("-300 0 2520 2200", b)))
