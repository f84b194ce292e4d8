"""The vision test's art and scene: the eye-test room, the symbols of the three eye charts, the
charts' boards and their small copies on the wall, the ring and the pointer, and the colour plates,
whose dots are placed here so that each figure can be cut out as a sprite of its own that lies
exactly over the plate. Writes Game/Assets/Art/Vision/*.svg and Game/Assets/Scenes/TestingVision.xml.
Run it again after a change; the build needs no Python."""

import math
import os
import random

from common import INK, svg, rect, ink, fix_lines

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ART = os.path.join(ROOT, "Game", "Assets", "Art", "Vision")
SCENE = os.path.join(ROOT, "Game", "Assets", "Scenes", "TestingVision.xml")

# ---------------------------------------------------------------- symbols, drawn in a 100 px box
S = ink(5)


def circle(cx, cy, r, fill, extra=S):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" {extra}/>'


def path(d, fill, extra=S):
    return f'<path d="{d}" fill="{fill}" {extra}/>'


def poly(points, fill, extra=S):
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return f'<polygon points="{pts}" fill="{fill}" {extra}/>'


def sun():
    rays = []
    for i in range(8):
        a = i * math.pi / 4
        x, y = 34 * math.cos(a), 34 * math.sin(a)
        rays.append(f'<rect x="-7" y="-11" width="14" height="22" rx="7" fill="#FFB648" {S} '
                    f'transform="translate({x:.1f} {y:.1f}) rotate({math.degrees(a) + 90:.1f})"/>')
    return "".join(rays) + circle(0, 0, 24, "#FFD15C") + circle(-8, -4, 3, INK, "") + circle(8, -4, 3, INK, "") + \
        path("M-9 7q9 8 18 0", "none", ink(4))


def moon():
    # A crescent: the outer circle less a circle moved to the upper right.
    R, r, dx, dy = 40, 33, 20, -10
    d = math.hypot(dx, dy)
    a = (R * R - r * r + d * d) / (2 * d)
    h = math.sqrt(R * R - a * a)
    ux, uy = dx / d, dy / d
    px, py = a * ux, a * uy
    p1 = (px + h * -uy, py + h * ux)
    p2 = (px - h * -uy, py - h * ux)
    return path(f"M{p1[0]:.1f} {p1[1]:.1f}A{R} {R} 0 1 1 {p2[0]:.1f} {p2[1]:.1f}"
                f"A{r} {r} 0 1 0 {p1[0]:.1f} {p1[1]:.1f}Z", "#FCE38A") + circle(-22, 2, 3, INK, "")


def star_points(n, ro, ri, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        r = ro if i % 2 == 0 else ri
        pts.append((r * math.cos(a), r * math.sin(a)))
    return pts


def star():
    return f'<polygon points="{" ".join(f"{x:.1f},{y:.1f}" for x, y in star_points(5, 44, 20))}" ' \
           f'fill="#F79A4B" {ink(5)}/>'


def cloud():
    return path("M-30 24a16 16 0 0 1-2-32a20 20 0 0 1 36-12a17 17 0 0 1 28 14a15 15 0 0 1 0 30Z", "#BFE8FA")


def umbrella():
    return path("M0 -8v36q0 10 -10 10q-8 0 -9 -8", "none", ink(6)) + \
        path("M-44 -4a44 40 0 0 1 88 0q-11-8-22 0q-11-8-22 0q-11-8-22 0q-11-8-22 0Z", "#F2695C") + \
        path("M0 -44v4", "none", ink(6))


def flower():
    petals = "".join(circle(19 * math.cos(a), -8 + 19 * math.sin(a), 14, "#F7A1B5")
                     for a in [i * 2 * math.pi / 5 - math.pi / 2 for i in range(5)])
    return path("M0 8v36", "none", f'stroke="#4FA84D" stroke-width="7" stroke-linecap="round"') + \
        path("M0 32q14-14 22-6q-8 12-22 6Z", "#6CC56A") + petals + circle(0, -8, 11, "#FFD15C")


def apple():
    return path("M0 -22c-18-12-44-2-40 24c4 26 24 38 40 28c16 10 36-2 40-28c4-26-22-36-40-24Z", "#F2695C") + \
        path("M0 -22q2-14 8-20", "none", ink(6)) + path("M4 -30q14-16 26-6q-12 14-26 6Z", "#6CC56A") + \
        path("M-24 -2q-2 10 4 18", "none", 'stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="5" stroke-linecap="round"')


def pear():
    return path("M0 -36c-10 0-12 14-14 22c-4 10-22 20-18 40c4 18 20 22 32 22s28-4 32-22c4-20-14-30-18-40"
                "c-2-8-4-22-14-22Z", "#C5DE5A") + path("M0 -36q0-8 4-12", "none", ink(6)) + \
        path("M4 -42q12-8 20 0q-10 8-20 0Z", "#6CC56A")


def cherry():
    return path("M-18 18q4-34 22-50q4 30 18 46", "none", f'stroke="#4FA84D" stroke-width="6" '
                'stroke-linecap="round" stroke-linejoin="round"') + \
        path("M4 -32q12-10 24-2q-12 10-24 2Z", "#6CC56A") + circle(-18, 26, 17, "#E0455A") + \
        circle(22, 22, 17, "#E0455A") + circle(-23, 20, 4, "#FFFFFF", "") + circle(17, 16, 4, "#FFFFFF", "")


def mushroom():
    return path("M-14 4q-4 24 -2 36h32q2-12 -2-36Z", "#F6E3C4") + \
        path("M-44 8c0-30 20-46 44-46s44 16 44 46q-44 8-88 0Z", "#F2695C") + \
        circle(-20, -14, 7, "#FFFFFF", ink(3)) + circle(8, -24, 6, "#FFFFFF", ink(3)) + \
        circle(24, -4, 6, "#FFFFFF", ink(3))


def carrot():
    return path("M-6 -26q-10-18-2-22q8 6 8 18q6-14 14-12q2 8-10 18q14-4 16 4q-8 6-20 0Z", "#6CC56A") + \
        path("M-20 -22q20-10 38 4q-6 30-30 66q-6 4-8-4q-8-36 0-66Z", "#F79A4B") + \
        path("M-10 -2h8M-6 16h8M-2 32h6", "none", ink(4))


def leaf():
    return path("M-36 34c-6-40 20-70 72-70c4 50-26 78-72 70Z", "#6CC56A") + \
        path("M-36 34q30-30 60-56M-8 8h14M-20 20v-12M4 -8h12M6 -8", "none", ink(4))


def house():
    return rect(-30, -6, 60, 46, "#F79A4B", 4, S) + poly([(-42, -4), (0, -40), (42, -4)], "#F2695C") + \
        rect(-10, 14, 20, 26, "#FFFDF6", 3, ink(4)) + rect(12, 2, 12, 12, "#BFE8FA", 2, ink(4))


def car():
    return path("M-44 14v-14q0-8 8-8h10l12-16h30l14 16h6q8 0 8 8v14Z", "#4C8FDB") + \
        path("M-12 -20h12v12h-22ZM6 -20h12l10 12h-22Z", "#BFE8FA", ink(4)) + \
        circle(-24, 16, 11, "#6B5A66") + circle(24, 16, 11, "#6B5A66") + \
        circle(-24, 16, 4, "#D9D2D6", "") + circle(24, 16, 4, "#D9D2D6", "")


def boat():
    return path("M-42 12h84l-14 24h-56Z", "#F2695C") + path("M2 8v-50", "none", ink(5)) + \
        path("M6 -40q24 20 26 44h-26Z", "#FFFDF6") + path("M-2 -30q-20 16-26 34h26Z", "#FFD15C") + \
        path("M-46 44q12-6 24 0t24 0t24 0t24 0", "none", 'stroke="#4C8FDB" stroke-width="5" stroke-linecap="round"')


def ball():
    return circle(0, 0, 40, "#FFD15C") + path("M-40 0a40 40 0 0 1 80 0q-40 14-80 0Z", "#4FBFB0", "") + \
        path("M0 -40q-20 40 0 80M0 -40q20 40 0 80", "none", ink(4)) + circle(0, 0, 40, "none")


def key():
    return circle(-22, 0, 18, "#FFD15C") + circle(-22, 0, 7, "#FFFDF6", ink(4)) + \
        path("M-4 -6h46v12h-6v10h-10v-10h-6v8h-10v-8h-14Z", "#FFD15C")


def fish():
    return path("M-36 0c10-22 44-26 62 0c-18 26-52 22-62 0Z", "#4FBFB0") + \
        path("M26 0l18-18v36Z", "#4FBFB0") + circle(-18, -4, 5, "#FFFFFF", ink(3)) + \
        circle(-17, -4, 2.2, INK, "") + path("M-2 -12q6 12 0 24M8 -12q6 12 0 24", "none", ink(3))


# name: (drawing, English, Russian)
SYMBOLS = {
    "sun": (sun, "Sun!", "Солнышко!"), "moon": (moon, "Moon!", "Луна!"), "star": (star, "Star!", "Звезда!"),
    "cloud": (cloud, "Cloud!", "Облако!"), "umbrella": (umbrella, "Umbrella!", "Зонтик!"),
    "flower": (flower, "Flower!", "Цветок!"),
    "apple": (apple, "Apple!", "Яблоко!"), "pear": (pear, "Pear!", "Груша!"), "cherry": (cherry, "Cherries!", "Вишенки!"),
    "mushroom": (mushroom, "Mushroom!", "Грибок!"), "carrot": (carrot, "Carrot!", "Морковка!"),
    "leaf": (leaf, "Leaf!", "Листик!"),
    "house": (house, "House!", "Домик!"), "car": (car, "Car!", "Машинка!"), "boat": (boat, "Boat!", "Кораблик!"),
    "ball": (ball, "Ball!", "Мячик!"), "key": (key, "Key!", "Ключик!"), "fish": (fish, "Fish!", "Рыбка!"),
}

# Each chart: its object name, the colour of its top band, and its six symbols.
CHARTS = [
    ("ChartSky", "#8FCFF0", ["sun", "moon", "star", "cloud", "umbrella", "flower"]),
    ("ChartGarden", "#9CD88E", ["apple", "pear", "cherry", "mushroom", "carrot", "leaf"]),
    ("ChartToys", "#F8B98A", ["house", "car", "boat", "ball", "key", "fish"]),
]
ROW_LENGTHS = [3, 3, 4, 4, 5]
ROW_SIZES = [1.1, 0.85, 0.6, 0.5, 0.4]   # world units a symbol, biggest first
ROW_GAP = 0.36
BOARD_W, BOARD_H = 4.6, 6.0


def chart_rows(index):
    rnd = random.Random(17 + index)
    names = CHARTS[index][2]
    rows = []
    for n in ROW_LENGTHS:
        rows.append(rnd.sample(names, n))
    return rows


def chart_layout():
    """Symbol centres on a chart board, in world units from the board's centre, row by row."""
    total = sum(ROW_SIZES) + ROW_GAP * (len(ROW_SIZES) - 1)
    top = 2.45 - 0.2  # below the band at the top
    y = top
    layout = []
    for n, size in zip(ROW_LENGTHS, ROW_SIZES):
        y_c = y - size / 2
        gap = size * 0.45
        width = n * size + (n - 1) * gap
        xs = [-width / 2 + size / 2 + i * (size + gap) for i in range(n)]
        layout.append([(x, y_c) for x in xs])
        y -= size + (total - sum(ROW_SIZES)) / (len(ROW_SIZES) - 1) * 0.9 + 0.02
    return layout


def board(id_, band, w, h, extra=""):
    wpx, hpx = w * 100, h * 100
    x0, y0 = -wpx / 2, -hpx / 2
    return (f'<g id="{id_}"{extra}>'
            f'<rect x="{x0 + 6}" y="{y0 + 10}" width="{wpx}" height="{hpx}" rx="22" fill="{INK}" fill-opacity="0.18"/>'
            f'<rect x="{x0}" y="{y0}" width="{wpx}" height="{hpx}" rx="22" fill="#FFFDF6" {ink(7)}/>'
            f'<path d="M{x0 + 4} {y0 + 60}V{y0 + 22}q0-18 18-18H{-x0 - 22}q18 0 18 18V{y0 + 60}Z" fill="{band}"/>'
            f'<path d="M{x0} {y0 + 62}H{-x0}" fill="none" {ink(5)}/>'
            f'{circle(0, y0 + 32, 11, "#FFFDF6", ink(5))}</g>')


def symbols_svg():
    body = []
    for i, (name, (draw, _, _)) in enumerate(SYMBOLS.items()):
        x, y = 80 + (i % 6) * 130, 80 + (i // 6) * 130
        body.append(f'<g id="vis_sym_{name}" transform="translate({x} {y})">{draw()}</g>')
    # The ring: dashes turning round the target; 680 px across, scaled per row.
    body.append(f'<g id="vis_ring" transform="translate(1300 400)" data-scale="1.5">'
                f'<circle r="330" fill="none" stroke="#FFFFFF" stroke-width="56"/>'
                f'<circle r="330" fill="none" stroke="#F2695C" stroke-width="40" stroke-dasharray="120 52" '
                f'stroke-linecap="round"/></g>')
    # The pointer, held from the lower right; its tip stands a little off the symbol it shows.
    body.append(f'<g id="vis_pointer" data-pivot="1886 186" data-scale="2">'
                f'<g transform="translate(1908 208) rotate(45)">'
                f'<rect x="0" y="-9" width="380" height="18" rx="9" fill="#C98A4B" {ink(5)}/>'
                f'<rect x="270" y="-9" width="110" height="18" rx="9" fill="#8E5B34" {ink(5)}/></g>'
                f'{circle(1908, 208, 14, "#F2695C", ink(5))}</g>')
    body.append(f'<g id="vis_mark" transform="translate(1300 900)">'
                f'<ellipse rx="120" ry="34" fill="#F7A1B5" fill-opacity="0.55"/>'
                f'<path d="M-36 -8q6-10 12 0q2 12-6 14q-8-2-6-14ZM14 -8q6-10 12 0q2 12-6 14q-8-2-6-14Z" fill="#FFFFFF" fill-opacity="0.8"/></g>')
    return svg("0 0 2300 1100", [fix_lines("\n".join(body))], scale=3)


def charts_svg():
    body = []
    for c, (name, band, _) in enumerate(CHARTS):
        body.append(board(f"vis_chart_{c}", band, BOARD_W, BOARD_H, f' transform="translate({300 + c * 520} 340)"'))
    return svg("0 0 1600 700", ["\n".join(body)], scale=2)


def wall_charts_svg():
    """The small copies on the wall: the board with every symbol drawn in its place, at a third."""
    body = []
    layout = chart_layout()
    k = 1 / 2.6
    for c, (name, band, _) in enumerate(CHARTS):
        rows = chart_rows(c)
        inner = [board(f"_b{c}", band, BOARD_W, BOARD_H)]
        for r, row in enumerate(rows):
            for (x, y), sym in zip(layout[r], row):
                size = ROW_SIZES[r]
                inner.append(f'<g transform="translate({x * 100:.1f} {-y * 100:.1f}) scale({size:.3f})">'
                             f'{SYMBOLS[sym][0]()}</g>')
        body.append(f'<g id="vis_wallchart_{c}" transform="translate({220 + c * 260} 200) scale({k:.4f})">'
                    + "".join(inner).replace(f'id="_b{c}"', "") + "</g>")
    return svg("0 0 900 420", [fix_lines("\n".join(body))], scale=2)


# ---------------------------------------------------------------- the room
WALL = "#FFF1C7"


def room_svg():
    b = []
    b.append(f'<g id="vis_wall_tile">{rect(0, 0, 800, 800, WALL)}' +
             "".join(rect(40 + i * 160, 0, 60, 800, "#FFF6DA") for i in range(5)) +
             "".join(circle(110 + i * 160, 60 + (i % 2) * 340, 9, "#FBE3A6", "") for i in range(5)) +
             "".join(circle(30 + i * 160, 230 + (i % 2) * 340, 7, "#FBE3A6", "") for i in range(5)) + "</g>")
    b.append(f'<g id="vis_wainscot_tile" transform="translate(0 900)">{rect(0, 0, 800, 150, "#BFE0D6")}'
             f'{rect(0, 0, 800, 18, "#D7EEE6")}{rect(0, 140, 800, 10, "#A9D3C6")}' +
             "".join(rect(20 + i * 200, 36, 160, 88, "#B3D9CD", 12) for i in range(4)) + "</g>")
    b.append(f'<g id="vis_floor_tile" transform="translate(0 1100)">{rect(0, 0, 800, 330, "#EBD3A8")}' +
             "".join(rect(0, 20 + i * 80, 800, 6, "#E0C394") for i in range(4)) +
             "".join(rect(60 + i * 250 + (j % 2) * 120, 26 + j * 80, 6, 74, "#E0C394") for i in range(4) for j in range(4))
             + "</g>")
    # Window on the meadow, with a sill below and soft curtains tied back on a rod.
    curtain = ('<path d="M-204 -184h74q-14 120 6 210q14 40 -6 70q-10 50 4 112h-82q-14-190 4-392Z" fill="#FFD9A8"/>'
               '<path d="M-176 -176q-8 180 0 380M-150 -176q-6 110 4 200" fill="none" stroke="#F8C98E" stroke-width="6"/>'
               '<rect x="-208" y="58" width="86" height="16" rx="8" fill="#F3C389"/>')
    b.append('<g id="vis_window" transform="translate(200 1500)">'
             + rect(-150, -150, 300, 300, "#F6E7C8", 26) + rect(-126, -126, 252, 252, "#CDEBF6", 14)
             + '<path d="M-126 60q60-50 130-10t122 10v66h-252Z" fill="#B9E0A0"/>'
             + circle(60, -60, 28, "#FFF0B0", "") + rect(-6, -126, 12, 252, "#F6E7C8") + rect(-126, -6, 252, 12, "#F6E7C8")
             + rect(-172, 142, 344, 26, "#F3D9A6", 12)
             + curtain + f'<g transform="scale(-1 1)">{curtain}</g>'
             + rect(-212, -200, 424, 16, "#E7CFA4", 8) + circle(-210, -192, 12, "#E7CFA4", "") + circle(210, -192, 12, "#E7CFA4", "")
             + "</g>")
    # A picture of big friendly spectacles.
    b.append('<g id="vis_picture" transform="translate(650 1500)">'
             + rect(-110, -80, 220, 160, "#F3D9A6", 16) + rect(-92, -62, 184, 124, "#FFF8E6", 10)
             + '<circle cx="-38" cy="4" r="28" fill="#D8EEF7" stroke="#E7B96A" stroke-width="10"/>'
             + '<circle cx="38" cy="4" r="28" fill="#D8EEF7" stroke="#E7B96A" stroke-width="10"/>'
             + '<path d="M-12 0q12-12 24 0M-66 -4l-18-10M66 -4l18-10" fill="none" stroke="#E7B96A" stroke-width="8" stroke-linecap="round"/>'
             + "</g>")
    # A picture of a wide-eyed owl, who sees everything.
    b.append('<g id="vis_owl" transform="translate(650 1900)">'
             + rect(-100, -110, 200, 220, "#E7CFA4", 18) + rect(-82, -92, 164, 184, "#EAF5F0", 10)
             + '<path d="M-52 80q-10-90 20-120q-10-20-2-40l24 22q10-4 20 0l24-22q8 20-2 40q30 30 20 120Z" fill="#E3C39A"/>'
             + '<path d="M-30 80q-6-50 30-60q36 10 30 60Z" fill="#F6E3C4"/>'
             + circle(-20, -22, 18, "#FFFDF6", "") + circle(20, -22, 18, "#FFFDF6", "")
             + circle(-18, -20, 8, "#9C8A86", "") + circle(18, -20, 8, "#9C8A86", "")
             + '<path d="M-6 -4l6 10l6-10Z" fill="#F2B59A"/>' + rect(-70, 78, 140, 10, "#C9A982", 5) + "</g>")
    # A round wall clock.
    b.append('<g id="vis_clock" transform="translate(1000 1900)">'
             + circle(0, 0, 62, "#F3D9A6", "") + circle(0, 0, 50, "#FFF8E6", "")
             + "".join(circle(40 * math.cos(i * math.pi / 6), 40 * math.sin(i * math.pi / 6), 4, "#E3C39A", "") for i in range(12))
             + '<path d="M0 0v-28M0 0l20 10" fill="none" stroke="#C9A982" stroke-width="7" stroke-linecap="round"/>'
             + circle(0, 0, 6, "#C9A982", "") + "</g>")
    # A shelf with books, a globe and a pair of glasses in their case.
    b.append('<g id="vis_shelf" transform="translate(1100 1500)">'
             + rect(-170, 40, 340, 22, "#D9B47E", 8) + rect(-150, 60, 20, 30, "#D9B47E", 4) + rect(130, 60, 20, 30, "#D9B47E", 4)
             + rect(-150, -50, 26, 90, "#F4A99B", 4) + rect(-120, -36, 24, 76, "#A9CBEF", 4) + rect(-92, -60, 28, 100, "#BFE3B2", 4)
             + circle(20, -6, 36, "#BFE3F2", "") + '<path d="M-10 -22q30 10 60 0M-14 4q34 8 68 0" fill="none" stroke="#9FD3A0" stroke-width="8"/>'
             + rect(14, 30, 12, 12, "#D9B47E") + rect(70, 14, 90, 26, "#F9C9A0", 12) + "</g>")
    b.append('<g id="vis_plant" transform="translate(1500 1500)">'
             + '<path d="M0 0q-50-60-20-150q20 60 20 150ZM0 0q40-70 10-170q-30 80-10 170ZM0 0q60-40 70-120q-60 30-70 120Z" fill="#A9D7A0"/>'
             + '<path d="M-46 0h92l-12 80h-68Z" fill="#F2B59A"/>' + "</g>")
    # A standing lamp with a soft shade.
    b.append('<g id="vis_lamp" transform="translate(1800 1500)">'
             + '<ellipse cx="0" cy="0" rx="56" ry="14" fill="#E3C39A"/>' + rect(-6, -300, 12, 300, "#E7CFA4", 6)
             + '<path d="M-74 -290h148l-34-100h-80Z" fill="#FFE3A0"/>' + '<path d="M-74 -290h148" fill="none" stroke="#F8D27E" stroke-width="10" stroke-linecap="round"/>'
             + '<ellipse cx="0" cy="-276" rx="46" ry="10" fill="#FFF4D0"/></g>')
    # The glasses cabinet: spectacles of every colour on its shelves, for a patient who needs a pair.
    specs = []
    colours = ["#F4A99B", "#A9CBEF", "#BFE3B2", "#D8C8F2", "#FFD98A", "#F7B8C8"]
    for row in range(3):
        for col in range(2):
            cx, cy = -48 + col * 96, -262 + row * 100
            c = colours[row * 2 + col]
            specs.append(f'<circle cx="{cx - 20}" cy="{cy}" r="17" fill="#EEF8FB" stroke="{c}" stroke-width="7"/>'
                         f'<circle cx="{cx + 20}" cy="{cy}" r="17" fill="#EEF8FB" stroke="{c}" stroke-width="7"/>'
                         f'<path d="M{cx - 5} {cy - 3}q5-6 10 0" fill="none" stroke="{c}" stroke-width="6" stroke-linecap="round"/>')
    b.append('<g id="vis_cabinet" transform="translate(2200 1100)">'
             + rect(-124, -330, 248, 330, "#E3C39A", 16) + rect(-106, -312, 212, 294, "#F3E6CC", 10)
             + "".join(rect(-106, -238 + r * 100, 212, 10, "#E3C39A") for r in range(2))
             + "".join(specs)
             + rect(-134, -346, 268, 22, "#D9B47E", 10) + rect(-112, 0, 22, 20, "#D9B47E", 4) + rect(90, 0, 22, 20, "#D9B47E", 4)
             + rect(-124, -20, 248, 20, "#D9B47E", 6) + "</g>")
    b.append('<g id="vis_rug" transform="translate(2200 1500)">'
             + '<ellipse rx="330" ry="70" fill="#F6C9B8"/><ellipse rx="280" ry="50" fill="none" stroke="#FBE2D8" '
             + 'stroke-width="8" stroke-dasharray="18 14"/></g>')
    b.append('<g id="vis_bunting" transform="translate(1300 2000)">'
             + '<path d="M-400 -40q400 80 800 0" fill="none" stroke="#E7CFA4" stroke-width="5"/>'
             + "".join(f'<path d="M{x - 26} {-40 + 80 * ((x + 400) / 800) * (1 - (x + 400) / 800) * 1.0 * 4 * 0.5 :.0f}'
                       f'h52l-26 46Z" fill="{c}"/>'
                       for x, c in zip(range(-340, 400, 85), ["#F8B98A", "#B9DDF6", "#FFE08A", "#D8C8F2", "#F7B8C8",
                                                            "#BFE3B2", "#F8B98A", "#B9DDF6", "#FFE08A"])) + "</g>")
    return svg("0 0 2800 2200", [fix_lines("\n".join(b))], scale=1.5)


# ---------------------------------------------------------------- colour plates
PLATE_R = 240  # px; the plate is 4.8 units across


def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0, min(1, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy or 1)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


# Digits as strokes in a box 100 wide and 140 high, centred on the figure's place.
DIGITS = {
    "ONE": [[(-18, -44), (6, -66), (6, 66)]],
    "TWO": [[(-34, -36), (-24, -60), (0, -68), (26, -58), (34, -34), (24, -8), (-34, 62), (38, 62)]],
    "THREE": [[(-32, -56), (0, -68), (30, -56), (32, -24), (4, -4), (34, 20), (32, 50), (0, 66), (-32, 54)]],
    "FOUR": [[(20, 66), (20, -66), (-38, 28), (40, 28)]],
    "FIVE": [[(34, -64), (-26, -64), (-32, -6), (4, -14), (32, 6), (34, 40), (10, 64), (-34, 56)]],
    "NINE": [[(32, -20), (10, 2), (-20, 0), (-34, -28), (-20, -60), (10, -66), (32, -44), (32, 10), (20, 50),
              (-4, 66), (-30, 56)]],
}


def inside(kind, x, y):
    """Whether a point (px from the figure's centre, y down) lies in the figure."""
    if kind in DIGITS:
        x, y = x / DIGIT_SCALE, y / DIGIT_SCALE
        for stroke in DIGITS[kind]:
            for (ax, ay), (bx, by) in zip(stroke, stroke[1:]):
                if seg_dist(x, y, ax, ay, bx, by) < DIGIT_STROKE:
                    return True
        return False
    x, y = x / FIGURE_SCALE, y / FIGURE_SCALE
    if kind == "CIRCLE":
        return math.hypot(x, y) < 62
    if kind == "SQUARE":
        return abs(x) < 54 and abs(y) < 54
    if kind == "TRIANGLE":
        # Apex up, 130 wide.
        return -62 < y < 62 and abs(x) < (y + 62) * 0.6
    width = 22
    for stroke in DIGITS[kind]:
        for (ax, ay), (bx, by) in zip(stroke, stroke[1:]):
            if seg_dist(x, y, ax, ay, bx, by) < width:
                return True
    return False


# Figure colours and ground colours, alike in lightness so that only the hue tells them apart.
FAMILIES = {
    "warm": ["#F08A5D", "#F2695C", "#F79A4B", "#EE7F6B", "#F5A25D"],
    "green": ["#8CC67A", "#A3C96B", "#7FB98A", "#B3CC74", "#95BF66"],
    "blue": ["#5B9BE0", "#4C8FDB", "#6FA6E6", "#7B93E0", "#5FAEDD"],
    "ochre": ["#E8C05A", "#F0C96A", "#DDB865", "#E9B24E", "#F2D07A"],
    "pink": ["#EE8FB0", "#F29AB8", "#E783A6", "#F4A6BF", "#E996C0"],
    "teal": ["#5DBFA6", "#4FBFB0", "#6AC8A0", "#58B7B8", "#72C6AE"],
    "violet": ["#A58BE6", "#9D86DA", "#B08FE8", "#9580D8", "#AE9AE6"],
    "lime": ["#B8D86A", "#C4DA72", "#ABCF66", "#C9DF7E", "#B3D474"],
}

# Each plate: its two figures (left, right), the figure colours and the ground colours.
PLATES = [
    (["TRIANGLE", "CIRCLE"], "warm", "green"),
    (["SQUARE", "TRIANGLE"], "blue", "ochre"),
    (["TWO", "FIVE"], "teal", "pink"),
    (["ONE", "FOUR"], "violet", "lime"),
    (["THREE", "SQUARE"], "warm", "teal"),
]
FIGURE_X = 112  # px from the plate's centre
FIGURE_SCALE = 1.2
DIGIT_SCALE, DIGIT_STROKE = 1.62, 11.5


def plate_dots(index):
    """Dots packed densely over the disc, big ones first, none touching; a grid finds neighbours."""
    rnd = random.Random(100 + index)
    cell = 24
    grid = {}
    dots = []
    for attempt in range(60000):
        big = attempt < 9000
        rr = rnd.uniform(6.5, 9.5) if big else rnd.uniform(3, 6.5)
        a = rnd.uniform(0, 2 * math.pi)
        d = math.sqrt(rnd.random()) * (PLATE_R - rr - 4)
        x, y = d * math.cos(a), d * math.sin(a)
        gx, gy = int(x // cell), int(y // cell)
        near = (grid.get((gx + i, gy + j), ()) for i in (-1, 0, 1) for j in (-1, 0, 1))
        if any(math.hypot(x - ox, y - oy) < rr + orr + 1.6 for cellDots in near for ox, oy, orr in cellDots):
            continue
        dots.append((x, y, rr))
        grid.setdefault((gx, gy), []).append((x, y, rr))
    return dots


def plates():
    """The plate sprites and, for the scene, each figure's sprite centre and size from the plate's centre."""
    body, layout = [], []
    for p, (kinds, fig_family, ground_family) in enumerate(PLATES):
        ox, oy = 300 + (p % 3) * 560, 300 + (p // 3) * 560
        rnd = random.Random(500 + p)
        ground, figs = [], [[] for _ in kinds]
        for x, y, r in plate_dots(p):
            for k, kind in enumerate(kinds):
                fx = -FIGURE_X if k == 0 else FIGURE_X
                if inside(kind, x - fx, y):
                    figs[k].append((x, y, r))
                    break
            else:
                ground.append((x, y, r))
        dot = lambda x, y, r, fam: f'<circle cx="{ox + x:.1f}" cy="{oy + y:.1f}" r="{r:.1f}" fill="{rnd.choice(FAMILIES[fam])}"/>'
        body.append(f'<g id="vis_plate_{p}" data-pivot="{ox} {oy}">'
                    f'<circle cx="{ox + 8}" cy="{oy + 12}" r="{PLATE_R + 18}" fill="{INK}" fill-opacity="0.16"/>'
                    f'<circle cx="{ox}" cy="{oy}" r="{PLATE_R + 18}" fill="#FFFAF0" {ink(7)}/>'
                    + "".join(dot(x, y, r, ground_family) for x, y, r in ground) + "</g>")
        entries = []
        for k, kind in enumerate(kinds):
            pts = figs[k]
            x0 = min(x - r for x, y, r in pts); x1 = max(x + r for x, y, r in pts)
            y0 = min(y - r for x, y, r in pts); y1 = max(y + r for x, y, r in pts)
            cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
            body.append(f'<g id="vis_plate_{p}_{kind.lower()}" data-pivot="{ox + cx:.1f} {oy + cy:.1f}">'
                        + "".join(dot(x, y, r, fig_family) for x, y, r in pts) + "</g>")
            entries.append((kind, cx / 100, -cy / 100, (x1 - x0) / 100, (y1 - y0) / 100))
        layout.append(entries)
    return svg("0 0 1700 1160", ["\n".join(body)], scale=2), layout


# ---------------------------------------------------------------- the scene
PATIENTS = [("Bexo", 1.0), ("Ulmish", 1.05), ("Tarvo", 1.0), ("Mabble", 1.05)]
PLATE_LINES = {"TRIANGLE": "vis_find_triangle", "CIRCLE": "vis_find_circle", "SQUARE": "vis_find_square",
               "ONE": "vis_find_one", "TWO": "vis_find_two", "THREE": "vis_find_three", "FOUR": "vis_find_four",
               "FIVE": "vis_find_five", "NINE": "vis_find_nine"}
WALL_X = [-1.25, 1.85, 4.95]
WALL_Y = 2.15
# The small copies hang large enough to read as charts across the room; the collider grows with them.
WALL_SCALE = 1.3
CHART_AT = (0.3, 2.75)


def scene(plate_layout):
    o = []
    w = o.append
    w('<scene>')
    w('  <!-- Written by Tools/RoomArt/vision.py. The vision test: the eye-test corner of the surgery, a')
    w('       buttercream room. The patient stands on its mark at the left and faces the three eye charts')
    w('       that drop onto the wall; the chosen chart is read from close up (camera at 0 2.2, size 3.78),')
    w('       with the answer buttons in a panel along the bottom, and the colour plates are shown at the')
    w('       origin (camera at 0.2 -0.06, size 3). While the camera is close the doctor steps out past')
    w('       its right edge, so that the patient alone looks on. -->')
    w('  <object name="Main Camera" tag="MainCamera" position="0 0 -10">')
    w(f'    <Camera orthographicSize="5.4" backgroundColor="{WALL}"/>')
    w('    <Physics2DRaycaster/>')
    w('  </object>')
    w('')
    w('  <object template="State/GameState"/>')
    w('  <object template="State/MedicalCard"/>')
    w('  <object name="Hints"><FingerHintController time="2"/></object>')
    w('')
    w('  <object name="Room">')
    for i, x in enumerate(range(-20, 21, 8)):
        w(f'    <object name="Wall{i}" position="{x} 1.8 0"><SpriteRenderer sprite="Art/Vision/vis_wall_tile" sortingLayerName="Background"/></object>')
        w(f'    <object name="Wainscot{i}" position="{x} -1.55 0"><SpriteRenderer sprite="Art/Vision/vis_wainscot_tile" sortingLayerName="Background" sortingOrder="1"/></object>')
        w(f'    <object name="Floor{i}" position="{x} -3.95 0"><SpriteRenderer sprite="Art/Vision/vis_floor_tile" sortingLayerName="Background" sortingOrder="2"/></object>')
    # The view shows x within 7.2 of the middle at 4:3, 9.6 at 16:9 and 12.8 at 21:9. The window stands
    # whole inside 4:3, left of the wall charts; the clock (below the home button), the spectacles
    # picture, the shelf and the near plants wholly between 4:3 and 16:9; the glasses cabinet, the owl, the lamp and the far
    # plant beyond 16:9, for the sides of a 21:9 screen. A floor piece's foot stands at y -2.65.
    for name, sprite, x, y, scale in [("Window", "vis_window", -4.85, 2.1, 1), ("Clock", "vis_clock", -8.5, 2.3, 1),
                                      ("Picture", "vis_picture", 8.4, 3.3, 1), ("Shelf", "vis_shelf", 8.4, 1.2, 0.68),
                                      ("Bunting", "vis_bunting", 1.8, 5.2, 1), ("PlantL", "vis_plant", -8.4, -1.4, 1),
                                      ("PlantR", "vis_plant", 8.9, -1.65, 0.8), ("Cabinet", "vis_cabinet", -11.2, -0.82, 1),
                                      ("Owl", "vis_owl", 11.0, 2.9, 1), ("Lamp", "vis_lamp", 10.3, -0.63, 1),
                                      ("PlantFar", "vis_plant", 12.0, -1.4, 1), ("Rug", "vis_rug", 0.6, -3.9, 1)]:
        scaled = f' scale="{scale} {scale} 1"' if scale != 1 else ""
        w(f'    <object name="{name}" position="{x} {y} 0"{scaled}><SpriteRenderer sprite="Art/Vision/{sprite}" sortingLayerName="Background" sortingOrder="3"/></object>')
    w('    <object name="Mark" position="-4.2 -4.05 0"><SpriteRenderer sprite="Art/Vision/vis_mark" sortingLayerName="Background" sortingOrder="4"/></object>')
    w('  </object>')
    w('')
    w('  <!-- The wall charts drop in from above the wall: their holder comes down to y 0. -->')
    w('  <object name="WallCharts" id="wall" position="0 9 0">')
    for c, (name, _, _) in enumerate(CHARTS):
        w(f'    <object name="{name}" id="wall{c}" position="{WALL_X[c]} {WALL_Y} 0" scale="{WALL_SCALE} {WALL_SCALE} 1">')
        w(f'      <SpriteRenderer sprite="Art/Vision/vis_wallchart_{c}" sortingOrder="3"/>')
        w(f'      <BoxCollider2D size="1.8 2.35"/>')
        w('      <TableOnWall/>')
        w('    </object>')
    w('  </object>')
    w('')
    # As far right as the patient is left: whole on a 4:3 screen. The close views show the patient
    # alone, since the controller walks him out of them.
    w('  <object name="Doctor" id="doctor" position="4.2 -4.3 0">')
    w('    <SkeletonAnimation skeleton="Figures/Doctor" animation="idel" loop="true" sortingOrder="9"/>')
    w('  </object>')
    w('')
    w('  <object name="Characters" id="holder">')
    for i, (figure, scale) in enumerate(PATIENTS):
        w(f'    <object name="Pers{i}" active="false" position="-4.2 -4.05 0" rotation="0 180 0" scale="{scale} {scale} 1">')
        w(f'      <SkeletonAnimation skeleton="Figures/{figure}" animation="idel" loop="true" sortingOrder="10"/>')
        w(f'      <TestingVisionCharacter charIndex="{i}"/>')
        w('    </object>')
    w('  </object>')
    w('')
    w(f'  <object name="ChartPlace" id="chartPlace" position="{CHART_AT[0]} {CHART_AT[1]} 0"/>')
    w('  <!-- The charts and plates are copied from these when they are wanted. -->')
    w('  <object name="Templates" id="templates">')
    layout = chart_layout()
    for c, (name, _, _) in enumerate(CHARTS):
        rows = chart_rows(c)
        w(f'    <object name="{name}" id="chart{c}" active="false">')
        refs = " | ".join(" ".join(f"./{sym}{r + 1}" for sym in row) for r, row in enumerate(rows))
        row_attrs = " ".join(f'row{r + 1}="' + " ".join(f"./{sym}{r + 1}" for sym in row) + '"' for r, row in enumerate(rows))
        w(f'      <Table {row_attrs}/>')
        w(f'      <object name="Board"><SpriteRenderer sprite="Art/Vision/vis_chart_{c}" sortingOrder="4"/></object>')
        for r, row in enumerate(rows):
            for (x, y), sym in zip(layout[r], row):
                s = ROW_SIZES[r]
                w(f'      <object name="{sym}{r + 1}" position="{x:.3f} {y:.3f} 0" scale="{s} {s} 1">')
                w(f'        <SpriteRenderer sprite="Art/Vision/vis_sym_{sym}" sortingOrder="5"/><SoundSymbol nameSound="vis_{sym}"/>')
                w('      </object>')
        w('    </object>')
    for p, entries in enumerate(plate_layout):
        w(f'    <object name="Plate{p}" id="plate{p}" active="false">')
        els = " ".join(f"./{kind.title()}" for kind, *_ in entries)
        w(f'      <DaltonismTable elements="{els}"/>')
        w(f'      <SpriteRenderer sprite="Art/Vision/vis_plate_{p}" sortingOrder="20"/>')
        for kind, x, y, wd, ht in entries:
            w(f'      <object name="{kind.title()}" position="{x:.3f} {y:.3f} 0">')
            w(f'        <SpriteRenderer sprite="Art/Vision/vis_plate_{p}_{kind.lower()}" sortingOrder="21"/>')
            w(f'        <BoxCollider2D size="{wd + 0.2:.2f} {ht + 0.2:.2f}" enabled="false"/>')
            w('        <Animator controller="Animators/VisionFigure" enabled="false"/>')
            w(f'        <DaltonismElement itemData="{kind} {PLATE_LINES[kind]}"/>')
            w('      </object>')
        w('    </object>')
    w('  </object>')
    w('')
    w('  <object name="Ring" id="ring" active="false" position="0 0 -0.1" scale="0.2 0.2 0">')
    w('    <SpriteRenderer sprite="Art/Vision/vis_ring" sortingOrder="6"/>')
    w('    <CircleRotation speed="40"/>')
    w('  </object>')
    w('  <object name="Pointer" id="pointer" position="16 -1 0"><SpriteRenderer sprite="Art/Vision/vis_pointer" sortingOrder="7"/></object>')
    w('')
    w('  <object name="Canvas">')
    w('    <Canvas sortingOrder="10"/>')
    w('    <CanvasScaler referenceResolution="1280 720" screenMatchMode="MatchWidthOrHeight" matchWidthOrHeight="1"/>')
    w('    <GraphicRaycaster/>')
    w('    <object template="UI/HomeButton"/>')
    w('    <!-- The answer buttons: as many as the longest row; a row shows as many as it has. -->')
    w('    <object name="SymbolsPanel" id="panel" active="false">')
    w('      <RectTransform anchorMin="0.5 0" anchorMax="0.5 0" pivot="0.5 0" anchoredPosition="0 -115" sizeDelta="620 112"/>')
    w('      <Image sprite="Art/Interface/panel_side" type="Sliced"/>')
    w('      <HorizontalLayoutGroup padding="14 14 8 8" spacing="12" childAlignment="MiddleCenter" childForceExpandWidth="false" childForceExpandHeight="false"/>')
    w('      <ContentSizeFitter horizontalFit="PreferredSize"/>')
    for i in range(max(ROW_LENGTHS)):
        w(f'      <object name="Button{i}" id="button{i}" active="false">')
        w('        <RectTransform sizeDelta="96 96"/>')
        w('        <LayoutElement preferredWidth="96" preferredHeight="96"/>')
        w('        <Image sprite="Art/Interface/skin_frame" preserveAspect="true"/>')
        w(f'        <Button interactable="false" transition="ColorTint" pressedColor="#E6DCCF" disabledColor="#F4F0EA" onClick="#button{i}:ButtonSymbol.Action"/>')
        w(f'        <ButtonSymbol picture="#button{i}/Picture"/>')
        w('        <object name="Picture">')
        w('          <RectTransform sizeDelta="72 72"/>')
        w('          <Image preserveAspect="true" raycastTarget="false"/>')
        w('        </object>')
        w('      </object>')
    w('    </object>')
    w('  </object>')
    w('')
    w('  <object name="Controller">')
    buttons = " ".join(f"#button{i}" for i in range(max(ROW_LENGTHS)))
    walls = " ".join(f"#wall{c}" for c in range(len(CHARTS)))
    charts = " ".join(f"#chart{c}" for c in range(len(CHARTS)))
    plates_ = " ".join(f"#plate{p}" for p in range(len(plate_layout)))
    w(f'    <TestingVisionController charactersHolder="#holder" buttons="{buttons}" tablesOnWall="{walls}"')
    w(f'                             tablesOnWallHolder="#wall" tablesTemplates="{charts}" daltonismTablesTemplates="{plates_}"')
    w('                             symbolsPanel="#panel" tableInstantiatePos="#chartPlace" circleController="#ring" pointer="#pointer"')
    w('                             doctor="#doctor"/>')
    w('  </object>')
    w('</scene>')
    return "\n".join(o) + "\n"


def main():
    os.makedirs(ART, exist_ok=True)
    plate_svg, plate_layout = plates()
    for name, text in [("room.svg", room_svg()), ("symbols.svg", symbols_svg()), ("charts.svg", charts_svg()),
                       ("wallcharts.svg", wall_charts_svg()), ("plates.svg", plate_svg)]:
        with open(os.path.join(ART, name), "w") as f:
            f.write(text)
    with open(SCENE, "w") as f:
        f.write(scene(plate_layout))


if __name__ == "__main__":
    main()
