"""Drawings that the icon generators (icons.py, icons_items.py) share: the command
icons' plate, the boot, the pouch and the potion flask."""

from svgkit import OUT, fmt as _f, shape, shadow, hl


def plate(base, shade):
    """The rounded square behind a command icon, lit from the upper left."""
    return (f'<rect x="4" y="4" width="40" height="40" rx="9" fill="{shade}"/>'
            f'<rect x="4" y="4" width="38.3" height="38.3" rx="8.5" fill="{base}"/>'
            f'<path d="M7.5,19 V13.5 A6,6 0 0 1 13.5,7.5 H21" fill="none" stroke="#ffffff" '
            f'stroke-opacity="0.22" stroke-width="2" stroke-linecap="round"/>'
            f'<rect x="4" y="4" width="40" height="40" rx="9" fill="none" stroke="{OUT}" stroke-width="2"/>')


def boot():
    """A leather boot, toe to the right, drawn around (27, 23)."""
    b = "M14,8 H28 V24.5 C32,25 37,26.5 40,29 C42.5,31 42.3,36 39,36 H14 Z"
    s = shape(b, "#7a5336",
              shadow("M24.5,8 H28 V24.5 C32,25 37,26.5 40,29 C41.2,30 41.8,31.6 41.8,33 H24.5 Z", "#4a3222")
              + shadow("M14,32.5 H41.6 C41.3,34.6 40.5,36 39,36 H14 Z", "#4a3222"))
    # laces
    s += ('<path d="M24.5,13 H28 M24.5,17 H28 M24.5,21 H28" stroke="#e8e2d0" stroke-width="1.5" '
          'stroke-linecap="round" fill="none"/>')
    # sole and heel
    s += shape("M13,36 H40 C41.7,36 42.3,37.3 41.6,38.6 C41.1,39.5 40.2,40 39,40 H21 V41 H13 Z", "#2e3338")
    # cuff
    s += shape("M12.5,5.5 H29.5 A1.5,1.5 0 0 1 31,7 V10.5 A1.5,1.5 0 0 1 29.5,12 H12.5 "
               "A1.5,1.5 0 0 1 11,10.5 V7 A1.5,1.5 0 0 1 12.5,5.5 Z", "#a97c50",
               shadow("M11.2,9.3 H30.8 V10.5 A1.5,1.5 0 0 1 29.5,12 H12.5 A1.5,1.5 0 0 1 11.2,10.5 Z", "#7a5336"))
    return s


def bag():
    """A leather pouch tied with a drawstring, drawn in 48x48 units."""
    body = ("M17.5,18 C11.5,21.5 9,28 10,34 C11,40 16.5,43 24,43 C31.5,43 37,40 38,34 "
            "C39,28 36.5,21.5 30.5,18 Z")
    s = shape(body, "#a97c50",
              shadow("M33,19.8 C36.8,23 38.8,28.5 38,34 C37,40 31.5,43 24,43 C19,43 15,41.7 12.6,39.2 "
                     "C17,40.8 24,40.8 29,38.5 C33.5,36.3 35.5,31 34.8,26 C34.4,23.5 33.8,21.5 33,19.8 Z", "#7a5336")
              + hl("M13.5,30 C13.8,26.5 15.3,23.5 17.5,21.5", w=1.5))
    top = "M18,17.5 C15.5,14.5 15.5,9.5 19,9.5 C21,7.5 27,7.5 29,9.5 C32.5,9.5 32.5,14.5 30,17.5 Z"
    s += shape(top, "#a97c50", shadow("M28.5,10 C31.2,10.5 31.5,14.5 30,17.5 H27.5 C28.5,15 28.8,12.5 28.5,10 Z", "#7a5336"))
    s += f'<path d="M21,10 V15 M27,10 V15" stroke="{OUT}" stroke-width="1.5" stroke-linecap="round" fill="none"/>'
    s += shape("M16,16 H32 A1.8,1.8 0 0 1 32,19.6 H16 A1.8,1.8 0 0 1 16,16 Z", "#4a3222")
    s += shape("M26,18.5 C28,21 29.5,23 28.5,26", None)
    s += shape("M26,18.5 C26.5,21.5 25.5,24 23.5,25.5", None)
    s += shape("M24,26.5 L28.5,31 L24,35.5 L19.5,31 Z", "#e0a526", shadow("M24,31 H28.5 L24,35.5 L19.5,31 Z", "#b07d12"))
    return s


HP = dict(liquid="#d9531e", deep="#8c2a12", surface="#f08a3c", bubble="#f4d27a")
MP = dict(liquid="#3b4e8c", deep="#26325c", surface="#7d93d6", bubble="#a8e0e0")


def potion(colours, cy, rx, ry, neck_w, neck_h, cork_h, level=0.3, band=False, label=False, cx=24.0):
    """A round glass flask: body ellipse centred (cx, cy), a neck, a lip ring and a cork.
    level: liquid height above the body centre as a fraction of ry."""
    import math
    c = colours
    hw = neck_w / 2
    yj = cy - ry * math.sqrt(1 - (hw / rx) ** 2)
    neck_top = yj - neck_h
    body = (f"M{_f(cx-hw)},{_f(neck_top)} L{_f(cx-hw)},{_f(yj)} A{_f(rx)},{_f(ry)} 0 1 0 {_f(cx+hw)},{_f(yj)} "
            f"L{_f(cx+hw)},{_f(neck_top)} Z")
    s = f'<path d="{body}" fill="#d7eef0"/>'
    s += f'<path d="{body}" fill="{c["liquid"]}" opacity="0.18"/>'
    # liquid
    L = cy - ry * level
    dx = rx * math.sqrt(1 - ((L - cy) / ry) ** 2)
    s += f'<path d="M{_f(cx-dx)},{_f(L)} A{_f(rx)},{_f(ry)} 0 1 0 {_f(cx+dx)},{_f(L)} Z" fill="{c["liquid"]}"/>'
    # shadow crescent on the lower right of the liquid
    a1, a2 = math.asin((L - cy) / ry), math.radians(128)
    p1 = (cx + rx * math.cos(a1), cy + ry * math.sin(a1))
    p2 = (cx + rx * math.cos(a2), cy + ry * math.sin(a2))
    s += (f'<path d="M{_f(p1[0])},{_f(p1[1])} A{_f(rx)},{_f(ry)} 0 0 1 {_f(p2[0])},{_f(p2[1])} '
          f'A{_f(rx*1.25)},{_f(ry*1.12)} 0 0 0 {_f(p1[0])},{_f(p1[1])} Z" fill="{c["deep"]}"/>')
    # liquid surface
    s += (f'<ellipse cx="{_f(cx)}" cy="{_f(L)}" rx="{_f(dx-0.6)}" ry="{_f(max(1.2, ry*0.12))}" '
          f'fill="{c["surface"]}" stroke="{OUT}" stroke-width="1.2"/>')
    # bubbles
    for bx, by, br in ((-0.25, 0.35, 0.12), (0.05, 0.62, 0.08), (-0.45, 0.7, 0.06)):
        s += (f'<circle cx="{_f(cx+bx*rx)}" cy="{_f(cy+by*ry)}" r="{_f(max(0.9, br*rx))}" '
              f'fill="{c["bubble"]}" opacity="0.85"/>')
    if label:
        lw, lh = rx * 0.9, ry * 0.5
        ly = cy + ry * 0.08
        s += shape(f"M{_f(cx-lw/2)},{_f(ly)} H{_f(cx+lw/2)} V{_f(ly+lh)} H{_f(cx-lw/2)} Z", "#e8e2d0",
                   shadow(f"M{_f(cx+lw/2-2)},{_f(ly)} H{_f(cx+lw/2)} V{_f(ly+lh)} H{_f(cx+lw/2-2)} Z", "#c7bfa8"))
        # a small cross on the label for HP, a star for MP
        if colours is HP:
            s += (f'<path d="M{_f(cx)},{_f(ly+1.8)} V{_f(ly+lh-1.8)} M{_f(cx-2.6)},{_f(ly+lh/2)} H{_f(cx+2.6)}" '
                  f'stroke="{c["liquid"]}" stroke-width="2" stroke-linecap="round" fill="none"/>')
        else:
            my = ly + lh / 2
            s += (f'<path d="M{_f(cx)},{_f(my-3)} L{_f(cx+1)},{_f(my-1)} L{_f(cx+3)},{_f(my)} L{_f(cx+1)},{_f(my+1)} '
                  f'L{_f(cx)},{_f(my+3)} L{_f(cx-1)},{_f(my+1)} L{_f(cx-3)},{_f(my)} L{_f(cx-1)},{_f(my-1)} Z" fill="{c["liquid"]}"/>')
    # glass highlight
    hr_x, hr_y = rx - 3.2, ry - 3.2
    b1, b2 = math.radians(200), math.radians(245)
    s += (f'<path d="M{_f(cx+hr_x*math.cos(b1))},{_f(cy+hr_y*math.sin(b1))} A{_f(hr_x)},{_f(hr_y)} 0 0 1 '
          f'{_f(cx+hr_x*math.cos(b2))},{_f(cy+hr_y*math.sin(b2))}" fill="none" stroke="#ffffff" '
          f'stroke-opacity="0.85" stroke-width="2" stroke-linecap="round"/>')
    s += (f'<path d="M{_f(cx-hw+1.6)},{_f(neck_top+2.5)} V{_f(yj-0.5)}" stroke="#ffffff" stroke-opacity="0.7" '
          f'stroke-width="1.3" stroke-linecap="round"/>')
    s += shape(body, None)
    # lip ring and cork
    lip_y = neck_top - 1.2
    s += shape(f"M{_f(cx-hw-1.6)},{_f(lip_y)} H{_f(cx+hw+1.6)} V{_f(lip_y+2.8)} H{_f(cx-hw-1.6)} Z", "#c3c9cc",
               shadow(f"M{_f(cx+hw-0.4)},{_f(lip_y)} H{_f(cx+hw+1.6)} V{_f(lip_y+2.8)} H{_f(cx+hw-0.4)} Z", "#8a949a"))
    ck_w = neck_w - 0.6
    top = lip_y - cork_h
    cork = (f"M{_f(cx-ck_w/2)},{_f(lip_y)} L{_f(cx-ck_w/2-0.8)},{_f(top+1.5)} "
            f"A1.5,1.5 0 0 1 {_f(cx-ck_w/2+0.7)},{_f(top)} H{_f(cx+ck_w/2-0.7)} "
            f"A1.5,1.5 0 0 1 {_f(cx+ck_w/2+0.8)},{_f(top+1.5)} L{_f(cx+ck_w/2)},{_f(lip_y)} Z")
    s += shape(cork, "#a97c50", shadow(f"M{_f(cx+ck_w/2-1.8)},{_f(top)} H{_f(cx+ck_w/2-0.7)} A1.5,1.5 0 0 1 "
                                      f"{_f(cx+ck_w/2+0.8)},{_f(top+1.5)} L{_f(cx+ck_w/2)},{_f(lip_y)} H{_f(cx+ck_w/2-1.8)} Z", "#7a5336"))
    if band:
        by = yj - neck_h * 0.55
        s += shape(f"M{_f(cx-hw-0.6)},{_f(by)} H{_f(cx+hw+0.6)} V{_f(by+3.2)} H{_f(cx-hw-0.6)} Z", "#e0a526")
    return s
