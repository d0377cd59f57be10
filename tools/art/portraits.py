#!/usr/bin/env python3
"""Draws the nine hero portraits (assets/art/portraits/hero1..9.svg).

Every hero is a bust facing the viewer on a 96 x 96 canvas, built from the
same head, neck and shoulder geometry so the set reads as one family; hair,
face, colouring and clothes are what tell them apart.  Light comes from the
upper left, so the shadow shapes sit on the right and under overhangs.

    python3 tools/art/portraits.py      (writes into assets/art/portraits/)
"""
import os
import re

from svgkit import INK, document, element, write

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art", "portraits")

SKIN = {
    "light": ("#f1c9a5", "#d9a883"),
    "tan": ("#d9a27c", "#b98060"),
    "dark": ("#8d5a3b", "#6b4129"),
}


def shape(tag, d=None, fill="none", stroke=True, extra="", **attrs):
    """One SVG element; outlined shapes get the single house outline.

    Attributes written in `extra` override the defaults of the same name."""
    a = {}
    if d is not None:
        a["d" if tag == "path" else "points"] = d
    for k, v in attrs.items():
        a[k.replace("_", "-")] = v
    a["fill"] = fill
    if stroke:
        a.update({"stroke": INK, "stroke-width": "2", "stroke-linejoin": "round", "stroke-linecap": "round"})
    return element(tag, a, extra)


def P(d, fill, stroke=True, extra=""):
    return shape("path", d, fill, stroke, extra)


def E(cx, cy, rx, ry, fill, stroke=True, extra=""):
    return shape("ellipse", None, fill, stroke, extra, cx=cx, cy=cy, rx=rx, ry=ry)


def C(cx, cy, r, fill, stroke=True, extra=""):
    return shape("circle", None, fill, stroke, extra, cx=cx, cy=cy, r=r)


def mirror(d):
    """Mirror a path of absolute M/L/C/Q/Z commands about the centre line x = 48."""
    out, is_x = [], True
    for t in re.findall(r"[A-Za-z]|-?[\d.]+", d):
        if t.isalpha():
            out.append(t)
            is_x = True
        elif is_x:
            out.append(f"{96 - float(t):g},")
            is_x = False
        else:
            out.append(f"{float(t):g}")
            is_x = True
    return " ".join(out).replace(", ", ",")


# ---------------------------------------------------------------- the head

FACE = "M33,36 C33,50 39,59 48,63 C57,59 63,50 63,36 C63,22 56,17 48,17 C40,17 33,22 33,36 Z"
FACE_SHADE = "M63,36 C63,50 57,59 48,63 C53,58 58,50 59.5,40 C60,34 61,30 63,34 Z"
FACE_WIDE = "M32,35 C32,51 39,60 48,63 C57,60 64,51 64,35 C64,21 56,16 48,16 C40,16 32,21 32,35 Z"
FACE_WIDE_SHADE = "M64,35 C64,51 57,60 48,63 C54,58 59,50 60.5,40 C61,33 62,29 64,33 Z"


def eye(cx, cy, iris, female, look=0.0):
    """One eye; cx < 48 is the hero's right eye (viewer's left)."""
    s = -1 if cx < 48 else 1  # outer side direction
    w = 4.2 if female else 3.8
    h = 3.4 if female else 2.8
    g = []
    g.append(E(cx, cy + 0.4, w, h, "#fbf7ee", stroke=False))
    g.append(E(cx + look, cy + 0.5, 2.5, 3.0 if female else 2.6, iris, stroke=False))
    g.append(E(cx + look, cy + 0.9, 1.3, 1.7, INK, stroke=False))
    g.append(C(cx + look - 0.9, cy - 0.6, 0.85, "#ffffff", stroke=False))
    # upper lid / lashes, thicker at the outer corner
    ox, ix = cx + s * (w + 0.6), cx - s * (w + 0.2)
    top = cy - h - 0.2
    if female:
        d = (f"M{ix},{cy + 0.6} Q{cx},{top - 1.6} {ox},{cy - 0.4} "
             f"L{ox + s * 1.4},{cy - 1.6} L{ox + s * 0.2},{cy + 0.8} "
             f"Q{cx},{top + 0.2} {ix},{cy + 1.4} Z")
    else:
        d = (f"M{ix},{cy + 0.3} Q{cx},{top - 1.0} {ox},{cy} "
             f"L{ox},{cy + 1.1} Q{cx},{top + 0.6} {ix},{cy + 1.2} Z")
    g.append(P(d, INK, stroke=False))
    # lower lash hint
    g.append(P(f"M{cx - 2},{cy + h + 0.9} Q{cx},{cy + h + 1.5} {cx + 2},{cy + h + 0.9} "
               f"Q{cx},{cy + h + 1.0} {cx - 2},{cy + h + 0.9} Z", INK, stroke=False,
               extra=' opacity="0.5"'))
    return "".join(g)


def brow(cx, cy, colour, female, angry=0.0, thick=1.0):
    s = -1 if cx < 48 else 1
    inner, outer = cx - s * 4.2, cx + s * 4.6
    if female:
        t = 1.0 * thick
        d = (f"M{inner},{cy + 0.6 + angry} Q{cx},{cy - 1.8} {outer},{cy + 0.6} "
             f"Q{cx},{cy - 1.8 + t} {inner},{cy + 0.6 + angry + t} Z")
    else:
        t = 1.9 * thick
        d = (f"M{inner},{cy + 0.5 + angry} Q{cx},{cy - 1.6} {outer},{cy} "
             f"L{outer},{cy + t * 0.7} Q{cx},{cy - 1.6 + t} {inner},{cy + 0.5 + angry + t} Z")
    return P(d, colour, stroke=False)


def face(skin, iris, female, brow_col, mouth="calm", wide=False, eye_y=43, extras=""):
    base, shade = SKIN[skin]
    g = []
    # ears
    for x in (32.5, 63.5) if not wide else (31.5, 64.5):
        g.append(E(x, 44, 3.4, 5.2, base))
        g.append(E(x + (0.8 if x < 48 else -0.8), 44.5, 1.4, 2.8, shade, stroke=False))
    g.append(P(FACE_WIDE if wide else FACE, base))
    g.append(P(FACE_WIDE_SHADE if wide else FACE_SHADE, shade, stroke=False))
    dx = 6.6 if not wide else 7.0
    g.append(eye(48 - dx, eye_y, iris, female))
    g.append(eye(48 + dx, eye_y, iris, female))
    by = eye_y - (6.4 if female else 5.6)
    ang = 1.0 if mouth in ("stern", "grim") else 0.0
    g.append(brow(48 - dx, by, brow_col, female, ang))
    g.append(brow(48 + dx, by, brow_col, female, ang))
    # nose: a shadow wedge
    g.append(P(f"M48.6,{eye_y + 4} L50.2,{eye_y + 8.6} L47.4,{eye_y + 9.2} Z", shade, stroke=False))
    my = eye_y + 13.2
    if female:
        g.append(E(40, eye_y + 6.5, 3.2, 1.7, "#e58f7f", stroke=False, extra=' opacity="0.45"'))
        g.append(E(56, eye_y + 6.5, 3.2, 1.7, "#e58f7f", stroke=False, extra=' opacity="0.45"'))
    if mouth == "smile":
        g.append(P(f"M44.6,{my - 0.6} Q48,{my + 3.6} 51.4,{my - 0.6} Q48,{my + 1.4} 44.6,{my - 0.6} Z",
                   "#8c3a32", stroke=False))
    elif mouth == "grin":
        g.append(P(f"M43.8,{my - 1} Q48,{my + 4.2} 52.2,{my - 1} Z", "#fbf7ee", stroke=False))
        g.append(P(f"M43.8,{my - 1} Q48,{my + 4.2} 52.2,{my - 1} Q48,{my + 0.2} 43.8,{my - 1} Z",
                   "none", extra=' stroke-width="0"'))
        g.append(P(f"M43.4,{my - 1.4} L52.6,{my - 1.4} L52.2,{my - 0.4} Q48,{my + 5.2} 43.8,{my - 0.4} Z"
                   f" M44.8,{my - 0.3} Q48,{my + 3.2} 51.2,{my - 0.3} Z", INK, stroke=False,
                   extra=' fill-rule="evenodd"'))
    elif mouth in ("stern", "grim"):
        g.append(P(f"M44.8,{my} Q48,{my - 0.8} 51.2,{my} L51.2,{my + 1.1} Q48,{my + 0.3} 44.8,{my + 1.1} Z",
                   "#5a2a24", stroke=False))
    else:  # calm
        g.append(P(f"M45.2,{my} Q48,{my + 1.6} 50.8,{my} Q48,{my + 0.9} 45.2,{my} Z",
                   "#7a3530", stroke=False, extra=' stroke="#7a3530" stroke-width="0.8"'))
    g.append(extras)
    return "".join(g)


def neck(skin, wide=False):
    base, shade = SKIN[skin]
    x0, x1 = (40.5, 55.5) if wide else (42, 54)
    g = [P(f"M{x0},54 L{x0},74 L{x1},74 L{x1},54 Z", base),
         P(f"M{x0 + 1},57 C{x0 + 3},63 {x1 - 3},63 {x1 - 1},57 L{x1 - 1},67 C{x1 - 4},70 {x0 + 4},70 {x0 + 1},67 Z",
           shade, stroke=False)]
    return "".join(g)


def shoulders(fill, shade, wide=False):
    if wide:
        d = "M1,98 C1,84 8,76 22,73 L40,68 C44,72 52,72 56,68 L74,73 C88,76 95,84 95,98 Z"
        s = "M95,98 C95,84 88,76 74,73 L66,71 C78,76 84,84 84,98 Z"
    else:
        d = "M5,98 C5,84 12,77 26,74 L41,69 C44,73 52,73 55,69 L70,74 C84,77 91,84 91,98 Z"
        s = "M91,98 C91,84 84,77 70,74 L64,72 C76,77 81,85 81,98 Z"
    return P(d, fill) + P(s, shade, stroke=False)


def svg(body):
    return document(96, 96, [body], tiny=False)


def fringe_shadow(d, skin):
    """The hair's shadow on the forehead: the fringe shape dropped a little."""
    return (f'<g transform="translate(48.6,2.4) scale(0.95,1) translate(-48,0)">'
            f'{P(d, SKIN[skin][1], stroke=False)}</g>')


def fringe(d, fill):
    """Front hair: filled without outline along its crown (the back hair draws
    that silhouette), outlined only along the locks that lie over the face."""
    cmds = re.findall(r"[A-Za-z][^A-Za-z]*", d)
    # cmds[0] is M, cmds[1..2] the crown arcs; the rest traces the locks
    start = re.findall(r"-?[\d.]+", cmds[0])
    end = re.findall(r"-?[\d.]+", cmds[2])[-2:]
    edge = f"M{end[0]},{end[1]} " + " ".join(c.strip() for c in cmds[3:] if c.strip() != "Z")
    edge += f" L{start[0]},{start[1]}"
    return P(d, fill, stroke=False) + P(edge, "none")


# ------------------------------------------------------------------ heroes

def hero1():
    """Young swordsman, short black spiky hair, blue tunic, sword on his back."""
    hair, hair_sh = "#2a2d38", "#171a22"
    g = []
    # sword hilt over the left shoulder (behind everything): guard, wrapped grip, pommel
    g.append(P("M73.4,63.8 L77,65.4 L82.6,52.6 L79,51 Z", "#4a3222"))
    g.append(P("M75,62 L78.4,63.6 M76.6,58.6 L80,60.2 M78.2,55.2 L81.6,56.8", "none",
               extra=' stroke="#a97c50" stroke-width="1.4"'))
    g.append(P("M69.4,60.4 L82.2,66 L81,68.8 L68.2,63.2 Z", "#e0a526"))
    g.append(C(81.8, 49.4, 2.6, "#e0a526"))
    g.append(C(81, 48.6, 0.9, "#f4d27a", stroke=False))
    # back hair
    back = ("M30,50 L27,38 L22,33 L28,29 L25,19 L34,18 L34,9 L43,12 L48,4 L53,11 "
            "L62,8 L63,17 L71,18 L68,28 L74,32 L69,38 L66,50 Z")
    g.append(P(back, hair))
    g.append(neck("light"))
    g.append(shoulders("#3b4e8c", "#2c3a69"))
    # linen undershirt V and collar
    g.append(P("M40,69 L48,84 L56,69 C52,73 44,73 40,69 Z", "#e8e2d0"))
    g.append(P("M36,71 L48,88 L60,71 L56,69 L48,82 L40,69 Z", "#2c3a69"))
    # leather strap across the chest with a buckle
    g.append(P("M66,72 L74,74 L32,98 L20,98 Z", "#7a5336"))
    g.append(P("M70,73 L74,74 L32,98 L27,98 Z", "#4a3222", stroke=False))
    g.append(shape("rect", None, "#e0a526", x=44, y=83, width=7, height=6,
                   extra=' transform="rotate(-30 47.5 86)"'))
    # steel pauldron on his right shoulder (viewer's left)
    g.append(P("M6,90 C4,78 14,70 28,71 C32,76 32,84 28,90 Z", "#8a949a"))
    g.append(P("M28,71 C32,76 32,84 28,90 L20,90 C24,84 25,77 22,71 Z", "#5b646b", stroke=False))
    g.append(P("M9,82 C12,76 18,73 23,73", "none", extra=' stroke="#c3c9cc" stroke-width="2" stroke-linecap="round" opacity="0.9"'))
    g.append(P("M6,90 C12,92 22,92 28,90", "none"))
    g.append(face("light", "#4a3222", False, hair, "calm"))
    fr = ("M32,38 C29,25 36,15 48,14 C60,15 67,25 64,38 L61,31 L59,36 L56,27 L52,34 "
          "L49,25 L45,33 L42,26 L39,34 L36,29 Z")
    g.append(fringe_shadow(fr, "light"))
    g.append(fringe(fr, hair))
    g.append(P("M50,16 C56,17 61,21 62.5,28 L59,24 L56,27 L53,20 Z", hair_sh, stroke=False))
    g.append(P("M37,20 C40,17 43,16 46,16", "none", extra=' stroke="#5a6178" stroke-width="2" stroke-linecap="round"'))
    return svg("".join(g))


def hero2():
    """Young swordswoman, long black hair tied back in a ponytail, breastplate."""
    hair, hair_sh = "#262633", "#14141c"
    g = []
    # ponytail sweeping out to the viewer's right
    tail = "M60,16 C74,14 84,24 84,40 C84,54 90,62 86,74 C80,66 74,58 72,46 C70,34 68,26 58,22 Z"
    g.append(P(tail, hair))
    g.append(P("M84,40 C84,54 90,62 86,74 C82,64 79,56 78,46 Z", hair_sh, stroke=False))
    g.append(P("M74,22 C79,27 80,34 79,41", "none", extra=' stroke="#4e4f66" stroke-width="2" stroke-linecap="round"'))
    # back of the head
    g.append(P("M31,52 C27,34 32,14 48,12 C64,14 69,34 65,52 Z", hair))
    g.append(neck("light"))
    g.append(shoulders("#6b2f4f", "#4e2139"))
    # breastplate
    g.append(P("M24,98 C22,86 26,78 36,75 C42,80 54,80 60,75 C70,78 74,86 72,98 Z", "#8a949a"))
    g.append(P("M48,79 C54,80 57,78 60,75 C70,78 74,86 72,98 L48,98 Z", "#5b646b", stroke=False))
    g.append(P("M48,79 L48,98", "none"))
    g.append(P("M30,84 C32,80 35,78 39,77.5", "none", extra=' stroke="#c3c9cc" stroke-width="2" stroke-linecap="round"'))
    g.append(P("M36,75 C42,80 54,80 60,75", "none", extra=' stroke="#e0a526" stroke-width="2"'))
    # high collar
    g.append(P("M40,66 L41,74 C45,77 51,77 55,74 L56,66 C52,70 44,70 40,66 Z", "#6b2f4f"))
    # pauldrons
    for d, sh in (("M4,94 C3,80 12,72 26,73 C30,80 28,88 22,94 Z", "M26,73 C30,80 28,88 22,94 L16,94 C21,88 23,80 20,73 Z"),):
        g.append(P(d, "#8a949a"))
        g.append(P(sh, "#5b646b", stroke=False))
        g.append(P(mirror(d), "#8a949a"))
        g.append(P(mirror(d), "#5b646b", stroke=False, extra=' opacity="0.75"'))
    g.append(P("M7,84 C10,78 15,75 20,75", "none", extra=' stroke="#c3c9cc" stroke-width="2" stroke-linecap="round"'))
    g.append(face("light", "#6b2f4f", True, hair, "calm"))
    # side-swept fringe with locks framing the face
    fr = ("M31,50 C28,30 34,15 48,14 C62,15 68,30 65,50 L62,42 C62,34 60,28 57,24 "
          "C54,30 46,34 36,35 C40,32 42,29 43,26 C39,30 36,34 34,42 Z")
    g.append(fringe_shadow("M57,24 C54,30 46,34 36,35 C40,32 42,29 43,26 C46,22 54,20 57,24 Z", "light"))
    g.append(fringe(fr, hair))
    g.append(P("M57,24 C60,28 62,34 62,42 L65,50 C67,38 66,26 60,19 Z", hair_sh, stroke=False))
    g.append(P("M38,20 C41,17 45,16 49,16", "none", extra=' stroke="#55566e" stroke-width="2" stroke-linecap="round"'))
    # hair tie
    g.append(E(63, 18, 2.8, 3.6, "#e0a526", extra=' transform="rotate(30 63 18)"'))
    return svg("".join(g))


def hero3():
    """Red-haired man with a blue headband, leather vest over a linen shirt."""
    hair, hair_sh, hair_hi = "#b5401c", "#8c2a12", "#e0703a"
    g = []
    # headband tails fluttering behind
    g.append(P("M63,27 C72,26 78,30 86,27 C82,33 76,34 70,33 Z", "#3b4e8c"))
    g.append(P("M63,30 C70,33 75,38 82,40 C76,43 69,40 64,35 Z", "#2c3a69"))
    back = ("M29,52 L25,42 L21,38 L26,33 L21,25 L30,22 L29,12 L38,13 L42,5 L49,10 "
            "L57,4 L60,12 L68,12 L67,21 L75,25 L70,32 L73,40 L67,44 L66,52 Z")
    g.append(P(back, hair))
    g.append(P("M60,12 L68,12 L67,21 L75,25 L70,32 L73,40 L67,44 L66,52 L62,50 L63,30 Z", hair_sh, stroke=False))
    g.append(neck("tan", wide=True))
    g.append(shoulders("#e8e2d0", "#c9c2ad", wide=True))
    # open collar
    g.append(P("M39,68 L48,84 L57,68 C53,72 43,72 39,68 Z", "#d9a27c"))
    g.append(P("M48,78 L48,84 L45,79 Z", "#b98060", stroke=False))
    g.append(P("M35,70 L40,82 L48,86 L41,69 Z", "#e8e2d0"))
    g.append(P("M61,70 L56,82 L48,86 L55,69 Z", "#c9c2ad"))
    # leather vest
    g.append(P("M1,98 C1,84 8,76 22,73 L34,70 L38,98 Z", "#7a5336"))
    g.append(P("M95,98 C95,84 88,76 74,73 L62,70 L58,98 Z", "#7a5336"))
    g.append(P("M95,98 C95,84 88,76 74,73 L66,71 C78,76 84,84 84,98 Z", "#4a3222", stroke=False))
    g.append(P("M10,80 C14,76 19,74 24,73.5", "none", extra=' stroke="#a97c50" stroke-width="2" stroke-linecap="round"'))
    for y in (84, 92):
        g.append(C(35.5, y, 1.6, "#e0a526", stroke=False))
        g.append(C(60.5, y, 1.6, "#b07d12", stroke=False))
    g.append(face("tan", "#2f5e34", False, "#8c2a12", "grin", wide=True))
    fr = ("M31,36 C29,24 36,16 48,15 C60,16 67,24 65,36 L61,32 L60,37 L55,30 L52,36 "
          "L48,29 L44,36 L41,30 L37,36 L35,31 Z")
    g.append(fringe_shadow(fr, "tan"))
    g.append(fringe(fr, hair))
    # headband
    g.append(P("M31,27 C38,22 58,22 65,27 L65,32 C58,27 38,27 31,32 Z", "#3b4e8c"))
    g.append(P("M52,25.5 C58,26 62,27 65,28 L65,32 C61,29.5 57,28.5 52,28 Z", "#2c3a69", stroke=False))
    g.append(E(36, 28.4, 2.6, 2.2, "#c3c9cc"))
    g.append(P("M40,17 L44,10 L46,17 Z", hair_hi, stroke=False))
    g.append(P("M33,23 L28,16 L36,18 Z", hair_hi, stroke=False))
    return svg("".join(g))


def hero4():
    """Blonde woman with a braid over her shoulder, green cloak, gold clasp."""
    hair, hair_sh, hair_hi = "#e0a526", "#b07d12", "#f4d27a"
    g = []
    g.append(P("M31,54 C26,34 31,13 48,11 C65,13 70,34 65,54 Z", hair))
    g.append(P("M58,14 C66,20 69,36 65,54 L60,52 C63,38 62,24 58,14 Z", hair_sh, stroke=False))
    g.append(neck("light"))
    g.append(shoulders("#e8e2d0", "#c9c2ad"))
    # green cloak with folded-down hood around the shoulders
    g.append(P("M5,98 C5,84 12,77 26,74 L36,71 C34,80 30,90 28,98 Z", "#2f5e34"))
    g.append(P("M91,98 C91,84 84,77 70,74 L60,71 C62,80 66,90 68,98 Z", "#2f5e34"))
    g.append(P("M91,98 C91,84 84,77 70,74 L66,73 C76,78 82,86 82,98 Z", "#214527", stroke=False))
    g.append(P("M28,74 C34,66 62,66 68,74 C66,78 60,80 56,76 C52,73 44,73 40,76 C36,80 30,78 28,74 Z", "#5c9a4a"))
    g.append(P("M56,76 C60,80 66,78 68,74 C65,70 60,69 58,69 Z", "#2f5e34", stroke=False))
    # laced bodice line
    g.append(P("M43,76 L48,86 L53,76", "none", extra=' stroke="#a97c50" stroke-width="2" stroke-linecap="round"'))
    # clasp
    g.append(C(38, 79, 3.2, "#e0a526"))
    g.append(C(37.2, 78.2, 1.1, "#f4d27a", stroke=False))
    g.append(face("light", "#1f6f8b", True, "#b07d12", "smile"))
    fr = ("M31,48 C28,28 35,15 48,14 C61,15 68,28 65,48 L61,38 C59,32 56,28 53,26 "
          "C52,30 50,32 48,33 C48,30 47,28 45,26 C43,30 39,33 35,34 C34,38 33,42 31,48 Z")
    g.append(fringe_shadow("M53,26 C52,30 50,32 48,33 C48,30 47,28 45,26 C43,30 39,33 35,34 C38,26 48,22 53,26 Z", "light"))
    g.append(fringe(fr, hair))
    g.append(P("M53,26 C56,28 59,32 61,38 L65,48 C67,34 64,22 57,17 Z", hair_sh, stroke=False))
    g.append(P("M37,22 C40,18 44,17 48,17", "none", extra=' stroke="#f4d27a" stroke-width="2" stroke-linecap="round"'))
    # braid down over her right shoulder (viewer's left)
    y = 46
    for i in range(5):
        x = 31 - i * 1.6
        g.append(E(x, y + i * 7.4, 4.6 - i * 0.25, 4.8, hair))
        g.append(P(f"M{x + 1},{y + i * 7.4 - 4} C{x + 4},{y + i * 7.4 - 1} {x + 4},{y + i * 7.4 + 2} {x + 2},{y + i * 7.4 + 4.6}",
                   "none", extra=f' stroke="{hair_sh}" stroke-width="2" stroke-linecap="round"'))
    g.append(P("M21,81 L25,81 L24,86 L22,86 Z", "#5c9a4a"))
    g.append(P("M20,86 C19,92 21,95 23,96 C25,93 26,90 26,86 Z", hair))
    return svg("".join(g))


def hero5():
    """Silver-haired man with a scar through the brow, dark armour, wine scarf."""
    hair, hair_sh, hair_hi = "#c3c9cc", "#8a949a", "#eef1f2"
    g = []
    back = ("M35,56 L30,62 L30,55 L25,58 L27,48 C23,34 28,12 48,10 C68,12 73,34 69,48 "
            "L71,58 L66,55 L66,62 L61,56 Z")
    g.append(P(back, hair))
    g.append(P("M62,16 C70,26 71,38 69,48 L71,58 L66,55 L66,62 L62,57 C66,46 66,30 62,16 Z", hair_sh, stroke=False))
    g.append(neck("light"))
    g.append(shoulders("#2e3338", "#1f2327"))
    # armour plates
    g.append(P("M22,98 C22,88 28,80 38,77 L58,77 C68,80 74,88 74,98 Z", "#5b646b"))
    g.append(P("M48,77 L58,77 C68,80 74,88 74,98 L48,98 Z", "#3f464c", stroke=False))
    g.append(P("M30,90 C32,86 35,83 39,81", "none", extra=' stroke="#8a949a" stroke-width="2" stroke-linecap="round"'))
    for d in ("M2,96 C1,82 10,73 24,73 C29,79 28,88 22,96 Z",):
        g.append(P(d, "#5b646b"))
        g.append(P(mirror(d), "#3f464c"))
        g.append(P("M5,86 C8,79 13,76 19,75", "none", extra=' stroke="#8a949a" stroke-width="2" stroke-linecap="round"'))
    # wine scarf
    g.append(P("M36,72 C40,66 56,66 60,72 C60,78 54,81 48,81 C42,81 36,78 36,72 Z", "#6b2f4f"))
    g.append(P("M50,80 C55,80 60,77 60,72 C58,70 56,69 54,69 C56,74 54,78 50,80 Z", "#4e2139", stroke=False))
    g.append(P("M52,80 L56,92 L50,90 L47,81 Z", "#6b2f4f"))
    g.append(face("light", "#b07d12", False, "#8a949a", "stern"))
    # scar through his left brow (viewer's right)
    g.append(P("M52.5,33 L58.5,49", "none", extra=' stroke="#b5655a" stroke-width="2" stroke-linecap="round"'))
    g.append(P("M53.3,37 L56,36 M55,41.5 L57.6,40.4 M56.6,46 L59,45", "none",
               extra=' stroke="#b5655a" stroke-width="1.2" stroke-linecap="round"'))
    # swept-back fringe, parted at the viewer's left with a loose lock
    fr = ("M32,40 C29,22 36,13 48,13 C61,13 67,22 64,40 C63,32 60,26 55,24 C50,23 44,24 40,26 "
          "C36,28 34,32 32,40 Z")
    g.append(fringe_shadow(fr, "light"))
    g.append(fringe(fr, hair))
    g.append(P("M40,25 C38,30 38,35 40,40 C36,36 35,31 36,27 Z", hair))
    g.append(P("M55,24 C60,26 63,32 64,40 C66,28 62,18 55,15 C58,18 58,21 55,24 Z", hair_sh, stroke=False))
    g.append(P("M36,22 C40,17 46,16 52,17 M40,24 C44,21 50,20 56,21", "none",
               extra=f' stroke="{hair_sh}" stroke-width="2" stroke-linecap="round"'))
    g.append(P("M37,19 C40,16 43,15 46,15", "none", extra=f' stroke="{hair_hi}" stroke-width="2" stroke-linecap="round"'))
    return svg("".join(g))


def hero6():
    """Brown-haired woman with a short bob and freckles, teal shirt, leather strap."""
    hair, hair_sh, hair_hi = "#7a5336", "#4a3222", "#a97c50"
    g = []
    bob = "M27,60 C22,40 26,13 48,11 C70,13 74,40 69,60 C66,62 63,62 61,60 L61,44 L35,44 L35,60 C33,62 30,62 27,60 Z"
    g.append(P(bob, hair))
    g.append(P("M62,16 C71,26 72,44 69,60 C66,62 63,62 61,60 C65,46 66,30 62,16 Z", hair_sh, stroke=False))
    g.append(neck("light"))
    g.append(shoulders("#2f8f8a", "#226c68"))
    # rounded linen collar
    g.append(P("M38,70 C40,78 46,80 48,76 C50,80 56,78 58,70 C54,74 42,74 38,70 Z", "#e8e2d0"))
    # leather satchel strap
    g.append(P("M24,75 L32,74 L64,98 L52,98 Z", "#7a5336"))
    g.append(P("M28,74.5 L32,74 L64,98 L58,98 Z", "#4a3222", stroke=False))
    g.append(face("light", "#7a5336", True, hair_sh, "smile",
                  extras="".join(C(x, y, 0.75, "#b4785a", stroke=False) for x, y in
                                 ((38, 50.5), (40.5, 51.6), (42.5, 50.2), (39.5, 48.8),
                                  (53.5, 50.2), (55.5, 51.6), (58, 50.5), (56.5, 48.8)))))
    # blunt bangs
    fr = "M30,46 C27,24 35,14 48,14 C61,14 69,24 66,46 L63,34 L59,35 L55,32 L50,35 L45,32 L40,35 L35,33 L33,34 Z"
    g.append(fringe_shadow("M33,34 L35,33 L40,35 L45,32 L50,35 L55,32 L59,35 L63,34 L62,28 L34,28 Z", "light"))
    g.append(fringe(fr, hair))
    g.append(P("M56,16 C63,19 67,28 66,46 L63,34 L62,26 C61,22 59,19 56,16 Z", hair_sh, stroke=False))
    g.append(P("M37,21 C40,18 44,17 48,17", "none", extra=f' stroke="{hair_hi}" stroke-width="2" stroke-linecap="round"'))
    # hair clip
    g.append(P("M34,24 L40,21 L41,23 L35,26 Z", "#3fa7a3"))
    return svg("".join(g))


def hero7():
    """Dark-skinned man, shaved head, gold hoop earring, fur-collared leather."""
    g = []
    g.append(neck("dark", wide=True))
    g.append(shoulders("#7a5336", "#4a3222", wide=True))
    # leather straps and chest piece
    g.append(P("M30,98 C30,88 34,80 40,76 L56,76 C62,80 66,88 66,98 Z", "#4a3222"))
    g.append(P("M48,76 L48,98", "none", extra=' stroke="#7a5336" stroke-width="2"'))
    for y in (82, 89, 96):
        g.append(P(f"M44,{y} L52,{y}", "none", extra=' stroke="#a97c50" stroke-width="2" stroke-linecap="round"'))
    # fur collar: a ring of tufts
    fur = ("M14,80 C10,72 20,66 26,70 C28,63 38,62 40,68 C44,64 52,64 56,68 C58,62 68,63 70,70 "
           "C76,66 86,72 82,80 C76,84 70,80 66,78 C62,82 54,82 50,78 C46,82 38,82 34,78 C30,82 20,84 14,80 Z")
    g.append(P(fur, "#a97c50"))
    g.append(P("M66,78 C70,80 76,84 82,80 C84,76 82,73 79,71 C76,76 71,77 66,74 Z", "#7a5336", stroke=False))
    g.append(P("M20,74 C22,72 25,72 27,73 M42,68.5 C45,67 48,67 51,68", "none",
               extra=' stroke="#d3ad7e" stroke-width="2" stroke-linecap="round"'))
    # head
    g.append(face("dark", "#4a3222", False, "#2a1a12", "stern", wide=True, eye_y=44))
    # the crown of the shaved head shows as skin; a sheen on the left
    g.append(P("M36,24 C39,20 43,18.5 47,18.5", "none", extra=' stroke="#b07a56" stroke-width="2" stroke-linecap="round"'))
    g.append(P("M34,30 C34.5,28 35,27 36,26", "none", extra=' stroke="#b07a56" stroke-width="2" stroke-linecap="round"'))
    # stubble shadow on the scalp
    g.append(P("M33,33 C33,22 40,17 48,17 C56,17 63,22 63,33 C58,27 38,27 33,33 Z", "#5b3a28",
               stroke=False, extra=' opacity="0.35"'))
    # short beard along the chin
    g.append(P("M38,54 C40,60 44,63 48,63 C52,63 56,60 58,54 C56,57 52,59 48,59 C44,59 40,57 38,54 Z", "#2a1a12",
               stroke=False, extra=' opacity="0.75"'))
    # gold hoop earring on his right ear (viewer's left)
    g.append(C(31, 51.5, 3.2, "none", extra=' stroke="#1a1d24"'))
    g.append(C(31, 51.5, 3.2, "none", stroke=False, extra=' stroke="#e0a526" stroke-width="1.4"'))
    return svg("".join(g))


def hero8():
    """Blue-haired woman, hooded mage: wine hood with gold trim, teal pendant."""
    hair, hair_sh, hair_hi = "#3fa7a3", "#1f6f8b", "#a8e0e0"
    hood, hood_sh = "#6b2f4f", "#4e2139"
    g = []
    # hood and robe behind the head
    g.append(P("M20,78 C14,50 20,10 48,6 C76,10 82,50 76,78 Z", hood))
    g.append(P("M60,9 C74,16 82,44 76,78 L68,78 C72,52 70,24 60,9 Z", hood_sh, stroke=False))
    # long hair falling inside the hood
    g.append(P("M28,70 C24,50 28,18 48,15 C68,18 72,50 68,70 C64,66 62,60 61,54 L35,54 C34,60 32,66 28,70 Z", hair))
    g.append(P("M61,20 C68,30 70,52 68,70 C64,66 62,60 61,54 C63,42 64,30 61,20 Z", hair_sh, stroke=False))
    g.append(neck("light"))
    # robe
    g.append(shoulders(hood, hood_sh))
    g.append(P("M38,70 L48,98 L58,70 C54,74 42,74 38,70 Z", "#3b4e8c"))
    g.append(P("M30,74 C36,80 40,90 41,98 M66,74 C60,80 56,90 55,98", "none",
               extra=' stroke="#e0a526" stroke-width="2" stroke-linecap="round"'))
    # pendant
    g.append(P("M41,72 L48,84 L55,72", "none", extra=' stroke="#b07d12" stroke-width="1.4"'))
    g.append(P("M48,80 L52,85 L48,91 L44,85 Z", "#3fa7a3"))
    g.append(P("M48,80 L52,85 L48,91 Z", "#1f6f8b", stroke=False))
    g.append(P("M46.3,84 L48,81.6", "none", extra=' stroke="#a8e0e0" stroke-width="1.2" stroke-linecap="round"'))
    g.append(face("light", "#2f8f8a", True, hair_sh, "calm"))
    fr = ("M32,46 C29,28 36,17 48,16 C60,17 67,28 64,46 C62,38 60,34 58,30 L56,36 C53,32 50,30 48,28 "
          "C46,32 42,36 37,37 C37,34 38,31 40,29 C36,33 34,38 32,46 Z")
    g.append(fringe_shadow("M58,30 L56,36 C53,32 50,30 48,28 C46,32 42,36 37,37 C37,34 38,31 40,29 C44,24 54,24 58,30 Z", "light"))
    g.append(fringe(fr, hair))
    g.append(P("M58,30 C60,34 62,38 64,46 C66,32 62,22 56,18 Z", hair_sh, stroke=False))
    g.append(P("M39,23 C42,20 45,19 48,19", "none", extra=f' stroke="{hair_hi}" stroke-width="2" stroke-linecap="round"'))
    # the hood's front rim framing the face
    rim = ("M20,78 C14,50 20,10 48,6 C76,10 82,50 76,78 L66,76 C70,60 70,40 68,30 C65,18 57,12 48,12 "
           "C39,12 31,18 28,30 C26,40 26,60 30,76 Z")
    g.append(P(rim, hood))
    g.append(P("M66,76 C70,60 70,40 68,30 C65,18 57,12 48,12 C60,14 74,24 76,78 Z", hood_sh, stroke=False))
    g.append(P("M30,76 C26,60 26,40 28,30 C31,18 39,12 48,12 C57,12 65,18 68,30 C70,40 70,60 66,76", "none",
               extra=' stroke="#e0a526" stroke-width="2" stroke-linecap="round"'))
    g.append(P("M24,44 C24,30 30,18 40,13", "none", extra=' stroke="#8a4468" stroke-width="2" stroke-linecap="round"'))
    return svg("".join(g))


def hero9():
    """Grey-bearded veteran: receding grey hair, full beard, worn armour, fur mantle."""
    hair, hair_sh, hair_hi = "#8a949a", "#5b646b", "#c3c9cc"
    g = []
    g.append(P("M30,50 C26,32 30,14 48,12 C66,14 70,32 66,50 Z", hair))
    g.append(P("M60,16 C68,24 70,38 66,50 L62,48 C65,36 64,24 60,16 Z", hair_sh, stroke=False))
    g.append(neck("tan", wide=True))
    g.append(shoulders("#5b646b", "#3f464c", wide=True))
    # breastplate
    g.append(P("M24,98 C24,88 30,80 40,78 L56,78 C66,80 72,88 72,98 Z", "#8a949a"))
    g.append(P("M48,78 L56,78 C66,80 72,88 72,98 L48,98 Z", "#5b646b", stroke=False))
    g.append(P("M31,90 C33,86 36,83 40,81", "none", extra=' stroke="#c3c9cc" stroke-width="2" stroke-linecap="round"'))
    # fur mantle over the shoulders
    fur = ("M2,88 C0,76 12,70 20,72 C24,66 32,66 36,70 L40,68 C44,72 52,72 56,68 L60,70 C64,66 72,66 76,72 "
           "C84,70 96,76 94,88 C88,84 82,86 78,82 C72,86 66,82 62,80 L34,80 C30,82 24,86 18,82 C14,86 8,84 2,88 Z")
    g.append(P(fur, "#7a5336"))
    g.append(P("M62,80 C66,82 72,86 78,82 C82,86 88,84 94,88 C95,80 90,74 84,72 C80,76 72,76 66,74 Z", "#4a3222", stroke=False))
    g.append(P("M8,78 C11,75 15,74 18,74 M26,69 C29,68 32,68 34,69.5", "none",
               extra=' stroke="#a97c50" stroke-width="2" stroke-linecap="round"'))
    # wrinkles
    lines = ("M36.5,47.5 C37.5,48.5 38.5,49 39.5,49 M59.5,47.5 C58.5,48.5 57.5,49 56.5,49 "
             "M43,30.5 C46,29.5 50,29.5 53,30.5")
    g.append(face("tan", "#3b4e8c", False, hair_hi, "grim", wide=True,
                  extras=P(lines, "none", stroke=False, extra=' stroke="#8d5a3b" stroke-width="1.2" stroke-linecap="round"')))
    # receding hairline: hair only on the sides, a bald crown with a sheen
    g.append(P("M32,40 C30,30 31,24 35,20 C36,26 36,32 35,40 Z", hair))
    g.append(P("M64,40 C66,30 65,24 61,20 C60,26 60,32 61,40 Z", hair))
    g.append(P("M64,40 C66,30 65,24 61,20 C63,28 63,34 62,40 Z", hair_sh, stroke=False))
    g.append(P("M38,22 C41,19 44,18 47,18", "none", extra=' stroke="#f0c39c" stroke-width="2" stroke-linecap="round"'))
    # bushy brows
    g.append(P("M36,37 C38,33 44,33 46,36 C44,37 40,36 36,39 Z", hair_hi))
    g.append(P(mirror("M36,37 C38,33 44,33 46,36 C44,37 40,36 36,39 Z"), hair_hi))
    # full beard and moustache
    beard = ("M33,44 C33,56 36,70 48,76 C60,70 63,56 63,44 C61,50 58,53 55,53 C52,51 44,51 41,53 "
             "C38,53 35,50 33,44 Z")
    g.append(P(beard, hair))
    g.append(P("M63,44 C63,56 60,70 48,76 C54,68 58,58 58,52 C60,51 62,48 63,44 Z", hair_sh, stroke=False))
    g.append(P("M42,64 C44,68 46,70 48,71 M52,60 C52,64 51,67 49,70", "none",
               extra=f' stroke="{hair_sh}" stroke-width="1.4" stroke-linecap="round"'))
    g.append(P("M41,56 C43,52 46,52 48,53.5 C50,52 53,52 55,56 C52,55.5 50,56 48,56.5 C46,56 44,55.5 41,56 Z", hair_hi))
    g.append(P("M45,57.8 Q48,58.6 51,57.8", "none", extra=' stroke="#5a2a24" stroke-width="1.2" stroke-linecap="round"'))
    return svg("".join(g))


HEROES = [hero1, hero2, hero3, hero4, hero5, hero6, hero7, hero8, hero9]

if __name__ == "__main__":
    for i, fn in enumerate(HEROES, 1):
        write(os.path.join(OUT, f"hero{i}.svg"), fn())
    print(f"wrote {len(HEROES)} portraits to {os.path.normpath(OUT)}")
