"""People, houses, castles and the fortress shared by the scene, title and story pictures."""
from svgkit import *


def shade_of(c):
    table = {SKIN: SKIN_SH, WINE: WINE_SH, BLUE: BLUE_SH, LINEN: LINEN_SH, W2: W1, W1: W0, W0: "#33231a",
             S3: S2, S2: S1, S1: S0, S0: "#202428", G2: G1, G1: G0, G0: "#7d5a0e", F2: F1, F1: F0, F0: "#5e1c0c",
             P1: P0, P0: "#1f4024", T1: T0, T0: "#1f6361", N2: N1, N1: N0}
    return table.get(c, OUT)


DEFAULT = dict(skin=SKIN, hair=W1, hair_style="short", tunic=BLUE, pants=S1, boots=W0, cape=None,
               belt=W0, robe=None, arm_l=None, arm_r=None, beard=None, mustache=False, crown=False,
               helmet=False, hat=None, apron=None, mouth="smile", brows=None, sword=False, back=False,
               kneel=False, collar=None, trim=None, spear=None, eyes_closed=False, sleeves=None)


def person(svg, x, y, s, **kw):
    """A standing figure, feet at (x, y), about 100*s tall."""
    k = dict(DEFAULT)
    k.update(kw)
    svg.push(x, y, s)
    drop = 22 if k["kneel"] else 0
    sk, sk_sh = k["skin"], shade_of(k["skin"])
    tun, tun_sh = k["tunic"], shade_of(k["tunic"])
    sleeves = k["sleeves"] or tun
    arm_l = k["arm_l"] or [(-18, -50), (-19, -36)]
    arm_r = k["arm_r"] or [(18, -50), (19, -36)]
    svg.push(0, drop)
    # cape behind
    if k["cape"] and not k["back"]:
        c = k["cape"]
        svg.path("M-13,-70 C-22,-50 -26,-24 -25,-6 L25,-6 C26,-24 22,-50 13,-70 Z", c)
        svg.path("M12,-66 C20,-46 23,-26 23,-8 L17,-8 C17,-30 15,-50 10,-64 Z", shade_of(c), outline=False)
    if k["back"] and k["hair_style"] == "long":
        pass
    # legs
    if not k["robe"]:
        if k["kneel"]:
            # front leg: knee up and forward, back knee on the ground
            svg.limb([(6, -38), (10, -24), (10, -4 - drop + 22)], 9, k["pants"])
            svg.limb([(-6, -38), (-9, -18), (-9, -22 + 22 - drop + 4)], 9, k["pants"])
            svg.path("M3,-8 L16,-8 C19,-8 20,-4 20,-1 L3,-1 Z", k["boots"])
        else:
            svg.limb([(-6, -38), (-7, -6)], 9, k["pants"], shade_of(k["pants"]))
            svg.limb([(6, -38), (7, -6)], 9, k["pants"], shade_of(k["pants"]))
            svg.path("M-12,-14 L-2,-14 L-2,-1 C-6,0 -12,0 -14,-1 C-15,-4 -14,-8 -12,-14 Z", k["boots"])
            svg.path("M2,-14 L12,-14 C14,-8 15,-4 14,-1 C12,0 6,0 2,-1 Z", k["boots"])
    # body
    if k["robe"]:
        r = k["robe"]
        svg.shaded("M-14,-70 C-17,-46 -21,-20 -22,0 L22,0 C21,-20 17,-46 14,-70 Z", r,
                   "M4,-68 C9,-46 13,-20 14,-1 L21,-1 C20,-20 16,-46 13,-70 Z", shade_of(r))
        if k["trim"]:
            svg.path("M-2,-70 L-3,-1 L3,-1 L2,-70 Z", k["trim"])
            svg.path("M-21,-4 L21,-4 L22,0 L-22,0 Z", k["trim"])
    else:
        svg.shaded("M-14,-70 C-15,-56 -14,-42 -15,-30 L15,-30 C14,-42 15,-56 14,-70 Z", tun,
                   "M6,-70 C10,-56 9,-42 9,-31 L14,-31 C13,-42 14,-56 14,-70 Z", tun_sh)
    if k["apron"]:
        svg.shaded("M-10,-58 L10,-58 L12,-24 C4,-21 -4,-21 -12,-24 Z", k["apron"],
                   "M4,-58 L10,-58 L12,-24 L6,-23 Z", shade_of(k["apron"]))
    if k["belt"] and not k["robe"]:
        svg.rect(-15, -42, 30, 5, k["belt"])
        svg.rect(-3, -43, 6, 7, G1)
    if k["sword"]:
        svg.limb([(-12, -38), (-22, -12)], 4, S0)
        svg.limb([(-9, -42), (-15, -34)], 3, G1)
    if k["collar"]:
        svg.path("M-9,-71 L0,-62 L9,-71 L5,-72 L0,-67 L-5,-72 Z", k["collar"])
    if k["back"] and k["cape"]:
        c = k["cape"]
        svg.shaded("M-14,-72 C-20,-50 -24,-26 -24,-10 C-10,-6 10,-6 24,-10 C24,-26 20,-50 14,-72 Z", c,
                   "M6,-70 C13,-50 17,-28 18,-8 C20,-8 22,-9 24,-10 C24,-26 20,-50 14,-72 Z", shade_of(c))
    # arms
    for arm, sx in ((arm_l, -14), (arm_r, 14)):
        p = [(sx, -66)] + list(arm)
        svg.limb(p[:2], 8, sleeves)
        svg.limb(p[1:], 7, sleeves if len(p) > 2 else sk)
        hx, hy = p[-1]
        svg.circle(hx, hy, 4, sk)
    if k["spear"]:
        sx, top = k["spear"]
        svg.limb([(sx, -8), (sx, top)], 3.5, W1)
        svg.poly([(sx - 4, top + 2), (sx, top - 12), (sx + 4, top + 2)], S3)
        svg.circle(sx, arm_r[-1][1], 4.2, sk)
    # head
    svg.rect(-3.5, -76, 7, 7, sk)
    if k["hair_style"] == "long" and not k["back"]:
        svg.path("M-13,-86 C-15,-76 -16,-66 -13,-60 L-7,-62 C-9,-68 -9,-74 -8,-80 L8,-80 C9,-74 9,-68 7,-62 L13,-60 C16,-66 15,-76 13,-86 Z", k["hair"])
    svg.ellipse(0, -85, 11, 12, sk)
    if not k["back"]:
        svg.path("M5,-95 C11,-91 12,-84 10,-78 C8,-74 4,-73 2,-73 C7,-77 9,-86 5,-95 Z", sk_sh, outline=False)
        if k["eyes_closed"]:
            svg.path("M-6,-84 Q-4,-82 -2,-84", "none")
            svg.path("M2,-84 Q4,-82 6,-84", "none")
        else:
            svg.ellipse(-4, -84, 1.4, 1.9, OUT, outline=False)
            svg.ellipse(4, -84, 1.4, 1.9, OUT, outline=False)
        if k["brows"] == "worried":
            svg.line(-7, -88, -2, -90)
            svg.line(7, -88, 2, -90)
        elif k["brows"] == "angry":
            svg.line(-7, -90, -2, -88)
            svg.line(7, -90, 2, -88)
        m = k["mouth"]
        if k["beard"]:
            svg.path("M-10,-82 C-10,-70 -5,-64 0,-63 C5,-64 10,-70 10,-82 C6,-77 -6,-77 -10,-82 Z", k["beard"])
        if m == "smile":
            svg.path("M-3,-78 Q0,-75.5 3,-78", "none")
        elif m == "open":
            svg.ellipse(0, -77, 2.2, 2.6, "#5e1c0c", stroke_width=svg.sw * 0.6)
        else:
            svg.line(-2.5, -77.5, 2.5, -77.5)
        if k["mustache"]:
            svg.path("M0,-80 C-3,-82 -8,-81 -9,-77 C-6,-79 -3,-78 0,-79 C3,-78 6,-79 9,-77 C8,-81 3,-82 0,-80 Z",
                     k["mustache"] if isinstance(k["mustache"], str) else k["hair"])
    hs, hc = k["hair_style"], k["hair"]
    if k["back"]:
        svg.path("M-11.5,-84 C-13,-99 13,-99 11.5,-84 C11,-78 8,-74 3,-73 L-3,-73 C-8,-74 -11,-78 -11.5,-84 Z", hc)
        svg.path("M4,-95 C10,-90 11,-82 8,-75 C6,-74 4,-73 3,-73 C7,-78 8,-88 4,-95 Z", shade_of(hc), outline=False)
    elif hs in ("short", "long"):
        svg.path("M-12,-82 C-14,-100 14,-100 12,-82 C11,-86 10,-89 8,-90 C5,-87 1,-88 -1,-91 "
                 "C-4,-87 -8,-88 -9,-90 C-11,-88 -11,-85 -12,-82 Z", hc)
        svg.path("M5,-96 C10,-93 12,-88 12,-83 C11,-86 10,-89 8,-90 C8,-92 7,-94 5,-96 Z", shade_of(hc), outline=False)
    elif hs == "bald":
        svg.path("M-11.5,-80 C-12.5,-84 -12,-88 -10.5,-90 L-9,-84 C-9,-82 -10,-80 -11.5,-80 Z", hc)
        svg.path("M11.5,-80 C12.5,-84 12,-88 10.5,-90 L9,-84 C9,-82 10,-80 11.5,-80 Z", hc)
        svg.path("M-5,-94 C-3,-96 1,-96 3,-95", "none", stroke=LINEN, stroke_width=svg.sw * 1.2)
    if k["helmet"]:
        svg.shaded("M-13,-84 C-14,-102 14,-102 13,-84 Z", S2, "M4,-99 C10,-96 13,-90 13,-84 L7,-84 C7,-90 6,-95 4,-99 Z", S1)
        svg.rect(-14, -86, 28, 4, S3)
        svg.rect(-1.5, -86, 3, 9, S2)
    if k["crown"]:
        svg.poly([(-10, -93), (-12, -105), (-6, -99), (0, -108), (6, -99), (12, -105), (10, -93)], G1)
        svg.path("M2,-102 L6,-99 L12,-105 L10,-93 L4,-93 Z", G0, outline=False)
        svg.circle(0, -97, 1.8, F1, outline=False)
    if k["hat"]:
        svg.shaded("M-15,-90 C-14,-102 14,-102 15,-90 Z", k["hat"], "M5,-100 C10,-98 14,-95 15,-90 L8,-90 Z", shade_of(k["hat"]))
    svg.pop()
    svg.pop()


# ---------------------------------------------------------------- houses
def house(svg, x, base, w, h, roof=F0, wall=S2, lit=False, door=True, chimney=False, sign=None, roof_h=None, win_color=None):
    """A stone house with a pitched roof, standing on `base`."""
    rh = roof_h or w * 0.45
    top = base - h
    wl = win_color or (G2 if lit else N1)
    if chimney:
        svg.rect(x + w * 0.68, top - rh * 0.8, w * 0.12, rh * 0.7, S1)
    svg.shaded("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (x, base, x, top, x + w, top, x + w, base), wall,
               "M%s,%s L%s,%s L%s,%s L%s,%s Z" % (x + w * 0.72, base, x + w * 0.72, top, x + w, top, x + w, base), shade_of(wall))
    # stones
    for i in range(int(h // 11)):
        yy = top + 7 + i * 11
        off = (i % 2) * w * 0.18
        for j in range(2):
            xx = x + 4 + off + j * w * 0.45
            if xx + 10 < x + w - 3:
                svg.line(xx, yy, xx + min(10, w * 0.2), yy, shade_of(shade_of(wall)), 1.2)
    # roof
    svg.shaded("M%s,%s L%s,%s L%s,%s Z" % (x - 5, top + 2, x + w / 2, top - rh, x + w + 5, top + 2), roof,
               "M%s,%s L%s,%s L%s,%s Z" % (x + w / 2, top - rh, x + w + 5, top + 2, x + w * 0.62, top + 2), shade_of(roof))
    for i in range(1, 3):
        f = i / 3.0
        svg.line(x + w / 2 - (w / 2 + 5) * f, top - rh + (rh + 2) * f, x + w / 2 + (w / 2 + 5) * f, top - rh + (rh + 2) * f,
                 shade_of(shade_of(roof)), 1.2)
    # windows
    ww = max(7, w * 0.17)
    for wx in (x + w * 0.18, x + w * 0.82 - ww) if w > 40 else (x + w * 0.5 - ww / 2,):
        wy = top + h * 0.2
        if lit:
            svg.glow(svg_id(svg, "wg"), wx + ww / 2, wy + ww * 0.6, ww * 1.6, G2, 0.5)
        svg.rect(wx, wy, ww, ww * 1.2, wl)
        svg.line(wx + ww / 2, wy, wx + ww / 2, wy + ww * 1.2)
        svg.rect(wx - 1.5, wy + ww * 1.2, ww + 3, 2.5, S3)
    if door:
        dw = max(9, w * 0.22)
        dx = x + w / 2 - dw / 2
        dh = min(h * 0.5, 26)
        svg.path("M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s Z" % (dx, base, dx, base - dh + dw / 2, dw / 2, dw / 2,
                 dx + dw, base - dh + dw / 2, dx + dw, base), W1)
        svg.line(dx + dw / 2, base - dh + 2, dx + dw / 2, base, W0, 1.2)
        svg.circle(dx + dw * 0.75, base - dh * 0.45, 1.2, G1, outline=False)
    if sign:
        sx = x + w + 3
        sy = top + h * 0.35
        svg.line(x + w, sy, sx + 14, sy)
        svg.rect(sx, sy + 3, 16, 11, W2, rx=1.5)
        svg.line(sx + 3, sy, sx + 3, sy + 3, OUT, 1.2)
        svg.line(sx + 13, sy, sx + 13, sy + 3, OUT, 1.2)
        if sign == "potion":
            svg.circle(sx + 8, sy + 9.5, 3, F1, outline=False)
        elif sign == "bed":
            svg.rect(sx + 3.5, sy + 7, 9, 3, LINEN, outline=False)
        elif sign == "cross":
            svg.rect(sx + 7, sy + 4.5, 2, 8, G1, outline=False)
            svg.rect(sx + 4.5, sy + 6.5, 7, 2, G1, outline=False)


_counter = {}


def svg_id(svg, prefix):
    n = _counter.get((id(svg), prefix), 0) + 1
    _counter[(id(svg), prefix)] = n
    return "%s%d" % (prefix, n)


def tower(svg, x, base, w, h, wall=S2, roof=BLUE, flag=None, window=True, lit=False):
    top = base - h
    svg.shaded("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (x, base, x, top, x + w, top, x + w, base), wall,
               "M%s,%s L%s,%s L%s,%s L%s,%s Z" % (x + w * 0.68, base, x + w * 0.68, top, x + w, top, x + w, base), shade_of(wall))
    if roof:
        rh = w * 1.1
        svg.shaded("M%s,%s L%s,%s L%s,%s Z" % (x - 3, top, x + w / 2, top - rh, x + w + 3, top), roof,
                   "M%s,%s L%s,%s L%s,%s Z" % (x + w / 2, top - rh, x + w + 3, top, x + w * 0.6, top), shade_of(roof))
        if flag:
            fx, fy = x + w / 2, top - rh
            svg.line(fx, fy, fx, fy - 10)
            svg.path("M%s,%s L%s,%s L%s,%s Z" % (fx, fy - 10, fx + 9, fy - 8, fx, fy - 5), flag, stroke_width=svg.sw * 0.75)
    else:
        n = max(2, int(w // 7))
        cw = w / (2 * n - 1)
        for i in range(n):
            svg.rect(x + i * 2 * cw, top - 5, cw, 5, wall)
    if window:
        ww = max(3, w * 0.22)
        svg.rect(x + w / 2 - ww / 2, top + h * 0.25, ww, ww * 1.7, G2 if lit else N0, rx=ww / 2)


# ---------------------------------------------------------------- ブリンダル
def fortress(svg, flooded=True, pre="f"):
    """The border fortress ブリンダル set into the mountain, in 480x270 units.

    Flooded: cursed water pours from the gate and windows into a lake.
    Drained: the gate gapes dark and wet above a muddy floor."""
    if flooded:
        rock, rock_sh, wall, wall_sh, rim = "#26303b", "#18202a", S1, S0, T2
    else:
        rock, rock_sh, wall, wall_sh, rim = "#4a4650", "#33303a", S2, S1, G2
    # mountains of the border
    svg.shaded("M-4,206 L-4,110 L30,92 L58,104 L100,80 L126,90 L150,70 L178,96 L178,206 Z", rock,
               "M150,70 L178,96 L178,206 L146,206 C156,150 160,110 150,70 Z", rock_sh)
    svg.shaded("M300,206 L300,90 L332,56 L360,70 L392,30 L430,62 L456,50 L484,74 L484,206 Z", rock,
               "M392,30 L430,62 L456,50 L484,74 L484,206 L440,206 C450,140 420,80 392,30 Z", rock_sh)
    svg.polyline([(30, 92), (58, 104), (100, 80)], rim, 1.5, opacity=0.6)
    svg.polyline([(332, 56), (360, 70), (392, 30)], rim, 1.5, opacity=0.6)
    # curtain walls
    for x0, x1, top in ((112, 166, 128), (314, 368, 122)):
        svg.shaded("M%s,206 L%s,%s L%s,%s L%s,206 Z" % (x0, x0, top, x1, top, x1), wall,
                   "M%s,206 L%s,%s L%s,%s L%s,206 Z" % (x1 - 14, x1 - 14, top, x1, top, x1), wall_sh)
        for i in range(4):
            svg.rect(x0 + 2 + i * 14, top - 6, 8, 6, wall)
        for j in range(3):
            y = top + 14 + j * 18
            svg.line(x0 + 6, y, x1 - 20, y, wall_sh, 1.2)
    # side towers (the left one broken)
    svg.shaded("M156,206 L156,96 L164,90 L170,98 L178,86 L186,94 L196,88 L196,206 Z", wall,
               "M184,206 L184,92 L186,94 L196,88 L196,206 Z", wall_sh)
    svg.shaded("M286,206 L286,80 L326,80 L326,206 Z", wall, "M312,206 L312,80 L326,80 L326,206 Z", wall_sh)
    for i in range(3):
        svg.rect(284 + i * 16, 72, 10, 8, wall)
    svg.polyline([(157, 96), (157, 206)], rim, 1.5, opacity=0.5)
    svg.polyline([(287, 80), (287, 206)], rim, 1.5, opacity=0.5)
    # the keep
    svg.shaded("M198,206 L198,74 L210,74 L210,64 L222,64 L222,74 L230,70 L236,56 L244,64 L250,60 L258,74 "
               "L270,74 L270,64 L282,64 L282,206 Z", wall,
               "M260,206 L260,74 L270,74 L270,64 L282,64 L282,206 Z", wall_sh)
    svg.polyline([(199, 74), (199, 206)], rim, 1.5, opacity=0.5)
    for j in range(6):
        y = 88 + j * 16
        off = (j % 2) * 10
        for xx in range(204 + off, 256, 22):
            svg.line(xx, y, xx + 12, y, wall_sh, 1.2)
    for xx, yy in ((168, 140), (176, 112), (296, 100), (300, 150), (210, 140), (276, 120)):
        svg.line(xx, yy, xx + 10, yy, wall_sh, 1.2)
    # crack through the keep
    svg.polyline([(236, 58), (232, 80), (238, 92), (233, 110)], OUT, 1.5)
    # gate and windows
    win = [(176, 120, 8), (298, 100, 8), (312, 140, 7), (222, 92, 7), (258, 92, 7)]
    falls = win[:3]
    inner = T0 if flooded else "#0d1218"
    if flooded:
        svg.glow(pre + "gateglow", 240, 172, 70, T1, 0.55)
    svg.path("M214,206 L214,166 A26,26 0 0 1 266,166 L266,206 Z", inner)
    svg.path("M208,206 L208,166 A32,32 0 0 1 272,166 L272,206", "none", stroke=wall_sh, stroke_width=4)
    svg.path("M208,206 L208,166 A32,32 0 0 1 272,166 L272,206", "none")
    for i in range(7):
        a = math.pi * (i + 0.5) / 7
        svg.line(240 - 32 * math.cos(a), 166 - 32 * math.sin(a), 240 - 26 * math.cos(a), 166 - 26 * math.sin(a), OUT, 1.2)
    for x, y, w in win:
        if flooded:
            svg.glow(svg_id(svg, pre + "wg"), x + w / 2, y + 8, 14, T1, 0.6)
        svg.path("M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s Z" % (x, y + 16, x, y + w / 2, w / 2, w / 2, x + w, y + w / 2, x + w, y + 16),
                 T1 if flooded else "#0d1218")
    if flooded:
        # water pouring from the gate
        fall = svg.lin(pre + "fall", 0, 160, 0, 214, [(0, T1), (0.55, N2), (1, T2)])
        svg.path("M216,186 C216,172 264,172 264,186 C268,196 276,204 284,212 L196,212 C204,204 212,196 216,186 Z", fall)
        for xx in (222, 231, 240, 249, 258):
            svg.path("M%s,180 C%s,192 %s,200 %s,210" % (xx, xx + (xx - 240) * 0.05, xx + (xx - 240) * 0.3, xx + (xx - 240) * 0.6),
                     "none", stroke=T2, stroke_width=1.5, stroke_opacity=0.8)
        # thin falls from the windows
        sf = svg.lin(pre + "sf", 0, 100, 0, 210, [(0, T2), (0.4, T1), (1, N2)])
        for x, y, w in falls:
            bottom = 208
            svg.path("M%s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (
                x + 1.5, y + 15, x - 1, y + 24, x + 1, bottom - 30, x - 3, bottom,
                x + w + 3, bottom, x + w - 1, bottom - 30, x + w + 1, y + 24, x + w - 1.5, y + 15), sf, stroke_width=1.5)
            svg.path("M%s,%s C%s,%s %s,%s %s,%s" % (x + w / 2, y + 18, x + w / 2 - 1, y + 40, x + w / 2 + 1, bottom - 30, x + w / 2, bottom - 4),
                     "none", stroke="#ffffff", stroke_width=1, stroke_opacity=0.6)
    else:
        # stains where the water ran, and the old water line
        svg.rect(112, 150, 256, 5, wall_sh, outline=False, opacity=0.6)
        for x, y, w in win:
            svg.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (x + 1, y + 16, x + w - 1, y + 16, x + w - 2, 206, x + 2, 206), wall_sh,
                     outline=False, opacity=0.55)
        svg.path("M218,206 L218,180 C230,188 250,188 262,180 L262,206 Z", "#1e2a33", outline=False, opacity=0.7)
