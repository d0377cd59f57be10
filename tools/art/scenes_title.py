"""Title screen: the artwork of ブリンダル, the title buttons, the version emblem and the credits return button."""
import random
from svgkit import *
from scenes_parts import *


def bat(svg, x, y, s):
    svg.push(x, y, s)
    svg.path("M0,0 C-6,-6 -14,-8 -22,-4 C-18,-2 -17,2 -16,4 C-12,1 -8,2 -6,5 C-4,2 -2,2 0,3 "
             "C2,2 4,2 6,5 C8,2 12,1 16,4 C17,2 18,-2 22,-4 C14,-8 6,-6 0,0 Z", "#0a0f16")
    svg.path("M-2,-3 L-1,-6 L0,-3 L1,-6 L2,-3 Z", "#0a0f16", stroke_width=svg.sw * 0.6)
    svg.circle(-1, -1, 0.7, F2, outline=False)
    svg.circle(1, -1, 0.7, F2, outline=False)
    svg.pop()


def title_art():
    svg = Svg(480, 270)
    random.seed(11)
    sky = svg.lin("sky", 0, 0, 0, 210, [(0, N0), (0.6, N1), (1, N2)])
    svg.rect(0, 0, 480, 270, sky, outline=False)
    for _ in range(60):
        x, y = random.uniform(2, 478), random.uniform(2, 150)
        svg.circle(x, y, random.choice((0.7, 0.9, 1.2, 1.6)), random.choice((T2, G2, "#ffffff")), outline=False,
                   opacity=random.uniform(0.35, 0.95))
    for x, y in ((410, 28), (176, 22), (300, 40)):
        svg.poly(star(x, y, 4, 1.2, 4), "#ffffff", outline=False, opacity=0.9)
    # moon, upper left
    svg.glow("moonglow", 96, 50, 90, T2, 0.45)
    svg.circle(96, 50, 27, G2)
    svg.path("M110,32 C126,44 126,68 108,80 C96,86 82,84 74,76 C96,80 116,62 110,32 Z", G1, outline=False, opacity=0.8)
    for cx, cy, r in ((86, 46, 4), (100, 62, 3), (90, 68, 2.5), (104, 42, 2)):
        svg.circle(cx, cy, r, G1, outline=False, opacity=0.7)
    # thin clouds
    for cx, cy, w, op in ((70, 82, 130, 0.8), (150, 64, 110, 0.6), (390, 100, 150, 0.7), (300, 58, 90, 0.5)):
        svg.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
            cx - w / 2, cy, cx - w / 4, cy - 9, cx + w / 4, cy - 8, cx + w / 2, cy,
            cx + w / 4, cy + 4, cx - w / 4, cy + 4, cx - w / 2, cy), N1, outline=False, opacity=op)
        svg.line(cx - w / 3, cy - 2, cx + w / 4, cy - 3, T2, 1, opacity=0.25)
    # distant range
    svg.path("M0,170 L40,140 L70,150 L110,120 L150,142 L200,126 L240,140 L290,118 L330,138 L380,112 L430,136 L480,120 L480,210 L0,210 Z",
             "#0e2a40", outline=False)
    fortress(svg, flooded=True, pre="t")
    # lake
    lake = svg.lin("lake", 0, 204, 0, 270, [(0, N2), (0.4, N1), (1, N0)])
    svg.rect(-2, 204, 484, 68, lake)
    svg.glow("lakeglow", 240, 212, 90, T1, 0.45)
    # reflections of the fortress and the moon
    for x0, x1, op in ((156, 196, 0.35), (198, 282, 0.45), (286, 326, 0.35)):
        svg.rect(x0, 210, x1 - x0, 26, S0, outline=False, opacity=op)
    for i in range(9):
        y = 214 + i * 6.5
        w = 10 + i * 4
        svg.ellipse(96 + random.uniform(-3, 3), y, w / 2, 1.2, G2, outline=False, opacity=0.8 - i * 0.07)
    # foam where the falls hit the lake
    svg.glow("mist", 240, 210, 50, "#ffffff", 0.35)
    for cx, w in ((240, 46), (180, 9), (302, 9), (315, 8)):
        n = max(2, int(w // 6))
        step = 2.0 * w / n
        d = "M%s,214" % (cx - w)
        for i in range(n):
            x0 = cx - w + i * step
            d += " A%s,%s 0 0 1 %s,214" % (step / 2, step * 0.45, x0 + step)
        svg.path(d + " Z", T2, stroke_width=1.5)
        svg.ellipse(cx - w * 0.35, 211, w * 0.3, 1.6, "#ffffff", outline=False, opacity=0.8)
    for i in range(16):
        x = random.uniform(20, 460)
        y = random.uniform(222, 262)
        w = random.uniform(10, 30)
        svg.line(x, y, x + w, y, T2, 1.2, opacity=0.45)
    # foreground rocks and a dead tree
    svg.shaded("M-4,272 L-4,224 C10,214 30,218 44,228 C60,236 76,250 86,272 Z", "#1b242e",
               "M40,226 C60,236 76,250 86,272 L60,272 C56,254 50,240 40,226 Z", "#10161d")
    svg.shaded("M484,272 L484,232 C470,222 444,226 428,238 C412,248 402,260 398,272 Z", "#1b242e",
               "M484,232 L484,272 L460,272 C464,256 470,242 484,232 Z", "#10161d")
    svg.limb([(22, 224), (26, 180), (20, 160)], 6, "#1b242e")
    svg.limb([(25, 190), (44, 170), (52, 172)], 3.5, "#1b242e")
    svg.limb([(21, 166), (8, 150)], 3, "#1b242e")
    svg.limb([(38, 176), (40, 162)], 2.5, "#1b242e")
    svg.polyline([(-2, 224), (10, 217), (30, 218)], T2, 1.5, opacity=0.5)
    # demons circling the keep
    bat(svg, 330, 44, 1.0)
    bat(svg, 360, 66, 0.7)
    bat(svg, 178, 50, 0.8)
    svg.save("title/title_art.svg")


def plate(svg, w, h, pre):
    """The stone plate with a gold frame shared by every title button."""
    face = svg.lin(pre + "face", 0, 0, 0, h, [(0, S1), (1, S0)])
    svg.path("M8,1 L%s,1 L%s,8 L%s,%s L%s,%s L8,%s L1,%s L1,8 Z" % (w - 8, w - 1, w - 1, h - 8, w - 8, h - 1, h - 1, h - 8), G0)
    svg.path("M9,4 L%s,4 L%s,9 L%s,%s L%s,%s L9,%s L4,%s L4,9 Z" % (w - 9, w - 4, w - 4, h - 9, w - 9, h - 4, h - 4, h - 9), face,
             stroke=G1, stroke_width=1.5, stroke_linejoin="round")
    svg.line(10, 6, w - 10, 6, S2, 1.2, opacity=0.7)
    for x in (1, w - 1):
        for y in (1, h - 1):
            pass
    for x in (9, w - 9):
        svg.poly([(x, h / 2 - 5), (x + 4, h / 2), (x, h / 2 + 5), (x - 4, h / 2)], G1, stroke_width=1.2)
        svg.circle(x, h / 2, 1, G2, outline=False)


def button(name, label, size=18):
    w, h = 160, 40
    svg = Svg(w, h)
    plate(svg, w, h, "b")
    # the short rules beside the label, where a short label leaves room
    if len(label) * size / 2 <= w / 2 - 35:
        svg.line(24, h / 2, 34, h / 2, G0, 1.2)
        svg.line(w - 34, h / 2, w - 24, h / 2, G0, 1.2)
    svg.text(w / 2 + 1, h / 2 + size * 0.36 + 1, label, size, OUT)
    svg.text(w / 2, h / 2 + size * 0.36, label, size, G2)
    svg.save("title/%s.svg" % name)


def small_button(rel, label, arrow):
    w, h = 96, 32
    svg = Svg(w, h)
    plate(svg, w, h, "s")
    size = 14
    tx = w / 2 + (5 if arrow == "left" else -5 if arrow == "right" else 0)
    svg.text(tx + 1, h / 2 + size * 0.36 + 1, label, size, OUT)
    svg.text(tx, h / 2 + size * 0.36, label, size, G2)
    if arrow == "left":
        svg.poly([(30, h / 2 - 5), (30, h / 2 + 5), (22, h / 2)], G1, stroke_width=1.2)
    elif arrow == "right":
        svg.poly([(w - 30, h / 2 - 5), (w - 30, h / 2 + 5), (w - 22, h / 2)], G1, stroke_width=1.2)
    svg.save(rel)


def version_icon():
    svg = Svg(48, 48)
    ring = svg.lin("ring", 0, 2, 0, 46, [(0, G2), (1, G0)])
    svg.circle(24, 24, 21, ring)
    svg.circle(24, 24, 16.5, N1, stroke=G0, stroke_width=1.2)
    # water below, stone tower above: the emblem of the series
    svg.path("M8.5,28 C12,25 16,31 20,28 C24,25 28,31 32,28 C36,25 38,29 39.5,28 A16,16 0 0 1 8.5,28 Z", T1, stroke_width=1.2)
    svg.path("M12,33 C15,31 18,34 21,33", "none", stroke=T2, stroke_width=1.2)
    svg.path("M18,27 L18,14 L21,14 L21,12 L23,12 L23,14 L25,14 L25,12 L27,12 L27,14 L30,14 L30,27 Z", S3, stroke_width=1.5)
    svg.path("M22,27 L22,22 A2,2 0 0 1 26,22 L26,27 Z", N0, outline=False)
    svg.line(24, 6, 24, 12, G2, 1.5)
    svg.poly(star(24, 6, 3.2, 1.1, 4), G2, stroke_width=1)
    for a in range(0, 360, 45):
        r = math.radians(a)
        svg.circle(24 + 19 * math.cos(r), 24 + 19 * math.sin(r), 1, G0, outline=False)
    svg.save("title/version_icon.svg")


if __name__ == "__main__":
    title_art()
    button("title_newgame", "はじめから")
    button("title_continue", "つづきから")
    button("title_staff", "スタッフ")
    button("title_about", "バージョン情報", 16)
    button("title_exit", "終了")
    small_button("title/credits_back.svg", "戻る", "left")
    # The same buttons lettered in English (pictures.tsv's "@en" rows).
    button("title_newgame.en", "New Game")
    button("title_continue.en", "Continue")
    button("title_staff.en", "Staff")
    button("title_about.en", "About")
    button("title_exit.en", "Quit")
    small_button("title/credits_back.en.svg", "Back", "left")
    version_icon()
