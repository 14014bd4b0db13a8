#!/usr/bin/env python3
"""Draws the scene-dialog portraits: one master per speaker holding the five mood groups, and
the 55 pictures (assets/Portraits/<Speaker>/<Mood>.svg), each a copy of its master with the
other moods hidden. Run from the repository root after changing a master's recipe."""
import os
import re

INK = "#3b2410"
SHADOW = "#2a1606"
MOODS = ["Normal", "Sadness", "Fear", "Joy", "Anger"]
W, H = 360, 420
LINE = f'stroke="{INK}" stroke-width="7" stroke-linejoin="round" stroke-linecap="round"'
THIN = f'stroke="{INK}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'

# Eyes 40% down the picture; the head is the same box for every speaker so moods line up.
EYE_Y, EYE_L, EYE_R, MOUTH_Y = 168, 132, 228, 250


def mirror(x):
    return W - x


def ears(kind, skin, inner):
    if kind == "leaf":
        pts = [(78, 170, 10, 96, 92, 128), (70, 160, 30, 112, 88, 136)]
    elif kind == "tall":
        pts = [(92, 118, 62, 18, 132, 84), (98, 110, 76, 42, 124, 88)]
    elif kind == "round":
        out = ""
        for cx in (70, mirror(70)):
            out += f'<circle cx="{cx}" cy="150" r="34" fill="{skin}" {LINE}/>'
            out += f'<circle cx="{cx}" cy="150" r="17" fill="{inner}"/>'
        return out
    else:
        return ""
    (a, b, c, d, e, f), (g, h, i, j, k, l) = pts
    out = ""
    for m in (lambda x: x, mirror):
        out += f'<path d="M{m(a)},{b} L{m(c)},{d} L{m(e)},{f} Z" fill="{skin}" {LINE}/>'
        out += f'<path d="M{m(g)},{h} L{m(i)},{j} L{m(k)},{l} Z" fill="{inner}"/>'
    return out


def body(cloth, trim):
    return (f'<path d="M40,420 Q44,330 120,306 L240,306 Q316,330 320,420 Z" fill="{SHADOW}" opacity="0.3" transform="translate(0,6)"/>'
            f'<path d="M40,420 Q44,330 120,306 L240,306 Q316,330 320,420 Z" fill="{cloth}" {LINE}/>'
            f'<path d="M130,310 Q180,350 230,310" fill="none" stroke="{trim}" stroke-width="12" stroke-linecap="round"/>')


def head(skin, belly):
    return (f'<ellipse cx="180" cy="202" rx="128" ry="122" fill="{SHADOW}" opacity="0.3" transform="translate(0,7)"/>'
            f'<ellipse cx="180" cy="196" rx="128" ry="122" fill="{skin}" {LINE}/>'
            f'<ellipse cx="138" cy="120" rx="36" ry="18" fill="#fff" opacity="0.3"/>'
            f'<ellipse cx="180" cy="262" rx="62" ry="44" fill="{belly}" {THIN}/>'
            f'<ellipse cx="180" cy="222" rx="15" ry="11" fill="{INK}" opacity="0.85"/>')


def eye(cx, rx=22, ry=26, pupil=12, dy=2):
    return (f'<ellipse cx="{cx}" cy="{EYE_Y}" rx="{rx}" ry="{ry}" fill="#fff" {THIN}/>'
            f'<circle cx="{cx + 3}" cy="{EYE_Y + dy}" r="{pupil}" fill="{INK}"/>'
            f'<circle cx="{cx + 7}" cy="{EYE_Y - 4 + dy}" r="4" fill="#fff"/>')


def brows(outer_y, inner_y, width=7):
    out = ""
    for m in (lambda x: x, mirror):
        out += f'<path d="M{m(104)},{outer_y} L{m(160)},{inner_y}" fill="none" stroke="{INK}" stroke-width="{width}" stroke-linecap="round"/>'
    return out


def cheeks(color, opacity):
    return "".join(f'<ellipse cx="{x}" cy="226" rx="20" ry="12" fill="{color}" opacity="{opacity}"/>' for x in (96, mirror(96)))


def drop(x, y, color, s=1.0):
    return (f'<path d="M{x},{y} Q{x + 14 * s},{y + 22 * s} {x},{y + 30 * s} Q{x - 14 * s},{y + 22 * s} {x},{y} Z" '
            f'fill="{color}" {THIN}/>')


def sparkle(x, y, r):
    q = r * 0.28
    return (f'<path d="M{x},{y - r} L{x + q},{y - q} L{x + r},{y} L{x + q},{y + q} L{x},{y + r} L{x - q},{y + q} '
            f'L{x - r},{y} L{x - q},{y - q} Z" fill="#ffe39a" stroke="#9a6220" stroke-width="3" stroke-linejoin="round"/>')


def moods(skin):
    lid = lambda cx, top: f'<path d="M{cx - 25},{top} L{cx + 25},{top} L{cx + 25},{EYE_Y - 30} L{cx - 25},{EYE_Y - 30} Z" fill="{skin}"/>' \
        f'<path d="M{cx - 23},{top} L{cx + 23},{top}" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
    m = {}
    m["Normal"] = (eye(EYE_L) + eye(EYE_R) + brows(132, 128) + cheeks("#e8705a", 0.35)
                   + f'<path d="M150,{MOUTH_Y} Q180,{MOUTH_Y + 22} 210,{MOUTH_Y}" fill="none" {LINE}/>')
    m["Sadness"] = (eye(EYE_L, pupil=11, dy=8) + eye(EYE_R, pupil=11, dy=8) + lid(EYE_L, EYE_Y - 8) + lid(EYE_R, EYE_Y - 8)
                    + brows(140, 118) + cheeks("#e8705a", 0.2)
                    + f'<path d="M150,{MOUTH_Y + 16} Q180,{MOUTH_Y - 6} 210,{MOUTH_Y + 16}" fill="none" {LINE}/>'
                    + drop(112, 196, "#4fc3f7"))
    m["Fear"] = (eye(EYE_L, rx=26, ry=31, pupil=7, dy=0) + eye(EYE_R, rx=26, ry=31, pupil=7, dy=0) + brows(118, 110)
                 + f'<ellipse cx="180" cy="{MOUTH_Y + 8}" rx="17" ry="21" fill="{SHADOW}" {THIN}/>'
                 + drop(300, 112, "#8fcbe2", 1.1))
    joy_eye = lambda cx: f'<path d="M{cx - 22},{EYE_Y + 6} Q{cx},{EYE_Y - 22} {cx + 22},{EYE_Y + 6}" fill="none" {LINE}/>'
    m["Joy"] = (joy_eye(EYE_L) + joy_eye(EYE_R) + brows(124, 120) + cheeks("#e8705a", 0.45)
                + f'<path d="M140,{MOUTH_Y - 6} Q180,{MOUTH_Y + 48} 220,{MOUTH_Y - 6} Z" fill="#a3311f" {THIN}/>'
                + f'<path d="M162,{MOUTH_Y + 22} Q180,{MOUTH_Y + 8} 198,{MOUTH_Y + 22} Q180,{MOUTH_Y + 34} 162,{MOUTH_Y + 22} Z" fill="#e8705a"/>'
                + sparkle(62, 92, 18) + sparkle(306, 84, 14) + sparkle(318, 262, 16))
    m["Anger"] = (eye(EYE_L, ry=20, pupil=11, dy=4) + eye(EYE_R, ry=20, pupil=11, dy=4)
                  + lid(EYE_L, EYE_Y - 10) + lid(EYE_R, EYE_Y - 10) + brows(124, 150, 10) + cheeks("#c62828", 0.5)
                  + f'<path d="M148,{MOUTH_Y + 14} Q180,{MOUTH_Y - 2} 212,{MOUTH_Y + 14} L212,{MOUTH_Y + 20} Q180,{MOUTH_Y + 6} 148,{MOUTH_Y + 20} Z" fill="#fff" {THIN}/>')
    return m


# Hats and hair sit above the brows (y < 110) so every mood stays readable.
def leaf_cap():
    return (f'<path d="M70,112 Q180,20 290,112 Q180,84 70,112 Z" fill="#2b6626" {LINE}/>'
            f'<path d="M256,98 L318,112 L262,122 Z" fill="#3b7d33" {THIN}/>'
            f'<path d="M180,44 Q188,20 206,14" fill="none" stroke="#5f9a3e" stroke-width="6" stroke-linecap="round"/>')


def helmet():
    return (f'<path d="M62,116 Q66,36 180,30 Q294,36 298,116 Q180,92 62,116 Z" fill="#b0bec5" {LINE}/>'
            f'<path d="M180,32 L180,100" stroke="#607d8b" stroke-width="8"/>'
            f'<ellipse cx="130" cy="62" rx="22" ry="10" fill="#fafafa" opacity="0.6"/>'
            f'<circle cx="90" cy="104" r="7" fill="#e0a947"/><circle cx="270" cy="104" r="7" fill="#e0a947"/>')


def bandana():
    return (f'<path d="M64,112 Q180,54 296,112 L296,92 Q180,36 64,92 Z" fill="#a3502a" {LINE}/>'
            f'<path d="M292,98 L336,82 L326,118 Z" fill="#a3502a" {THIN}/>'
            f'<circle cx="140" cy="84" r="6" fill="#fdf4dc"/><circle cx="220" cy="84" r="6" fill="#fdf4dc"/>')


def tall_hat(color, band, star):
    return (f'<path d="M40,108 Q180,70 320,108 Q180,126 40,108 Z" fill="{color}" {LINE}/>'
            f'<path d="M96,104 Q150,-6 232,4 Q196,40 262,102 Q180,88 96,104 Z" fill="{color}" {LINE}/>'
            f'<path d="M104,96 Q180,80 256,96" fill="none" stroke="{band}" stroke-width="10" stroke-linecap="round"/>'
            + sparkle(166, 52, 14 if star else 0).replace("#ffe39a", star or "#ffe39a"))


def beard(color):
    return (f'<path d="M104,250 Q120,330 180,360 Q240,330 256,250 Q220,292 180,286 Q140,292 104,250 Z" fill="{color}" {THIN}/>')


def crown(fill, gem):
    return (f'<path d="M110,96 L104,38 L140,70 L180,26 L220,70 L256,38 L250,96 Q180,84 110,96 Z" fill="{fill}" {LINE}/>'
            f'<circle cx="180" cy="72" r="10" fill="{gem}" {THIN}/>')


def ice_crown(fill, gem):
    return (f'<path d="M96,104 L84,30 L128,74 L150,8 L180,64 L210,8 L232,74 L276,30 L264,104 Q180,88 96,104 Z" fill="{fill}" {LINE}/>'
            f'<path d="M150,24 L160,66 M210,24 L200,66" stroke="#fafafa" stroke-width="4" stroke-linecap="round"/>'
            f'<circle cx="180" cy="88" r="9" fill="{gem}" {THIN}/>')


def trader_hat():
    return (f'<path d="M50,110 Q180,84 310,110 Q180,130 50,110 Z" fill="#5a3512" {LINE}/>'
            f'<path d="M104,106 L116,40 Q180,24 244,40 L256,106 Q180,94 104,106 Z" fill="#7a5230" {LINE}/>'
            f'<path d="M112,90 Q180,78 248,90" fill="none" stroke="#e0a947" stroke-width="10"/>'
            f'<circle cx="180" cy="84" r="12" fill="#ffe39a" stroke="#9a6220" stroke-width="3"/>')


def straw_hat():
    return (f'<path d="M30,112 Q180,70 330,112 Q180,134 30,112 Z" fill="#e7cd96" {LINE}/>'
            f'<path d="M110,108 Q116,44 180,40 Q244,44 250,108 Q180,96 110,108 Z" fill="#e7cd96" {LINE}/>'
            f'<path d="M112,98 Q180,86 248,98" fill="none" stroke="#c9a36b" stroke-width="9"/>')


def kerchief():
    return (f'<path d="M58,120 Q62,40 180,34 Q298,40 302,120 Q180,92 58,120 Z" fill="#c62828" {LINE}/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="#fff3d6"/>' for x, y in ((120, 70), (180, 56), (240, 70), (150, 96), (210, 96)))
            + f'<path d="M284,110 L330,140 L296,150 Z" fill="#c62828" {THIN}/>')


def cracks():
    return (f'<path d="M250,120 L236,150 L252,170 L240,196" fill="none" stroke="#607d8b" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M96,270 L116,284 L108,300" fill="none" stroke="#607d8b" stroke-width="4" stroke-linecap="round"/>')


# Speaker: skin, ear inner, belly, ears, clothes, trim, what goes under the moods, what goes on top.
SPEAKERS = {
    "Finder": ("#9ccf6e", "#f6dfb0", "#f6dfb0", "leaf", "#5f9a3e", "#7cc35a", "", leaf_cap()),
    "Warrior": ("#c9832f", "#f6dfb0", "#f6dfb0", "round", "#7a5230", "#b0bec5", "", helmet()),
    "Scout": ("#e08a4a", "#fdf4dc", "#fdf4dc", "tall", "#3b7d33", "#a3502a", "", bandana()),
    "Wizard": ("#d9b98a", "#f6dfb0", "#fdf4dc", "leaf", "#4f6fb8", "#ffe39a", "", tall_hat("#4f6fb8", "#ffe39a", "#ffe39a")),
    "Princess": ("#e6a8d8", "#fdf4dc", "#fdf4dc", "round", "#ba68c8", "#ffe39a", "", crown("#f2c252", "#4fc3f7")),
    "Trader": ("#b98a4f", "#f6dfb0", "#f6dfb0", "round", "#6a4020", "#e0a947", "", trader_hat()),
    "Winterella": ("#cfe8f5", "#fafafa", "#fafafa", "tall", "#1e88e5", "#e1f5fe", "", ice_crown("#8fcbe2", "#1e88e5")),
    "PeasantMale": ("#d9a066", "#f6dfb0", "#f6dfb0", "round", "#8a6a3a", "#c9a36b", "", straw_hat()),
    "PeasantFemale": ("#e8b48a", "#fdf4dc", "#fdf4dc", "round", "#56a24a", "#fff3d6", "", kerchief()),
    "WizardEvil": ("#8e9a6e", "#5a381c", "#c9c79a", "leaf", "#4a1f3a", "#c62828", "", tall_hat("#4a1f3a", "#c62828", "#c62828")),
    "WinterellaDead": ("#b0bec5", "#e1f5fe", "#e1f5fe", "tall", "#607d8b", "#90a4ae", cracks(), ice_crown("#90a4ae", "#607d8b")),
}


def master(name):
    skin, inner, belly, ear, cloth, trim, under, top = SPEAKERS[name]
    extra = beard("#fafafa") if name == "Wizard" else beard("#3b2a2a") if name == "WizardEvil" else ""
    groups = moods(skin)
    mood_svg = "".join(f'<g id="{mood}">{groups[mood]}</g>' for mood in MOODS)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">'
            + body(cloth, trim) + ears(ear, skin, inner) + head(skin, belly) + under + extra
            + mood_svg + top + "</svg>\n")


def variant(svg, mood):
    for other in MOODS:
        if other != mood:
            svg = svg.replace(f'<g id="{other}">', f'<g id="{other}" display="none">')
    return svg


def main():
    for name in SPEAKERS:
        svg = master(name)
        os.makedirs("tools/portraits/masters", exist_ok=True)
        with open(f"tools/portraits/masters/{name}.svg", "w") as f:
            f.write(svg)
        os.makedirs(f"assets/Portraits/{name}", exist_ok=True)
        for mood in MOODS:
            with open(f"assets/Portraits/{name}/{mood}.svg", "w") as f:
                f.write(variant(svg, mood))
    assert not re.search(r"\{|\}", svg)


if __name__ == "__main__":
    main()
