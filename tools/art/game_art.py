#!/usr/bin/env python3
"""Draws the playfield sprites and cockpit instruments of VELMORA.

Writes one SVG per picture slot into assets/pictures/ and the catalogue
assets/pictures/game.tsv (slot, width in twips, height in twips, role).
Run it again after changing a drawing; the output is deterministic.
"""
import math
import random
from pathlib import Path
from xml.sax.saxutils import escape

OUT = Path(__file__).resolve().parents[2] / "assets" / "pictures"
TWIPS_PER_PX = 15

# Palette shared with the other half of the picture set.
SPACE0, SPACE1, SPACE2 = "#03050b", "#070b18", "#0d1530"
GREEN_HI, GREEN, GREEN_DIM = "#39ff7a", "#00c000", "#0a4a1e"
AMBER, AMBER_DIM = "#ffb000", "#241a04"
RED, RED_DIM = "#ff3030", "#4a0a0a"
CYAN, PALE_YELLOW, BLUE, WHITE = "#40e0ff", "#f0f0a0", "#4080ff", "#f4f8ff"
YELLOW = "#ffe040"
STEEL_HI, STEEL, STEEL_LO = "#8a96b0", "#3a4660", "#1a2030"
SANS = "Liberation Sans"


# ---------------------------------------------------------------- SVG basics

def num(v):
    """Short decimal text: the files stay small and diff-friendly."""
    if isinstance(v, str):
        return v
    v = round(v, 2)
    return str(int(v)) if v == int(v) else f"{v:.2f}".rstrip("0")


def el(tag, *children, **attrs):
    """One element; keyword `stroke_width` becomes `stroke-width`."""
    text = "".join(f' {k.rstrip("_").replace("_", "-")}="{num(v)}"'
                   for k, v in attrs.items() if v is not None)
    if not children:
        return f"<{tag}{text}/>"
    return f"<{tag}{text}>{''.join(children)}</{tag}>"


def g(*children, **attrs):
    return el("g", *children, **attrs)


def pts(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def poly(points, **attrs):
    return el("polygon", points=pts(points), **attrs)


def text(x, y, s, size, fill, anchor="middle", weight="bold", **attrs):
    """Qt has no baseline shifting, so callers pass the baseline y."""
    return el("text", escape(s), x=x, y=y, font_family=SANS, font_size=size,
              font_weight=weight, fill=fill, text_anchor=anchor, **attrs)


def centred_text(cx, cy, s, size, fill, **attrs):
    return text(cx, cy + 0.36 * size, s, size, fill, **attrs)


class Svg:
    """A picture of w x h twips drawn on a grid of `unit` twips per step."""

    def __init__(self, w_twips, h_twips, unit=1.5):
        self.w_twips, self.h_twips = w_twips, h_twips
        self.w, self.h = w_twips / unit, h_twips / unit
        self.defs, self.body = [], []

    def add(self, *items):
        self.body.extend(items)

    def _gradient(self, tag, stops, **attrs):
        gid = f"g{len(self.defs)}"
        self.defs.append(el(tag, *(el("stop", offset=o, stop_color=c,
                                      stop_opacity=(a[0] if a else None))
                                   for o, c, *a in stops), id=gid, **attrs))
        return f"url(#{gid})"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        return self._gradient("linearGradient", stops, x1=x1, y1=y1, x2=x2, y2=y2)

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        return self._gradient("radialGradient", stops, cx=cx, cy=cy, r=r, fx=fx, fy=fy)

    def document(self):
        width, height = (f"{t / TWIPS_PER_PX:.4f}".rstrip("0").rstrip(".")
                         for t in (self.w_twips, self.h_twips))
        defs = el("defs", *self.defs) if self.defs else ""
        return ('<?xml version="1.0" encoding="UTF-8"?>\n'
                f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                f'width="{width}" height="{height}" viewBox="0 0 {num(self.w)} {num(self.h)}">\n'
                + defs + "\n" + "\n".join(self.body) + "\n</svg>\n")


def glow_lamp(svg, core, mid, edge):
    """The lit-lamp look of the set: bright core, lighter centre."""
    return svg.radial([(0, core), (0.45, mid), (1, edge)], cx=0.5, cy=0.45, r=0.62)


def glow(svg, cx, cy, rx, ry, colour, strength):
    """Soft halo behind lit text; Qt draws wide text strokes with spikes."""
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry,
              fill=svg.radial([(0, colour, strength), (1, colour, 0)]))


def mirrored(points, width):
    return [(width - x, y) for x, y in points]


# ------------------------------------------------------------- enemy sprites
# Sprites of 165 x 225 twips are drawn on a 110 x 150 grid (10 steps a pixel).

def type_a_enemy(frame):
    """Green beetle; its claws go up in one frame and down in the other."""
    s = Svg(165, 225)
    raised = frame == 0
    tip_y = 18 if raised else 132
    hook = 1 if raised else -1  # the pincer opens back toward the body
    for side in (-1, 1):
        root, tip, feeler = 55 + side * 20, 55 + side * 47, 55 + side * (20 if raised else 15)
        s.add(el("path", d=f"M{root},78 Q{55 + side * 52},78 {tip},{tip_y}",
                 fill="none", stroke=GREEN, stroke_width=11, stroke_linecap="round"),
              el("polyline", points=pts([(tip - side * 10, tip_y + 10 * hook), (tip, tip_y),
                                         (tip + side * 4, tip_y + 14 * hook)]),
                 fill="none", stroke=GREEN_HI, stroke_width=7, stroke_linecap="round"),
              el("line", x1=55 + side * 9, y1=46, x2=feeler, y2=10,
                 stroke=GREEN_HI, stroke_width=6, stroke_linecap="round"),
              el("circle", cx=feeler, cy=10, r=7, fill=GREEN_HI))
    body = s.linear([(0, "#b8ffd0"), (0.4, GREEN_HI), (1, GREEN)])
    s.add(el("ellipse", cx=55, cy=82, rx=29, ry=40, fill=body, stroke=GREEN_DIM, stroke_width=6),
          el("path", d="M30,100 Q55,112 80,100 M33,116 Q55,126 77,116",
             fill="none", stroke=GREEN_DIM, stroke_width=5),
          el("ellipse", cx=43, cy=72, rx=9, ry=11, fill=SPACE0),
          el("ellipse", cx=67, cy=72, rx=9, ry=11, fill=SPACE0),
          el("circle", cx=44, cy=75, r=4, fill=RED),
          el("circle", cx=66, cy=75, r=4, fill=RED),
          poly([(45, 120), (50, 142), (55, 126), (60, 142), (65, 120)], fill=GREEN_HI,
               stroke=GREEN_DIM, stroke_width=3, stroke_linejoin="round"))
    return s


def leader(frame):
    """Red horned flagship; its side blades spread and fold, its core pulses."""
    s = Svg(165, 225)
    blade = [(18, 44), (0, 26), (6, 92)] if frame == 0 else [(18, 52), (6, 0), (22, 36)]
    for pointset in (blade, mirrored(blade, 110)):
        s.add(poly(pointset, fill=AMBER, stroke="#5a2a00", stroke_width=4, stroke_linejoin="round"))
    hull = s.linear([(0, "#ffa090"), (0.45, RED), (1, "#7a0000")])
    s.add(poly([(55, 18), (94, 36), (101, 84), (76, 128), (55, 144), (34, 128), (9, 84), (16, 36)],
               fill=hull, stroke="#3a0000", stroke_width=6, stroke_linejoin="round"),
          poly([(28, 36), (40, 48), (55, 30), (70, 48), (82, 36), (78, 56), (32, 56)],
               fill=AMBER, stroke="#5a2a00", stroke_width=3, stroke_linejoin="round"),
          poly([(24, 68), (48, 76), (44, 86), (26, 80)], fill=YELLOW),
          poly(mirrored([(24, 68), (48, 76), (44, 86), (26, 80)], 110), fill=YELLOW))
    core = s.radial([(0, WHITE), (0.4, YELLOW), (1, AMBER)])
    s.add(el("circle", cx=55, cy=108, r=11 if frame == 0 else 15, fill=core,
             stroke="#5a2a00", stroke_width=3))
    return s


def type_b_enemy(frame):
    """Pale yellow one-eyed squid; its tentacles sway between two poses."""
    s = Svg(165, 225)
    for i, x in enumerate((30, 47, 63, 80)):
        bend = (-1 if i < 2 else 1) * (16 if frame == 0 else -6)
        s.add(el("path", d=f"M{x},82 Q{x + bend},112 {x - bend * 0.6},140",
                 fill="none", stroke="#e4e49a", stroke_width=10, stroke_linecap="round"))
    dome = s.linear([(0, "#fffff4"), (0.5, PALE_YELLOW), (1, "#c8c878")])
    s.add(el("path", d="M16,80 C16,10 94,10 94,80 Z", fill=dome, stroke="#4a4a20", stroke_width=6),
          el("rect", x=14, y=72, width=82, height=14, rx=6, fill="#d8d888", stroke="#4a4a20", stroke_width=5),
          el("circle", cx=55, cy=50, r=15, fill=SPACE0),
          el("circle", cx=55, cy=52, r=7 if frame == 0 else 5, fill=RED),
          el("circle", cx=50, cy=45, r=3, fill=WHITE))
    return s


def friendly_ship(frame):
    """Blue fighter pointing up; its engine flame flickers between frames."""
    s = Svg(165, 225)
    flame = s.linear([(0, WHITE), (0.35, YELLOW), (1, "#ff6000", 0.2)])
    s.add(poly([(47, 126), (63, 126), (55, 140 if frame == 0 else 150)], fill=flame))
    wing = s.linear([(0, "#80a8ff"), (1, "#1e4cb8")])
    left_wing = [(46, 60), (4, 106), (6, 120), (46, 104)]
    left_fin = [(47, 108), (30, 134), (48, 128)]
    for shape in (left_wing, mirrored(left_wing, 110), left_fin, mirrored(left_fin, 110)):
        s.add(poly(shape, fill=wing, stroke="#0d2a66", stroke_width=5, stroke_linejoin="round"))
    hull = s.linear([(0, "#1e4cb8"), (0.5, "#a8c4ff"), (1, "#1e4cb8")], x2=1, y2=0)
    s.add(poly([(55, 4), (66, 30), (68, 96), (62, 128), (48, 128), (42, 96), (44, 30)],
               fill=hull, stroke="#0d2a66", stroke_width=5, stroke_linejoin="round"),
          el("ellipse", cx=55, cy=50, rx=6, ry=13, fill=CYAN, stroke="#0d2a66", stroke_width=3),
          el("ellipse", cx=53, cy=45, rx=2, ry=5, fill=WHITE),
          el("circle", cx=8, cy=114, r=4, fill=WHITE),
          el("circle", cx=102, cy=114, r=4, fill=WHITE))
    return s


# ---------------------------------------------------------- shot, explosion

def shot(flying):
    """Missile of 75 x 300 twips; in flight it trails a flame."""
    s = Svg(75, 300)
    if flying:
        outer = s.linear([(0, "#ff8000"), (1, "#ff3000", 0)])
        inner = s.linear([(0, WHITE), (0.4, YELLOW), (1, AMBER, 0)])
        s.add(poly([(12, 108), (38, 108), (25, 196)], fill=outer),
              poly([(18, 108), (32, 108), (25, 170)], fill=inner))
    body = s.linear([(0, "#8090a8"), (0.45, WHITE), (1, "#6a7890")], x2=1, y2=0)
    s.add(poly([(8, 112), (16, 86), (16, 112)], fill=RED),
          poly([(42, 112), (34, 86), (34, 112)], fill=RED),
          el("path", d="M15,112 V34 Q15,10 25,3 Q35,10 35,34 V112 Z", fill=body,
             stroke="#203040", stroke_width=3),
          el("path", d="M16,34 Q16,12 25,5 Q34,12 34,34 Z", fill=CYAN if flying else "#2a8098"))
    return s


def explosion():
    """Explosion of 375 x 375 twips: a ragged star burst with debris."""
    s = Svg(375, 375)
    rnd = random.Random(13)

    def star(n, r_out, r_in, jitter):
        points = []
        for i in range(2 * n):
            a = math.pi * i / n + 0.2
            r = (r_out if i % 2 == 0 else r_in) * (1 + rnd.uniform(-jitter, jitter))
            points.append((125 + r * math.cos(a), 125 + r * math.sin(a)))
        return points

    outer = s.radial([(0, YELLOW), (0.5, "#ff8000"), (1, RED)])
    inner = s.radial([(0, WHITE), (0.55, YELLOW), (1, "#ffa000")])
    s.add(poly(star(13, 120, 62, 0.12), fill=outer, stroke="#7a1000", stroke_width=3, stroke_linejoin="round"),
          poly(star(9, 78, 40, 0.15), fill=inner),
          el("circle", cx=125, cy=125, r=24, fill=WHITE))
    for _ in range(10):
        a, r = rnd.uniform(0, 2 * math.pi), rnd.uniform(88, 116)
        s.add(el("circle", cx=125 + r * math.cos(a), cy=125 + r * math.sin(a),
                 r=rnd.uniform(4, 7), fill=rnd.choice((YELLOW, WHITE, "#ff8000"))))
    return s


# -------------------------------------------------------------------- items

def fuel_can(letter_colour):
    """Jerry can of 165 x 225 twips marked with a big F."""
    s = Svg(165, 225)
    metal = s.linear([(0, "#5a6680"), (0.5, STEEL), (1, "#222a3c")], x2=1, y2=0)
    s.add(el("path", d="M60,30 V10 Q60,5 66,5 H92 Q98,5 98,10 V30 M70,30 V16 H88 V30",
             fill="none", stroke=STEEL_HI, stroke_width=6),
          poly([(14, 30), (22, 8), (40, 8), (44, 30)], fill="#5a6680", stroke=STEEL_HI, stroke_width=4),
          el("rect", x=8, y=28, width=94, height=118, rx=12, fill=metal, stroke=STEEL_HI, stroke_width=5),
          poly([(30, 46), (82, 46), (82, 63), (48, 63), (48, 82), (72, 82), (72, 98), (48, 98),
                (48, 134), (30, 134)], fill=letter_colour, stroke=SPACE0, stroke_width=3))
    return s


def taken_hand():
    """Gloved hand closing on an item, with a spark: the item was taken."""
    s = Svg(165, 225)
    glove = s.linear([(0, WHITE), (1, "#a8b4c8")])
    line = dict(stroke="#203040", stroke_width=5, stroke_linejoin="round")
    s.add(el("rect", x=34, y=118, width=48, height=28, rx=5, fill=CYAN, **line),
          el("rect", x=24, y=58, width=68, height=66, rx=18, fill=glove, **line))
    for i in range(4):
        s.add(el("rect", x=25 + i * 17, y=38 + (i % 3) * 3, width=17, height=34, rx=8, fill=glove, **line))
    s.add(el("path", d="M26,92 Q4,82 12,62 Q22,60 36,78", fill=glove, **line),
          el("path", d="M42,96 H84", stroke="#8090a8", stroke_width=4),
          poly([(92, 6), (97, 20), (110, 24), (97, 28), (92, 42), (87, 28), (74, 24), (87, 20)],
               fill=YELLOW, stroke="#5a4a00", stroke_width=2))
    return s


def power_character(kind):
    """Little droid of 270 x 450 twips: gold and grey are good, red is harmful."""
    s = Svg(270, 450)
    harmful = kind == "harmful"
    skin = {"gold": ("#fff0b0", AMBER, "#8a5a00"),
            "grey": ("#eef0f4", "#a0a8b8", "#50586a"),
            "harmful": ("#ff8a8a", "#b01818", "#3a0606")}[kind]
    body = s.linear([(0, skin[0]), (0.5, skin[1]), (1, skin[2])])
    line = dict(stroke=SPACE0, stroke_width=7, stroke_linejoin="round")
    if harmful:
        for horn in ([(50, 50), (40, 6), (76, 40)], [(130, 50), (140, 6), (104, 40)]):
            s.add(poly(horn, fill="#e0e0e0", **line))
    else:
        s.add(el("line", x1=90, y1=40, x2=90, y2=16, stroke=SPACE0, stroke_width=8),
              el("circle", cx=90, cy=14, r=11, fill=CYAN if kind == "gold" else "#7aa8b8", **line))
    for x in (14, 146):
        s.add(el("rect", x=x, y=132, width=20, height=74, rx=10, fill=body, **line))
    for x in (54, 98):
        s.add(el("rect", x=x, y=218, width=28, height=62, rx=6, fill=body, **line),
              el("rect", x=x - 8, y=274, width=44, height=20, rx=8, fill=skin[2], **line))
    s.add(el("rect", x=36, y=122, width=108, height=102, rx=20, fill=body, **line),
          el("rect", x=40, y=38, width=100, height=76, rx=28, fill=body, **line),
          el("rect", x=54, y=58, width=72, height=34, rx=14, fill=SPACE0 if harmful else SPACE2),
          el("circle", cx=90, cy=172, r=32, fill=SPACE0, stroke=skin[2], stroke_width=5))
    if harmful:
        s.add(poly([(60, 66), (84, 78), (62, 84)], fill=RED),
              poly([(120, 66), (96, 78), (118, 84)], fill=RED),
              el("path", d="M74,156 L106,188 M106,156 L74,188", stroke=RED, stroke_width=12,
                 stroke_linecap="round"))
    else:
        eye = CYAN if kind == "gold" else "#7ad0e0"
        s.add(el("rect", x=64, y=68, width=16, height=14, rx=4, fill=eye),
              el("rect", x=100, y=68, width=16, height=14, rx=4, fill=eye),
              el("path", d="M80,154 V192 M80,158 H93 A11,11 0 0 1 93,180 H80",
                 fill="none", stroke=WHITE, stroke_width=10, stroke_linejoin="round"))
    return s


# ---------------------------------------------------------- segment displays
# Segments a-g as on a seven-segment display; m and n are the upper and lower
# halves of a centre bar, used only for the letter T.

SEGMENTS = {
    "0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg", "5": "acdfg",
    "6": "acdefg", "7": "abc", "8": "abcdefg", "9": "abcdfg",
    "_": "d", "L": "def", "A": "abcefg", "S": "acdfg", "T": "amn", " ": "",
}


def segment_shapes(x0, y0, x1, y1, thick, slant):
    """Hexagonal segments in a slanted box; returns {name: points}."""
    h, gap, ym, xm = thick / 2, thick * 0.18, (y0 + y1) / 2, (x0 + x1) / 2

    def lean(x, y):
        return (x + slant * (ym - y), y)

    def horizontal(xa, xb, y):
        xa, xb = xa + gap, xb - gap
        return [lean(*p) for p in ((xa, y), (xa + h, y - h), (xb - h, y - h), (xb, y), (xb - h, y + h), (xa + h, y + h))]

    def vertical(x, ya, yb):
        ya, yb = ya + gap, yb - gap
        return [lean(*p) for p in ((x, ya), (x + h, ya + h), (x + h, yb - h), (x, yb), (x - h, yb - h), (x - h, ya + h))]

    return {"a": horizontal(x0, x1, y0), "g": horizontal(x0, x1, ym), "d": horizontal(x0, x1, y1),
            "f": vertical(x0, y0, ym), "e": vertical(x0, ym, y1),
            "b": vertical(x1, y0, ym), "c": vertical(x1, ym, y1),
            "m": vertical(xm, y0 + h, ym), "n": vertical(xm, ym, y1 - h)}


def segment_display(w_twips, h_twips, char, lit, dim, frame_colour):
    """A character cell: dark window, ghost segments, lit segments with halo."""
    s = Svg(w_twips, h_twips, unit=w_twips / 140)
    h = s.h
    s.add(el("rect", x=3, y=3, width=134, height=h - 6, rx=12, fill=SPACE1,
             stroke=frame_colour, stroke_width=4))
    shapes = segment_shapes(34, 26, 104, h - 26, 17, 0.09)
    on = SEGMENTS[char]
    for name in "abcdefg":
        if name not in on:
            s.add(poly(shapes[name], fill=dim))
    for name in on:
        s.add(poly(shapes[name], fill=lit, stroke=lit, stroke_width=7, stroke_opacity=0.3,
                   stroke_linejoin="round"))
    return s


def score_digit(char):
    return segment_display(210, 330, char, GREEN_HI, "#0a3016", SPACE2)


def counter_character(char):
    return segment_display(150, 255, char, AMBER, AMBER_DIM, SPACE2)


def level_digit(char):
    return segment_display(300, 450, char, AMBER, AMBER_DIM, "#5a3a10")


# -------------------------------------------------------------------- lamps

def master_lamp(state):
    """Round lamp of 150 x 150 twips in a bezel."""
    s = Svg(150, 150)
    colours = {"off": ("#1e5a58", "#0e3c3c", "#052020"),
               "yellow": ("#fffbe0", YELLOW, "#a07800"),
               "blue": ("#e0ecff", BLUE, "#183a90"),
               "red": ("#ffe0e0", RED, "#7a0a0a")}[state]
    s.add(el("circle", cx=50, cy=50, r=47, fill=STEEL_LO, stroke=STEEL_HI, stroke_width=4),
          el("circle", cx=50, cy=50, r=35, fill=glow_lamp(s, *colours)),
          el("ellipse", cx=42, cy=38, rx=11, ry=7, fill=WHITE,
             fill_opacity=0.12 if state == "off" else 0.55))
    return s


def panel_lamp(w_twips, h_twips, lines, look):
    """Rectangular annunciator with its word(s); look is unlit (grey),
    unlit-green, or lit red, yellow or green."""
    s = Svg(w_twips, h_twips)
    w, h = s.w, s.h
    faces = {  # built on demand so a file carries only its own gradient
        "unlit": lambda: (s.linear([(0, "#5e636e"), (1, "#363a44")]), "#14171d"),
        "unlit-green": lambda: (s.linear([(0, "#0c2e16"), (1, "#04140a")]), "#13602c"),
        "red": lambda: (glow_lamp(s, "#ffd8c8", "#ff4a38", "#9a0c0c"), WHITE),
        "yellow": lambda: (glow_lamp(s, "#fffbe0", "#ffd020", "#a07400"), "#2a1a00"),
        "green": lambda: (glow_lamp(s, "#e0ffe8", GREEN_HI, "#007a20"), "#02200c"),
    }
    face, ink = faces[look]()
    s.add(el("rect", x=3, y=3, width=w - 6, height=h - 6, rx=20, fill=STEEL_LO, stroke=STEEL_HI, stroke_width=5),
          el("rect", x=16, y=16, width=w - 32, height=h - 32, rx=12, fill=face))
    size = min((h - 40) / (len(lines) * 1.02), 110)
    top = h / 2 - size * (len(lines) - 1) * 0.5
    for i, word in enumerate(lines):
        squeeze = min(1.0, (w - 56) / (len(word) * 0.75 * size))
        cy = top + i * size
        s.add(g(centred_text(0, 0, word, size, ink),
                transform=f"translate({num(w / 2)},{num(cy)}) scale({num(squeeze)},1)"))
    return s


WARNING_LAMPS = [  # slot, words, lit look
    ("Image30", ["MISS"], "red"),
    ("Image31", ["CAUTION"], "yellow"),
    ("Image32", ["DAMAGE"], "red"),
    ("Image33", ["FUEL", "EMPTY"], "red"),
    ("Image34", ["COMPUTER", "DOWN"], "red"),
]


def power_lamp(lit):
    return panel_lamp(375, 270, ["POWER"], "green" if lit else "unlit-green")


def hit_lamp(lit):
    """The word HIT, glowing red or dark, on a plate of 1200 x 675 twips."""
    s = Svg(1200, 675)
    face = (glow_lamp(s, "#5a1410", "#2a0806", "#120404") if lit
            else s.linear([(0, "#1a0a0a"), (1, "#0c0404")]))
    s.add(el("rect", x=6, y=6, width=788, height=438, rx=40, fill=STEEL_LO, stroke="#5a2020", stroke_width=8),
          el("rect", x=34, y=34, width=732, height=382, rx=24, fill=face))
    for cx, cy in ((30, 30), (770, 30), (30, 420), (770, 420)):
        s.add(el("circle", cx=cx, cy=cy, r=9, fill="#5a2020"))
    if lit:
        s.add(glow(s, 400, 225, 340, 180, RED, 0.75),
              centred_text(400, 225, "HIT", 270, "#fff0e0"))
    else:
        s.add(centred_text(400, 225, "HIT", 270, RED_DIM))
    return s


# ------------------------------------------------------------ threat gauge

def dish(s, lit):
    """The enemy installation: a dish on a mast, aimed up and to the left."""
    metal = s.linear([(0, STEEL_HI if lit else "#3a4252"), (1, STEEL if lit else "#1a2030")])
    edge = "#0d1530" if lit else "#070b18"
    s.add(poly([(140, 340), (260, 340), (240, 296), (160, 296)], fill=metal, stroke=edge, stroke_width=6),
          el("rect", x=189, y=214, width=22, height=86, fill=metal, stroke=edge, stroke_width=5),
          g(el("path", d="M84,176 Q200,300 316,176 Z", fill=metal, stroke=edge, stroke_width=7),
            el("ellipse", cx=200, cy=176, rx=116, ry=22, fill="#5a6680" if lit else "#20283a",
               stroke=edge, stroke_width=5),
            el("path", d="M104,180 L200,96 L296,180", fill="none", stroke=metal, stroke_width=7),
            el("circle", cx=200, cy=96, r=11, fill=RED if lit else "#2a2a34"),
            transform="rotate(-24,200,200)"))


def threat_screen(s, pips_lit, pip_colour):
    s.add(el("rect", x=4, y=4, width=392, height=392, rx=26, fill=SPACE1, stroke=GREEN_DIM, stroke_width=8),
          el("path", d="M8,350 Q120,320 200,338 T392,330 V392 H8 Z", fill=SPACE2))
    for i in range(5):
        s.add(el("rect", x=300 + i * 16, y=362, width=11, height=20, rx=2,
                 fill=pip_colour if i < pips_lit else "#1a2030"))


def threat_stage(stage):
    """Five stages of the dish charging: the charge grows and turns white-hot."""
    s = Svg(600, 600)
    colours = [(YELLOW, AMBER), (YELLOW, "#ff9000"), ("#fff0c0", "#ff6000"),
               ("#fff8e0", "#ff3010"), (WHITE, RED)][stage]
    threat_screen(s, stage + 1, RED if stage >= 3 else AMBER)
    dish(s, True)
    # focus of the dish after its rotation
    fx, fy = 200 + 104 * math.sin(math.radians(-24)), 200 - 104 * math.cos(math.radians(-24))
    radius = (14, 22, 32, 44, 58)[stage]
    if stage >= 2:
        for i in range(4 + 2 * stage):
            a = 2 * math.pi * i / (4 + 2 * stage)
            s.add(el("line", x1=fx + radius * 0.9 * math.cos(a), y1=fy + radius * 0.9 * math.sin(a),
                     x2=fx + radius * 1.45 * math.cos(a), y2=fy + radius * 1.45 * math.sin(a),
                     stroke=colours[1], stroke_width=6, stroke_linecap="round", stroke_opacity=0.8))
    halo = s.radial([(0, colours[1], 0.7), (1, colours[1], 0)])
    core = s.radial([(0, WHITE), (0.5, colours[0]), (1, colours[1])])
    s.add(el("circle", cx=fx, cy=fy, r=radius * 1.35, fill=halo),
          el("circle", cx=fx, cy=fy, r=radius * 0.7, fill=core))
    return s


def threat_calm():
    s = Svg(600, 600)
    threat_screen(s, 0, AMBER)
    dish(s, False)
    return s


def threat_destroyed():
    """The dish broken off its mast, burning."""
    s = Svg(600, 600)
    threat_screen(s, 0, AMBER)
    metal = s.linear([(0, "#4a5468"), (1, "#1a2030")])
    smoke = s.radial([(0, "#5a5e68", 0.8), (1, "#5a5e68", 0)])
    for cx, cy, r in ((170, 150, 90), (240, 110, 70), (200, 70, 60)):
        s.add(el("circle", cx=cx, cy=cy, r=r, fill=smoke))
    s.add(poly([(140, 340), (260, 340), (240, 296), (160, 296)], fill=metal, stroke=SPACE2, stroke_width=6),
          poly([(189, 300), (211, 300), (214, 262), (236, 232), (222, 224), (192, 258)], fill=metal,
               stroke=SPACE2, stroke_width=5),
          g(el("path", d="M60,0 Q130,70 190,0 L150,-6 L128,14 L104,-8 Z", fill=metal, stroke=SPACE2, stroke_width=6),
            transform="translate(40,300) rotate(18)"),
          g(el("path", d="M0,0 Q40,44 84,10 L60,2 Z", fill=metal, stroke=SPACE2, stroke_width=6),
            transform="translate(250,296) rotate(-12)"))
    flame = s.linear([(0, YELLOW), (1, "#ff4000")])
    for base, height in ((222, 70), (250, 46), (196, 40)):
        s.add(el("path", d=f"M{base - 18},240 Q{base - 10},{240 - height} {base},{222 - height} "
                 f"Q{base + 6},{240 - height * 0.6} {base + 18},240 Z", fill=flame))
    s.add(el("path", d="M40,40 L80,80 M80,40 L40,80", stroke=RED, stroke_width=10, stroke_linecap="round"))
    return s


def corner_attacker(facing_left):
    """Small dish bolted to a top corner, aimed down at the field."""
    s = Svg(195, 225)
    parts = [
        el("path", d="M0,0 H42 A42,42 0 0 1 0,42 Z", fill=STEEL, stroke=STEEL_HI, stroke_width=5),
        el("line", x1=16, y1=16, x2=56, y2=64, stroke=STEEL_HI, stroke_width=12, stroke_linecap="round"),
        g(el("path", d="M-46,0 Q0,44 46,0 Z", fill=STEEL_HI, stroke=SPACE2, stroke_width=5),
          el("ellipse", cx=0, cy=0, rx=46, ry=10, fill="#5a6680", stroke=SPACE2, stroke_width=4),
          el("path", d="M-36,2 L0,-34 L36,2", fill="none", stroke=STEEL_HI, stroke_width=5),
          el("circle", cx=0, cy=-36, r=18, fill=s.radial([(0, WHITE), (0.4, RED), (1, RED, 0)])),
          transform="translate(70,78) rotate(135) scale(1.3)"),
    ]
    s.add(g(*parts, transform="translate(130,0) scale(-1,1)") if facing_left else g(*parts))
    return s


# ------------------------------------------------------------- radar bits

def reticle(firing):
    """Attack sight of 1200 x 1200 twips centred on the locked ship."""
    s = Svg(1200, 1200)
    c = 400
    if not firing:
        s.add(el("circle", cx=c, cy=c, r=330, fill=GREEN_HI, fill_opacity=0.06,
                 stroke=GREEN_HI, stroke_width=14),
              el("circle", cx=c, cy=c, r=170, fill="none", stroke=YELLOW, stroke_width=10))
        for a in range(0, 360, 90):
            s.add(el("line", x1=c, y1=c - 300, x2=c, y2=c - 392, stroke=GREEN_HI, stroke_width=16,
                     transform=f"rotate({a},{c},{c})"),
                  poly([(c, c - 178), (c - 26, c - 230), (c + 26, c - 230)], fill=YELLOW,
                       transform=f"rotate({a + 45},{c},{c})"))
        s.add(centred_text(c, 130, "LOCK", 56, GREEN_HI))
    else:
        s.add(el("circle", cx=c, cy=c, r=250, fill=s.radial([(0, "#ff8000", 0.3), (1, RED, 0)])),
              el("circle", cx=c, cy=c, r=230, fill="none", stroke="#ff8000", stroke_width=14),
              el("circle", cx=c, cy=c, r=70, fill="none", stroke=RED, stroke_width=10))
        for a in range(0, 360, 90):
            s.add(g(el("line", x1=c, y1=12, x2=c, y2=c - 110, stroke=RED, stroke_width=26,
                       stroke_linecap="round"),
                    el("line", x1=c, y1=c - 250, x2=c, y2=c - 300, stroke="#ff8000", stroke_width=12,
                       transform=f"rotate(45,{c},{c})"),
                    transform=f"rotate({a},{c},{c})"))
        s.add(centred_text(c + 250, c + 290, "FIRE", 56, "#ff8000"))
    return s


def radar_blip():
    """Yellow arrow whose tip sits on the picture's top-left corner, where the
    radar rays meet."""
    s = Svg(450, 450)
    s.add(el("line", x1=100, y1=100, x2=262, y2=262, stroke="#5a4a00", stroke_width=62, stroke_linecap="round"),
          el("line", x1=100, y1=100, x2=262, y2=262, stroke=YELLOW, stroke_width=44, stroke_linecap="round"),
          poly([(14, 14), (196, 66), (66, 196)], fill=YELLOW, stroke="#5a4a00", stroke_width=10,
               stroke_linejoin="round"))
    return s


def radar_noise(h_twips, count, seed):
    """Scattered green scan streaks on a clear ground."""
    s = Svg(2250, h_twips, unit=1.5)
    rnd = random.Random(seed)
    for _ in range(count):
        y = rnd.uniform(4, s.h - 4)
        x = rnd.uniform(-100, s.w - 60)
        for _ in range(rnd.choice((1, 1, 2, 3))):
            length = rnd.uniform(40, 520)
            s.add(el("line", x1=x, y1=y, x2=x + length, y2=y,
                     stroke=rnd.choice((GREEN_HI, GREEN, GREEN, "#8dffb0")),
                     stroke_width=rnd.uniform(3, 12), stroke_opacity=rnd.uniform(0.2, 0.75)))
            x += length + rnd.uniform(20, 160)
    return s


# ---------------------------------------------------- banners and balloons

def now_loading():
    """Start banner of 3150 x 600 twips reading Now Loading."""
    s = Svg(3150, 600)
    plate = s.linear([(0, SPACE2, 0.92), (1, SPACE0, 0.92)])
    s.add(poly([(40, 20), (2060, 20), (2090, 60), (2090, 340), (2060, 380), (40, 380), (10, 340), (10, 60)],
               fill=plate, stroke=CYAN, stroke_width=6),
          el("line", x1=60, y1=46, x2=2040, y2=46, stroke=CYAN, stroke_width=3, stroke_opacity=0.5),
          el("line", x1=60, y1=354, x2=2040, y2=354, stroke=CYAN, stroke_width=3, stroke_opacity=0.5))
    for i in range(3):
        chevron = [(90 + i * 70, 140), (140 + i * 70, 200), (90 + i * 70, 260)]
        s.add(el("polyline", points=pts(chevron), fill="none", stroke=CYAN, stroke_width=22,
                 stroke_opacity=0.35 + 0.25 * i, stroke_linejoin="round"),
              el("polyline", points=pts(mirrored(chevron, 2100)), fill="none", stroke=CYAN,
                 stroke_width=22, stroke_opacity=0.35 + 0.25 * i, stroke_linejoin="round"))
    s.add(glow(s, 960, 200, 760, 150, CYAN, 0.3),
          centred_text(960, 200, "Now Loading", 190, WHITE))
    for i in range(3):
        s.add(el("rect", x=1612 + i * 50, y=246, width=26, height=26, fill=CYAN, fill_opacity=1 - 0.3 * i))
    return s


def balloon_path(x0, y0, x1, y1, r, tail):
    """Rounded box with a tail (y_top, y_bottom, tip) leaving its left side,
    toward the speaker standing at the picture's top-left."""
    a, b, (tx, ty) = tail
    return (f"M{x0 + r},{y0} H{x1 - r} Q{x1},{y0} {x1},{y0 + r} V{y1 - r} Q{x1},{y1} {x1 - r},{y1} "
            f"H{x0 + r} Q{x0},{y1} {x0},{y1 - r} V{b} L{tx},{ty} L{x0},{a} "
            f"V{y0 + r} Q{x0},{y0} {x0 + r},{y0} Z")


def balloon(w_twips, h_twips, box, tail, accent, speaker, lines):
    """Speech balloon: dark glass, coloured rim, speaker tag and two lines."""
    s = Svg(w_twips, h_twips)
    x0, y0, x1, y1 = box
    s.add(el("path", d=balloon_path(x0, y0, x1, y1, 50, tail), fill=SPACE2, fill_opacity=0.93,
             stroke=accent, stroke_width=10, stroke_linejoin="round"),
          el("rect", x=x0 + 40, y=y0 + 34, width=len(speaker) * 70 + 60, height=118, rx=20, fill=accent),
          text(x0 + 70, y0 + 124, speaker, 100, SPACE0, anchor="start"))
    step = (y1 - y0 - 170) / len(lines)
    for i, line in enumerate(lines):
        s.add(text(x0 + 60, y0 + 170 + step * (i + 0.72), line, 112, WHITE, anchor="start", weight="normal"))
    return s


def commander_balloon(shot_at):
    lines = (["Check your fire! We're on your side!", "Every hit on us costs you points."]
             if shot_at else
             ["Hold your altitude, pilot!", "Our formation flies above this line."])
    return balloon(3495, 990, (190, 14, 2316, 646), (110, 250, (62, 120)),
                   BLUE, "WING COMMANDER", lines)


# ------------------------------------------------------ full-size pictures

def stars(s, rnd, count, height):
    for _ in range(count):
        s.add(el("circle", cx=rnd.uniform(0, s.w), cy=rnd.uniform(0, height),
                 r=rnd.choice((3, 4, 4, 6, 8)), fill=rnd.choice((WHITE, WHITE, "#c0d8ff", PALE_YELLOW)),
                 fill_opacity=rnd.uniform(0.3, 1)))


def game_over_field():
    """Game-over picture of the playfield; only its top 5535 twips show, so
    the composition is centred on that part."""
    s = Svg(7650, 6150)
    rnd = random.Random(44)
    s.add(el("rect", x=0, y=0, width=s.w, height=s.h, fill=s.linear([(0, SPACE1), (1, SPACE0)])),
          el("ellipse", cx=3600, cy=1200, rx=2200, ry=900,
             fill=s.radial([(0, "#3a1040", 0.55), (1, "#3a1040", 0)])),
          el("ellipse", cx=1400, cy=2600, rx=1800, ry=800,
             fill=s.radial([(0, "#102a5a", 0.5), (1, "#102a5a", 0)])))
    stars(s, rnd, 170, s.h)
    s.add(el("circle", cx=900, cy=4600, r=1500,
             fill=s.radial([(0, "#4a1a10"), (0.8, "#200808"), (1, "#0c0404")], cx=0.6, cy=0.3, r=0.7),
             stroke="#ff6040", stroke_width=10, stroke_opacity=0.5))
    for _ in range(14):  # wreckage of the ship, tumbling away
        x, y = rnd.uniform(3500, 4500), rnd.uniform(2750, 3300)
        size = rnd.uniform(18, 48)
        s.add(poly([(x, y - size), (x + size, y + size * 0.6), (x - size * 0.7, y + size * 0.4)],
                   fill=rnd.choice((STEEL_HI, BLUE, STEEL)), transform=f"rotate({rnd.randint(0, 359)},{num(x)},{num(y)})"))
    for _ in range(10):
        s.add(el("circle", cx=rnd.uniform(3450, 4550), cy=rnd.uniform(2700, 3350), r=rnd.uniform(5, 10),
                 fill=rnd.choice((AMBER, YELLOW))))
    s.add(el("line", x1=900, y1=1380, x2=4200, y2=1380, stroke=RED, stroke_width=8, stroke_opacity=0.7),
          el("line", x1=900, y1=2330, x2=4200, y2=2330, stroke=RED, stroke_width=8, stroke_opacity=0.7),
          glow(s, 2550, 1860, 2000, 520, RED, 0.45),
          text(2568, 2078, "GAME OVER", 560, "#9a0c0c"),
          text(2550, 2060, "GAME OVER", 560, WHITE),
          text(2550, 2620, "MISSION ENDED", 150, AMBER),
          text(2550, 2860, "The score board follows", 120, "#8090a8", weight="normal"))
    return s


def game_over_strip():
    """Game-over picture of the lower bar. The bar's own counters stay on
    top of its left part, so the words sit at the right end."""
    s = Svg(7650, 915)
    s.add(el("rect", x=0, y=0, width=s.w, height=s.h, fill=s.linear([(0, "#140406"), (1, SPACE0)])),
          el("line", x1=0, y1=96, x2=s.w, y2=96, stroke=RED, stroke_width=8))
    for i in range(0, 3900, 160):
        s.add(poly([(i, 600), (i + 80, 600), (i + 150, 530), (i + 70, 530)], fill=RED_DIM))
    s.add(el("rect", x=3860, y=150, width=1220, height=400, rx=24, fill=RED_DIM, stroke=RED, stroke_width=8),
          centred_text(4470, 350, "GAME OVER", 190, WHITE))
    return s


def damage_overlay():
    """Screen static with a DAMAGE sign, covering the playfield."""
    s = Svg(7660, 6155, unit=5)  # 3 steps a pixel; 7660 x 6155 twips needs a 5-twip grid
    rnd = random.Random(13)
    for y in range(0, int(s.h), 3):
        shade = rnd.randint(0x22, 0x4a)
        s.add(el("rect", x=0, y=y, width=s.w, height=3, fill=f"#{shade:02x}{shade:02x}{shade + 6:02x}"))
    for _ in range(1800):
        shade = rnd.randint(30, 200)
        tint = rnd.random() < 0.15
        colour = f"#{shade // 3:02x}{shade:02x}{shade // 2:02x}" if tint else f"#{shade:02x}{shade:02x}{min(255, shade + 10):02x}"
        s.add(el("rect", x=rnd.randrange(0, int(s.w), 3), y=rnd.randrange(0, int(s.h), 3),
                 width=rnd.choice((3, 6, 9, 15, 30, 60)), height=rnd.choice((3, 3, 6)), fill=colour))
    for y, h in ((180, 60), (640, 110), (1010, 40)):
        s.add(el("rect", x=0, y=y, width=s.w, height=h, fill=WHITE, fill_opacity=0.08))
    s.add(el("rect", x=300, y=420, width=932, height=300, rx=16, fill=SPACE0, fill_opacity=0.92,
             stroke=RED, stroke_width=8),
          poly([(450, 470), (530, 610), (370, 610)], fill=RED, stroke=YELLOW, stroke_width=6,
               stroke_linejoin="round"),
          el("rect", x=443, y=505, width=14, height=60, fill=SPACE0),
          el("rect", x=443, y=578, width=14, height=16, fill=SPACE0),
          glow(s, 850, 550, 400, 120, RED, 0.35),
          text(560, 600, "DAMAGE", 140, RED, anchor="start"),
          text(765, 680, "SENSOR FEED LOST  -  KEEP FLYING", 40, AMBER))
    return s


# ---------------------------------------------------------------- catalogue

def catalogue():
    """(slot, drawing, role) for every picture of this half of the set."""
    items = [
        ("Image2", type_a_enemy(0), "type-A enemy frame 1 (green); type-A legend icon"),
        ("Image3", type_a_enemy(1), "type-A enemy frame 2 (green)"),
        ("Image4", leader(0), "leader frame 1 (red)"),
        ("Image5", leader(1), "leader frame 2 (red); leader legend icon"),
        ("Image8(0)", type_b_enemy(0), "type-B enemy frame 1 (pale yellow)"),
        ("Image8(1)", type_b_enemy(1), "type-B enemy frame 2 (pale yellow); type-B legend icon"),
        ("Image10", friendly_ship(0), "friendly wing frame 1 (blue, pointing up)"),
        ("Image11", friendly_ship(1), "friendly wing frame 2 (blue, pointing up)"),
        ("Image13(0)", shot(True), "shot in flight, with flame"),
        ("Image13(1)", shot(False), "shot at rest"),
        ("Image13(2)", explosion(), "explosion"),
        ("Image49(0)", fuel_can(WHITE), "fuel can marked F in white (10-mark item, N reserve mark)"),
        ("Image49(1)", fuel_can(RED), "fuel can marked F in red (20-mark item, M reserve mark)"),
        ("Image49(2)", taken_hand(), "taken item: a grabbing hand"),
        ("Image49(3)", power_character("gold"), "power character, first kind"),
        ("Image49(4)", power_character("grey"), "power character, second kind (grey)"),
        ("Image49(5)", power_character("harmful"), "harmful power character"),
    ]
    items += [(f"Image36({d})", score_digit(str(d)), f"score digit {d}") for d in range(10)]
    items.append(("Image36(10)", score_digit(" "), "score digit unlit (blank)"))
    small = list("0123456789") + ["_", "L", "A", "S", "T", " "]
    names = [f"digit {c}" for c in "0123456789"] + ["underscore", "letter L", "letter A",
                                                    "letter S", "letter T", "blank"]
    items += [(f"Image37({i})", counter_character(c), f"small segment {n}")
              for i, (c, n) in enumerate(zip(small, names))]
    items += [(f"Image26({d})", level_digit(str(d)), f"level number {d}") for d in range(1, 10)]
    items.append(("Image26(11)", level_digit(" "), "level number blank"))
    items += [
        ("Image74(0)", commander_balloon(False), "wing commander balloon: top row limit reached"),
        ("Image74(1)", commander_balloon(True), "wing commander balloon: shot at"),
        ("Image21", now_loading(), "start banner reading Now Loading"),
        ("Image44", game_over_field(), "game-over picture of the playfield"),
        ("Image59", game_over_strip(), "game-over picture of the lower bar"),
        ("Image47(0)", hit_lamp(True), "HIT lamp lit"),
        ("Image47(1)", hit_lamp(False), "HIT lamp dim"),
    ]
    for i, state in enumerate(("off", "yellow", "blue", "red")):
        items.append((f"Image15({i})", master_lamp(state), f"master lamp {state}"))
    for slot, words, look in WARNING_LAMPS:
        name = " ".join(words).title()
        items += [(f"{slot}(0)", panel_lamp(600, 300, words, "unlit"), f"{name} lamp unlit"),
                  (f"{slot}(1)", panel_lamp(600, 300, words, look), f"{name} lamp lit")]
    items += [
        ("Image28", power_lamp(False), "Power lamp unlit (status panel background at load)"),
        ("Image29", power_lamp(True), "Power lamp lit (status panel background in play)"),
    ]
    items += [(f"Image70({i})", threat_stage(i), f"threat picture, dish charging stage {i + 1} of 5")
              for i in range(5)]
    items += [
        ("Image70(5)", threat_calm(), "threat picture, no threat: installation intact, dish dark"),
        ("Image70(8)", threat_destroyed(), "threat picture, installation destroyed"),
        ("Image71(0)", corner_attacker(False), "corner attacker at the top-left corner"),
        ("Image71(1)", corner_attacker(True), "corner attacker at the top-right corner"),
        ("Image73(0)", reticle(False), "Attack reticle, lock-on (green and yellow ring sight)"),
        ("Image73(1)", reticle(True), "Attack reticle, fire (red and orange cross sight)"),
        ("Image17", radar_blip(), "radar blip of the ship, a yellow arrow"),
        ("Image78(0)", radar_noise(750, 34, 780), "radar noise band, narrow"),
        ("Image78(1)", radar_noise(1950, 60, 781), "radar noise band, tall"),
        ("Picture13", damage_overlay(), "damage overlay: static with a DAMAGE sign"),
    ]
    return items


def file_name(slot):
    return slot.replace("(", "_").replace(")", "") + ".svg"


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    rows = []
    for slot, svg, role in catalogue():
        (OUT / file_name(slot)).write_text(svg.document(), encoding="utf-8")
        rows.append(f"{slot}\t{svg.w_twips}\t{svg.h_twips}\t{role}\n")
    (OUT / "game.tsv").write_text("".join(rows), encoding="utf-8")
    print(f"{len(rows)} pictures written to {OUT}")


if __name__ == "__main__":
    main()
