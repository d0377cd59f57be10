#!/usr/bin/env python3
"""Draws the battle command icons, element icons, special commands, the empty
drop slot and the game-over banner (assets/art/icons/).

Every shape is written out by hand below; run the script from anywhere to
regenerate the SVG files:  python3 tools/art/icons.py
"""
import os

from svgkit import OUT, ROOT, svg_text as svg, write_spaced as save, shape, shadow, hl, tube
from icons_common import plate, boot, bag

# Plate colours: skills, elements and special commands each have their own.
SKILL = ("#3b4e8c", "#2b3a6a")
ELEMENT = ("#2e3338", "#22262a")
SPECIAL = ("#6b2f4f", "#4f2239")


def sword():
    blade = "M24,3.5 L27.5,9 V30 H20.5 V9 Z"
    body = [
        shape("M22,34 H26 V42 H22 Z", "#7a5336", shadow("M24,34 H26 V42 H24 Z", "#4a3222")),
        shape(blade, "#c3c9cc", shadow("M24,3.5 L27.5,9 V30 H24 Z", "#8a949a")
              + hl("M22.3,10.5 V27", w=1.3)),
        shape("M15,30.5 H33 A2,2 0 0 1 33,34.5 H15 A2,2 0 0 1 15,30.5 Z", "#e0a526",
              shadow("M14.2,32.6 H33.8 A2,2 0 0 1 33,34.5 H15 A2,2 0 0 1 14.2,32.6 Z", "#b07d12")),
        shape("M24,41 A2.9,2.9 0 1 1 23.99,41 Z", "#e0a526",
              shadow("M26.6,42.6 A2.9,2.9 0 0 1 21.4,45.2 A3,3 0 0 0 26.6,42.6 Z", "#b07d12")),
    ]
    return svg(48, 48, plate(*SKILL) + f'<g transform="rotate(45 24 24.5)">{"".join(body)}</g>')


def shield():
    outer = "M10,8 H38 V22 C38,32 32,38.5 24,43 C16,38.5 10,32 10,22 Z"
    inner = "M14.5,12.5 H33.5 V22 C33.5,29.5 29.5,34.3 24,37.8 C18.5,34.3 14.5,29.5 14.5,22 Z"
    s = plate(*SKILL)
    s += shape(outer, "#c3c9cc", shadow("M24,8 H38 V22 C38,32 32,38.5 24,43 Z", "#8a949a")
               + hl("M12.5,11 V21", w=1.5))
    s += shape(inner, "#6b2f4f", shadow("M24,12.5 H33.5 V22 C33.5,29.5 29.5,34.3 24,37.8 Z", "#4f2239"))
    # gold chevron and boss
    s += shape("M17,17.5 L24,22 L31,17.5 V21.5 L24,26 L17,21.5 Z", "#e0a526",
               shadow("M24,24 L31,19.5 V21.5 L24,26 Z", "#b07d12"))
    s += shape("M24,27.5 A3,3 0 1 1 23.99,27.5 Z", "#e0a526",
               shadow("M27,30.5 A3,3 0 0 1 21.2,31.5 A3.2,3.2 0 0 0 27,30.5 Z", "#b07d12"))
    for x, y in ((12.3, 10.2), (35.7, 10.2)):
        s += f'<circle cx="{x}" cy="{y}" r="0.9" fill="{OUT}"/>'
    return svg(48, 48, s)


def punch():
    s = plate(*SKILL)
    # impact marks
    s += '<g stroke="#f4d27a" stroke-width="2" stroke-linecap="round">'
    s += '<line x1="9" y1="12" x2="6.5" y2="9.5"/><line x1="39" y1="12" x2="41.5" y2="9.5"/>'
    s += '<line x1="24" y1="7.5" x2="24" y2="5.5"/></g>'
    # bracer
    s += shape("M16.5,33 H31.5 V43.5 H16.5 Z", "#7a5336",
               shadow("M27,33 H31.5 V43.5 H27 Z", "#4a3222"))
    s += f'<line x1="16.5" y1="38" x2="31.5" y2="38" stroke="{OUT}" stroke-width="1.5"/>'
    # back of the hand
    s += shape("M12,17 C12,13.5 14,12 16,12 H33 C35.5,12 37,14 37,17 V28 C37,32 34,35.5 30,35.5 H18 "
               "C14.5,35.5 12,32 12,28 Z", "#f1c9a5",
               shadow("M37,24 V28 C37,32 34,35.5 30,35.5 H18 C15.5,35.5 13.5,34 12.6,31.5 "
                      "C16,33 22,33 30,32 C33.5,31.5 35.5,28.5 37,24 Z", "#d9a27c"))
    # curled fingers, knuckles to the front
    for i, x in enumerate((11.5, 18, 24.5, 31)):
        s += shape(f"M{x+3},10 H{x+3.5} A3,3 0 0 1 {x+6.5},13 V21.5 A3,3 0 0 1 {x+3.5},24.5 H{x+3} "
                   f"A3,3 0 0 1 {x},21.5 V13 A3,3 0 0 1 {x+3},10 Z", "#f1c9a5",
                   shadow(f"M{x+0.8},19.5 H{x+5.7} V21.5 A2.2,2.2 0 0 1 {x+3.5},23.7 H{x+3} "
                          f"A2.2,2.2 0 0 1 {x+0.8},21.5 Z", "#d9a27c")
                   + hl(f"M{x+2},12.8 V15", w=1.3))
    # thumb across the fingers
    s += shape("M10,25.5 C10,22.5 12.5,21.2 15.5,22 L29,24.2 C32,24.8 33,27 32,29 C31,30.6 29.5,31.2 27,31 "
               "L14.5,30 C11.8,29.8 10,28 10,25.5 Z", "#f1c9a5",
               shadow("M11,28.2 C14,29 20,29.2 31.6,29.6 C30.6,30.8 29.2,31.2 27,31 L14.5,30 "
                      "C13,29.9 11.8,29.2 11,28.2 Z", "#d9a27c"))
    return svg(48, 48, s)


def kick():
    s = plate(*SKILL)
    s += '<g stroke="#a8e0e0" stroke-width="2" stroke-linecap="round">'
    s += '<line x1="7" y1="28" x2="13" y2="28"/><line x1="8" y1="33.5" x2="15" y2="33.5"/>'
    s += '<line x1="10" y1="39" x2="16" y2="39"/></g>'
    s += f'<g transform="translate(25 24.5) rotate(-22) scale(0.92) translate(-27 -23)">{boot()}</g>'
    # impact star at the toe
    s += shape("M40,9.5 L41.4,13 L45,12.5 L42.3,15 L43.8,18.3 L40.3,16.6 L37.7,19 L38.2,15.3 "
               "L35,13.5 L38.6,12.9 Z", "#f4d27a", shadow("M40.3,16.6 L37.7,19 L38.2,15.3 Z", "#e0a526"))
    return svg(48, 48, s)


def _hooded(fill, shade, face=True):
    cloak = ("M0,-16 C5,-16 8,-12 7.5,-7 L11.5,15 C5,18 -5,18 -11.5,15 L-7.5,-7 "
             "C-8,-12 -5,-16 0,-16 Z")
    sh = shadow("M2.5,-15.6 C6,-14.5 8,-11.5 7.5,-7 L11.5,15 C9,16.2 6,16.9 3,17.2 L4.5,-3 "
                "C5.5,-8 5,-13 2.5,-15.6 Z", shade) if shade else ""
    g = shape(cloak, fill, sh)
    if face:
        # face in the shadow of the hood, turned toward the foe
        g += f'<ellipse cx="1" cy="-8.5" rx="4.2" ry="4.8" fill="{OUT}"/>'
        g += '<path d="M1.2,-11.6 C3.6,-11.6 4.6,-9.6 4.4,-7.6 C4.2,-5.6 3,-4.4 1.6,-4.4 C0.4,-5.4 0,-7 0,-8.6 C0,-10.2 0.3,-11.2 1.2,-11.6 Z" fill="#f1c9a5"/>'
        g += '<path d="M0.2,-7 C0.6,-5.6 1,-4.8 1.6,-4.4 C0.5,-4.5 0,-5.6 0.2,-7 Z" fill="#d9a27c"/>'
        g += f'<circle cx="2.7" cy="-8.6" r="0.75" fill="{OUT}"/>'
        # hem line and belt
        g += f'<path d="M-7.2,-1 C-3,0.5 3,0.5 8.6,-1" fill="none" stroke="{OUT}" stroke-width="1.8" stroke-linecap="round"/>'
    return g


def feint():
    s = plate(*SKILL)
    s += f'<g transform="translate(16 25.5) scale(0.8)" opacity="0.25">{_hooded("#a8e0e0", None, False)}</g>'
    s += f'<g transform="translate(23 25.5) scale(0.8)" opacity="0.5">{_hooded("#a8e0e0", None, False)}</g>'
    s += '<g stroke="#a8e0e0" stroke-width="2" stroke-linecap="round" opacity="0.8">'
    s += '<line x1="7" y1="17" x2="12" y2="17"/><line x1="6.5" y1="36" x2="10.5" y2="36"/></g>'
    s += f'<g transform="translate(30.5 25.5) scale(0.8)">{_hooded("#e8e2d0", "#b8b09a")}</g>'
    return svg(48, 48, s)


def fire():
    s = plate(*ELEMENT)
    s += ('<defs><radialGradient id="fireGlow" cx="24" cy="28" r="18" gradientUnits="userSpaceOnUse">'
          '<stop offset="0" stop-color="#f08a3c" stop-opacity="0.75"/>'
          '<stop offset="1" stop-color="#f08a3c" stop-opacity="0"/></radialGradient></defs>')
    s += '<circle cx="24" cy="28" r="18" fill="url(#fireGlow)"/>'
    outer = ("M24,5 C27.5,12 35.5,15.5 36.5,26 C37.5,35.5 31.5,42 24,42 C16.5,42 10.8,36.5 11.5,28.5 "
             "C12,23 14.5,20 17,15.5 C18,19.5 19,21.5 21,23 C20,16.5 21,10.5 24,5 Z")
    s += shape(outer, "#d9531e",
               shadow("M27.5,11.5 C31.5,15.5 35.8,19 36.5,26 C37.5,35.5 31.5,42 24,42 C29,39.5 33,34.5 32.5,27 "
                      "C32,20 29,16 27.5,11.5 Z", "#8c2a12"))
    inner = ("M25.5,17 C28.5,23 32,26.5 31.5,32.5 C31,37.5 28,40.3 24,40.3 C19.8,40.3 16.8,37.3 17.5,32.5 "
             "C18,29 20.5,27 21.8,24.2 C23,27 24,28.3 25.5,29.5 C24.5,25 24.5,21 25.5,17 Z")
    s += shape(inner, "#f08a3c", shadow("M29.6,25.4 C31,27.5 31.8,29.6 31.5,32.5 C31,37.5 28,40.3 24,40.3 "
                                        "C27,38.5 29,35.5 29.3,31.5 Z", "#d9531e"))
    core = "M24,29.5 C26,32 28,33.8 27.8,36.2 C27.6,38.4 26,39.5 24,39.5 C22,39.5 20.4,38.2 20.6,36 C20.8,33.8 22.8,32.2 24,29.5 Z"
    s += f'<path d="{core}" fill="#f4d27a"/>'
    s += hl("M14.5,27 C14.5,24.5 15.5,22.5 16.8,20.5", w=1.5)
    return svg(48, 48, s)


def water():
    s = plate(*ELEMENT)
    drop = "M24,5 C30,14.5 37,21.5 37,30 C37,37.5 31,43 24,43 C17,43 11,37.5 11,30 C11,21.5 18,14.5 24,5 Z"
    s += shape(drop, "#3fa7a3",
               shadow("M29.5,14 C33.5,19.5 37,24 37,30 C37,37.5 31,43 24,43 C19,43 15,40.5 13,36.5 "
                      "C16.5,39 21,39.8 25.5,38.5 C31,37 34,32.5 33.5,26.5 C33,22 31.5,18 29.5,14 Z", "#1f6f8b"))
    # ripple inside the drop
    s += '<path d="M17.5,31.5 C19.5,29.8 21.5,29.8 23.5,31.5 C25.5,33.2 27.5,33.2 29.5,31.5" fill="none" stroke="#a8e0e0" stroke-width="2" stroke-linecap="round"/>'
    s += '<path d="M16.5,27.5 C16.5,23.5 18.5,19.5 21.5,15.5" fill="none" stroke="#ffffff" stroke-opacity="0.8" stroke-width="2.2" stroke-linecap="round"/>'
    return svg(48, 48, s)


def wind():
    s = plate(*ELEMENT)
    top = "M8,18 H26 C30.5,18 33,15.5 33,12.5 C33,9.5 30.5,7.5 28,8 C26,8.5 25,10 25.8,12"
    mid = "M8,26 H34 C38.5,26 41.5,29 41,32.5 C40.5,36 37,37.5 34.5,36.2 C32.5,35 32.5,32.5 34.2,31.8"
    low = "M13,34 H25"
    for d in (low, mid, top):
        s += tube(d, "#5c9a4a", 8, 4.2)
        s += f'<path d="{d}" fill="none" stroke="#a8e0e0" stroke-width="1.1" stroke-linecap="round" transform="translate(0 -0.9)"/>'
    # a leaf carried by the gust
    leaf = "M35,40 C36,35.5 39.5,33.5 43,34 C42.5,38.5 39,41 35,40 Z"
    s += f'<g transform="translate(-26 -12) rotate(-10 40 37)">' + shape(leaf, "#5c9a4a",
          shadow("M35,40 C38,37.5 40.5,36 43,34 C42.5,38.5 39,41 35,40 Z", "#2f5e34")) + '</g>'
    return svg(48, 48, s)


def earth():
    s = plate(*ELEMENT)
    rock = "M9,39 L11.5,24 L19,15 L30,12 L38.5,19 L41,39 Z"
    s += shape(rock, "#7a5336",
               shadow("M30,12 L38.5,19 L41,39 L31,39 L28.5,22.5 Z", "#4a3222")
               + shadow("M11.5,24 L19,15 L30,12 L28.5,22.5 L20,25.5 Z", "#a97c50"))
    s += f'<path d="M11.5,24 L20,25.5 L28.5,22.5 L30,12 M28.5,22.5 L31,39" fill="none" stroke="{OUT}" stroke-width="1.5" stroke-linejoin="round" stroke-linecap="round"/>'
    # cracks
    s += f'<path d="M17,31 L20.5,33 L19.5,36.5 M34.5,26 L36,30" fill="none" stroke="{OUT}" stroke-width="1.5" stroke-linecap="round" stroke-linejoin="round"/>'
    # pebble in front
    s += shape("M5.5,41 L7.5,35 L13,33.5 L16.5,37.5 L15.5,41 Z", "#a97c50",
               shadow("M13,33.5 L16.5,37.5 L15.5,41 L11.5,41 Z", "#7a5336"))
    s += hl("M14.5,22.5 L19.5,17", w=1.5)
    # ground line
    s += f'<line x1="6" y1="41" x2="42" y2="41" stroke="{OUT}" stroke-width="2" stroke-linecap="round"/>'
    return svg(48, 48, s)


def attack():
    s = plate(*SPECIAL)
    # slash arc
    arc = "M37,8 C44,18 40,33 26,40 C35,31 37.5,20 37,8 Z"
    s += shape(arc, "#e8e2d0", shadow("M40.3,20 C40,29 35,36 26,40 C33,33 36.5,27 40.3,20 Z", "#a8e0e0"))
    # short sword, tip up and to the left
    blade = "M24,6 L27,10.5 V29 H21 V10.5 Z"
    body = [
        shape("M22.2,33 H25.8 V40 H22.2 Z", "#7a5336", shadow("M24,33 H25.8 V40 H24 Z", "#4a3222")),
        shape(blade, "#c3c9cc", shadow("M24,6 L27,10.5 V29 H24 Z", "#8a949a")),
        shape("M16,29 H32 A2,2 0 0 1 32,33 H16 A2,2 0 0 1 16,29 Z", "#e0a526",
              shadow("M14.2,31.2 H33.8 A2,2 0 0 1 32,33 H16 A2,2 0 0 1 14.2,31.2 Z", "#b07d12")),
        shape("M24,39.5 A2.6,2.6 0 1 1 23.99,39.5 Z", "#e0a526"),
    ]
    s += f'<g transform="translate(-1.5 0.5) rotate(-40 24 24)">{"".join(body)}</g>'
    return svg(48, 48, s)


def charge():
    s = plate(*SPECIAL)
    s += ('<defs><radialGradient id="chargeGlow" cx="24" cy="24" r="17" gradientUnits="userSpaceOnUse">'
          '<stop offset="0" stop-color="#f4d27a" stop-opacity="0.9"/>'
          '<stop offset="1" stop-color="#f4d27a" stop-opacity="0"/></radialGradient></defs>')
    s += '<circle cx="24" cy="24" r="17" fill="url(#chargeGlow)"/>'
    chev = "M19.5,6.5 L24,12 L28.5,6.5 L28.5,10 L24,15 L19.5,10 Z"
    for a in (0, 90, 180, 270):
        s += f'<g transform="rotate({a} 24 24)">' + shape(chev, "#f4d27a",
              shadow("M24,12.8 L28.5,8 V10 L24,15 Z", "#e0a526")) + '</g>'
    s += shape("M24,17 A7,7 0 1 1 23.99,17 Z", "#e0a526",
               shadow("M31,24 A7,7 0 0 1 18,27.5 A7.5,7.5 0 0 0 31,24 Z", "#b07d12")
               + '<circle cx="21.5" cy="21.5" r="2.2" fill="#f4d27a"/>'
               + '<circle cx="20.9" cy="20.9" r="0.9" fill="#ffffff"/>')
    for x, y in ((11, 11), (37, 37), (37, 11), (11, 37)):
        s += f'<circle cx="{x}" cy="{y}" r="1.3" fill="#f4d27a"/>'
    return svg(48, 48, s)


def item():
    return svg(48, 48, plate(*SPECIAL) + bag())


def persuade():
    s = plate(*SPECIAL)
    bubble = ("M24,8 C34,8 41,13.5 41,21 C41,28.5 34,34 24,34 C22,34 20.5,33.8 19,33.4 L10.5,40.5 "
              "L13.2,30.8 C9.5,28.4 7,25 7,21 C7,13.5 14,8 24,8 Z")
    s += shape(bubble, "#e8e2d0",
               shadow("M35.5,11.8 C39,14.3 41,17.5 41,21 C41,28.5 34,34 24,34 C22,34 20.5,33.8 19,33.4 "
                      "L16.6,35.4 L17.2,31.5 C19.2,31.9 21.5,32 24,32 C32,32 38.2,27.5 38.2,21 "
                      "C38.2,17.6 37.3,14.4 35.5,11.8 Z", "#c7bfa8"))
    heart = ("M24,29 C18,25 14.5,21.5 14.5,18 C14.5,15 16.8,13 19.3,13 C21.3,13 23,14.2 24,16 "
             "C25,14.2 26.7,13 28.7,13 C31.2,13 33.5,15 33.5,18 C33.5,21.5 30,25 24,29 Z")
    s += shape(heart, "#d9531e",
               shadow("M24,16 C25,14.2 26.7,13 28.7,13 C31.2,13 33.5,15 33.5,18 C33.5,21.5 30,25 24,29 Z", "#a8361a")
               + '<ellipse cx="18.8" cy="17" rx="1.8" ry="1.3" fill="#f08a3c" transform="rotate(-35 18.8 17)"/>')
    return svg(48, 48, s)


def escape():
    s = plate(*SPECIAL)
    s += '<g stroke="#f4d27a" stroke-width="2" stroke-linecap="round">'
    s += '<line x1="6.5" y1="14" x2="12" y2="14"/><line x1="5.5" y1="20" x2="10" y2="20"/>'
    s += '<line x1="20" y1="39" x2="26" y2="39"/></g>'
    # dust kicked up behind the rear foot
    s += shape("M6,42.5 C3.8,42.5 3.6,39 6,38.4 C6,35.8 9.4,34.8 11,36.8 C12.6,35.4 15.6,36.4 15.2,39 "
               "C17.4,39.4 17.4,42.5 15.2,42.5 Z", "#c3c9cc", shadow("M4.6,41 C8,41.6 12,41.6 16.6,40.6 "
               "C16.8,41.6 16.3,42.5 15.2,42.5 H6 C5.3,42.5 4.8,41.9 4.6,41 Z", "#8a949a"))
    # rear boot pushing off (heel up), front boot reaching forward
    s += f'<g transform="translate(17 30) rotate(35) scale(0.5) translate(-27 -23)">{boot()}</g>'
    s += f'<g transform="translate(31 17) rotate(-12) scale(0.56) translate(-27 -23)">{boot()}</g>'
    return svg(48, 48, s)


def slot_empty():
    s = f'<rect x="3" y="3" width="42" height="42" rx="6" fill="#5b646b"/>'
    s += '<path d="M45,12 V39 A6,6 0 0 1 39,45 H12 L15,41 H37 A4,4 0 0 0 41,37 V15 Z" fill="#454c52"/>'
    s += f'<path d="M9,40 V10 A3,3 0 0 1 12,7 H37" fill="none" stroke="#8a949a" stroke-width="1.5" stroke-linecap="round"/>'
    s += f'<rect x="3" y="3" width="42" height="42" rx="6" fill="none" stroke="{OUT}" stroke-width="2"/>'
    # recess: walls on the top and left lie in shadow
    s += f'<rect x="10" y="10" width="28" height="28" rx="2.5" fill="#2e3338"/>'
    s += '<path d="M10,38 V12.5 A2.5,2.5 0 0 1 12.5,10 H38 V13.5 H15.5 A2,2 0 0 0 13.5,15.5 V38 Z" fill="#1f2327"/>'
    s += '<path d="M38,16 V35.5 A2.5,2.5 0 0 1 35.5,38 H16 L17.5,36.5 H35 A1.5,1.5 0 0 0 36.5,35 V16 Z" fill="#5b646b" opacity="0.7"/>'
    s += f'<rect x="10" y="10" width="28" height="28" rx="2.5" fill="none" stroke="{OUT}" stroke-width="2"/>'
    for x, y in ((6.5, 6.5), (41.5, 6.5), (6.5, 41.5), (41.5, 41.5)):
        s += f'<circle cx="{x}" cy="{y}" r="1.1" fill="#2e3338"/>'
    return svg(48, 48, s)


def game_over():
    W, H = 320, 80
    s = ('<defs>'
         '<linearGradient id="goBand" x1="0" y1="14" x2="0" y2="62" gradientUnits="userSpaceOnUse">'
         '<stop offset="0" stop-color="#123a5a"/><stop offset="1" stop-color="#0b1f33"/></linearGradient>'
         '<radialGradient id="goGlow" cx="160" cy="38" r="120" gradientUnits="userSpaceOnUse">'
         '<stop offset="0" stop-color="#2f8f8a" stop-opacity="0.45"/>'
         '<stop offset="1" stop-color="#2f8f8a" stop-opacity="0"/></radialGradient>'
         '</defs>')
    s += '<ellipse cx="160" cy="38" rx="150" ry="38" fill="url(#goGlow)"/>'
    # ribbon tails folded behind the band
    lt = "M40,24 H6 L18,39 L6,56 H40 Z"
    s += shape(lt, "#6b2f4f", shadow("M6,56 L18,39 L40,46 V56 Z", "#4f2239"))
    s += shape("M40,56 L30,62 V56 Z", "#3a1a2c")
    rt = "M280,24 H314 L302,39 L314,56 H280 Z"
    s += shape(rt, "#6b2f4f", shadow("M314,56 L302,39 L280,46 V56 Z", "#4f2239"))
    s += shape("M280,56 L290,62 V56 Z", "#3a1a2c")
    # main band, a stone plaque washed by cursed water
    band = "M30,14 H290 C292,14 294,16 294,18 V58 C294,60 292,62 290,62 H30 C28,62 26,60 26,58 V18 C26,16 28,14 30,14 Z"
    s += f'<path d="{band}" fill="url(#goBand)"/>'
    s += '<path d="M26,50 C60,46 90,54 130,50 C170,46 200,55 240,50 C265,47 282,51 294,49 V58 C294,60 292,62 290,62 H30 C28,62 26,60 26,58 Z" fill="#1f6f8b" opacity="0.55"/>'
    s += '<path d="M34,52 C60,49 85,55 118,51 M170,50 C200,54 225,53 250,50" fill="none" stroke="#a8e0e0" stroke-width="1.5" stroke-linecap="round" opacity="0.6"/>'
    s += f'<path d="{band}" fill="none" stroke="{OUT}" stroke-width="2" stroke-linejoin="round"/>'
    # bevel light along the top of the plaque, cracks in the stone, bubbles in the water
    s += '<path d="M31,16.5 H289" stroke="#1f6f8b" stroke-width="1.5" stroke-linecap="round" opacity="0.8"/>'
    s += (f'<path d="M52,14.5 L56,21 L54,26 M268,14.5 L264,20 L266.5,24 M264,20 L259,22 M94,61.5 L97,56 '
          f'M226,61.5 L223,57 L225,54" fill="none" stroke="{OUT}" stroke-width="1.5" stroke-linecap="round" '
          f'stroke-linejoin="round"/>')
    for x, y, r in ((60, 54.5, 1.3), (146, 56, 1.1), (196, 55, 1.4), (276, 53.5, 1.1), (88, 57.5, 0.9)):
        s += f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="#a8e0e0" stroke-width="0.9" opacity="0.8"/>'
    # gold trim
    s += '<path d="M32,19 H288 M32,57 H288" stroke="#b07d12" stroke-width="1.5" stroke-linecap="round" fill="none"/>'
    for x in (36, 284):
        s += shape(f"M{x},33 L{x+4},38 L{x},43 L{x-4},38 Z", "#e0a526", shadow(f"M{x},38 H{x+4} L{x},43 L{x-4},38 Z", "#b07d12"))
    # drips of cursed water from the lower edge
    for x, l in ((70, 8), (118, 4), (205, 10), (252, 6)):
        y = 61 + l
        s += shape(f"M{x-2},61 C{x-1.5},{y-2} {x-3.5},{y} {x-3.5},{y+2.5} A3.5,3.5 0 0 0 {x+3.5},{y+2.5} "
                   f"C{x+3.5},{y} {x+1.5},{y-2} {x+2},61 Z", "#3fa7a3",
                   shadow(f"M{x+1.2},{y-1} C{x+2.5},{y} {x+3.5},{y+1} {x+3.5},{y+2.5} A3.5,3.5 0 0 1 {x-2},{y+5.2} "
                          f"C{x+1},{y+4.5} {x+2},{y+2} {x+1.2},{y-1} Z", "#1f6f8b")
                   + f'<circle cx="{x-1.3}" cy="{y+2}" r="0.9" fill="#a8e0e0"/>')
    # lettering: dark outline and drop shadow under gold letters
    font = 'font-family="IPAPMincho" font-size="35" text-anchor="middle"'
    word = "GAME OVER"
    s += f'<text x="162" y="51.5" {font} fill="{OUT}" stroke="{OUT}" stroke-width="5" stroke-linejoin="round" opacity="0.6">{word}</text>'
    s += f'<text x="160" y="50" {font} fill="{OUT}" stroke="{OUT}" stroke-width="5" stroke-linejoin="round">{word}</text>'
    s += f'<text x="160" y="50" {font} fill="#e0a526" stroke="#e0a526" stroke-width="1.2" stroke-linejoin="round">{word}</text>'
    s += f'<text x="160" y="49.2" {font} fill="#f4d27a">{word}</text>'
    return svg(W, H, s)


PICTURES = {
    "sword": sword, "shield": shield, "punch": punch, "kick": kick, "feint": feint,
    "fire": fire, "water": water, "wind": wind, "earth": earth,
    "attack": attack, "charge": charge, "item": item, "persuade": persuade, "escape": escape,
    "slot_empty": slot_empty, "game_over": game_over,
}

if __name__ == "__main__":
    for name, draw in PICTURES.items():
        save(os.path.join(ROOT, "assets", "art", "icons", name + ".svg"), draw())
