"""The jigsaw's art: four little pictures with the cast (Game/Assets/Art/Puzzle/picture_<n>.svg),
the easel and the tray of the jigsaw scene (Puzzle/puzzle.svg), and the three side-game things of
the first cabinet (FirstCabinet/side_games.svg). Run it again after a change; the build needs no
Python."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from common import INK, ink, rect  # noqa: E402
from cast_pose import figure  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
PUZZLE = os.path.join(ROOT, "Game", "Assets", "Art", "Puzzle")
CABINET = os.path.join(ROOT, "Game", "Assets", "Art", "FirstCabinet")

# A picture is drawn 1320 x 1080 and baked at 1.25, 1650 x 1350 pixels, a cell of 550 x 450 when cut
# 3 by 3; the board shows it at 0.4, so that the pieces waiting at a quarter are large enough to take.
W, H = 1320, 1080
BAKE_SCALE = 1.25
JOY = {"eyes": "eyes_joy", "brows": "brows_joy", "mouth": "mouth_joy"}
SMILE = {"eyes": "eyes_open", "brows": "brows_joy", "mouth": "mouth_joy"}
WAVE = {"arm_f": -95, "forearm_f": -50}
ARMS_UP = {"arm_f": -95, "forearm_f": -45, "arm_b": 95, "forearm_b": 45}
OPEN_ARMS = {"arm_f": -55, "forearm_f": -20, "arm_b": -40}


def write(path, body):
    with open(path, "w") as out:
        out.write(body)


def picture(n, inner):
    # The background fills the whole picture and the clip keeps every figure inside it, so the
    # sprite is exactly the picture's size.
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {W} {H}" data-scale="{BAKE_SCALE}">\n'
            f'<defs><clipPath id="frame_{n}"><rect width="{W}" height="{H}"/></clipPath></defs>\n'
            f'<g id="puzzle_picture_{n}" clip-path="url(#frame_{n})">{inner}</g>\n</svg>\n')


def sun(cx, cy, r):
    rays = "".join(f'<rect x="{cx - 7}" y="{cy - r - 44}" width="14" height="28" rx="7" fill="#FFD15C" '
                   f'transform="rotate({a} {cx} {cy})"/>' for a in range(0, 360, 45))
    return rays + f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#FFD15C" {ink(6)}/>'


def cloud(cx, cy, s=1.0):
    return (f'<g transform="translate({cx} {cy}) scale({s})"><ellipse cx="0" cy="0" rx="90" ry="42" fill="#FFFFFF"/>'
            '<circle cx="-36" cy="-26" r="38" fill="#FFFFFF"/><circle cx="22" cy="-36" r="46" fill="#FFFFFF"/></g>')


def flower(cx, cy, petal, s=1.0):
    petals = "".join(f'<ellipse cx="0" cy="-16" rx="11" ry="16" fill="{petal}" {ink(4)} transform="rotate({a})"/>'
                     for a in range(0, 360, 72))
    return (f'<g transform="translate({cx} {cy}) scale({s})"><path d="M0 10V70" stroke="#4A9A52" stroke-width="7" '
            f'stroke-linecap="round"/>{petals}<circle r="11" fill="#FFD15C" {ink(4)}/></g>')


def tree(cx, base, s=1.0):
    return (f'<g transform="translate({cx} {base}) scale({s})">'
            f'<rect x="-24" y="-170" width="48" height="170" rx="14" fill="#B97A4E" {ink(6)}/>'
            f'<circle cx="0" cy="-240" r="110" fill="#6CC56A" {ink(6)}/><circle cx="-70" cy="-190" r="70" fill="#6CC56A" {ink(6)}/>'
            f'<circle cx="72" cy="-196" r="72" fill="#6CC56A" {ink(6)}/>'
            '<circle cx="-30" cy="-262" r="14" fill="#F2695C"/><circle cx="40" cy="-220" r="14" fill="#F2695C"/>'
            '<circle cx="-60" cy="-190" r="14" fill="#F2695C"/></g>')


def ball(cx, cy, r, a, b):
    return (f'<g transform="translate({cx} {cy})"><ellipse cx="0" cy="{r + 6}" rx="{r}" ry="12" fill="{INK}" fill-opacity="0.15"/>'
            f'<circle r="{r}" fill="{a}" {ink(6)}/><path d="M-{r} 0A{r} {r * 0.45} 0 0 0 {r} 0" fill="{b}" {ink(5)}/>'
            f'<circle cx="-{r * 0.35}" cy="-{r * 0.4}" r="{r * 0.14}" fill="#FFFFFF" fill-opacity="0.7"/></g>')


def hills(sky, far, near, horizon):
    return (rect(0, 0, W, H, sky)
            + f'<path d="M0 {horizon}Q330 {horizon - 150} 700 {horizon - 40}T{W} {horizon - 90}V{H}H0Z" fill="{far}"/>'
            + f'<path d="M0 {horizon + 90}Q400 {horizon - 10} 820 {horizon + 70}T{W} {horizon + 40}V{H}H0Z" fill="{near}"/>')


def meadow():
    inner = hills("#BFE8FA", "#A8DC9A", "#8ACF7A", 640)
    inner += sun(1140, 170, 70) + cloud(260, 160) + cloud(720, 110, 0.8)
    inner += tree(1130, 860, 1.05)
    for x, y, c in ((120, 940, "#F7A1B5"), (250, 1000, "#FFFFFF"), (560, 990, "#CDB8EE"), (980, 1010, "#F7A1B5"),
                    (1240, 980, "#FFFFFF"), (430, 900, "#FFD15C")):
        inner += flower(x, y, c, 0.9)
    inner += figure("Bexo", 330, 930, 1.05, pose=WAVE, face=JOY)
    inner += figure("Tibbo", 800, 910, 1.15, mirror=True, pose=ARMS_UP, face=JOY)
    inner += ball(580, 890, 58, "#4C8FDB", "#FFD15C")
    return picture(0, inner)


def surgery():
    inner = rect(0, 0, W, 700, "#D5F0E6") + "".join(rect(x, 0, 40, 700, "#C6E9DC") for x in range(30, W, 110))
    inner += rect(0, 560, W, 150, "#A9DCCB") + rect(0, 548, W, 22, "#FFF6E5")
    inner += rect(0, 700, W, 380, "#F2D2A8") + rect(0, 700, W, 16, "#FFF6E5")
    inner += "".join(rect(0, y, W, 5, "#E5BE8C") for y in (800, 900, 1000))
    inner += (f'<rect x="120" y="110" width="320" height="300" rx="24" fill="#FFF6E5" {ink(6)}/>'
              '<rect x="146" y="136" width="268" height="248" rx="12" fill="#BFE8FA"/>'
              '<path d="M146 330Q250 270 414 320V384H146Z" fill="#8ACF7A"/>'
              f'<rect x="272" y="136" width="14" height="248" fill="#FFF6E5"/><rect x="146" y="252" width="268" height="14" fill="#FFF6E5"/>')
    inner += (f'<rect x="930" y="150" width="220" height="250" rx="20" fill="#E9B98C" {ink(6)}/>'
              '<rect x="954" y="174" width="172" height="202" rx="10" fill="#FFF6E5"/>'
              '<path d="M1040 210c-40 0-60 30-58 64 2 40 30 66 58 66s56-26 58-66c2-34-18-64-58-64Z" fill="#D9A066"/>'
              '<path d="M986 236q54-40 108 0q-54 18-108 0Z" fill="#9C6B43"/>')
    inner += '<ellipse cx="660" cy="960" rx="520" ry="92" fill="#F7A1B5" fill-opacity="0.55"/>'
    inner += figure("Doctor", 270, 970, 1.0, mirror=True, pose=OPEN_ARMS, face=SMILE)
    inner += figure("Ulmish", 660, 990, 1.1, pose=ARMS_UP, face=JOY)
    inner += figure("Blusette", 1060, 975, 1.0, pose=WAVE, face=JOY)
    return picture(1, inner)


def picnic():
    inner = hills("#BFE8FA", "#B8E2A6", "#9BD486", 520)
    inner += sun(200, 170, 64) + cloud(620, 150, 0.9) + cloud(1080, 210, 0.7)
    cloth = (f'<path d="M220 860L1120 860L1260 1060L80 1060Z" fill="#FFFFFF" {ink(6)}/>')
    for i in range(7):
        x0 = 220 + i * 128.6
        cloth += f'<path d="M{x0:.0f} 860L{x0 + 64:.0f} 860L{x0 - 81 + 64 * 1.0:.0f} 1060L{x0 - 101:.0f} 1060Z" fill="#F2695C" fill-opacity="0.85"/>'
    inner += cloth + tree(1180, 700, 0.8) + tree(130, 690, 0.65)
    inner += (f'<g transform="translate(650 900)"><path d="M-90 -60h180l-22 110h-136Z" fill="#E9B98C" {ink(6)}/>'
              f'<path d="M-70 -60q70-110 140 0" fill="none" {ink(8)}/>'
              f'<circle cx="-40" cy="-74" r="30" fill="#F2695C" {ink(5)}/><circle cx="18" cy="-80" r="30" fill="#6CC56A" {ink(5)}/>'
              f'<circle cx="54" cy="-66" r="26" fill="#FFD15C" {ink(5)}/><path d="M-90 -20h180M-84 10h168" stroke="#C99A6E" stroke-width="6"/></g>')
    inner += figure("Tarvo", 380, 1010, 1.05, pose=OPEN_ARMS, face=JOY)
    inner += figure("Mabble", 960, 1010, 1.1, mirror=True, pose=WAVE, face=JOY)
    return picture(2, inner)


def playground():
    inner = hills("#BFE8FA", "#A8DC9A", "#94D184", 620)
    inner += cloud(300, 140) + cloud(1000, 120, 0.9) + sun(1180, 150, 56)
    # Bunting across the top, a fence behind the friends.
    inner += f'<path d="M0 60Q660 200 {W} 60" fill="none" stroke="#C99A6E" stroke-width="6"/>'
    colours = ("#F7A1B5", "#FFD15C", "#BFE8FA", "#CDB8EE", "#F2695C", "#6CC56A")
    for i in range(11):
        x = 60 + i * 120
        y = 60 + 140 * (1 - ((x - 660) / 660) ** 2) * 0.5 * 2 * 0.5 + 4
        inner += f'<path d="M{x - 34} {y:.0f}L{x + 34} {y:.0f}L{x} {y + 70:.0f}Z" fill="{colours[i % 6]}" {ink(4)}/>'
    fence = ""
    for x in range(20, W, 90):
        fence += f'<path d="M{x} 760V640l26-26 26 26V760Z" fill="#FFF6E5" {ink(5)}/>'
    inner += rect(0, 670, W, 24, "#FFF6E5", 0, f'stroke="{INK}" stroke-width="5"') + fence
    inner += figure("Hollin", 420, 990, 1.0, pose=ARMS_UP, face=JOY)
    inner += figure("Wendle", 950, 990, 1.05, mirror=True, pose=WAVE, face=JOY)
    inner += ball(690, 950, 62, "#F2695C", "#FFFFFF")
    inner += flower(120, 1000, "#FFD15C", 0.9) + flower(1220, 1010, "#F7A1B5", 0.9)
    return picture(3, inner)


def scene_art():
    # The easel the board stands on and the tray where pieces wait, drawn in world place:
    # the board's middle is at (-1.5, -0.2), so the frame is a 6.9 x 5.7 ring round it.
    b = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="-960 -540 1920 1080">']
    cx, cy = -150, 20
    fw, fh = 700, 580
    b.append(f'<g id="puzzle_easel" data-pivot="{cx} {cy}">'
             f'<path d="M{cx - 250} {cy + 200}L{cx - 330} {cy + 520}M{cx + 250} {cy + 200}L{cx + 330} {cy + 520}" {ink(30)}/>'
             f'<path d="M{cx - 250} {cy + 200}L{cx - 330} {cy + 520}M{cx + 250} {cy + 200}L{cx + 330} {cy + 520}" stroke="#C99A6E" stroke-width="20" stroke-linecap="round"/>'
             f'<rect x="{cx - fw / 2}" y="{cy - fh / 2}" width="{fw}" height="{fh}" rx="26" fill="#E9B98C" {ink(7)}/>'
             f'<rect x="{cx - fw / 2 + 14}" y="{cy - fh / 2 + 14}" width="{fw - 28}" height="{fh - 28}" rx="16" fill="#D9A574"/>'
             f'<rect x="{cx - 336}" y="{cy - 276}" width="672" height="552" rx="6" fill="#FFF6E5"/></g>')
    tx, ty = 500, -20
    b.append(f'<g id="puzzle_tray" data-pivot="{tx} {ty}">'
             f'<rect x="{tx - 130}" y="{ty - 400}" width="260" height="800" rx="40" fill="#FFF6E5" {ink(7)}/>'
             f'<rect x="{tx - 112}" y="{ty - 382}" width="224" height="764" rx="30" fill="#F3E6FA"/></g>')
    b.append("</svg>\n")
    write(os.path.join(PUZZLE, "puzzle.svg"), "\n".join(b))


def side_games():
    # Drawn about their own middles, at the size they stand in the playroom.
    b = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="-600 -200 1200 400">']
    # A jigsaw box: a lid with a piece on it and a piece leaning out.
    piece = ("M-30 -30h18a14 14 0 1 1 24 0h18v18a14 14 0 1 1 0 24v18h-18a14 14 0 1 0 -24 0h-18v-18"
             "a14 14 0 1 0 0 -24Z")
    b.append(f'<g id="fc_side_puzzle" transform="translate(-400 0)">'
             f'<ellipse cx="0" cy="92" rx="120" ry="14" fill="{INK}" fill-opacity="0.16"/>'
             f'<rect x="-110" y="-20" width="220" height="110" rx="16" fill="#4C8FDB" {ink(7)}/>'
             f'<rect x="-118" y="-44" width="236" height="40" rx="14" fill="#6FA8E8" {ink(7)}/>'
             f'<path d="{piece}" transform="translate(-40 34) scale(1.1)" fill="#FFD15C" {ink(5)}/>'
             f'<path d="{piece}" transform="translate(40 34) rotate(90) scale(1.1)" fill="#F2695C" {ink(5)}/>'
             f'<path d="{piece}" transform="translate(34 -76) rotate(-18) scale(1.25)" fill="#6CC56A" {ink(6)}/></g>')
    # A round teapot with a cup.
    b.append(f'<g id="fc_side_tea" transform="translate(0 0)">'
             f'<ellipse cx="0" cy="92" rx="130" ry="14" fill="{INK}" fill-opacity="0.16"/>'
             f'<path d="M74 30Q126 20 134 -46L158 -40Q152 44 84 62Z" fill="#F7A1B5" {ink(7)}/>'
             f'<path d="M-86 -14q-66 4-62 54 4 36 58 40" fill="none" {ink(30)}/>'
             f'<path d="M-86 -14q-66 4-62 54 4 36 58 40" fill="none" stroke="#F7A1B5" stroke-width="16" stroke-linecap="round"/>'
             f'<ellipse cx="0" cy="20" rx="96" ry="74" fill="#F7A1B5" {ink(7)}/>'
             f'<path d="M-60 -36q60-30 120 0" fill="#FFF6E5" {ink(6)}/><circle cx="0" cy="-62" r="14" fill="#FFD15C" {ink(5)}/>'
             f'<circle cx="-34" cy="24" r="14" fill="#FFFFFF"/><circle cx="0" cy="34" r="14" fill="#FFFFFF"/><circle cx="34" cy="24" r="14" fill="#FFFFFF"/></g>')
    # A basket of picture books.
    b.append(f'<g id="fc_side_books" transform="translate(400 0)">'
             f'<ellipse cx="0" cy="92" rx="130" ry="14" fill="{INK}" fill-opacity="0.16"/>'
             f'<rect x="-70" y="-88" width="40" height="120" rx="6" fill="#F2695C" {ink(6)}/>'
             f'<rect x="-26" y="-106" width="44" height="140" rx="6" fill="#6CC56A" {ink(6)}/>'
             f'<rect x="22" y="-80" width="40" height="114" rx="6" fill="#FFD15C" {ink(6)}/>'
             f'<rect x="46" y="-70" width="36" height="104" rx="6" fill="#CDB8EE" {ink(6)} transform="rotate(14 64 34)"/>'
             f'<path d="M-110 0h220l-22 90h-176Z" fill="#E9B98C" {ink(7)}/>'
             f'<path d="M-100 30h200M-92 60h184" stroke="#C99A6E" stroke-width="7"/>'
             f'<rect x="-118" y="-12" width="236" height="24" rx="12" fill="#D9A066" {ink(6)}/></g>')
    b.append("</svg>\n")
    write(os.path.join(CABINET, "side_games.svg"), "\n".join(b))


def main():
    os.makedirs(PUZZLE, exist_ok=True)
    for n, make in enumerate((meadow, surgery, picnic, playground)):
        write(os.path.join(PUZZLE, f"picture_{n}.svg"), make())
    scene_art()
    side_games()


if __name__ == "__main__":
    main()
