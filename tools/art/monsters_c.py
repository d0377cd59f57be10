"""Monsters of the deep halls: geyser ghost, evil spirit, parasite snake,
killer octopus, lizardman."""

import math
from svgkit import *
from monsters_b import drop, pool


def geyser_ghost():
    p = Pic(160)
    glow = p.glow(FOAM, 0.4)
    p.ellipse(80, 56, 70, 56, glow, False)
    pool(p, 80, 140, 54, 11)
    # the spout
    p.path('M64 140 C68 124 66 104 60 88 L100 88 C94 104 92 124 96 140 C88 144 72 144 64 140 Z', WATER)
    p.shade('M88 90 L100 88 C94 104 92 124 96 140 C92 142 88 142 84 142 C90 124 90 104 88 90 Z', WATER_D)
    p.line('M70 136 C72 120 70 104 66 92 M80 138 C82 122 80 106 78 92', TEAL, 2)
    p.line('M74 128 C76 116 74 106 72 98', FOAM, 1.5)
    # splash crown
    p.path('M40 92 C46 86 50 80 50 74 C56 80 58 84 62 86 C64 78 68 74 72 72 C74 78 76 82 80 84 '
           'C84 80 86 76 88 72 C92 76 96 80 98 86 C102 82 106 78 110 74 C110 80 114 86 120 92 '
           'C104 98 56 98 40 92 Z', FOAM)
    p.shade('M44 92 C60 96 100 96 116 92 C104 98 56 98 44 92 Z', FOAM_D)
    # ghost bursting up
    p.path('M56 88 C50 70 52 46 62 34 C70 24 90 24 98 34 C108 46 110 70 104 88 Z', FOAM, True,
           'fill-opacity="0.92"')
    p.shade('M98 34 C108 46 110 70 104 88 L94 88 C100 72 100 50 98 34 Z', FOAM_D)
    # wispy flame-like crown of the head
    p.path('M62 34 C60 24 62 16 68 10 C68 18 72 22 76 24 C76 16 80 10 86 6 C84 14 88 20 92 24 '
           'C94 20 98 18 102 18 C98 24 98 30 98 34 C90 26 70 26 62 34 Z', FOAM)
    p.shade('M92 24 C94 20 98 18 102 18 C98 24 98 30 98 34 C96 30 94 26 92 24 Z', FOAM_D)
    # arms flung up from the shoulders
    p.path('M58 62 C48 56 38 44 32 28 L26 28 L28 22 L24 18 L31 18 L32 12 L37 18 C40 32 50 44 60 50 Z', FOAM)
    p.path('M102 62 C112 56 122 44 128 28 L134 28 L132 22 L136 18 L129 18 L128 12 L123 18 '
           'C120 32 110 44 100 50 Z', FOAM)
    p.shade('M102 62 C112 56 122 44 128 28 L125 26 C120 40 112 50 101 56 Z', FOAM_D)
    p.shade('M58 62 C48 56 38 44 32 28 L35 26 C40 40 48 50 59 56 Z', FOAM_D)
    # face
    p.path('M64 56 C64 48 72 46 75 52 C77 58 70 62 66 61 Z', NIGHT)
    p.path('M96 56 C96 48 88 46 85 52 C83 58 90 62 94 61 Z', NIGHT)
    p.circle(69, 55, 2, TEAL, False)
    p.circle(91, 55, 2, TEAL, False)
    p.ellipse(80, 74, 7, 9, NIGHT)
    p.line('M70 46 L76 50 M90 46 L84 50', TEAL_D, 2)
    # flying drops
    for (x, y, r) in ((22, 60, 3), (140, 56, 3), (30, 90, 2.2), (132, 92, 2.5), (146, 76, 1.8), (16, 78, 1.8)):
        drop(p, x, y, r)
    p.save('monsters/geyser_ghost.svg')


def cursed_spirit():
    p = Pic(160)
    aura = p.glow(WINE, 0.6)
    p.ellipse(80, 78, 72, 70, aura, False)
    p.ground(80, 146, 34, 5, 0.4)
    # ragged tail of dark water
    p.path('M46 96 C44 112 50 124 58 136 C60 128 62 124 66 122 C68 132 72 140 78 146 C80 136 84 128 88 124 '
           'C92 132 96 138 104 140 C102 128 106 116 114 96 Z', WINE)
    p.shade('M96 104 L114 96 C106 116 102 128 104 140 C98 138 94 134 90 126 C96 118 98 110 96 104 Z', WINE_D)
    # body / hood
    p.path('M40 98 C34 72 40 40 58 24 C66 16 76 12 80 12 C84 12 94 16 102 24 C120 40 126 72 120 98 '
           'C108 106 52 106 40 98 Z', WINE)
    p.shade('M102 24 C120 40 126 72 120 98 C114 102 106 104 98 104 C110 86 112 56 102 24 Z', WINE_D)
    p.shade('M56 34 C62 26 70 20 76 18 C68 26 62 34 58 46 Z', '#8f4a6c')
    # horns
    p.path('M60 30 C52 22 48 12 50 2 C56 10 62 16 68 22 Z', STONE_LL)
    p.path('M100 30 C108 22 112 12 110 2 C104 10 98 16 92 22 Z', STONE_LL)
    p.shade('M60 30 C56 26 52 20 51 12 C55 18 60 22 66 25 Z', STONE_L)
    # hood hem and glowing curse marks
    p.line('M44 94 C60 100 100 100 116 94', WINE_D, 3)
    p.line('M50 78 L46 70 L52 64 M110 78 L114 70 L108 64 M80 96 L76 90 L80 86 L84 90 Z', TEAL, 1.5)
    # bubbles of cursed water rising
    for (x, y, r) in ((30, 40, 4), (22, 56, 2.5), (134, 30, 3.5), (142, 46, 2.2), (124, 16, 2)):
        p.circle(x, y, r, TEAL, True, 'fill-opacity="0.5"')
        p.circle(x - r * 0.35, y - r * 0.35, r * 0.3, FOAM, False)
    # face hollow
    p.path('M56 62 C56 40 68 30 80 30 C92 30 104 40 104 62 C104 78 94 88 80 88 C66 88 56 78 56 62 Z', NIGHT)
    eye = p.glow(FOAM, 0.9)
    p.ellipse(68, 58, 12, 9, eye, False)
    p.ellipse(92, 58, 12, 9, eye, False)
    p.path('M60 58 C64 52 72 52 76 58 C72 60 64 60 60 58 Z', FOAM, False)
    p.path('M100 58 C96 52 88 52 84 58 C88 60 96 60 100 58 Z', FOAM, False)
    # jagged grin
    p.path('M64 72 L68 78 L72 73 L76 80 L80 74 L84 80 L88 73 L92 78 L96 72 C90 82 70 82 64 72 Z', TEAL)
    # drips off the hood
    for (x, y) in ((48, 104), (62, 106), (110, 104)):
        p.path(f'M{x - 3} {y - 4} C{x - 3} {y + 2} {x - 2} {y + 6} {x} {y + 8} '
               f'C{x + 2} {y + 6} {x + 3} {y + 2} {x + 3} {y - 4} Z', WINE)
    # claws
    p.path('M42 78 C30 80 22 88 18 98 L12 100 L18 102 L14 108 L22 104 L22 112 L28 104 '
           'C32 96 40 92 48 90 Z', WINE)
    p.shade('M18 98 L12 100 L18 102 L14 108 L22 104 L22 112 L24 104 C20 104 18 100 18 98 Z', WINE_D)
    p.path('M118 78 C130 78 138 86 140 96 C140 100 136 100 134 98 C132 92 126 90 116 90 Z', WINE)
    # orb of cursed water
    og = p.glow(TEAL, 0.8)
    p.circle(138, 106, 16, og, False)
    p.circle(138, 106, 8, TEAL)
    p.shade('M132 110 C134 114 142 114 145 108 C145 112 141 115 138 115 C134 115 132 112 132 110 Z', TEAL_D)
    p.circle(135, 103, 2.2, FOAM, False)
    p.path('M132 98 C134 96 136 98 136 100 M142 96 C144 98 144 100 142 102', 'none')
    p.save('monsters/cursed_spirit.svg')


def parasite_snake():
    p = Pic(160)
    p.ground(84, 140, 56, 7)
    # back half of the coil
    p.tube('M40 126 C40 110 128 110 128 126', 16, EARTH)
    # tail tip
    p.tube('M128 126 C140 122 146 112 142 104 C140 100 136 100 134 104', 7, EARTH)
    # neck rising from the coil
    p.path('M96 122 C108 104 106 84 92 70 C80 58 76 48 74 40 L56 44 C58 56 64 68 76 80 '
           'C86 90 88 104 78 120 Z', EARTH)
    p.shade('M92 70 C106 84 108 104 96 122 L88 121 C98 106 98 88 86 76 Z', EARTH_D)
    # belly scales on the neck
    p.path('M60 48 C62 60 70 72 80 82 C90 94 88 108 80 120 L84 120 C94 106 94 92 84 80 '
           'C74 70 68 58 66 46 Z', GOLD_L)
    p.line('M64 56 L70 54 M68 66 L74 63 M74 74 L81 71 M82 84 L88 81 M86 96 L92 95 M86 108 L92 108', GOLD_D, 1.5)
    # front half of the coil
    p.tube('M40 126 C40 142 128 142 128 126', 16, EARTH)
    p.line('M44 132 C60 140 108 140 124 132', EARTH_D, 4)
    # diamond markings
    for (x, y) in ((56, 136), (76, 139), (96, 139), (116, 134), (88, 100), (80, 84)):
        p.poly(f'{x},{y - 4} {x + 5},{y} {x},{y + 4} {x - 5},{y}', GOLD_D, False)
    # barbs along the neck
    for (x, y, a) in ((98, 100, 20), (96, 84, 0), (86, 68, -20), (76, 56, -30)):
        p.g(f'translate({x} {y}) rotate({a})')
        p.path('M0 -4 L10 -1 L0 4 Z', STONE_LL)
        p.end()
    # head: blunt, leech-like with a round maw facing left
    p.path('M74 44 C80 30 74 18 60 14 C46 10 30 16 24 28 C20 36 24 46 34 50 C46 54 64 52 74 44 Z', EARTH)
    p.shade('M26 42 C32 50 46 54 60 52 C68 50 72 48 74 44 C66 48 48 50 36 46 Z', EARTH_D)
    p.shade('M40 18 C48 14 58 14 64 16 C54 18 46 22 42 26 Z', EARTH_L)
    # the sucker maw
    p.ellipse(26, 36, 12, 14, GOLD_L)
    p.ellipse(25, 36, 8, 10, BLOOD)
    p.ellipse(24, 36, 4, 5.5, NIGHT, False)
    for i in range(10):
        a = math.radians(i * 36)
        x, y = 25 + math.cos(a) * 7.5, 36 + math.sin(a) * 9.3
        p.circle(round(x, 1), round(y, 1), 1.6, LINEN, False)
    # a row of small eyes
    for (x, y, r) in ((44, 24, 3.6), (52, 21, 3), (59, 20, 2.4)):
        p.circle(x, y, r, FIRE_L)
        p.circle(x - 0.6, y, r * 0.45, NIGHT, False)
    p.save('monsters/parasite_snake.svg')


def killer_octopus():
    p = Pic(160)
    p.ground(80, 146, 60, 6)
    # tentacles with blades
    arms = [
        ('M58 84 C42 92 30 90 24 78', (24, 78), 240),
        ('M62 92 C50 104 44 114 32 120', (32, 120), 160),
        ('M74 96 C70 110 66 120 60 130', (60, 130), 125),
        ('M86 96 C90 110 94 120 100 130', (100, 130), 55),
        ('M98 92 C110 104 116 114 128 120', (128, 120), 20),
        ('M102 84 C118 92 130 90 136 78', (136, 78), -60),
    ]
    for d, (x, y), ang in arms:
        p.g(f'translate({x} {y}) rotate({ang})')
        p.path('M-2 -4 C8 -9 18 -7 26 2 C18 -1 10 1 3 6 Z', STONE_LL)
        p.shade('M3 6 C10 1 18 -1 26 2 C18 2 10 4 5 7 Z', STONE_L)
        p.path('M-4 -5 L4 -5 L4 6 L-4 6 Z', GOLD, True)
        p.end()
        p.tube(d, 10, WATER)
    for (x, y) in ((38, 90), (30, 86), (50, 106), (42, 114), (70, 112), (66, 122), (90, 112), (94, 122),
                   (110, 106), (118, 114), (122, 90), (130, 86)):
        p.circle(x, y, 1.8, FOAM, False)
    # mantle
    p.path('M50 86 C40 58 48 22 80 18 C112 22 120 58 110 86 C104 98 56 98 50 86 Z', WATER)
    p.shade('M96 22 C114 32 118 60 110 86 C104 94 94 96 86 96 C102 80 106 48 96 22 Z', WATER_D)
    p.shade('M58 36 C62 28 70 22 78 21 C70 28 64 36 62 46 Z', TEAL)
    for (x, y, r) in ((66, 44, 3), (92, 36, 2.5), (80, 30, 2), (100, 56, 2.5)):
        p.circle(x, y, r, DEEP, False)
    # scar
    p.line('M84 40 L96 58 M86 50 L92 46', FOAM, 1.5)
    # angry eyes
    p.ellipse(66, 70, 9, 8, GOLD_L)
    p.ellipse(94, 70, 9, 8, GOLD_L)
    p.path('M56 64 L76 70 L76 62 L56 60 Z', WATER, False)
    p.path('M104 64 L84 70 L84 62 L104 60 Z', WATER, False)
    p.line('M57 64 L76 70 M103 64 L84 70', OUT, 2.5)
    p.ellipse(67, 73, 2.5, 3.5, NIGHT, False)
    p.ellipse(93, 73, 2.5, 3.5, NIGHT, False)
    # beak
    p.path('M74 86 L80 94 L86 86 C82 88 78 88 74 86 Z', NIGHT)
    p.save('monsters/killer_octopus.svg')


def lizardman():
    p = Pic(160)
    p.ground(84, 146, 50, 6)
    # tail
    p.path('M92 104 C112 112 128 124 148 140 C140 142 126 138 114 132 C104 126 94 120 86 116 Z', TEAL)
    p.shade('M86 116 C100 124 118 134 148 140 C134 140 118 134 104 126 Z', TEAL_D)
    # legs
    p.path('M66 106 C60 116 56 124 60 132 L54 144 L46 146 L62 147 L66 140 L70 132 C72 124 76 116 78 110 Z', TEAL)
    p.path('M88 106 C96 116 100 124 98 132 L102 142 L110 146 L94 147 L92 140 L88 132 C86 124 82 116 80 110 Z', TEAL)
    p.shade('M88 108 C96 118 100 126 98 132 L96 134 C94 124 90 116 84 110 Z', TEAL_D)
    # loincloth and belt
    p.path('M62 100 L98 100 L100 118 L90 114 L84 124 L76 114 L68 122 L62 112 Z', ROYAL)
    p.shade('M84 104 L98 100 L100 118 L90 114 L84 124 Z', ROYAL_D)
    # torso
    p.path('M56 58 C62 52 98 52 104 58 C106 74 100 92 98 102 L62 102 C60 92 54 74 56 58 Z', TEAL)
    p.shade('M92 56 L104 58 C106 74 100 92 98 102 L88 102 C94 88 96 70 92 56 Z', TEAL_D)
    # belly plates
    p.path('M68 62 L92 62 C92 76 90 90 88 100 L72 100 C70 90 68 76 68 62 Z', GOLD_L)
    p.line('M69 70 L91 70 M70 78 L90 78 M71 86 L89 86 M72 94 L88 94', GOLD_D, 1.5)
    # harness
    p.path('M58 60 L64 56 L100 92 L96 98 Z', EARTH)
    p.path('M60 98 L100 98 L100 106 L60 106 Z', EARTH)
    p.path('M76 97 L86 97 L86 107 L76 107 Z', GOLD)
    p.circle(81, 102, 2, GOLD_D, False)
    # shield arm (viewer's right)
    p.path('M100 60 C110 62 114 72 112 84 L104 86 C104 76 102 70 98 66 Z', TEAL)
    p.circle(112, 94, 20, EARTH)
    p.shade('M126 82 C132 96 126 110 112 114 C104 114 98 110 96 106 C110 110 124 100 126 82 Z', EARTH_D)
    p.circle(112, 94, 20, 'none')
    p.raw('<circle cx="112" cy="94" r="15" fill="none" stroke="#8a949a" stroke-width="3"/>')
    p.circle(112, 94, 6, STONE_L)
    p.circle(110.5, 92.5, 1.8, STONE_LL, False)
    p.line('M112 76 L112 86 M112 102 L112 112 M94 94 L104 94 M120 94 L130 94', EARTH_D, 1.5)
    # blade arm (viewer's left): upper arm down, forearm forward, sword up
    p.path('M60 60 C50 64 44 74 42 86 L50 90 C52 80 56 72 62 68 Z', TEAL)
    p.path('M46 92 C38 90 30 86 26 80 L32 72 C36 78 42 82 50 84 Z', TEAL)
    p.shade('M46 92 C38 90 30 86 26 80 L28 78 C34 84 40 86 48 88 Z', TEAL_D)
    p.path('M22 70 C12 56 8 38 14 16 C24 34 32 50 30 68 Z', STONE_LL)
    p.shade('M22 70 C14 58 11 42 14 24 C20 38 26 52 26 68 Z', STONE_L)
    p.path('M14 72 L34 66 L35 70 L16 76 Z', GOLD)
    p.path('M23 76 L29 74 L32 86 L26 88 Z', EARTH_D)
    p.circle(28, 79, 6, TEAL)
    p.line('M24 76 L30 79 M24 81 L30 84', TEAL_D, 1.5)
    # head (faces left)
    p.path('M68 56 C62 48 58 40 52 38 C44 36 36 38 30 40 C26 42 26 48 32 50 C40 52 50 54 60 58 Z', TEAL)
    p.path('M58 54 C58 36 66 24 80 22 C94 22 100 34 98 48 C96 56 88 60 80 60 C70 60 62 58 58 54 Z', TEAL)
    p.shade('M30 48 C40 51 50 54 60 58 L66 56 C56 52 42 50 30 46 Z', TEAL_D)
    p.shade('M90 26 C98 32 100 40 98 48 C96 56 88 60 80 60 C90 54 94 42 90 26 Z', TEAL_D)
    p.line('M30 46 C40 46 50 48 58 50', OUT, 2)
    p.path('M36 46 L38 50 L40 46.5 L43 51 L45 47 L48 51.5 L50 48 Z', LINEN, False)
    p.circle(34, 41, 1.2, OUT, False)
    # crest
    p.path('M74 22 C76 14 82 8 90 6 C88 12 90 16 94 18 C98 14 104 14 108 16 C102 20 100 26 100 34 '
           'C98 28 92 24 84 22 Z', GOLD)
    p.shade('M100 34 C98 28 92 24 86 22 C94 22 100 24 104 20 C101 24 100 28 100 34 Z', GOLD_D)
    # eye
    p.eye(70, 38, 5, GOLD_L, OUT, -0.2, slit=True)
    p.line('M62 32 L76 34', OUT, 2.5)
    p.save('monsters/lizardman.svg')


if __name__ == '__main__':
    geyser_ghost()
    cursed_spirit()
    parasite_snake()
    killer_octopus()
    lizardman()
