"""Small drawing helpers shared by the monster generators.

Every picture is built from plain SVG Tiny shapes: outlined base shapes
(#1a1d24, width 2, round joins), darker shadow shapes without outline, and
the odd highlight.  Run monsters.py to rewrite assets/art/monsters/.
"""

import os

OUT = '#1a1d24'

# palette
NIGHT, DEEP, WATER = '#0b1f33', '#123a5a', '#1f6f8b'
TEAL_D, TEAL, FOAM = '#2f8f8a', '#3fa7a3', '#a8e0e0'
STONE_D, STONE, STONE_L, STONE_LL = '#2e3338', '#5b646b', '#8a949a', '#c3c9cc'
GOLD_D, GOLD, GOLD_L = '#b07d12', '#e0a526', '#f4d27a'
BLOOD, FIRE, FIRE_L = '#8c2a12', '#d9531e', '#f08a3c'
EARTH_D, EARTH, EARTH_L = '#4a3222', '#7a5336', '#a97c50'
LEAF_D, LEAF = '#2f5e34', '#5c9a4a'
SKIN, SKIN_M, SKIN_D = '#f1c9a5', '#d9a27c', '#8d5a3b'
WINE, ROYAL, LINEN = '#6b2f4f', '#3b4e8c', '#e8e2d0'
# darker companions used only for shadow shapes
WINE_D = '#4a1f37'
ROYAL_D = '#28366a'
LINEN_D = '#c9c2ad'
WATER_D = '#17546a'
TEAL_DD = '#226b67'
FOAM_D = '#7fc4c6'
FIRE_D = '#a8401a'
SKIN_MD = '#b8825e'


class Pic:
    def __init__(self, size):
        self.size = size
        self.defs = []
        self.body = []
        self._ids = 0

    # --- gradients -------------------------------------------------------
    def glow(self, color, inner=0.8, name='g'):
        """Radial glow fading to opacity 0; returns a fill reference."""
        self._ids += 1
        gid = f'{name}{self._ids}'
        self.defs.append(
            f'<radialGradient id="{gid}" cx="0.5" cy="0.5" r="0.5">'
            f'<stop offset="0" stop-color="{color}" stop-opacity="{inner}"/>'
            f'<stop offset="1" stop-color="{color}" stop-opacity="0"/>'
            f'</radialGradient>')
        return f'url(#{gid})'

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, name='l'):
        """stops: list of (offset, colour, opacity)."""
        self._ids += 1
        gid = f'{name}{self._ids}'
        s = ''.join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>'
                    for o, c, a in stops)
        self.defs.append(
            f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
            f'{s}</linearGradient>')
        return f'url(#{gid})'

    # --- shapes ------------------------------------------------------------
    def raw(self, s):
        self.body.append(s)

    @staticmethod
    def _a(fill, line, extra):
        s = f'fill="{fill}"'
        if line:
            w = '' if 'stroke-width' in extra else ' stroke-width="2"'
            s += f' stroke="{OUT}"{w} stroke-linejoin="round" stroke-linecap="round"'
        else:
            s += ' stroke="none"'
        if extra:
            s += ' ' + extra
        return s

    def path(self, d, fill, line=True, extra=''):
        self.body.append(f'<path d="{d}" {self._a(fill, line, extra)}/>')

    def shade(self, d, fill, extra=''):
        """Shadow or highlight shape: no outline."""
        self.path(d, fill, False, extra)

    def circle(self, cx, cy, r, fill, line=True, extra=''):
        self.body.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" {self._a(fill, line, extra)}/>')

    def ellipse(self, cx, cy, rx, ry, fill, line=True, extra=''):
        self.body.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" {self._a(fill, line, extra)}/>')

    def poly(self, pts, fill, line=True, extra=''):
        self.body.append(f'<polygon points="{pts}" {self._a(fill, line, extra)}/>')

    def line(self, d, color=OUT, width=2, extra=''):
        """Open stroked path (creases, whiskers, ripples)."""
        self.body.append(f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" '
                         f'stroke-linecap="round" stroke-linejoin="round" {extra}/>')

    def tube(self, d, width, color, shadow=None):
        """A round-capped outlined tube along path d (tails, tentacles, snakes)."""
        self.line(d, OUT, width + 4)
        self.line(d, color, width)
        if shadow:
            # thin darker band along the lower edge
            self.line(d, shadow, max(1.5, width * 0.3), 'transform="translate(0.6,%.1f)"' % (width * 0.28))

    def ground(self, cx, cy, rx, ry, op=0.45):
        self.ellipse(cx, cy, rx, ry, NIGHT, False, f'opacity="{op}"')

    def eye(self, cx, cy, r, iris=GOLD, pupil=OUT, dx=-0.3, slit=False):
        self.circle(cx, cy, r, iris)
        if slit:
            self.ellipse(cx + dx * r, cy, r * 0.28, r * 0.8, pupil, False)
        else:
            self.circle(cx + dx * r, cy, r * 0.5, pupil, False)
        self.circle(cx - r * 0.35, cy - r * 0.38, max(0.9, r * 0.22), '#ffffff', False)

    def g(self, transform):
        self.body.append(f'<g transform="{transform}">')

    def end(self):
        self.body.append('</g>')

    def svg(self):
        n = self.size
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                f'width="{n}" height="{n}" viewBox="0 0 {n} {n}">\n')
        defs = ('<defs>\n' + '\n'.join(self.defs) + '\n</defs>\n') if self.defs else ''
        return head + defs + '\n'.join(self.body) + '\n</svg>\n'


def out_dir():
    here = os.path.dirname(os.path.abspath(__file__))
    return os.path.normpath(os.path.join(here, '..', '..', 'assets', 'art', 'monsters'))


def save(name, pic):
    d = out_dir()
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, name), 'w', encoding='utf-8') as f:
        f.write(pic.svg())
