#!/usr/bin/env python3
"""Writes the enemies' and dens' pictures: every enemy kind's figure (still picture, four walk
frames, four death frames, three win frames, and the stump's three throw frames), its grenade,
the seven dens, and the marks over the figures (badge, chain, frozen mark, wish bubble).
One master drawing per kind; the frames pose it (legs, tilt, bounce, eyes). Run from the
repository root: python3 tools/art/enemy_art.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from village_art import INK, SH, o, write  # noqa: E402  (the shared palette, outline and writer)


def ell(cx, cy, rx, ry, fill, sw=2.5, extra=''):
    return f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{fill}" {o(sw)} {extra}/>'


def circ(cx, cy, r, fill, sw=2.5):
    return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="{fill}" {o(sw)}/>'


def path(d, fill='none', sw=2.5, extra=''):
    return f'<path d="{d}" fill="{fill}" {o(sw)} {extra}/>'


def hi(cx, cy, rx, ry, op=0.35):
    return f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="#ffffff" opacity="{op}"/>'


def contact(cx=60, rx=30):
    return f'<ellipse cx="{cx}" cy="109" rx="{rx}" ry="5" fill="#000000" opacity="0.25"/>'


def eye(cx, cy, r, style, look=-1):
    """An eye looking left (the figures face left): open, closed, happy or x."""
    if style == 'x':
        d = r * 0.8
        return path(f'M{cx-d:.1f},{cy-d:.1f} L{cx+d:.1f},{cy+d:.1f} M{cx+d:.1f},{cy-d:.1f} L{cx-d:.1f},{cy+d:.1f}', sw=2)
    if style == 'closed':
        return path(f'M{cx-r:.1f},{cy:.1f} Q{cx:.1f},{cy+r*0.7:.1f} {cx+r:.1f},{cy:.1f}', sw=2)
    if style == 'happy':
        return path(f'M{cx-r:.1f},{cy+r*0.3:.1f} Q{cx:.1f},{cy-r*0.9:.1f} {cx+r:.1f},{cy+r*0.3:.1f}', sw=2)
    return (f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="#fff3d6" {o(1.5)}/>'
            f'<circle cx="{cx+look*r*0.3:.1f}" cy="{cy+r*0.1:.1f}" r="{r*0.5:.1f}" fill="{INK}"/>'
            f'<circle cx="{cx+look*r*0.45:.1f}" cy="{cy-r*0.25:.1f}" r="{r*0.18:.1f}" fill="#ffffff"/>')


# ------------------------------------------------------------------ poses

class Pose:
    def __init__(self, phase=0, dy=0, rot=0, sy=1.0, eyes='open', arms='down', sparkle=False, dizzy=False):
        self.phase, self.dy, self.rot, self.sy = phase, dy, rot, sy
        self.eyes, self.arms, self.sparkle, self.dizzy = eyes, arms, sparkle, dizzy

    def swing(self, k=1.0):
        # -1, 0, 1, 0 over the four walk frames.
        return [0, 1, 0, -1][self.phase % 4] * k


MAIN = Pose()
MOVES = [Pose(phase=i, dy=(-2 if i % 2 else 0), rot=(2 if i == 1 else -2 if i == 3 else 0)) for i in range(4)]
DIES = [Pose(rot=8, eyes='closed'), Pose(rot=-22, dy=4, eyes='closed'), Pose(rot=-48, dy=10, sy=0.92, eyes='x'),
        Pose(rot=-70, dy=16, sy=0.85, eyes='x', dizzy=True)]
WINS = [Pose(dy=-6, eyes='happy', arms='up'), Pose(dy=-12, eyes='happy', arms='up', sparkle=True),
        Pose(dy=-2, sy=0.94, eyes='happy', arms='up', sparkle=True)]
RANGES = [Pose(arms='back'), Pose(arms='up'), Pose(arms='throw')]


def posed(body, pose, pivot=(60, 100)):
    # A fall turns about the body's middle, so the figure stays in its box as it goes down.
    px, py = (pivot[0], pivot[1] - 28) if pose.rot < 0 else pivot
    t = f'translate(0,{pose.dy}) rotate({pose.rot} {px} {py}) translate({px},{py}) scale(1,{pose.sy}) translate({-px},{-py})'
    extra = ''
    if pose.sparkle:
        for (x, y, r) in ((20, 24, 5), (98, 18, 4), (104, 48, 3)):
            extra += (f'<path d="M{x},{y-r*2} L{x+r*0.5},{y-r*0.5} L{x+r*2},{y} L{x+r*0.5},{y+r*0.5} L{x},{y+r*2} '
                      f'L{x-r*0.5},{y+r*0.5} L{x-r*2},{y} L{x-r*0.5},{y-r*0.5} Z" fill="#ffe39a" {o(1.2)}/>')
    if pose.dizzy:
        for i, (x, y) in enumerate(((34, 30), (52, 20), (72, 26))):
            extra += f'<circle cx="{x}" cy="{y}" r="3.5" fill="#f2c252" {o(1.2)}/>'
    shrink = 1.0 - abs(pose.dy) / 60.0
    shadow = f'<ellipse cx="60" cy="109" rx="{30*shrink:.1f}" ry="5" fill="#000000" opacity="0.25"/>'
    return shadow + f'<g transform="{t}">{body}</g>' + extra


# ------------------------------------------------------------------ bugs and spiders

def ant(p):
    c, dark = '#b8452a', '#7a2a18'
    legs = ''
    for i, x in enumerate((48, 58, 68)):
        s = p.swing(5) * (1 if i % 2 == 0 else -1)
        legs += path(f'M{x},84 L{x-8+s:.1f},94 L{x-12+s:.1f},106', sw=3)
        legs += path(f'M{x+2},84 L{x+10-s:.1f},94 L{x+8-s:.1f},106', sw=3)
    body = legs
    body += ell(86, 80, 20, 15, dark) + hi(80, 73, 7, 4)
    body += ell(60, 82, 11, 9, c)
    body += ell(36, 74, 15, 14, c) + hi(31, 67, 5, 3)
    body += path('M30,62 Q24,44 14,42', sw=2.5) + path('M38,61 Q38,44 30,38', sw=2.5)
    body += circ(14, 42, 3, dark, 1.5) + circ(30, 38, 3, dark, 1.5)
    body += eye(30, 72, 5, p.eyes)
    body += path('M22,82 L28,80', sw=2)
    return posed(body, p)


def spider_body(p, c, dark, mark, scale=1.0, spots=None, stripes=False, legLen=1.0):
    legs = ''
    for i in range(4):
        s = p.swing(4) * (1 if i % 2 == 0 else -1)
        x0 = 50 + i * 7
        reach = (14 + i * 4) * legLen
        legs += path(f'M{x0},76 Q{x0-reach*0.6:.1f},{50-i*2} {x0-reach+s:.1f},{104}', sw=3.2)
        legs += path(f'M{x0+4},76 Q{x0+reach*0.8:.1f},{52-i*2} {x0+reach*1.1-s:.1f},{104}', sw=3.2)
    body = legs
    body += ell(76, 70, 26, 22, c) + hi(68, 58, 10, 6)
    if spots:
        for (x, y, r) in spots:
            body += f'<circle cx="{x}" cy="{y}" r="{r}" fill="{mark}"/>'
    if stripes:
        body += f'<path d="M70,50 Q80,70 70,90" fill="none" stroke="{mark}" stroke-width="4" stroke-linecap="round"/>'
        body += f'<path d="M84,50 Q94,70 84,90" fill="none" stroke="{mark}" stroke-width="4" stroke-linecap="round"/>'
    body += ell(44, 78, 15, 13, dark)
    body += eye(38, 74, 4.5, p.eyes) + eye(48, 72, 4.5, p.eyes)
    body += path('M34,86 L30,92 M42,88 L42,94', sw=2.5)
    if scale != 1.0:
        return posed(f'<g transform="translate(60,106) scale({scale}) translate(-60,-106)">{body}</g>', p)
    return posed(body, p)


def spider(p):
    return spider_body(p, '#5e3b73', '#3e2550', '#c9a2ff', spots=((74, 62, 4), (84, 72, 3), (70, 78, 3)))


def snow_spider(p):
    return spider_body(p, '#e1f5fe', '#90a4ae', '#4fc3f7', scale=1.22, spots=((72, 58, 5), (86, 70, 4), (70, 80, 4), (80, 84, 3)))


def snow_spider_little(p):
    return spider_body(p, '#b3e0f2', '#607d8b', '#fafafa', scale=0.72, spots=((76, 64, 5),))


def snow_spider_runner(p):
    return spider_body(p, '#b0bec5', '#546e7a', '#e1f5fe', scale=0.98, stripes=True, legLen=1.25)


def scorpion_body(p, c, dark, scale=1.0, crown=False):
    legs = ''
    for i, x in enumerate((56, 66, 76)):
        s = p.swing(4) * (1 if i % 2 == 0 else -1)
        legs += path(f'M{x},86 L{x-6+s:.1f},98 L{x-8+s:.1f},106', sw=3)
        legs += path(f'M{x+4},86 L{x+10-s:.1f},98 L{x+10-s:.1f},106', sw=3)
    body = legs
    # The tail arches over the back, its sting pointing ahead.
    sting = -6 if p.arms == 'up' else 0
    body += path(f'M88,82 Q112,72 104,46 Q98,26 78,{26+sting} Q70,{28+sting} 68,{36+sting}', sw=9, extra='')
    body += f'<path d="M88,82 Q112,72 104,46 Q98,26 78,{26+sting} Q70,{28+sting} 68,{36+sting}" fill="none" stroke="{c}" stroke-width="5" stroke-linecap="round"/>'
    body += path(f'M68,{36+sting} L60,{44+sting} L70,{42+sting} Z', fill=dark, sw=2)
    body += ell(70, 84, 24, 13, c) + hi(62, 78, 9, 4)
    for x in (62, 72, 82):
        body += path(f'M{x},73 L{x},95', sw=1.5)
    # Claws.
    cl = p.swing(3)
    body += path(f'M50,84 Q36,80 28,{72+cl:.1f}', sw=4)
    body += ell(22, 70 + cl, 9, 7, c) + path(f'M15,{66+cl:.1f} L24,{70+cl:.1f} L15,{74+cl:.1f}', sw=2)
    body += ell(44, 84, 11, 10, dark)
    body += eye(40, 80, 4, p.eyes) + eye(48, 78, 4, p.eyes)
    if crown:
        body += path('M34,70 L36,58 L42,66 L46,56 L50,66 L56,58 L56,70 Z', fill='#f2c252', sw=2)
        body += '<circle cx="46" cy="64" r="2.5" fill="#c62828"/>'
    if scale != 1.0:
        return posed(f'<g transform="translate(60,106) scale({scale}) translate(-60,-106)">{body}</g>', p)
    return posed(body, p)


def scorpion(p):
    return scorpion_body(p, '#d9903a', '#9a5a20')


def scorpion_king(p):
    return scorpion_body(p, '#b8452a', '#6e2414', scale=1.18, crown=True)


def bee(p):
    flap = [0, -18, 0, 14][p.phase % 4]
    hover = 58
    body = ''
    body += f'<g transform="rotate({flap} 62 {hover-10})">' + ell(70, hover - 26, 13, 20, '#e1f5fe', 2, 'opacity="0.85"') + '</g>'
    body += f'<g transform="rotate({-flap} 58 {hover-10})">' + ell(54, hover - 24, 11, 17, '#e1f5fe', 2, 'opacity="0.85"') + '</g>'
    body += ell(68, hover, 22, 17, '#f2c252') + hi(62, hover - 9, 8, 4)
    for x in (62, 72, 82):
        body += f'<path d="M{x},{hover-15} Q{x+3},{hover} {x},{hover+15}" fill="none" stroke="{INK}" stroke-width="5"/>'
    body += path(f'M90,{hover} L98,{hover+3} L90,{hover+6}', fill=INK, sw=1.5)
    body += ell(42, hover - 2, 13, 12, '#3b2410', 2)
    body += eye(38, hover - 4, 4.5, p.eyes)
    body += path(f'M36,{hover-13} Q30,{hover-24} 24,{hover-26}', sw=2) + circ(24, hover - 26, 2.5, INK, 1)
    dl = p.swing(3)
    body += path(f'M58,{hover+14} L{54+dl},{hover+24} M68,{hover+16} L{66-dl},{hover+26}', sw=2.5)
    return posed(body, p, pivot=(60, hover + 10))


def slug(p):
    stretch = p.swing(4)
    c, dark = '#8ccf62', '#3d7f2c'
    body = f'<ellipse cx="64" cy="104" rx="34" ry="5" fill="#7cc35a" opacity="0.35"/>'
    body += path(f'M{28-stretch},100 Q{26-stretch},78 {44-stretch},74 Q62,68 82,84 Q98,96 {100+stretch},102 Z', fill=c)
    body += hi(50, 80, 10, 4)
    for x in (56, 68, 80):
        body += f'<circle cx="{x}" cy="92" r="3" fill="{dark}" opacity="0.6"/>'
    sx = 36 - stretch
    body += path(f'M{sx+4},76 Q{sx},62 {sx-4},54', sw=3) + path(f'M{sx+10},74 Q{sx+10},60 {sx+8},52', sw=3)
    body += eye(sx - 4, 52, 4.5, p.eyes) + eye(sx + 8, 50, 4.5, p.eyes)
    body += path(f'M{sx-2},90 Q{sx+4},94 {sx+10},90', sw=2)
    return posed(body, p)


def stump(p):
    body = ''
    s = p.swing(4)
    body += path(f'M40,98 Q{30+s},104 {24+s},108', sw=5) + path(f'M82,98 Q{92-s},104 {98-s},108', sw=5)
    body += path('M34,100 L36,44 Q60,34 86,44 L88,100 Q60,108 34,100 Z', fill='#7d5230', sw=3)
    body += ell(61, 44, 25, 8, '#e7cd96', 2.5) + path('M48,44 Q61,38 74,44 M54,45 Q61,42 68,45', sw=1.2)
    for x in (44, 56, 72, 80):
        body += path(f'M{x},56 Q{x+3},74 {x-1},94', sw=1.5)
    body += hi(44, 58, 5, 10, 0.2)
    body += ell(60, 66, 11, 8, '#5a381c', 2)
    body += eye(50, 64, 5, p.eyes) + eye(68, 64, 5, p.eyes)
    body += path('M52,80 Q60,86 68,80', sw=2.5)
    body += path('M62,38 Q64,28 72,26', sw=3) + ell(76, 25, 6, 3.5, '#56a24a', 1.5)
    # Branch arms: down, up, back (winding up a throw) or thrown forward.
    arms = {'down': ('M36,70 Q22,76 18,88', 'M86,70 Q100,76 102,88'),
            'up': ('M36,66 Q22,52 20,38', 'M86,66 Q100,52 102,38'),
            'back': ('M36,70 Q22,76 18,88', 'M86,64 Q102,52 108,40'),
            'throw': ('M36,66 Q20,58 8,56', 'M86,70 Q100,76 102,88')}[p.arms]
    body += path(arms[0], sw=5) + path(arms[1], sw=5)
    if p.arms in ('back', 'up'):
        end = (108, 40) if p.arms == 'back' else (102, 38)
        body += acorn_bomb(end[0], end[1] - 6, 0.5)
    return posed(body, p)


def acorn_bomb(cx, cy, k=1.0):
    return (f'<g transform="translate({cx},{cy}) scale({k}) translate(-18,-18)">'
            + ell(18, 21, 11, 12, '#7b4a22', 2.2) + path('M7,17 Q18,6 29,17 Z', fill='#5a3316', sw=2.2)
            + path('M18,8 Q20,3 24,2', sw=1.6) + '<circle cx="25" cy="2" r="2.5" fill="#ffd66a"/>'
            + hi(14, 20, 3, 2, 0.5) + '</g>')


# ------------------------------------------------------------------ folk

def folk(p, robe, robe_dark, skin, muzzle, head_extra, body_extra='', back_extra='', staff=None, ghost=False):
    op = ' opacity="0.88"' if ghost else ''
    s = p.swing(4)
    body = back_extra
    if not ghost:
        body += ell(52 + s, 104, 8, 5, '#5a3512', 2) + ell(70 - s, 104, 8, 5, '#5a3512', 2)
        hem = 'L86,100 Q60,106 34,100 Z'
    else:
        # A ghost's hem is ragged and it floats.
        hem = 'L86,98 L80,106 L72,98 L64,108 L56,98 L48,106 L40,98 L34,104 Z'
    body += f'<path d="M44,58 Q60,52 76,58 {hem}" fill="{robe}" {o(3)}{op}/>'
    body += path('M48,62 L40,98', sw=1.2) + path('M72,62 L80,98', sw=1.2)
    body += body_extra
    arm_up = p.arms == 'up'
    la = 'M46,64 Q36,52 32,40' if arm_up else f'M46,64 Q36,76 {34+s/2:.1f},86'
    ra = 'M74,64 Q84,52 88,40' if arm_up else f'M74,64 Q84,76 {86-s/2:.1f},86'
    body += f'<path d="{la}" fill="none" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>'
    body += f'<path d="{la}" fill="none" stroke="{robe_dark}" stroke-width="5" stroke-linecap="round"/>'
    body += f'<path d="{ra}" fill="none" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>'
    body += f'<path d="{ra}" fill="none" stroke="{robe_dark}" stroke-width="5" stroke-linecap="round"/>'
    hand_l = (32, 40) if arm_up else (34 + s / 2, 86)
    body += circ(hand_l[0], hand_l[1], 4.5, skin, 2)
    hand_r = (88, 40) if arm_up else (86 - s / 2, 86)
    body += circ(hand_r[0], hand_r[1], 4.5, skin, 2)
    if staff:
        sx, sy = hand_l
        body += path(f'M{sx:.1f},{sy-30:.1f} L{sx:.1f},{sy+20:.1f}', sw=4)
        body += f'<path d="M{sx:.1f},{sy-30:.1f} L{sx:.1f},{sy+20:.1f}" fill="none" stroke="#7d5230" stroke-width="2"/>'
        body += staff(sx, sy - 36)
    # Head: a round Vorlin-folk head with side ears, as in their portraits.
    body += circ(42, 34, 7, skin, 2.2) + circ(78, 34, 7, skin, 2.2)
    body += f'<circle cx="60" cy="36" r="19" fill="{skin}" {o(2.5)}{op}/>'
    body += ell(56, 44, 10, 7, muzzle, 1.5)
    body += hi(52, 24, 7, 4)
    body += eye(52, 34, 4.2, p.eyes) + eye(66, 34, 4.2, p.eyes)
    body += f'<ellipse cx="54" cy="41" rx="3" ry="2" fill="{INK}"/>'
    body += path('M52,48 Q56,51 60,48', sw=1.8)
    body += head_extra
    return posed(body, p)


def ice_crystal(x, y):
    return path(f'M{x:.1f},{y-10:.1f} L{x+6:.1f},{y:.1f} L{x:.1f},{y+10:.1f} L{x-6:.1f},{y:.1f} Z', fill='#8fcbe2', sw=2) + hi(x - 2, y - 3, 2, 3, 0.6)


def magic_orb(x, y):
    return circ(x, y, 7, '#ba68c8', 2) + hi(x - 2, y - 2, 2.5, 2, 0.6)


def trader(p):
    pack = path('M72,50 L100,54 L98,92 L74,90 Z', fill='#a8703a', sw=2.5) + path('M76,62 L98,64', sw=1.5) + hi(80, 58, 5, 2, 0.3)
    hat = path('M38,24 Q60,6 82,24 Z', fill='#5a3512', sw=2.5) + path('M34,24 L86,24', sw=3) + path('M44,20 L76,20', sw=0, extra='stroke="#e0a947" stroke-width="3"')
    belt = path('M42,74 L78,74', sw=0, extra='stroke="#e0a947" stroke-width="4"')
    return folk(p, '#6a4020', '#7a5230', '#b98a4f', '#f6dfb0', hat, belt, pack)


def peasant_male(p):
    hat = path('M32,26 Q60,14 88,26 Q60,30 32,26 Z', fill='#e7cd96', sw=2.5) + path('M44,24 Q60,4 76,24 Z', fill='#f3e3c0', sw=2.5)
    shirt = path('M52,60 L60,70 L68,60', sw=1.8)
    return folk(p, '#d9a066', '#c9832f', '#f6dfb0', '#fff3d6', hat, shirt)


def peasant_female(p):
    kerchief = path('M40,30 Q60,8 80,30 Q72,22 60,22 Q48,22 40,30 Z', fill='#c62828', sw=2.2) + path('M78,28 L88,36 L80,38 Z', fill='#c62828', sw=2)
    apron = path('M50,70 L70,70 L74,96 L46,96 Z', fill='#fdf4dc', sw=1.8)
    return folk(p, '#e8705a', '#c0472f', '#e8b48a', '#fff3d6', kerchief, apron)


def winterella(p):
    crown = (path('M44,22 L46,6 L52,16 L60,2 L68,16 L74,6 L76,22 Z', fill='#e1f5fe', sw=2.2)
             + '<circle cx="60" cy="14" r="3" fill="#4fc3f7"/>'
             + path('M40,30 Q34,56 38,74', sw=0, extra='stroke="#fafafa" stroke-width="6" stroke-linecap="round"')
             + path('M80,30 Q86,56 82,74', sw=0, extra='stroke="#fafafa" stroke-width="6" stroke-linecap="round"'))
    trim = path('M38,96 L82,96', sw=0, extra='stroke="#8fcbe2" stroke-width="4"') + path('M60,58 L60,96', sw=0, extra='stroke="#fafafa" stroke-width="3"')
    return folk(p, '#4f9fd3', '#2f5f9a', '#cfe8f5', '#fafafa', crown, trim, staff=ice_crystal)


def winterella_dead(p):
    crown = (path('M44,22 L46,8 L52,17 L58,6 L64,18 L70,10 L76,22 Z', fill='#90a4ae', sw=2.2)
             + path('M40,30 Q34,56 38,74', sw=0, extra='stroke="#e1f5fe" stroke-width="6" stroke-linecap="round"')
             + path('M80,30 Q86,56 82,74', sw=0, extra='stroke="#e1f5fe" stroke-width="6" stroke-linecap="round"'))
    rags = path('M48,70 L56,80 M70,66 L64,78', sw=1.5)
    return folk(p, '#b0bec5', '#607d8b', '#e1f5fe', '#fafafa', crown, rags, staff=ice_crystal, ghost=True)


def wizard_evil(p):
    hat = (path('M36,26 Q60,18 84,26 L66,22 L58,-2 Q52,10 50,22 Z', fill='#4a1f3a', sw=2.5)
           + path('M34,26 Q60,32 86,26', sw=3) + '<circle cx="58" cy="12" r="2.5" fill="#f2c252"/>')
    trim = path('M40,94 L80,94', sw=0, extra='stroke="#ba68c8" stroke-width="4"') + path('M60,60 L60,94', sw=0, extra='stroke="#e0a947" stroke-width="2.5"')
    return folk(p, '#4a1f3a', '#6b3a82', '#8e9a6e', '#b9c29a', hat, trim, staff=magic_orb)


KINDS = {
    'Ant': ant, 'Spider': spider, 'Scorpion': scorpion, 'Bee': bee, 'SnowSpider': snow_spider,
    'SnowSpiderLittle': snow_spider_little, 'SnowSpiderRunner': snow_spider_runner, 'ScorpionKing': scorpion_king,
    'Slug': slug, 'Stump': stump, 'Trader': trader, 'PeasantMale': peasant_male, 'PeasantFemale': peasant_female,
    'Winterella': winterella, 'WinterellaDead': winterella_dead, 'WizardEvil': wizard_evil,
}


def figures():
    for name, draw in KINDS.items():
        write(f'Enemies/{name}/Main', 120, 120, draw(MAIN))
        for i, pose in enumerate(MOVES):
            write(f'Enemies/{name}/Move{i+1}', 120, 120, draw(pose))
        for i, pose in enumerate(DIES):
            write(f'Enemies/{name}/Die{i+1}', 120, 120, draw(pose))
        for i, pose in enumerate(WINS):
            write(f'Enemies/{name}/Win{i+1}', 120, 120, draw(pose))
    for i, pose in enumerate(RANGES):
        write(f'Enemies/Stump/Range{i+1}', 120, 120, stump(pose))
    write('Enemies/Stump/Grenade', 36, 36, acorn_bomb(18, 19, 1.0))


# ------------------------------------------------------------------ dens (140 x 120)

def den_shadow():
    return '<ellipse cx="70" cy="108" rx="56" ry="8" fill="#000000" opacity="0.25"/>'


def dens():
    write('Dens/Ant', 140, 120, den_shadow()
          + path('M18,106 Q34,40 70,30 Q106,40 122,106 Z', fill='#a8703a', sw=3)
          + path('M40,70 Q52,60 62,64 M84,56 Q96,62 100,76 M50,92 Q66,86 80,92', sw=1.5)
          + ell(70, 44, 9, 6, SH, 2) + ell(46, 84, 7, 5, SH, 2) + ell(96, 90, 7, 5, SH, 2) + hi(54, 48, 10, 6, 0.25)
          + ''.join(f'<circle cx="{x}" cy="{y}" r="2" fill="#6a4020"/>' for x, y in ((30, 98), (110, 100), (62, 74), (84, 70))))
    write('Dens/Bee', 140, 120, den_shadow()
          + path('M34,104 Q26,60 48,32 Q70,14 92,32 Q114,60 106,104 Z', fill='#f2c252', sw=3)
          + ''.join(path(f'M{36-i*2+ (i>1)*0},{48+i*14} Q70,{42+i*14} {104+i*2 - (i>1)*0},{48+i*14}', sw=2) for i in range(4))
          + ell(70, 86, 11, 9, SH, 2) + hi(56, 40, 10, 6, 0.35)
          + path('M70,14 L70,6', sw=3))
    write('Dens/Scorpion', 140, 120, den_shadow()
          + path('M12,106 Q20,52 52,40 Q80,28 110,50 Q130,70 128,106 Z', fill='#e7cd96', sw=3)
          + path('M30,70 Q50,56 70,60 M90,52 Q110,62 114,80', sw=1.5)
          + path('M46,106 Q50,74 72,72 Q94,74 96,106 Z', fill=SH, sw=2.5) + hi(44, 52, 12, 6, 0.3)
          + path('M108,96 Q116,86 112,78 L118,82', sw=2))
    write('Dens/Spider', 140, 120, den_shadow()
          + path('M10,106 Q14,50 46,34 Q74,20 104,36 Q132,56 130,106 Z', fill='#9e9e9e', sw=3)
          + path('M26,64 Q40,54 54,58 M92,44 Q108,52 114,66', sw=1.5)
          + path('M44,106 Q48,66 72,62 Q96,66 98,106 Z', fill=SH, sw=2.5)
          + path('M50,70 L94,100 M94,70 L50,100 M72,62 L72,106 M46,86 L98,86', sw=0, extra='stroke="#fafafa" stroke-width="1.5" opacity="0.8"')
          + path('M56,76 Q72,70 88,76 M52,94 Q72,86 92,94', sw=0, extra='stroke="#fafafa" stroke-width="1.5" opacity="0.8"')
          + hi(40, 46, 12, 6, 0.35))
    write('Dens/SnowSpiderLittle', 140, 120, den_shadow()
          + path('M10,106 Q14,50 46,34 Q74,20 104,36 Q132,56 130,106 Z', fill='#e1f5fe', sw=3)
          + path('M20,60 Q46,30 72,34 Q100,30 122,60 Q96,48 72,50 Q46,48 20,60 Z', fill='#fafafa', sw=2)
          + path('M44,106 Q48,66 72,62 Q96,66 98,106 Z', fill='#607d8b', sw=2.5)
          + path('M50,70 L94,100 M94,70 L50,100 M72,62 L72,106', sw=0, extra='stroke="#fafafa" stroke-width="1.5"')
          + ''.join(path(f'M{x},{y} L{x+3},{y+9} L{x+6},{y}', fill='#b3e0f2', sw=1.5) for x, y in ((30, 58), (104, 56), (62, 48)))
          + hi(40, 46, 12, 6, 0.5))
    write('Dens/Slug', 140, 120, den_shadow()
          + '<ellipse cx="70" cy="100" rx="60" ry="12" fill="#7cc35a" opacity="0.5"/>'
          + path('M20,104 Q24,62 56,56 Q70,40 90,54 Q122,62 122,104 Z', fill='#5f7a3e', sw=3)
          + ell(70, 88, 16, 10, SH, 2.5)
          + ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#8ccf62" {o(1.5)}/>' for x, y, r in ((40, 74, 6), (100, 72, 5), (84, 62, 4), (56, 66, 3)))
          + hi(50, 62, 10, 4, 0.3))
    write('Dens/Stump', 140, 120, den_shadow()
          + path('M26,106 Q10,108 6,102 M114,106 Q130,108 134,102 M50,108 Q46,116 40,116', sw=5)
          + path('M24,106 L30,34 Q70,20 110,34 L116,106 Q70,114 24,106 Z', fill='#5a381c', sw=3)
          + ell(70, 34, 40, 11, '#c9a36b', 2.5) + path('M46,34 Q70,26 94,34 M56,35 Q70,30 84,35', sw=1.2)
          + path('M52,106 Q54,70 70,66 Q86,70 88,106 Z', fill=SH, sw=2.5)
          + ''.join(path(f'M{x},48 Q{x+4},72 {x-2},98', sw=1.5) for x in (38, 100))
          + path('M100,30 Q108,14 118,12', sw=4) + ell(121, 12, 8, 4.5, '#56a24a', 1.5)
          + hi(40, 50, 5, 12, 0.2))


# ------------------------------------------------------------------ marks

def marks():
    write('Enemies/Marks/Badge', 96, 32,
          '<rect x="2" y="5" width="92" height="26" rx="13" fill="#2a1606" opacity="0.35"/>'
          + f'<rect x="2" y="2" width="92" height="26" rx="13" fill="#fdf4dc" {o(2)}/>'
          + '<path d="M15,3 L48,3 L48,27 L15,27 Q3,27 3,15 Q3,3 15,3 Z" fill="#f3c2b4"/>'
          + '<path d="M48,3 L81,3 Q93,3 93,15 Q93,27 81,27 L48,27 Z" fill="#cfe8b8"/>'
          + f'<rect x="2" y="2" width="92" height="26" rx="13" fill="none" {o(2)}/>'
          + path('M48,4 L48,26', sw=1.2)
          + path('M5,20 L11,10 M7,12 L11,14', sw=1.6)
          + '<path d="M88,12 Q88,9 90,9 Q92,9 92,12 Q92,15 88,19 Q84,15 84,12 Q84,9 86,9 Q88,9 88,12 Z" fill="#c62828"/>'
          + hi(30, 8, 14, 2.5, 0.5))
    write('Enemies/Marks/Chain', 34, 34,
          f'<ellipse cx="12" cy="14" rx="8" ry="6" fill="none" stroke="{INK}" stroke-width="6" transform="rotate(-35 12 14)"/>'
          + '<ellipse cx="12" cy="14" rx="8" ry="6" fill="none" stroke="#b0bec5" stroke-width="3" transform="rotate(-35 12 14)"/>'
          + f'<ellipse cx="22" cy="21" rx="8" ry="6" fill="none" stroke="{INK}" stroke-width="6" transform="rotate(-35 22 21)"/>'
          + '<ellipse cx="22" cy="21" rx="8" ry="6" fill="none" stroke="#e0e6ea" stroke-width="3" transform="rotate(-35 22 21)"/>'
          + '<circle cx="9" cy="10" r="1.5" fill="#ffffff" opacity="0.8"/>')
    arms = ''.join(f'<g transform="rotate({a} 20 20)"><path d="M20,6 L20,34 M16,9 L20,13 L24,9 M16,31 L20,27 L24,31" fill="none" stroke="#fafafa" stroke-width="2.5" stroke-linecap="round"/></g>' for a in (0, 60, 120))
    write('Enemies/Marks/Frozen', 40, 40,
          '<circle cx="20" cy="23" r="17" fill="#2a1606" opacity="0.3"/>' + circ(20, 20, 17, '#4f9fd3', 2) + arms + hi(14, 12, 5, 3, 0.4))
    write('Enemies/Marks/Wish', 70, 60,
          '<ellipse cx="38" cy="30" rx="30" ry="24" fill="#2a1606" opacity="0.3"/>'
          + ell(36, 26, 30, 23, '#fff3d6', 2) + circ(10, 50, 5, '#fff3d6', 1.8) + circ(4, 57, 2.5, '#fff3d6', 1.5)
          + hi(24, 12, 10, 4, 0.6))


if __name__ == '__main__':
    figures()
    dens()
    marks()
