#!/usr/bin/env python3
"""Writes the fog's three clouds, Map/Fog/Cloud0-2: the top, middle and bottom bands of a hex
tile (173x200), each a heap of round puffs that together cover the whole hex and reach at most
OVER px past its edge (their shadows a little more). Prints each cloud's box centre and size in
map units, for the sector view template. Run from the repository root: python3 tools/art/fog_art.py"""
import math
import os
import random

ROOT = os.path.join(os.path.dirname(__file__), '..', '..', 'assets')
W, H = 173.0, 200.0
CX, CY = W / 2, H / 2
R = 100.0                    # the hex's corner radius
A = R * math.sqrt(3) / 2     # and its edge distance (86.6)
OVER = 9.0                   # how far a puff reaches past the edge
SHADOW = 6.0                 # the shadow, straight down
BODY, SHADE, LIGHT = '#d5dee6', '#9fb0bd', '#eef3f7'
BANDS = [(0, 74), (66, 134), (126, 200)]


def inside(x, y):
    """Distance from the point to the hex's edge, positive inside."""
    dx, dy = abs(x - CX), abs(y - CY)
    return A - max(dx, 0.5 * dx + math.sqrt(3) / 2 * dy)


def covered(x, y, puffs):
    return any((x - px) ** 2 + (y - py) ** 2 <= r * r for px, py, r in puffs)


def band_puffs(top, bottom, rnd):
    puffs = []
    # Big puffs inside, then smaller ones out to the edge, until every point of the band is under one.
    points = [(x + 0.5, y + 0.5) for y in range(int(top), int(bottom)) for x in range(int(W)) if inside(x + 0.5, y + 0.5) > -0.5]
    for _ in range(4000):
        open_points = [p for p in points if not covered(p[0], p[1], puffs)]
        if not open_points:
            break
        x, y = open_points[rnd.randrange(len(open_points))]
        x += rnd.uniform(-3, 3)
        y = min(max(y + rnd.uniform(-3, 3), top + 4), bottom - 4)
        r = min(30.0 + rnd.uniform(-4, 6), inside(x, y) + OVER)
        if r < 7:
            continue
        puffs.append((x, y, r))
    return puffs


def cloud(i, rnd):
    top, bottom = BANDS[i]
    puffs = band_puffs(top, bottom, rnd)
    x0 = min(p[0] - p[2] for p in puffs)
    x1 = max(p[0] + p[2] for p in puffs)
    y0 = min(p[1] - p[2] for p in puffs)
    y1 = max(p[1] + p[2] + SHADOW for p in puffs)
    x0, y0, x1, y1 = math.floor(x0), math.floor(y0), math.ceil(x1), math.ceil(y1)
    w, h = x1 - x0, y1 - y0
    # Lower puffs first, so every puff's shaded rim lies over the ones below it.
    puffs.sort(key=lambda p: -p[1])
    body = ''
    for x, y, r in puffs:
        x, y = x - x0, y - y0
        body += f'<circle cx="{x:.1f}" cy="{y + SHADOW:.1f}" r="{r:.1f}" fill="{SHADE}"/>'
        body += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="{BODY}"/>'
        if r > 20:
            body += f'<ellipse cx="{x - r * 0.35:.1f}" cy="{y - r * 0.4:.1f}" rx="{r * 0.3:.1f}" ry="{r * 0.2:.1f}" fill="{LIGHT}"/>'
    path = os.path.join(ROOT, 'Map', 'Fog', f'Cloud{i}.svg')
    with open(path, 'w') as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>\n')
    centre = ((x0 + w / 2 - CX) / 100, -(y0 + h / 2 - CY) / 100)
    print(f'Cloud{i}: {len(puffs)} puffs, {w}x{h} px, centre ({centre[0]:.3f}, {centre[1]:.3f}), {os.path.getsize(path)} bytes')


if __name__ == '__main__':
    rnd = random.Random(7)
    for i in range(3):
        cloud(i, rnd)
