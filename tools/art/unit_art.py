#!/usr/bin/env python3
"""Writes the Vorlins' map pictures and the unit panel's: each Vorlin's figure, death frames and
portraits by mood (from its face), the cocoons, the find icon, the three fight clouds, the bomb's
flight and the unit cards with their feet, status pictures and buttons.
Run from the repository root: python3 tools/art/unit_art.py"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
from village_art import INK, ROOT, SH, o, vgrad, write  # noqa: E402

KINDS = ['FINDER', 'WARRIOR', 'SCOUT', 'PRINCESS']


def face_body(kind):
    """The inner shapes of a kind's face (160 x 160), without the root and the ground shadow."""
    s = open(os.path.join(ROOT, 'Vorlins', kind, 'Face.svg')).read()
    inner = re.sub(r'^<svg[^>]*>', '', s.strip())
    inner = re.sub(r'</svg>$', '', inner)
    inner = re.sub(r'<ellipse cx="80" cy="150"[^>]*/>', '', inner, count=1)
    return inner


def skin(kind):
    s = open(os.path.join(ROOT, 'Vorlins', kind, 'Face.svg')).read()
    return re.search(r'ellipse cx="80" cy="88" rx="54" ry="56" fill="(#[0-9a-f]+)" stroke', s).group(1)


CLOTH = {'FINDER': '#7d5230', 'WARRIOR': '#a3311f', 'SCOUT': '#2b6626', 'PRINCESS': '#ba68c8'}


def tool(kind):
    if kind == 'FINDER':  # a pick over the shoulder
        return (f'<path d="M90,96 L104,58" fill="none" {o(4)}/><path d="M90,96 L104,58" fill="none" stroke="#a8703a" stroke-width="2"/>'
                f'<path d="M94,56 Q106,48 116,58 L110,60 Q104,54 98,60 Z" fill="#b0bec5" {o(2)}/>')
    if kind == 'WARRIOR':  # a wooden sword raised
        return (f'<path d="M98,58 L104,50 L110,56 L104,94 L96,94 Z" fill="#f6dfb0" {o(2.5)}/>'
                f'<path d="M90,94 L112,94" fill="none" {o(5)}/><path d="M90,94 L112,94" fill="none" stroke="#e0a947" stroke-width="3"/>'
                f'<path d="M101,96 L101,106" fill="none" {o(4)}/>')
    if kind == 'SCOUT':  # a bow held out front
        return (f'<path d="M100,54 Q120,80 100,106" fill="none" {o(5)}/><path d="M100,54 Q120,80 100,106" fill="none" stroke="#a8703a" stroke-width="3"/>'
                f'<path d="M100,54 L100,106" fill="none" stroke="#fdf4dc" stroke-width="1.5"/>')
    # the Princess's wand with its star
    return (f'<path d="M94,98 L106,62" fill="none" {o(4)}/><path d="M94,98 L106,62" fill="none" stroke="#f2c252" stroke-width="2"/>'
            f'<path d="M106,48 L109,56 L117,57 L111,62 L113,70 L106,66 L99,70 L101,62 L95,57 L103,56 Z" fill="#ffe39a" {o(2)}/>')


def figure(kind, dead_tint=False):
    c = skin(kind)
    cloth = CLOTH[kind]
    body = (f'<path d="M46,106 L46,96 M74,106 L74,96" fill="none" {o(9)}/>'
            f'<path d="M46,106 L46,96 M74,106 L74,96" fill="none" stroke="{c}" stroke-width="5"/>'
            f'<ellipse cx="44" cy="108" rx="9" ry="4" fill="{cloth}" {o(2)}/><ellipse cx="76" cy="108" rx="9" ry="4" fill="{cloth}" {o(2)}/>'
            f'<path d="M38,80 Q60,70 82,80 L86,98 Q60,106 34,98 Z" fill="{SH}" opacity="0.3" transform="translate(0,4)"/>'
            f'<path d="M38,80 Q60,70 82,80 L86,98 Q60,106 34,98 Z" fill="{cloth}" {o(3)}/>'
            f'<path d="M44,84 Q60,78 76,84" fill="none" stroke="#fff2c4" stroke-width="2" opacity="0.5"/>'
            f'<path d="M38,84 Q28,92 30,100" fill="none" {o(7)}/><path d="M38,84 Q28,92 30,100" fill="none" stroke="{c}" stroke-width="4"/>'
            f'<path d="M82,84 Q94,88 98,96" fill="none" {o(7)}/><path d="M82,84 Q94,88 98,96" fill="none" stroke="{c}" stroke-width="4"/>')
    head = f'<g transform="translate(20,-2) scale(0.5)">{face_body(kind)}</g>'
    shadow = '<ellipse cx="60" cy="109" rx="32" ry="5" fill="#000" opacity="0.25"/>'
    return shadow + body + tool(kind) + head


def faces():
    for k in KINDS:
        s = open(os.path.join(ROOT, 'Vorlins', k, 'Face.svg')).read()
        smile = 'M64,118 Q80,132 96,118'
        # Mood 2: a flat, wary mouth and a worried brow line.
        m2 = s.replace(smile, 'M66,123 Q80,125 94,123').replace(
            '</svg>', f'<path d="M50,64 L68,68 M110,64 L92,68" fill="none" {o(3)}/></svg>')
        # Mood 1: a frown, drooping brows and a tear.
        m1 = s.replace(smile, 'M64,127 Q80,113 96,127').replace(
            '</svg>', f'<path d="M50,70 L68,64 M110,70 L92,64" fill="none" {o(3)}/>'
                      f'<path d="M56,94 Q52,104 56,108 Q62,104 56,94 Z" fill="#4fc3f7" {o(1.5)}/></svg>')
        for name, text in (('FaceM2', m2), ('FaceM1', m1)):
            with open(os.path.join(ROOT, 'Vorlins', k, name + '.svg'), 'w') as f:
                f.write(text if text.endswith('\n') else text + '\n')


def deaths(kind):
    fig = figure(kind)
    # It sways, topples and lies still; then only a puff of dust and a faint halo stay.
    write(f'Vorlins/{kind}/Death1', 120, 120, f'<g transform="rotate(-12 60 108)">{fig}</g>')
    write(f'Vorlins/{kind}/Death2', 120, 120, f'<g transform="rotate(-45 60 108)">{fig}</g>')
    write(f'Vorlins/{kind}/Death3', 120, 120,
          f'<g transform="translate(0,18) rotate(-84 60 100)">{fig}</g>'
          f'<ellipse cx="30" cy="108" rx="16" ry="7" fill="#e7cd96" opacity="0.8"/><ellipse cx="92" cy="110" rx="14" ry="6" fill="#e7cd96" opacity="0.8"/>')
    write(f'Vorlins/{kind}/Death4', 120, 120,
          '<ellipse cx="60" cy="106" rx="40" ry="9" fill="#000" opacity="0.15"/>'
          '<ellipse cx="44" cy="96" rx="20" ry="14" fill="#e7cd96" opacity="0.75"/>'
          '<ellipse cx="74" cy="92" rx="24" ry="17" fill="#f3e3c0" opacity="0.75"/>'
          '<ellipse cx="60" cy="102" rx="30" ry="10" fill="#c9a36b" opacity="0.55"/>'
          f'<ellipse cx="60" cy="42" rx="22" ry="7" fill="none" stroke="#ffe39a" stroke-width="4" opacity="0.8"/>'
          f'<path d="M60,56 L63,64 L71,65 L65,70 L67,78 L60,74 L53,78 L55,70 L49,65 L57,64 Z" fill="#fff3d6" opacity="0.7"/>')


def cocoons():
    web = (f'<ellipse cx="60" cy="109" rx="34" ry="5" fill="#000" opacity="0.25"/>'
           f'<path d="M60,8 Q96,20 92,66 Q90,102 60,108 Q30,102 28,66 Q24,20 60,8 Z" fill="#fafafa" opacity="0.88" {o(3)}/>'
           f'<path d="M34,34 Q60,44 88,30 M30,58 Q62,70 92,54 M30,82 Q60,92 90,78 M40,100 Q60,104 80,98" fill="none" stroke="#90a4ae" stroke-width="2"/>'
           f'<path d="M44,14 Q52,60 46,104 M76,14 Q68,60 76,104 M60,8 L60,108" fill="none" stroke="#b0bec5" stroke-width="1.5"/>'
           '<ellipse cx="46" cy="30" rx="8" ry="12" fill="#fff" opacity="0.6"/>')
    write('Vorlins/Cocoon/Web', 120, 120, web)
    ice = (f'<ellipse cx="60" cy="109" rx="34" ry="5" fill="#000" opacity="0.25"/>'
           f'<path d="M60,6 L88,22 L96,62 L86,104 L60,110 L34,104 L24,62 L32,22 Z" fill="#8fcbe2" opacity="0.7" stroke="#1e88e5" stroke-width="3" stroke-linejoin="round"/>'
           f'<path d="M60,6 L56,60 L34,104 M56,60 L86,104 M56,60 L96,62 M56,60 L24,62 M32,22 L56,60 L88,22" fill="none" stroke="#e1f5fe" stroke-width="2" opacity="0.9"/>'
           '<path d="M38,24 L48,18 L44,44 Z" fill="#fafafa" opacity="0.7"/>')
    write('Vorlins/Cocoon/Ice', 120, 120, ice)


def find_icon():
    write('Vorlins/FindIcon', 64, 64,
          '<ellipse cx="32" cy="56" rx="18" ry="4" fill="#000" opacity="0.2"/>'
          f'<path d="M14,28 Q14,16 32,16 Q50,16 50,28 L48,50 Q32,56 16,50 Z" fill="#a8703a" {o(2.5)}/>'
          f'<path d="M20,22 Q32,10 44,22" fill="none" {o(3)}/>'
          f'<path d="M32,28 L35,35 L43,36 L37,41 L39,49 L32,45 L25,49 L27,41 L21,36 L29,35 Z" fill="#ffe39a" {o(1.5)}/>'
          '<ellipse cx="22" cy="26" rx="4" ry="3" fill="#fff" opacity="0.4"/>')


def puff(cx, cy, r, fill, extra=''):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" {extra}/>'


def dust(scale, spin):
    parts = []
    pts = [(-28, 6, 20), (22, 10, 22), (-4, -18, 24), (0, 18, 20), (28, -14, 16), (-26, -20, 14)]
    for i, (x, y, r) in enumerate(pts):
        rr = r * scale
        parts.append(puff(65 + x * scale, 65 + y * scale, round(rr, 1), '#e7cd96' if i % 2 else '#f3e3c0', 'opacity="0.9"'))
    parts.append(puff(65, 65, round(22 * scale, 1), '#c9a36b', 'opacity="0.5"'))
    return f'<g transform="rotate({spin} 65 65)">' + ''.join(parts) + '</g>'


def star(x, y, r, fill):
    pts = []
    import math
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f'{x + rr * math.cos(a):.1f},{y - rr * math.sin(a):.1f}')
    return f'<path d="M{" L".join(pts)} Z" fill="{fill}" {o(1.5)}/>'


def clouds():
    sword = (f'<path d="M30,96 L92,34" fill="none" {o(7)}/><path d="M30,96 L92,34" fill="none" stroke="#b0bec5" stroke-width="4"/>'
             f'<path d="M100,96 L38,34" fill="none" {o(7)}/><path d="M100,96 L38,34" fill="none" stroke="#b0bec5" stroke-width="4"/>'
             f'<path d="M26,88 L40,102 M104,88 L90,102" fill="none" {o(6)}/><path d="M26,88 L40,102 M104,88 L90,102" fill="none" stroke="#e0a947" stroke-width="3"/>')
    for i, (sc, sp) in enumerate([(0.7, 0), (0.9, 12), (1.05, 24), (1.0, 36)], start=1):
        stars = ''.join(star(65 + dx, 65 + dy, 8, '#ffe39a') for dx, dy in [(-40, -36), (38, -30), (34, 40)][: i % 3 + 1])
        write(f'Effects/FightCloud/Swords{i}', 130, 130, dust(sc, sp) + (sword if i < 4 else '') + stars)
    arrow = lambda x, y: (f'<path d="M{x-26},{y} L{x+16},{y}" fill="none" {o(4)}/><path d="M{x-26},{y} L{x+16},{y}" fill="none" stroke="#a8703a" stroke-width="2"/>'
                          f'<path d="M{x+16},{y-6} L{x+26},{y} L{x+16},{y+6} Z" fill="#b0bec5" {o(1.5)}/>'
                          f'<path d="M{x-26},{y} L{x-32},{y-6} M{x-26},{y} L{x-32},{y+6}" fill="none" stroke="#e8705a" stroke-width="3"/>')
    for i, (sc, sp) in enumerate([(0.5, 0), (0.7, 10), (0.85, 20), (0.8, 30)], start=1):
        arrows = ''.join(arrow(65 + dx, 65 + dy) for dx, dy in [(-8, -18), (6, 4), (-4, 24)][: min(i, 3)])
        write(f'Effects/FightCloud/Bow{i}', 130, 130, dust(sc, sp) + arrows)
    for i, r in enumerate([20, 30, 40, 36], start=1):
        magic = (f'<circle cx="65" cy="65" r="{r}" fill="#c9a2ff" opacity="0.55"/>'
                 f'<circle cx="65" cy="65" r="{r * 0.6:.0f}" fill="#ba68c8" opacity="0.6"/>'
                 f'<circle cx="65" cy="65" r="{r * 0.25:.0f}" fill="#fff3d6" opacity="0.9"/>')
        sparks = ''.join(star(65 + dx * r / 40, 65 + dy * r / 40, 7, '#fff3d6') for dx, dy in [(-44, -20), (40, -34), (30, 42), (-30, 40)][: i])
        write(f'Effects/FightCloud/Wand{i}', 130, 130, magic + sparks)


def bomb():
    # Flies to the right (east); the code turns it to the target's direction.
    write('Effects/VorlinBomb/Flight', 160, 160,
          '<path d="M20,84 Q50,70 84,80" fill="none" stroke="#f3e3c0" stroke-width="10" opacity="0.6" stroke-linecap="round"/>'
          '<path d="M34,86 Q56,76 84,82" fill="none" stroke="#e7cd96" stroke-width="6" opacity="0.8" stroke-linecap="round"/>'
          f'<circle cx="104" cy="80" r="20" fill="{SH}" opacity="0.35" transform="translate(0,5)"/>'
          f'<circle cx="104" cy="80" r="20" fill="#607d8b" {o(4)}/>'
          '<path d="M92,70 L104,62 L114,74 L104,92 Z" fill="#c9a2ff" opacity="0.8"/>'
          '<ellipse cx="96" cy="70" rx="6" ry="4" fill="#fff" opacity="0.5"/>'
          f'<path d="M116,64 Q124,54 132,56" fill="none" {o(3)}/>'
          + star(134, 54, 9, '#ffd66a'))


def panel():
    write('UI/Panel/Card', 300, 112,
          '<defs>' + vgrad('g', '#fdf4dc', '#f0d9a6') + '</defs>'
          f'<rect x="4" y="8" width="292" height="100" rx="26" fill="{SH}" opacity="0.35"/>'
          f'<rect x="3" y="3" width="294" height="100" rx="26" fill="#7a5230" stroke="#5a3512" stroke-width="3"/>'
          '<rect x="9" y="9" width="282" height="88" rx="20" fill="url(#g)"/>'
          '<rect x="15" y="15" width="270" height="76" rx="15" fill="none" stroke="#d2b98a" stroke-width="2" stroke-dasharray="12 8"/>'
          '<rect x="12" y="10" width="92" height="86" rx="18" fill="#e9d3a2"/>'
          '<circle cx="286" cy="14" r="4" fill="#e0a947"/><circle cx="286" cy="94" r="4" fill="#e0a947"/>')
    write('UI/Panel/CardSelected', 300, 112,
          '<rect x="2" y="2" width="296" height="104" rx="28" fill="none" stroke="#ffe39a" stroke-width="5"/>'
          '<rect x="6" y="6" width="288" height="96" rx="24" fill="none" stroke="#e0a947" stroke-width="2"/>')
    foot = lambda fill: (f'<ellipse cx="10" cy="12" rx="6" ry="7" fill="{fill}" {o(1.5)}/>'
                         + ''.join(f'<circle cx="{x}" cy="{y}" r="2" fill="{fill}" {o(1)}/>' for x, y in [(4, 4), (8, 2.5), (12.5, 2.5), (16.5, 4.5)]))
    write('UI/Panel/FootFull', 20, 20, foot('#56a24a'))
    write('UI/Panel/FootEmpty', 20, 20, foot('#e9d3a2'))
    write('UI/Panel/Bag', 34, 34,
          f'<path d="M6,14 Q6,8 17,8 Q28,8 28,14 L27,28 Q17,32 7,28 Z" fill="#a8703a" {o(2)}/>'
          f'<path d="M11,10 Q17,2 23,10" fill="none" {o(2)}/><path d="M12,17 L22,17" fill="none" stroke="#f2c252" stroke-width="2"/>')
    st = {
        'Torch': f'<path d="M11,22 L13,12" fill="none" {o(3)}/><path d="M12,2 Q18,8 14,13 Q8,12 12,2 Z" fill="#ffd66a" {o(1.5)}/>',
        'Web': f'<circle cx="12" cy="12" r="10" fill="#fafafa" {o(1.5)}/><path d="M12,2 L12,22 M2,12 L22,12 M5,5 L19,19 M19,5 L5,19" fill="none" stroke="#90a4ae" stroke-width="1.2"/><circle cx="12" cy="12" r="5" fill="none" stroke="#90a4ae" stroke-width="1.2"/>',
        'Poison': f'<circle cx="12" cy="12" r="10" fill="#7cc35a" {o(1.5)}/><circle cx="9" cy="10" r="2.5" fill="{INK}"/><circle cx="15" cy="10" r="2.5" fill="{INK}"/><path d="M8,16 L16,16" fill="none" {o(2)}/>',
        'AntiWeb': f'<path d="M12,2 L21,6 L19,16 L12,22 L5,16 L3,6 Z" fill="#607d8b" {o(1.5)}/><path d="M12,6 L12,18 M7,10 L17,10" fill="none" stroke="#fafafa" stroke-width="1.5"/>',
        'Ice': f'<path d="M12,2 L19,7 L19,17 L12,22 L5,17 L5,7 Z" fill="#8fcbe2" stroke="#1e88e5" stroke-width="1.5" stroke-linejoin="round"/><path d="M12,5 L12,19 M6,9 L18,15 M18,9 L6,15" fill="none" stroke="#fafafa" stroke-width="1.5"/>',
    }
    for name, body in st.items():
        write(f'UI/Panel/Status{name}', 24, 24, body)
    write('UI/Panel/BagBg', 420, 236,
          '<defs>' + vgrad('g', '#fdf4dc', '#f0d9a6') + '</defs>'
          f'<rect x="4" y="10" width="412" height="222" rx="34" fill="{SH}" opacity="0.35"/>'
          f'<rect x="3" y="3" width="414" height="224" rx="34" fill="#7a5230" stroke="#5a3512" stroke-width="3"/>'
          '<rect x="10" y="10" width="400" height="210" rx="28" fill="url(#g)"/>'
          '<rect x="17" y="17" width="386" height="196" rx="22" fill="none" stroke="#d2b98a" stroke-width="2" stroke-dasharray="12 8"/>')
    write('UI/Panel/ExchangeStrip', 200, 64,
          f'<rect x="3" y="7" width="194" height="54" rx="27" fill="{SH}" opacity="0.3"/>'
          '<rect x="2" y="2" width="196" height="56" rx="28" fill="#fdf4dc" stroke="#7a5230" stroke-width="3"/>')
    write('UI/Panel/ExchangeArrow', 56, 36,
          f'<path d="M4,12 L32,12 L32,4 L52,18 L32,32 L32,24 L4,24 Z" fill="#56a24a" {o(2.5)}/>'
          '<path d="M8,15 L30,15" fill="none" stroke="#fff2c4" stroke-width="2" opacity="0.55"/>')


if __name__ == '__main__':
    faces()
    for k in KINDS:
        write(f'Vorlins/{k}/Figure', 120, 120, figure(k))
        deaths(k)
    cocoons()
    find_icon()
    clouds()
    bomb()
    panel()
