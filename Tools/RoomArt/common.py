"""Shared pieces of the room art scripts: 100 px to a world unit, the ink colour, room pieces drawn in
place with their pivot on the world origin, and the fix that keeps a stroke-only line measurable."""

INK = "#4A3340"

def svg(vb, body, scale=None):
    s = f' data-scale="{scale}"' if scale else ""
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{vb}"{s}>\n' + "\n".join(body) + "\n</svg>\n"

def room(id_, inner, extra=""):
    # Room pieces are drawn in place; their pivot is the world origin, so each goes at 0 0 0.
    return f'<g id="{id_}" data-pivot="960 540"{extra}>{inner}</g>'

def rect(x, y, w, h, fill, rx=0, extra=""):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" {extra}/>'

def ink(w=6):
    return f'stroke="{INK}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'

def stripes(x0, x1, y0, y1, step, width, fill):
    out = []
    x = x0 + 20
    while x < x1:
        out.append(rect(x, y0, min(width, x1 - x), y1 - y0, fill))
        x += step
    return "".join(out)

import re as _re


def _hair(m):
    # A stroke alone gives the bake an empty box to measure, which it would take from the origin:
    # a hair's diagonal at the end of each stroke gives it a size.
    d = _re.sub(r'(?<=\S)\s*([Mm])', r'l0.5 0.5\1', m.group(1)) + "l0.5 0.5"
    return f'd="{d}"'


def _fix_el(m):
    el = m.group(0)
    if 'fill="none"' not in el:
        return el
    return _re.sub(r'\bd="([^"]*)"', _hair, el)


def fix_lines(text):
    """Paths without a fill are strokes: they get fill="none" and the hair that makes them measurable."""
    text = _re.sub(r'<path (?![^>]*fill=)', '<path fill="none" ', text)
    return _re.sub(r'<path [^>]*>', _fix_el, text)
