#!/usr/bin/env python3
"""Draws the VELMORA screens artwork (title, strip, intro, loading, farewell,
score board, machines, Others buttons, window icon and pointer) as SVG files
and writes their catalogue screens.tsv.

Run:  python3 tools/art/screen_art.py [output-folder]
The default output folder is assets/pictures/ of this repository.

Only features that Qt's SVG Tiny renderer draws are used: no filters, masks,
clip paths, patterns or CSS. Glows are faked with stacked translucent shapes,
text outlines with offset copies (Qt ignores stroke on text).
"""
import math
import os
import random
import sys

TWIPS_PER_PX = 15

SPACE0, SPACE1, SPACE2 = "#03050b", "#070b18", "#0d1530"
GREEN_HI, GREEN, GREEN_DIM = "#39ff7a", "#00c000", "#0a4a1e"
AMBER, RED, RED_DIM = "#ffb000", "#ff3030", "#4a0a0a"
CYAN, PALE, BLUE, WHITE = "#40e0ff", "#f0f0a0", "#4080ff", "#f4f8ff"
STEEL = "#1a2744"

SANS, MONO, JP = "Liberation Sans", "Liberation Mono", "IPAPGothic"


# --------------------------------------------------------------- SVG writing

def num(v):
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def attrs(**kw):
    """Keyword arguments become SVG attributes; '_' stands for '-'."""
    return "".join(f' {k.rstrip("_").replace("_", "-")}="{num(v) if isinstance(v, (int, float)) else v}"'
                   for k, v in kw.items() if v is not None)


def rect(x, y, w, h, **kw):
    return f"<rect{attrs(x=x, y=y, width=w, height=h, **kw)}/>"


def circle(cx, cy, r, **kw):
    return f"<circle{attrs(cx=cx, cy=cy, r=r, **kw)}/>"


def ellipse(cx, cy, rx, ry, **kw):
    return f"<ellipse{attrs(cx=cx, cy=cy, rx=rx, ry=ry, **kw)}/>"


def line(x1, y1, x2, y2, **kw):
    return f"<line{attrs(x1=x1, y1=y1, x2=x2, y2=y2, **kw)}/>"


def path(d, **kw):
    return f"<path{attrs(d=d, **kw)}/>"


def polygon(points, **kw):
    pts = " ".join(f"{num(x)},{num(y)}" for x, y in points)
    return f"<polygon{attrs(points=pts, **kw)}/>"


def polyline(points, **kw):
    pts = " ".join(f"{num(x)},{num(y)}" for x, y in points)
    return f"<polyline{attrs(points=pts, fill='none', **kw)}/>"


def group(parts, **kw):
    return f"<g{attrs(**kw)}>" + "".join(parts) + "</g>"


def text(x, y, s, size, fill, family=SANS, anchor="middle", bold=False, **kw):
    s = s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    return (f"<text{attrs(x=x, y=y, font_family=family, font_size=size, text_anchor=anchor, font_weight='bold' if bold else None, fill=fill, **kw)}>"
            f"{s}</text>")


def outlined_text(x, y, s, size, fill, edge, width=1.0, **kw):
    """Text with a dark edge made of eight offset copies under the face."""
    copies = [text(x + dx * width, y + dy * width, s, size, edge, **kw)
              for dx in (-1, 0, 1) for dy in (-1, 0, 1) if dx or dy]
    return "".join(copies) + text(x, y, s, size, fill, **kw)


def glow_text(x, y, s, size, fill, glow, spread=1.6, **kw):
    """Text with a soft halo: two rings of translucent copies."""
    halo = []
    for radius, alpha in ((spread, 0.22), (spread / 2, 0.35)):
        for k in range(8):
            a = k * math.pi / 4
            halo.append(text(x + radius * math.cos(a), y + radius * math.sin(a), s, size, glow, fill_opacity=alpha, **kw))
    return "".join(halo) + text(x, y, s, size, fill, **kw)


class Picture:
    """One SVG document whose user unit is one logical pixel (15 twips)."""

    def __init__(self, w_twips, h_twips):
        self.w_twips, self.h_twips = w_twips, h_twips
        self.w, self.h = w_twips / TWIPS_PER_PX, h_twips / TWIPS_PER_PX
        self.defs, self.parts = [], []

    def _new_id(self):
        return f"g{len(self.defs)}"

    @staticmethod
    def _stops(stops):
        out = []
        for stop in stops:
            offset, colour, opacity = stop if len(stop) == 3 else (*stop, None)
            out.append(f"<stop{attrs(offset=offset, stop_color=colour, stop_opacity=opacity)}/>")
        return "".join(out)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self._new_id()
        self.defs.append(f'<linearGradient{attrs(id=gid, x1=x1, y1=y1, x2=x2, y2=y2)}>{self._stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        gid = self._new_id()
        self.defs.append(f'<radialGradient{attrs(id=gid, cx=cx, cy=cy, r=r, fx=fx, fy=fy)}>{self._stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    def add(self, *parts):
        self.parts.extend(parts)
        return self

    def svg(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny"'
                f' width="{num(self.w)}" height="{num(self.h)}" viewBox="0 0 {num(self.w)} {num(self.h)}">')
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return head + defs + "".join(self.parts) + "</svg>\n"


# ------------------------------------------------------------- shared motifs

def glow_spot(pic, cx, cy, r, colour, strength=0.6):
    fill = pic.radial([(0, colour, strength), (1, colour, 0)])
    return circle(cx, cy, r, fill=fill)


def starfield(rng, count, w, h, brightness=1.0, keep_out=()):
    """Scattered stars; keep_out lists rectangles (x, y, w, h) left empty."""
    stars = []
    while len(stars) < count:
        x, y = rng.uniform(0, w), rng.uniform(0, h)
        if any(kx <= x <= kx + kw and ky <= y <= ky + kh for kx, ky, kw, kh in keep_out):
            continue
        colour = rng.choice((WHITE, WHITE, WHITE, PALE, CYAN, "#a0b8ff"))
        r = rng.choice((0.35, 0.45, 0.55, 0.7, 0.9))
        alpha = min(1.0, rng.uniform(0.25, 0.85) * brightness)
        stars.append(circle(x, y, r, fill=colour, fill_opacity=alpha))
    return stars


def flare(x, y, size, colour=WHITE, alpha=1.0):
    """A bright star with four thin rays."""
    return group([
        line(x - size, y, x + size, y, stroke=colour, stroke_width=0.5, stroke_opacity=alpha * 0.7),
        line(x, y - size, x, y + size, stroke=colour, stroke_width=0.5, stroke_opacity=alpha * 0.7),
        circle(x, y, size * 0.22, fill=colour, fill_opacity=alpha),
    ])


def corner_brackets(x, y, w, h, arm, colour, width=1.2, alpha=1.0):
    c = dict(stroke=colour, stroke_width=width, stroke_opacity=alpha, stroke_linecap="square")
    return "".join([
        polyline([(x, y + arm), (x, y), (x + arm, y)], **c),
        polyline([(x + w - arm, y), (x + w, y), (x + w, y + arm)], **c),
        polyline([(x, y + h - arm), (x, y + h), (x + arm, y + h)], **c),
        polyline([(x + w - arm, y + h), (x + w, y + h), (x + w, y + h - arm)], **c),
    ])


def v_wing(pic, cx, cy, s, pulse=0.5):
    """The VELMORA mark: a swept V with a bright spine, centred on (cx, cy)."""
    def p(x, y):
        return cx + x * s, cy + y * s
    body = pic.linear([(0, WHITE), (0.55, CYAN), (1, "#1a78a0")])
    return "".join([
        glow_spot(pic, cx, cy + 2 * s, 11 * s, CYAN, 0.25 + 0.3 * pulse),
        polygon([p(-13, -10), p(0, 11), p(13, -10), p(7, -10), p(0, 1.5), p(-7, -10)],
                fill=body, stroke=SPACE0, stroke_width=0.8 * s, stroke_linejoin="round"),
        polygon([p(-3.2, -4.5), p(0, -13), p(3.2, -4.5), p(0, -2.5)], fill=PALE, stroke=SPACE0,
                stroke_width=0.6 * s, stroke_linejoin="round"),
    ])


# ------------------------------------------------------------- title screen

PANEL_W, PANEL_H = 7695 / 15, 5535 / 15          # visible playfield
STRIP_W, STRIP_H, STRIP_HIDDEN = 7695 / 15, 855 / 15, 135 / 15


def title_backdrop(w_twips, h_twips):
    """Dark space behind the title menu and the game; calm where texts sit."""
    pic = Picture(w_twips, h_twips)
    rng = random.Random(7)
    w, h = pic.w, pic.h
    pic.add(rect(0, 0, w, h, fill=pic.linear([(0, SPACE0), (0.6, SPACE1), (1, "#0a1024")])))
    for cx, cy, rx, ry, colour, alpha in ((420, 80, 170, 70, "#1a2a5a", 0.55), (70, 300, 150, 60, "#14244a", 0.5),
                                          (300, 190, 120, 50, "#0c3030", 0.35)):
        pic.add(ellipse(cx, cy, rx, ry, fill=pic.radial([(0, colour, alpha), (1, colour, 0)])))
    pic.add(circle(560, 470, 190, fill=pic.radial([(0, "#0a1a38"), (0.85, "#07102a"), (1, "#1d4a7a")], cx=0.35, cy=0.3, r=0.7)))
    pic.add(circle(560, 470, 190, fill="none", stroke=CYAN, stroke_width=1, stroke_opacity=0.25))
    pic.add(*starfield(rng, 150, w, h, brightness=0.8))
    for x, y in ((455, 40), (38, 60), (250, 18), (485, 250), (120, 215)):
        pic.add(flare(x, y, 3.5, alpha=0.8))
    tick = dict(stroke=GREEN_DIM, stroke_width=1)
    cell = 200 / TWIPS_PER_PX
    for i in range(1, int(PANEL_W / cell) + 1):
        length = 4 if i % 5 == 0 else 2
        pic.add(line(i * cell, 0, i * cell, length, **tick), line(i * cell, PANEL_H - length, i * cell, PANEL_H, **tick))
    for j in range(1, int(PANEL_H / cell) + 1):
        length = 4 if j % 5 == 0 else 2
        pic.add(line(0, j * cell, length, j * cell, **tick), line(PANEL_W - length, j * cell, PANEL_W, j * cell, **tick))
    pic.add(corner_brackets(1.5, 1.5, PANEL_W - 3, PANEL_H - 3, 16, GREEN, 1.2, 0.8))
    return pic


def strip_art(w_twips, h_twips, board=False):
    """The lower strip: wells under the score digits, the HIT lamp, the launch
    words and the reserve marks; on the score board a bay for the back button."""
    pic = Picture(w_twips, h_twips)
    accent, accent_dim = (AMBER, "#5a3d00") if board else (GREEN, GREEN_DIM)
    w, h = pic.w, pic.h
    top = STRIP_HIDDEN
    pic.add(rect(0, 0, w, h, fill=pic.linear([(0, "#0c1426"), (0.5, "#080d1a"), (1, "#04060d")])))
    for y in range(int(top) + 4, int(h), 3):
        pic.add(line(0, y + 0.5, w, y + 0.5, stroke="#000000", stroke_opacity=0.25, stroke_width=0.6))
    pic.add(line(0, top + 0.5, w, top + 0.5, stroke=accent_dim, stroke_width=1))
    well = dict(fill="#010204", stroke=STEEL, stroke_width=1)
    pic.add(rect(5.5, 5.5, 150, 45.5, rx=3, **well))
    pic.add(line(6, 31.5, 155, 31.5, stroke=STEEL, stroke_width=0.8))
    pic.add(rect(173.5, 7.5, 159, 47, rx=3, **well))
    pic.add(line(259, 10, 259, 52, stroke=STEEL, stroke_width=0.6, stroke_opacity=0.6))
    if board:
        pic.add(rect(341.5, 5.5, 127, 39, rx=4, fill="#020306", stroke=accent_dim, stroke_width=1.2))
        pic.add(corner_brackets(339.5, 3.5, 131, 43, 6, accent, 1, 0.9))
        for k in range(4):
            x = 480 + k * 8
            pic.add(polygon([(x, 18), (x + 5, 24), (x, 30)], fill=accent, fill_opacity=0.25 + 0.18 * k))
    else:
        pic.add(rect(333.5, 13.5, 50, 38, rx=2, **well))
        pic.add(group([text(450, 31, "VELMORA", 14, "#000000", bold=True),
                       text(450, 30, "VELMORA", 14, "#1c2b4a", bold=True)]))
    for x in (3, STRIP_W - 3):
        for y in (top + 4, STRIP_H - 4):
            pic.add(circle(x, y, 1.1, fill="#24304a", stroke="#000000", stroke_width=0.4))
    pic.add(line(5, STRIP_H - 1.5, STRIP_W - 5, STRIP_H - 1.5, stroke=accent, stroke_width=0.8, stroke_opacity=0.45))
    return pic


def menu_cursor():
    pic = Picture(300, 210)
    face = pic.linear([(0, "#c8ffd8"), (0.5, GREEN_HI), (1, GREEN)])
    pic.add(polygon([(1, 1), (19, 7), (1, 13), (5, 7)], fill=GREEN_DIM, fill_opacity=0.55))
    pic.add(polygon([(2, 2), (18, 7), (2, 12), (6, 7)], fill=face, stroke=SPACE0, stroke_width=0.7, stroke_linejoin="round"))
    pic.add(circle(9.5, 7, 1.3, fill=WHITE))
    return pic


def pause_banner():
    pic = Picture(3150, 600)
    pic.add(rect(1, 1, 208, 38, rx=5, fill=SPACE0, fill_opacity=0.85, stroke=AMBER, stroke_width=1.5))
    pic.add(rect(3.5, 3.5, 203, 33, rx=3.5, fill="none", stroke="#5a3d00", stroke_width=1))
    pic.add(rect(14, 11, 5, 18, rx=1, fill=AMBER), rect(23, 11, 5, 18, rx=1, fill=AMBER))
    pic.add(glow_text(88, 29, "PAUSE", 23, PALE, AMBER, bold=True))
    pic.add(line(140, 10, 140, 30, stroke="#5a3d00", stroke_width=1))
    pic.add(text(174, 18, "一時停止中", 11, AMBER, family=JP))
    pic.add(text(174, 32, "F8 で再開", 10, "#c09040", family=JP))
    return pic


# ------------------------------------------------------------ intro, loading

EMBLEM_CYCLE = (10, 9, 8, 7, 6, 5, 4, 2, 1, 0, 99, 98, 23, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21)
# Frames 14 and 22 never play in the cycle; they are drawn as the in-betweens
# their numbers suggest, so any use of them still fits the motion.
EMBLEM_EXTRA = {14: EMBLEM_CYCLE.index(13) + 0.5, 22: len(EMBLEM_CYCLE) - 0.5}


def emblem_parts(pic, t, detail=True):
    """The emblem at phase t in [0, 1): a radar sweep turning once, a comet
    orbiting the other way and a ring of ticks advancing one pitch, so that
    phase 1 looks exactly like phase 0 and the cycle loops seamlessly."""
    c = 27
    parts = [circle(c, c, 26.5, fill=pic.radial([(0, SPACE2), (0.8, SPACE1), (1, SPACE0)]))]
    sweep = 2 * math.pi * t - math.pi / 2
    wedge = []
    for k in range(6):
        a0, a1 = sweep - (k + 1) * 0.16, sweep - k * 0.16
        wedge.append(path(f"M{c},{c} L{num(c + 23 * math.cos(a0))},{num(c + 23 * math.sin(a0))} "
                          f"A23,23 0 0 1 {num(c + 23 * math.cos(a1))},{num(c + 23 * math.sin(a1))} Z",
                          fill=GREEN_HI, fill_opacity=0.2 * (1 - k / 6)))
    parts += wedge
    parts.append(line(c, c, c + 23 * math.cos(sweep), c + 23 * math.sin(sweep), stroke=GREEN_HI, stroke_width=1, stroke_opacity=0.85))
    parts.append(circle(c, c, 24.5, fill="none", stroke=GREEN, stroke_width=1.4))
    parts.append(circle(c, c, 16, fill="none", stroke=GREEN_DIM, stroke_width=0.8))
    if detail:
        for i in range(16):
            a = math.radians(22.5 * (i + t))
            r0 = 21 if i % 4 == 0 else 22.3
            parts.append(line(c + r0 * math.cos(a), c + r0 * math.sin(a), c + 24 * math.cos(a), c + 24 * math.sin(a),
                              stroke=GREEN_HI if i % 4 == 0 else GREEN, stroke_width=1))
    orbit = -2 * math.pi * t + math.pi * 0.75
    for k in range(5, -1, -1):
        a = orbit + k * 0.22
        x, y = c + 19.5 * math.cos(a), c + 19.5 * math.sin(a)
        if k == 0:
            parts.append(glow_spot(pic, x, y, 4.5, AMBER, 0.7))
            parts.append(circle(x, y, 1.8, fill=PALE))
        else:
            parts.append(circle(x, y, 1.5 - k * 0.2, fill=AMBER, fill_opacity=0.7 - k * 0.11))
    pulse = 0.5 + 0.5 * math.cos(2 * math.pi * t)
    parts.append(v_wing(pic, c, c - 1, 1.0, pulse))
    return parts


def emblem_frame(t):
    pic = Picture(810, 810)
    return pic.add(*emblem_parts(pic, t))


def scene_backdrop(dim):
    """The picture show: the ship over the planet VELMORA. A star glints at
    (394, 159) and the ship's canopy at (242, 303), where the twinkles play.
    dim > 0 lays black over it for the fade in and out."""
    pic = Picture(9870, 7335)
    rng = random.Random(11)
    w, h = pic.w, pic.h
    pic.add(rect(0, 0, w, h, fill=pic.linear([(0, SPACE0), (0.55, SPACE1), (1, "#101a3a")])))
    pic.add(ellipse(470, 150, 260, 110, fill=pic.radial([(0, "#3a1a5a", 0.55), (0.6, "#1a1440", 0.3), (1, "#1a1440", 0)])))
    pic.add(ellipse(160, 110, 200, 80, fill=pic.radial([(0, "#0c3a4a", 0.5), (1, "#0c3a4a", 0)])))
    pic.add(*starfield(rng, 260, w, h))
    for x, y, s in ((80, 40, 5), (600, 60, 4), (520, 300, 3.5), (40, 250, 3)):
        pic.add(flare(x, y, s))
    pic.add(glow_spot(pic, 394, 159, 16, PALE, 0.5), flare(394, 159, 9, WHITE))
    # moon and the planet's limb with its atmosphere
    pic.add(circle(560, 120, 34, fill=pic.radial([(0, "#b8c0d8"), (0.7, "#5a6480"), (1, "#23283a")], cx=0.35, cy=0.35)))
    pic.add(circle(548, 112, 5, fill="#000000", fill_opacity=0.18), circle(572, 132, 7, fill="#000000", fill_opacity=0.15))
    pic.add(ellipse(330, 820, 560, 400, fill=CYAN, fill_opacity=0.12))
    pic.add(ellipse(330, 826, 548, 392, fill=pic.linear([(0, "#3a9ab8"), (0.015, "#12465e"), (0.07, "#071a2a"), (1, SPACE0)]),
                    stroke=CYAN, stroke_width=1.5, stroke_opacity=0.8))
    for k, (ry, alpha) in enumerate(((370, 0.25), (345, 0.18), (318, 0.12))):
        pic.add(ellipse(330, 826, 500 - k * 40, ry, fill="none", stroke=GREEN, stroke_width=1, stroke_opacity=alpha))
    pic.add(group(hero_ship(pic), transform="translate(242 303) rotate(38)"))
    if dim:
        pic.add(rect(0, 0, w, h, fill="#000000", fill_opacity=dim))
    return pic


def hero_ship(pic):
    """A large drawing of the player's ship, nose up, canopy at the origin."""
    hull = pic.linear([(0, "#e8f0ff"), (0.5, "#8aa0c8"), (1, "#3a4a70")], x1=0, y1=0, x2=1, y2=0)
    wing = pic.linear([(0, "#5a6a90"), (1, "#1a2440")])
    flame = pic.linear([(0, WHITE), (0.3, PALE), (0.7, AMBER, 0.8), (1, RED, 0)])
    return [
        polygon([(-6, 80), (6, 80), (3, 150), (-3, 150)], fill=flame),
        polygon([(-30, 72), (-22, 72), (-24, 125), (-28, 125)], fill=flame),
        polygon([(22, 72), (30, 72), (28, 125), (24, 125)], fill=flame),
        polygon([(0, 10), (-70, 70), (-66, 78), (-20, 60), (20, 60), (66, 78), (70, 70)], fill=wing, stroke="#0a1020", stroke_width=1.5),
        line(-58, 68, -22, 48, stroke=GREEN_HI, stroke_width=2),
        line(58, 68, 22, 48, stroke=GREEN_HI, stroke_width=2),
        polygon([(0, -70), (16, -10), (14, 80), (-14, 80), (-16, -10)], fill=hull, stroke="#0a1020", stroke_width=1.5),
        rect(-32, 20, 12, 54, rx=4, fill=wing, stroke="#0a1020", stroke_width=1.2),
        rect(20, 20, 12, 54, rx=4, fill=wing, stroke="#0a1020", stroke_width=1.2),
        line(0, -60, 0, 70, stroke=CYAN, stroke_width=1, stroke_opacity=0.6),
        ellipse(0, 0, 6, 13, fill=pic.linear([(0, WHITE), (0.4, CYAN), (1, "#10405a")]), stroke="#0a1020", stroke_width=1),
        polygon([(-4, 86), (4, 86), (0, 92)], fill=RED),
    ]


def twinkle(size):
    pic = Picture(300, 450)
    cx, cy = 10, 15
    length, thick = ((4, 0.9), (7, 1.2), (10, 1.6))[size - 1]
    pic.add(glow_spot(pic, cx, cy, length + 2, PALE, 0.25 + 0.15 * size))
    ray = [(cx, cy - length * 1.4), (cx + thick, cy - thick), (cx + length, cy), (cx + thick, cy + thick),
           (cx, cy + length * 1.4), (cx - thick, cy + thick), (cx - length, cy), (cx - thick, cy - thick)]
    pic.add(polygon(ray, fill=WHITE, fill_opacity=0.95))
    pic.add(circle(cx, cy, thick * 0.9, fill=WHITE))
    return pic


def loading_title():
    pic = Picture(6825, 1950)
    w = pic.w
    logo = pic.linear([(0, WHITE), (0.5, "#b8f0ff"), (1, CYAN)])
    pic.add(line(20, 82, w - 20, 82, stroke=GREEN_DIM, stroke_width=1))
    pic.add(line(120, 82, w - 120, 82, stroke=GREEN, stroke_width=1.5))
    pic.add(ellipse(w / 2, 50, 190, 48, fill=pic.radial([(0, CYAN, 0.14), (1, CYAN, 0)])))
    pic.add(v_wing(pic, 54, 46, 1.6))
    pic.add(v_wing(pic, w - 54, 46, 1.6))
    pic.add(glow_text(w / 2, 68, "VELMORA", 58, logo, CYAN, spread=2.4, bold=True))
    pic.add(text(w / 2, 104, "SOUND DATA LOADING", 15, GREEN_HI, family=MONO, bold=True))
    pic.add(text(w / 2, 123, "外部ファイル読み込み中", 12, GREEN, family=JP))
    for k in range(3):
        pic.add(polygon([(96 + k * 8, 96), (101 + k * 8, 100), (96 + k * 8, 104)], fill=GREEN_HI, fill_opacity=0.3 + 0.3 * k))
        pic.add(polygon([(w - 96 - k * 8, 96), (w - 101 - k * 8, 100), (w - 96 - k * 8, 104)], fill=GREEN_HI, fill_opacity=0.3 + 0.3 * k))
    return pic


LAMP_LOOKS = {
    # look: (lens centre, lens rim, halo, note colour)
    "idle": ("#0f4020", "#06180c", None, "#03100a"),
    "flash": (WHITE, GREEN_HI, GREEN_HI, "#0a4a1e"),
    "lit": ("#c8ffd8", GREEN, GREEN_HI, "#0a3a18"),
    "failed": ("#ffb0b0", RED, RED, "#4a0a0a"),
}


def music_lamp(look):
    """A lamp for one tune: a bezel with a round lens and a note on it."""
    centre, rim, halo, note = LAMP_LOOKS[look]
    pic = Picture(600, 450)
    pic.add(rect(1, 1, 38, 28, rx=5, fill=pic.linear([(0, "#2a3550"), (1, "#0c1222")]), stroke="#000000", stroke_width=1))
    pic.add(rect(2.5, 2.5, 35, 25, rx=4, fill="none", stroke="#3a4a6a", stroke_width=0.6))
    if halo:
        pic.add(glow_spot(pic, 20, 15, 15, halo, 0.9 if look == "flash" else 0.55))
    pic.add(circle(20, 15, 10, fill=pic.radial([(0, centre), (0.7, rim), (1, "#000000" if look == "idle" else rim)], cx=0.42, cy=0.38)))
    pic.add(circle(20, 15, 10, fill="none", stroke="#000000", stroke_width=1))
    if look == "failed":
        pic.add(line(15.5, 10.5, 24.5, 19.5, stroke=note, stroke_width=2.4, stroke_linecap="round"),
                line(24.5, 10.5, 15.5, 19.5, stroke=note, stroke_width=2.4, stroke_linecap="round"))
    else:
        pic.add(ellipse(17.5, 19, 2.6, 2, fill=note, transform="rotate(-20 17.5 19)"),
                line(19.8, 18.5, 19.8, 9, stroke=note, stroke_width=1.3),
                path("M19.8,9 Q23.5,10 23.5,13.5", fill="none", stroke=note, stroke_width=1.3))
    pic.add(ellipse(16.5, 10.5, 3.5, 2, fill=WHITE, fill_opacity=0.35 if look != "idle" else 0.08))
    return pic


def speech_balloon(w_twips, h_twips, body_top, body_bottom, edge, tag, lines, tail):
    """A comm-window balloon like the wing commander's. The tail leaves the
    body's left edge between the heights tail[0] and tail[1] and points at
    tail[2], where the speaker stands."""
    pic = Picture(w_twips, h_twips)
    x0, x1 = 16, pic.w - 2
    (y_a, y_b, tip) = tail
    fill = SPACE2
    pic.add(polygon([(x0 + 2, y_a), tip, (x0 + 2, y_b)], fill=fill, stroke=edge, stroke_width=1.5, stroke_linejoin="round"))
    pic.add(rect(x0, body_top, x1 - x0, body_bottom - body_top, rx=7, fill=fill, fill_opacity=0.95, stroke=edge, stroke_width=1.5))
    pic.add(rect(x0 - 1, y_a + 1.2, 3, y_b - y_a - 2.4, fill=fill))
    tag_w = 10 + 7.2 * len(tag)
    pic.add(rect(x0 + 6, body_top + 4, tag_w, 14, rx=2.5, fill=edge),
            text(x0 + 6 + tag_w / 2, body_top + 15, tag, 10.5, SPACE0, bold=True))
    first = body_top + 18 + (body_bottom - body_top - 18 - 20 * len(lines)) / 2 + 15
    for k, words in enumerate(lines):
        pic.add(text(x0 + 10, first + k * 20, words, 13, WHITE, anchor="start"))
    return pic


def farewell():
    pic = Picture(6000, 2880)
    rng = random.Random(5)
    w, h = pic.w, pic.h
    pic.add(*starfield(rng, 90, w, h, keep_out=((30, 20, 340, 110),)))
    pic.add(ellipse(200, 330, 330, 160, fill=CYAN, fill_opacity=0.12))
    pic.add(ellipse(200, 334, 322, 154, fill=pic.radial([(0, "#0a2a3a"), (0.9, "#08182a"), (1, "#1a6a8a")], cx=0.5, cy=0.1, r=0.9)))
    pic.add(path("M40,190 Q200,150 360,176", fill="none", stroke=CYAN, stroke_width=1, stroke_opacity=0.5))
    trail = pic.linear([(0, AMBER, 0), (1, PALE, 0.9)], x1=0, y1=1, x2=1, y2=0)
    pic.add(path("M250,175 Q300,150 344,124", fill="none", stroke=trail, stroke_width=2, stroke_linecap="round"))
    pic.add(group([polygon([(0, -7), (5, 5), (0, 3), (-5, 5)], fill=WHITE, stroke=SPACE0, stroke_width=0.6)], transform="translate(348 121) rotate(58)"))
    pic.add(glow_spot(pic, 348, 121, 9, PALE, 0.5))
    pic.add(glow_text(w / 2, 58, "THANK YOU FOR PLAYING", 25, WHITE, CYAN, spread=2, bold=True))
    pic.add(line(80, 72, w - 80, 72, stroke=GREEN, stroke_width=1))
    pic.add(text(w / 2, 94, "またのご搭乗をお待ちしております", 14, PALE, family=JP))
    pic.add(text(w / 2, 118, "V E L M O R A", 12, GREEN_HI, bold=True))
    pic.add(corner_brackets(4, 4, w - 8, h - 8, 14, GREEN_DIM, 1.2))
    return pic


# --------------------------------------------------------------- score board

BOARD_W, BOARD_H = 7875, 5550


def board_backdrop():
    pic = Picture(BOARD_W, BOARD_H)
    rng = random.Random(3)
    w, h = pic.w, pic.h
    pic.add(rect(0, 0, w, h, fill=pic.linear([(0, "#04060d"), (1, "#0a1024")])))
    pic.add(ellipse(250, 200, 270, 150, fill=pic.radial([(0, "#1a4a2a", 0.6), (0.6, "#0c2a2a", 0.3), (1, "#0c2a2a", 0)])))
    pic.add(*starfield(rng, 70, w, h, brightness=0.6))
    for y in range(2, int(h), 4):
        pic.add(line(0, y + 0.5, w, y + 0.5, stroke=SPACE2, stroke_width=0.6, stroke_opacity=0.5))
    pic.add(polygon([(118, 30), (395, 30), (382, 124), (131, 124)], fill="#0a1426", fill_opacity=0.85, stroke="#1d3a5a", stroke_width=1))
    pic.add(rect(30, 133, 453, 130, rx=4, fill="#010308", fill_opacity=0.7, stroke=GREEN_DIM, stroke_width=1))
    pic.add(corner_brackets(27, 130, 459, 136, 10, GREEN, 1.5))
    for k in range(6):
        x = 40 + k * 64 + 45
        pic.add(line(x - 20, 266.5, x + 20, 266.5, stroke=GREEN_DIM, stroke_width=1))
    pic.add(line(130, 342, 390, 342, stroke="#5a3d00", stroke_width=1))
    pic.add(corner_brackets(2, 2, PANEL_W - 4, PANEL_H - 4, 18, AMBER, 1.2, 0.7))
    pic.add(text(12, 16, "MISSION REPORT", 9, "#5a3d00", family=MONO, bold=True, anchor="start"))
    pic.add(text(PANEL_W - 12, PANEL_H - 10, "VELMORA", 9, GREEN_DIM, family=MONO, bold=True, anchor="end"))
    return pic


# Neon-tube digits on a 90 x 120 canvas, as centre-line paths.
DIGIT_PATHS = {
    0: "M36,18 H54 Q66,18 66,30 V90 Q66,102 54,102 H36 Q24,102 24,90 V30 Q24,18 36,18 Z M58,32 L32,88",
    1: "M33,30 L47,18 V102 M33,102 H61",
    2: "M24,32 Q24,18 38,18 H52 Q66,18 66,32 V44 Q66,56 54,58 L36,62 Q24,64 24,76 V102 H66",
    3: "M24,18 H54 Q66,18 66,30 V46 Q66,58 54,58 H38 M54,58 Q66,58 66,70 V90 Q66,102 54,102 H24",
    4: "M56,18 L24,70 H68 M56,44 V102",
    5: "M66,18 H26 L24,58 H54 Q66,58 66,70 V90 Q66,102 54,102 H24",
    6: "M62,18 H38 Q24,18 24,32 V90 Q24,102 36,102 H54 Q66,102 66,90 V70 Q66,58 54,58 H24",
    7: "M24,18 H66 V30 L42,102",
    8: "M38,58 Q26,58 26,46 V30 Q26,18 38,18 H52 Q64,18 64,30 V46 Q64,58 52,58 Z M36,58 H54 Q66,58 66,70 V90 Q66,102 54,102 H36 Q24,102 24,90 V70 Q24,58 36,58 Z",
    9: "M28,102 H52 Q66,102 66,88 V30 Q66,18 54,18 H36 Q24,18 24,30 V50 Q24,62 36,62 H66",
}

DIGIT_SETS = {
    # set: (tube top, tube bottom, glow, edge, core)
    "green": ("#c8ffd8", GREEN, GREEN_HI, "#021a0a", WHITE),
    "amber": ("#fff0b0", AMBER, "#ffd040", "#2a1800", WHITE),
}


def big_digit(d, colours):
    top, bottom, glow, edge, core = colours
    pic = Picture(1350, 1800)
    shape = dict(d=DIGIT_PATHS[d], fill="none", stroke_linecap="round", stroke_linejoin="round")
    tube = pic.linear([(0, top), (1, bottom)])
    slant = "translate(7 0) skewX(-6)"
    pic.add(group([
        path(stroke=glow, stroke_width=22, stroke_opacity=0.12, **shape),
        path(stroke=glow, stroke_width=17, stroke_opacity=0.2, **shape),
        path(stroke=edge, stroke_width=14.5, **shape),
        path(stroke=tube, stroke_width=11, **shape),
        path(stroke=core, stroke_width=3, stroke_opacity=0.75, **shape),
    ], transform=slant))
    return pic


def board_title(h_twips, words, sub, colours):
    top, bottom, glow, edge, _ = colours
    pic = Picture(3615, h_twips)
    w, h = pic.w, pic.h
    face = pic.linear([(0, WHITE), (0.45, top), (1, bottom)])
    base = h - 22
    pic.add(outlined_text(w / 2, base, words, 28, face, edge, width=1.2, bold=True))
    pic.add(line(8, base + 6, w - 8, base + 6, stroke=bottom, stroke_width=1.2))
    for side in (-1, 1):
        x0 = w / 2 + side * 112
        pic.add(polygon([(x0, base - 20), (x0 + side * 8, base - 11), (x0, base - 2)], fill=glow))
    pic.add(text(w / 2, h - 4, sub, 12, top, family=JP))
    if h_twips > 1000:
        pic.add(crown(pic, w / 2, 14, 1.0))
    return pic


def crown(pic, cx, cy, s):
    gold = pic.linear([(0, "#fff0a0"), (1, "#c07800")])
    pts = [(-12, 6), (-12, -4), (-6, 1), (0, -8), (6, 1), (12, -4), (12, 6)]
    return "".join([
        polygon([(cx + x * s, cy + y * s) for x, y in pts], fill=gold, stroke="#3a2000", stroke_width=0.8 * s, stroke_linejoin="round"),
        circle(cx, cy - 8 * s, 1.6 * s, fill=RED), circle(cx - 12 * s, cy - 4 * s, 1.3 * s, fill=CYAN), circle(cx + 12 * s, cy - 4 * s, 1.3 * s, fill=CYAN),
    ])


def board_banner():
    """The ribbon under the digits. It hangs 8 px left of the panel and is
    wider than it, so the ribbon is drawn within the part that shows. Its
    upper band stays transparent because it overlaps the bottom of the
    digits; the middle is left plain for the top-level badge."""
    pic = Picture(8100, 750)
    left, right = 8, 8 + PANEL_W
    y0, y1 = 21, 45
    ribbon = pic.linear([(0, "#1a2a50"), (0.5, "#0c1630"), (1, "#060a18")])
    for end, out in ((left + 14, left + 1), (right - 14, right - 1)):
        pic.add(polygon([(out, y0 + 3), (end, y0 + 3), (end, y1 + 3), (out, y1 + 3), ((out + end) / 2 + (end - out) * 0.15, (y0 + y1) / 2 + 3)],
                        fill="#0a1020", stroke=AMBER, stroke_width=0.8))
    pic.add(rect(left + 9, y0, PANEL_W - 18, y1 - y0, fill=ribbon, stroke=AMBER, stroke_width=1.2))
    for y in (y0 + 3, y1 - 3):
        pic.add(line(left + 11, y, right - 11, y, stroke="#5a3d00", stroke_width=0.8))
    pic.add(glow_text(120, y1 - 7, "◆ VELMORA ◆", 15, PALE, AMBER, spread=1.2, bold=True))
    pic.add(glow_text(444, y1 - 7, "SCORE BOARD", 15, PALE, AMBER, spread=1.2, bold=True))
    for k in range(9):
        x = 232 + k * 12
        pic.add(polygon([(x, y0 + 7), (x + 6, (y0 + y1) / 2), (x, y1 - 7)], fill=AMBER, fill_opacity=0.15 + 0.08 * min(k, 8 - k)))
    return pic


def rank_insignia(pic, cx, cy, chevrons, colour):
    """A shield with one chevron per rank step."""
    shield = pic.linear([(0, "#24345a"), (1, "#0a1226")])
    parts = [polygon([(cx - 26, cy - 30), (cx + 26, cy - 30), (cx + 26, cy + 6), (cx, cy + 32), (cx - 26, cy + 6)],
                     fill=shield, stroke=colour, stroke_width=2, stroke_linejoin="round")]
    for k in range(chevrons):
        y = cy - 8 + k * 11 - (chevrons - 1) * 5
        parts.append(polyline([(cx - 17, y - 6), (cx, y + 5), (cx + 17, y - 6)], stroke=colour, stroke_width=5, stroke_linejoin="miter"))
    return "".join(parts)


def star_shape(cx, cy, r, colour, **kw):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return polygon(pts, fill=colour, **kw)


def rank_rookie():
    """Shown left of a score of up to four digits; its first 13 px lie left
    of the panel edge, so the drawing starts after them."""
    pic = Picture(2640, 1800)
    pic.add(glow_spot(pic, 95, 44, 44, CYAN, 0.18))
    pic.add(rank_insignia(pic, 95, 42, 1, CYAN))
    pic.add(outlined_text(95, 96, "ROOKIE", 20, WHITE, SPACE0, bold=True))
    pic.add(text(95, 113, "新米パイロット", 11, CYAN, family=JP))
    return pic


def rank_pilot():
    pic = Picture(1530, 1800)
    pic.add(glow_spot(pic, 51, 44, 44, GREEN_HI, 0.18))
    pic.add(rank_insignia(pic, 51, 42, 2, GREEN_HI))
    pic.add(outlined_text(51, 96, "PILOT", 20, WHITE, SPACE0, bold=True))
    pic.add(text(51, 113, "一人前", 11, GREEN_HI, family=JP))
    return pic


def rank_ace():
    """Sits over the top right of the digits: the word on a ribbon at the
    top, the medal hanging right of the units digit."""
    pic = Picture(2250, 1200)
    gold = pic.radial([(0, "#fff6c0"), (0.6, AMBER), (1, "#a05a00")], cx=0.4, cy=0.35)
    pic.add(polygon([(112, 2), (136, 2), (130, 34), (118, 34)], fill=RED, stroke="#3a0000", stroke_width=1))
    pic.add(line(124, 2, 124, 34, stroke=WHITE, stroke_width=2))
    pic.add(glow_spot(pic, 124, 52, 28, AMBER, 0.35))
    pic.add(circle(124, 52, 19, fill=gold, stroke="#3a2000", stroke_width=1.5))
    pic.add(circle(124, 52, 14.5, fill="none", stroke="#7a4a00", stroke_width=1))
    pic.add(star_shape(124, 52, 11, "#fff8d0", stroke="#7a4a00", stroke_width=0.8))
    pic.add(rect(4, 4, 96, 20, rx=3, fill="#2a0808", fill_opacity=0.9, stroke=AMBER, stroke_width=1.2))
    pic.add(outlined_text(52, 19.5, "ACE PILOT", 14, PALE, "#2a0808", bold=True))
    return pic


def rank_legend():
    """A rubber stamp laid across the middle of the digits: hollow inside so
    the digits stay readable."""
    pic = Picture(3900, 1500)
    w, h = pic.w, pic.h
    ink = dict(fill="none", stroke=RED, stroke_opacity=0.9)
    stamp = [
        rect(8, 14, w - 16, h - 28, rx=10, stroke_width=4, **ink),
        rect(15, 21, w - 30, h - 42, rx=6, stroke_width=1.5, **ink),
        outlined_text(w / 2, h / 2 + 12, "LEGEND", 38, RED, "#000000", width=1.4, bold=True),
        outlined_text(w / 2, h / 2 + 30, "伝説のパイロット", 12, PALE, "#000000", width=1, family=JP),
        star_shape(38, h / 2, 9, RED), star_shape(w - 38, h / 2, 9, RED),
    ]
    pic.add(group(stamp, transform=f"rotate(-7 {num(w / 2)} {num(h / 2)})"))
    return pic


def top_level_badge():
    pic = Picture(2460, 900)
    w, h = pic.w, pic.h
    gold = pic.linear([(0, "#fff0a0"), (0.5, AMBER), (1, "#8a5000")])
    pic.add(polygon([(12, 6), (w - 12, 6), (w - 2, h / 2), (w - 12, h - 6), (12, h - 6), (2, h / 2)],
                    fill=pic.linear([(0, "#2a1a00"), (1, "#0a0600")]), stroke=gold, stroke_width=2, stroke_linejoin="round"))
    pic.add(polygon([(17, 10), (w - 17, 10), (w - 7, h / 2), (w - 17, h - 10), (17, h - 10), (7, h / 2)],
                    fill="none", stroke="#7a4a00", stroke_width=0.8))
    pic.add(star_shape(24, h / 2, 9, AMBER), star_shape(w - 24, h / 2, 9, AMBER))
    pic.add(text(w / 2, 23, "TOP LEVEL", 10, AMBER, bold=True))
    pic.add(glow_text(w / 2, 46, "LEVEL 9", 20, "#fff6c0", AMBER, spread=1.2, bold=True))
    return pic


def high_score_mark():
    pic = Picture(450, 300)
    pic.add(glow_spot(pic, 15, 11, 11, AMBER, 0.35))
    pic.add(crown(pic, 15, 11, 1.0))
    return pic


def back_button():
    pic = Picture(1815, 495)
    w, h = pic.w, pic.h
    pic.add(rect(1, 1, w - 2, h - 2, rx=5, fill=pic.linear([(0, "#184a28"), (0.5, "#0a2a16"), (1, "#04140a")]), stroke=GREEN_HI, stroke_width=1.5))
    pic.add(rect(3.5, 3.5, w - 7, h - 7, rx=3.5, fill="none", stroke=GREEN, stroke_width=0.6, stroke_opacity=0.6))
    pic.add(line(6, 4, w - 6, 4, stroke=WHITE, stroke_opacity=0.25, stroke_width=1))
    pic.add(polygon([(9, h / 2), (19, h / 2 - 7), (19, h / 2 + 7)], fill=GREEN_HI))
    pic.add(outlined_text(w / 2 + 8, h / 2 + 4.5, "BACK TO MENU", 12, WHITE, "#021a0a", width=0.8, bold=True))
    return pic


# ------------------------------------------------------------------ machines

def machine(draw):
    pic = Picture(165, 255)
    pic.add(group(draw(pic), transform="scale(0.1)"))
    return pic


def flame(pic, x, y, w, length):
    fill = pic.linear([(0, WHITE), (0.35, PALE), (0.7, AMBER), (1, RED, 0.2)])
    return polygon([(x - w / 2, y), (x + w / 2, y), (x, y + length)], fill=fill)


def ship_rainbow(pic):
    bands = pic.linear([(0, "#ff4040"), (0.2, "#ff4040"), (0.2, "#ff9a20"), (0.38, "#ff9a20"), (0.38, "#ffe040"),
                        (0.56, "#ffe040"), (0.56, "#40e060"), (0.74, "#40e060"), (0.74, "#4080ff"), (1, "#8050ff")])
    return [flame(pic, 55, 125, 26, 45),
            polygon([(55, 5), (104, 150), (55, 126), (6, 150)], fill=bands, stroke=WHITE, stroke_width=9, stroke_linejoin="round"),
            ellipse(55, 72, 10, 18, fill=SPACE1, stroke=WHITE, stroke_width=5)]


def ship_black(pic):
    return [flame(pic, 55, 140, 22, 30),
            polygon([(55, 4), (106, 140), (76, 162), (55, 140), (34, 162), (4, 140)], fill="#121220", stroke="#b0b8d0", stroke_width=9, stroke_linejoin="round"),
            line(55, 48, 55, 96, stroke=RED, stroke_width=13, stroke_linecap="round")]


def ship_hart(pic):
    heart = pic.radial([(0, "#ffc0d0"), (0.6, "#ff4070"), (1, "#c01040")], cx=0.4, cy=0.4)
    return [flame(pic, 33, 138, 18, 30), flame(pic, 77, 138, 18, 30),
            path("M55,8 C22,52 4,86 14,118 C24,150 52,146 55,124 C58,146 86,150 96,118 C106,86 88,52 55,8 Z",
                 fill=heart, stroke="#ffe0ea", stroke_width=8, stroke_linejoin="round"),
            ellipse(55, 82, 9, 14, fill=WHITE, fill_opacity=0.85)]


def ship_space(pic):
    return [flame(pic, 55, 150, 34, 20),
            path("M55,4 C78,26 76,62 76,118 L104,148 V160 H6 V148 L34,118 C34,62 32,26 55,4 Z", fill=WHITE, stroke="#304060", stroke_width=8, stroke_linejoin="round"),
            path("M55,4 C63,12 68,20 70,30 H40 C42,20 47,12 55,4 Z", fill="#202840"),
            circle(55, 62, 9, fill=BLUE, stroke="#304060", stroke_width=4), circle(55, 92, 7, fill=BLUE, stroke="#304060", stroke_width=4)]


def ship_f88(pic):
    body = pic.linear([(0, "#c8d4e8"), (1, "#6a7c9a")], x1=0, y1=0, x2=1, y2=0)
    return [flame(pic, 55, 158, 16, 12),
            polygon([(55, 2), (64, 40), (64, 70), (106, 110), (106, 124), (64, 112), (63, 140), (82, 156), (82, 166), (55, 160),
                     (28, 166), (28, 156), (47, 140), (46, 112), (4, 124), (4, 110), (46, 70), (46, 40)],
                    fill=body, stroke="#202a44", stroke_width=7, stroke_linejoin="round"),
            ellipse(55, 50, 6, 14, fill=CYAN, stroke="#202a44", stroke_width=3),
            line(20, 112, 46, 98, stroke=RED, stroke_width=6), line(90, 112, 64, 98, stroke=RED, stroke_width=6)]


def ship_disk(pic):
    return [flame(pic, 55, 112, 36, 55),
            path("M8,10 H92 L102,20 V110 H8 Z", fill="#2858d0", stroke="#0a1840", stroke_width=7, stroke_linejoin="round"),
            rect(32, 10, 46, 36, fill="#d0d8e8", stroke="#0a1840", stroke_width=5), rect(60, 16, 10, 24, fill="#2858d0"),
            rect(22, 62, 66, 44, fill=WHITE, stroke="#0a1840", stroke_width=4),
            line(30, 76, 80, 76, stroke="#8090b0", stroke_width=4), line(30, 90, 70, 90, stroke="#8090b0", stroke_width=4)]


def ship_computer(pic):
    return [flame(pic, 55, 112, 36, 55),
            rect(8, 8, 94, 78, rx=6, fill="#d8d0b4", stroke="#403a28", stroke_width=7),
            rect(20, 19, 70, 54, rx=4, fill="#021a0a", stroke="#403a28", stroke_width=4),
            line(28, 32, 66, 32, stroke=GREEN_HI, stroke_width=6), line(28, 46, 78, 46, stroke=GREEN_HI, stroke_width=6),
            line(28, 60, 50, 60, stroke=GREEN_HI, stroke_width=6),
            rect(14, 92, 82, 20, rx=3, fill="#b8b094", stroke="#403a28", stroke_width=6)]


def ship_drink(pic):
    can = pic.linear([(0, "#801018"), (0.35, "#ff4040"), (0.6, "#e02028"), (1, "#600810")], x1=0, y1=0, x2=1, y2=0)
    return [flame(pic, 55, 130, 40, 38),
            rect(18, 10, 74, 122, rx=12, fill=can, stroke="#300408", stroke_width=7),
            rect(22, 8, 66, 12, rx=5, fill="#c8ccd8", stroke="#300408", stroke_width=4),
            path("M20,74 C40,56 70,92 90,70 V88 C70,110 40,74 20,92 Z", fill=WHITE)]


def ship_tarn(pic):
    hull = pic.linear([(0, "#80ffe0"), (1, "#109078")])
    return [flame(pic, 24, 156, 16, 14), flame(pic, 86, 156, 16, 14),
            rect(30, 78, 50, 22, fill="#0c6a58", stroke="#03261f", stroke_width=6),
            rect(8, 30, 32, 128, rx=14, fill=hull, stroke="#03261f", stroke_width=7),
            rect(70, 30, 32, 128, rx=14, fill=hull, stroke="#03261f", stroke_width=7),
            path("M55,8 C66,20 68,40 68,70 H42 C42,40 44,20 55,8 Z", fill=hull, stroke="#03261f", stroke_width=6),
            ellipse(55, 40, 5, 12, fill=SPACE1)]


def ship_bold(pic):
    body = pic.linear([(0, "#ffe060"), (0.5, "#ff9a20"), (1, "#c04a00")])
    return [flame(pic, 38, 160, 20, 10), flame(pic, 72, 160, 20, 10),
            polygon([(55, 6), (90, 30), (106, 100), (106, 150), (80, 164), (30, 164), (4, 150), (4, 100), (20, 30)],
                    fill=body, stroke="#3a1400", stroke_width=10, stroke_linejoin="round"),
            rect(38, 44, 34, 40, rx=10, fill=SPACE1, stroke="#3a1400", stroke_width=6),
            line(14, 120, 96, 120, stroke="#3a1400", stroke_width=8)]


MACHINES = (("Rainbow", ship_rainbow), ("Black", ship_black), ("Hart", ship_hart), ("Space", ship_space), ("F88", ship_f88),
            ("Disk", ship_disk), ("Computer", ship_computer), ("Drink", ship_drink), ("Tarn", ship_tarn), ("Bold", ship_bold))


# ------------------------------------------------------------ Others buttons

def others_button(look):
    """80 x 18 push buttons of the Others panel."""
    pic = Picture(1200, 270)
    styles = {
        "sound_on": ("#0d3a1c", "#06200f", GREEN_HI, GREEN_HI, "SOUND ON"),
        "sound_off": ("#220c0c", "#0e0505", "#8a2a2a", "#b07070", "SOUND OFF"),
        "focus": ("#0a2a14", "#04140a", GREEN, GREEN, "FOCUS"),
        "focus_lit": ("#a8ffc4", GREEN_HI, "#e0ffe8", "#03200c", "FOCUS"),
        "hide": ("#2a1a00", "#120a00", AMBER, AMBER, "HIDE"),
    }
    top, bottom, edge, ink, label = styles[look]
    if look == "focus_lit":
        pic.add(rect(0, 0, 80, 18, rx=4, fill=GREEN_HI, fill_opacity=0.35))
    pic.add(rect(0.75, 0.75, 78.5, 16.5, rx=3.5, fill=pic.linear([(0, top), (1, bottom)]), stroke=edge, stroke_width=1.2))
    pic.add(line(4, 2.5, 76, 2.5, stroke=WHITE, stroke_opacity=0.18, stroke_width=0.8))
    pic.add(BUTTON_ICONS[look](ink))
    if look == "hide":
        pic.add(text(38, 13, label, 10, ink, bold=True),
                rect(58.5, 4, 17, 10, rx=1.5, fill="none", stroke=ink, stroke_width=0.8),
                text(67, 11.6, "Esc", 7, ink, bold=True))
    else:
        pic.add(text(49.5, 13, label, 9.5, ink, bold=True))
    return pic


def speaker(ink, waves):
    parts = [polygon([(5, 7), (8, 7), (12, 3.5), (12, 14.5), (8, 11), (5, 11)], fill=ink)]
    if waves:
        parts += [path("M14,6.5 Q16,9 14,11.5", fill="none", stroke=ink, stroke_width=1.1),
                  path("M16,4.5 Q19.5,9 16,13.5", fill="none", stroke=ink, stroke_width=1.1)]
    else:
        parts += [line(14, 6, 19, 12, stroke=RED, stroke_width=1.5), line(19, 6, 14, 12, stroke=RED, stroke_width=1.5)]
    return "".join(parts)


def target(ink):
    return "".join([circle(11, 9, 4.5, fill="none", stroke=ink, stroke_width=1.2), circle(11, 9, 1.3, fill=ink),
                    line(11, 2.5, 11, 5, stroke=ink, stroke_width=1.2), line(11, 13, 11, 15.5, stroke=ink, stroke_width=1.2),
                    line(4.5, 9, 7, 9, stroke=ink, stroke_width=1.2), line(15, 9, 17.5, 9, stroke=ink, stroke_width=1.2)])


def eye_closed(ink):
    return "".join([path("M4,9 Q11,3 18,9 Q11,15 4,9 Z", fill="none", stroke=ink, stroke_width=1.1),
                    circle(11, 9, 2, fill=ink), line(4.5, 14.5, 17.5, 3.5, stroke=ink, stroke_width=1.3)])


BUTTON_ICONS = {
    "sound_on": lambda ink: speaker(ink, True),
    "sound_off": lambda ink: speaker(ink, False),
    "focus": target,
    "focus_lit": target,
    "hide": eye_closed,
}


# -------------------------------------------------- icon, pointer and symbol

def app_icon(w_twips):
    pic = Picture(w_twips, w_twips)
    s = pic.w / 64
    frame = [rect(2, 2, 60, 60, rx=12, fill=pic.linear([(0, SPACE2), (1, SPACE0)]), stroke=GREEN, stroke_width=2.5),
             group(emblem_parts(pic, 0.12, detail=False), transform="translate(5 5) scale(1.0)")]
    pic.add(group(frame, transform=f"scale({num(s)})"))
    return pic


def pointer():
    """Hot spot at (0, 0): the dart's tip. A reticle ring on its body gives
    it the instruments' look."""
    pic = Picture(32 * 15, 32 * 15)
    dart = [(0.5, 0.5), (0.5, 21), (5.5, 16.2), (9.6, 25.5), (13.2, 24), (9.2, 14.8), (16, 14.8)]
    pic.add(polygon([(x + 1.2, y + 1.2) for x, y in dart], fill="#000000", fill_opacity=0.45))
    pic.add(polygon(dart, fill=pic.linear([(0, "#c8ffd8"), (0.5, GREEN_HI), (1, GREEN)]), stroke=SPACE0, stroke_width=1, stroke_linejoin="round"))
    pic.add(circle(5.2, 10.2, 2.6, fill="none", stroke=SPACE0, stroke_width=0.9))
    pic.add(line(5.2, 6.4, 5.2, 8.2, stroke=SPACE0, stroke_width=0.9), line(5.2, 12.2, 5.2, 14, stroke=SPACE0, stroke_width=0.9))
    pic.add(line(1.4, 10.2, 3.2, 10.2, stroke=SPACE0, stroke_width=0.9))
    return pic


def system_symbol():
    """Stands in for the symbol-font character before "Information about
    system.": a chip with an i, in the label's periwinkle."""
    pic = Picture(375, 375)
    ink = "#8080ff"
    for k in range(3):
        p = 8 + k * 4.5
        pic.add(line(p, 2, p, 5, stroke=ink, stroke_width=1.3), line(p, 20, p, 23, stroke=ink, stroke_width=1.3),
                line(2, p, 5, p, stroke=ink, stroke_width=1.3), line(20, p, 23, p, stroke=ink, stroke_width=1.3))
    pic.add(rect(5, 5, 15, 15, rx=2, fill=pic.linear([(0, "#2a2a6a"), (1, "#10102a")]), stroke=ink, stroke_width=1.4))
    pic.add(circle(12.5, 8.8, 1.3, fill="#d0d0ff"), rect(11.4, 11, 2.2, 6.2, fill="#d0d0ff"))
    return pic


# ----------------------------------------------------------------- catalogue

def slots():
    """(slot, role, picture) for every slot of this half of the set."""
    out = [
        ("Picture1", "title screen and playfield background", title_backdrop(7695, 5535)),
        ("Image55", "title background put back on the playfield", title_backdrop(7875, 5550)),
        ("Picture12", "lower strip background", strip_art(7695, 855)),
        ("Image54", "lower strip background put back after the board", strip_art(7875, 1200)),
        ("Image19", "title menu cursor", menu_cursor()),
        ("Image58", "pause banner", pause_banner()),
        ("Image42", "farewell picture", farewell()),
        ("Image76(0)", "opening balloon of the enemy leader", speech_balloon(
            3495, 1290, 3, 84, RED, "ENEMY LEADER", ("Nobody gets past this line!", "Turn back or be scrapped."), (14, 28, (2, 6)))),
        ("Image76(1)", "opening balloon of the pilot", speech_balloon(
            3495, 1350, 3, 76, CYAN, "PILOT", ("Fuel is burning. Make it quick!", "← → to move, Space to fire."), (42, 70, (4, 86)))),
        ("Image45(1)", "picture show, darkest fade step", scene_backdrop(0.72)),
        ("Image45(0)", "picture show, half fade step", scene_backdrop(0.4)),
        ("Image43", "picture show, full picture", scene_backdrop(0)),
        ("Image63", "loading title", loading_title()),
        ("Image65(0)", "music lamp, unlit", music_lamp("idle")),
        ("Image65(1)", "music lamp, linking flash", music_lamp("flash")),
        ("Image65(2)", "music lamp, lit", music_lamp("lit")),
        ("Image65(3)", "music lamp, tune failed to link", music_lamp("failed")),
        ("Image57(0)", "score board background", board_backdrop()),
        ("Image57(1)", "score board strip", strip_art(BOARD_W, 1200, board=True)),
        ("Image53(11)", "score board title after a game", board_title(900, "YOUR SCORE", "今回のスコア", DIGIT_SETS["green"])),
        ("Image68(10)", "score board title of the best score", board_title(1200, "BEST SCORE", "ハイスコア", DIGIT_SETS["amber"])),
        ("Image53(12)", "score board banner", board_banner()),
        ("Image69(2)", "rank: rookie, up to 9999", rank_rookie()),
        ("Image69(1)", "rank: pilot, 10000 to 99999", rank_pilot()),
        ("Image61(1)", "rank: ace, 100000 to 199999", rank_ace()),
        ("Image69(0)", "rank: legend, 200000 to 999999", rank_legend()),
        ("Image62", "top-level badge", top_level_badge()),
        ("Image60", "mark before High Score", high_score_mark()),
        ("Image67(1)", "score board back button", back_button()),
        ("Image41(0)", "sound button, sound off", others_button("sound_off")),
        ("Image41(1)", "sound button, sound on", others_button("sound_on")),
        ("Image41(2)", "sound button at design, sound on", others_button("sound_on")),
        ("Image41(3)", "focus button, normal", others_button("focus")),
        ("Image41(4)", "focus button, lit", others_button("focus_lit")),
        ("Image41(6)", "focus button at design, normal", others_button("focus")),
        ("Image41(7)", "hide button", others_button("hide")),
        ("Image16(2)", "the program's icon", app_icon(480)),
    ]
    frames = {f: k for k, f in enumerate(EMBLEM_CYCLE)}
    frames.update(EMBLEM_EXTRA)
    for f in sorted(frames):
        out.append((f"Image20({f})", f"intro emblem frame {num(frames[f] + 1)} of {len(EMBLEM_CYCLE)}",
                    emblem_frame(frames[f] / len(EMBLEM_CYCLE))))
    for k in (1, 2, 3):
        out.append((f"Image46({k})", f"picture show twinkle, size {k}", twinkle(k)))
    for d in range(10):
        out.append((f"Image53({d})", f"score board digit {d}, game score", big_digit(d, DIGIT_SETS["green"])))
        out.append((f"Image68({d})", f"score board digit {d}, best score", big_digit(d, DIGIT_SETS["amber"])))
    for i, (name, draw) in enumerate(MACHINES):
        out.append((f"Option1({i})", f"machine {name}", machine(draw)))
    return out


EXTRAS = (
    ("velmora-icon.svg", lambda: app_icon(64 * 15)),
    ("velmora-pointer.svg", pointer),
    ("velmora-symbol.svg", system_symbol),
)


def file_name(slot):
    return slot.replace("(", "_").replace(")", "") + ".svg"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "pictures")
    os.makedirs(out_dir, exist_ok=True)
    catalogue = []
    for slot, role, pic in slots():
        with open(os.path.join(out_dir, file_name(slot)), "w", encoding="utf-8") as f:
            f.write(pic.svg())
        catalogue.append(f"{slot}\t{pic.w_twips}\t{pic.h_twips}\t{role}\n")
    for name, draw in EXTRAS:
        with open(os.path.join(out_dir, name), "w", encoding="utf-8") as f:
            f.write(draw().svg())
    with open(os.path.join(out_dir, "screens.tsv"), "w", encoding="utf-8") as f:
        f.writelines(catalogue)


if __name__ == "__main__":
    main()
