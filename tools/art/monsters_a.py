"""Monsters of the upper floors: rat, frog, fish, octopus in a jar, shelled fish."""

from svgkit import *


def rat():
    p = Pic(160)
    p.ground(84, 140, 58, 7)
    # tail
    p.tube('M124 120 C152 126 158 98 148 80 C142 70 132 70 134 78', 5, SKIN_M)
    p.line('M138 118 l3 -3 M147 108 l3 -1 M151 95 l3 0', SKIN_D, 1.5)
    # far legs
    p.path('M112 118 C120 122 124 132 120 138 L104 138 C104 130 106 124 112 118 Z', EARTH_D)
    p.path('M58 120 C58 128 56 134 52 138 L42 138 C42 132 46 124 52 120 Z', EARTH_D)
    # body with bristly back
    p.path('M46 100 C46 80 60 66 78 62 L82 56 L86 62 L92 56 L96 63 L102 58 L105 66 '
           'L112 62 L113 70 L120 69 C132 80 138 98 132 116 C126 134 100 140 76 136 '
           'C56 132 46 118 46 100 Z', EARTH)
    p.shade('M50 112 C62 128 98 136 128 120 C126 132 100 140 76 136 C58 132 50 122 50 112 Z', EARTH_D)
    p.shade('M72 70 C86 64 104 66 114 74 C100 70 86 70 72 78 Z', EARTH_L, 'opacity="0.8"')
    # belly fur
    p.path('M56 112 C64 124 80 130 96 128 C88 120 74 114 56 112 Z', EARTH_L)
    # haunch
    p.path('M96 100 C110 92 128 100 126 118 C124 130 108 134 100 128', EARTH)
    p.line('M104 108 C110 106 116 110 116 116', EARTH_D, 2)
    # near hind foot
    p.path('M104 128 C110 130 118 132 122 138 L100 138 C98 134 100 130 104 128 Z', SKIN_M)
    p.line('M106 138 l-2 3 M112 138 l-1 3 M118 138 l0 3', OUT, 2)
    # head
    p.path('M66 72 C54 68 40 76 30 88 C24 94 16 98 14 102 C14 108 22 110 30 110 '
           'C44 112 58 110 68 104 C76 96 76 80 66 72 Z', EARTH)
    p.shade('M18 106 C30 110 52 110 68 102 C66 108 56 112 44 113 C32 113 20 112 18 106 Z', EARTH_D)
    p.shade('M40 80 C48 74 58 72 64 74 C56 76 48 80 42 86 Z', EARTH_L, 'opacity="0.8"')
    # teeth and chin
    p.path('M24 109 L25 118 L30 118 L31 110 Z', LINEN)
    p.line('M27.5 110 L27.5 117', OUT, 1)
    # nose
    p.circle(15, 101, 4, SKIN_D)
    p.circle(14, 99.5, 1.2, SKIN, False)
    # whiskers
    p.line('M22 100 L4 94 M22 103 L3 104 M23 106 L6 113', STONE_LL, 1.2)
    # eye (angry)
    p.eye(40, 90, 4.5, FIRE, OUT, -0.35)
    p.line('M32 84 L46 87', OUT, 2.5)
    # ears
    p.path('M56 72 C46 58 54 44 68 46 C80 48 82 62 74 72 Z', EARTH_L)
    p.path('M60 68 C54 58 58 50 67 51 C74 52 76 62 70 68 Z', SKIN_M, False)
    p.path('M70 52 L74 56 L78 53', 'none')
    p.path('M70 70 C66 56 78 46 90 52 C98 58 92 70 84 74 Z', EARTH)
    p.path('M74 68 C72 58 80 52 87 56 C92 60 88 68 82 71 Z', SKIN_M, False)
    # front paw
    p.path('M48 116 C44 124 40 132 36 136 C40 140 50 140 54 136 C56 128 56 122 54 116 Z', EARTH)
    p.path('M34 134 C38 140 48 141 54 137 L54 139 C48 142 38 142 34 138 Z', SKIN_M)
    p.line('M38 139 l-2 3 M44 140 l-1 3 M50 139 l0 3', OUT, 2)
    # scar
    p.line('M92 82 L100 94 M94 90 L99 87', SKIN_M, 1.5)
    p.save('monsters/rat.svg')


def flying_frog():
    p = Pic(160)
    wind = p.glow(FOAM, 0.35)
    p.ellipse(80, 82, 72, 56, wind, False)
    p.ground(80, 146, 36, 5, 0.35)
    # wind streaks
    p.line('M10 120 C26 114 36 118 46 112', FOAM, 2, 'opacity="0.8"')
    p.line('M118 126 C130 120 142 124 152 118', FOAM, 2, 'opacity="0.8"')
    p.line('M4 60 C14 56 20 58 28 54', FOAM, 1.5, 'opacity="0.7"')
    # wings (feathered, leaf-green tips)
    for sx in (1, -1):
        p.g(f'translate(80 0) scale({sx} 1) translate(-80 0)')
        p.path('M104 84 C116 60 136 44 156 40 C154 52 148 58 140 62 C150 62 152 66 150 72 '
               'C140 74 136 78 134 78 C142 82 142 88 138 92 C126 92 114 92 104 96 Z', FOAM)
        p.shade('M106 94 C116 90 128 90 138 92 C136 86 132 82 126 82 C118 84 110 88 106 94 Z', FOAM_D)
        p.line('M108 86 C122 72 136 58 152 44 M112 88 C124 80 136 72 148 68 M114 92 C122 88 130 86 136 86',
               TEAL_D, 1.5)
        p.end()
    # dangling back legs
    p.path('M58 116 C50 124 46 134 40 140 L32 142 L40 144 L38 148 L46 144 L50 148 L52 140 '
           'C58 134 64 126 66 120 Z', LEAF)
    p.path('M102 116 C110 124 114 134 120 140 L128 142 L120 144 L122 148 L114 144 L110 148 L108 140 '
           'C102 134 96 126 94 120 Z', LEAF)
    # body
    p.path('M44 96 C40 72 58 58 80 58 C102 58 120 72 116 96 C114 116 98 128 80 128 '
           'C62 128 46 116 44 96 Z', LEAF)
    p.shade('M46 104 C54 120 70 128 80 128 C98 128 112 118 115 102 C108 116 94 122 80 122 '
            'C66 122 54 116 46 104 Z', LEAF_D)
    # pale belly
    p.path('M58 104 C62 94 72 92 80 92 C88 92 98 94 102 104 C100 116 90 122 80 122 '
           'C70 122 60 116 58 104 Z', GOLD_L)
    p.shade('M62 112 C68 120 76 122 80 122 C88 122 96 118 100 110 C94 116 86 118 80 118 '
            'C72 118 66 116 62 112 Z', '#e2bd5e')
    # spots
    for (x, y, r) in ((60, 78, 4), (100, 76, 3.5), (68, 68, 2.5), (94, 66, 3), (52, 92, 2.5), (108, 92, 2.5)):
        p.circle(x, y, r, LEAF_D, False)
    # little front hands
    p.path('M56 108 C50 112 48 118 50 122 L54 120 L56 124 L60 120 L62 122 C64 116 62 110 58 106 Z', LEAF)
    p.path('M104 108 C110 112 112 118 110 122 L106 120 L104 124 L100 120 L98 122 C96 116 98 110 102 106 Z', LEAF)
    # eye bulges
    p.circle(62, 58, 13, LEAF)
    p.circle(98, 58, 13, LEAF)
    p.eye(61, 58, 8.5, GOLD, OUT, -0.25, slit=True)
    p.eye(97, 58, 8.5, GOLD, OUT, -0.25, slit=True)
    p.line('M50 48 C56 44 66 44 72 48', LEAF_D, 2)
    p.line('M88 48 C94 44 104 44 110 48', LEAF_D, 2)
    # mouth
    p.line('M56 82 C66 90 94 90 104 82', OUT, 2)
    p.line('M56 82 l-3 -2 M104 82 l3 -2', OUT, 2)
    p.circle(74, 72, 1.4, OUT, False)
    p.circle(86, 72, 1.4, OUT, False)
    p.shade('M60 66 C64 62 70 62 72 64 C68 64 64 66 62 70 Z', '#8cc07a')
    p.save('monsters/flying_frog.svg')


def flying_fish():
    p = Pic(160)
    p.ground(84, 146, 40, 5, 0.35)
    # spray droplets
    for (x, y, r) in ((128, 128, 3), (140, 118, 2), (118, 138, 2.5), (150, 132, 1.8), (22, 132, 2)):
        p.path(f'M{x} {y - r * 1.8} C{x + r} {y - r * 0.4} {x + r} {y + r} {x} {y + r} '
               f'C{x - r} {y + r} {x - r} {y - r * 0.4} {x} {y - r * 1.8} Z', FOAM)
    p.line('M104 134 C116 128 126 132 136 126', FOAM, 2, 'opacity="0.7"')
    # far wing
    p.path('M92 76 C98 50 112 30 134 20 C132 34 128 40 120 46 C130 46 134 50 132 56 '
           'C122 58 116 64 112 66 C118 70 116 76 110 78 Z', FOAM_D)
    p.line('M96 74 C106 56 116 42 130 24 M102 74 C110 64 120 56 130 54', TEAL_D, 1.5)
    # tail
    p.path('M118 92 C128 86 138 74 150 66 C148 82 146 92 140 98 C146 104 150 114 152 128 '
           'C140 120 128 108 118 104 Z', TEAL)
    p.shade('M122 102 C132 104 144 116 152 128 C140 122 130 112 120 106 Z', TEAL_D)
    p.line('M126 96 L146 74 M126 100 L146 120 M124 98 L140 98', TEAL_D, 1.5)
    # body
    p.path('M20 96 C30 76 58 68 86 72 C104 74 116 84 122 96 C116 108 104 116 84 118 '
           'C58 120 32 114 20 96 Z', WATER)
    # belly
    p.path('M24 100 C38 110 62 114 84 114 C100 114 112 106 121 97 C116 108 104 116 84 118 '
           'C58 120 34 114 24 100 Z', FOAM)
    p.shade('M40 108 C56 114 74 116 90 114 C86 117 72 119 58 118 C50 116 44 112 40 108 Z', FOAM_D)
    # back shading and scales
    p.shade('M30 86 C46 74 74 70 98 76 C80 74 56 76 36 88 Z', TEAL, 'opacity="0.9"')
    for i, x in enumerate(range(54, 112, 10)):
        y = 90 + (i % 2) * 6
        p.line(f'M{x} {y - 5} C{x + 5} {y - 3} {x + 5} {y + 3} {x} {y + 5}', WATER_D, 1.5)
    # dorsal fin
    p.path('M62 74 C68 62 80 58 92 60 C90 66 90 70 92 74', TEAL)
    # gill
    p.line('M46 82 C52 90 52 102 46 110', WATER_D, 2)
    # near wing (big pectoral fin)
    p.path('M56 94 C54 68 60 40 76 18 C80 30 80 38 78 46 C86 36 94 34 100 36 '
           'C96 46 90 52 86 56 C96 54 104 58 106 64 C94 68 80 80 70 98 Z', FOAM)
    p.shade('M70 96 C80 80 92 70 106 64 C102 62 96 62 90 64 C80 70 72 82 66 96 Z', FOAM_D)
    p.line('M60 92 C62 70 68 48 76 22 M64 94 C72 74 84 54 98 38 M68 96 C78 84 90 72 104 64',
           TEAL_D, 1.5)
    # head: eye and mouth
    p.eye(34, 90, 6, LINEN, OUT, -0.2)
    p.path('M20 96 C24 98 28 98 32 96', 'none')
    p.line('M19 96 C23 100 28 100 32 98', OUT, 2)
    p.save('monsters/flying_fish.svg')


def octopus_jar():
    p = Pic(160)
    p.ground(80, 146, 48, 7)
    # tentacles behind the jar
    p.tube('M52 62 C30 56 18 66 20 80 C22 92 34 92 36 84', 9, WINE)
    p.tube('M110 60 C132 52 146 64 142 80 C138 90 128 88 128 82', 9, WINE)
    # jar body
    p.path('M48 64 C30 80 26 110 38 130 C46 142 62 146 80 146 C98 146 114 142 122 130 '
           'C134 110 130 80 112 64 Z', EARTH_L)
    p.shade('M108 66 C126 82 130 110 120 130 C112 142 98 146 80 146 C100 140 114 126 116 104 '
            'C118 88 114 76 108 66 Z', EARTH)
    p.shade('M40 92 C42 82 48 74 54 70 C50 80 46 90 44 102 Z', GOLD_L, 'opacity="0.6"')
    # painted wave band
    p.path('M33 100 C50 104 110 104 127 100 L128 112 C110 116 50 116 32 112 Z', WINE_D, False)
    p.line('M36 106 C42 100 48 112 54 106 C60 100 66 112 72 106 C78 100 84 112 90 106 '
           'C96 100 102 112 108 106 C114 100 120 112 124 106', LINEN, 2)
    p.line('M33 100 C50 104 110 104 127 100 M32 112 C50 116 110 116 128 112', OUT, 2)
    # crack
    p.line('M100 120 L106 128 L102 134 L108 140', EARTH_D, 2)
    # neck and rim
    p.path('M54 54 L106 54 L110 66 L50 66 Z', EARTH_L)
    p.shade('M98 54 L106 54 L110 66 L102 66 Z', EARTH)
    # octopus head peeking out
    p.path('M50 54 C46 30 60 14 80 14 C100 14 114 30 110 54 Z', WINE)
    p.shade('M96 18 C108 26 112 40 110 54 L98 54 C102 42 102 30 96 18 Z', WINE_D)
    p.shade('M62 24 C66 20 72 18 76 18 C70 22 66 26 64 32 Z', '#9a5577')
    for (x, y, r) in ((64, 36, 2.5), (94, 30, 2), (86, 22, 1.8), (70, 26, 1.6)):
        p.circle(x, y, r, WINE_D, False)
    # eyes peering over the rim
    p.ellipse(67, 48, 9, 8, GOLD_L)
    p.ellipse(93, 48, 9, 8, GOLD_L)
    p.path('M58 46 C62 42 72 42 76 46 L76 54 L58 54 Z', WINE, False)
    p.path('M84 46 C88 42 98 42 102 46 L102 54 L84 54 Z', WINE, False)
    p.ellipse(64, 52, 3.2, 3, OUT, False)
    p.ellipse(90, 52, 3.2, 3, OUT, False)
    p.line('M58 46 C62 42 72 42 76 46 M84 46 C88 42 98 42 102 46', OUT, 2)
    # rim (in front of the head)
    p.path('M42 56 C42 50 118 50 118 56 C118 64 42 64 42 56 Z', EARTH_L)
    p.shade('M44 58 C60 64 100 64 116 58 C112 63 96 65 80 65 C64 65 48 63 44 58 Z', EARTH)
    p.line('M50 56 C66 53 94 53 110 56', EARTH_D, 1.5)
    # tentacles slung over the rim
    p.tube('M56 58 C50 70 40 74 34 88 C30 98 38 104 44 98', 8, WINE)
    p.tube('M104 58 C112 70 124 78 124 94 C124 104 114 104 114 96', 8, WINE)
    p.tube('M80 60 C82 72 74 78 76 88', 7, WINE)
    for (x, y) in ((38, 88), (44, 80), (120, 90), (116, 80), (78, 82)):
        p.circle(x, y, 1.8, SKIN_M, False)
    p.save('monsters/octopus_jar.svg')


def shelled_fish():
    p = Pic(160)
    p.ground(82, 144, 52, 6)
    # tail
    p.path('M120 94 C130 84 140 70 152 62 C150 80 148 90 142 98 C148 108 150 118 152 132 '
           'C140 124 128 110 120 104 Z', TEAL)
    p.shade('M124 104 C132 108 144 120 152 132 C140 126 130 116 122 108 Z', TEAL_D)
    p.line('M128 96 L146 72 M128 102 L146 124', TEAL_D, 1.5)
    # lower fins
    p.path('M62 120 C58 130 52 136 44 140 C56 142 68 138 76 128 Z', TEAL)
    p.path('M96 120 C100 130 104 134 112 136 C106 128 104 122 104 116 Z', TEAL)
    # fish skin visible under the shell
    p.path('M18 98 C24 78 44 68 70 68 C96 68 116 80 124 98 C116 114 96 126 70 126 '
           'C44 126 24 118 18 98 Z', TEAL)
    p.shade('M22 106 C34 120 54 126 70 126 C96 126 114 114 122 102 C110 112 92 118 70 118 '
            'C48 118 32 114 22 106 Z', TEAL_D)
    # stone shell plates
    p.path('M40 84 C50 62 76 52 100 58 C116 62 126 76 126 96 C120 104 110 108 98 110 '
           'C82 112 58 110 44 104 C38 98 36 90 40 84 Z', STONE_L)
    p.shade('M44 104 C58 110 82 112 98 110 C110 108 120 104 126 96 C126 84 122 74 116 68 '
            'C120 80 118 92 110 98 C94 104 64 104 44 98 Z', STONE)
    # plate seams
    p.line('M62 62 C58 76 58 92 62 108 M84 56 C80 74 80 92 84 110 M106 62 C102 76 102 92 104 106', STONE_D, 2)
    p.line('M42 90 C70 84 100 84 126 92', STONE_D, 2)
    # knobs and chips
    for (x, y, r) in ((52, 76, 4), (72, 66, 4.5), (94, 64, 4.5), (114, 74, 4), (72, 96, 3.5), (94, 96, 3.5), (52, 96, 3)):
        p.circle(x, y, r, STONE_LL)
        p.shade(f'M{x - r * 0.7} {y + r * 0.5} A{r} {r} 0 0 0 {x + r * 0.9} {y - r * 0.2} '
                f'A{r * 0.6} {r * 0.6} 0 0 1 {x - r * 0.7} {y + r * 0.5} Z', STONE_L)
    p.path('M70 50 L76 36 L82 52 Z', STONE_L)
    p.path('M90 54 L98 40 L102 58 Z', STONE_L)
    p.path('M52 62 L52 50 L62 58 Z', STONE_L)
    # moss
    p.path('M100 58 C106 54 112 58 114 62 C110 60 106 62 102 62 Z', LEAF)
    # head helm plate
    p.path('M22 92 C26 80 36 72 46 72 C44 84 44 92 46 100 C38 100 28 98 22 92 Z', STONE_L)
    p.shade('M24 94 C30 98 38 100 46 100 L45 95 C36 96 30 96 24 94 Z', STONE)
    # eye, heavy brow
    p.eye(36, 98, 5.5, FIRE_L, OUT, -0.2)
    p.line('M28 90 L44 93', OUT, 3)
    # mouth with teeth
    p.path('M18 104 C22 110 30 112 36 110 L34 106 C28 108 22 106 18 104 Z', NIGHT)
    p.poly('22,106 23,109 25,107 27,110 28,107 31,110 32,107', LINEN, False)
    p.save('monsters/shelled_fish.svg')


if __name__ == '__main__':
    rat()
    flying_frog()
    flying_fish()
    octopus_jar()
    shelled_fish()
