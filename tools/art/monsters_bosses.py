"""The three bosses: the great serpent, the penguin chief and the king of the
cursed water.  240 x 240, drawn with more shapes than the common monsters."""

import math
from svgkit import *
from monsters_b import drop, pool
from monsters_d import waves


def rubble(p, pts, fill=STONE_L, shadow=STONE):
    p.poly(pts, fill)
    xs = [float(v.split(',')[0]) for v in pts.split()]
    ys = [float(v.split(',')[1]) for v in pts.split()]
    x1, y1 = max(xs), max(ys)
    cx = (min(xs) + x1) / 2
    p.poly(f'{cx},{y1 - 1} {x1 - 1},{y1 - 1} {x1 - 2},{(min(ys) + y1) / 2}', shadow, False)


def boss_great_snake():
    p = Pic(240)
    aura = p.glow(GOLD, 0.22)
    p.ellipse(120, 110, 116, 110, aura, False)
    p.ground(120, 222, 104, 12, 0.5)
    # broken flagstones
    rubble(p, '8,222 14,200 36,196 48,206 44,224')
    rubble(p, '196,226 200,204 220,198 234,210 230,226')
    rubble(p, '40,228 52,216 64,220 62,230')
    p.line('M20 208 L30 214 M210 206 L216 218', STONE, 2)
    # tail flicking out to the right
    p.tube('M196 202 C216 202 230 186 226 170 C222 160 212 162 214 172', 12, EARTH)
    p.poly('224,160 232,150 230,164', GOLD_L)
    # bottom coil, back half
    p.tube('M42 200 C42 168 198 168 198 200', 28, EARTH)
    # upper coil, back half
    p.tube('M66 170 C66 144 174 144 174 170', 24, EARTH)
    # upper coil, front half
    p.tube('M66 170 C66 194 174 194 174 170', 24, EARTH)
    p.line('M72 178 C86 192 154 192 168 178', EARTH_D, 5)
    for x, y in ((84, 186), (104, 190), (124, 190), (144, 188), (162, 180)):
        p.poly(f'{x},{y - 6} {x + 6},{y} {x},{y + 6} {x - 6},{y}', GOLD, True, 'stroke-width="1.5"')
    # bottom coil, front half
    p.tube('M42 200 C42 232 198 232 198 200', 28, EARTH)
    p.line('M48 210 C70 228 170 228 192 210', EARTH_D, 6)
    for x, y in ((62, 216), (86, 224), (112, 226), (138, 226), (164, 222), (186, 212)):
        p.poly(f'{x},{y - 7} {x + 7},{y} {x},{y + 7} {x - 7},{y}', GOLD, True, 'stroke-width="1.5"')
    # neck rising from the coils
    p.path('M100 178 C92 152 80 134 86 112 C90 98 94 90 92 80 L130 80 C132 92 124 102 122 114 '
           'C120 132 136 150 140 176 Z', EARTH)
    p.shade('M130 80 C132 92 124 102 122 114 C120 132 136 150 140 176 L128 176 C124 150 112 134 114 114 '
            'C116 100 122 92 120 80 Z', EARTH_D)
    p.path('M100 120 C100 110 104 100 104 92 L118 92 C118 100 112 110 112 120 C112 140 120 156 124 174 '
           'L108 176 C104 156 100 140 100 120 Z', GOLD_L)
    for y in range(100, 176, 9):
        p.line(f'M{102 + (y - 100) * 0.03:.1f} {y} L{116 + (y - 100) * 0.1:.1f} {y}', GOLD_D, 1.5)
    # hood
    p.path('M110 34 C80 34 58 56 60 92 C62 118 82 136 110 138 C138 136 158 118 160 92 '
           'C162 56 140 34 110 34 Z', EARTH)
    p.shade('M140 44 C154 56 162 74 160 92 C158 118 138 136 110 138 C134 126 148 108 150 88 '
            'C152 72 148 56 140 44 Z', EARTH_D)
    p.path('M110 50 C88 50 74 66 76 92 C78 112 92 126 110 128 C128 126 142 112 144 92 '
           'C146 66 132 50 110 50 Z', EARTH_L)
    p.shade('M134 60 C142 70 146 80 144 92 C142 112 128 126 110 128 C126 118 136 104 138 90 '
            'C139 78 138 68 134 60 Z', EARTH)
    # hood eye-spots
    for x in (82, 138):
        p.ellipse(x, 100, 7, 10, GOLD)
        p.ellipse(x, 100, 3, 5, EARTH_D, False)
    # head
    p.path('M110 40 C88 40 76 52 78 68 C80 80 88 88 96 92 L124 92 C132 88 140 80 142 68 '
           'C144 52 132 40 110 40 Z', EARTH)
    p.shade('M132 46 C140 54 144 62 142 70 C140 80 132 88 124 92 L116 92 C128 82 134 66 132 46 Z', EARTH_D)
    p.shade('M90 48 C96 44 104 42 112 42 C102 46 96 50 92 56 Z', EARTH_L)
    # crown of scales
    for (x, y, s) in ((110, 50, 7), (98, 56, 5), (122, 56, 5), (110, 62, 4)):
        p.poly(f'{x},{y - s} {x + s},{y} {x},{y + s} {x - s},{y}', GOLD, True, 'stroke-width="1.5"')
    # brow horns
    p.path('M88 52 C80 44 76 34 78 24 C84 32 90 38 96 44 Z', STONE_LL)
    p.path('M132 52 C140 44 144 34 142 24 C136 32 130 38 124 44 Z', STONE_LL)
    p.shade('M88 52 C82 46 79 38 79 30 C83 38 88 42 94 46 Z', STONE_L)
    p.shade('M132 52 C138 46 141 38 141 30 C137 38 132 42 126 46 Z', STONE_L)
    # mouth
    p.path('M92 90 C90 108 100 126 110 128 C120 126 130 108 128 90 Z', EARTH_L)
    p.path('M96 91 C97 104 103 114 110 116 C117 114 123 104 124 91 Z', BLOOD)
    p.shade('M100 100 C104 108 108 112 110 112 C112 112 116 108 120 100 C118 108 114 114 110 114 '
            'C106 114 102 108 100 100 Z', NIGHT)
    p.path('M99 91 L101 110 L105 93 Z', LINEN)
    p.path('M121 91 L119 110 L115 93 Z', LINEN)
    # forked tongue
    p.line('M110 112 L110 132 M110 132 L104 142 M110 132 L116 142', OUT, 5)
    p.line('M110 112 L110 132 M110 132 L104 142 M110 132 L116 142', FIRE, 2.5)
    # eyes
    for x, s in ((95, 1), (125, -1)):
        eg = p.glow(FIRE_L, 0.9)
        p.circle(x, 70, 14, eg, False)
        p.path(f'M{x - 9 * s} 66 C{x - 4 * s} 62 {x + 6 * s} 64 {x + 9 * s} 70 C{x + 4 * s} 76 {x - 6 * s} 74 {x - 9 * s} 66 Z',
               GOLD_L)
        p.ellipse(x, 69, 1.8, 5, NIGHT, False)
        p.line(f'M{x - 11 * s} 60 L{x + 10 * s} 66', OUT, 3)
    p.circle(104, 84, 1.6, OUT, False)
    p.circle(116, 84, 1.6, OUT, False)
    p.save('monsters/boss_great_snake.svg')


def boss_penguin():
    p = Pic(240)
    aura = p.glow(TEAL, 0.25)
    p.ellipse(120, 120, 116, 114, aura, False)
    p.ground(120, 226, 84, 10, 0.5)
    # cape behind
    p.path('M64 80 C44 120 36 170 40 218 C70 226 170 226 200 218 C204 170 196 120 176 80 Z', ROYAL)
    p.shade('M170 86 C190 126 200 170 200 218 C186 222 170 224 156 224 C176 180 180 130 170 86 Z', ROYAL_D)
    p.path('M40 218 L52 208 L64 222 L78 210 L92 224 L106 212 L120 226 L134 212 L148 224 L162 210 '
           'L176 222 L188 208 L200 218 C170 226 70 226 40 218 Z', ROYAL_D, False)
    # ice blocks on the ground
    for pts, sh in (('14,226 20,204 38,198 50,210 46,228', '32,228 46,228 49,212'),
                    ('190,228 194,208 210,200 228,208 230,228', '212,228 230,228 229,210'),
                    ('52,232 58,220 70,222 72,232', '62,232 72,232 71,224')):
        p.poly(pts, FOAM)
        p.poly(sh, FOAM_D, False)
    p.line('M24 210 L32 206 M200 212 L210 206', '#ffffff', 2)
    # feet
    p.path('M82 212 C74 218 66 222 62 226 C74 232 96 232 104 226 L102 210 Z', GOLD)
    p.path('M158 212 C166 218 174 222 178 226 C166 232 144 232 136 226 L138 210 Z', GOLD)
    p.line('M74 226 L80 219 M88 228 L90 219 M166 226 L160 219 M152 228 L150 219', GOLD_D, 2)
    # body
    p.path('M120 36 C158 36 180 70 184 120 C188 172 168 220 120 220 C72 220 52 172 56 120 '
           'C60 70 82 36 120 36 Z', DEEP)
    p.shade('M156 50 C176 70 184 96 184 124 C186 172 166 220 120 220 C152 206 170 176 172 132 '
            'C174 98 168 70 156 50 Z', NIGHT)
    # belly
    p.path('M120 86 C152 86 164 120 164 150 C164 186 146 210 120 210 C94 210 76 186 76 150 '
           'C76 120 88 86 120 86 Z', LINEN)
    p.shade('M150 100 C160 116 164 134 164 152 C164 186 146 210 120 210 C142 200 154 180 156 152 '
            'C157 132 156 114 150 100 Z', LINEN_D)
    p.line('M100 120 L110 136 M104 132 L110 126', SKIN_M, 2)
    # belt with a fish trophy
    p.path('M74 162 C96 170 144 170 166 162 L166 176 C144 184 96 184 74 176 Z', EARTH)
    p.shade('M74 172 C96 180 144 180 166 172 L166 176 C144 184 96 184 74 176 Z', EARTH_D)
    p.path('M110 164 L130 164 L130 182 L110 182 Z', GOLD)
    p.path('M115 168 L125 168 L125 178 L115 178 Z', TEAL, True, 'stroke-width="1.5"')
    p.path('M86 176 C82 186 82 196 86 204 C90 196 92 186 90 176 Z', STONE_L)
    p.path('M86 204 L80 212 L92 212 Z', STONE_L)
    p.circle(87, 182, 1.2, OUT, False)
    # face mask (white)
    p.path('M88 82 C86 62 100 54 120 62 C140 54 154 62 152 82 C150 96 136 104 120 100 '
           'C104 104 90 96 88 82 Z', LINEN)
    # golden crest feathers and crown
    p.path('M96 62 C84 56 72 56 60 62 C70 62 76 66 82 72 C74 70 66 72 60 78 C72 76 84 76 94 72 Z', GOLD)
    p.path('M144 62 C156 56 168 56 180 62 C170 62 164 66 158 72 C166 70 174 72 180 78 C168 76 156 76 146 72 Z', GOLD)
    p.path('M96 46 L100 26 L110 38 L120 18 L130 38 L140 26 L144 46 C132 42 108 42 96 46 Z', GOLD)
    p.shade('M130 38 L140 26 L144 46 C140 45 136 44 132 44 Z', GOLD_D)
    p.path('M96 46 C108 42 132 42 144 46 L144 52 C132 48 108 48 96 52 Z', GOLD_D)
    p.circle(120, 34, 4, TEAL)
    p.circle(104, 40, 2.5, FIRE)
    p.circle(136, 40, 2.5, FIRE)
    # eyes: stern
    for x, s in ((104, 1), (136, -1)):
        p.circle(x, 80, 7.5, NIGHT)
        p.circle(x - 2, 78, 2.4, '#ffffff', False)
        p.path(f'M{x - 12 * s} 68 L{x + 10 * s} 74 L{x + 10 * s} 70 L{x - 10 * s} 64 Z', LINEN)
    # beak
    p.path('M108 90 C112 86 128 86 132 90 C130 102 124 110 120 110 C116 110 110 102 108 90 Z', GOLD)
    p.shade('M110 96 C116 98 124 98 130 96 C128 104 124 110 120 110 C116 110 112 104 110 96 Z', GOLD_D)
    p.line('M112 96 C116 98 124 98 128 96', GOLD_D, 1.5)
    # feather lines on the belly
    p.line('M96 140 L100 144 L104 140 M134 138 L138 142 L142 138 M112 152 L116 156 L120 152 L124 156 L128 152 '
           'M98 192 L102 196 L106 192 M134 194 L138 198 L142 194', LINEN_D, 1.5)
    # cape clasp
    p.circle(120, 118, 7, GOLD)
    p.circle(120, 118, 3, TEAL, False)
    p.line('M78 100 C92 112 108 118 113 118 M162 100 C148 112 132 118 127 118', GOLD_D, 3)
    for (x, y, a) in ((88, 108, 30), (98, 114, 20), (142, 114, -20), (152, 108, -30)):
        p.g(f'translate({x} {y}) rotate({a})')
        p.path('M-2.5 0 L0 8 L2.5 0 Z', LINEN, True, 'stroke-width="1.2"')
        p.end()
    # scar over the eye
    p.line('M140 64 L146 86', SKIN_M, 2)
    # left flipper on hip
    p.path('M60 104 C44 120 38 142 44 160 C52 156 60 146 66 132 Z', DEEP)
    p.shade('M60 110 C50 124 46 140 48 154 C44 140 46 124 56 110 Z', WATER, 'opacity="0.6"')
    # trident in the right flipper
    p.path('M188 26 L192 26 L194 214 L186 214 Z', EARTH)
    p.shade('M190 26 L192 26 L194 214 L190 214 Z', EARTH_D)
    p.path('M172 36 C172 48 180 54 190 54 C200 54 208 48 208 36 L204 36 C204 44 198 48 190 48 '
           'C182 48 176 44 176 36 Z', STONE_LL)
    p.poly('172,36 170,26 178,36', STONE_LL)
    p.poly('208,36 210,26 202,36', STONE_LL)
    p.poly('186,48 190,12 194,48', STONE_LL)
    p.shade('M190 16 L192 48 L194 48 Z', STONE_L)
    p.path('M184 54 L196 54 L196 60 L184 60 Z', GOLD)
    p.path('M180 104 C192 110 198 124 196 140 C190 142 184 136 182 128 C178 120 176 112 176 108 Z', DEEP)
    p.ellipse(190, 124, 9, 7, DEEP)
    p.path('M180 116 L196 112 L198 120 L182 124 Z', GOLD)
    p.shade('M181 121 L197 117 L198 120 L182 124 Z', GOLD_D)
    # splashes
    for (x, y, r) in ((28, 150, 3), (216, 170, 3), (24, 186, 2.5), (222, 196, 2)):
        drop(p, x, y, r)
    p.save('monsters/boss_penguin.svg')


def snake(p, d, width, color, hx, hy, ang, scale=1.0, dark=None):
    """A water snake: tube body along d and a head at (hx, hy) turned by ang."""
    p.tube(d, width, color)
    sc = scale * 1.2
    flip = -1 if math.cos(math.radians(ang)) < 0 else 1
    p.g(f'translate({hx} {hy}) rotate({ang}) scale({sc:.2f} {sc * flip:.2f})')
    p.path('M-4 -6 C0 -10 10 -11 16 -6 C20 -3 21 0 20 2 C18 6 12 9 4 9 C0 9 -4 8 -4 6 Z', color)
    p.shade('M-2 7 C4 8 12 8 18 4 C19 3 20 2 20 2 C14 5 6 6 -2 5 Z', dark or TEAL_DD)
    p.path('M4 -9 L9 -4 L13 -9', 'none', True, 'stroke-width="1.2"')
    p.circle(8, -4, 2.4, GOLD_L, True, 'stroke-width="1"')
    p.ellipse(8.4, -4, 0.7, 1.8, NIGHT, False)
    p.line('M20 1.5 L25 1.5 M25 1.5 L28 -1 M25 1.5 L28 4', FIRE, 1.2)
    p.end()


def boss_water_king():
    p = Pic(240)
    halo = p.glow(WINE, 0.55)
    p.ellipse(120, 104, 120, 112, halo, False)
    halo2 = p.glow(TEAL, 0.35)
    p.ellipse(120, 60, 70, 60, halo2, False)
    # the whole figure sits a little lower and smaller to leave room for the crown
    p.g('translate(12 16) scale(0.9)')
    # the maelstrom of cursed water he rises from
    p.ellipse(120, 214, 112, 20, NIGHT, True)
    p.ellipse(120, 212, 100, 15, DEEP, False)
    for rx, ry, c in ((86, 12, WATER), (62, 8.5, TEAL), (36, 5, FOAM)):
        p.raw(f'<ellipse cx="120" cy="212" rx="{rx}" ry="{ry}" fill="none" stroke="{c}" stroke-width="2"/>')
    # snakes rising from the water at the back
    snake(p, 'M30 214 C20 180 34 150 24 118', 9, WATER, 24, 118, -130, 1.0, WATER_D)
    snake(p, 'M210 214 C222 180 206 150 216 118', 9, WATER, 216, 118, -50, 1.0, WATER_D)
    snake(p, 'M52 216 C44 190 50 170 40 150', 8, TEAL, 40, 150, -150, 0.9)
    snake(p, 'M188 216 C196 190 190 170 200 150', 8, TEAL, 200, 150, -30, 0.9)
    # robe of water, flaring into the maelstrom
    p.path('M86 110 C76 140 60 180 46 212 C80 222 160 222 194 212 C180 180 164 140 154 110 Z', WATER)
    p.shade('M138 112 L154 110 C164 140 180 180 194 212 C178 216 162 218 146 219 C160 190 150 150 138 112 Z',
            WATER_D)
    p.line('M96 130 C92 160 84 186 76 214 M120 126 L120 218 M144 130 C148 160 156 186 164 214', TEAL, 2)
    p.line('M104 150 C100 170 98 190 96 212 M136 150 C140 170 142 190 144 212', FOAM, 1.5, 'opacity="0.6"')
    # wine sash
    p.path('M86 112 L154 112 L150 126 C134 132 106 132 90 126 Z', WINE)
    p.shade('M140 114 L154 112 L150 126 C146 128 142 129 138 130 Z', WINE_D)
    p.circle(120, 120, 6, GOLD)
    p.circle(120, 120, 2.5, TEAL, False)
    # torso
    p.path('M84 66 C96 58 144 58 156 66 C160 84 158 100 154 112 L86 112 C82 100 80 84 84 66 Z', TEAL)
    p.shade('M140 62 C150 62 156 64 156 66 C160 84 158 100 154 112 L140 112 C146 96 146 78 140 62 Z', TEAL_DD)
    p.shade('M92 70 C100 66 108 66 114 66 C106 70 100 76 96 86 Z', FOAM, 'opacity="0.7"')
    # mantle of snakes from the shoulders
    snake(p, 'M88 70 C70 66 56 56 48 40', 8, WATER, 48, 40, -155, 0.9, WATER_D)
    snake(p, 'M152 70 C170 66 184 56 192 40', 8, WATER, 192, 40, -25, 0.9, WATER_D)
    snake(p, 'M92 64 C80 50 78 36 84 22', 7, TEAL, 84, 22, -115, 0.85)
    snake(p, 'M148 64 C160 50 162 36 156 22', 7, TEAL, 156, 22, -65, 0.85)
    # shoulder plates
    p.path('M74 62 C82 54 96 54 102 62 C100 72 92 78 82 78 C74 76 70 70 74 62 Z', GOLD)
    p.path('M166 62 C158 54 144 54 138 62 C140 72 148 78 158 78 C166 76 170 70 166 62 Z', GOLD)
    p.shade('M166 62 C168 70 164 76 158 78 C150 78 144 74 140 68 C148 72 158 72 166 62 Z', GOLD_D)
    p.circle(86, 66, 3, TEAL)
    p.circle(154, 66, 3, TEAL)
    # arms: left holds a sceptre, right reaches out with a swirl of water
    p.path('M76 74 C64 86 58 100 56 116 L66 120 C68 106 74 96 84 86 Z', TEAL)
    p.shade('M76 78 C68 90 62 102 60 116 L56 116 C58 100 64 86 76 74 Z', TEAL_DD)
    p.path('M164 74 C178 82 188 92 194 106 L186 112 C180 100 172 92 158 86 Z', TEAL)
    p.shade('M158 86 C172 92 180 100 186 112 L190 110 C184 98 176 90 162 82 Z', TEAL_DD)
    # sceptre
    p.path('M56 60 L62 60 L66 204 L58 204 Z', GOLD)
    p.shade('M60 60 L62 60 L66 204 L62 204 Z', GOLD_D)
    og = p.glow(FOAM, 0.9)
    p.circle(58, 52, 20, og, False)
    p.path('M46 58 C46 48 52 40 58 38 C64 40 70 48 70 58 Z', GOLD)
    p.circle(58, 50, 7, TEAL)
    p.circle(56, 48, 2.2, FOAM, False)
    p.circle(61, 118, 7, TEAL)
    # swirl in the right hand
    sg = p.glow(TEAL, 0.8)
    p.circle(198, 112, 20, sg, False)
    p.line('M190 116 C186 106 196 98 204 104 C210 110 204 120 196 118 C192 116 194 110 198 110', FOAM, 3)
    p.circle(192, 112, 7, TEAL)
    # head: a face of water with a beard of falling water
    p.path('M100 52 C100 34 108 26 120 26 C132 26 140 34 140 52 C140 62 132 70 120 70 '
           'C108 70 100 62 100 52 Z', TEAL)
    p.shade('M132 30 C138 36 140 44 140 52 C140 62 132 70 120 70 C130 62 134 50 132 30 Z', TEAL_DD)
    p.path('M102 56 C104 70 110 86 120 96 C130 86 136 70 138 56 C132 64 126 66 120 66 '
           'C114 66 108 64 102 56 Z', FOAM)
    p.shade('M130 64 C134 60 137 58 138 56 C136 70 130 86 120 96 C126 84 130 74 130 64 Z', FOAM_D)
    p.line('M112 72 L114 84 M120 74 L120 90 M128 72 L126 84', TEAL, 1.5)
    # eyes (glowing), brows
    eg = p.glow(FOAM, 0.95)
    p.ellipse(111, 48, 9, 6, eg, False)
    p.ellipse(129, 48, 9, 6, eg, False)
    p.path('M105 48 C108 45 114 45 116 48 C114 50 108 50 105 48 Z', FOAM)
    p.path('M135 48 C132 45 126 45 124 48 C126 50 132 50 135 48 Z', FOAM)
    p.line('M103 42 L117 45 M137 42 L123 45', OUT, 2.5)
    p.line('M114 60 C118 58 122 58 126 60', OUT, 2)
    # crown
    p.path('M98 34 L96 6 L106 20 L112 0 L120 16 L128 0 L134 20 L144 6 L142 34 C128 30 112 30 98 34 Z', GOLD)
    p.shade('M134 20 L144 6 L142 34 C138 33 134 32 130 32 Z', GOLD_D)
    p.path('M98 34 C112 30 128 30 142 34 L142 40 C128 36 112 36 98 40 Z', GOLD_D)
    p.circle(120, 24, 4.5, TEAL)
    p.circle(119, 22.5, 1.4, FOAM, False)
    p.circle(106, 28, 2.5, WINE)
    p.circle(134, 28, 2.5, WINE)
    for x in (96, 112, 128, 144):
        p.circle(x, 6 if x in (96, 144) else 0.5, 2.2, FOAM)
    # the countless small snakes in the maelstrom, front row
    snake(p, 'M70 226 C66 214 72 202 66 190', 6, TEAL, 66, 190, -145, 0.75)
    snake(p, 'M170 226 C174 214 168 202 174 190', 6, TEAL, 174, 190, -35, 0.75)
    snake(p, 'M96 230 C92 220 98 210 94 200', 5, WATER, 94, 200, -125, 0.65, WATER_D)
    snake(p, 'M146 230 C150 220 144 210 148 200', 5, WATER, 148, 200, -55, 0.65, WATER_D)
    snake(p, 'M122 232 C118 224 124 216 120 208', 5, TEAL, 120, 208, -105, 0.6)
    for (x, y, r) in ((20, 80, 3), (222, 84, 3), (14, 176, 2.5), (228, 184, 2.5)):
        drop(p, x, y, r)
    p.end()
    p.save('monsters/boss_water_king.svg')


if __name__ == '__main__':
    boss_great_snake()
    boss_penguin()
    boss_water_king()
