#!/usr/bin/env python3
"""Draws the program's pictures and writes them as PNG files next to this script.

    app.png    64 x 64   window and application icon
    app.svg    the same icon drawn as SVG, for the desktop's icon theme (any size)
    help.png   16 x 16   picture of the help menu item
    about.png 204 x 140  picture of the About window

The pictures show what the program is about: the feasible polygon of a small integer program,
its lattice points, a cutting plane that cuts off the fractional optimum, and the integer optimum.
Only the standard library is used (zlib for PNG); run once with `python3 make_images.py`.
"""

import math
import os
import struct
import zlib

SS = 4  # subsamples per pixel side, for smooth edges


def hex_colour(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


class Canvas:
    def __init__(self, width, height, background=None):
        self.width = width
        self.height = height
        if background is None:
            self.pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]
        else:
            r, g, b = hex_colour(background)
            self.pixels = [[r, g, b, 1.0] for _ in range(width * height)]

    def blend(self, x, y, colour, alpha):
        """Paints `colour` with opacity `alpha` over pixel (x, y) (source-over, straight alpha)."""
        if alpha <= 0.0:
            return
        p = self.pixels[y * self.width + x]
        r, g, b = colour
        out_a = alpha + p[3] * (1.0 - alpha)
        if out_a <= 0.0:
            return
        for i, c in enumerate((r, g, b)):
            p[i] = (c * alpha + p[i] * p[3] * (1.0 - alpha)) / out_a
        p[3] = out_a

    def paint(self, inside, box, colour, opacity=1.0):
        """Paints every pixel of `box` by the share of its subsamples for which inside(x, y) holds."""
        colour = hex_colour(colour)
        x0, y0, x1, y1 = box
        x0 = max(0, int(math.floor(x0)))
        y0 = max(0, int(math.floor(y0)))
        x1 = min(self.width - 1, int(math.ceil(x1)))
        y1 = min(self.height - 1, int(math.ceil(y1)))
        offsets = [(i + 0.5) / SS for i in range(SS)]
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                hits = 0
                for dy in offsets:
                    for dx in offsets:
                        if inside(x + dx, y + dy):
                            hits += 1
                if hits:
                    self.blend(x, y, colour, opacity * hits / (SS * SS))

    def polygon(self, points, colour, opacity=1.0):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]

        def inside(x, y):
            # Crossing-number test.
            result = False
            n = len(points)
            for i in range(n):
                ax, ay = points[i]
                bx, by = points[(i + 1) % n]
                if (ay > y) != (by > y):
                    cross_x = ax + (y - ay) * (bx - ax) / (by - ay)
                    if x < cross_x:
                        result = not result
            return result

        self.paint(inside, (min(xs), min(ys), max(xs), max(ys)), colour, opacity)

    def line(self, a, b, width, colour, opacity=1.0):
        """A segment with round ends."""
        ax, ay = a
        bx, by = b
        dx, dy = bx - ax, by - ay
        length2 = dx * dx + dy * dy
        half = width / 2.0

        def inside(x, y):
            t = 0.0 if length2 == 0 else ((x - ax) * dx + (y - ay) * dy) / length2
            t = max(0.0, min(1.0, t))
            px, py = ax + t * dx - x, ay + t * dy - y
            return px * px + py * py <= half * half

        box = (min(ax, bx) - half, min(ay, by) - half, max(ax, bx) + half, max(ay, by) + half)
        self.paint(inside, box, colour, opacity)

    def dashed_line(self, a, b, width, colour, dash, gap, opacity=1.0):
        ax, ay = a
        bx, by = b
        length = math.hypot(bx - ax, by - ay)
        ux, uy = (bx - ax) / length, (by - ay) / length
        s = 0.0
        while s < length:
            e = min(length, s + dash)
            self.line((ax + ux * s, ay + uy * s), (ax + ux * e, ay + uy * e), width, colour, opacity)
            s += dash + gap

    def circle(self, centre, radius, colour, opacity=1.0):
        cx, cy = centre

        def inside(x, y):
            return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius

        self.paint(inside, (cx - radius, cy - radius, cx + radius, cy + radius), colour, opacity)

    def ring(self, centre, radius, width, colour, opacity=1.0):
        cx, cy = centre
        outer, inner = radius + width / 2.0, radius - width / 2.0

        def inside(x, y):
            d2 = (x - cx) ** 2 + (y - cy) ** 2
            return inner * inner <= d2 <= outer * outer

        self.paint(inside, (cx - outer, cy - outer, cx + outer, cy + outer), colour, opacity)

    def rounded_rect(self, box, radius, colour_top, colour_bottom):
        """A rounded rectangle with a vertical gradient."""
        x0, y0, x1, y1 = box
        top = hex_colour(colour_top)
        bottom = hex_colour(colour_bottom)
        for y in range(int(y0), int(math.ceil(y1))):
            t = (y + 0.5 - y0) / (y1 - y0)
            row = tuple(a + (b - a) * t for a, b in zip(top, bottom))
            row_hex = "#%02x%02x%02x" % tuple(int(round(c * 255)) for c in row)

            def inside(x, yy):
                cx = min(max(x, x0 + radius), x1 - radius)
                cy = min(max(yy, y0 + radius), y1 - radius)
                return (x - cx) ** 2 + (yy - cy) ** 2 <= radius * radius

            self.paint(inside, (x0, y, x1, y), row_hex)

    def write_png(self, path):
        raw = bytearray()
        for y in range(self.height):
            raw.append(0)  # filter: none
            for x in range(self.width):
                p = self.pixels[y * self.width + x]
                raw.extend(int(round(max(0.0, min(1.0, c)) * 255)) for c in p)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)  # 8-bit RGBA
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
        png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


def clip_half_plane(points, a, b, c):
    """The part of a convex polygon where a*u + b*v >= c (Sutherland-Hodgman, one edge)."""
    out = []
    n = len(points)
    for i in range(n):
        p, q = points[i], points[(i + 1) % n]
        fp = a * p[0] + b * p[1] - c
        fq = a * q[0] + b * q[1] - c
        if fp >= 0:
            out.append(p)
        if (fp >= 0) != (fq >= 0):
            t = fp / (fp - fq)
            out.append((p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])))
    return out


def inside_convex(points, u, v):
    n = len(points)
    for i in range(n):
        (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
        if (bx - ax) * (v - ay) - (by - ay) * (u - ax) < -1e-12:
            return False
    return True


# The small problem in the pictures: maximise u + v over the polygon below; the cut u + v <= 8
# removes the fractional vertex (6.2, 3.1) and keeps every lattice point.
POLYGON = [(0.0, 0.0), (7.3, 0.0), (6.2, 3.1), (3.4, 4.6), (0.0, 3.7)]  # counter-clockwise
FRACTIONAL = (6.2, 3.1)
CUT = (1.0, 1.0, 8.0)  # u + v = 8
OPTIMUM = (5, 3)

INK = "#33485e"
GRID = "#e2ded3"
FILL = "#bcd6ee"
EDGE = "#2f5d8c"
CUT_FILL = "#f4c9a8"
CUT_LINE = "#d0532b"
POINT_IN = "#1f3f66"
POINT_OUT = "#a9a59b"
GOLD = "#e0a100"


def draw_about(path):
    width, height = 204, 140
    canvas = Canvas(width, height, "#fbfaf6")
    ox, oy, unit = 18.0, 124.0, 20.0

    def at(u, v):
        return (ox + u * unit, oy - v * unit)

    # Grid and axes.
    for u in range(0, 10):
        x = ox + u * unit
        canvas.line((x, 8), (x, oy), 1.0, GRID)
    for v in range(0, 6):
        y = oy - v * unit
        canvas.line((ox, y), (width - 8, y), 1.0, GRID)

    # Feasible polygon, the part the cut removes, its edges.
    canvas.polygon([at(u, v) for u, v in POLYGON], FILL)
    a, b, c = CUT
    removed = clip_half_plane(POLYGON, a, b, c)
    canvas.polygon([at(u, v) for u, v in removed], CUT_FILL)
    outline = [at(u, v) for u, v in POLYGON]
    for i in range(len(outline)):
        canvas.line(outline[i], outline[(i + 1) % len(outline)], 1.6, EDGE)

    canvas.line((ox, oy), (width - 6, oy), 1.4, INK)
    canvas.polygon([(width - 2, oy), (width - 9, oy - 3.5), (width - 9, oy + 3.5)], INK)
    canvas.line((ox, oy), (ox, 6), 1.4, INK)
    canvas.polygon([(ox, 2), (ox - 3.5, 9), (ox + 3.5, 9)], INK)

    # The cutting plane u + v = 8, dashed, across the picture.
    canvas.dashed_line(at(2.3, 5.7), at(8.75, -0.75), 1.8, CUT_LINE, 6.0, 3.5)

    # Lattice points: dark inside the cut polygon, grey outside.
    for u in range(0, 9):
        for v in range(0, 6):
            if inside_convex(POLYGON, u, v) and a * u + b * v <= c:
                canvas.circle(at(u, v), 2.7, POINT_IN)
            else:
                canvas.circle(at(u, v), 1.6, POINT_OUT)

    # The fractional vertex the cut removes, and the integer optimum.
    canvas.ring(at(*FRACTIONAL), 3.2, 1.4, CUT_LINE)
    canvas.ring(at(*OPTIMUM), 5.5, 2.0, GOLD)
    canvas.circle(at(*OPTIMUM), 2.9, GOLD)

    # A thin frame.
    for (p, q) in (((0.5, 0.5), (width - 0.5, 0.5)), ((width - 0.5, 0.5), (width - 0.5, height - 0.5)),
                   ((width - 0.5, height - 0.5), (0.5, height - 0.5)), ((0.5, height - 0.5), (0.5, 0.5))):
        canvas.line(p, q, 1.0, "#b8b2a2")
    canvas.write_png(path)


def draw_icon(path):
    size = 64
    canvas = Canvas(size, size)
    canvas.rounded_rect((2, 2, 62, 62), 11, "#3f7fbf", "#24507f")
    ox, oy, unit = 12.0, 52.0, 10.0

    def at(u, v):
        return (ox + u * unit, oy - v * unit)

    shape = [(0.0, 0.0), (3.7, 0.0), (3.2, 2.2), (1.6, 3.5), (0.0, 3.0)]
    canvas.polygon([at(u, v) for u, v in shape], "#ffffff", 0.30)
    outline = [at(u, v) for u, v in shape]
    for i in range(len(outline)):
        canvas.line(outline[i], outline[(i + 1) % len(outline)], 1.8, "#ffffff", 0.85)
    # Cut u + v = 4 through the lattice.
    canvas.line(at(0.6, 4.0), at(4.0, 0.6), 3.0, "#ff8a4c")
    for u in range(0, 5):
        for v in range(0, 5):
            keep = inside_convex(shape, u, v) and u + v <= 4
            canvas.circle(at(u, v), 2.6 if keep else 1.5, "#ffffff", 1.0 if keep else 0.55)
    canvas.circle(at(3, 1), 4.2, "#ffc629")
    canvas.write_png(path)


def draw_icon_svg(path):
    """The icon of draw_icon with the same shapes, as a scalable SVG document."""
    ox, oy, unit = 12.0, 52.0, 10.0

    def at(u, v):
        return (ox + u * unit, oy - v * unit)

    def pts(points):
        return " ".join("%g,%g" % p for p in points)

    shape = [(0.0, 0.0), (3.7, 0.0), (3.2, 2.2), (1.6, 3.5), (0.0, 3.0)]
    body = []
    body.append('<polygon points="%s" fill="#ffffff" fill-opacity="0.30" stroke="#ffffff" '
                'stroke-opacity="0.85" stroke-width="1.8" stroke-linejoin="round"/>'
                % pts([at(u, v) for u, v in shape]))
    (x1, y1), (x2, y2) = at(0.6, 4.0), at(4.0, 0.6)
    body.append('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="#ff8a4c" stroke-width="3" '
                'stroke-linecap="round"/>' % (x1, y1, x2, y2))
    for u in range(0, 5):
        for v in range(0, 5):
            keep = inside_convex(shape, u, v) and u + v <= 4
            cx, cy = at(u, v)
            body.append('<circle cx="%g" cy="%g" r="%g" fill="#ffffff" fill-opacity="%g"/>'
                        % (cx, cy, 2.6 if keep else 1.5, 1.0 if keep else 0.55))
    cx, cy = at(3, 1)
    body.append('<circle cx="%g" cy="%g" r="4.2" fill="#ffc629"/>' % (cx, cy))
    text = ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">\n'
            '<defs><linearGradient id="back" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#3f7fbf"/><stop offset="1" stop-color="#24507f"/>'
            '</linearGradient></defs>\n'
            '<rect x="2" y="2" width="60" height="60" rx="11" ry="11" fill="url(#back)"/>\n'
            + "\n".join(body) + "\n</svg>\n")
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def draw_help(path):
    size = 16
    canvas = Canvas(size, size)
    canvas.circle((8, 8), 7.5, "#1f5fa8")
    canvas.circle((8, 8), 6.6, "#3b82d0")
    # A question mark: an arc, a stem and a dot.
    cx, cy, r = 8.0, 6.0, 2.4
    arc = [(cx + r * math.cos(math.radians(t)), cy - r * math.sin(math.radians(t)))
           for t in range(170, -91, -20)]
    arc.append((cx, cy + r))
    for p, q in zip(arc, arc[1:]):
        canvas.line(p, q, 1.7, "#ffffff")
    canvas.line((cx, cy + r), (cx, 9.9), 1.7, "#ffffff")
    canvas.circle((8.0, 12.2), 1.1, "#ffffff")
    canvas.write_png(path)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    draw_about(os.path.join(here, "about.png"))
    draw_icon(os.path.join(here, "app.png"))
    draw_icon_svg(os.path.join(here, "app.svg"))
    draw_help(os.path.join(here, "help.png"))
