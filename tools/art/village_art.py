#!/usr/bin/env python3
"""Writes the village's pictures: every building at every level (one master per building whose
levels add parts), its decorations, the Vorlins' faces, the village background and the dialogs'
interface pieces. Run from the repository root: python3 tools/art/village_art.py"""
import os

ROOT = os.path.join(os.path.dirname(__file__), '..', '..', 'assets')
INK = '#3b2410'
SH = '#2a1606'


def write(path, w, h, body, defs=''):
    full = os.path.join(ROOT, path + '.svg')
    os.makedirs(os.path.dirname(full), exist_ok=True)
    d = f'<defs>{defs}</defs>' if defs else ''
    with open(full, 'w') as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{d}{body}</svg>\n')


def vgrad(id_, a, b):
    return f'<linearGradient id="{id_}" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="{a}"/><stop offset="1" stop-color="{b}"/></linearGradient>'


def o(sw):
    return f'stroke="{INK}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"'


def tuft(x, y, s=1.0, c='#3b7d33'):
    return (f'<path d="M{x-10*s},{y} Q{x-8*s},{y-16*s} {x-2*s},{y-22*s} Q{x-2*s},{y-10*s} {x},{y-4*s} '
            f'Q{x+3*s},{y-18*s} {x+9*s},{y-24*s} Q{x+6*s},{y-10*s} {x+11*s},{y} Z" fill="{c}"/>')


def stone(x, y, w, h, c='#9e9e9e'):
    return (f'<ellipse cx="{x}" cy="{y+3}" rx="{w/2}" ry="{h/2}" fill="{SH}" opacity="0.3"/>'
            f'<ellipse cx="{x}" cy="{y}" rx="{w/2}" ry="{h/2}" fill="{c}" {o(2)}/>'
            f'<ellipse cx="{x-w/6}" cy="{y-h/5}" rx="{w/6}" ry="{h/7}" fill="#fafafa" opacity="0.35"/>')


def shadow_ellipse(cx, cy, rx, ry):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#000" opacity="0.22"/>'


# ---------------------------------------------------------------- houses

KINDS = {
    'FINDERS': ('#56a24a', '#2b6626', 'loupe', 4),
    'BARRACKS': ('#d0583a', '#8a2c1a', 'shield', 4),
    'SCOUTS': ('#4f8fc8', '#2a5a87', 'arrow', 4),
    'PRINCESS': ('#b877d0', '#6b3a82', 'crown', 3),
}


def emblem(kind, cx, cy):
    g = f'<circle cx="{cx}" cy="{cy}" r="15" fill="#f2c252" {o(3)}/>'
    if kind == 'loupe':
        g += f'<circle cx="{cx-2}" cy="{cy-2}" r="6" fill="#8fcbe2" {o(2.5)}/><path d="M{cx+3},{cy+3} L{cx+9},{cy+9}" {o(3.5)}/>'
    elif kind == 'shield':
        g += f'<path d="M{cx-8},{cy-8} L{cx+8},{cy-8} L{cx+8},{cy} Q{cx+8},{cy+8} {cx},{cy+11} Q{cx-8},{cy+8} {cx-8},{cy} Z" fill="#c0472f" {o(2)}/>'
    elif kind == 'arrow':
        g += f'<path d="M{cx-9},{cy+7} L{cx+7},{cy-7}" {o(3)}/><path d="M{cx+9},{cy-9} L{cx+1},{cy-7} L{cx+7},{cy-1} Z" fill="{INK}"/>'
    else:
        g += f'<path d="M{cx-9},{cy+6} L{cx-9},{cy-5} L{cx-4},{cy+1} L{cx},{cy-8} L{cx+4},{cy+1} L{cx+9},{cy-5} L{cx+9},{cy+6} Z" fill="#ffe39a" {o(2)}/>'
    return g


def house(name, level):
    roof, roofDark, sign, top = KINDS[name]
    gy = 235
    b = shadow_ellipse(128, gy + 2, 108, 10)
    if level == 0:
        # An overgrown ruin: broken foundation, two leaning posts, a fallen beam, weeds.
        b += f'<path d="M36,{gy} L36,{gy-16} L92,{gy-20} L100,{gy-12} L150,{gy-18} L162,{gy-8} L220,{gy-14} L220,{gy} Z" fill="#b0bec5" {o(4)}/>'
        b += f'<path d="M60,{gy-12} L64,{gy} M120,{gy-16} L118,{gy} M180,{gy-12} L184,{gy}" stroke="#607d8b" stroke-width="3"/>'
        b += f'<path d="M62,{gy-18} L56,{gy-96} L72,{gy-98} L76,{gy-18} Z" fill="#7a5230" {o(4)}/>'
        b += f'<path d="M174,{gy-16} L190,{gy-70} L204,{gy-66} L188,{gy-14} Z" fill="#6a4020" {o(4)}/>'
        b += f'<path d="M66,{gy-80} L176,{gy-30} L170,{gy-18} L60,{gy-66} Z" fill="#a8703a" {o(4)}/>'
        b += f'<path d="M56,{gy-92} Q40,{gy-70} 52,{gy-40} M74,{gy-90} Q90,{gy-60} 80,{gy-36}" stroke="#3b7d33" stroke-width="4" fill="none"/>'
        for x, s in ((40, 1.3), (96, 1.0), (132, 1.4), (206, 1.2), (160, 0.9)):
            b += tuft(x, gy, s)
        b += stone(104, gy - 4, 26, 14) + stone(226, gy - 4, 20, 12, '#b0bec5')
        b += f'<circle cx="88" cy="{gy-18}" r="4" fill="#e8705a"/><circle cx="150" cy="{gy-20}" r="4" fill="#fff3d6"/>'
        return b
    # Walls of logs, a roof of the kind's colour, a door and a window.
    b += f'<rect x="48" y="{gy-112}" width="160" height="112" fill="url(#logs)" {o(5)}/>'
    for y in range(gy - 94, gy, 18):
        b += f'<path d="M52,{y} L204,{y}" stroke="#6a4020" stroke-width="3"/>'
    b += f'<rect x="40" y="{gy-14}" width="176" height="14" rx="4" fill="#b0bec5" {o(4)}/>'
    # Chimney.
    b += f'<rect x="166" y="{gy-190}" width="26" height="70" fill="#9e9e9e" {o(4)}/><rect x="162" y="{gy-196}" width="34" height="12" rx="3" fill="#b0bec5" {o(4)}/>'
    b += f'<path d="M28,{gy-104} L128,{gy-186} L228,{gy-104} Z" fill="url(#roof)" {o(6)}/>'
    b += f'<path d="M50,{gy-114} L128,{gy-176} M206,{gy-114} L128,{gy-176}" stroke="{roofDark}" stroke-width="3" opacity="0.6"/>'
    b += f'<path d="M72,{gy-130} L184,{gy-130} M94,{gy-150} L162,{gy-150}" stroke="{roofDark}" stroke-width="3" opacity="0.5"/>'
    b += f'<ellipse cx="96" cy="{gy-158}" rx="22" ry="6" fill="#fff" opacity="0.25"/>'
    # Door.
    b += f'<path d="M108,{gy-14} L108,{gy-62} Q128,{gy-82} 148,{gy-62} L148,{gy-14} Z" fill="#6a4020" {o(4)}/>'
    b += f'<path d="M128,{gy-74} L128,{gy-14}" stroke="#3b2410" stroke-width="2"/><circle cx="140" cy="{gy-40}" r="3" fill="#f2c252"/>'
    # Left window.
    b += f'<rect x="62" y="{gy-84}" width="32" height="32" rx="6" fill="#2a1606" {o(4)}/><path d="M78,{gy-84} L78,{gy-52} M62,{gy-68} L94,{gy-68}" stroke="#a8703a" stroke-width="3"/>'
    if level >= 2:
        # Right window, shutters, a flower box, the ridge and the kind's sign above the door.
        b += f'<rect x="164" y="{gy-84}" width="32" height="32" rx="6" fill="#2a1606" {o(4)}/><path d="M180,{gy-84} L180,{gy-52} M164,{gy-68} L196,{gy-68}" stroke="#a8703a" stroke-width="3"/>'
        for x in (52, 96, 154, 198):
            b += f'<rect x="{x}" y="{gy-86}" width="8" height="36" rx="2" fill="{roof}" {o(2)}/>'
        b += f'<rect x="60" y="{gy-52}" width="36" height="10" rx="3" fill="#a8703a" {o(3)}/>'
        b += f'<circle cx="68" cy="{gy-54}" r="4" fill="#e8705a"/><circle cx="78" cy="{gy-56}" r="4" fill="#ffe39a"/><circle cx="88" cy="{gy-54}" r="4" fill="#e8705a"/>'
        b += f'<path d="M24,{gy-100} L128,{gy-190} L232,{gy-100}" fill="none" stroke="#f6dfb0" stroke-width="5"/>'
        b += emblem(sign, 128, gy - 100)
    if level >= 3:
        # An attic window and a flag on the ridge.
        b += f'<circle cx="128" cy="{gy-136}" r="13" fill="#2a1606" {o(4)}/><path d="M128,{gy-149} L128,{gy-123} M115,{gy-136} L141,{gy-136}" stroke="#a8703a" stroke-width="3"/>'
        b += f'<path d="M128,{gy-186} L128,{gy-236}" {o(4)}/><path d="M130,{gy-236} L166,{gy-226} L130,{gy-214} Z" fill="{roof}" {o(3)}/>'
    if level >= 4 or (name == 'PRINCESS' and level >= 3):
        # Gold: trim along the roof, lanterns by the door, a gold ball on the flag pole.
        b += f'<path d="M30,{gy-103} L128,{gy-184} L226,{gy-103}" fill="none" stroke="#f2c252" stroke-width="4"/>'
        for x in (96, 160):
            b += f'<path d="M{x},{gy-76} L{x},{gy-66}" {o(2)}/><rect x="{x-7}" y="{gy-66}" width="14" height="18" rx="4" fill="#ffd66a" {o(2.5)}/>'
        b += f'<circle cx="128" cy="{gy-238}" r="6" fill="#ffe39a" {o(2)}/>'
    for x, s in ((36, 1.0), (222, 1.1)):
        b += tuft(x, gy, s)
    return b


def house_defs(name):
    roof, roofDark, _, _ = KINDS[name]
    return vgrad('logs', '#c9832f', '#8a5527') + vgrad('roof', roof, roofDark)


def house_windows():
    gy = 235
    return (f'<rect x="64" y="{gy-82}" width="28" height="28" rx="5" fill="#ffd66a" opacity="0.9"/>'
            f'<path d="M78,{gy-82} L78,{gy-54} M64,{gy-68} L92,{gy-68}" stroke="#c9832f" stroke-width="3"/>')


def chimney_smoke(x, y):
    return (f'<circle cx="{x}" cy="{y}" r="10" fill="#e1f5fe" opacity="0.75"/>'
            f'<circle cx="{x+10}" cy="{y-18}" r="13" fill="#fafafa" opacity="0.6"/>'
            f'<circle cx="{x+24}" cy="{y-38}" r="16" fill="#fafafa" opacity="0.45"/>')


# ---------------------------------------------------------------- tree

def tree(level):
    w, h, gy = 384, 448, 412
    b = shadow_ellipse(192, gy + 4, 150, 14)
    # Roots and trunk.
    b += f'<path d="M150,{gy} Q170,{gy-40} 168,{gy-150} L216,{gy-150} Q214,{gy-40} 236,{gy} Q262,{gy+2} 282,{gy-6} L104,{gy-6} Q124,{gy+2} 150,{gy} Z" fill="url(#trunk)" {o(7)}/>'
    b += f'<path d="M184,{gy-20} Q180,{gy-80} 190,{gy-140} M204,{gy-30} Q210,{gy-90} 202,{gy-130}" stroke="#5a381c" stroke-width="4" fill="none"/>'
    if level == 0:
        # Dry: broken branches and a few last leaves.
        b += f'<path d="M172,{gy-146} Q140,{gy-200} 96,{gy-220} M180,{gy-150} Q188,{gy-230} 170,{gy-290} M210,{gy-148} Q250,{gy-200} 292,{gy-214} M206,{gy-150} Q220,{gy-230} 250,{gy-270}" stroke="{INK}" stroke-width="16" fill="none" stroke-linecap="round"/>'
        b += f'<path d="M172,{gy-146} Q140,{gy-200} 96,{gy-220} M180,{gy-150} Q188,{gy-230} 170,{gy-290} M210,{gy-148} Q250,{gy-200} 292,{gy-214} M206,{gy-150} Q220,{gy-230} 250,{gy-270}" stroke="#7d5230" stroke-width="9" fill="none" stroke-linecap="round"/>'
        for cx, cy in ((100, gy - 226), (172, gy - 296), (288, gy - 220), (252, gy - 276)):
            b += f'<ellipse cx="{cx}" cy="{cy}" rx="14" ry="9" fill="#9a8a3a" {o(3)}/>'
        for x, s in ((92, 1.4), (296, 1.3), (140, 1.0)):
            b += tuft(x, gy - 2, s, '#7cb84e')
        return b
    blobs = [(192, gy - 250, 96)]
    if level >= 2:
        blobs += [(116, gy - 220, 70), (268, gy - 220, 70)]
    if level >= 3:
        blobs += [(140, gy - 312, 72), (246, gy - 312, 72), (192, gy - 332, 64), (88, gy - 276, 52), (296, gy - 276, 52)]
    for cx, cy, r in blobs:
        b += f'<circle cx="{cx}" cy="{cy+8}" r="{r}" fill="{SH}" opacity="0.3"/>'
    for cx, cy, r in blobs:
        b += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#crown)" {o(6)}/>'
    for cx, cy, r in blobs:
        b += f'<circle cx="{cx}" cy="{cy}" r="{r-6}" fill="url(#crown)"/>'
        b += f'<ellipse cx="{cx-r*0.35}" cy="{cy-r*0.4}" rx="{r*0.3}" ry="{r*0.18}" fill="#7cc35a" opacity="0.6"/>'
    if level >= 2:
        for cx, cy in ((150, gy - 240), (230, gy - 270), (112, gy - 200), (270, gy - 210), (196, gy - 206)):
            b += f'<circle cx="{cx}" cy="{cy}" r="9" fill="#ffe39a" {o(2.5)}/><circle cx="{cx-3}" cy="{cy-3}" r="3" fill="#fff" opacity="0.7"/>'
    if level >= 3:
        for cx, cy in ((146, gy - 326), (240, gy - 318), (192, gy - 352), (92, gy - 284), (296, gy - 270)):
            b += f'<circle cx="{cx}" cy="{cy}" r="10" fill="#e1f5fe" {o(2.5)}/><circle cx="{cx-3}" cy="{cy-3}" r="4" fill="#fff" opacity="0.9"/>'
    b += f'<path d="M186,{gy-110} Q192,{gy-124} 198,{gy-110} Q192,{gy-100} 186,{gy-110} Z" fill="#2a1606"/>'
    for x, s in ((100, 1.3), (290, 1.4)):
        b += tuft(x, gy - 2, s)
    return b


def tree_defs():
    return ('<linearGradient id="trunk" x1="0%" y1="0%" x2="100%" y2="0%"><stop offset="0" stop-color="#5a381c"/><stop offset="0.5" stop-color="#7d5230"/><stop offset="1" stop-color="#4a2c14"/></linearGradient>'
            + vgrad('crown', '#56a24a', '#2b6626'))


# ---------------------------------------------------------------- workshop

def workshop(level):
    gy = 235
    b = shadow_ellipse(128, gy + 2, 110, 10)
    if level == 0:
        b += f'<path d="M40,{gy-8} L90,{gy-40} L98,{gy-30} L50,{gy} Z" fill="#a8703a" {o(4)}/>'
        b += f'<path d="M120,{gy} L130,{gy-60} L144,{gy-58} L136,{gy} Z" fill="#6a4020" {o(4)}/>'
        b += f'<path d="M150,{gy-10} L214,{gy-22} L216,{gy-10} L152,{gy} Z" fill="#7a5230" {o(4)}/>'
        b += f'<path d="M166,{gy-30} L200,{gy-30} L194,{gy-20} L172,{gy-20} Z M176,{gy-20} L190,{gy-20} L192,{gy-8} L174,{gy-8} Z" fill="#90a4ae" {o(3)}/>'
        for x, s in ((36, 1.2), (110, 1.1), (226, 1.3), (160, 0.9)):
            b += tuft(x, gy, s)
        return b
    # An open shed: posts, slanted roof, bench and anvil.
    if level >= 2:
        b += f'<rect x="44" y="{gy-120}" width="168" height="120" fill="url(#planks)" {o(5)}/>'
        for x in range(64, 212, 22):
            b += f'<path d="M{x},{gy-118} L{x},{gy-2}" stroke="#6a4020" stroke-width="3"/>'
        # The forge chimney of stone.
        b += f'<rect x="168" y="{gy-190}" width="32" height="80" fill="#9e9e9e" {o(4)}/><rect x="164" y="{gy-198}" width="40" height="12" rx="3" fill="#b0bec5" {o(4)}/>'
        b += f'<rect x="166" y="{gy-64}" width="40" height="40" rx="8" fill="#2a1606" {o(4)}/><ellipse cx="186" cy="{gy-34}" rx="14" ry="8" fill="#e8705a"/><ellipse cx="186" cy="{gy-36}" rx="7" ry="4" fill="#ffd66a"/>'
    b += f'<rect x="48" y="{gy-126}" width="14" height="126" fill="#6a4020" {o(4)}/><rect x="194" y="{gy-106}" width="14" height="106" fill="#6a4020" {o(4)}/>'
    b += f'<path d="M28,{gy-118} L228,{gy-98} L228,{gy-84} L28,{gy-104} Z" fill="#a8703a" {o(5)}/>'
    b += f'<path d="M22,{gy-132} L234,{gy-110} L228,{gy-96} L26,{gy-116} Z" fill="url(#roofW)" {o(5)}/>'
    b += f'<path d="M60,{gy-126} L60,{gy-112} M100,{gy-122} L100,{gy-108} M140,{gy-118} L140,{gy-104} M180,{gy-114} L180,{gy-100}" stroke="#6a4020" stroke-width="3"/>'
    b += f'<rect x="70" y="{gy-52}" width="84" height="12" rx="3" fill="#c9832f" {o(4)}/><path d="M78,{gy-40} L78,{gy} M146,{gy-40} L146,{gy}" {o(5)}/>'
    b += f'<path d="M96,{gy-66} L130,{gy-66} L122,{gy-56} L104,{gy-56} Z" fill="#90a4ae" {o(3)}/>'
    b += f'<path d="M84,{gy-58} L94,{gy-76}" {o(4)}/><rect x="88" y="{gy-84}" width="14" height="9" rx="2" fill="#607d8b" {o(2)}/>'
    if level >= 3:
        b += f'<circle cx="128" cy="{gy-150}" r="22" fill="#f2c252" {o(4)}/>'
        for a in range(0, 360, 45):
            import math
            x = 128 + 27 * math.cos(math.radians(a)); y = gy - 150 + 27 * math.sin(math.radians(a))
            b += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="6" fill="#f2c252" {o(2.5)}/>'
        b += f'<circle cx="128" cy="{gy-150}" r="22" fill="#f2c252"/><circle cx="128" cy="{gy-150}" r="8" fill="#9a6220" {o(2)}/>'
        b += f'<path d="M128,{gy-128} L128,{gy-122}" {o(3)}/>'
        b += f'<path d="M40,{gy-100} L40,{gy-86}" {o(2)}/><rect x="33" y="{gy-86}" width="14" height="18" rx="4" fill="#ffd66a" {o(2.5)}/>'
    for x, s in ((30, 1.0), (230, 1.1)):
        b += tuft(x, gy, s)
    return b


# ---------------------------------------------------------------- market

def market(level):
    gy = 235
    b = shadow_ellipse(144, gy + 2, 126, 10)
    if level == 0:
        b += f'<path d="M60,{gy} L84,{gy-110} L96,{gy-108} L74,{gy} Z" fill="#6a4020" {o(4)}/>'
        b += f'<path d="M84,{gy-108} L230,{gy-40} L224,{gy-26} L80,{gy-92} Z" fill="#e9d3a2" {o(4)}/>'
        b += f'<path d="M110,{gy-84} L132,{gy-74} L126,{gy-62} L104,{gy-72} Z M160,{gy-62} L182,{gy-52} L176,{gy-40} L154,{gy-50} Z" fill="#c0472f"/>'
        b += f'<path d="M180,{gy} L196,{gy-30} L238,{gy-24} L230,{gy} Z" fill="#a8703a" {o(4)}/><path d="M190,{gy-14} L232,{gy-10}" stroke="#6a4020" stroke-width="3"/>'
        for x, s in ((44, 1.3), (140, 1.1), (252, 1.2)):
            b += tuft(x, gy, s)
        return b
    b += f'<rect x="64" y="{gy-150}" width="12" height="150" fill="#6a4020" {o(4)}/><rect x="212" y="{gy-150}" width="12" height="150" fill="#6a4020" {o(4)}/>'
    # Striped awning.
    b += f'<path d="M44,{gy-160} L244,{gy-160} L256,{gy-118} L32,{gy-118} Z" fill="#fff3d6" {o(5)}/>'
    for i in range(0, 8, 2):
        x0 = 44 + i * 25; x1 = x0 + 25
        b += f'<path d="M{x0},{gy-160} L{x1},{gy-160} L{32+(i+1)*28},{gy-118} L{32+i*28},{gy-118} Z" fill="#c0472f"/>'
    b += f'<path d="M44,{gy-160} L244,{gy-160} L256,{gy-118} L32,{gy-118} Z" fill="none" {o(5)}/>'
    b += ''.join(f'<path d="M{32+i*28},{gy-118} Q{46+i*28},{gy-104} {60+i*28},{gy-118}" fill="#{"c0472f" if i%2==0 else "fff3d6"}" {o(3)}/>' for i in range(8))
    # Counter with goods.
    b += f'<rect x="52" y="{gy-64}" width="184" height="64" fill="url(#planksM)" {o(5)}/><rect x="46" y="{gy-72}" width="196" height="12" rx="3" fill="#c9832f" {o(4)}/>'
    b += f'<path d="M100,{gy-64} L100,{gy} M144,{gy-64} L144,{gy} M188,{gy-64} L188,{gy}" stroke="#6a4020" stroke-width="3"/>'
    for cx, c in ((84, '#e8705a'), (100, '#ffe39a'), (92, '#7cc35a'), (196, '#6aa8dc'), (212, '#ba68c8')):
        b += f'<circle cx="{cx}" cy="{gy-82}" r="9" fill="{c}" {o(2.5)}/>'
    b += f'<rect x="130" y="{gy-96}" width="30" height="24" rx="4" fill="#a8703a" {o(3)}/>'
    if level >= 2:
        # Bunting, barrels and a gold coin sign.
        b += f'<path d="M70,{gy-166} Q144,{gy-196} 218,{gy-166}" fill="none" {o(3)}/>'
        for i, c in enumerate(('#56a24a', '#ffe39a', '#4f8fc8', '#e8705a', '#b877d0')):
            x = 86 + i * 29; y = gy - 174 - (6 if i in (1, 2, 3) else 0) - (4 if i == 2 else 0)
            b += f'<path d="M{x-9},{y} L{x+9},{y} L{x},{y+16} Z" fill="{c}" {o(2)}/>'
        b += f'<circle cx="144" cy="{gy-210}" r="20" fill="#f2c252" {o(4)}/><circle cx="144" cy="{gy-210}" r="11" fill="none" stroke="#9a6220" stroke-width="3"/>'
        for x in (254, 20):
            b += f'<rect x="{x}" y="{gy-52}" width="28" height="52" rx="8" fill="#a8703a" {o(4)}/><path d="M{x},{gy-36} L{x+28},{gy-36} M{x},{gy-16} L{x+28},{gy-16}" stroke="#607d8b" stroke-width="3"/>'
    return b


# ---------------------------------------------------------------- farm

def farm(level):
    w, h, gy = 320, 224, 206
    b = shadow_ellipse(160, gy + 2, 148, 12)
    b += f'<path d="M12,{gy} Q160,{gy-40} 308,{gy} Z" fill="#8a6a3a" opacity="0.35"/>'
    if level == 0:
        for x in (30, 70, 250, 290):
            b += f'<path d="M{x},{gy} L{x+4},{gy-40} L{x+14},{gy-38} L{x+12},{gy} Z" fill="#7a5230" {o(3)}/>'
        b += f'<path d="M36,{gy-26} L96,{gy-14} M254,{gy-14} L300,{gy-30}" stroke="#7a5230" stroke-width="6"/>'
        for x, s in ((60, 1.4), (110, 1.2), (150, 1.5), (190, 1.1), (230, 1.4), (280, 1.0)):
            b += tuft(x, gy - 4, s)
        b += stone(130, gy - 6, 22, 12)
        return b
    beds = [(40, gy - 44), (140, gy - 44)] if level < 2 else [(20, gy - 44), (110, gy - 44)]
    if level >= 3:
        # A scarecrow watches the beds from behind.
        b += f'<path d="M100,{gy-48} L100,{gy-150}" {o(5)}/><path d="M70,{gy-120} L130,{gy-120}" {o(5)}/>'
        b += f'<path d="M86,{gy-128} L114,{gy-128} L120,{gy-84} L80,{gy-84} Z" fill="#4f8fc8" {o(3)}/><circle cx="100" cy="{gy-146}" r="14" fill="#e7cd96" {o(3)}/>'
        b += f'<path d="M82,{gy-156} L118,{gy-156} L110,{gy-172} L90,{gy-172} Z" fill="#a8703a" {o(3)}/><circle cx="95" cy="{gy-148}" r="2" fill="{INK}"/><circle cx="105" cy="{gy-148}" r="2" fill="{INK}"/>'
    for x, y in beds:
        b += f'<rect x="{x}" y="{y}" width="84" height="36" rx="10" fill="#7a5230" {o(4)}/>'
        b += f'<path d="M{x+8},{y+12} L{x+76},{y+12} M{x+8},{y+24} L{x+76},{y+24}" stroke="#5a381c" stroke-width="3"/>'
        for i in range(4):
            cx = x + 14 + i * 19
            b += f'<path d="M{cx},{y+10} Q{cx-8},{y-6} {cx-2},{y-14} Q{cx},{y-4} {cx},{y+10} Q{cx+6},{y-10} {cx+10},{y-12} Q{cx+6},{y} {cx},{y+10} Z" fill="#56a24a" {o(2)}/>'
            if level >= 3:
                b += f'<circle cx="{cx+1}" cy="{y-8}" r="5" fill="#e8705a" {o(2)}/>'
    # A low fence in front.
    for x in range(14, 310, 30):
        b += f'<path d="M{x},{gy+2} L{x},{gy-22} L{x+5},{gy-28} L{x+10},{gy-22} L{x+10},{gy+2} Z" fill="#c9832f" {o(2.5)}/>'
    b += f'<path d="M10,{gy-14} L312,{gy-14}" stroke="#8a5527" stroke-width="5"/>'
    if level >= 2:
        # A small barn.
        bx = 226
        if True:
            b += f'<rect x="{bx}" y="{gy-128}" width="80" height="86" fill="#c0472f" {o(4)}/><path d="M{bx-8},{gy-122} L{bx+40},{gy-170} L{bx+88},{gy-122} Z" fill="#8a2c1a" {o(4)}/>'
            b += f'<rect x="{bx+24}" y="{gy-88}" width="32" height="46" fill="#fff3d6" {o(3)}/><path d="M{bx+24},{gy-88} L{bx+56},{gy-42} M{bx+56},{gy-88} L{bx+24},{gy-42}" stroke="#c0472f" stroke-width="3"/>'
    if level >= 3:
        # Gold on the barn: a weathervane and trim.
        b += f'<path d="M218,{gy-122} L266,{gy-170} L314,{gy-122}" fill="none" stroke="#f2c252" stroke-width="4"/>'
        b += f'<path d="M266,{gy-170} L266,{gy-196}" {o(3)}/><path d="M266,{gy-194} L286,{gy-188} L266,{gy-182} Z" fill="#f2c252" {o(2)}/>'
    return b


# ---------------------------------------------------------------- wall

def wall(level):
    w, h, gy = 640, 200, 184
    b = shadow_ellipse(320, gy + 4, 300, 12)
    if level == 0:
        for x, hh, lean in ((60, 50, -6), (120, 34, 8), (250, 60, 0), (420, 40, -10), (520, 56, 6), (590, 30, 0)):
            b += f'<path d="M{x},{gy} L{x+lean},{gy-hh} L{x+14+lean},{gy-hh-8} L{x+22},{gy} Z" fill="#7a5230" {o(4)}/>'
        for x, s in ((30, 1.3), (180, 1.4), (330, 1.2), (470, 1.5), (620, 1.2)):
            b += tuft(x, gy, s)
        b += stone(200, gy - 6, 30, 16) + stone(370, gy - 6, 24, 14, '#b0bec5')
        return b
    stake_top = gy - 116
    if level >= 2:
        b += f'<rect x="16" y="{gy-40}" width="608" height="40" rx="8" fill="#9e9e9e" {o(4)}/>'
        for x in range(40, 620, 56):
            b += f'<path d="M{x},{gy-40} L{x},{gy}" stroke="#607d8b" stroke-width="3"/>'
        b += f'<path d="M20,{gy-20} L620,{gy-20}" stroke="#607d8b" stroke-width="3"/>'
    base = gy - 40 if level >= 2 else gy
    for x in range(24, 616, 34):
        if 284 < x < 352:
            continue
        b += f'<path d="M{x},{base} L{x},{stake_top+14} L{x+14},{stake_top} L{x+28},{stake_top+14} L{x+28},{base} Z" fill="url(#stake)" {o(4)}/>'
    b += f'<path d="M20,{gy-96} L284,{gy-96} M352,{gy-96} L620,{gy-96}" stroke="#6a4020" stroke-width="7"/>'
    if level >= 3:
        b += f'<path d="M20,{gy-64} L284,{gy-64} M352,{gy-64} L620,{gy-64}" stroke="#607d8b" stroke-width="6"/>'
        for tx in (8, 576):
            b += f'<rect x="{tx}" y="{gy-146}" width="56" height="146" fill="url(#stake)" {o(5)}/>'
            b += f'<path d="M{tx-6},{gy-144} L{tx+28},{gy-172} L{tx+62},{gy-144} Z" fill="#8a2c1a" {o(4)}/>'
            b += f'<rect x="{tx+18}" y="{gy-124}" width="20" height="26" rx="6" fill="#2a1606" {o(3)}/>'
    # The gate posts.
    b += f'<rect x="284" y="{gy-134}" width="16" height="134" fill="#6a4020" {o(4)}/><rect x="340" y="{gy-134}" width="16" height="134" fill="#6a4020" {o(4)}/>'
    if level >= 4:
        b += f'<path d="M300,{gy-4} L300,{gy-110} L320,{gy-118} L320,{gy-4} Z M340,{gy-4} L340,{gy-110} L320,{gy-118} L320,{gy-4} Z" fill="#a8703a" {o(4)}/>'
        b += f'<path d="M300,{gy-80} L340,{gy-80} M300,{gy-30} L340,{gy-30}" stroke="#f2c252" stroke-width="5"/>'
        for tx in (20, 588):
            b += f'<path d="M{tx+16},{gy-150} Q{tx+16},{gy-160} {tx+28},{gy-164} Q{tx+40},{gy-160} {tx+40},{gy-150} Z" fill="#f2c252" {o(2.5)}/>'
        b += f'<circle cx="292" cy="{gy-140}" r="8" fill="#ffe39a" {o(2.5)}/><circle cx="348" cy="{gy-140}" r="8" fill="#ffe39a" {o(2.5)}/>'
    return b


def wall_defs():
    return vgrad('stake', '#c9832f', '#7a5230')


MAXIMA = {'FINDERS': 4, 'BARRACKS': 4, 'SCOUTS': 4, 'PRINCESS': 3, 'TREE': 3, 'WORKSHOP': 3, 'MARKET': 2,
          'FARM': 3, 'WALL': 4}


def buildings():
    for name in ('FINDERS', 'BARRACKS', 'SCOUTS', 'PRINCESS'):
        for l in range(MAXIMA[name] + 1):
            write(f'Buildings/{name}/Level{l}', 256, 256, house(name, l), house_defs(name))
        write(f'Buildings/{name}/Windows', 256, 256, house_windows())
        write(f'Buildings/{name}/Smoke', 256, 256, chimney_smoke(180, 26))
    for l in range(4):
        write(f'Buildings/TREE/Level{l}', 384, 448, tree(l), tree_defs())
    for l in range(4):
        write(f'Buildings/WORKSHOP/Level{l}', 256, 256, workshop(l), vgrad('planks', '#a8703a', '#6a4020') + vgrad('roofW', '#7a5230', '#5a3512'))
    write('Buildings/WORKSHOP/Smoke', 256, 256, chimney_smoke(186, 24))
    for l in range(3):
        write(f'Buildings/MARKET/Level{l}', 288, 256, market(l), vgrad('planksM', '#c9832f', '#8a5527'))
    for l in range(4):
        write(f'Buildings/FARM/Level{l}', 320, 224, farm(l))
    for l in range(5):
        write(f'Buildings/WALL/Level{l}', 640, 200, wall(l), wall_defs())


if __name__ == '__main__':
    buildings()


# ---------------------------------------------------------------- faces

FACES = {
    # fur, fur dark, ear inner, hat
    'FINDER': ('#9ccf6e', '#5f9a3e', '#f6dfb0', 'cap'),
    'WARRIOR': ('#c9832f', '#8a5527', '#f6dfb0', 'helmet'),
    'SCOUT': ('#e08a4a', '#a3502a', '#fdf4dc', 'hood'),
    'PRINCESS': ('#e6a8d8', '#b06aa0', '#fdf4dc', 'tiara'),
}


def face(kind, dead):
    fur, dark, inner, hat = FACES[kind]
    if dead:
        fur, dark, inner = '#b0bec5', '#78909c', '#e1f5fe'
    s = 160
    b = f'<ellipse cx="80" cy="150" rx="54" ry="8" fill="#000" opacity="0.2"/>'
    # Ears, head, muzzle.
    b += f'<path d="M34,70 L6,40 L44,52 Z" fill="{fur}" {o(4)}/><path d="M30,64 L16,46 L40,56 Z" fill="{inner}"/>'
    b += f'<path d="M126,70 L154,40 L116,52 Z" fill="{fur}" {o(4)}/><path d="M130,64 L144,46 L120,56 Z" fill="{inner}"/>'
    b += f'<ellipse cx="80" cy="88" rx="54" ry="56" fill="{SH}" opacity="0.3" transform="translate(0,5)"/>'
    b += f'<ellipse cx="80" cy="88" rx="54" ry="56" fill="{fur}" {o(5)}/>'
    b += f'<ellipse cx="62" cy="60" rx="18" ry="10" fill="#fff" opacity="0.3"/>'
    b += f'<ellipse cx="80" cy="110" rx="30" ry="22" fill="{inner}" {o(3)}/>'
    b += f'<ellipse cx="80" cy="100" rx="10" ry="7" fill="{dark}" {o(2.5)}/>'
    if dead:
        b += f'<path d="M50,78 Q60,86 70,78 M90,78 Q100,86 110,78" fill="none" {o(4)}/>'
        b += f'<path d="M68,122 Q80,116 92,122" fill="none" {o(3.5)}/>'
    else:
        for x in (60, 100):
            b += f'<ellipse cx="{x}" cy="80" rx="10" ry="12" fill="#fff" {o(3)}/><circle cx="{x+2}" cy="82" r="6" fill="{INK}"/><circle cx="{x+4}" cy="79" r="2" fill="#fff"/>'
        b += f'<path d="M64,118 Q80,132 96,118" fill="none" {o(3.5)}/>'
        b += f'<ellipse cx="46" cy="104" rx="8" ry="5" fill="#e8705a" opacity="0.35"/><ellipse cx="114" cy="104" rx="8" ry="5" fill="#e8705a" opacity="0.35"/>'
    if hat == 'cap':
        b += f'<path d="M36,54 Q80,10 124,54 Q80,40 36,54 Z" fill="#2b6626" {o(4)}/><path d="M110,48 L140,56 L112,58 Z" fill="#2b6626" {o(3)}/>'
    elif hat == 'helmet':
        b += f'<path d="M30,60 Q80,0 130,60 Z" fill="#90a4ae" {o(4)}/><path d="M30,60 L130,60" {o(5)}/><path d="M40,44 L22,20 L50,36 Z M120,44 L138,20 L110,36 Z" fill="#fff3d6" {o(3)}/>'
    elif hat == 'hood':
        b += f'<path d="M28,76 Q24,20 80,18 Q136,20 132,76 Q118,40 80,38 Q42,40 28,76 Z" fill="#2f6a29" {o(4)}/>'
    else:
        b += f'<path d="M52,42 L52,24 L64,34 L80,14 L96,34 L108,24 L108,42 Z" fill="#ffe39a" {o(3)}/><circle cx="80" cy="30" r="4" fill="#ba68c8"/>'
    if dead:
        b += f'<ellipse cx="80" cy="14" rx="30" ry="8" fill="none" stroke="#ffe39a" stroke-width="5"/>'
    return b


def faces():
    for kind in FACES:
        write(f'Vorlins/{kind}/Face', 160, 160, face(kind, False))
        write(f'Vorlins/{kind}/FaceDead', 160, 160, face(kind, True))


# ---------------------------------------------------------------- interface

def panel(w, h, fill_a, fill_b, rim='#7a5230', r=28):
    return (f'<rect x="6" y="10" width="{w-12}" height="{h-14}" rx="{r}" fill="{SH}" opacity="0.35"/>'
            f'<rect x="6" y="6" width="{w-12}" height="{h-14}" rx="{r}" fill="url(#p)" stroke="{rim}" stroke-width="8"/>'
            f'<rect x="18" y="18" width="{w-36}" height="{h-38}" rx="{r-10}" fill="none" stroke="#d2b98a" stroke-width="3" stroke-dasharray="12 8"/>'), vgrad('p', fill_a, fill_b)


def badge_level(level):
    b = ('<circle cx="38" cy="41" r="34" fill="#2a1606" opacity="0.35"/>'
         '<circle cx="38" cy="38" r="34" fill="url(#gold)" stroke="#9a6220" stroke-width="4"/>'
         '<circle cx="38" cy="38" r="25" fill="url(#wood)" stroke="#5a3512" stroke-width="3"/>')
    # Stars for the level: none for a ruin.
    import math
    spots = {0: [], 1: [(38, 38)], 2: [(28, 38), (48, 38)], 3: [(38, 28), (28, 46), (48, 46)],
             4: [(28, 28), (48, 28), (28, 48), (48, 48)]}[level]
    r = 11 if level == 1 else 8
    for cx, cy in spots:
        pts = []
        for i in range(10):
            a = math.radians(-90 + i * 36); rr = r if i % 2 == 0 else r * 0.45
            pts.append(f'{cx + rr*math.cos(a):.1f},{cy + rr*math.sin(a):.1f}')
        b += f'<polygon points="{" ".join(pts)}" fill="#ffe39a" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>'
    if level == 0:
        b += '<path d="M26,50 Q38,22 50,50" fill="none" stroke="#7cb84e" stroke-width="4" stroke-linecap="round"/><path d="M38,34 Q30,26 34,18 Q42,24 38,34 Z" fill="#7cb84e"/>'
    return b, vgrad('gold', '#ffe39a', '#e0a947') + vgrad('wood', '#a8703a', '#6a4020')


def perk_level(level):
    # The level a perk asks for, small enough for a slot's corner: a sprout for none, else a pip
    # a level (stars would blur at this size).
    b = ('<circle cx="13" cy="14.5" r="11.5" fill="#2a1606" opacity="0.35"/>'
         '<circle cx="13" cy="13" r="11.5" fill="url(#g)" stroke="#9a6220" stroke-width="1.5"/>'
         '<circle cx="13" cy="13" r="8.5" fill="#7a5230" stroke="#5a3512" stroke-width="1"/>')
    pips = {0: [], 1: [(13, 13)], 2: [(9.5, 13), (16.5, 13)], 3: [(13, 9.5), (9.5, 15.5), (16.5, 15.5)],
            4: [(9.5, 9.5), (16.5, 9.5), (9.5, 16.5), (16.5, 16.5)]}[level]
    for cx, cy in pips:
        b += f'<circle cx="{cx}" cy="{cy}" r="2.6" fill="#ffe39a" stroke="{INK}" stroke-width="0.8"/>'
    if level == 0:
        b += ('<path d="M9,18 Q13,8 17,18" fill="none" stroke="#7cb84e" stroke-width="1.8" stroke-linecap="round"/>'
              '<path d="M13,12 Q10,9 11.5,6 Q15,8.5 13,12 Z" fill="#7cb84e"/>')
    return b, vgrad('g', '#ffe39a', '#e0a947')


def perk_slot():
    return ('<rect x="3" y="6" width="54" height="52" rx="14" fill="#2a1606" opacity="0.3"/>'
            '<rect x="3" y="3" width="54" height="52" rx="14" fill="url(#p)" stroke="#7a5230" stroke-width="3"/>'
            '<rect x="8" y="8" width="44" height="42" rx="10" fill="none" stroke="#d2b98a" stroke-width="1.5" stroke-dasharray="6 4"/>'), vgrad('p', '#fdf4dc', '#e9d3a2')


def button(w, h, a, b_, rim):
    return (f'<rect x="4" y="10" width="{w-8}" height="{h-12}" rx="{(h-12)/2}" fill="{SH}" opacity="0.35"/>'
            f'<rect x="4" y="4" width="{w-8}" height="{h-12}" rx="{(h-12)/2}" fill="url(#f)" stroke="{rim}" stroke-width="5"/>'
            f'<rect x="22" y="10" width="{w-44}" height="{(h-12)/3}" rx="{(h-12)/6}" fill="#fff2c4" opacity="0.45"/>'), vgrad('f', a, b_)


def background():
    w, h = 1712, 963
    d = (vgrad('sky', '#8fcbe2', '#f6e9b8') + vgrad('hill', '#8fbf6a', '#5f9a3e') + vgrad('meadow', '#9ccf6e', '#6fae55')
         + vgrad('path', '#e7cd96', '#c9a36b'))
    b = f'<rect width="{w}" height="{h}" fill="url(#sky)"/>'
    b += '<circle cx="1360" cy="150" r="70" fill="#fff7cc" opacity="0.8"/>'
    for cx, cy, s in ((300, 120, 1.0), (820, 90, 0.8), (1500, 220, 0.7)):
        b += ''.join(f'<ellipse cx="{cx+dx*s}" cy="{cy+dy*s}" rx="{rx*s}" ry="{ry*s}" fill="#fff" opacity="0.8"/>'
                     for dx, dy, rx, ry in ((0, 0, 70, 26), (50, -18, 50, 30), (-50, 6, 46, 20)))
    b += '<path d="M0,330 Q220,230 460,300 Q700,360 940,270 Q1200,190 1460,280 Q1600,320 1712,280 L1712,963 L0,963 Z" fill="#a3c9bf"/>'
    # A line of distant forest.
    for i in range(0, 1712, 46):
        y = 320 + 18 * ((i // 46) % 3)
        b += f'<path d="M{i},{y+60} L{i+23},{y-10} L{i+46},{y+60} Z" fill="#4b8a3f" opacity="0.75"/>'
    b += '<path d="M0,400 Q300,330 620,380 Q900,420 1180,360 Q1460,310 1712,370 L1712,963 L0,963 Z" fill="url(#hill)"/>'
    b += '<path d="M0,470 Q400,420 856,450 Q1300,480 1712,440 L1712,963 L0,963 Z" fill="url(#meadow)"/>'
    # The paths that join the buildings round the Tree.
    b += '<ellipse cx="856" cy="640" rx="330" ry="110" fill="url(#path)" opacity="0.8"/>'
    b += '<path d="M856,963 Q830,820 856,700 L900,700 Q900,820 960,963 Z" fill="url(#path)" opacity="0.8"/>'
    b += '<path d="M560,640 Q380,600 250,560 L260,540 Q400,580 570,610 Z" fill="url(#path)" opacity="0.7"/>'
    b += '<path d="M1150,640 Q1330,600 1460,560 L1450,540 Q1310,580 1140,610 Z" fill="url(#path)" opacity="0.7"/>'
    for x, y, s in ((120, 620, 1.6), (380, 760, 1.3), (700, 900, 1.5), (1180, 880, 1.4), (1560, 700, 1.6), (1620, 900, 1.2),
                    (90, 880, 1.4), (1320, 760, 1.2), (560, 820, 1.1)):
        b += tuft(x, y, s, '#5f9a3e')
    for x, y, c in ((200, 700, '#fff3d6'), (1500, 820, '#e8705a'), (640, 760, '#ffe39a'), (1080, 930, '#fff3d6'), (300, 900, '#ba68c8')):
        b += f'<circle cx="{x}" cy="{y}" r="6" fill="{c}"/><circle cx="{x}" cy="{y}" r="2" fill="#f2c252"/>'
    return b, d


def interface():
    b, d = background()
    write('UI/Village/Background', 1712, 963, b, d)
    for l in range(5):
        b, d = badge_level(l)
        write(f'UI/Village/Level{l}', 76, 80, b, d)
    for l in range(5):
        b, d = perk_level(l)
        write(f'UI/Village/PerkLevel{l}', 26, 26, b, d)
    b, d = perk_slot()
    write('UI/Village/PerkSlot', 60, 60, b, d)
    write('UI/Village/Attention', 52, 52,
          '<circle cx="26" cy="29" r="22" fill="#2a1606" opacity="0.35"/><circle cx="26" cy="26" r="22" fill="url(#r)" stroke="#fff3d6" stroke-width="4"/>'
          '<rect x="22" y="12" width="8" height="18" rx="4" fill="#fff3d6"/><circle cx="26" cy="37" r="4.5" fill="#fff3d6"/>',
          vgrad('r', '#e8705a', '#a3311f'))
    b, d = panel(300, 300, '#fdf4dc', '#f0d9a6')
    write('UI/Village/Plate', 300, 300, b, d)
    b, d = panel(230, 290, '#fdf4dc', '#e9d3a2', '#a8703a', 24)
    write('UI/Village/Card', 230, 290, b, d)
    b, d = panel(200, 200, '#f3e3c0', '#e9d3a2', '#7a5230', 40)
    write('UI/Village/Portrait', 200, 200, b, d)
    b, d = panel(344, 118, '#a8703a', '#6a4020', '#5a3512', 26)
    write('UI/Village/CellsBar', 344, 118, b, d)
    b, d = panel(540, 236, '#f3e3c0', '#e9d3a2', '#a8703a', 30)
    write('UI/Village/BagBg', 540, 236, b, d)
    b, d = panel(540, 236, '#dcebc8', '#b7d69a', '#5f9a3e', 30)
    write('UI/Village/PanelOut', 540, 236, b, d)
    b, d = panel(540, 236, '#6b5a6e', '#3f3448', '#2a1606', 30)
    write('UI/Village/PanelDead', 540, 236, b, d)
    write('UI/Village/Arrow', 64, 48, f'<path d="M6,18 L36,18 L36,6 L60,24 L36,42 L36,30 L6,30 Z" fill="#f2c252" {o(4)}/>')
    b, d = button(250, 70, '#7cc35a', '#3d7f2c', '#214700')
    write('UI/Village/ButtonUpgrade', 250, 70, b, d)
    b, d = button(250, 70, '#bdbdbd', '#8a8a8a', '#5a5a5a')
    write('UI/Village/ButtonUpgradeInactive', 250, 70, b, d)
    write('UI/Village/Effect', 22, 22, f'<circle cx="11" cy="11" r="9" fill="#ba68c8" {o(2)}/><circle cx="8" cy="8" r="3" fill="#fff" opacity="0.6"/>')
    write('UI/Village/Bubble', 80, 70, f'<path d="M10,8 L70,8 Q76,8 76,14 L76,46 Q76,52 70,52 L30,52 L14,66 L18,52 L10,52 Q4,52 4,46 L4,14 Q4,8 10,8 Z" fill="#fff3d6" {o(3)}/>')
    write('UI/House/MoodGood', 44, 44, f'<circle cx="22" cy="22" r="18" fill="#7cc35a" {o(2.5)}/><path d="M13,25 Q22,34 31,25" fill="none" {o(3)}/><circle cx="16" cy="17" r="2.5" fill="{INK}"/><circle cx="28" cy="17" r="2.5" fill="{INK}"/>')
    write('UI/House/MoodGarbage', 44, 44, f'<circle cx="22" cy="22" r="18" fill="#e7cd96" {o(2.5)}/><path d="M13,28 L31,28" {o(3)}/><circle cx="16" cy="17" r="2.5" fill="{INK}"/><circle cx="28" cy="17" r="2.5" fill="{INK}"/>')
    write('UI/House/MoodBad', 44, 44, f'<circle cx="22" cy="22" r="18" fill="#e8705a" {o(2.5)}/><path d="M13,31 Q22,22 31,31" fill="none" {o(3)}/><circle cx="16" cy="17" r="2.5" fill="{INK}"/><circle cx="28" cy="17" r="2.5" fill="{INK}"/>')


if __name__ == '__main__':
    faces()
    interface()
