"""Story illustrations: the two opening pages, the ending, and the page-turn and end buttons."""
import random
from svgkit import *
from scenes_parts import *
from scenes_places import castle_far
from scenes_title import small_button

HERO = dict(tunic=BLUE, hair=W1, cape=WINE, pants=S1, boots=W0, sword=True, collar=LINEN)


def opening_town():
    svg = Svg(400, 240)
    random.seed(5)
    sky = svg.lin("sky", 0, 0, 0, 170, [(0, N2), (0.6, T2), (1, G2)])
    svg.rect(0, 0, 400, 240, sky, outline=False)
    svg.glow("sun", 330, 40, 70, G2, 0.8)
    svg.circle(330, 40, 16, G2, outline=False)
    for cx, cy, w in ((80, 40, 60), (190, 28, 80), (260, 70, 50)):
        svg.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
            cx - w / 2, cy + 6, cx - w / 2, cy - 4, cx - w / 5, cy - 8, cx - w / 8, cy - 4,
            cx, cy - 14, cx + w / 3, cy - 10, cx + w / 4, cy - 2, cx + w / 2, cy - 4, cx + w / 2, cy + 6, cx - w / 2, cy + 6),
                 "#ffffff", stroke=OUT, stroke_width=2, opacity=0.9)
    svg.path("M0,150 C60,126 120,140 180,128 C240,116 300,130 400,118 L400,200 L0,200 Z", P1, outline=False, opacity=0.7)
    svg.shaded("M180,190 C230,150 290,140 340,138 C370,137 390,140 400,140 L400,200 L180,200 Z", P1,
               "M340,138 C370,137 390,140 400,140 L400,200 L356,200 C360,170 352,150 340,138 Z", P0)
    castle_far(svg, 330, 142, 0.7, lit=False)
    # houses
    svg.rect(-2, 170, 404, 30, S1, outline=False)
    house(svg, 150, 196, 48, 44, roof=F0, wall=S3, chimney=True)
    house(svg, 206, 198, 56, 52, roof=W1, wall=S2, sign="potion")
    house(svg, 272, 200, 44, 40, roof=BLUE, wall=S3)
    house(svg, 326, 204, 70, 56, roof=F0, wall=S2, chimney=True, sign="bed")
    house(svg, -6, 200, 70, 60, roof=W1, wall=S3, chimney=True)
    house(svg, 72, 196, 50, 46, roof=F0, wall=S2)
    # street
    st = svg.lin("street", 0, 200, 0, 240, [(0, S2), (1, S1)])
    svg.path("M-2,204 C120,196 280,196 402,204 L402,242 L-2,242 Z", st)
    for i in range(4):
        y = 210 + i * 8
        for j in range(14):
            x = (j + (i % 2) * 0.5) * 30 - 6 + random.uniform(-3, 3)
            svg.ellipse(x, y, 8 + i, 2 + i * 0.4, S3 if (i + j) % 3 == 0 else S1, outline=False, opacity=0.6)
    # townsfolk waving the hero off
    person(svg, 250, 214, 0.5, tunic=WINE, robe=WINE, hair=W0, hair_style="long", arm_r=[(22, -60), (26, -78)])
    person(svg, 276, 216, 0.48, tunic=P0, hair=S2, hair_style="bald", beard=LINEN, apron=LINEN)
    person(svg, 300, 218, 0.36, tunic=F1, hair=W2, pants=W1, arm_l=[(-20, -62), (-22, -80)])
    # chickens? a cart
    svg.rect(330, 204, 40, 14, W2)
    svg.line(330, 211, 370, 211, W1, 1.5)
    svg.circle(338, 222, 7, W1)
    svg.circle(338, 222, 2, W0, outline=False)
    svg.circle(362, 222, 7, W1)
    svg.circle(362, 222, 2, W0, outline=False)
    svg.limb([(370, 210), (392, 216)], 3, W1)
    for x, col in ((338, P1), (350, F2), (360, P1)):
        svg.circle(x, 202, 6, col, stroke_width=1.5)
    # the hero
    svg.ellipse(112, 236, 34, 5, OUT, outline=False, opacity=0.25)
    person(svg, 112, 236, 1.55, arm_r=[(20, -52), (24, -40)], arm_l=[(-22, -58), (-14, -72)], mouth="smile",
           brows="angry", **HERO)
    # birds
    for bx, by in ((150, 50), (164, 58), (176, 46)):
        svg.path("M%s,%s q4,-4 7,0 q3,-4 7,0" % (bx, by), "none", stroke=OUT, stroke_width=1.5)
    svg.save("story/opening_town.svg")


def exclaim(svg, x, y, s=1.0):
    svg.push(x, y, s)
    svg.path("M-3,-16 L3,-16 L1.5,-3 L-1.5,-3 Z", G2)
    svg.circle(0, 2, 2.2, G2)
    svg.pop()


def torch(svg, x, y, gid):
    svg.glow(gid, x, y - 8, 30, F2, 0.6)
    svg.poly([(x - 4, y), (x + 4, y), (x + 2, y + 12), (x - 2, y + 12)], W1)
    svg.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (x - 5, y, x - 7, y - 8, x - 2, y - 10, x, y - 18,
             x + 2, y - 10, x + 7, y - 8, x + 5, y), F1)
    svg.path("M%s,%s C%s,%s %s,%s %s,%s Z" % (x - 2, y, x - 2, y - 5, x, y - 7, x + 2, y), G2, outline=False)


def opening_castle():
    svg = Svg(400, 240)
    wall = svg.lin("wall", 0, 0, 0, 240, [(0, S0), (1, S1)])
    svg.rect(0, 0, 400, 240, wall, outline=False)
    for i in range(14):
        y = 4 + i * 13
        for j in range(10):
            x = j * 44 + (i % 2) * 22 - 14
            svg.rect(x, y, 42, 11, S1, stroke=S0, stroke_width=1, opacity=0.5)
    # tall windows: the night of the bad news
    for wx in (40, 330):
        svg.path("M%s,120 L%s,48 A15,15 0 0 1 %s,48 L%s,120 Z" % (wx, wx, wx + 30, wx + 30), S2)
        night = svg.lin(svg_id(svg, "night"), 0, 36, 0, 120, [(0, N0), (1, N2)])
        svg.path("M%s,116 L%s,49 A11,11 0 0 1 %s,49 L%s,116 Z" % (wx + 4, wx + 4, wx + 26, wx + 26), night, stroke_width=1.5)
        svg.line(wx + 15, 38, wx + 15, 116, S1, 2.5)
        svg.line(wx + 4, 74, wx + 26, 74, S1, 2.5)
        svg.circle(wx + 9, 58, 0.9, G2, outline=False)
        svg.circle(wx + 21, 90, 0.9, G2, outline=False)
    # banners and torches
    for bx in (110, 290):
        svg.path("M%s,10 L%s,10 L%s,96 L%s,84 L%s,96 Z" % (bx - 16, bx + 16, bx + 16, bx, bx - 16), BLUE)
        svg.path("M%s,10 L%s,10 L%s,96 L%s,90 Z" % (bx + 6, bx + 16, bx + 16, bx + 6), BLUE_SH, outline=False)
        svg.poly(star(bx, 40, 9, 4, 5), G1, stroke_width=1.5)
        svg.line(bx - 19, 10, bx + 19, 10, W1, 3)
    torch(svg, 150, 70, "t1")
    torch(svg, 250, 70, "t2")
    # floor, dais and carpet
    fl = svg.lin("floor", 0, 150, 0, 240, [(0, S1), (1, S0)])
    svg.rect(-2, 150, 404, 92, fl)
    svg.rect(130, 140, 140, 12, S2)
    svg.rect(120, 150, 160, 10, S2)
    svg.poly([(176, 160), (224, 160), (262, 242), (138, 242)], F0)
    svg.poly([(208, 160), (224, 160), (262, 242), (236, 242)], "#5e1c0c", outline=False)
    svg.line(180, 170, 220, 170, G1, 1.5)
    # throne
    svg.shaded("M170,144 L170,60 C170,46 184,38 200,34 C216,38 230,46 230,60 L230,144 Z", G1,
               "M214,38 C222,42 230,50 230,60 L230,144 L218,144 Z", G0)
    svg.path("M178,140 L178,64 C178,54 190,48 200,46 C210,48 222,54 222,64 L222,140 Z", F0)
    svg.circle(200, 40, 4, F1, stroke_width=1.5)
    # the king, risen from the throne
    person(svg, 200, 152, 1.0, robe=F0, trim=LINEN, hair=S3, beard=S3, hair_style="short", crown=True,
           sleeves=F0, arm_l=[(-24, -72), (-30, -88)], arm_r=[(22, -60), (34, -62)], mouth="open", brows="worried")
    svg.path("M-14,-70", "none")
    # soldiers with spears, alarmed
    for sx, flip in ((70, False), (330, True)):
        person(svg, sx, 214, 1.05, tunic=BLUE, pants=S1, helmet=True, hair=W0, belt=W0, mouth="open",
               brows="worried", arm_r=[(20, -54), (22, -46)], arm_l=[(-20, -52), (-16, -62)],
               spear=(22, -132), collar=S3)
        exclaim(svg, sx + (-26 if not flip else 26), 112)
    # the messenger, kneeling before the king with the news
    person(svg, 196, 236, 1.05, back=True, kneel=True, cape=W1, hair=W0, tunic=P0, pants=W1,
           arm_l=[(-20, -62), (-18, -78)], arm_r=[(20, -60), (22, -76)])
    # the scroll he holds up: the flooded fortress
    svg.push(200, 150)
    svg.rect(-22, -20, 44, 26, LINEN)
    svg.rect(-25, -22, 4, 30, W2, rx=2)
    svg.rect(21, -22, 4, 30, W2, rx=2)
    svg.path("M-14,-2 L-14,-12 L-8,-12 L-8,-16 L0,-16 L0,-12 L8,-12 L8,-2 Z", S2, stroke_width=1.2)
    svg.path("M-18,-2 C-10,-5 -4,1 4,-2 C10,-5 14,-1 18,-2 L18,4 L-18,4 Z", T1, stroke_width=1.2)
    svg.pop()
    exclaim(svg, 240, 48, 1.2)
    # motion lines of alarm
    for x, y, a in ((160, 78, -1), (240, 70, 1)):
        for k in range(3):
            svg.line(x + a * 4 * k, y - 8 + k * 8, x + a * (4 * k + 8), y - 10 + k * 8, G2, 1.5)
    svg.save("story/opening_castle.svg")


def ending():
    svg = Svg(400, 240)
    random.seed(9)
    sky = svg.lin("sky", 0, 0, 0, 170, [(0, N1), (0.45, WINE), (0.75, F2), (1, G2)])
    svg.rect(0, 0, 400, 240, sky, outline=False)
    for _ in range(14):
        svg.circle(random.uniform(4, 396), random.uniform(4, 40), 0.9, G2, outline=False, opacity=0.6)
    # the sun rising behind the fortress
    svg.glow("sun", 200, 128, 150, G2, 0.8)
    for a in range(-80, 81, 20):
        r = math.radians(a - 90)
        svg.poly([(200, 128), (200 + 220 * math.cos(r - 0.05), 128 + 220 * math.sin(r - 0.05)),
                  (200 + 220 * math.cos(r + 0.05), 128 + 220 * math.sin(r + 0.05))], G2, outline=False, opacity=0.18)
    svg.circle(200, 128, 30, G2, outline=False)
    for cx, cy, w in ((70, 60, 110), (320, 50, 130), (200, 26, 90)):
        svg.ellipse(cx, cy, w / 2, 4, F2, outline=False, opacity=0.6)
    svg.push(20, 10, 0.75)
    fortress(svg, flooded=False, pre="e")
    svg.pop()
    # the border cliffs closing in on both sides
    svg.shaded("M-2,170 L-2,56 L18,66 L34,100 L52,124 L60,170 Z", "#4a4650",
               "M18,66 L34,100 L52,124 L60,170 L40,170 C40,130 32,96 18,66 Z", "#33303a")
    svg.polyline([(-2, 56), (18, 66), (34, 100)], G2, 1.5, opacity=0.7)
    svg.shaded("M402,170 L402,44 L384,58 L370,96 L352,128 L344,170 Z", "#4a4650",
               "M402,44 L402,170 L380,170 C384,130 390,80 402,44 Z", "#33303a")
    svg.polyline([(402, 44), (384, 58), (370, 96)], G2, 1.5, opacity=0.7)
    # the drained floor: mud and puddles
    mud = svg.lin("mud", 0, 164, 0, 240, [(0, W1), (1, W0)])
    svg.path("M-2,164 C80,160 320,160 402,164 L402,242 L-2,242 Z", mud)
    for cx, cy, w in ((200, 174, 40), (120, 184, 28), (300, 190, 36), (240, 204, 24), (60, 200, 30)):
        pg = svg.lin(svg_id(svg, "pud"), 0, cy - 4, 0, cy + 4, [(0, G2), (1, F2)])
        svg.ellipse(cx, cy, w, 3.5 + w * 0.06, pg, stroke_width=1.5)
        svg.line(cx - w * 0.5, cy - 1, cx + w * 0.1, cy - 1, "#ffffff", 1, opacity=0.7)
    for _ in range(12):
        x = random.uniform(10, 390)
        y = random.uniform(176, 236)
        svg.ellipse(x, y, random.uniform(3, 7), 1.6, W0, outline=False, opacity=0.6)
    # scattered stones from the ruin
    for x, y, r in ((150, 212, 6), (320, 210, 8), (340, 218, 5), (30, 220, 7)):
        svg.ellipse(x, y, r * 1.3, r, S2)
        svg.path("M%s,%s A%s,%s 0 0 0 %s,%s Z" % (x - r * 1.1, y + r * 0.3, r * 1.3, r, x + r * 1.1, y + r * 0.3), S1, outline=False)
    # the hero on the rock, seen from behind
    svg.shaded("M52,242 C56,222 74,208 100,206 C124,206 140,222 144,242 Z", S1,
               "M108,206 C124,208 140,222 144,242 L124,242 C124,228 118,214 108,206 Z", S0)
    svg.polyline([(58, 226), (74, 212), (96, 207)], G2, 1.5, opacity=0.7)
    person(svg, 98, 212, 1.3, back=True, arm_l=[(-20, -52), (-19, -38)], arm_r=[(18, -50), (19, -36)], **HERO)
    svg.save("story/ending.svg")


if __name__ == "__main__":
    opening_town()
    opening_castle()
    ending()
    small_button("story/page_next.svg", "次へ", "right")
    small_button("story/story_end.svg", "終わり", None)
    # The same buttons lettered in English (pictures.tsv's "@en" rows).
    small_button("story/page_next.en.svg", "Next", "right")
    small_button("story/story_end.en.svg", "The End", None)
