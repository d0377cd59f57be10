"""Monsters of the flooded halls: ghosts, lizard, flower, soul, little penguin."""

from svgkit import *


def drop(p, x, y, r, fill=FOAM):
    p.path(f'M{x} {y - r * 1.8} C{x + r} {y - r * 0.4} {x + r} {y + r} {x} {y + r} '
           f'C{x - r} {y + r} {x - r} {y - r * 0.4} {x} {y - r * 1.8} Z', fill)


def pool(p, cx, cy, rx, ry, base=DEEP, rim=WATER, ring=TEAL):
    p.ellipse(cx, cy, rx, ry, base)
    p.shade(f'M{cx - rx + 4} {cy} C{cx - rx + 10} {cy - ry + 2} {cx + rx - 10} {cy - ry + 2} {cx + rx - 4} {cy} '
            f'C{cx + rx - 14} {cy - ry + 6} {cx - rx + 14} {cy - ry + 6} {cx - rx + 4} {cy} Z', rim)
    p.raw(f'<ellipse cx="{cx}" cy="{cy + 1}" rx="{rx * 0.62:.1f}" ry="{ry * 0.5:.1f}" fill="none" '
          f'stroke="{ring}" stroke-width="2"/>')
    p.raw(f'<ellipse cx="{cx}" cy="{cy + 1}" rx="{rx * 0.86:.1f}" ry="{ry * 0.76:.1f}" fill="none" '
          f'stroke="{rim}" stroke-width="1.5"/>')


def welling_ghost():
    p = Pic(160)
    glow = p.glow(FOAM, 0.45)
    p.ellipse(80, 70, 66, 66, glow, False)
    pool(p, 80, 134, 62, 14)
    # column of water rising from the pool
    p.path('M52 132 C58 120 60 108 58 96 L102 96 C100 108 102 120 108 132 C96 138 64 138 52 132 Z', TEAL)
    p.shade('M92 100 L102 96 C100 108 102 120 108 132 C102 135 96 136 90 136 C96 124 94 110 92 100 Z', TEAL_D)
    p.line('M64 124 C66 114 66 106 64 100 M78 128 C80 118 80 108 78 100', FOAM, 2)
    # ghost body
    p.path('M50 100 C44 80 46 44 62 30 C72 22 88 22 98 30 C114 44 116 80 110 100 '
           'C104 108 94 104 88 110 C82 104 76 110 70 104 C64 108 56 106 50 100 Z', FOAM, True, 'fill-opacity="0.92"')
    p.shade('M98 30 C114 44 116 80 110 100 C104 108 94 104 88 110 C92 96 102 84 102 64 C102 48 100 38 98 30 Z',
            FOAM_D, 'opacity="0.9"')
    p.shade('M60 40 C64 34 70 30 76 29 C68 34 64 40 62 48 Z', '#ffffff', 'opacity="0.7"')
    # arms held forward, hands hanging limp
    for sx in (1, -1):
        p.g(f'translate(80 0) scale({sx} 1) translate(-80 0)')
        p.path('M54 58 C42 60 32 66 26 76 C24 80 28 84 32 82 C38 76 46 72 56 74 Z', FOAM)
        p.shade('M56 70 C46 70 38 74 32 82 C30 82 28 82 27 80 C34 72 44 68 56 68 Z', FOAM_D)
        p.path('M22 76 C18 82 17 90 19 96 L21 92 L23 99 L26 92 L29 97 L29 89 C31 85 32 80 30 76 Z', FOAM)
        p.end()
    # face
    p.path('M62 56 C62 48 70 46 74 52 C76 58 70 64 64 62 Z', NIGHT)
    p.path('M98 56 C98 48 90 46 86 52 C84 58 90 64 96 62 Z', NIGHT)
    p.circle(68, 56, 2, TEAL, False)
    p.circle(92, 56, 2, TEAL, False)
    p.path('M72 74 C72 68 88 68 88 74 C88 86 84 92 80 92 C76 92 72 86 72 74 Z', NIGHT)
    p.shade('M75 84 C77 88 83 88 85 84 C84 90 82 92 80 92 C78 92 76 90 75 84 Z', DEEP)
    # splashes and drops
    p.path('M46 130 C40 122 42 116 46 112 C46 120 50 126 54 130 Z', FOAM)
    p.path('M114 130 C120 122 118 116 114 112 C114 120 110 126 106 130 Z', FOAM)
    drop(p, 30, 118, 2.5)
    drop(p, 132, 112, 3)
    drop(p, 124, 124, 2)
    p.save('monsters/welling_ghost.svg')


def water_lizard():
    p = Pic(160)
    p.ground(84, 136, 64, 7)
    p.ellipse(60, 138, 30, 5, WATER, True, 'fill-opacity="0.8"')
    p.line('M42 138 C52 135 68 135 78 138', FOAM, 1.5)
    # tail curling behind
    p.path('M104 100 C122 96 140 102 146 116 C150 128 140 136 130 132 C122 128 124 118 132 118 '
           'C136 118 138 122 136 124 C138 118 130 112 120 114 C112 116 106 118 100 118 Z', TEAL)
    p.shade('M100 118 C108 116 116 114 124 114 C120 118 122 124 126 128 C118 124 110 120 100 120 Z', TEAL_D)
    # far legs
    p.path('M54 110 C48 118 40 124 34 128 L28 126 L30 132 L38 134 L44 130 C50 126 58 120 62 114 Z', TEAL_D)
    p.path('M98 110 C104 118 108 124 112 130 L118 130 L116 136 L106 136 C102 128 96 120 92 114 Z', TEAL_D)
    # back crest (fin membrane)
    p.path('M40 82 C44 70 50 62 56 66 C60 56 68 54 72 62 C78 52 86 52 90 62 C96 54 104 56 106 66 '
           'C112 62 118 66 118 76 L110 92 L44 88 Z', FOAM)
    p.line('M56 66 L60 84 M72 62 L74 84 M90 62 L88 86 M106 66 L102 88', TEAL_D, 1.5)
    # body
    p.path('M36 92 C44 80 64 78 84 80 C100 82 114 90 118 100 C116 112 100 118 80 118 '
           'C60 118 42 112 36 100 Z', TEAL)
    p.shade('M40 104 C52 114 70 118 80 118 C100 118 114 112 118 102 C108 108 94 112 80 112 '
            'C64 112 50 110 40 104 Z', TEAL_D)
    # stripes
    p.path('M64 82 C66 88 66 94 62 100 C60 92 60 86 64 82 Z', WATER, False)
    p.path('M82 80 C84 88 84 96 80 104 C78 94 78 86 82 80 Z', WATER, False)
    p.path('M100 84 C102 90 102 96 98 102 C96 94 96 88 100 84 Z', WATER, False)
    for (x, y, r) in ((52, 92, 2.2), (72, 86, 2), (90, 90, 2.4), (108, 96, 1.8), (130, 108, 2), (140, 120, 1.6)):
        p.circle(x, y, r, FOAM, False, 'opacity="0.8"')
    # belly
    p.path('M46 108 C60 116 88 118 104 114 C94 120 64 122 50 116 Z', FOAM)
    # head
    p.path('M44 84 C34 74 18 74 10 82 C4 88 6 96 14 98 C24 100 34 100 42 100 Z', TEAL)
    p.shade('M8 92 C12 98 24 100 42 100 L44 96 C32 98 18 96 8 92 Z', TEAL_D)
    p.line('M8 92 C16 94 26 94 34 92', OUT, 2)
    p.circle(12, 86, 1.3, OUT, False)
    # cheek frill
    p.path('M40 80 C46 70 54 72 52 80 C58 78 60 86 54 90 C58 94 52 100 46 98 Z', FOAM)
    p.line('M44 84 L52 78 M46 90 L56 88 M46 96 L52 98', TEAL_D, 1.5)
    # eye
    p.circle(28, 80, 7, TEAL)
    p.eye(27, 80, 5, GOLD, OUT, -0.2, slit=True)
    # tongue
    p.line('M8 93 C2 94 0 98 -2 96 M2 95 C0 98 0 100 -2 101', FIRE, 1.5)
    # near legs
    p.path('M60 106 C56 116 50 124 44 130 L36 130 L38 134 L34 138 L44 138 L48 136 L50 140 '
           'C54 132 64 122 70 112 Z', TEAL)
    p.path('M96 104 C102 114 104 122 106 130 L100 134 L104 136 L102 140 L112 138 L114 134 L118 136 '
           'C114 126 110 114 104 104 Z', TEAL)
    # water drops
    drop(p, 130, 80, 3)
    drop(p, 140, 92, 2)
    p.save('monsters/water_lizard.svg')


def cursed_flower():
    p = Pic(160)
    aura = p.glow(TEAL, 0.35)
    p.ellipse(80, 62, 62, 56, aura, False)
    pool(p, 80, 136, 64, 13, NIGHT, WINE, TEAL)
    # thorny vines from the pool
    p.tube('M56 134 C40 124 28 116 22 100 C18 88 24 80 30 84', 4, LEAF_D)
    p.tube('M104 134 C120 126 134 116 138 100 C140 90 134 84 130 88', 4, LEAF_D)
    for (x, y, a) in ((26, 110, -1), (38, 124, -1), (134, 110, 1), (122, 124, 1)):
        p.poly(f'{x},{y} {x + 6 * a},{y - 2} {x + 1 * a},{y + 4}', LEAF_D, False)
    # stem
    p.path('M74 136 C72 120 76 104 74 84 L86 84 C84 104 88 120 86 136 Z', LEAF)
    p.shade('M80 84 L86 84 C84 104 88 120 86 136 L80 136 C82 118 78 100 80 84 Z', LEAF_D)
    # leaves
    p.path('M76 116 C62 104 44 104 34 112 C46 112 50 120 40 124 C54 128 68 124 76 120 Z', LEAF)
    p.shade('M76 120 C66 120 54 120 42 118 C54 126 68 124 76 120 Z', LEAF_D)
    p.line('M74 118 C62 114 50 114 40 116', LEAF_D, 1.5)
    p.path('M84 104 C98 92 116 92 126 100 C114 100 110 108 120 112 C106 116 92 112 84 108 Z', LEAF)
    p.shade('M84 108 C94 108 106 108 118 106 C106 114 92 112 84 108 Z', LEAF_D)
    p.line('M86 106 C98 102 110 102 120 104', LEAF_D, 1.5)
    # petals (back row)
    import math
    cx, cy = 80, 56
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        x, y = cx + math.cos(a) * 34, cy + math.sin(a) * 30
        p.g(f'translate({x:.1f} {y:.1f}) rotate({i * 45 + 22.5 + 90:.1f})')
        p.path('M0 16 C-14 8 -14 -12 0 -20 C14 -12 14 8 0 16 Z', WINE_D)
        p.end()
    # petals (front row)
    for i in range(8):
        a = math.radians(i * 45)
        x, y = cx + math.cos(a) * 28, cy + math.sin(a) * 25
        p.g(f'translate({x:.1f} {y:.1f}) rotate({i * 45 + 90:.1f})')
        p.path('M0 14 C-14 6 -13 -12 0 -20 C13 -12 14 6 0 14 Z', WINE)
        p.shade('M0 14 C10 8 13 -4 10 -12 C8 -2 4 6 0 14 Z', WINE_D)
        p.line('M0 10 L0 -12', '#9a5577', 1.5)
        p.end()
    # glowing dripping tips
    for (x, y) in ((46, 84), (114, 84), (80, 92)):
        p.circle(x, y, 2.5, FOAM, False, 'opacity="0.9"')
    # maw
    p.circle(cx, cy, 20, GOLD_L)
    p.shade(f'M{cx + 6} {cy + 19} A20 20 0 0 0 {cx + 19} {cy - 6} A16 16 0 0 1 {cx + 6} {cy + 19} Z', GOLD)
    p.ellipse(cx, cy + 2, 13, 11, NIGHT)
    p.ellipse(cx, cy + 5, 8, 5, WINE_D, False)
    teeth = []
    for i in range(10):
        a = math.radians(i * 36 + 18)
        bx, by = cx + math.cos(a) * 12.5, cy + 2 + math.sin(a) * 10.5
        tx, ty = cx + math.cos(a) * 7, cy + 2 + math.sin(a) * 6
        a1, a2 = a - 0.22, a + 0.22
        teeth.append(f'M{cx + math.cos(a1) * 13:.1f} {cy + 2 + math.sin(a1) * 11:.1f} L{tx:.1f} {ty:.1f} '
                     f'L{cx + math.cos(a2) * 13:.1f} {cy + 2 + math.sin(a2) * 11:.1f} Z')
    p.path(' '.join(teeth), LINEN, True, 'stroke-width="1"')
    # eyes on the inner petals
    p.path('M62 36 C66 32 72 32 74 36 C70 40 66 40 62 36 Z', FOAM)
    p.path('M86 36 C88 32 94 32 98 36 C94 40 90 40 86 36 Z', FOAM)
    p.circle(68, 36, 1.8, NIGHT, False)
    p.circle(92, 36, 1.8, NIGHT, False)
    p.save('monsters/cursed_flower.svg')


def haunting_soul():
    p = Pic(160)
    glow = p.glow(GOLD_L, 0.5)
    p.ellipse(78, 76, 64, 64, glow, False)
    p.ground(80, 146, 30, 4, 0.3)
    # trailing tail
    p.path('M100 104 C118 110 134 104 140 90 C144 80 140 70 132 70 C138 78 134 90 122 92 '
           'C114 92 108 88 104 84 Z', GOLD_L, True, 'fill-opacity="0.9"')
    # a broken shackle chain dragging below
    for i, (x, y, rx, ry) in enumerate(((70, 126, 5, 7), (66, 136, 7, 4.5), (62, 145, 5, 7), (56, 152, 7, 4.5))):
        p.ellipse(x, y, rx, ry, 'none')
        p.raw(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="none" stroke="{STONE_L}" stroke-width="1"/>')
    p.path('M38 146 C38 140 46 138 50 142 L52 150 C48 154 40 154 38 146 Z', STONE)
    p.shade('M40 150 C44 153 48 153 52 150 L51 147 C48 150 44 150 40 148 Z', STONE_D)
    # body: flame-like
    p.path('M44 86 C38 62 50 40 62 30 C60 38 62 44 66 46 C66 32 76 18 90 12 C86 24 90 34 96 40 '
           'C104 46 116 62 114 84 C112 108 96 124 78 124 C60 124 48 108 44 86 Z', GOLD_L, True,
           'fill-opacity="0.95"')
    p.shade('M104 50 C114 62 116 70 114 84 C112 108 96 124 78 124 C92 116 104 104 106 86 '
            'C108 72 106 60 104 50 Z', GOLD)
    p.shade('M52 78 C50 62 56 50 62 44 C60 56 60 66 62 76 Z', '#fff3cf')
    # inner flame lines
    p.line('M66 44 C62 56 62 64 64 70 M90 20 C86 34 88 44 96 52', GOLD, 2)
    # inner core
    core = p.glow('#ffffff', 0.7)
    p.ellipse(76, 86, 30, 30, core, False)
    # face: hollow eyes and grin
    p.path('M58 78 C58 70 66 68 70 74 C72 80 66 86 60 84 Z', EARTH_D)
    p.path('M96 78 C96 70 88 68 84 74 C82 80 88 86 94 84 Z', EARTH_D)
    p.circle(64, 78, 2, FIRE_L, False)
    p.circle(90, 78, 2, FIRE_L, False)
    p.line('M56 68 L70 72 M98 68 L84 72', EARTH_D, 2.5)
    p.path('M60 94 C68 100 86 100 96 94 C92 106 84 110 78 110 C70 110 62 104 60 94 Z', EARTH_D)
    p.path('M64 97 L67 102 L70 98.5 L73 103 L76 99.5 L79 104 L82 99.5 L85 103 L88 98.5 L91 101 L93 96.5 '
           'C84 100 72 100 64 97 Z', LINEN, False)
    # little orbiting wisps
    for (x, y, r) in ((28, 54, 6), (132, 40, 5), (30, 112, 4)):
        gl = p.glow(GOLD_L, 0.6)
        p.circle(x, y, r * 2.4, gl, False)
        p.path(f'M{x} {y + r} C{x - r} {y + r} {x - r} {y - r * 0.2} {x - r * 0.2} {y - r * 1.8} '
               f'C{x + r * 0.2} {y - r * 0.6} {x + r} {y - r * 0.4} {x + r} {y + r * 0.2} '
               f'C{x + r} {y + r} {x + r * 0.5} {y + r} {x} {y + r} Z', GOLD_L)
    p.save('monsters/haunting_soul.svg')


def penguin_small():
    p = Pic(160)
    # ice floe
    p.path('M34 138 L44 130 L118 130 L130 138 L124 148 L40 148 Z', FOAM)
    p.shade('M34 138 L130 138 L124 148 L40 148 Z', FOAM_D)
    p.line('M34 138 L130 138', OUT, 2)
    p.line('M52 134 L60 134 M100 134 L112 134', '#ffffff', 1.5)
    # feet
    p.path('M60 136 C56 140 52 142 50 142 C56 146 68 146 74 142 L72 134 Z', GOLD)
    p.path('M100 136 C104 140 108 142 110 142 C104 146 92 146 86 142 L88 134 Z', GOLD)
    p.line('M58 143 L61 140 M66 144 L67 140 M102 143 L99 140 M94 144 L93 140', GOLD_D, 1.5)
    # body
    p.path('M80 30 C104 30 118 52 120 80 C122 110 110 138 80 138 C50 138 38 110 40 80 '
           'C42 52 56 30 80 30 Z', DEEP)
    p.shade('M104 40 C116 54 120 70 120 84 C122 112 110 138 80 138 C100 130 110 110 110 86 '
            'C110 68 108 52 104 40 Z', NIGHT)
    # belly
    p.path('M80 62 C100 62 108 84 108 102 C108 122 96 132 80 132 C64 132 52 122 52 102 '
           'C52 84 60 62 80 62 Z', LINEN)
    p.shade('M100 76 C106 88 108 98 108 104 C108 122 96 132 80 132 C94 126 102 114 102 100 '
            'C102 92 102 84 100 76 Z', LINEN_D)
    # belly fluff
    p.line('M72 96 L76 100 L80 96 L84 100 L88 96 M70 110 L74 114 L78 110 M84 112 L88 116 L92 112', LINEN_D, 1.5)
    # scarf
    p.path('M56 74 C70 82 90 82 104 74 L106 84 C90 92 70 92 54 84 Z', WINE)
    p.shade('M56 82 C70 90 90 90 106 82 L106 84 C90 92 70 92 54 84 Z', WINE_D)
    p.path('M92 84 L100 106 L108 102 L100 82 Z', WINE)
    p.line('M96 104 L98 108 M100 102 L103 106 M104 101 L107 104', WINE_D, 1.5)
    p.line('M60 79 L64 82 M70 83 L74 85 M82 85 L86 84 M94 82 L98 80', '#9a5577', 1.5)
    # face patch
    p.path('M58 58 C58 46 68 42 80 50 C92 42 102 46 102 58 C102 68 92 72 80 70 C68 72 58 68 58 58 Z', LINEN)
    # flippers: left waving, right down
    p.path('M44 74 C34 64 24 52 22 40 C32 44 44 54 50 66 Z', DEEP)
    p.shade('M44 72 C38 64 30 54 26 46 C34 52 42 60 48 68 Z', WATER, 'opacity="0.6"')
    p.path('M116 78 C126 88 132 102 130 114 C122 108 116 98 114 90 Z', DEEP)
    # tuft
    p.path('M76 30 C74 22 78 16 84 14 C82 20 84 24 88 26 C84 26 82 28 82 30 Z', DEEP)
    # eyes
    for x in (70, 90):
        p.circle(x, 56, 7, NIGHT)
        p.circle(x - 2, 53.5, 2.6, '#ffffff', False)
        p.circle(x + 2.5, 59, 1.2, '#ffffff', False)
    # cheeks
    p.ellipse(62, 66, 4.5, 2.8, SKIN_M, False, 'opacity="0.8"')
    p.ellipse(98, 66, 4.5, 2.8, SKIN_M, False, 'opacity="0.8"')
    # beak
    p.path('M73 64 C76 62 84 62 87 64 C86 70 82 74 80 74 C78 74 74 70 73 64 Z', GOLD)
    p.shade('M74 67 C78 68 82 68 86 67 C84 71 82 74 80 74 C78 74 76 71 74 67 Z', GOLD_D)
    # a little water drop on the head and a sparkle
    p.path('M112 28 L114 34 L120 36 L114 38 L112 44 L110 38 L104 36 L110 34 Z', FOAM)
    p.path('M30 92 C30 88 32 86 34 84 C36 86 38 88 38 92 C38 96 30 96 30 92 Z', FOAM)
    p.save('monsters/penguin_small.svg')


if __name__ == '__main__':
    welling_ghost()
    water_lizard()
    cursed_flower()
    haunting_soul()
    penguin_small()
