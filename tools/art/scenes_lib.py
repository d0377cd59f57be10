"""Small SVG builder shared by the scene, title and story generators.

Everything is drawn in the picture's own units; the outline is always
#1a1d24 at width 2 on screen, also inside scaled groups.
"""
import math
import os

OUT = "#1a1d24"
# palette
N0, N1, N2 = "#0b1f33", "#123a5a", "#1f6f8b"
T0, T1, T2 = "#2f8f8a", "#3fa7a3", "#a8e0e0"
S0, S1, S2, S3 = "#2e3338", "#5b646b", "#8a949a", "#c3c9cc"
G0, G1, G2 = "#b07d12", "#e0a526", "#f4d27a"
F0, F1, F2 = "#8c2a12", "#d9531e", "#f08a3c"
W0, W1, W2 = "#4a3222", "#7a5336", "#a97c50"
P0, P1 = "#2f5e34", "#5c9a4a"
SKIN, SKIN_SH = "#f1c9a5", "#d9a27c"
WINE, BLUE, LINEN = "#6b2f4f", "#3b4e8c", "#e8e2d0"
WINE_SH, BLUE_SH, LINEN_SH = "#4e2039", "#2b3a6b", "#c9c1aa"

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art")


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
        path = os.path.join(ART, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        out = ['<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="%d" height="%d" viewBox="0 0 %d %d">'
               % (self.w, self.h, self.w, self.h)]
        if self.defs:
            out.append("<defs>" + "".join(self.defs) + "</defs>")
        out += self.body
        out.append("</svg>\n")
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(out))
        n = sum(1 for b in self.body if not b.startswith("<g") and not b.startswith("</g"))
        print("%-28s %4d shapes" % (rel, n))


def star(cx, cy, r1, r2, n=5, rot=-90):
    p = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180.0 / n)
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return p
