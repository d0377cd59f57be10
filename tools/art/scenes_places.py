"""Town background and the inn, shop and temple scenes of エルサーナ."""
import random
from svgkit import *
from scenes_parts import *


def castle_far(svg, cx, base, s=1.0, lit=True):
    """The royal castle of エルサーナ, seen from afar."""
    svg.push(cx, base, s)
    svg.shaded("M-46,0 L-46,-34 L46,-34 L46,0 Z", S3, "M20,0 L20,-34 L46,-34 L46,0 Z", S2)
    for i in range(7):
        svg.rect(-46 + i * 14, -39, 8, 5, S3)
    svg.path("M-8,0 L-8,-12 A8,8 0 0 1 8,-12 L8,0 Z", W0)
    tower(svg, -58, 0, 16, 52, S3, BLUE, flag=F1, lit=lit)
    tower(svg, 42, 0, 16, 52, S3, BLUE, flag=F1, lit=lit)
    tower(svg, -14, -30, 28, 40, S3, BLUE, flag=F1, lit=lit)
    tower(svg, -30, -20, 13, 30, S3, BLUE, lit=lit)
    tower(svg, 17, -20, 13, 30, S3, BLUE, lit=lit)
    svg.pop()


def town_background():
    svg = Svg(480, 300)
    random.seed(7)
    sky = svg.lin("sky", 0, 0, 0, 215, [(0, N1), (0.35, "#3d3560"), (0.62, WINE), (0.85, F2), (1, G2)])
    svg.rect(0, 0, 480, 300, sky, outline=False)
    for _ in range(26):
        x, y = random.uniform(5, 475), random.uniform(5, 80)
        svg.circle(x, y, random.choice((0.8, 1.1, 1.5)), G2, outline=False, opacity=random.uniform(0.4, 0.9))
    svg.glow("sun", 130, 178, 95, G2, 0.85)
    svg.circle(130, 178, 22, G2, outline=False)
    for cx, cy, w in ((70, 120, 90), (230, 96, 120), (400, 130, 80), (160, 150, 70)):
        svg.ellipse(cx, cy, w / 2, 5, F2, outline=False, opacity=0.55)
        svg.ellipse(cx + 10, cy + 6, w / 3, 3, WINE, outline=False, opacity=0.35)
    # far ridges
    svg.path("M0,190 C60,160 110,176 160,165 C220,152 260,172 300,160 C350,146 420,150 480,140 L480,230 L0,230 Z",
             "#4e3a5a", outline=False, opacity=0.85)
    # castle hill
    svg.shaded("M250,230 C290,200 320,176 370,170 C420,166 450,172 480,168 L480,230 Z", P0,
               "M400,168 C430,170 455,172 480,168 L480,230 L430,230 C430,205 420,185 400,168 Z", "#1f4024")
    svg.path("M250,230 C290,200 320,176 370,170 C420,166 450,172 480,168", "none")
    castle_far(svg, 404, 172, 0.82)
    # trees on the hill
    for tx, ty in ((300, 196), (318, 186), (338, 180), (462, 172)):
        svg.path("M%s,%s C%s,%s %s,%s %s,%s Z" % (tx - 7, ty, tx - 8, ty - 14, tx + 8, ty - 14, tx + 7, ty), P1)
        svg.path("M%s,%s C%s,%s %s,%s %s,%s Z" % (tx + 1, ty - 1, tx + 5, ty - 9, tx + 6, ty - 6, tx + 7, ty), P0, outline=False)
    svg.rect(-2, 214, 300, 36, S1, outline=False)
    svg.rect(250, 222, 232, 28, "#1f4024", outline=False)
    # back row of houses
    row = [(-10, 44, 46, W1), (36, 38, 56, F0), (78, 50, 40, S1), (134, 36, 52, F0), (238, 40, 48, W1)]
    for x, w, h, r in row:
        house(svg, x, 222, w, h, roof=r, wall=S2, lit=True, door=False, chimney=(w > 40))
    # front row
    house(svg, 4, 246, 74, 62, roof=F0, wall=S3, lit=True, chimney=True, sign="bed")
    house(svg, 176, 240, 58, 54, roof=W1, wall=S2, lit=True, sign="potion")
    house(svg, 262, 242, 62, 58, roof=BLUE, wall=S3, lit=True, sign="cross", chimney=True)
    # temple spire behind the temple house
    # street
    st = svg.lin("street", 0, 240, 0, 300, [(0, S2), (1, S1)])
    svg.path("M0,244 C120,236 340,236 480,244 L480,300 L0,300 Z", st)
    for i in range(7):
        y = 252 + i * 7 + i * i * 0.6
        for j in range(16):
            x = (j + (i % 2) * 0.5) * 32 - 8 + random.uniform(-3, 3)
            svg.ellipse(x, y, 9 + i * 0.8, 2.2 + i * 0.4, S1 if (i + j) % 3 else S3, outline=False, opacity=0.6)
    # fountain in the square
    fx = 128
    svg.ellipse(fx, 270, 42, 10, S1)
    svg.shaded("M%s,270 L%s,254 L%s,254 L%s,270 Z" % (fx - 40, fx - 40, fx + 40, fx + 40), S3,
               "M%s,270 L%s,254 L%s,254 L%s,270 Z" % (fx + 18, fx + 18, fx + 40, fx + 40), S2)
    svg.ellipse(fx, 254, 40, 8, S3)
    svg.ellipse(fx, 254, 34, 5.5, T1)
    svg.ellipse(fx - 8, 253, 14, 2, T2, outline=False, opacity=0.8)
    svg.rect(fx - 4, 226, 8, 28, S3)
    svg.ellipse(fx, 226, 14, 4, S3)
    for dx in (-1, 1):
        svg.path("M%s,224 C%s,216 %s,230 %s,252" % (fx, fx + dx * 14, fx + dx * 22, fx + dx * 24), "none",
                 stroke=T2, stroke_width=3, stroke_linecap="round")
    svg.path("M%s,224 L%s,210" % (fx, fx), "none", stroke=T2, stroke_width=3, stroke_linecap="round")
    # lamp posts
    for lx, ly in ((96, 250), (246, 252), (350, 250)):
        svg.glow(svg_id(svg, "lamp"), lx, ly - 44, 22, G2, 0.7)
        svg.limb([(lx, ly), (lx, ly - 38)], 3, S0)
        svg.poly([(lx - 5, ly - 38), (lx + 5, ly - 38), (lx + 4, ly - 49), (lx - 4, ly - 49)], G2)
        svg.poly([(lx - 6, ly - 49), (lx, ly - 54), (lx + 6, ly - 49)], S0)
    # right side: big tree and crates
    svg.limb([(436, 262), (440, 214)], 9, W1, W0)
    svg.limb([(439, 226), (452, 214)], 4, W1)
    svg.shaded("M408,216 C396,198 412,176 430,180 C436,166 462,166 468,184 C486,186 488,214 470,220 C456,230 420,230 408,216 Z",
               P1, "M452,176 C462,172 468,180 468,184 C486,186 488,214 470,220 C460,226 446,226 438,222 C462,216 470,196 452,176 Z", P0)
    svg.path("M414,200 C416,192 422,188 428,188", "none", stroke=T2, stroke_width=2, stroke_opacity=0.5)
    svg.rect(386, 246, 20, 16, W2)
    svg.line(386, 254, 406, 254, W0, 1.5)
    svg.rect(392, 232, 14, 14, W2)
    svg.ellipse(372, 256, 8, 10, W1)
    svg.line(364, 252, 380, 252, W0, 1.5)
    svg.line(364, 260, 380, 260, W0, 1.5)
    # townsfolk silhouettes far away
    person(svg, 206, 262, 0.4, tunic=WINE, hair=W0, robe=WINE, hair_style="long", arm_r=[(20, -52), (14, -44)])
    person(svg, 226, 264, 0.42, tunic=P0, hair=S2, beard=LINEN, hair_style="bald", apron=LINEN, arm_l=[(-20, -54), (-24, -68)])
    person(svg, 322, 266, 0.44, tunic=F0, hair=W2, pants=W1, arm_r=[(20, -52), (22, -38)])
    # birds
    for bx, by in ((200, 60), (214, 68), (226, 58)):
        svg.path("M%s,%s q4,-4 7,0 q3,-4 7,0" % (bx, by), "none", stroke=OUT, stroke_width=1.5)
    svg.save("scenes/town_background.svg")


def plank_wall(svg, gid, top_col, bottom_col, y0=0, y1=180, w=240, step=20):
    g = svg.lin(gid, 0, y0, 0, y1, [(0, top_col), (1, bottom_col)])
    svg.rect(0, y0, w, y1 - y0, g, outline=False)
    for i in range(1, w // step + 1):
        svg.line(i * step, y0, i * step, y1, W0, 1.5, opacity=0.7)


def lantern(svg, x, y, gid):
    svg.glow(gid, x, y + 14, 46, G2, 0.55)
    svg.line(x, 0, x, y)
    svg.poly([(x - 7, y + 4), (x + 7, y + 4), (x + 5, y + 22), (x - 5, y + 22)], G2)
    svg.path("M%s,%s C%s,%s %s,%s %s,%s Z" % (x - 2, y + 18, x - 3, y + 12, x, y + 9, x, y + 8), F2, outline=False)
    svg.poly([(x - 9, y + 4), (x, y - 2), (x + 9, y + 4)], S0)
    svg.rect(x - 6, y + 22, 12, 3, S0)


def counter(svg, y, top=W2, front=W1):
    svg.shaded("M-2,%s L242,%s L242,182 L-2,182 Z" % (y + 8, y + 8), front,
               "M-2,%s L242,%s L242,%s L-2,%s Z" % (y + 8, y + 8, y + 15, y + 15), W0)
    for x in range(30, 240, 40):
        svg.line(x, y + 12, x, 182, W0, 1.5)
    svg.line(0, y + 30, 240, y + 30, W0, 1.5)
    svg.rect(-2, y, 244, 9, top)
    svg.line(0, y + 2.5, 240, y + 2.5, G2, 1.2, opacity=0.5)


def inn_keeper():
    svg = Svg(240, 180)
    plank_wall(svg, "wall", W2, W1)
    svg.rect(0, 0, 240, 10, W0, outline=False)
    svg.rect(0, 100, 240, 6, W0, outline=False)
    # beams
    for x in (0, 232):
        svg.rect(x, 0, 8, 180, W0)
    # window with the night outside
    svg.rect(14, 20, 48, 56, W0)
    sky = svg.lin("night", 0, 24, 0, 72, [(0, N0), (1, N2)])
    svg.rect(19, 25, 38, 46, sky, stroke_width=1.5)
    svg.circle(46, 36, 6, G2, outline=False)
    svg.circle(43, 34, 5, N0, outline=False)
    for sx, sy in ((26, 32), (32, 44), (50, 52)):
        svg.circle(sx, sy, 0.9, G2, outline=False)
    svg.path("M19,64 L28,54 L34,60 L42,50 L57,62 L57,71 L19,71 Z", "#0a1826", outline=False)
    svg.line(38, 25, 38, 71, W0, 3)
    svg.line(19, 48, 57, 48, W0, 3)
    svg.rect(10, 74, 56, 6, W1)
    # shelf with mugs and bottles
    for sy in (42, 76):
        svg.rect(150, sy, 78, 5, W0)
        svg.path("M156,%s L160,%s" % (sy + 5, sy + 12), "none")
        svg.path("M222,%s L218,%s" % (sy + 5, sy + 12), "none")
    for i, mx in enumerate((156, 172, 188)):
        svg.rect(mx, 30, 11, 12, S3, rx=2)
        svg.path("M%s,33 C%s,33 %s,40 %s,39" % (mx + 11, mx + 16, mx + 16, mx + 11), "none")
        svg.rect(mx + 2, 30, 2, 12, "#ffffff", outline=False, opacity=0.4)
    for bx, col in ((206, P0), (216, F0)):
        svg.path("M%s,42 L%s,31 L%s,27 L%s,21 L%s,21 L%s,27 L%s,31 L%s,42 Z" % (bx - 4, bx - 4, bx - 1.5, bx - 1.5, bx + 1.5, bx + 1.5, bx + 4, bx + 4), col)
    for i, (px, col) in enumerate(((158, W1), (170, W1), (182, S2))):
        svg.ellipse(px + 5, 70, 7, 6, col)
        svg.ellipse(px + 5, 65, 6, 2, W0, outline=False)
    # key board
    svg.rect(198, 54, 26, 18, W1)
    for i in range(3):
        svg.circle(204 + i * 7, 59, 1.2, S0, outline=False)
        svg.line(204 + i * 7, 60, 204 + i * 7, 68, G1, 2)
        svg.circle(204 + i * 7, 60, 2.2, G1, stroke_width=1)
    lantern(svg, 104, 8, "lamp")
    # keeper
    person(svg, 118, 190, 1.35, tunic=WINE, hair=W0, hair_style="short", mustache=W0, apron=LINEN,
           arm_l=[(-24, -56), (-32, -74)], arm_r=[(18, -50), (16, -40)], sleeves=LINEN, mouth="open")
    counter(svg, 128)
    # things on the counter
    svg.glow("candle", 206, 118, 18, G2, 0.7)
    svg.rect(202, 116, 8, 14, LINEN)
    svg.path("M206,116 C203,111 205,108 206,105 C207,108 209,111 206,116 Z", F2, stroke_width=1.2)
    svg.ellipse(206, 130, 8, 2.5, G0)
    svg.path("M24,129 L50,126 L76,129 L76,124 L50,120 L24,124 Z", LINEN)
    svg.line(50, 120, 50, 126)
    for i in range(3):
        svg.line(29, 125 + i * 1.5 - 0.5, 45, 123.5 + i * 1.5, S1, 0.9)
        svg.line(55, 123.5 + i * 1.5, 71, 125 + i * 1.5 - 0.5, S1, 0.9)
    svg.rect(150, 114, 14, 16, W2, rx=2)
    svg.ellipse(157, 114, 8, 3, LINEN)
    svg.path("M164,118 C171,118 171,126 164,126", "none")
    svg.line(153, 118, 153, 127, W1, 1.5)
    svg.path("M176,130 L176,126 C176,120 188,120 188,126 L188,130 Z", G1)
    svg.circle(182, 119, 1.8, G1, stroke_width=1.2)
    svg.save("scenes/inn_keeper.svg")


def potion(svg, x, y, col, s=1.0):
    """A round flask standing on (x, y)."""
    r = 6 * s
    svg.rect(x - 2 * s, y - 2 * r - 7 * s, 4 * s, 6 * s, T2, stroke_width=1.5)
    svg.rect(x - 2.4 * s, y - 2 * r - 9 * s, 4.8 * s, 3 * s, W2, stroke_width=1.2)
    svg.circle(x, y - r, r, col, stroke_width=1.5)
    svg.path("M%s,%s A%s,%s 0 0 0 %s,%s Z" % (x - r * 0.9, y - r * 0.7, r, r, x + r * 0.9, y - r * 0.7), shade_of(col), outline=False)
    svg.circle(x - r * 0.4, y - r * 1.35, r * 0.25, "#ffffff", outline=False, opacity=0.7)


def shop():
    svg = Svg(240, 180)
    g = svg.lin("wall", 0, 0, 0, 180, [(0, S2), (1, S1)])
    svg.rect(0, 0, 240, 180, g, outline=False)
    random.seed(3)
    for i in range(12):
        y = 6 + i * 11
        for j in range(9):
            x = j * 30 + (i % 2) * 15 - 10 + random.uniform(-2, 2)
            svg.rect(x, y, 28, 9, S2 if (i + j) % 4 else S3, rx=2, stroke=S0, stroke_width=1, opacity=0.55)
    # shelves of potions
    cols = [F1, BLUE, F1, N2, F1, BLUE, F1, BLUE]
    for r, sy in enumerate((40, 76, 112)):
        svg.rect(10, sy, 220, 6, W1)
        svg.rect(10, sy + 6, 220, 3, W0, outline=False)
        n = 0
        for i in range(9):
            x = 22 + i * 24 + (r % 2) * 6
            if 76 < x < 164 and r > 0:
                continue
            potion(svg, x, sy, cols[(i + r) % len(cols)], 1.0 + 0.15 * ((i + r) % 2))
    # hanging herbs
    for hx in (30, 70, 200):
        svg.line(hx, 0, hx, 10)
        svg.path("M%s,10 C%s,18 %s,24 %s,28 C%s,24 %s,18 %s,10 Z" % (hx - 3, hx - 8, hx - 6, hx, hx + 6, hx + 8, hx + 3), P1)
        svg.path("M%s,12 C%s,18 %s,24 %s,28 C%s,22 %s,16 %s,11 Z" % (hx + 1, hx + 6, hx + 4, hx, hx + 6, hx + 7, hx + 3), P0, outline=False)
        svg.rect(hx - 3.5, 8, 7, 4, F0, stroke_width=1.2)
    svg.glow("shine", 120, 60, 80, G2, 0.35)
    # keeper: a young woman with a kerchief
    person(svg, 120, 196, 1.3, tunic=P1, hair=W1, hair_style="long", apron=LINEN, hat=F1,
           arm_l=[(-22, -52), (-10, -50)], arm_r=[(22, -56), (30, -72)])
    potion(svg, 120 + 30 * 1.3, 196 - 74 * 1.3, BLUE, 1.2)
    counter(svg, 132, W2, W1)
    # scale and coins on the counter
    svg.rect(44, 112, 4, 20, G0)
    svg.line(28, 112, 64, 112, G0, 3)
    for sx in (28, 64):
        svg.line(sx, 112, sx - 5, 122, OUT, 1)
        svg.line(sx, 112, sx + 5, 122, OUT, 1)
        svg.path("M%s,122 L%s,122 C%s,127 %s,127 %s,122 Z" % (sx - 7, sx + 7, sx + 5, sx - 5, sx - 7), G1)
    svg.ellipse(46, 132, 10, 2.5, G0)
    for i, (cx, cy) in enumerate(((180, 131), (188, 131), (184, 128), (196, 131), (184, 125))):
        svg.ellipse(cx, cy, 5, 2, G1, stroke_width=1.2)
    potion(svg, 212, 134, F1, 1.3)
    svg.save("scenes/shop.svg")


def temple():
    svg = Svg(240, 180)
    g = svg.lin("wall", 0, 0, 0, 180, [(0, S1), (1, S2)])
    svg.rect(0, 0, 240, 180, g, outline=False)
    for i in range(10):
        y = 8 + i * 13
        for j in range(6):
            x = j * 44 + (i % 2) * 22 - 14
            svg.rect(x, y, 42, 11, S2, stroke=S0, stroke_width=1, opacity=0.45)
    # arched window with light coming in
    svg.path("M96,78 L96,34 A24,24 0 0 1 144,34 L144,78 Z", S3)
    glass = svg.lin("glass", 0, 12, 0, 78, [(0, G2), (1, T2)])
    svg.path("M101,76 L101,35 A19,19 0 0 1 139,35 L139,76 Z", glass)
    svg.line(120, 16, 120, 76, S1, 3)
    svg.line(101, 46, 139, 46, S1, 3)
    svg.circle(120, 32, 6, G1, stroke_width=1.5)
    beams = svg.lin("beam", 0, 40, 0, 170, [(0, G2, 0.55), (1, G2, 0)])
    svg.poly([(101, 60), (139, 60), (178, 170), (62, 170)], beams, outline=False)
    # columns
    for cx in (30, 210):
        svg.rect(cx - 16, 0, 32, 8, S3)
        svg.shaded("M%s,8 L%s,150 L%s,150 L%s,8 Z" % (cx - 12, cx - 12, cx + 12, cx + 12), S3,
                   "M%s,8 L%s,150 L%s,150 L%s,8 Z" % (cx + 4, cx + 4, cx + 12, cx + 12), S2)
        for dx in (-5, 0, 5):
            svg.line(cx + dx, 12, cx + dx, 146, S2, 1.2)
        svg.rect(cx - 16, 146, 32, 8, S3)
        # banner
    for bx in (62, 178):
        svg.path("M%s,14 L%s,14 L%s,60 L%s,52 L%s,60 Z" % (bx - 10, bx + 10, bx + 10, bx, bx - 10), BLUE)
        svg.path("M%s,14 L%s,14 L%s,60 L%s,56 Z" % (bx + 4, bx + 10, bx + 10, bx + 4), BLUE_SH, outline=False)
        svg.circle(bx, 30, 5, G1, stroke_width=1.5)
        svg.line(bx - 12, 14, bx + 12, 14, W1, 3)
    # floor and steps
    fl = svg.lin("floor", 0, 140, 0, 180, [(0, S2), (1, S1)])
    svg.rect(-2, 140, 244, 42, fl)
    svg.poly([(104, 140), (136, 140), (158, 182), (82, 182)], WINE)
    svg.poly([(126, 140), (136, 140), (158, 182), (146, 182)], WINE_SH, outline=False)
    svg.line(108, 148, 132, 148, G1, 1.5)
    svg.line(100, 166, 140, 166, G1, 1.5)
    # priest behind the altar
    person(svg, 120, 150, 1.05, robe=LINEN, trim=BLUE, hair=S3, hair_style="bald", beard=S3, eyes_closed=True,
           arm_l=[(-24, -62), (-26, -80)], arm_r=[(24, -62), (26, -80)], sleeves=LINEN, mouth="smile")
    svg.glow("halo", 120, 56, 30, G2, 0.6)
    # altar
    svg.shaded("M70,112 L170,112 L166,150 L74,150 Z", S3, "M146,112 L170,112 L166,150 L150,150 Z", S2)
    svg.path("M66,106 L174,106 L172,126 L68,126 Z", LINEN)
    svg.path("M150,106 L174,106 L172,126 L150,126 Z", LINEN_SH, outline=False)
    svg.path("M68,122 L172,122", "none", stroke=G1, stroke_width=3)
    svg.path("M110,106 L130,106 L128,140 L120,134 L112,140 Z", BLUE)
    svg.circle(120, 118, 4, G1, stroke_width=1.5)
    svg.rect(62, 148, 116, 6, S3)
    # candles and chalice
    for cx in (80, 160):
        svg.glow(svg_id(svg, "cg"), cx, 88, 16, G2, 0.8)
        svg.rect(cx - 3, 92, 6, 14, LINEN, stroke_width=1.5)
        svg.path("M%s,92 C%s,87 %s,85 %s,82 C%s,85 %s,88 %s,92 Z" % (cx, cx - 3, cx - 1, cx, cx + 1, cx + 3, cx), F2, stroke_width=1.2)
        svg.path("M%s,106 L%s,103 L%s,103 L%s,106 Z" % (cx - 7, cx - 4, cx + 4, cx + 7), G1, stroke_width=1.5)
    svg.path("M112,92 L128,92 C128,100 124,102 120,102 C116,102 112,100 112,92 Z", G1, stroke_width=1.5)
    svg.rect(119, 102, 2, 3, G0, outline=False)
    svg.path("M115,106 L125,106 L122,103 L118,103 Z", G1, stroke_width=1.2)
    svg.save("scenes/temple.svg")


if __name__ == "__main__":
    town_background()
    inn_keeper()
    shop()
    temple()
