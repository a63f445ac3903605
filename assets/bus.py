#!/usr/bin/env python3
"""Draws the K318 city bus in perspective and writes three SVG files:

  intro_bus.svg   811 x 500  the bus at a stop, street and sky behind it
  header_bus.svg  200 x 124  the bus from its front left, on transparent ground
  bus_tile.svg     60 x  60  the intro's view, small, on transparent ground

The bus is modelled in metres: x runs forward (the front face is x = 0, the rear
x = -12), y runs to the bus's left (the door side is y = -1.275), z runs up. The body
is a box whose front corners are rounded in plan. Every marking on it is given in
"developed" coordinates (s, z), where s is the distance along the body outline from
the middle of the front: positive towards the door side, negative towards the other.
A camera at eye level with a level view gives two-point perspective, so vertical
edges stay vertical.

Run:  python3 bus.py   (writes the SVG files next to this script)
"""

import math
import os

ACCENT = "#1897BC"
ACCENT_DARK = "#127A99"
WHITE = "#FFFFFF"
SKIRT = "#3A4148"
FRAME = "#2B3238"
PILLAR = "#101619"
DISPLAY = "#0A0C0E"
AMBER = "#FFB21E"
AMBER_CORE = "#FFD36B"
SHADE = "#3A5868"

# Body dimensions.
LENGTH, WIDTH, HEIGHT = 12.0, 2.55, 3.08
CORNER = 0.24                      # plan radius of the two front corners
FLOOR = 0.30                       # lower edge of the body
HALF = WIDTH / 2
S1 = HALF - CORNER                 # end of the flat front
S2 = S1 + math.pi * CORNER / 2     # start of the flat side
S_REAR = S2 + LENGTH - 2 * CORNER  # rear end of the flat side

FRONT_AXLE, REAR_AXLE = -2.75, -8.65
WHEEL_R, ARCH_R, AXLE_Z = 0.5, 0.62, 0.5
DOORS = ((-0.45, -1.72), (-5.15, -6.45), (-9.45, -10.6))   # door side only

# The front destination display: 16 x 112 dots.
ROWS, COLS = 16, 112
PITCH = 0.0175
DISPLAY_Z = 2.81                   # height of its middle


# ---------------------------------------------------------------- geometry

def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def surface(s, z):
    """3-D point of the body surface at developed position (s, z)."""
    side = -1.0 if s >= 0 else 1.0   # the door side has negative y
    a = abs(s)
    if a <= S1:
        return (0.0, side * a, z)
    if a <= S2:
        phi = (a - S1) / CORNER
        return (-CORNER + CORNER * math.cos(phi), side * (S1 + CORNER * math.sin(phi)), z)
    return (-CORNER - (a - S2), side * HALF, z)


def surface_normal(s):
    side = -1.0 if s >= 0 else 1.0
    a = abs(s)
    if a <= S1:
        return (1.0, 0.0, 0.0)
    if a <= S2:
        phi = (a - S1) / CORNER
        return (math.cos(phi), side * math.sin(phi), 0.0)
    return (0.0, side, 0.0)


def s_samples(sa, sb):
    """s values from sa towards sb (sb excluded); the corners are sampled finely."""
    if abs(sb - sa) < 1e-9:
        return [sa]
    lo, hi = min(sa, sb), max(sa, sb)
    cuts = {lo, hi}
    for a, b in ((-S2, -S1), (S1, S2)):
        if hi > a and lo < b:
            a2, b2 = max(a, lo), min(b, hi)
            n = max(2, int((b2 - a2) / 0.02))
            cuts.update(a2 + (b2 - a2) * i / n for i in range(n + 1))
    vals = sorted(cuts)
    if sa > sb:
        vals.reverse()
    return vals[:-1]


def rounded_rect(s0, z0, s1, z1, r, steps=5):
    """Rounded rectangle in developed coordinates, as a point list."""
    s0, s1 = sorted((s0, s1))
    r = min(r, (s1 - s0) / 2, (z1 - z0) / 2)
    pts = []
    for cs, cz, a0 in ((s1 - r, z1 - r, 0), (s0 + r, z1 - r, 90),
                       (s0 + r, z0 + r, 180), (s1 - r, z0 + r, 270)):
        for i in range(steps + 1):
            a = math.radians(a0 + 90 * i / steps)
            pts.append((cs + r * math.cos(a), cz + r * math.sin(a)))
    return pts


def band(s0, s1, z0, z1):
    return [(s0, z0), (s1, z0), (s1, z1), (s0, z1)]


def bezier(p0, p1, p2, n=16):
    return [((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
             (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1])
            for t in (i / n for i in range(n + 1))]


def circle_xz(cx, y, cz, r, n=40):
    """A circle standing in the plane of constant y (a wheel)."""
    return [(cx + r * math.cos(2 * math.pi * i / n), y, cz + r * math.sin(2 * math.pi * i / n))
            for i in range(n)]


class Camera:
    """Level pinhole camera; fit() sets focal length and image offset."""

    def __init__(self, pos, target):
        self.pos = pos
        dx, dy = target[0] - pos[0], target[1] - pos[1]
        n = math.hypot(dx, dy)
        self.fwd = (dx / n, dy / n, 0.0)
        self.right = (dy / n, -dx / n, 0.0)
        self.f, self.ox, self.oy = 1.0, 0.0, 0.0

    def local(self, p):
        q = (p[0] - self.pos[0], p[1] - self.pos[1], p[2] - self.pos[2])
        return dot(q, self.right), q[2], max(dot(q, self.fwd), 0.05)

    def __call__(self, p):
        x, y, d = self.local(p)
        return (self.ox + self.f * x / d, self.oy - self.f * y / d)

    def px_per_m(self, p):
        return self.f / self.local(p)[2]

    def sees(self, s):
        p = surface(s, 1.5)
        return dot(surface_normal(s), (self.pos[0] - p[0], self.pos[1] - p[1], 0.0)) > 0

    def fit(self, points, box, anchor="centre"):
        """Scale and shift so the projected points fill box = (x0, y0, x1, y1)."""
        self.f, self.ox, self.oy = 1.0, 0.0, 0.0
        pr = [self(p) for p in points]
        xs, ys = [p[0] for p in pr], [p[1] for p in pr]
        f = min((box[2] - box[0]) / (max(xs) - min(xs)), (box[3] - box[1]) / (max(ys) - min(ys)))
        self.f = f
        self.ox = (box[0] + box[2]) / 2 - f * (min(xs) + max(xs)) / 2
        if anchor == "bottom":
            self.oy = box[3] - f * max(ys)
        else:
            self.oy = (box[1] + box[3]) / 2 - f * (min(ys) + max(ys)) / 2


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs, self.body = [], []

    def add(self, text):
        self.body.append(text)

    def comment(self, text):
        self.body.append(f"<!-- {text} -->")

    def poly(self, pts, fill, extra=""):
        p = " ".join(f"{x:.2f},{y:.2f}" for x, y in pts)
        self.body.append(f'<polygon points="{p}" fill="{fill}"{extra}/>')

    def line(self, pts, stroke, width, extra=""):
        p = " ".join(f"{x:.2f},{y:.2f}" for x, y in pts)
        self.body.append(f'<polyline points="{p}" fill="none" stroke="{stroke}" '
                         f'stroke-width="{width:.2f}" stroke-linecap="round" '
                         f'stroke-linejoin="round"{extra}/>')

    def write(self, path, title):
        with open(path, "w", encoding="utf-8") as out:
            out.write('<?xml version="1.0" encoding="UTF-8"?>\n')
            out.write(f"<!-- {title} Generated by bus.py; edit that script, not this file. -->\n")
            out.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" '
                      f'height="{self.h}" viewBox="0 0 {self.w} {self.h}">\n')
            if self.defs:
                out.write("<defs>\n" + "\n".join(self.defs) + "\n</defs>\n")
            out.write("\n".join(self.body) + "\n</svg>\n")


# ---------------------------------------------------------------- the display text

GLYPHS = {
    # route number, bold, 6 x 11
    "1": ["..##..", ".###..", "####..", "..##..", "..##..", "..##..",
          "..##..", "..##..", "..##..", "..##..", "######"],
    "0": [".####.", "##..##", "##..##", "##..##", "##..##", "##..##",
          "##..##", "##..##", "##..##", "##..##", ".####."],
    "9": [".####.", "##..##", "##..##", "##..##", "##..##", ".#####",
          "....##", "....##", "....##", "##..##", ".####."],
    # airport pictogram, 13 x 11: an aircraft seen from above, nose to the right
    "plane": ["...##........", "....##.......", ".....##......", "#.....##.....",
              "##..########.", "#############", "##..########.", "#.....##.....",
              ".....##......", "....##.......", "...##........"],
    # destination font: 7 rows above the base line and 2 below
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#....", ".....", "....."],
    "l": ["##.", ".#.", ".#.", ".#.", ".#.", ".#.", "###", "...", "..."],
    "u": [".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#", ".....", "....."],
    "g": [".....", ".....", ".####", "#...#", "#...#", "#...#", ".####", "....#", ".###."],
    "h": ["#....", "#....", "#.##.", "##..#", "#...#", "#...#", "#...#", ".....", "....."],
    "a": [".....", ".....", ".###.", "....#", ".####", "#...#", ".####", ".....", "....."],
    "f": ["..##", ".#..", ".#..", "####", ".#..", ".#..", ".#..", "....", "...."],
    "e": [".....", ".....", ".###.", "#...#", "#####", "#....", ".###.", ".....", "....."],
    "n": [".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#", ".....", "....."],
}


def bold(glyph):
    """Matrix displays make text bold by doubling every lit dot to the right."""
    out = []
    for row in glyph:
        cells = [c == "#" for c in row] + [False]
        out.append("".join("#" if cells[i] or (i > 0 and cells[i - 1]) else "."
                           for i in range(len(cells))))
    return out


def display_dots():
    """The lit dots (row, column) of the front display: route, aircraft, destination."""
    lit = set()

    def put(glyph, col, row):
        for r, line in enumerate(glyph):
            for c, ch in enumerate(line):
                if ch == "#":
                    lit.add((row + r, col + c))
        return col + len(glyph[0])

    col = 2
    for ch in "109":
        col = put(GLYPHS[ch], col, 3) + 2
    # the aircraft and the name, centred in the room right of the route number
    word = [bold(GLYPHS[ch]) for ch in "Flughafen"]
    width = 13 + 4 + sum(len(g[0]) for g in word) + len(word) - 1
    col = col + 2 + (COLS - col - 2 - width) // 2
    col = put(GLYPHS["plane"], col, 3) + 4
    for g in word:
        col = put(g, col, 4) + 1
    return lit


def dot_position(row, col):
    """Developed position of one display dot; column 0 is on the viewer's left."""
    return (COLS - 1) / 2 * PITCH - col * PITCH, DISPLAY_Z + ((ROWS - 1) / 2 - row) * PITCH


# ---------------------------------------------------------------- the bus

class BusPainter:
    """Draws the bus into an Svg through a Camera. detail: 0 tiny, 1 small, 2 large."""

    def __init__(self, svg, cam, detail):
        self.svg, self.cam, self.detail = svg, cam, detail
        self.sgn = 1 if cam.pos[1] < 0 else -1        # +1: the door side is in view
        s = -self.sgn * S2                              # how far round the far corner we see
        while not cam.sees(s):
            s += self.sgn * 0.01
        self.s_far = s - self.sgn * 0.005
        self.s_rear = self.sgn * S_REAR

    # developed position on the visible side at length position x
    def sx(self, x):
        return self.sgn * (S2 + (-x - CORNER))

    def fill(self, pts, colour, extra=""):
        """Fill a polygon given in developed coordinates."""
        out = []
        for i, (sa, za) in enumerate(pts):
            sb, zb = pts[(i + 1) % len(pts)]
            for s in s_samples(sa, sb):
                t = 0.0 if sb == sa else (s - sa) / (sb - sa)
                out.append(self.cam(surface(s, za + (zb - za) * t)))
        self.svg.poly(out, colour, extra)
        return out

    def width(self, metres, at):
        return max(0.5, self.cam.px_per_m(at) * metres)

    def draw(self):
        self.gradients()
        self.body()
        self.livery()
        self.side_windows()
        if self.sgn > 0:
            self.doors()
        self.front()
        self.windscreen()
        self.display()
        self.shading()
        self.outline()
        self.svg.comment("wheels")
        for ax in (FRONT_AXLE, REAR_AXLE):
            self.wheel(ax, -self.sgn * (HALF - 0.07))
        self.svg.comment("mirrors")
        self.mirror(self.sgn)
        self.mirror(-self.sgn)

    def gradients(self):
        self.svg.defs.append(
            '<linearGradient id="glass" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#1C2B35"/><stop offset="1" stop-color="#3D5A6B"/>'
            '</linearGradient>')
        self.svg.defs.append(
            '<linearGradient id="sideglass" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#22323D"/><stop offset="1" stop-color="#46687A"/>'
            '</linearGradient>')

    def body(self):
        self.svg.comment("body")
        self.fill(band(self.s_far, self.s_rear, FLOOR, HEIGHT), WHITE)
        self.svg.comment("wheel arches")
        for ax in (FRONT_AXLE, REAR_AXLE):
            sa = self.sx(ax)
            arch = [(sa - ARCH_R * math.cos(math.radians(a)), AXLE_Z + ARCH_R * math.sin(math.radians(a)))
                    for a in range(0, 181, 10)]
            self.fill([(sa - ARCH_R, FLOOR - 0.01)] + arch + [(sa + ARCH_R, FLOOR - 0.01)], "#1A1E22")

    def livery(self):
        """Accent-coloured lower body with a pin stripe; both sweep up towards the rear."""
        self.svg.comment("livery")
        sx, s_far, s_rear = self.sx, self.s_far, self.s_rear
        sweep = bezier((sx(-5.2), 0.98), (sx(-9.4), 0.98), (sx(-11.4), 2.2))
        self.fill([(s_far, FLOOR), (s_rear, FLOOR), (s_rear, 2.2)] + sweep[::-1] + [(s_far, 0.98)],
                  ACCENT)
        pin = bezier((sx(-5.6), 1.06), (sx(-9.6), 1.06), (sx(-11.6), 2.5))
        self.fill([(s_far, 1.02), (sx(-5.6), 1.02)] + pin[1:] + [(s_rear, 2.5), (s_rear, 2.6)]
                  + [(s, z + 0.07) for s, z in pin[::-1]] + [(s_far, 1.09)], ACCENT)
        self.fill(band(s_far, s_rear, FLOOR, 0.42), SKIRT)

    def side_windows(self):
        """One glass band; pillars, vents and the side display on it."""
        self.svg.comment("side windows")
        sx = self.sx
        self.fill(rounded_rect(sx(-0.34), 1.14, sx(-11.78), 2.78, 0.06), "url(#sideglass)")
        if not self.detail:
            return
        pillars = (-3.0, -4.4, -7.35, -8.6, -10.0) if self.sgn > 0 else \
            (-1.75, -3.0, -4.4, -5.8, -7.35, -8.6, -10.0)
        for x in pillars:
            self.fill(band(sx(x), sx(x - 0.08), 1.14, 2.78), PILLAR)
        for x0, x1 in ((-3.1, -4.3), (-7.45, -8.5)):          # tilting upper vents
            self.fill(band(sx(x0), sx(x1), 2.36, 2.39), PILLAR)
        if self.sgn > 0:                                       # side display behind door 1
            self.fill(band(sx(-1.95), sx(-2.9), 2.42, 2.66), DISPLAY)
            for z, x_end in ((2.58, -2.3), (2.5, -2.8)):
                self.svg.line([self.cam(surface(sx(-2.02), z)), self.cam(surface(sx(x_end), z))],
                              AMBER, self.width(0.04, (-2.4, -HALF, z)), ' opacity="0.9"')

    def doors(self):
        """Front, middle and rear door: two glazed leaves each in a dark frame."""
        self.svg.comment("doors")
        for x0, x1 in DOORS:
            a, b = self.sx(x0), self.sx(x1)
            self.fill(band(a, b, 0.36, 2.84), FRAME)
            m = (a + b) / 2
            for l0, l1 in ((a + 0.05, m - 0.025), (m + 0.025, b - 0.05)):
                self.fill(rounded_rect(l0, 0.62, l1, 2.66, 0.05), "url(#sideglass)")
                if self.detail:
                    self.fill(band(l0, l1, 1.35, 1.39), FRAME)
            if self.detail:
                self.fill(band(m - 0.012, m + 0.012, 0.4, 2.8), "#15191C")

    def front(self):
        """Lower front: grille, headlights and number plate."""
        self.svg.comment("front: grille, headlights, number plate")
        self.fill(rounded_rect(-0.7, 0.6, 0.7, 0.74, 0.05), ACCENT_DARK)
        for side in (1, -1):
            s0, s1 = sorted((side * 0.68, side * 1.22))
            self.fill(rounded_rect(s0, 0.66, s1, 0.9, 0.08), "#1B2227")
            self.fill(rounded_rect(s0 + 0.05, 0.71, s1 - 0.05, 0.85, 0.05), "#E6F4FA")
            if self.detail:
                self.fill(band(s0 + 0.07, s1 - 0.07, 0.825, 0.84), WHITE)
                self.fill(rounded_rect(s0 + 0.09, 0.73, s0 + 0.25, 0.81, 0.04), "#9DC7DA")
                self.fill(rounded_rect(s1 - 0.25, 0.73, s1 - 0.09, 0.81, 0.04), "#9DC7DA")
        self.fill(band(-0.26, 0.26, 0.45, 0.565), "#F4F4F0")
        if self.detail:
            self.fill(band(0.21, 0.26, 0.45, 0.565), "#2855A8")    # on the viewer's left
            for c0, c1 in ((0.17, 0.09), (0.06, 0.0), (-0.04, -0.08), (-0.11, -0.15), (-0.18, -0.22)):
                self.fill(band(c0, c1, 0.475, 0.54), "#222222")

    def windscreen(self):
        """Windscreen and display share one pane of glass."""
        self.svg.comment("windscreen")
        pane = self.fill(rounded_rect(-1.17, 1.16, 1.17, 3.0, 0.12), "url(#glass)")
        self.fill(band(-1.12, 1.12, 2.66, 2.96), DISPLAY)
        self.fill(band(-1.17, 1.17, 2.62, 2.66), "#0E1317")
        if not self.detail:
            return
        self.fill(band(-0.02, 0.02, 1.16, 2.62), "#0E1317")
        self.svg.defs.append('<clipPath id="pane"><polygon points="' +
                             " ".join(f"{x:.2f},{y:.2f}" for x, y in pane) + '"/></clipPath>')
        for sa, sb, w in ((-1.1, -0.2, 0.28), (0.25, 1.2, 0.16)):      # reflections
            self.fill([(sa, 1.16), (sa + w, 1.16), (sb + w, 2.62), (sb, 2.62)], WHITE,
                      ' opacity="0.10" clip-path="url(#pane)"')
        for s0, s1 in ((0.95, 0.1), (-0.05, -0.9)):                   # wipers
            self.svg.line([self.cam(surface(s0, 1.24)), self.cam(surface(s1, 1.2))], "#15191C",
                          self.width(0.03, (0, 0, 1.2)))

    def display(self):
        self.svg.comment("front destination display")
        lit = display_dots()
        cam = self.cam
        if self.detail >= 2:
            on, off = [], []
            for r in range(ROWS):
                for c in range(COLS):
                    p = surface(*dot_position(r, c))
                    x, y = cam(p)
                    rad = cam.px_per_m(p) * PITCH * 0.36
                    (on if (r, c) in lit else off).append(
                        f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{rad:.2f}"/>')
            self.svg.defs.append('<filter id="glow" x="-5%" y="-30%" width="110%" height="160%">'
                                 '<feGaussianBlur stdDeviation="1.1"/></filter>')
            self.svg.add('<g fill="#1D1A14">' + "".join(off) + "</g>")
            self.svg.add(f'<g fill="{AMBER}" filter="url(#glow)" opacity="0.55">' + "".join(on) + "</g>")
            self.svg.add(f'<g fill="{AMBER_CORE}">' + "".join(on) + "</g>")
            return
        # Too small for single dots: each run of lit dots in a row becomes a short line.
        for r in range(ROWS):
            start = None
            for c in range(COLS + 1):
                if (r, c) in lit and start is None:
                    start = c
                elif (r, c) not in lit and start is not None:
                    a, b = dot_position(r, start - 0.4), dot_position(r, c - 0.6)
                    self.svg.line([cam(surface(*a)), cam(surface(*b))], AMBER,
                                  self.width(PITCH * 0.9, (0, 0, DISPLAY_Z)))
                    start = None

    def shading(self):
        """The corner turns away from the light; side and far corner are a little greyer."""
        self.svg.comment("shading of the corners and the side")
        cam, g = self.cam, self.sgn
        xa, xb = cam(surface(g * S1, 1.5))[0], cam(surface(g * S2, 1.5))[0]
        self.svg.defs.append(
            f'<linearGradient id="turn" gradientUnits="userSpaceOnUse" x1="{xa:.2f}" y1="0" '
            f'x2="{xb:.2f}" y2="0"><stop offset="0" stop-color="{SHADE}" stop-opacity="0"/>'
            f'<stop offset="1" stop-color="{SHADE}" stop-opacity="0.13"/></linearGradient>')
        self.fill(band(g * S1, self.s_rear, FLOOR, HEIGHT), "url(#turn)")
        self.fill(band(self.s_far, -g * S1, FLOOR, HEIGHT), SHADE, ' opacity="0.10"')

    def outline(self):
        """Roof edge and rear edge, thin lines that keep the outline crisp on white."""
        cam = self.cam
        top = [cam(surface(s, HEIGHT)) for s in s_samples(self.s_far, self.s_rear)]
        top.append(cam(surface(self.s_rear, HEIGHT)))
        self.svg.line(top, "#C9D3D9", self.width(0.03, (-3, 0, HEIGHT)))
        self.svg.line([cam(surface(self.s_rear, FLOOR)), cam(surface(self.s_rear, HEIGHT))],
                      "#B9C4CA", self.width(0.03, (-LENGTH, -HALF, 1.5)))

    def wheel(self, x, y):
        """A tyre with its rim, on the near side."""
        cam = self.cam
        self.svg.poly([cam(p) for p in circle_xz(x, y, AXLE_Z, WHEEL_R)], "#1E2226")
        out = -self.sgn           # y direction out of the near side
        self.svg.poly([cam(p) for p in circle_xz(x, y + out * 0.03, AXLE_Z, 0.31)], "#C9CED3")
        if not self.detail:
            return
        self.svg.poly([cam(p) for p in circle_xz(x, y + out * 0.035, AXLE_Z, 0.24)], "#9AA3AB")
        self.svg.poly([cam(p) for p in circle_xz(x, y + out * 0.04, AXLE_Z, 0.13)], "#D9DDE1")
        for i in range(8):
            a = 2 * math.pi * i / 8
            bolt = circle_xz(x + 0.185 * math.cos(a), y + out * 0.04, AXLE_Z + 0.185 * math.sin(a),
                             0.028, n=10)
            self.svg.poly([cam(p) for p in bolt], "#5E676F")
        self.svg.poly([cam(p) for p in circle_xz(x, y + out * 0.045, AXLE_Z, 0.055)], "#5E676F")

    def mirror(self, side):
        """Ram's-horn mirror hanging from the roof edge in front of the windscreen."""
        cam, y = self.cam, side
        arm = [(-0.02, y * 0.98, 3.03), (0.28, y * 1.12, 3.02), (0.44, y * 1.3, 2.86), (0.48, y * 1.4, 2.5)]
        self.svg.line([cam(p) for p in arm], FRAME, self.width(0.04, (0.3, y * 1.2, 2.9)))
        y0, y1 = sorted((y * 1.29, y * 1.52))
        x0, x1, z0, z1 = 0.42, 0.52, 2.08, 2.52
        c = cam.pos
        faces = [("#30383F", [(x1, y0, z0), (x1, y1, z0), (x1, y1, z1), (x1, y0, z1)])]
        yy = y0 if c[1] < y0 else y1
        faces.append(("#21272C", [(x0, yy, z0), (x1, yy, z0), (x1, yy, z1), (x0, yy, z1)]))
        faces.append(("#3B444B", [(x0, y0, z0), (x1, y0, z0), (x1, y1, z0), (x0, y1, z0)]))
        for colour, pts in faces:
            self.svg.poly([cam(p) for p in pts], colour)


def bus_extent():
    """Points whose projections bound the bus, for framing."""
    pts = [(x, y, z) for x in (0.0, -LENGTH) for y in (-HALF, HALF) for z in (0.0, HEIGHT)]
    pts += [(0.52, y, z) for y in (-1.52, 1.52) for z in (2.08, 3.03)]
    return pts


def draw_shadow(svg, cam, name="soft"):
    """Soft shadow of the bus on the ground."""
    blur = max(0.6, cam.px_per_m((-4, 0, 0)) * 0.12)
    svg.defs.append(f'<filter id="{name}" x="-20%" y="-50%" width="140%" height="200%">'
                    f'<feGaussianBlur stdDeviation="{blur:.2f}"/></filter>')
    svg.comment("shadow on the ground")
    wide = [(0.35, -1.5, 0), (0.35, 1.5, 0), (-12.2, 1.5, 0), (-12.2, -1.5, 0)]
    svg.poly([cam(p) for p in wide], "#000000", f' opacity="0.28" filter="url(#{name})"')
    under = [(-0.1, -1.2, 0), (-0.1, 1.2, 0), (-11.9, 1.2, 0), (-11.9, -1.2, 0)]
    svg.poly([cam(p) for p in under], "#000000", f' opacity="0.6" filter="url(#{name})"')


# ---------------------------------------------------------------- the street scene

def draw_street(svg, cam, w):
    horizon = cam.oy
    svg.defs.append('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
                    '<stop offset="0" stop-color="#BFE2F0"/><stop offset="1" stop-color="#F2F9FC"/>'
                    '</linearGradient>')
    svg.comment("sky and clouds")
    svg.add(f'<rect width="{w}" height="{horizon + 1:.2f}" fill="url(#sky)"/>')
    for cx, cy, sc in ((150, 70, 1.0), (560, 50, 0.8), (700, 120, 0.6)):
        svg.add(f'<g fill="#FFFFFF" opacity="0.9" transform="translate({cx},{cy}) scale({sc})">'
                '<ellipse cx="0" cy="0" rx="58" ry="14"/><circle cx="-18" cy="-10" r="18"/>'
                '<circle cx="12" cy="-16" r="22"/><circle cx="38" cy="-4" r="13"/></g>')
    svg.comment("the city far away")
    blocks = [(0, 58), (34, 92), (70, 70), (112, 120), (150, 84), (196, 64), (226, 104),
              (268, 76), (310, 140), (344, 96), (392, 72), (430, 112), (468, 86), (512, 60),
              (548, 132), (586, 90), (628, 70), (662, 108), (706, 78), (748, 96), (784, 66)]
    for i, (x, bh) in enumerate(blocks):
        bw = (blocks[i + 1][0] if i + 1 < len(blocks) else w) - x + 2
        col = "#D5E4EC" if i % 2 else "#DCE9F0"
        svg.add(f'<rect x="{x}" y="{horizon - bh:.2f}" width="{bw}" height="{bh + 1}" fill="{col}"/>')

    def ground(y0, y1, fill, x0=-400.0, x1=7.0):
        svg.poly([cam((x0, y0, 0)), cam((x1, y0, 0)), cam((x1, y1, 0)), cam((x0, y1, 0))], fill)

    svg.comment("road, kerb and pavements")
    ground(-1.75, 9.0, "#D3D8DC")
    ground(9.0, 60.0, "#E4E8EA")
    ground(-30.0, -1.75, "#ECEEF0")
    svg.poly([cam((-400, -1.75, 0)), cam((7, -1.75, 0)), cam((7, -1.75, 0.14)), cam((-400, -1.75, 0.14))],
             "#C3C9CE")
    ground(-1.9, -1.75, "#F7F8F9")
    for x in range(-60, 7, 2):                                     # paving joints
        svg.line([cam((x, -1.9, 0.0)), cam((x - 1.2, -9.0, 0.0))], "#E1E4E7", 1.0)
    for x in range(-120, 6, 6):                                    # dashed centre line
        svg.poly([cam((x, 1.9, 0)), cam((x + 3, 1.9, 0)), cam((x + 3, 2.05, 0)), cam((x, 2.05, 0))],
                 "#FFFFFF")


def fade_bottom(svg, w, h, start):
    """The intro window is white below the picture; let the ground fade into it."""
    svg.defs.append(f'<linearGradient id="fade" gradientUnits="userSpaceOnUse" x1="0" y1="{start}" '
                    f'x2="0" y2="{h}"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0"/>'
                    f'<stop offset="1" stop-color="#FFFFFF"/></linearGradient>')
    svg.comment("fade into the white window below the picture")
    svg.add(f'<rect y="{start}" width="{w}" height="{h - start}" fill="url(#fade)"/>')


# ---------------------------------------------------------------- the three pictures

DOOR_SIDE_VIEW = ((15.0, -9.0, 1.5), (-4.0, 0.4))
LEFT_SIDE_VIEW = ((15.0, 9.0, 1.5), (-4.0, -0.4))


def intro(path):
    w, h = 811, 500
    cam = Camera(*DOOR_SIDE_VIEW)
    cam.fit(bus_extent(), (52, 40, 770, 430))
    svg = Svg(w, h)
    draw_street(svg, cam, w)
    draw_shadow(svg, cam)
    BusPainter(svg, cam, 2).draw()
    fade_bottom(svg, w, h, 440)
    svg.write(path, "The K318 city bus at a stop, for the intro window.")


def header(path):
    # Seen from its front left, the bus faces into the window and its near corner
    # stands at the bottom left, over the end of the header's shadow strip.
    cam = Camera(*LEFT_SIDE_VIEW)
    cam.fit(bus_extent(), (-1, 6, 189, 121), anchor="bottom")
    svg = Svg(200, 124)
    draw_shadow(svg, cam)
    BusPainter(svg, cam, 1).draw()
    svg.write(path, "The K318 city bus on transparent ground, for the main window's header.")


def tile(path):
    cam = Camera(*DOOR_SIDE_VIEW)
    cam.fit(bus_extent(), (1, 10, 59, 49), anchor="bottom")
    svg = Svg(60, 60)
    draw_shadow(svg, cam)
    BusPainter(svg, cam, 0).draw()
    svg.write(path, "A small city bus on transparent ground, for the simulator-forum tile.")


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    intro(os.path.join(here, "intro_bus.svg"))
    header(os.path.join(here, "header_bus.svg"))
    tile(os.path.join(here, "bus_tile.svg"))
