"""The collecting game's reading room, the basket and the falling book. Writes
Game/Assets/Art/Collecting/collecting.svg; run it again after a change."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from common import *  # noqa: E402,F403

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "Game", "Assets", "Art", "Collecting", "collecting.svg")

# The room, drawn in world place (the document's (960, 540) is the world's origin): a pale sky-blue
# reading room with tall shelves of books, no ink, so the falling books stand out.
W0, W1 = -380, 2300
RAIL, FLOOR = 640, 800
b = []
BOOKS = ("#F9D1C9", "#D8E9C8", "#CFE2F6", "#FBE7B5", "#E3D7F4", "#F7D3DF")
for name, x0, x1 in (("col_wall_l", W0, 960), ("col_wall_r", 960, W1)):
    inner = rect(x0, 0, x1 - x0, RAIL, "#E3F1FA")
    y = 40
    while y < RAIL:
        x = x0 + (60 if (y // 80) % 2 else 0)
        while x < x1:
            inner += f'<circle cx="{x + 30}" cy="{y}" r="6" fill="#F1F8FD"/>'
            x += 120
        y += 80
    inner += rect(x0, RAIL, x1 - x0, FLOOR - RAIL, "#F4E3CC") + rect(x0, RAIL - 12, x1 - x0, 24, "#FFF8EC")
    b.append(room(name, inner))
for name, x0, x1 in (("col_floor_l", W0, 960), ("col_floor_r", 960, W1)):
    inner = rect(x0, FLOOR, x1 - x0, 1080 - FLOOR, "#EAD2B0") + rect(x0, FLOOR - 10, x1 - x0, 20, "#FFF8EC")
    for y in (870, 950, 1030):
        inner += rect(x0, y, x1 - x0, 4, "#DDBF96")
    b.append(room(name, inner))


def shelf(x0, width, seed):
    out = rect(x0, 120, width, 700, "#EED9BC", 18) + rect(x0 + 18, 140, width - 36, 660, "#F6E8D4", 10)
    for row, y in enumerate((300, 470, 640, 790)):
        out += rect(x0 + 10, y, width - 20, 18, "#E4C9A3", 6)
        x = x0 + 30
        k = seed + row
        while x < x0 + width - 60:
            w = 26 + (k * 7) % 18
            h = 100 + (k * 13) % 40
            out += rect(x, y - h, w, h, BOOKS[k % len(BOOKS)], 5)
            x += w + 6
            k += 3
    return out


b.append(room("col_shelf_l", shelf(-220, 460, 1) + shelf(330, 300, 4)))
b.append(room("col_shelf_r", shelf(1290, 300, 2) + shelf(1680, 460, 5)))
win = (rect(700, 140, 520, 360, "#FFF8EC", 30) + rect(722, 162, 476, 316, "#D6F0FB", 20)
       # Two hills down to the glass's rounded foot, so that none of their green lies beyond the glass.
       + '<path d="M722 392q100-62 222-22q140 46 254-12V458a20 20 0 0 1-20 20H742a20 20 0 0 1-20-20Z" fill="#CBEBC2"/>'
       + '<path d="M722 436q160-76 300-14q100 42 176 6V458a20 20 0 0 1-20 20H742a20 20 0 0 1-20-20Z" fill="#BFE4B4"/>'
       + '<circle cx="1080" cy="250" r="42" fill="#FFF0B8"/><ellipse cx="860" cy="250" rx="70" ry="24" fill="#FFFFFF"/>'
       + rect(950, 162, 20, 316, "#FFF8EC") + rect(722, 310, 476, 18, "#FFF8EC"))
b.append(room("col_window", win))
# Soft curtains at the window and a reading armchair in the right corner, whole at 16:9 and out of
# a 4:3 view: pale and without ink, like the rest of the room.
curtain = ('<path d="M0 0h86q-16 150 4 260q10 60-8 110h-82q-12-190 0-370Z" fill="#E8DDF6"/>'
           '<path d="M26 10q-8 170 2 350M54 10q-6 110 4 200" fill="none" stroke="#DCCDEF" stroke-width="6"/>'
           '<rect x="-4" y="200" width="92" height="16" rx="8" fill="#D9C8EE"/>')
decor = (rect(650, 112, 620, 16, "#EED9BC", 8) + f'<g transform="translate(664 120)">{curtain}</g>'
         + f'<g transform="translate(1256 120) scale(-1 1)">{curtain}</g>'
         # The armchair.
         + rect(1712, 600, 176, 200, "#F7D3DF", 40) + rect(1692, 690, 52, 150, "#F2C3D2", 24)
         + rect(1856, 690, 52, 150, "#F2C3D2", 24) + rect(1736, 730, 128, 70, "#FBE3EA", 20)
         + rect(1722, 836, 18, 30, "#E4C9A3", 6) + rect(1860, 836, 18, 30, "#E4C9A3", 6)
         + rect(1760, 650, 80, 60, "#FFF8EC", 22))
b.append(room("col_decor", decor))
b.append(room("col_rug", '<ellipse cx="960" cy="930" rx="560" ry="90" fill="#F7D3DF"/><ellipse cx="960" cy="930" rx="480" ry="66" fill="#FBE3EA"/>'))

t = []


def thing(id_, cx, cy, art, px=0, py=0):
    t.append(f'<g id="{id_}" transform="translate({cx} {cy})" data-pivot="{cx + px} {cy + py}">{art}</g>')


WICKER, WICKER_D = "#E8A85C", "#C98A44"
# The basket: its back (the inside seen over the rim) and its front, both about the rim's centre.
thing("col_basket_back", 300, 300, f'<ellipse cx="0" cy="0" rx="150" ry="34" fill="{WICKER_D}" {ink(7)}/><ellipse cx="0" cy="4" rx="128" ry="22" fill="#A9723A"/>'
      f'<path d="M-120-10q120-150 240 0l-20 4q-100-120-200 0Z" fill="{WICKER}" {ink(6)}/>')
weave = "".join(f'<path d="M{x} 6q6 60 0 120" stroke="{WICKER_D}" stroke-width="6" fill="none" stroke-linecap="round"/>' for x in range(-110, 120, 36))
weave += "".join(f'<path d="M-130 {y}q130 26 260 0" stroke="{WICKER_D}" stroke-width="5" fill="none" stroke-linecap="round"/>' for y in (40, 80))
thing("col_basket_front", 300, 700, f'<path d="M-150 0q150 50 300 0l-26 126q-124 30-248 0Z" fill="{WICKER}" {ink(7)}/>' + weave
      + f'<path d="M-150 0q150 50 300 0" fill="none" {ink(7)}/><path d="M-154-4q154 56 308 0l-2 18q-152 52-304 0Z" fill="#F5C27E" {ink(6)}/>'
      + f'<path d="M-40 60c-8-14-30 0-14 16l14 12 14-12c16-16-6-30-14-16Z" fill="#F2695C" {ink(4)}/>')


def book(cover, band, mark):
    return (f'<rect x="-58" y="-74" width="116" height="148" rx="12" fill="#FFF8EC" {ink(6)}/>'
            f'<rect x="-64" y="-80" width="112" height="150" rx="12" fill="{cover}" {ink(6)}/>'
            f'<rect x="-64" y="-80" width="22" height="150" rx="8" fill="{band}" {ink(5)}/>' + mark)


STAR = '<path d="M6-30l10 20 22 3-16 15 4 22-20-11-20 11 4-22-16-15 22-3Z" fill="#FFD15C" stroke="#4A3340" stroke-width="4" stroke-linejoin="round"/>'
thing("col_book", 700, 300, book("#4C8FDB", "#2F6FBF", STAR))
LEAF = '<path d="M-14 26q0-50 46-58q4 50-46 58Z" fill="#FFF8EC" stroke="#4A3340" stroke-width="4" stroke-linejoin="round"/>'
HEART = '<path d="M6 22c-30-18-34-36-22-46c10-8 22 0 22 8c0-8 12-16 22-8c12 10 8 28-22 46Z" fill="#F2695C" stroke="#4A3340" stroke-width="4" stroke-linejoin="round"/>'
MOON = '<path d="M16-32a30 30 0 1 0 8 52a24 24 0 1 1-8-52Z" fill="#FFD15C" stroke="#4A3340" stroke-width="4" stroke-linejoin="round"/>'
thing("col_book_1", 700, 1100, book("#6CC56A", "#4FA24E", LEAF))
thing("col_book_2", 950, 1100, book("#FFD15C", "#E8B43C", HEART))
thing("col_book_3", 1200, 1100, book("#A98BDC", "#8A6CC4", MOON))
thing("col_book_icon", 950, 300, book("#F2695C", "#D04E44", '<circle cx="6" cy="-8" r="22" fill="#FFF8EC" stroke="#4A3340" stroke-width="4"/>'))
thing("col_spark", 1200, 300, f'<path d="M0-34l9 22 24 3-18 16 6 24-21-13-21 13 6-24-18-16 24-3Z" fill="#FFD15C" {ink(4)}/>')
# The progress bar's fill, drawn at the size it shows on the canvas.
thing("col_progress_fill", 700, 700, '<rect x="-190" y="-20" width="380" height="40" rx="20" fill="#6CC56A"/><rect x="-180" y="-14" width="360" height="10" rx="5" fill="#9EDC8E"/>')
open(OUT, "w").write(fix_lines(svg(f"{W0} 0 {W1 - W0} 1400", b + t)))
