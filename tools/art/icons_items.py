#!/usr/bin/env python3
"""Draws the potions (assets/art/potions/) and the town menu / navigation icons
(assets/art/nav/).  Run:  python3 tools/art/icons_items.py"""
import os

from svgkit import OUT, ROOT, svg_text as svg, write_spaced as save, shape, shadow, hl, tube
from icons_common import bag, potion, HP, MP


# ---------------------------------------------------------------- potions
def potions():
    out = {}
    for key, col in (("hp", HP), ("mp", MP)):
        out[f"potion_{key}_s"] = svg(48, 48, potion(col, cy=31, rx=9, ry=9, neck_w=6, neck_h=5, cork_h=4.5))
        out[f"potion_{key}_m"] = svg(48, 48, potion(col, cy=31.5, rx=12, ry=11.5, neck_w=7, neck_h=6, cork_h=5.5, band=True))
        out[f"potion_{key}_l"] = svg(48, 48, potion(col, cy=30.5, rx=16.5, ry=14.5, neck_w=8.5, neck_h=5.5, cork_h=6,
                                                    band=True, label=True))
    return out


# ---------------------------------------------------------------- navigation
def nav_status():
    s = shape("M10,5 H32 L38,11 V43 H10 Z", "#e8e2d0",
              shadow("M34,13 H38 V43 H12 V40 H34 Z", "#c7bfa8"))
    s += shape("M32,5 V11 H38 Z", "#c7bfa8")
    # portrait
    s += shape("M14,10 H25 V22 H14 Z", "#8a949a", shadow("M14,18 H25 V22 H14 Z", "#5b646b"))
    s += shape("M15.5,22 C15.5,18.5 17.5,17 19.5,17 C21.5,17 23.5,18.5 23.5,22 Z", "#3b4e8c")
    s += shape("M19.5,11.8 A3,3 0 1 1 19.49,11.8 Z", "#f1c9a5")
    # name lines
    s += f'<path d="M28,14 H33 M28,19 H32" stroke="#7a5336" stroke-width="2" stroke-linecap="round"/>'
    # HP and MP gauges
    for y, col, frac in ((27, "#d9531e", 0.75), (33, "#3b4e8c", 0.5)):
        s += f'<rect x="14" y="{y}" width="20" height="3.6" rx="1.2" fill="#c7bfa8"/>'
        s += f'<rect x="14" y="{y}" width="{20*frac}" height="3.6" rx="1.2" fill="{col}"/>'
        s += f'<rect x="14" y="{y}" width="20" height="3.6" rx="1.2" fill="none" stroke="{OUT}" stroke-width="1.5"/>'
    s += f'<path d="M14,39 H24" stroke="#7a5336" stroke-width="2" stroke-linecap="round"/>'
    return s


def nav_skills():
    s = shape("M12,11 H36 V37 H12 Z", "#e8e2d0", shadow("M32,11 H36 V37 H32 Z", "#c7bfa8"))
    s += f'<path d="M16,17 H28 M16,22 H31 M16,27 H26 M16,32 H30" stroke="#7a5336" stroke-width="2" stroke-linecap="round"/>'
    # red seal
    s += shape("M30,28.5 A3,3 0 1 1 29.99,28.5 Z", "#d9531e", shadow("M33,31.5 A3,3 0 0 1 27.5,33 A3.2,3.2 0 0 0 33,31.5 Z", "#8c2a12"))
    for y in (7.5, 36.5):
        s += shape(f"M10,{y} H38 A2.5,2.5 0 0 1 38,{y+5} H10 A2.5,2.5 0 0 1 10,{y} Z", "#7a5336",
                   shadow(f"M8,{y+3.2} H40 A2.5,2.5 0 0 1 38,{y+5} H10 A2.5,2.5 0 0 1 8,{y+3.2} Z", "#4a3222"))
        for x in (7, 41):
            s += shape(f"M{x},{y+0.3} A2.2,2.2 0 1 1 {x-0.01},{y+0.3} Z", "#e0a526")
    return s


def nav_spirit():
    s = ('<defs><radialGradient id="spiritGlow" cx="24" cy="27" r="21" gradientUnits="userSpaceOnUse">'
         '<stop offset="0" stop-color="#a8e0e0" stop-opacity="0.85"/>'
         '<stop offset="0.5" stop-color="#3fa7a3" stop-opacity="0.35"/>'
         '<stop offset="1" stop-color="#3fa7a3" stop-opacity="0"/></radialGradient></defs>')
    s += '<circle cx="24" cy="27" r="21" fill="url(#spiritGlow)"/>'
    wisp = ("M24,42 C16.5,42 12,36.5 12.5,30 C13,23 19,20 21.5,14 C22.5,11 22,8 20.5,5.5 "
            "C27,7 30,12 30,16.5 C33.5,19.5 36,24.5 35.5,30 C35,36.5 31,42 24,42 Z")
    s += shape(wisp, "#3fa7a3",
               shadow("M30,16.5 C33.5,19.5 36,24.5 35.5,30 C35,36.5 31,42 24,42 C28.5,39.5 31.5,35.5 31.5,29.5 "
                      "C31.5,24.5 30,20 30,16.5 Z", "#2f8f8a"))
    s += '<path d="M24,39 C19.5,39 17,35.5 17.5,31.5 C18,27.5 21.5,25.5 23,22 C25.5,25 29.5,27.5 29.5,32 C29.5,36 27.5,39 24,39 Z" fill="#a8e0e0"/>'
    s += '<ellipse cx="22.5" cy="33" rx="2.6" ry="3.2" fill="#ffffff" opacity="0.9"/>'
    for x, y, r in ((9, 14, 2.5), (39, 10, 2), (40, 38, 1.8)):
        s += (f'<path d="M{x},{y-r*1.6} L{x+r*0.45},{y-r*0.45} L{x+r*1.6},{y} L{x+r*0.45},{y+r*0.45} '
              f'L{x},{y+r*1.6} L{x-r*0.45},{y+r*0.45} L{x-r*1.6},{y} L{x-r*0.45},{y-r*0.45} Z" fill="#a8e0e0"/>')
    return s


def nav_items():
    s = f'<g transform="translate(-4 -1) scale(0.9) translate(2.5 2.5)">{bag()}</g>'
    s += f'<g transform="translate(33 27) scale(0.62) translate(-24 -27)">{potion(HP, cy=31, rx=11, ry=11, neck_w=7, neck_h=5, cork_h=5)}</g>'
    return s


def nav_back():
    # stone door frame with an arched opening
    s = shape("M20,43 V15 C20,8 25,4.5 31,4.5 C37,4.5 42,8 42,15 V43 Z", "#8a949a",
              shadow("M36,6.2 C39.8,8 42,11.2 42,15 V43 H38 V15 C38,11.2 37.4,8.5 36,6.2 Z", "#5b646b"))
    s += shape("M24.5,43 V16 C24.5,11.5 27.5,9 31,9 C34.5,9 37.5,11.5 37.5,16 V43 Z", "#0b1f33",
               shadow("M24.5,43 V16 C24.5,11.5 27.5,9 31,9 C28.5,10.5 27.5,13 27.5,16 V43 Z", "#123a5a"))
    # stone joints
    s += f'<path d="M20,24 H24.5 M37.5,24 H42 M20,34 H24.5 M37.5,34 H42" stroke="{OUT}" stroke-width="1.5"/>'
    s += shape("M18,43 H44", None)
    # arrow leaving through the door
    arrow = "M33,23 V29 H17 V34 L5,26 L17,18 V23 Z"
    s += shape(arrow, "#e0a526", shadow("M33,26.5 V29 H17 V34 L5,26 Z", "#b07d12") + hl("M16,21.5 L9,26", w=1.3))
    return s


def nav_save_quit():
    # closed book, lying flat, seen from the front
    s = shape("M9,10 H36 V41 H9 Z", "#e8e2d0")
    s += shape("M7,8 H34 A2,2 0 0 1 36,10 V37 A2,2 0 0 1 34,39 H7 Z", "#3b4e8c",
               shadow("M31,8 H34 A2,2 0 0 1 36,10 V37 A2,2 0 0 1 34,39 H31 Z", "#2b3a6a"))
    s += shape("M7,8 H11 V39 H7 Z", "#2b3a6a")
    s += f'<path d="M9,39 V41.5 H36 V39" fill="none" stroke="{OUT}" stroke-width="2" stroke-linejoin="round"/>'
    s += shape("M15.5,14 H30 V22 H15.5 Z", "#e0a526", shadow("M15.5,19.5 H30 V22 H15.5 Z", "#b07d12"))
    for x, y in ((33.5, 10.5), (33.5, 36.5)):
        s += f'<circle cx="{x}" cy="{y}" r="1.3" fill="#e0a526"/>'
    # quill
    feather = "M42,3.5 C45,13 39.5,23.5 29.5,30.5 L24.5,34.5 C25.5,25 30,13.5 42,3.5 Z"
    s += shape(feather, "#e8e2d0", shadow("M42,3.5 C45,13 39.5,23.5 29.5,30.5 L26.5,32.8 C31.5,24.5 37.5,14.5 42,3.5 Z", "#c7bfa8"))
    s += f'<path d="M29.5,17 L32,19 M34.5,21 L36.5,22.5" stroke="{OUT}" stroke-width="1.3" stroke-linecap="round"/>'
    s += f'<path d="M40,7.5 C34,16 28,26 21.5,38" fill="none" stroke="{OUT}" stroke-width="1.5" stroke-linecap="round"/>'
    s += shape("M21.5,38 L19.5,42.5 L23.5,39.5 Z", "#2e3338")
    return s


def nav_fortress():
    stone, dark, light = "#8a949a", "#5b646b", "#c3c9cc"
    # flood water at the foot
    s = shape("M3,40 C8,38 12,42 18,40 C24,38 28,42 34,40 C39,38 42,41 45,40 V45 H3 Z", "#1f6f8b",
              shadow("M3,43 C10,42 20,44 30,43 C36,42.5 41,43.5 45,43 V45 H3 Z", "#123a5a"))
    # curtain wall
    wall = "M14,16 V13 H17.5 V16 H21.5 V13 H26.5 V16 H30.5 V13 H34 V16 V41 H14 Z"
    s += shape(wall, stone, shadow("M30,16 H34 V41 H30 Z", dark))
    # towers
    for x in (6, 32):
        tower = (f"M{x},10 V6 H{x+3} V8.5 H{x+7} V6 H{x+10} V10 V41 H{x} Z")
        s += shape(tower, stone, shadow(f"M{x+7},10 H{x+10} V41 H{x+7} Z", dark) + hl(f"M{x+2},13 V24", w=1.3, opacity=0.5))
        s += shape(f"M{x+5},15 A1.5,1.5 0 0 1 {x+6.5},16.5 V21 H{x+3.5} V16.5 A1.5,1.5 0 0 1 {x+5},15 Z", "#0b1f33")
    # gate
    s += shape("M18.5,41 V28 C18.5,24 21,21.5 24,21.5 C27,21.5 29.5,24 29.5,28 V41 Z", "#0b1f33")
    s += f'<path d="M21.2,23.5 V40 M24,21.5 V40 M26.8,23.5 V40 M18.5,29 H29.5 M18.5,34.5 H29.5" stroke="#b07d12" stroke-width="1.3" fill="none"/>'
    s += shape("M18.5,41 V28 C18.5,24 21,21.5 24,21.5 C27,21.5 29.5,24 29.5,28 V41", None)
    # water lapping at the gate
    s += shape("M3,40 C8,38 12,42 18,40 C24,38 28,42 34,40 C39,38 42,41 45,40", None)
    s += '<path d="M8,42.5 H13 M25,42.5 H31" stroke="#a8e0e0" stroke-width="1.3" stroke-linecap="round"/>'
    # banner on the left tower
    s += f'<path d="M8,6 V1.8" stroke="{OUT}" stroke-width="1.5"/>'
    s += shape("M8,2 L13,3.2 L8,4.6 Z", "#6b2f4f")
    return s


def nav_inn():
    # crescent moon and stars
    s = shape("M38.5,4 A7,7 0 1 0 44.5,13.5 A5.5,5.5 0 1 1 38.5,4 Z", "#f4d27a",
              shadow("M44.5,13.5 A7,7 0 0 1 33.5,15.6 A6,6 0 0 0 44.5,13.5 Z", "#e0a526"))
    for x, y in ((28, 7), (33.5, 20)):
        s += f'<path d="M{x},{y-2.2} L{x+0.7},{y-0.7} L{x+2.2},{y} L{x+0.7},{y+0.7} L{x},{y+2.2} L{x-0.7},{y+0.7} L{x-2.2},{y} L{x-0.7},{y-0.7} Z" fill="#f4d27a"/>'
    # headboard and footboard
    s += shape("M5,42 V17 C5,14.5 7,13 9,13 C11,13 13,14.5 13,17 V42 Z", "#7a5336",
               shadow("M10.5,13.5 C12,14.2 13,15.5 13,17 V42 H10.5 Z", "#4a3222"))
    s += shape("M39,42 V26.5 C39,25 40,24 41.5,24 C43,24 44,25 44,26.5 V42 Z", "#7a5336",
               shadow("M42.5,24.3 C43.5,24.8 44,25.6 44,26.5 V42 H42.5 Z", "#4a3222"))
    # mattress
    s += shape("M12,29 H40 V36 H12 Z", "#e8e2d0", shadow("M12,33.5 H40 V36 H12 Z", "#c7bfa8"))
    # pillow
    s += shape("M13,22 C13,19.5 15,19 18,19 H20.5 C22.5,19 23.5,20.5 23.5,22.5 C23.5,25 22.5,26.5 20,26.5 H15.5 C13.8,26.5 13,25 13,22 Z",
               "#e8e2d0", shadow("M13.3,24.2 C15,25 20,25.3 23.3,24 C23,25.7 21.8,26.5 20,26.5 H15.5 C14.3,26.5 13.6,25.7 13.3,24.2 Z", "#c7bfa8"))
    # blanket
    s += shape("M21,24 C25,22.5 32,22.5 40,24 V35.5 C33,36.3 27,36.3 21.5,35.5 C19.8,32 19.6,27.5 21,24 Z", "#6b2f4f",
               shadow("M20.3,31 C27,32.3 34,32.3 40,31.3 V35.5 C33,36.3 27,36.3 21.5,35.5 C20.9,34.2 20.5,32.6 20.3,31 Z", "#4f2239"))
    s += '<path d="M23,26 C27,25 33,25 38,26" stroke="#e8e2d0" stroke-width="1.3" stroke-linecap="round" fill="none" opacity="0.7"/>'
    # sheet turned down over the blanket
    s += shape("M21,24 C22.6,23.5 24.2,23.2 26,23.1 C24.6,27 24.6,31.5 26.2,36 C24.5,35.9 23,35.7 21.5,35.5 "
               "C19.8,32 19.6,27.5 21,24 Z", "#e8e2d0", shadow("M20.3,31 C21.8,31.3 23.5,31.6 25.2,31.8 C25.4,33.3 "
               "25.7,34.7 26.2,36 C24.5,35.9 23,35.7 21.5,35.5 C20.9,34.2 20.5,32.6 20.3,31 Z", "#c7bfa8"))
    # legs
    s += f'<path d="M8,42 V44.5 M41.5,42 V44.5" stroke="{OUT}" stroke-width="2.5" stroke-linecap="round"/>'
    return s


def nav_shop():
    # wrought-iron bracket
    s = tube("M5,4 V14", "#2e3338", 6, 2.5)
    s += tube("M5,7.5 H37 C40.5,7.5 42,9.5 41,11.5 C40.2,13 38,13 37.5,11.5", "#5b646b", 6, 2.5)
    s += f'<path d="M14.5,7.5 L12.5,15 M33.5,7.5 L35.5,15" stroke="{OUT}" stroke-width="1.5" stroke-linecap="round"/>'
    # wooden board
    board = "M11,14 H37 A2.5,2.5 0 0 1 39.5,16.5 V40.5 A2.5,2.5 0 0 1 37,43 H11 A2.5,2.5 0 0 1 8.5,40.5 V16.5 A2.5,2.5 0 0 1 11,14 Z"
    s += shape(board, "#a97c50", shadow("M36,14 H37 A2.5,2.5 0 0 1 39.5,16.5 V40.5 A2.5,2.5 0 0 1 37,43 H11 "
                                        "A2.5,2.5 0 0 1 8.5,40.5 V39.5 H36 Z", "#7a5336"))
    s += f'<path d="M9.5,28.5 H38.5" stroke="#7a5336" stroke-width="1.3"/>'
    for x, y in ((12.5, 17.5), (35.5, 17.5), (12.5, 39.5), (35.5, 39.5)):
        s += f'<circle cx="{x}" cy="{y}" r="0.9" fill="{OUT}"/>'
    # painted potion
    s += f'<g transform="translate(24 29) scale(0.52) translate(-24 -27)">{potion(HP, cy=31, rx=12, ry=11.5, neck_w=7.5, neck_h=5, cork_h=5)}</g>'
    return s


def nav_temple():
    stone, dark, light = "#c3c9cc", "#8a949a", "#e8e2d0"
    # steps
    s = shape("M5,39 H43 V44 H5 Z", stone, shadow("M5,42 H43 V44 H5 Z", dark))
    s += shape("M8,35.5 H40 V39 H8 Z", stone, shadow("M8,37.7 H40 V39 H8 Z", dark))
    # inner shade between the columns
    s += f'<path d="M11,21 H37 V35.5 H11 Z" fill="#2e3338"/>'
    s += '<path d="M21.5,35.5 V28 A2.5,2.5 0 0 1 26.5,28 V35.5 Z" fill="#e0a526" opacity="0.8"/>'
    # columns
    for x in (10, 17.5, 27.5, 35):
        s += shape(f"M{x},21 H{x+3} V35.5 H{x} Z", stone, shadow(f"M{x+1.8},21 H{x+3} V35.5 H{x+1.8} Z", dark))
    # entablature and pediment
    s += shape("M7,17 H41 V21.5 H7 Z", stone, shadow("M7,19.8 H41 V21.5 H7 Z", dark))
    s += shape("M5,17 L24,5 L43,17 Z", stone, shadow("M24,5 L43,17 H35 Z", dark) + hl("M10,15 L22.5,7.2", w=1.3))
    # golden sun in the pediment
    s += shape("M24,9.5 A3.2,3.2 0 1 1 23.99,9.5 Z", "#e0a526", shadow("M27.2,12.7 A3.2,3.2 0 0 1 21.2,14.2 A3.4,3.4 0 0 0 27.2,12.7 Z", "#b07d12"))
    return s


NAV = {
    "nav_status": nav_status, "nav_skills": nav_skills, "nav_spirit": nav_spirit, "nav_items": nav_items,
    "nav_back": nav_back, "nav_save_quit": nav_save_quit, "nav_fortress": nav_fortress,
    "nav_inn": nav_inn, "nav_shop": nav_shop, "nav_temple": nav_temple,
}

if __name__ == "__main__":
    for name, text in potions().items():
        save(os.path.join(ROOT, "assets", "art", "potions", name + ".svg"), text)
    for name, draw in NAV.items():
        save(os.path.join(ROOT, "assets", "art", "nav", name + ".svg"), svg(48, 48, draw()))
