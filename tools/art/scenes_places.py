"""Town background and the inn, shop and temple scenes of エルサーナ."""
import random
from scenes_lib import *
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


if __name__ == "__main__":
    town_background()
