"""Monsters of the lowest floors: cursed shark, rock spirit, water spirit,
sea serpent, blue dragon."""

import math
from svgkit import *
from monsters_b import drop


def waves(p, x0, x1, y, h=10, fill=TEAL, crest=FOAM, n=4):
    """A low mound of waves from x0 to x1 whose crests sit at y."""
    w = (x1 - x0) / n
    d = f'M{x0} {y + h * 1.6}'
    for i in range(n):
        a = x0 + i * w
        d += f' C{a + w * 0.2} {y + h * 0.2} {a + w * 0.5} {y - h * 0.6} {a + w * 0.75} {y}'
        d += f' C{a + w * 0.85} {y + h * 0.4} {a + w * 0.95} {y + h * 0.5} {a + w} {y + h * 0.4}'
    d += f' C{x1 + 4} {y + h} {x1} {y + h * 2.2} {x1 - 8} {y + h * 2.4} L{x0 + 8} {y + h * 2.4} ' \
         f'C{x0} {y + h * 2.2} {x0 - 4} {y + h * 2} {x0} {y + h * 1.6} Z'
    p.path(d, fill)
    p.shade(f'M{x0 + 4} {y + h * 1.9} C{(x0 + x1) / 2} {y + h * 1.5} {(x0 + x1) / 2} {y + h * 1.5} '
            f'{x1 - 2} {y + h * 1.5} C{x1} {y + h * 2.1} {x1 - 4} {y + h * 2.3} {x1 - 8} {y + h * 2.4} '
            f'L{x0 + 8} {y + h * 2.4} C{x0 + 4} {y + h * 2.3} {x0 + 2} {y + h * 2.1} {x0 + 4} {y + h * 1.9} Z',
            TEAL_DD if fill == TEAL else WATER_D)
    for i in range(n):
        a = x0 + i * w
        p.line(f'M{a + w * 0.3} {y + h * 0.3} C{a + w * 0.45} {y - h * 0.3} {a + w * 0.6} {y - h * 0.3} '
               f'{a + w * 0.72} {y + h * 0.1}', crest, 2)


def cursed_shark():
    p = Pic(160)
    # dorsal fin (behind)
    p.path('M66 48 C74 32 84 20 98 12 C96 28 98 42 104 58 Z', STONE)
    p.shade('M98 12 C96 28 98 42 104 58 L94 54 C92 40 94 26 98 12 Z', STONE_D)
    # body
    p.path('M12 60 C30 42 70 40 102 58 C116 66 128 78 138 90 L150 64 C156 86 154 104 148 126 '
           'L134 104 C118 110 96 110 76 104 C56 98 38 94 26 96 C22 96 20 94 22 90 L44 76 '
           'C34 72 22 70 14 68 C10 66 10 62 12 60 Z', STONE)
    p.shade('M138 90 L150 64 C156 86 154 104 148 126 L134 104 Z', STONE_D)
    # belly
    p.path('M26 96 C38 92 58 96 78 102 C98 108 118 108 134 104 C118 110 96 110 76 104 '
           'C56 98 38 94 26 96 Z', LINEN)
    p.path('M24 92 C40 86 60 90 80 96 C100 102 120 102 136 96 L134 104 C116 108 96 108 78 102 '
           'C58 96 40 92 26 96 C22 96 21 94 24 92 Z', LINEN)
    p.shade('M30 94 C46 92 62 96 80 101 C98 106 118 106 132 103 C116 108 96 108 78 102 '
            'C60 97 44 94 30 94 Z', LINEN_D)
    # cursed stripes
    for d in ('M62 46 C60 54 62 62 68 68 C66 58 66 52 70 45 Z', 'M80 48 C78 56 80 64 86 72 C84 62 84 56 88 50 Z',
              'M98 56 C96 64 98 72 104 78 C102 70 102 64 106 60 Z', 'M116 70 C114 76 116 82 120 88 C120 82 120 76 122 74 Z'):
        p.shade(d, WINE)
    p.shade('M20 56 C34 46 56 44 74 48 C56 48 38 52 24 60 Z', STONE_L)
    # gills
    p.line('M52 70 C56 76 56 82 52 88 M58 70 C62 76 62 82 58 88 M64 72 C68 78 68 84 64 90', STONE_D, 2)
    # mouth
    p.path('M14 68 C22 70 34 72 44 76 L22 90 C18 84 15 76 14 68 Z', BLOOD)
    p.shade('M18 76 C24 78 32 80 38 80 L24 88 C21 84 19 80 18 76 Z', NIGHT)
    p.path('M16 68 L18 74 L21 69.5 L23 76 L26 70.5 L28 77 L31 71.5 L33 78 L36 73 L38 79 L40 74.5 Z', LINEN,
           True, 'stroke-width="1"')
    p.path('M23 89 L25 83 L28 87 L31 80 L33 85 L36 78 L38 82 L41 77 L42 79 Z', LINEN, True, 'stroke-width="1"')
    # pectoral fin
    p.path('M62 96 C58 110 50 120 38 128 C56 128 72 120 82 102 Z', STONE)
    p.shade('M82 102 C72 120 56 128 38 128 C54 122 66 114 74 100 Z', STONE_D)
    # glowing eye
    eg = p.glow(TEAL, 0.9)
    p.circle(36, 56, 10, eg, False)
    p.circle(36, 56, 4.5, FOAM)
    p.circle(35, 56, 1.8, NIGHT, False)
    p.line('M26 50 L44 54', OUT, 3)
    # the cursed water it rises from
    waves(p, 58, 158, 118, 9, WATER, FOAM, 4)
    for (x, y, r) in ((48, 120, 2.5), (40, 132, 2), (154, 104, 2)):
        drop(p, x, y, r)
    p.save('monsters/cursed_shark.svg')


def rock_spirit():
    p = Pic(160)
    aura = p.glow(TEAL, 0.5)
    p.ellipse(80, 80, 70, 66, aura, False)
    # puddle of cursed water below
    p.ellipse(80, 142, 44, 7, TEAL_D, True, 'fill-opacity="0.8"')
    p.ellipse(80, 141, 28, 3.5, FOAM, False, 'opacity="0.5"')
    # falling drips
    for (x, y, r) in ((66, 128, 2.5), (92, 132, 2)):
        drop(p, x, y, r)
    # shoulders and arms of floating stones
    stones = [
        ('M14 92 C10 80 18 70 30 72 C40 74 42 86 36 94 C28 100 18 100 14 92 Z', (24, 84)),
        ('M22 116 C18 106 24 98 34 100 C42 102 44 112 38 118 C32 124 24 122 22 116 Z', (32, 110)),
        ('M146 92 C150 80 142 70 130 72 C120 74 118 86 124 94 C132 100 142 100 146 92 Z', (136, 84)),
        ('M138 116 C142 106 136 98 126 100 C118 102 116 112 122 118 C128 124 136 122 138 116 Z', (128, 110)),
        ('M34 62 C30 52 38 44 48 46 C56 48 58 58 52 64 C46 70 36 70 34 62 Z', (44, 56)),
        ('M126 62 C130 52 122 44 112 46 C104 48 102 58 108 64 C114 70 124 70 126 62 Z', (116, 56)),
    ]
    for d, (x, y) in stones:
        p.path(d, STONE_L)
        p.shade(f'M{x - 8} {y + 8} C{x} {y + 12} {x + 10} {y + 8} {x + 12} {y - 2} C{x + 8} {y + 4} {x} {y + 8} {x - 8} {y + 8} Z',
                STONE)
    # glowing joints
    for (x, y, r) in ((40, 72, 6), (120, 72, 6), (28, 100, 4), (132, 100, 4)):
        gj = p.glow(FOAM, 0.8)
        p.circle(x, y, r * 1.8, gj, False)
    # torso: a big faceted boulder
    p.path('M50 64 L62 48 L84 42 L104 48 L112 64 L110 92 L100 116 L86 128 L70 126 L56 112 L48 90 Z', STONE_L)
    p.shade('M104 48 L112 64 L110 92 L100 116 L86 128 L74 127 L92 110 L100 90 L102 66 Z', STONE)
    p.shade('M56 62 L64 52 L80 47 L68 58 L60 74 Z', STONE_LL)
    p.line('M62 48 L68 58 L60 74 M84 42 L86 52 M68 58 L86 52 L102 66', STONE, 1.5)
    # glowing cracks of cursed water
    cr = 'M70 64 L76 78 L66 90 L74 102 L70 118 M76 78 L88 82 M96 66 L90 82 L98 98 L90 112'
    p.line(cr, TEAL, 5, 'opacity="0.5"')
    p.line(cr, FOAM, 2.5)
    # moss
    p.path('M54 60 C58 52 66 48 72 50 C66 54 60 56 56 62 Z', LEAF)
    p.path('M94 46 C100 44 108 48 108 56 C104 52 100 50 94 50 Z', LEAF)
    # head: a jagged rock floating above
    p.path('M58 30 L62 14 L74 8 L90 8 L100 16 L104 30 L98 42 L84 46 L70 44 L60 40 Z', STONE_L)
    p.shade('M90 8 L100 16 L104 30 L98 42 L84 46 L78 45 L92 38 L96 26 Z', STONE)
    p.shade('M63 16 L74 10 L84 10 L70 16 L64 26 Z', STONE_LL)
    # brow ridge and glowing eyes
    p.shade('M62 27 L78 30 L76 38 L64 36 Z', NIGHT)
    p.shade('M99 27 L83 30 L85 38 L97 36 Z', NIGHT)
    eg = p.glow(FOAM, 0.95)
    p.ellipse(70, 33, 11, 7, eg, False)
    p.ellipse(91, 33, 11, 7, eg, False)
    p.path('M65 31 L76 33 L74 35.5 L66 34.5 Z', FOAM, False)
    p.path('M96 31 L85 33 L87 35.5 L95 34.5 Z', FOAM, False)
    p.line('M60 24 L78 28 L82 26 L100 22', OUT, 2.5)
    # crack mouth
    p.line('M72 41 L76 39 L80 42 L84 39 L88 41', NIGHT, 2)
    p.line('M66 12 L70 18 M92 12 L94 18', STONE, 1.5)
    p.save('monsters/rock_spirit.svg')


def water_spirit():
    p = Pic(160)
    aura = p.glow(TEAL, 0.45)
    p.ellipse(80, 76, 70, 70, aura, False)
    # hair flowing behind, to the right
    p.path('M62 30 C66 14 92 10 102 24 C112 40 108 60 118 76 C126 90 140 94 150 92 C140 104 120 106 108 96 '
           'C98 88 96 74 94 62 L66 52 Z', WATER)
    p.shade('M100 40 C104 56 106 72 114 84 C122 94 136 96 150 92 C140 104 120 106 108 96 '
            'C98 86 98 66 100 40 Z', WATER_D)
    p.line('M104 32 C106 52 108 70 122 86 M98 42 C98 60 102 78 112 92', TEAL, 1.5)
    p.shade('M118 80 C124 86 132 90 140 92 C134 94 126 92 120 88 Z', WINE, 'opacity="0.8"')
    # swirling wave body
    p.path('M56 98 C50 112 40 124 28 130 C40 144 76 148 104 140 C122 134 132 120 128 108 '
           'C124 98 112 96 106 104 C102 110 108 118 114 114 C108 124 92 128 84 120 C80 112 90 100 90 92 Z', TEAL)
    p.shade('M84 120 C92 128 108 124 114 114 C122 120 118 132 104 140 C88 144 60 146 42 140 '
            'C64 140 80 134 84 120 Z', TEAL_DD)
    p.line('M40 132 C54 134 66 130 74 122 M50 140 C66 140 80 136 90 130', FOAM, 2)
    # torso
    p.path('M60 56 C54 66 54 82 58 98 L92 96 C96 82 98 66 92 56 C84 52 68 52 60 56 Z', FOAM)
    p.shade('M86 54 C92 56 96 64 96 74 C96 84 94 92 92 96 L84 97 C90 84 90 68 86 54 Z', FOAM_D)
    # bodice of dark water
    p.path('M60 76 C66 72 86 72 94 76 C94 86 92 94 90 98 L60 100 C58 92 58 84 60 76 Z', DEEP)
    p.line('M64 82 C72 86 82 86 90 82', TEAL, 1.5)
    # arms: one reaching out (left), one raised with an orb (right)
    p.path('M60 60 C48 66 38 76 28 84 L24 82 L22 88 L28 90 C40 84 52 76 62 70 Z', FOAM)
    p.shade('M62 70 C52 76 40 84 28 90 L26 88 C38 82 50 74 60 66 Z', FOAM_D)
    p.path('M92 58 C102 56 110 48 116 38 L112 34 C106 42 98 48 90 50 Z', FOAM)
    og = p.glow(FOAM, 0.9)
    p.circle(118, 28, 16, og, False)
    p.circle(118, 28, 8, TEAL)
    p.line('M112 26 C114 22 120 20 124 24 M114 32 C118 34 122 32 124 30', FOAM, 1.5)
    # neck and head
    p.path('M72 46 L72 56 L82 56 L82 46 Z', FOAM)
    p.path('M62 34 C62 22 70 16 78 16 C88 16 94 24 92 36 C90 46 84 52 77 52 C68 52 62 44 62 34 Z', FOAM)
    p.shade('M88 20 C92 26 93 32 92 36 C90 46 84 52 77 52 C84 46 88 38 88 20 Z', FOAM_D)
    # hair front (fringe and long lock on the left)
    p.path('M60 38 C56 22 68 10 82 12 C94 14 100 24 96 36 C92 28 86 24 80 22 C76 28 68 32 62 40 '
           'C62 52 58 66 50 74 C48 62 56 50 60 38 Z', WATER)
    p.shade('M62 40 C62 52 58 66 50 74 C52 60 56 50 60 40 Z', WATER_D)
    p.shade('M66 20 C70 16 76 14 82 14 C76 18 72 20 68 24 Z', TEAL)
    # face: glowing eyes, faint smile
    p.path('M68 36 C70 33 74 33 76 36 C74 37 70 37 68 36 Z', TEAL)
    p.path('M82 36 C84 33 88 33 89 36 C87 37 84 37 82 36 Z', TEAL)
    p.circle(72, 35.4, 1.2, FOAM, False)
    p.circle(85.6, 35.4, 1.2, FOAM, False)
    p.line('M74 44 C76 46 80 46 82 44', WINE, 1.5)
    # circlet
    p.line('M62 28 C72 24 86 24 94 28', GOLD, 2)
    p.path('M76 22 L78 18 L80 22 L78 26 Z', WINE)
    # drops
    for (x, y, r) in ((24, 100, 2.5), (136, 50, 2), (140, 72, 2.5)):
        drop(p, x, y, r)
    p.save('monsters/water_spirit.svg')


def sea_serpent():
    p = Pic(160)
    # humps behind, rising out of the sea
    p.tube('M96 128 C98 96 128 96 130 126', 14, WATER)
    for (x, y) in ((102, 106), (112, 100), (122, 106)):
        p.poly(f'{x - 4},{y} {x},{y - 10} {x + 4},{y - 1}', TEAL)
    # tail tip flicking out at the right
    p.path('M140 124 C146 112 150 102 156 98 C154 108 152 116 150 126 Z', TEAL)
    # the neck rising from the sea
    p.path('M54 132 C56 110 74 96 76 76 C78 60 70 52 58 50 L50 64 C58 64 62 70 60 80 '
           'C58 96 38 110 36 132 Z', WATER)
    p.shade('M76 76 C74 96 56 110 54 132 L46 132 C50 112 66 98 68 80 C70 70 68 60 62 54 '
            'C70 56 78 64 76 76 Z', WATER_D)
    # belly of the neck
    p.path('M50 64 C58 64 62 70 60 80 C58 96 38 110 36 132 L44 132 C46 112 64 98 66 82 '
           'C68 70 62 62 56 60 Z', GOLD_L)
    p.line('M58 68 L64 66 M61 78 L67 78 M58 90 L64 92 M50 102 L56 106 M44 114 L50 118 M40 124 L46 127',
           GOLD_D, 1.5)
    # dorsal fin along the neck
    p.path('M70 56 C80 56 88 64 86 74 C90 80 88 88 82 92 C84 98 80 106 72 108 C72 100 76 94 76 86 '
           'C78 76 76 66 70 56 Z', TEAL)
    p.line('M74 60 L84 70 M77 76 L86 80 M76 90 L82 94', TEAL_D, 1.5)
    # head facing left, mouth open
    p.path('M72 52 C70 38 60 30 46 30 C34 30 22 32 12 38 C8 40 8 44 12 46 L34 48 '
           'C26 52 18 56 12 62 C16 66 26 66 36 62 C44 64 54 66 62 62 Z', WATER)
    p.shade('M36 62 C44 64 54 66 62 62 L70 56 C62 58 50 60 40 58 Z', WATER_D)
    p.shade('M30 34 C40 30 52 30 60 34 C50 34 40 36 32 40 Z', TEAL)
    # mouth inside and fangs
    p.path('M12 46 L34 48 C26 52 18 56 12 62 C10 56 10 50 12 46 Z', BLOOD)
    p.poly('16,46 18,52 20,46.4', LINEN)
    p.poly('26,47.2 27.5,52 29,47.6', LINEN)
    p.poly('16,59 18,54 20,57.4', LINEN)
    p.line('M14 54 C8 54 6 50 2 52 M8 54 C6 58 4 58 2 60', FIRE, 1.5)
    # head fins (frills)
    p.path('M60 34 C66 24 76 18 88 18 C82 24 82 30 86 34 C80 34 76 38 74 44 Z', TEAL)
    p.line('M66 30 L82 20 M70 36 L84 32', TEAL_D, 1.5)
    p.path('M56 58 C62 64 70 70 80 70 C74 64 72 58 70 52 Z', FOAM)
    # eye and nostril
    p.eye(48, 38, 5, GOLD, OUT, -0.2, slit=True)
    p.line('M40 33 L55 35', OUT, 2.5)
    p.circle(16, 40, 1.3, OUT, False)
    # sea
    waves(p, 18, 150, 124, 9, WATER, FOAM, 5)
    for (x, y, r) in ((30, 112, 2.5), (90, 114, 2), (138, 96, 2)):
        drop(p, x, y, r)
    p.save('monsters/sea_serpent.svg')


def blue_dragon():
    p = Pic(160)
    p.ground(84, 146, 56, 6)
    # wings
    def wing(far):
        p.g('translate(124 -8) scale(-1 1)' if far else 'translate(160 0) scale(-1 1)')
        p.path('M70 64 C56 48 40 28 20 14 C22 24 18 32 8 38 C18 42 20 50 14 58 C26 58 32 64 30 74 '
               'C42 70 52 74 56 84 Z', TEAL_D if far else TEAL)
        p.line('M20 14 C18 30 14 44 8 38 M20 14 C24 34 20 50 14 58 M20 14 C30 40 32 56 30 74', DEEP, 1.5)
        p.path('M70 64 C56 48 40 28 20 14 L16 10 L24 12 C44 24 62 44 76 60 Z', DEEP)
        p.end()
    wing(True)
    wing(False)
    # tail curling round the front
    p.path('M112 120 C130 120 146 130 140 142 C134 150 100 148 70 146 C50 144 32 144 22 136 '
           'C18 130 24 126 30 130 C40 136 60 138 80 136 C100 134 108 128 104 124 Z', WATER)
    p.shade('M30 136 C44 142 64 142 84 142 C108 142 132 144 140 138 C138 146 120 148 96 148 '
            'C66 146 40 146 30 136 Z', WATER_D)
    for (x, y) in ((34, 134), (50, 137), (66, 138)):
        p.poly(f'{x - 4},{y} {x},{y - 7} {x + 4},{y}', TEAL)
    # body
    p.path('M58 96 C56 74 66 60 80 60 C98 60 112 74 116 96 C120 118 110 138 86 140 '
           'C66 140 58 120 58 96 Z', WATER)
    p.shade('M100 66 C112 78 118 96 116 110 C114 128 104 138 86 140 C100 130 106 116 106 100 '
            'C106 86 104 74 100 66 Z', WATER_D)
    # belly plates
    p.path('M68 86 C72 80 84 80 88 86 C92 100 92 120 84 134 C76 136 70 132 66 124 C64 112 64 98 68 86 Z', GOLD_L)
    p.line('M67 94 L89 94 M66 104 L90 104 M66 114 L90 114 M68 124 L88 124', GOLD_D, 1.5)
    # hind leg
    p.path('M98 104 C114 98 128 108 126 124 C126 132 120 138 112 140 L96 140 C94 128 92 114 98 104 Z', WATER)
    p.shade('M124 114 C128 126 122 138 112 140 L104 140 C116 134 122 124 124 114 Z', WATER_D)
    p.path('M96 140 C96 134 104 132 114 134 L122 138 L126 144 L118 142 L114 146 L108 142 L102 146 L98 142 Z', WATER)
    p.poly('118,142 126,144 122,138', LINEN, False)
    # front legs
    p.path('M66 110 C60 118 56 126 58 134 L54 140 L60 140 L62 144 L66 140 L70 142 L70 134 C70 128 72 120 74 114 Z', WATER)
    p.path('M86 112 C86 120 84 128 84 134 L80 140 L86 140 L88 144 L92 140 L96 142 L94 134 C94 126 94 118 92 112 Z', WATER)
    p.shade('M92 112 C94 118 94 126 94 134 L90 134 C90 126 90 118 88 112 Z', WATER_D)
    # neck
    p.path('M62 86 C58 72 52 58 48 44 L74 30 C76 44 84 56 96 68 Z', WATER)
    p.shade('M74 30 C76 44 84 56 96 68 L88 72 C80 60 74 48 70 34 Z', WATER_D)
    p.path('M52 50 C56 62 62 74 66 86 L76 82 C70 70 66 58 64 46 Z', GOLD_L)
    p.line('M54 56 L65 52 M58 66 L68 62 M62 76 L72 72', GOLD_D, 1.5)
    # spikes along the back of the neck
    for (x, y) in ((76, 44), (82, 52), (88, 60), (100, 64)):
        p.poly(f'{x - 4},{y + 2} {x + 4},{y - 8} {x + 5},{y + 4}', TEAL)
    # head facing left
    p.path('M74 34 C74 20 64 12 52 14 C42 16 32 20 22 24 C16 26 14 32 18 36 C24 40 32 40 40 42 '
           'C30 44 22 48 20 52 C26 56 38 54 48 50 C60 50 72 44 74 34 Z', WATER)
    p.shade('M40 42 C30 44 22 48 20 52 C26 56 38 54 48 50 C58 48 66 46 70 42 C60 46 50 46 40 42 Z', WATER_D)
    p.shade('M34 20 C42 16 52 14 60 16 C50 18 42 20 36 24 Z', TEAL)
    p.line('M18 36 C26 38 34 40 42 42', OUT, 2)
    p.poly('24,37 25.5,41 27,37.6', LINEN, False)
    p.poly('32,39 33.5,43 35,39.6', LINEN, False)
    p.circle(20, 28, 1.5, OUT, False)
    # horns
    p.path('M60 16 C66 6 76 2 86 4 C78 8 72 14 68 22 Z', LINEN)
    p.shade('M68 22 C72 14 78 8 86 4 C80 10 76 16 72 22 Z', LINEN_D)
    p.path('M66 24 C74 18 84 18 92 22 C84 24 78 28 74 32 Z', LINEN)
    # ear fin
    p.path('M66 30 C72 32 78 38 78 44 C72 42 68 38 64 34 Z', TEAL)
    # eye
    p.eye(50, 26, 4.5, GOLD, OUT, -0.2, slit=True)
    p.line('M42 21 L56 23', OUT, 2.5)
    # breath mist
    for (x, y, r) in ((8, 46, 2.5), (12, 56, 2)):
        drop(p, x, y, r, FOAM)
    p.save('monsters/blue_dragon.svg')


if __name__ == '__main__':
    cursed_shark()
    rock_spirit()
    water_spirit()
    sea_serpent()
    blue_dragon()
