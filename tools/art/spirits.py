#!/usr/bin/env python3
"""Draws the spirit pictures (assets/art/spirits/spiritNN.svg), 120 x 120.

A spirit is the ghost of what the hero fought: a figure of light on a
radial glow, its body fading out downwards into a wispy tail, its outline
half transparent.  Same outline colour and upper-left light as the rest of
the game's art; glows are radial gradients fading to opacity 0.

    python3 tools/art/spirits.py        (writes into assets/art/spirits/)
"""
import math
import os

from svgkit import INK, document, element as _element, write

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art", "spirits")


class Pic:
    def __init__(self, key):
        self.key, self.defs, self.body, self.n = key, [], [], 0

    def _id(self):
        self.n += 1
        return f"s{self.key}g{self.n}"

    def lin(self, c1, o1, c2, o2, y1=0.1, y2=1.0, x1=0.0, x2=0.0):
        i = self._id()
        self.defs.append(
            f'<linearGradient id="{i}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{c1}" stop-opacity="{o1}"/>'
            f'<stop offset="1" stop-color="{c2}" stop-opacity="{o2}"/></linearGradient>')
        return f"url(#{i})"

    def rad(self, col, o=0.6, mid=0.45, core=None):
        i = self._id()
        inner = core or col
        self.defs.append(
            f'<radialGradient id="{i}" cx="0.5" cy="0.5" r="0.5">'
            f'<stop offset="0" stop-color="{inner}" stop-opacity="{o}"/>'
            f'<stop offset="{mid}" stop-color="{col}" stop-opacity="{o * 0.45:.3f}"/>'
            f'<stop offset="1" stop-color="{col}" stop-opacity="0"/></radialGradient>')
        return f"url(#{i})"

    def add(self, *items):
        self.body.extend(items)

    def glow(self, cx, cy, r, col, o=0.6, core=None):
        if r >= 50:  # the aura behind the whole spirit reads stronger on the dark panels
            o = min(0.8, o * 1.3)
        self.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{self.rad(col, o, core=core)}"/>')

    def fade(self, col, top=0.85, y1=0.35, y2=1.0):
        """Fill that fades out towards the bottom of the shape."""
        return self.lin(col, top, col, 0.0, y1, y2)

    def fade_line(self, y1=0.4, y2=1.0, o=0.7):
        return self.lin(INK, o, INK, 0.0, y1, y2)

    def svg(self):
        return document(120, 120, [f'<defs>{"".join(self.defs)}</defs>'] + self.body, tiny=False)


def line_attrs(stroke=INK, op=0.7, w=2):
    return (f' stroke="{stroke}" stroke-opacity="{op}" stroke-width="{w}"'
            ' stroke-linejoin="round" stroke-linecap="round"')


def element(tag, attrs, fill, line, op, stroke, sop, w, extra):
    a = dict(attrs)
    a["fill"] = fill
    if op is not None:
        a["fill-opacity"] = op
    if line:
        a.update({"stroke": stroke, "stroke-opacity": sop, "stroke-width": w,
                  "stroke-linejoin": "round", "stroke-linecap": "round"})
    return _element(tag, a, extra)


def P(d, fill, line=True, op=None, stroke=INK, sop=0.7, w=2, extra=""):
    return element("path", {"d": d}, fill, line, op, stroke, sop, w, extra)


def E(cx, cy, rx, ry, fill, line=True, op=None, stroke=INK, sop=0.7, extra=""):
    return element("ellipse", {"cx": cx, "cy": cy, "rx": rx, "ry": ry}, fill, line, op, stroke, sop, 2, extra)


def C(cx, cy, r, fill, line=True, op=None, stroke=INK, sop=0.7, extra=""):
    return E(cx, cy, r, r, fill, line, op, stroke, sop, extra)


def L(d, col, w=2, op=1.0):
    """An open stroke (details, highlights)."""
    return f'<path d="{d}" fill="none"' + line_attrs(col, op, w) + "/>"


def star(x, y, s, col="#ffffff", op=0.9):
    return (f'<path d="M{x},{y - s} Q{x},{y} {x + s},{y} Q{x},{y} {x},{y + s} Q{x},{y} {x - s},{y} '
            f'Q{x},{y} {x},{y - s} Z" fill="{col}" fill-opacity="{op}"/>')


def motes(p, pts, col, core="#ffffff"):
    for x, y, r in pts:
        p.glow(x, y, r * 3.2, col, 0.7)
        p.add(C(x, y, r, core, line=False, op=0.9))


def glow_eyes(p, cx, cy, dx, col, r=2.2, socket=True):
    for x in (cx - dx, cx + dx):
        if socket:
            p.add(E(x, cy, r + 1.6, r + 2.2, "#0b1f33", line=False, op=0.75))
        p.glow(x, cy, r * 3, col, 0.8)
        p.add(E(x, cy, r, r * 1.25, col, line=False))
        p.add(C(x - r * 0.35, cy - r * 0.4, r * 0.35, "#ffffff", line=False))


# Shared ghost torso: shoulders around y = 54, wisps trailing to y ~ 112.
TORSO = ("M38,62 C42,55 50,52 60,52 C70,52 78,55 82,62 C87,72 85,84 79,94 C77,100 75,106 71,111 "
         "C69,105 67,103 65,107 C62,112 58,113 56,107 C54,102 50,104 47,109 C43,104 42,98 42,92 "
         "C36,84 33,72 38,62 Z")
TORSO_SHADE = ("M70,53 C76,55 80,58 82,62 C87,72 85,84 79,94 C77,100 75,106 71,111 C69,105 68,100 70,94 "
               "C75,84 76,70 70,53 Z")


def torso(p, col, dark, top=0.8, d=TORSO, shade=TORSO_SHADE):
    p.add(P(d, p.fade(col, top, 0.35, 1.0), stroke=INK, sop=1, extra=f' stroke="{p.fade_line()}"'))
    p.add(P(shade, p.fade(dark, 0.7, 0.3, 1.0), line=False))


def head(p, cx, cy, r, col, dark, op=0.9):
    p.add(C(cx, cy, r, col, op=op))
    p.add(P(f"M{cx + r * 0.2},{cy - r * 0.98} A{r},{r} 0 0 1 {cx + r * 0.3},{cy + r * 0.95} "
            f"A{r * 1.1},{r * 1.1} 0 0 0 {cx + r * 0.2},{cy - r * 0.98} Z", dark, line=False, op=0.55))


# ------------------------------------------------------------------ spirits

def spirit03():
    """Will-o'-wisp: a teal flame with a small face, trailing motes."""
    p = Pic("03")
    p.glow(60, 58, 56, "#3fa7a3", 0.55, core="#a8e0e0")
    flame = ("M60,16 C64,26 72,24 74,32 C80,30 84,38 82,46 C90,54 88,72 78,82 C70,90 50,90 42,82 "
             "C32,72 30,56 38,46 C36,40 40,34 46,34 C46,26 54,26 56,20 C58,24 59,20 60,16 Z")
    p.add(P(flame, p.lin("#a8e0e0", 0.9, "#2f8f8a", 0.75, 0, 1)))
    p.add(P("M74,32 C80,30 84,38 82,46 C90,54 88,72 78,82 C72,88 64,89 58,88 C70,84 80,72 78,58 "
            "C77,50 74,44 74,32 Z", "#1f6f8b", line=False, op=0.55))
    p.add(P("M60,38 C66,44 74,50 72,64 C70,76 50,76 48,64 C46,54 54,50 60,38 Z", "#a8e0e0", line=False, op=0.85))
    p.add(P("M60,50 C64,56 66,60 64,68 C62,72 58,72 56,68 C54,62 58,58 60,50 Z", "#ffffff", line=False, op=0.9))
    # face
    for x in (53, 67):
        p.add(E(x, 62, 2.6, 3.6, "#0b1f33", line=False))
        p.add(C(x - 0.8, 60.6, 0.9, "#ffffff", line=False))
    p.add(P("M56,70 Q60,73.5 64,70 Q60,71.5 56,70 Z", "#0b1f33", line=False))
    # trailing tail and small wisps
    p.add(P("M44,84 C40,94 34,100 24,104 C32,98 34,92 36,86 Z", p.fade("#3fa7a3", 0.7, 0, 1), line=False))
    p.add(P("M76,84 C82,92 90,96 98,96 C90,92 86,88 84,82 Z", p.fade("#3fa7a3", 0.6, 0, 1), line=False))
    motes(p, [(24, 34, 2.2), (96, 30, 1.8), (20, 80, 1.6), (100, 70, 2.4), (34, 104, 1.4), (88, 104, 1.2)],
          "#3fa7a3", "#a8e0e0")
    p.add(star(30, 22, 3.5, "#a8e0e0"), star(92, 50, 3, "#ffffff", 0.8))
    return p.svg()


def spirit06():
    """Manifestation of mercy: a veiled maiden of warm light holding a small flame."""
    p = Pic("06")
    p.glow(60, 56, 58, "#f4d27a", 0.5, core="#fff6da")
    # halo
    p.add(E(60, 20, 17, 5, "none", line=False, extra=' stroke="#f4d27a" stroke-width="3" stroke-opacity="0.9"'))
    # veil behind
    p.add(P("M60,18 C44,18 36,30 36,44 C36,60 30,76 26,98 C40,94 46,100 60,104 C74,100 80,94 94,98 "
            "C90,76 84,60 84,44 C84,30 76,18 60,18 Z", p.fade("#e8e2d0", 0.75, 0.3, 1.0),
            stroke=INK, sop=1, extra=f' stroke="{p.fade_line(0.5)}"'))
    p.add(P("M72,22 C80,28 84,36 84,44 C84,60 90,76 94,98 C90,97 86,97 82,98 C82,76 80,60 78,44 "
            "C78,34 76,28 72,22 Z", "#c9b98a", line=False, op=0.5))
    torso(p, "#f4d27a", "#e0a526")
    # face
    p.add(E(60, 40, 10.5, 12, "#fff3dc", op=0.95))
    p.add(P("M63,28.5 C68,31 70.5,35 70.5,40 C70.5,46 67,51 62,52 C65,48 66,44 66,40 C66,35 65,31 63,28.5 Z",
            "#e6c8a0", line=False, op=0.6))
    p.add(L("M53,41 Q56,43 58.5,41 M61.5,41 Q64,43 67,41", "#6b4a2a", 1.6))
    p.add(L("M57.5,47.5 Q60,49 62.5,47.5", "#b0604a", 1.4))
    p.add(E(54.5, 45, 2.2, 1.2, "#e58f7f", line=False, op=0.45), E(65.5, 45, 2.2, 1.2, "#e58f7f", line=False, op=0.45))
    # hair parting under the veil
    p.add(P("M50,36 C50,30 54,28 60,28 C66,28 70,30 70,36 C66,32 62,31 60,31 C58,31 54,32 50,36 Z", "#e0a526", op=0.9))
    p.add(P("M49,30 C52,25 56,24 60,24 C64,24 68,25 71,30", "none", extra=line_attrs(INK, 0.7)))
    # cupped hands holding a flame
    p.add(P("M46,78 C48,72 54,70 60,72 C66,70 72,72 74,78 C70,84 50,84 46,78 Z", "#fff3dc", op=0.9))
    p.add(L("M60,72 L60,80", INK, 1.4, 0.5))
    p.glow(60, 66, 16, "#f4d27a", 0.95, core="#ffffff")
    p.add(P("M60,56 C64,62 66,66 63,71 C61,73 59,73 57,71 C54,66 57,62 60,56 Z", "#ffffff", line=False, op=0.95))
    p.add(P("M40,60 C42,66 44,72 46,78 M80,60 C78,66 76,72 74,78", "none", extra=line_attrs(INK, 0.5)))
    p.add(star(22, 30, 4, "#fff6da"), star(98, 40, 3.5, "#fff6da"), star(94, 84, 3, "#f4d27a"),
          star(26, 76, 2.6, "#f4d27a"))
    return p.svg()


def spirit07():
    """Manifestation of passion: a fiery figure with blazing hair, arms flung wide."""
    p = Pic("07")
    p.glow(60, 56, 58, "#f08a3c", 0.55, core="#f4d27a")
    # arms flung up and out
    for d in ("M42,62 C34,56 26,46 20,34 C18,30 22,28 24,31 C30,42 38,50 46,55 Z",):
        p.add(P(d, p.lin("#f08a3c", 0.9, "#d9531e", 0.7, 0, 1)))
        p.add(P("M78,62 C86,56 94,46 100,34 C102,30 98,28 96,31 C90,42 82,50 74,55 Z",
                p.lin("#d9531e", 0.85, "#8c2a12", 0.7, 0, 1)))
    p.add(P("M20,34 C14,28 16,20 20,16 C20,22 24,24 26,28 Z", "#f4d27a", line=False, op=0.8))
    p.add(P("M100,34 C106,28 104,20 100,16 C100,22 96,24 94,28 Z", "#f4d27a", line=False, op=0.8))
    torso(p, "#d9531e", "#8c2a12", 0.9)
    # blazing hair
    hair = ("M44,44 C38,36 40,24 46,18 C46,24 48,26 50,26 C50,18 56,12 62,8 C60,16 64,20 66,22 "
            "C68,16 74,14 78,16 C74,20 76,26 78,32 C80,38 78,44 76,48 Z")
    p.add(P(hair, p.lin("#f4d27a", 0.95, "#d9531e", 0.9, 0, 1)))
    p.add(P("M66,22 C68,16 74,14 78,16 C74,20 76,26 78,32 C80,38 78,44 76,48 L70,46 C74,38 72,28 66,22 Z",
            "#d9531e", line=False, op=0.7))
    head(p, 60, 40, 11, "#f7b67a", "#d9531e", 0.95)
    # fierce eyes and an open shout
    for x, s in ((55, 1), (65, -1)):
        p.add(P(f"M{x - 3 * s},{37} L{x + 3 * s},{39}", "none", extra=line_attrs(INK, 0.9)))
        p.add(E(x, 41.5, 1.8, 2.2, "#ffffff", line=False))
        p.glow(x, 41.5, 5, "#f4d27a", 0.7)
    p.add(E(60, 47.5, 3, 2.2, "#8c2a12", op=0.95))
    # heart flame in the chest
    p.glow(60, 70, 14, "#f4d27a", 0.9, core="#ffffff")
    p.add(P("M60,78 C52,72 50,66 54,62 C57,60 59,62 60,64 C61,62 63,60 66,62 C70,66 68,72 60,78 Z",
            "#f4d27a", op=0.95, sop=0.6))
    p.add(P("M60,74 C56,70 55,67 57,65 C58.5,64.5 59.5,65.5 60,67 Z", "#ffffff", line=False, op=0.9))
    # sparks rising
    for x, y, r in ((30, 60, 1.6), (88, 64, 1.8), (40, 16, 1.4), (84, 10, 1.2), (96, 80, 1.2), (24, 86, 1.4)):
        p.glow(x, y, r * 3, "#f08a3c", 0.8)
        p.add(C(x, y, r, "#f4d27a", line=False))
    return p.svg()


def spirit08():
    """Manifestation of the mind: a meditating figure with a third eye and orbiting rings."""
    p = Pic("08")
    p.glow(60, 54, 58, "#3b4e8c", 0.65, core="#a8e0e0")
    # rear half of the orbits
    p.add(E(60, 38, 34, 10, "none", line=False, extra=' stroke="#a8e0e0" stroke-width="2" stroke-opacity="0.45"'
            ' transform="rotate(-15 60 38)"'))
    p.add(E(60, 38, 30, 8, "none", line=False, extra=' stroke="#a8e0e0" stroke-width="2" stroke-opacity="0.35"'
            ' transform="rotate(20 60 38)"'))
    # crossed legs, seated, fading
    p.add(P("M30,96 C30,86 42,82 60,84 C78,82 90,86 90,96 C82,102 70,100 60,98 C50,100 38,102 30,96 Z",
            p.fade("#3b4e8c", 0.8, 0, 1.2), stroke=INK, sop=1, extra=f' stroke="{p.fade_line(0.2, 1.2)}"'))
    body = ("M40,62 C44,55 52,52 60,52 C68,52 76,55 80,62 C84,70 84,80 82,88 C74,92 46,92 38,88 "
            "C36,80 36,70 40,62 Z")
    p.add(P(body, p.lin("#5f73b8", 0.9, "#3b4e8c", 0.75, 0, 1)))
    p.add(P("M70,53 C76,55 80,58 80,62 C84,70 84,80 82,88 C79,89 76,90 72,90 C76,80 76,66 70,53 Z",
            "#243268", line=False, op=0.6))
    # hands resting together in the lap, palms up
    p.add(P("M46,84 C50,78 56,78 60,82 C64,78 70,78 74,84 C68,88 52,88 46,84 Z", "#c9d6f0", op=0.9))
    p.add(L("M42,66 C42,74 44,80 48,82 M78,66 C78,74 76,80 72,82", INK, 2, 0.5))
    head(p, 60, 38, 12, "#c9d6f0", "#3b4e8c", 0.92)
    # closed eyes, serene
    p.add(L("M52,41 Q54.5,43 57,41 M63,41 Q65.5,43 68,41", INK, 1.6, 0.8))
    p.add(L("M58,47 Q60,48 62,47", INK, 1.4, 0.6))
    # third eye
    p.glow(60, 32, 9, "#a8e0e0", 0.95, core="#ffffff")
    p.add(P("M55,32 Q60,27.5 65,32 Q60,36.5 55,32 Z", "#ffffff", sop=0.8))
    p.add(C(60, 32, 1.8, "#1f6f8b", line=False))
    # front half of the orbits with beads of light
    p.add(P("M26,47 A34,10 -15 0 0 94,29", "none", extra=' transform="rotate(0)"' + line_attrs("#a8e0e0", 0.9)))
    for x, y, r, c in ((27, 47, 3.2, "#f4d27a"), (93, 28, 2.6, "#a8e0e0"), (36, 24, 2.4, "#ffffff"),
                       (86, 52, 2.8, "#f4d27a")):
        p.glow(x, y, r * 3, c, 0.8)
        p.add(C(x, y, r, c, sop=0.5))
    p.add(star(18, 80, 3, "#a8e0e0"), star(102, 84, 3.4, "#a8e0e0"), star(100, 12, 2.6, "#ffffff"))
    return p.svg()


def spirit14():
    """Nymph: a slender girl of green light with long flowing hair and leafy wings."""
    p = Pic("14")
    p.glow(60, 56, 58, "#5c9a4a", 0.5, core="#a8e0e0")
    # wings like leaves of light
    for d, o in (("M56,60 C40,40 20,36 12,44 C20,54 36,62 54,66 Z", 0.55),
                 ("M56,66 C40,72 24,82 22,92 C34,92 48,80 56,70 Z", 0.45),
                 ("M64,60 C80,40 100,36 108,44 C100,54 84,62 66,66 Z", 0.55),
                 ("M64,66 C80,72 96,82 98,92 C86,92 72,80 64,70 Z", 0.45)):
        p.add(P(d, "#a8e0e0", op=o, sop=0.5))
    p.add(L("M54,64 C40,56 28,48 16,45 M104,45 C92,48 80,56 66,64", "#ffffff", 1.4, 0.6))
    # long hair streaming to the right behind
    p.add(P("M50,30 C52,20 68,18 72,28 C78,40 82,54 92,66 C84,68 76,62 72,56 C70,48 66,40 60,36 Z",
            p.lin("#5c9a4a", 0.9, "#2f5e34", 0.7, 0, 1)))
    slim = ("M50,62 C52,56 56,54 60,54 C64,54 68,56 70,62 C72,72 70,84 68,92 C66,100 68,106 64,112 "
            "C62,106 60,106 58,110 C56,104 52,100 52,92 C50,84 48,72 50,62 Z")
    p.add(P(slim, p.fade("#a8e0e0", 0.85, 0.3, 1.0), stroke=INK, sop=1, extra=f' stroke="{p.fade_line()}"'))
    p.add(P("M64,55 C68,57 70,60 70,62 C72,72 70,84 68,92 C67,96 67,100 66,104 C65,94 66,86 66,78 "
            "C67,70 66,62 64,55 Z", "#5c9a4a", line=False, op=0.4))
    # leaf dress
    p.add(P("M50,64 C54,70 58,72 60,70 C62,72 66,70 70,64 C70,76 66,84 60,86 C54,84 50,76 50,64 Z",
            p.lin("#5c9a4a", 0.9, "#2f5e34", 0.2, 0, 1), sop=0.6))
    p.add(L("M60,70 L60,84", "#2f5e34", 1.4, 0.6))
    head(p, 60, 42, 10, "#dff3e4", "#5c9a4a", 0.95)
    p.add(E(56, 43, 1.5, 2.2, "#1f6f8b", line=False), E(64, 43, 1.5, 2.2, "#1f6f8b", line=False))
    p.add(C(55.5, 42, 0.6, "#ffffff", line=False), C(63.5, 42, 0.6, "#ffffff", line=False))
    p.add(L("M58,48 Q60,49.3 62,48", "#2f5e34", 1.3, 0.8))
    # fringe and a flower
    p.add(P("M50,42 C48,32 54,28 60,28 C68,28 72,34 70,42 C66,36 62,34 58,36 C56,38 52,40 50,42 Z",
            "#5c9a4a", op=0.95))
    for a in range(5):
        ang = a * 72 * math.pi / 180
        p.add(E(49 + 3 * math.cos(ang), 33 + 3 * math.sin(ang), 2.2, 2.2, "#f4d27a" if a % 2 else "#ffffff",
                line=False, op=0.95))
    p.add(C(49, 33, 1.6, "#e0a526", line=False))
    p.add(star(30, 24, 3, "#a8e0e0"), star(92, 22, 3.4, "#ffffff"), star(86, 104, 2.6, "#a8e0e0"))
    motes(p, [(20, 64, 1.6), (100, 64, 1.6), (40, 104, 1.4)], "#5c9a4a", "#dff3e4")
    return p.svg()


# -------------------------------------------------------------- bandits

GHOST = "#a8c8d4"      # pale spectral body of the fallen
GHOST_SH = "#5f8899"


def bandit_base(p, glow_col, body=GHOST, shade=GHOST_SH, core="#a8e0e0"):
    p.glow(60, 58, 58, glow_col, 0.5, core=core)
    torso(p, body, shade)


def spirit15():
    """Thief: a hooded, masked ghost with a dagger."""
    p = Pic("15")
    bandit_base(p, "#3fa7a3")
    # dagger arm
    p.add(P("M78,62 C86,66 90,72 92,78 L86,80 C84,74 80,70 76,68 Z", p.fade(GHOST, 0.85, 0, 1.2)))
    p.add(P("M88,78 L96,56 L98,57 L92,79 Z", "#e8f4f4", op=0.95, sop=0.8))
    p.add(P("M84,79 L94,82", "none", extra=line_attrs("#b07d12", 1, 3)))
    p.add(L("M95.5,60 L91,75", "#ffffff", 1, 0.9))
    # hood
    p.add(P("M40,58 C36,40 44,22 60,20 C76,22 84,40 80,58 C74,62 46,62 40,58 Z", p.lin("#7fa3b3", 0.92, "#5f8899", 0.85, 0, 1)))
    p.add(P("M66,21 C76,26 82,40 80,58 C78,59 76,60 73,60 C76,46 74,30 66,21 Z", "#3d6272", line=False, op=0.6))
    p.add(P("M46,56 C44,42 50,32 60,32 C70,32 76,42 74,56 Z", "#0b1f33", op=0.85, sop=0.6))
    # mask over the lower face
    p.add(P("M46,46 C52,48 68,48 74,46 C74,52 70,57 60,58 C50,57 46,52 46,46 Z", "#3d6272", op=0.95))
    p.add(P("M74,46 C74,52 70,57 60,58 C66,55 68,51 68,47 Z", "#24404c", line=False, op=0.9))
    p.add(L("M50,50 C56,52 64,52 70,50 M53,54 C57,55 63,55 67,54", "#5f8899", 1.4, 0.9))
    glow_eyes(p, 60, 41, 6, "#f4d27a", 1.8, socket=False)
    p.add(star(24, 30, 3, "#a8e0e0"), star(22, 84, 2.4, "#ffffff"))
    return p.svg()


def spirit16():
    """Slaughterer: a hulking ghost raising a great cleaver, red-eyed."""
    p = Pic("16")
    p.glow(60, 58, 58, "#8c2a12", 0.6, core="#d9531e")
    big = ("M30,64 C34,52 46,48 60,48 C74,48 86,52 90,64 C94,76 88,88 80,96 C78,102 74,108 70,112 "
           "C68,106 64,104 62,108 C60,112 56,112 54,106 C52,102 48,104 44,110 C40,104 40,98 40,94 "
           "C32,86 26,76 30,64 Z")
    shade = "M74,49 C82,52 88,56 90,64 C94,76 88,88 80,96 C78,102 74,108 70,112 C70,104 72,98 76,90 C82,80 82,62 74,49 Z"
    torso(p, "#b9a0a0", "#6e4a4a", 0.88, big, shade)
    # raised arm with a cleaver
    p.add(P("M80,58 C88,52 92,42 92,32 L84,30 C84,40 80,46 74,50 Z", p.lin("#b9a0a0", 0.9, "#b9a0a0", 0.6, 0, 1)))
    p.add(P("M84,34 L84,8 C94,8 106,14 108,24 C100,26 94,30 92,34 Z", p.lin("#e8e2d0", 0.95, "#8a949a", 0.85, 0, 1)))
    p.add(P("M84,34 L84,8 C88,8 90,9 92,10 L92,34 Z", "#5b646b", line=False, op=0.5))
    p.add(P("M96,14 C102,16 106,19 107,23", "none", extra=line_attrs("#8c2a12", 0.9, 2.4)))
    p.add(C(88, 14, 1.8, "#2e3338", line=False))
    p.add(P("M85,34 L91,34 L91,44 L85,44 Z", "#4a3222", sop=0.7))
    # spiked pauldron
    p.add(P("M28,66 C26,56 34,48 44,50 C48,56 46,64 40,68 Z", "#8a949a", op=0.9))
    p.add(P("M30,54 L22,46 L34,50 Z M38,50 L36,40 L44,49 Z", "#c3c9cc", op=0.95, sop=0.6))
    # small brutish head sunk into the shoulders
    head(p, 60, 40, 11, "#c9b0b0", "#6e4a4a", 0.95)
    p.add(P("M49,34 L57,38 M71,34 L63,38", "none", extra=line_attrs(INK, 0.9)))
    glow_eyes(p, 60, 40, 5, "#f08a3c", 1.7)
    p.add(P("M54,46 L56,48.5 L58,46 L60,48.5 L62,46 L64,48.5 L66,46 C64,51 56,51 54,46 Z", "#ffffff", op=0.85, sop=0.8))
    # blood-red drips of light
    for x, y in ((30, 90), (94, 86), (22, 30)):
        p.glow(x, y, 6, "#d9531e", 0.6)
    return p.svg()


def spirit17():
    """Thief hiding behind a round shield: only eyes, fingers and a blade peek out."""
    p = Pic("17")
    p.glow(60, 58, 58, "#3fa7a3", 0.5, core="#a8e0e0")
    # head peeking over the rim
    p.add(P("M40,44 C40,28 48,20 60,20 C72,20 80,28 80,44 Z", p.lin("#7fa3b3", 0.92, "#5f8899", 0.9, 0, 1)))
    p.add(P("M66,21 C74,24 80,32 80,44 L74,44 C74,34 72,26 66,21 Z", "#3d6272", line=False, op=0.6))
    p.add(P("M46,44 C46,36 52,31 60,31 C68,31 74,36 74,44 Z", "#0b1f33", op=0.85, sop=0.6))
    glow_eyes(p, 60, 39, 6.5, "#f4d27a", 1.8, socket=False)
    # dagger poking out at the side
    p.add(P("M86,70 L104,52 L106,54 L90,74 Z", "#e8f4f4", op=0.95, sop=0.8))
    p.add(L("M102,56 L90,69", "#ffffff", 1, 0.9))
    # wispy tail below the shield
    p.add(P("M44,96 C46,104 50,110 54,112 C56,106 58,106 60,110 C62,106 66,106 68,112 C72,108 74,102 76,96 Z",
            p.fade(GHOST, 0.7, 0, 1), line=False))
    # round shield
    p.add(C(60, 72, 30, p.lin("#a97c50", 0.9, "#7a5336", 0.85, 0, 1)))
    p.add(P("M60,42 A30,30 0 0 1 60,102 A24,30 0 0 0 60,42 Z", "#4a3222", line=False, op=0.5))
    for d in ("M44,47 L44,97", "M60,42 L60,102", "M76,47 L76,97"):
        p.add(L(d, INK, 1.6, 0.45))
    p.add(C(60, 72, 26, "none", line=False, extra=line_attrs("#8a949a", 0.9, 2.6)))
    p.add(C(60, 72, 7.5, "#c3c9cc", op=0.95))
    p.add(C(58, 70, 2.4, "#ffffff", line=False, op=0.8))
    for a, b in ((36, 58), (84, 58), (36, 86), (84, 86)):
        p.add(C(a, b, 1.6, "#c3c9cc", line=False))
    # fingers gripping the rim
    for x in (42, 46.5, 51):
        p.add(E(x, 46, 2.6, 3.4, "#bcd6de", op=0.95, extra=f' transform="rotate(-30 {x} 46)"'))
    p.add(star(20, 30, 3, "#a8e0e0"), star(100, 100, 2.6, "#ffffff"))
    return p.svg()


def spirit18():
    """Fallen swordsman: a ghost in a torn cape gripping a broken sword."""
    p = Pic("18")
    p.glow(60, 58, 58, "#1f6f8b", 0.6, core="#a8e0e0")
    # torn cape behind
    p.add(P("M36,58 C30,72 26,90 20,104 L28,98 L32,108 L38,96 L44,104 L46,90 L80,90 L82,104 L88,96 "
            "L92,108 L96,98 L100,104 C94,90 90,72 84,58 Z", p.fade("#3b4e8c", 0.8, 0.2, 1.0),
            stroke=INK, sop=1, extra=f' stroke="{p.fade_line(0.2)}"'))
    bandit_base(p, "#1f6f8b")
    # chest armour with a crack
    p.add(P("M46,58 C50,56 70,56 74,58 C76,66 74,74 70,78 L50,78 C46,74 44,66 46,58 Z",
            p.lin("#c3c9cc", 0.85, "#8a949a", 0.5, 0, 1), sop=0.6))
    p.add(L("M62,58 L58,64 L63,68 L59,74", INK, 1.4, 0.7))
    # arm and broken sword pointing down
    p.add(P("M76,60 C82,66 84,74 82,82 L76,82 C77,74 75,68 72,64 Z", p.fade(GHOST, 0.85, 0, 1.3)))
    p.add(P("M77,78 L85,78 L85,84 L77,84 Z", "#4a3222", sop=0.7))
    p.add(E(81, 77, 2.4, 2, "#e0a526", sop=0.7))
    p.add(P("M72,84 L90,84 L90,88 L72,88 Z", "#e0a526", sop=0.8))
    p.add(P("M78,88 L84,88 L84,100 L82,98 L80.5,103 L78,99 Z", p.lin("#ffffff", 0.95, "#a8c8d4", 0.85, 0, 1), sop=0.8))
    p.add(L("M80,90 L80,98", "#ffffff", 1.2, 0.9))
    p.add(P("M66,108 L71,102 L74,109 Z", "#e8f4f4", op=0.6, sop=0.4))
    p.add(P("M86,110 L90,104 L93,108 Z", "#e8f4f4", op=0.45, sop=0.3))
    # head with swept hair
    head(p, 60, 40, 11, "#cfe2ea", GHOST_SH, 0.92)
    p.add(P("M48,40 C46,28 54,24 62,24 C70,24 74,30 72,38 L68,33 L64,36 L60,31 L55,36 L52,33 Z",
            "#5f8899", op=0.95))
    glow_eyes(p, 60, 42, 5, "#a8e0e0", 1.6)
    p.add(L("M57,49 Q60,47.5 63,49", INK, 1.4, 0.7))
    p.add(star(22, 28, 3, "#a8e0e0"), star(100, 36, 2.6, "#ffffff"))
    return p.svg()


def spirit19():
    """Fallen priest: a robed ghost in a tall mitre with a cracked holy staff."""
    p = Pic("19")
    p.glow(60, 58, 58, "#5c9a4a", 0.5, core="#f4d27a")
    robe = ("M42,58 C46,54 52,52 60,52 C68,52 74,54 78,58 C84,72 86,88 90,108 C84,104 80,106 76,110 "
            "C72,104 68,106 64,112 C60,106 56,106 52,112 C48,106 44,104 40,110 C36,104 32,104 30,108 "
            "C34,88 36,72 42,58 Z")
    shade = "M70,53 C74,55 76,56 78,58 C84,72 86,88 90,108 C86,106 82,106 79,108 C80,90 78,70 70,53 Z"
    torso(p, "#d8dcc0", "#7f8a5c", 0.85, robe, shade)
    # stole
    p.add(P("M52,54 L54,96 L58,96 L57,56 Z M68,54 L66,96 L62,96 L63,56 Z", p.fade("#6b2f4f", 0.9, 0, 1.1), sop=0.5))
    p.add(P("M54,70 L58,70 M54,74 L57,74", "none", extra=line_attrs("#e0a526", 0.8, 1.4)))
    # staff with a cracked ring symbol
    p.add(L("M30,104 L32,30", "#7a5336", 3.2, 0.9))
    p.add(C(32, 24, 8, "none", line=False, extra=line_attrs("#e0a526", 0.95, 3)))
    p.add(L("M32,16 L32,32 M24,24 L40,24", "#e0a526", 2.4, 0.95))
    p.add(L("M36,18 L34,22 L37,25", INK, 1.4, 0.8))
    p.glow(32, 24, 14, "#f4d27a", 0.5)
    # hand on the staff
    p.add(P("M42,62 C36,64 33,68 32,72 L36,74 C38,70 40,68 44,67 Z", p.fade("#d8dcc0", 0.9, 0, 1.5)))
    p.add(E(33, 72, 3.4, 3, "#e6ead4", op=0.95))
    # mitre
    p.add(P("M48,36 C48,24 54,14 60,8 C66,14 72,24 72,36 Z", p.lin("#e8e2d0", 0.95, "#c3c9cc", 0.85, 0, 1)))
    p.add(P("M60,8 C66,14 72,24 72,36 L66,36 C66,24 64,16 60,8 Z", "#8a949a", line=False, op=0.5))
    p.add(L("M60,12 L60,34 M54,24 L66,24", "#e0a526", 2, 0.9))
    head(p, 60, 44, 10, "#dfe4cc", "#7f8a5c", 0.92)
    glow_eyes(p, 60, 45, 4.5, "#c9f27a", 1.5)
    p.add(L("M56,51 Q60,49 64,51", INK, 1.4, 0.7))
    p.add(star(92, 22, 3, "#f4d27a"), star(98, 70, 2.4, "#ffffff"))
    return p.svg()


def spirit20():
    """Fallen warrior: a ghost in a horned helmet with a broad axe."""
    p = Pic("20")
    bandit_base(p, "#2f8f8a")
    # axe held across the body
    p.add(L("M30,100 L88,40", "#7a5336", 3.4, 0.9))
    p.add(P("M82,30 C92,26 102,32 104,42 C98,40 94,44 96,50 C90,50 84,44 82,38 Z",
            p.lin("#e8f4f4", 0.95, "#8a949a", 0.85, 0, 1)))
    p.add(L("M96,33 C100,36 102,39 103,41", "#5b646b", 1.6, 0.8))
    # fists on the haft
    p.add(C(46, 84, 4, "#cfe2ea", op=0.95), C(72, 58, 4, "#cfe2ea", op=0.95))
    # armour: chain and belt
    p.add(P("M44,60 C50,56 70,56 76,60 C78,68 78,74 76,78 L44,78 C42,74 42,68 44,60 Z",
            p.lin("#8a949a", 0.8, "#5b646b", 0.6, 0, 1), sop=0.6))
    p.add(P("M44,78 L76,78 L76,83 L44,83 Z", "#4a3222", op=0.9, sop=0.6))
    p.add(P("M57,77 L63,77 L63,84 L57,84 Z", "#e0a526", sop=0.7))
    # head and horned helmet
    head(p, 60, 42, 11, "#cfe2ea", GHOST_SH, 0.92)
    p.add(P("M46,40 C46,28 52,24 60,24 C68,24 74,28 74,40 Z", p.lin("#c3c9cc", 0.95, "#8a949a", 0.9, 0, 1)))
    p.add(P("M66,25 C71,28 74,33 74,40 L69,40 C69,34 68,29 66,25 Z", "#5b646b", line=False, op=0.6))
    p.add(P("M58.5,40 L61.5,40 L61.5,48 L58.5,48 Z", "#8a949a", sop=0.7))
    p.add(P("M47,34 C40,32 34,24 36,14 C40,22 44,26 49,28 Z", "#e8e2d0", op=0.95))
    p.add(P("M73,34 C80,32 86,24 84,14 C80,22 76,26 71,28 Z", "#c9c2ad", op=0.95))
    glow_eyes(p, 60, 44, 5.5, "#a8e0e0", 1.5)
    # beard of mist
    p.add(P("M50,48 C52,56 56,60 60,62 C64,60 68,56 70,48 C66,51 54,51 50,48 Z", "#e8f4f4", op=0.7, sop=0.5))
    p.add(star(22, 30, 3, "#a8e0e0"), star(20, 70, 2.4, "#ffffff"))
    return p.svg()


def spirit21():
    """Fallen sorcerer: a bearded ghost in a pointed hat with an orb-topped staff."""
    p = Pic("21")
    p.glow(60, 58, 58, "#6b2f4f", 0.65, core="#c48ab0")
    robe = ("M40,60 C44,54 52,52 60,52 C68,52 76,54 80,60 C86,74 88,90 92,108 C86,104 82,106 78,112 "
            "C74,106 70,106 66,112 C62,106 58,106 54,112 C50,106 46,106 42,112 C38,106 34,104 28,108 "
            "C32,90 34,74 40,60 Z")
    shade = "M70,53 C74,55 78,57 80,60 C86,74 88,90 92,108 C88,106 84,107 81,109 C82,90 80,70 70,53 Z"
    torso(p, "#9a6a8e", "#4e2139", 0.88, robe, shade)
    # staff and orb
    p.add(L("M92,108 L88,34", "#4a3222", 3.4, 0.9))
    p.add(P("M84,34 C84,26 92,26 92,34 L94,28 C96,34 90,38 88,38 C86,38 82,36 84,34 Z", "#4a3222", sop=0.7))
    p.glow(88, 24, 18, "#c48ab0", 0.9, core="#ffffff")
    p.add(C(88, 24, 6, "#e8c8e0", op=0.9))
    p.add(C(86, 22, 2, "#ffffff", line=False))
    p.add(P("M80,62 C84,60 86,56 88,52 L92,54 C90,60 86,66 80,68 Z", p.fade("#9a6a8e", 0.9, 0, 1.4)))
    # long beard
    p.add(P("M50,46 C50,60 54,76 60,86 C66,76 70,60 70,46 Z", p.fade("#e8e2d0", 0.95, 0.2, 1.1), sop=0.6))
    p.add(L("M56,58 C57,66 59,72 60,78 M64,58 C63,64 62,70 61,74", "#8a949a", 1.4, 0.7))
    head(p, 60, 42, 10, "#e2cedc", "#6b2f4f", 0.92)
    glow_eyes(p, 60, 43, 4.5, "#f4d27a", 1.5)
    p.add(P("M52,48 C55,46 58,47 60,49 C62,47 65,46 68,48 C65,51 55,51 52,48 Z", "#e8e2d0", sop=0.6))
    # pointed hat with a bent tip
    p.add(P("M40,36 C46,32 74,32 80,36 C78,39 42,39 40,36 Z", "#4e2139", op=0.95))
    p.add(P("M47,35 C50,24 54,14 58,8 C62,4 70,2 76,6 C70,6 66,10 66,16 C67,22 70,28 73,35 Z",
            p.lin("#6b2f4f", 0.95, "#4e2139", 0.95, 0, 1)))
    p.add(P("M66,16 C67,22 70,28 73,35 L66,35 C64,28 64,22 66,16 Z", "#33142a", line=False, op=0.6))
    p.add(L("M50,30 C56,28 64,28 70,30", "#e0a526", 2, 0.9))
    p.add(star(56, 20, 2.2, "#f4d27a"), star(22, 30, 3, "#e8c8e0"), star(22, 78, 2.4, "#ffffff"))
    return p.svg()


def spirit22():
    """Bodyguard: a broad ghost in a closed helm, arms folded over the chest."""
    p = Pic("22")
    p.glow(60, 58, 58, "#1f6f8b", 0.6, core="#a8e0e0")
    big = ("M24,66 C28,52 42,46 60,46 C78,46 92,52 96,66 C98,78 92,88 84,96 C82,102 78,108 74,112 "
           "C72,106 68,104 66,108 C62,112 58,112 56,106 C54,102 50,104 46,110 C42,104 40,98 38,94 "
           "C30,88 22,78 24,66 Z")
    shade = "M76,47 C86,50 94,56 96,66 C98,78 92,88 84,96 C82,102 78,108 74,112 C74,104 76,98 80,90 C86,78 86,60 76,47 Z"
    torso(p, "#b0c4d0", "#52707f", 0.88, big, shade)
    # pauldrons
    p.add(P("M22,66 C20,54 30,46 42,48 C46,56 42,66 34,70 Z", p.lin("#c3c9cc", 0.9, "#8a949a", 0.8, 0, 1)))
    p.add(P("M98,66 C100,54 90,46 78,48 C74,56 78,66 86,70 Z", p.lin("#8a949a", 0.9, "#5b646b", 0.8, 0, 1)))
    # folded arms
    p.add(P("M32,74 C40,68 58,70 80,78 C84,80 84,86 80,88 C62,84 44,84 34,86 C28,84 28,78 32,74 Z",
            p.lin("#c9dae2", 0.95, "#8fb0c0", 0.9, 0, 1)))
    p.add(P("M88,72 C80,68 62,72 42,80 C38,82 38,88 42,90 C58,86 76,84 86,86 C92,84 92,76 88,72 Z",
            p.lin("#b0c4d0", 0.95, "#7896a6", 0.9, 0, 1)))
    p.add(P("M86,86 C92,84 92,76 88,72 C90,78 88,82 84,84 Z", "#52707f", line=False, op=0.6))
    # closed helm with a glowing slit
    p.add(P("M44,44 C44,26 50,18 60,18 C70,18 76,26 76,44 C72,50 48,50 44,44 Z",
            p.lin("#c3c9cc", 0.95, "#8a949a", 0.9, 0, 1)))
    p.add(P("M66,19 C72,22 76,30 76,44 C74,46 72,47 70,48 C71,36 70,26 66,19 Z", "#5b646b", line=False, op=0.6))
    p.add(P("M48,32 L72,32 L71,36 L49,36 Z", "#0b1f33", op=0.9, sop=0.6))
    p.glow(54, 34, 6, "#a8e0e0", 0.9)
    p.glow(66, 34, 6, "#a8e0e0", 0.9)
    p.add(E(54, 34, 2.6, 1.2, "#ffffff", line=False), E(66, 34, 2.6, 1.2, "#ffffff", line=False))
    p.add(L("M60,20 L60,30", "#5b646b", 1.6, 0.7))
    for x in (52, 56, 60, 64, 68):
        p.add(C(x, 42, 0.9, "#2e3338", line=False, op=0.7))
    p.add(star(18, 26, 3, "#a8e0e0"), star(102, 28, 2.6, "#ffffff"))
    return p.svg()


def spirit23():
    """Thief lurking in darkness: a shadow with only eyes, a grin and a knife glint."""
    p = Pic("23")
    p.glow(60, 58, 56, "#1f6f8b", 0.35, core="#3fa7a3")
    # the darkness itself
    p.add(f'<circle cx="60" cy="58" r="44" fill="{p.rad("#0b1f33", 0.95, 0.6, core="#05101c")}"/>')
    shadow = ("M34,98 C30,80 32,56 38,42 C42,30 50,22 60,22 C70,22 78,30 82,42 C88,56 90,80 86,98 "
              "C80,92 76,100 70,94 C66,100 62,94 58,100 C54,94 50,100 46,94 C42,100 38,94 34,98 Z")
    p.add(P(shadow, p.lin("#123a5a", 0.85, "#0b1f33", 0.0, 0, 1), stroke="#3fa7a3", sop=0.35))
    p.add(L("M44,40 C48,30 54,27 60,27", "#3fa7a3", 2, 0.45))
    # eyes
    for x, s in ((51, 1), (69, -1)):
        p.glow(x, 50, 9, "#f4d27a", 0.9)
        p.add(P(f"M{x - 5 * s},{48} Q{x},{45} {x + 5 * s},{51} Q{x},{53} {x - 5 * s},{48} Z", "#f4d27a", line=False))
        p.add(E(x + 0.5 * s, 49.6, 0.9, 1.8, "#0b1f33", line=False))
    # grin
    p.add(P("M48,62 Q60,70 72,62 Q60,66 48,62 Z", "#a8e0e0", line=False, op=0.85))
    p.add(L("M52,63.5 L53,66 M56,64.8 L57,67.3 M60,65.2 L60,67.8 M64,64.8 L63,67.3 M68,63.5 L67,66",
            "#0b1f33", 1, 0.9))
    # knife glint
    p.add(P("M86,80 L104,66 L106,68 L89,83 Z", "#c3c9cc", op=0.85, sop=0.4))
    p.add(P("M80,86 C82,80 88,78 92,80 C94,84 90,90 84,90 Z", "#123a5a", op=0.9, stroke="#3fa7a3", sop=0.45))
    p.add(L("M84,82 L82,86 M88,81 L87,85", "#3fa7a3", 1.2, 0.5))
    p.add(star(100, 69, 6, "#ffffff", 0.95))
    p.add(star(22, 34, 2.4, "#a8e0e0", 0.6), star(96, 30, 1.8, "#a8e0e0", 0.4))
    return p.svg()


def spirit24():
    """Spirit of ペンギンちゃん: a round little penguin of pale light."""
    p = Pic("24")
    p.glow(60, 60, 56, "#3fa7a3", 0.55, core="#a8e0e0")
    body = ("M60,24 C76,24 86,38 86,58 C86,74 82,86 74,94 C72,100 68,104 64,108 C62,104 60,104 58,108 "
            "C54,104 50,100 46,94 C38,86 34,74 34,58 C34,38 44,24 60,24 Z")
    p.add(P(body, p.fade("#3f6f8f", 0.9, 0.5, 1.1), stroke=INK, sop=1, extra=f' stroke="{p.fade_line(0.6, 1.1)}"'))
    p.add(P("M70,27 C80,32 86,44 86,58 C86,74 82,86 74,94 C72,98 70,101 68,103 C72,90 78,76 78,60 "
            "C78,46 76,34 70,27 Z", "#1f3f5a", line=False, op=0.55))
    # belly and face patch
    p.add(P("M60,40 C70,40 76,50 76,64 C76,80 70,92 60,96 C50,92 44,80 44,64 C44,50 50,40 60,40 Z",
            p.fade("#e8f4f4", 0.95, 0.5, 1.1), line=False))
    p.add(E(51, 44, 7, 8, "#e8f4f4", line=False, op=0.95), E(69, 44, 7, 8, "#e8f4f4", line=False, op=0.95))
    # flippers
    p.add(P("M36,58 C28,62 24,70 24,78 C30,76 36,70 38,66 Z", p.lin("#3f6f8f", 0.9, "#3f6f8f", 0.5, 0, 1)))
    p.add(P("M84,58 C92,62 96,70 96,78 C90,76 84,70 82,66 Z", p.lin("#1f3f5a", 0.9, "#1f3f5a", 0.5, 0, 1)))
    # eyes and beak
    for x in (52, 68):
        p.add(E(x, 45, 3, 3.8, "#0b1f33", line=False))
        p.add(C(x - 1, 43.6, 1.2, "#ffffff", line=False))
    p.add(P("M55,51 C57,49 63,49 65,51 C63,55 57,55 55,51 Z", "#f0a848", sop=0.8))
    p.add(P("M55,51 C58,52.4 62,52.4 65,51", "none", extra=line_attrs(INK, 0.6, 1.2)))
    p.add(E(46, 53, 3, 1.8, "#e58f7f", line=False, op=0.5), E(74, 53, 3, 1.8, "#e58f7f", line=False, op=0.5))
    # a tuft on top
    p.add(P("M58,25 C56,18 60,14 64,14 C61,17 62,20 63,25 Z", "#3f6f8f", sop=0.7))
    p.add(L("M42,38 C44,33 48,29 52,27", "#a8e0e0", 2, 0.8))
    motes(p, [(20, 34, 1.6), (100, 36, 1.8), (100, 96, 1.4), (20, 100, 1.4)], "#3fa7a3", "#e8f4f4")
    p.add(star(28, 20, 3, "#ffffff"), star(94, 16, 2.4, "#a8e0e0"))
    return p.svg()


def spirit25():
    """Spirit of リザードマン: a lizard warrior's ghost with crest and spear."""
    p = Pic("25")
    p.glow(60, 58, 58, "#5c9a4a", 0.55, core="#a8e0e0")
    # spear
    p.add(L("M88,110 L94,26", "#7a5336", 3, 0.9))
    p.add(P("M94,26 L90,22 L95,6 L99,22 Z", p.lin("#e8f4f4", 0.95, "#8a949a", 0.9, 0, 1), sop=0.8))
    p.add(L("M90,28 L98,28", "#b07d12", 2.6, 0.9))
    torso(p, "#8fc28a", "#2f5e34", 0.85)
    # scaled belly
    p.add(P("M50,60 C54,58 66,58 70,60 C72,72 70,84 66,92 L54,92 C50,84 48,72 50,60 Z",
            p.fade("#dcebc0", 0.85, 0.3, 1.1), line=False))
    for y in (66, 72, 78, 84):
        p.add(L(f"M{52 + (y - 66) * 0.15},{y} Q60,{y + 2} {68 - (y - 66) * 0.15},{y}", "#5c9a4a", 1.4, 0.7))
    # arm to the spear
    p.add(P("M78,60 C84,62 88,66 90,70 L90,76 C86,74 82,70 76,68 Z", p.fade("#8fc28a", 0.9, 0, 1.4)))
    p.add(E(91, 72, 3.6, 4, "#a6d29c", op=0.95))
    # crest
    p.add(P("M48,30 L44,20 L52,24 L52,14 L58,22 L62,12 L64,24 L70,18 L68,28 Z", "#d9531e", op=0.8, sop=0.6))
    # head: long snout to the viewer's left
    skull = ("M70,28 C76,32 78,42 74,50 C70,54 62,54 56,52 C48,52 38,52 32,48 C28,46 28,40 32,38 "
             "C38,36 46,34 52,30 C58,26 66,26 70,28 Z")
    p.add(P(skull, p.lin("#a6d29c", 0.95, "#5c9a4a", 0.9, 0, 1)))
    p.add(P("M70,28 C76,32 78,42 74,50 C72,52 70,53 66,53 C72,46 72,36 70,28 Z", "#2f5e34", line=False, op=0.55))
    p.add(P("M32,44 C40,45 50,46 58,46", "none", extra=line_attrs(INK, 0.8)))
    for x in (38, 44, 50):
        p.add(P(f"M{x},44.4 L{x + 1.5},47.5 L{x + 3},44.8 Z", "#ffffff", line=False, op=0.9))
    p.add(C(34, 40, 1, "#2f5e34", line=False))
    glow_eyes(p, 64, 37, 0, "#f4d27a", 2.4, socket=False)
    p.add(E(64, 37, 0.6, 2, "#0b1f33", line=False))
    for x, y in ((60, 46), (66, 44), (56, 40)):
        p.add(C(x, y, 1.1, "#5c9a4a", line=False, op=0.7))
    p.add(star(22, 28, 3, "#a8e0e0"), star(18, 76, 2.4, "#ffffff"))
    return p.svg()


def spirit26():
    """Spirit of 魔水の岩の精: floating stones round a cursed-water heart, with a face."""
    p = Pic("26")
    p.glow(60, 58, 58, "#2f8f8a", 0.55, core="#6b2f4f")
    p.glow(60, 60, 26, "#a8e0e0", 0.8, core="#ffffff")
    # small orbiting stones
    for d, c in (("M18,40 L26,34 L34,38 L32,48 L22,50 Z", "#8a949a"),
                 ("M88,32 L98,30 L104,38 L98,46 L88,44 Z", "#5b646b"),
                 ("M20,82 L28,76 L36,82 L32,90 L22,90 Z", "#5b646b"),
                 ("M86,84 L96,80 L102,88 L94,96 L86,92 Z", "#8a949a")):
        p.add(P(d, c, op=0.85))
    # big central rock with a face
    rock = "M36,40 L48,24 L68,22 L84,36 L86,60 L76,80 L56,86 L40,76 L32,58 Z"
    p.add(P(rock, p.lin("#8a949a", 0.9, "#5b646b", 0.8, 0, 1)))
    p.add(P("M68,22 L84,36 L86,60 L76,80 L56,86 L66,76 L74,58 L72,38 Z", "#2e3338", line=False, op=0.55))
    p.add(P("M48,24 L68,22 L60,30 L46,32 Z", "#c3c9cc", line=False, op=0.8))
    p.add(L("M40,48 L48,52 L46,60 M70,70 L64,74", INK, 1.6, 0.6))
    # cursed water seeping through cracks
    p.add(L("M58,30 L62,40 L56,46", "#3fa7a3", 2.4, 0.95))
    p.add(L("M78,46 L72,52 L76,60", "#3fa7a3", 2.4, 0.95))
    for x in (54, 66):
        p.glow(x, 54, 8, "#3fa7a3", 0.95, core="#ffffff")
        p.add(E(x, 54, 3.4, 2.2, "#a8e0e0", line=False))
    p.add(P("M52,68 Q60,64 68,68 Q60,72 52,68 Z", "#0b1f33", line=False, op=0.85))
    # drips falling away
    for x, y, s in ((46, 92, 1.0), (60, 98, 1.3), (74, 94, 1.0), (56, 108, 0.8)):
        p.add(P(f"M{x},{y - 5 * s} C{x + 3 * s},{y} {x + 3 * s},{y + 3 * s} {x},{y + 3 * s} "
                f"C{x - 3 * s},{y + 3 * s} {x - 3 * s},{y} {x},{y - 5 * s} Z", "#3fa7a3", op=0.8, sop=0.5))
    p.add(star(96, 64, 3, "#a8e0e0"), star(24, 64, 2.6, "#c48ab0"))
    motes(p, [(40, 14, 1.4), (80, 12, 1.6)], "#6b2f4f", "#e8c8e0")
    return p.svg()


def spirit27():
    """Spirit of 魔水の精: a maiden of water whose hair and skirt are waves."""
    p = Pic("27")
    p.glow(60, 56, 58, "#1f6f8b", 0.6, core="#a8e0e0")
    # flowing wave hair
    p.add(P("M46,40 C40,26 52,14 64,16 C78,18 84,32 82,46 C86,58 94,62 100,58 C98,70 86,74 78,66 "
            "C74,60 72,52 70,46 Z", p.lin("#3fa7a3", 0.9, "#1f6f8b", 0.85, 0, 1)))
    p.add(P("M46,40 C38,48 30,50 22,46 C26,56 36,60 44,56 Z", "#3fa7a3", op=0.85))
    # body to a wave skirt
    body = ("M50,58 C52,54 56,52 60,52 C64,52 68,54 70,58 C72,66 70,72 68,76 C76,84 88,88 98,86 "
            "C92,96 80,100 70,96 C66,104 56,106 48,100 C38,104 26,100 20,92 C30,94 42,86 52,76 "
            "C50,70 48,64 50,58 Z")
    p.add(P(body, p.lin("#a8e0e0", 0.85, "#1f6f8b", 0.5, 0, 1)))
    p.add(P("M64,53 C68,55 70,58 70,62 C72,68 70,72 68,76 C76,84 88,88 98,86 C94,90 88,92 82,92 "
            "C72,88 66,82 64,76 C66,68 66,60 64,53 Z", "#1f6f8b", line=False, op=0.45))
    p.add(L("M30,96 C40,94 48,88 54,80 M70,92 C78,94 86,92 92,88", "#ffffff", 1.6, 0.7))
    # arms reaching out gracefully
    p.add(P("M52,60 C44,64 38,70 34,78 C36,80 38,80 39,78 C42,72 48,68 54,66 Z", "#a8e0e0", op=0.85))
    p.add(P("M68,60 C76,62 82,58 88,52 C90,53 90,55 89,56 C84,64 76,68 66,66 Z", "#7cc4c4", op=0.85))
    head(p, 60, 40, 10, "#d4f0ef", "#3fa7a3", 0.95)
    p.add(E(56, 41, 1.5, 2.2, "#1f6f8b", line=False), E(64, 41, 1.5, 2.2, "#1f6f8b", line=False))
    p.add(C(55.5, 40, 0.6, "#ffffff", line=False), C(63.5, 40, 0.6, "#ffffff", line=False))
    p.add(L("M58,46.5 Q60,47.8 62,46.5", "#1f6f8b", 1.3, 0.9))
    p.add(P("M50,40 C50,32 54,28 60,28 C66,28 70,32 70,38 C66,34 60,33 56,36 C54,38 52,40 50,40 Z",
            "#3fa7a3", op=0.95))
    # a cursed-water gem on the brow
    p.add(C(60, 31, 1.8, "#c48ab0", sop=0.6))
    # bubbles
    for x, y, r in ((30, 30, 2.6), (24, 40, 1.6), (92, 34, 2.2), (98, 44, 1.4), (40, 110, 2), (84, 106, 1.6)):
        p.add(C(x, y, r, "#a8e0e0", op=0.25, stroke="#a8e0e0", sop=0.9))
        p.add(C(x - r * 0.35, y - r * 0.35, r * 0.3, "#ffffff", line=False))
    return p.svg()


SPIRITS = {3: spirit03, 6: spirit06, 7: spirit07, 8: spirit08, 14: spirit14, 15: spirit15, 16: spirit16,
           17: spirit17, 18: spirit18, 19: spirit19, 20: spirit20, 21: spirit21, 22: spirit22, 23: spirit23,
           24: spirit24, 25: spirit25, 26: spirit26, 27: spirit27}

if __name__ == "__main__":
    for n, fn in SPIRITS.items():
        write(os.path.join(OUT, f"spirit{n:02d}.svg"), fn())
    print(f"wrote {len(SPIRITS)} spirits to {os.path.normpath(OUT)}")
