"""The one SVG toolkit of the art generators in tools/art/.

Every picture of the game is plain SVG Tiny drawn in its own units: outlined
base shapes (#1a1d24, width 2, round joins and caps), darker shadow shapes
without outline, the odd highlight, radial glows fading to opacity 0 (see
docs/art.md).  This module holds what the generators share: the palette,
where the pictures go, the document around a picture, writing it, number
formatting, attribute rendering, and the three ways of building a picture:

  - string helpers (shape, shadow, hl, tube) that return SVG text, for the
    hand-written icons;
  - Pic, a square canvas with gradients and outlined shapes, for monsters;
  - Svg, a canvas with groups that keep the outline width, for scenes.
"""
import math
import os
import re

# The outline of every picture.
OUT = "#1a1d24"
INK = OUT

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art")


def art_path(rel):
    """The file of a picture, from its path under assets/art/."""
    return os.path.join(ART, rel)


# ------------------------------------------------------------------ palette
NIGHT, DEEP, WATER = "#0b1f33", "#123a5a", "#1f6f8b"
TEAL_D, TEAL, FOAM = "#2f8f8a", "#3fa7a3", "#a8e0e0"
STONE_D, STONE, STONE_L, STONE_LL = "#2e3338", "#5b646b", "#8a949a", "#c3c9cc"
GOLD_D, GOLD, GOLD_L = "#b07d12", "#e0a526", "#f4d27a"
BLOOD, FIRE, FIRE_L = "#8c2a12", "#d9531e", "#f08a3c"
EARTH_D, EARTH, EARTH_L = "#4a3222", "#7a5336", "#a97c50"
LEAF_D, LEAF = "#2f5e34", "#5c9a4a"
SKIN, SKIN_M, SKIN_D = "#f1c9a5", "#d9a27c", "#8d5a3b"
WINE, ROYAL, LINEN = "#6b2f4f", "#3b4e8c", "#e8e2d0"
# darker companions used only for shadow shapes
WINE_D = "#4a1f37"
ROYAL_D = "#28366a"
LINEN_D = "#c9c2ad"
WATER_D = "#17546a"
TEAL_DD = "#226b67"
FOAM_D = "#7fc4c6"
FIRE_D = "#a8401a"
SKIN_MD = "#b8825e"
# the same colours by the short names of the scene generators, and their own
# shadow companions
N0, N1, N2 = NIGHT, DEEP, WATER
T0, T1, T2 = TEAL_D, TEAL, FOAM
S0, S1, S2, S3 = STONE_D, STONE, STONE_L, STONE_LL
G0, G1, G2 = GOLD_D, GOLD, GOLD_L
F0, F1, F2 = BLOOD, FIRE, FIRE_L
W0, W1, W2 = EARTH_D, EARTH, EARTH_L
P0, P1 = LEAF_D, LEAF
SKIN_SH = SKIN_M
BLUE = ROYAL
WINE_SH, BLUE_SH, LINEN_SH = "#4e2039", "#2b3a6b", "#c9c1aa"


# ------------------------------------------------------------------ documents
def svg_open(w, h, tiny=True):
    """The opening tag of a picture of w x h units."""
    profile = ' version="1.2" baseProfile="tiny"' if tiny else ""
    return f'<svg xmlns="http://www.w3.org/2000/svg"{profile} width="{w}" height="{h}" viewBox="0 0 {w} {h}">'


def document(w, h, parts, tiny=True):
    """A whole picture: the opening tag, the parts one a line, the closing tag."""
    return svg_open(w, h, tiny) + "\n" + "\n".join(parts) + "\n</svg>\n"


def svg_text(w, h, body):
    """A picture around one piece of SVG text."""
    return document(w, h, [body])


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def write_spaced(path, text):
    """Writes a picture built as one string, one element a line."""
    write(path, text.replace("><", ">\n<"))


def element(tag, attrs, extra=""):
    """One element from an ordered dict of attributes; attributes written in
    `extra` (as name="value" text) override those of the same name."""
    a = dict(attrs)
    for k, v in re.findall(r'([\w-]+)="([^"]*)"', extra):
        a[k] = v
    return f"<{tag}" + "".join(f' {k}="{v}"' for k, v in a.items()) + "/>"


# ------------------------------------------------------------------ string helpers
def shape(d, fill, inner=""):
    """A filled shape: base colour, its shadow/highlight shapes, then the outline on top."""
    if fill is None:
        return (f'<path d="{d}" fill="none" stroke="{OUT}" stroke-width="2" '
                f'stroke-linejoin="round" stroke-linecap="round"/>')
    return (f'<path d="{d}" fill="{fill}"/>{inner}'
            f'<path d="{d}" fill="none" stroke="{OUT}" stroke-width="2" '
            f'stroke-linejoin="round" stroke-linecap="round"/>')


def shadow(d, colour):
    return f'<path d="{d}" fill="{colour}"/>'


def hl(d, w=1.5, opacity=0.55):
    return (f'<path d="{d}" fill="none" stroke="#ffffff" stroke-opacity="{opacity}" '
            f'stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>')


def tube(d, colour, outer=8, inner=4):
    """An outlined band following a path (wind streaks, ribbons)."""
    return (f'<path d="{d}" fill="none" stroke="{OUT}" stroke-width="{outer}" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{inner}" stroke-linecap="round" stroke-linejoin="round"/>')


# ------------------------------------------------------------------ Pic
class Pic:
    def __init__(self, size):
        self.size = size
        self.defs = []
        self.body = []
        self._ids = 0

    # --- gradients -------------------------------------------------------
    def glow(self, color, inner=0.8, name='g'):
        """Radial glow fading to opacity 0; returns a fill reference."""
        self._ids += 1
        gid = f'{name}{self._ids}'
        self.defs.append(
            f'<radialGradient id="{gid}" cx="0.5" cy="0.5" r="0.5">'
            f'<stop offset="0" stop-color="{color}" stop-opacity="{inner}"/>'
            f'<stop offset="1" stop-color="{color}" stop-opacity="0"/>'
            f'</radialGradient>')
        return f'url(#{gid})'

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, name='l'):
        """stops: list of (offset, colour, opacity)."""
        self._ids += 1
        gid = f'{name}{self._ids}'
        s = ''.join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>'
                    for o, c, a in stops)
        self.defs.append(
            f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
            f'{s}</linearGradient>')
        return f'url(#{gid})'

    # --- shapes ------------------------------------------------------------
    def raw(self, s):
        self.body.append(s)

    @staticmethod
    def _a(fill, line, extra):
        s = f'fill="{fill}"'
        if line:
            w = '' if 'stroke-width' in extra else ' stroke-width="2"'
            s += f' stroke="{OUT}"{w} stroke-linejoin="round" stroke-linecap="round"'
        else:
            s += ' stroke="none"'
        if extra:
            s += ' ' + extra
        return s

    def path(self, d, fill, line=True, extra=''):
        self.body.append(f'<path d="{d}" {self._a(fill, line, extra)}/>')

    def shade(self, d, fill, extra=''):
        """Shadow or highlight shape: no outline."""
        self.path(d, fill, False, extra)

    def circle(self, cx, cy, r, fill, line=True, extra=''):
        self.body.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" {self._a(fill, line, extra)}/>')

    def ellipse(self, cx, cy, rx, ry, fill, line=True, extra=''):
        self.body.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" {self._a(fill, line, extra)}/>')

    def poly(self, pts, fill, line=True, extra=''):
        self.body.append(f'<polygon points="{pts}" {self._a(fill, line, extra)}/>')

    def line(self, d, color=OUT, width=2, extra=''):
        """Open stroked path (creases, whiskers, ripples)."""
        self.body.append(f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" '
                         f'stroke-linecap="round" stroke-linejoin="round" {extra}/>')

    def tube(self, d, width, color, shadow=None):
        """A round-capped outlined tube along path d (tails, tentacles, snakes)."""
        self.line(d, OUT, width + 4)
        self.line(d, color, width)
        if shadow:
            # thin darker band along the lower edge
            self.line(d, shadow, max(1.5, width * 0.3), 'transform="translate(0.6,%.1f)"' % (width * 0.28))

    def ground(self, cx, cy, rx, ry, op=0.45):
        self.ellipse(cx, cy, rx, ry, NIGHT, False, f'opacity="{op}"')

    def eye(self, cx, cy, r, iris=GOLD, pupil=OUT, dx=-0.3, slit=False):
        self.circle(cx, cy, r, iris)
        if slit:
            self.ellipse(cx + dx * r, cy, r * 0.28, r * 0.8, pupil, False)
        else:
            self.circle(cx + dx * r, cy, r * 0.5, pupil, False)
        self.circle(cx - r * 0.35, cy - r * 0.38, max(0.9, r * 0.22), '#ffffff', False)

    def g(self, transform):
        self.body.append(f'<g transform="{transform}">')

    def end(self):
        self.body.append('</g>')

    def svg(self):
        defs = ['<defs>\n' + '\n'.join(self.defs) + '\n</defs>'] if self.defs else []
        return document(self.size, self.size, defs + self.body)

    def save(self, rel):
        """Writes the picture to assets/art/<rel>."""
        write(art_path(rel), self.svg())


# ------------------------------------------------------------------ Svg
def fmt(v):
    if isinstance(v, float):
        s = "%.2f" % v
        s = s.rstrip("0").rstrip(".")
        return "0" if s == "-0" else s
    return str(v)


def pts(seq):
    return " ".join("%s,%s" % (fmt(float(x)), fmt(float(y))) for x, y in seq)


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.scales = [1.0]
        self.ids = set()

    # --- raw ---------------------------------------------------------
    def el(self, tag, text=None, **a):
        attrs = " ".join('%s="%s"' % (k.rstrip("_").replace("_", "-"), fmt(v)) for k, v in a.items() if v is not None)
        if text is None:
            self.body.append("<%s %s/>" % (tag, attrs))
        else:
            self.body.append("<%s %s>%s</%s>" % (tag, attrs, text, tag))

    @property
    def sw(self):
        return 2.0 / self.scales[-1]

    def line_attrs(self, a, outline):
        if outline:
            a.setdefault("stroke", OUT)
            a.setdefault("stroke_width", self.sw)
            a.setdefault("stroke_linejoin", "round")
            a.setdefault("stroke_linecap", "round")
        return a

    # --- groups ------------------------------------------------------
    def push(self, tx=0, ty=0, s=1.0, rot=0, flip=False, opacity=None):
        t = "translate(%s,%s)" % (fmt(float(tx)), fmt(float(ty)))
        if rot:
            t += " rotate(%s)" % fmt(float(rot))
        if s != 1.0 or flip:
            t += " scale(%s,%s)" % (fmt(float(-s if flip else s)), fmt(float(s)))
        op = ' opacity="%s"' % fmt(float(opacity)) if opacity is not None else ""
        self.body.append('<g transform="%s"%s>' % (t, op))
        self.scales.append(self.scales[-1] * s)

    def pop(self):
        self.body.append("</g>")
        self.scales.pop()

    # --- gradients ---------------------------------------------------
    def lin(self, gid, x1, y1, x2, y2, stops):
        assert gid not in self.ids
        self.ids.add(gid)
        st = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (fmt(float(o)), c, fmt(float(op)))
                     for o, c, op in [(s + (1,))[:3] for s in stops])
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, fmt(float(x1)), fmt(float(y1)), fmt(float(x2)), fmt(float(y2)), st))
        return "url(#%s)" % gid

    def rad(self, gid, cx, cy, r, stops):
        assert gid not in self.ids
        self.ids.add(gid)
        st = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (fmt(float(o)), c, fmt(float(op)))
                     for o, c, op in [(s + (1,))[:3] for s in stops])
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                         % (gid, fmt(float(cx)), fmt(float(cy)), fmt(float(r)), st))
        return "url(#%s)" % gid

    def glow(self, gid, cx, cy, r, color, op=0.8):
        g = self.rad(gid, cx, cy, r, [(0, color, op), (1, color, 0)])
        self.el("circle", cx=float(cx), cy=float(cy), r=float(r), fill=g)

    # --- shapes (outline=True draws the standard outline) --------------
    def rect(self, x, y, w, h, fill, outline=True, rx=None, **a):
        self.el("rect", x=float(x), y=float(y), width=float(w), height=float(h), rx=rx, fill=fill,
                **self.line_attrs(a, outline))

    def circle(self, cx, cy, r, fill, outline=True, **a):
        self.el("circle", cx=float(cx), cy=float(cy), r=float(r), fill=fill, **self.line_attrs(a, outline))

    def ellipse(self, cx, cy, rx, ry, fill, outline=True, **a):
        self.el("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), fill=fill, **self.line_attrs(a, outline))

    def poly(self, points, fill, outline=True, **a):
        self.el("polygon", points=pts(points), fill=fill, **self.line_attrs(a, outline))

    def path(self, d, fill, outline=True, **a):
        self.el("path", d=d, fill=fill, **self.line_attrs(a, outline))

    def line(self, x1, y1, x2, y2, color=OUT, width=None, **a):
        a.setdefault("stroke_linecap", "round")
        self.el("line", x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2), stroke=color,
                stroke_width=float(width if width is not None else self.sw), **a)

    def polyline(self, points, color=OUT, width=None, **a):
        a.setdefault("stroke_linecap", "round")
        a.setdefault("stroke_linejoin", "round")
        self.el("polyline", points=pts(points), fill="none", stroke=color,
                stroke_width=float(width if width is not None else self.sw), **a)

    def limb(self, points, width, fill, shade=None):
        """A rounded limb or pole with the standard outline on both sides."""
        self.polyline(points, OUT, width + 2 * self.sw)
        self.polyline(points, fill, width)
        if shade:
            off = [(x + width * 0.22, y) for x, y in points]
            self.polyline(off, shade, width * 0.4)

    def shaded(self, d, fill, shadow_d=None, shadow=None, hi_d=None, hi=None):
        """Filled shape, its shadow shape and highlight, then the outline on top."""
        self.path(d, fill, outline=False)
        if shadow_d:
            self.path(shadow_d, shadow, outline=False)
        if hi_d:
            self.path(hi_d, hi, outline=False)
        self.path(d, "none")

    def text(self, x, y, s, size, fill, family="IPAPMincho", anchor="middle", **a):
        self.el("text", s, x=float(x), y=float(y), font_family=family, font_size=float(size), fill=fill,
                text_anchor=anchor, **a)

    # --- output -------------------------------------------------------
    def save(self, rel):
        defs = ["<defs>" + "".join(self.defs) + "</defs>"] if self.defs else []
        write(art_path(rel), document(self.w, self.h, defs + self.body))
        n = sum(1 for b in self.body if not b.startswith("<g") and not b.startswith("</g"))
        print("%-28s %4d shapes" % (rel, n))


def star(cx, cy, r1, r2, n=5, rot=-90):
    p = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180.0 / n)
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return p
