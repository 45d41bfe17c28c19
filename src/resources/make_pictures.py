#!/usr/bin/env python3
"""Draws the program's pictures into pictures/.

    python3 make_pictures.py

Everything is drawn in the sixteen colours of the classic desktop palette and
written as palette PNG files with the transparent parts see-through; a greyed twin
("_disabled") is made for each button picture. Standard library only, and the
output is the same every run. The application icon is drawn once as
icons/corvelle.svg; make_icons.sh renders its bitmaps.
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# The sixteen colours, by a letter each; "." is transparent.
PALETTE = {
    "k": (0, 0, 0), "m": (128, 0, 0), "g": (0, 128, 0), "o": (128, 128, 0),
    "n": (0, 0, 128), "p": (128, 0, 128), "t": (0, 128, 128), "s": (192, 192, 192),
    "d": (128, 128, 128), "r": (255, 0, 0), "l": (0, 255, 0), "y": (255, 255, 0),
    "b": (0, 0, 255), "f": (255, 0, 255), "c": (0, 255, 255), "w": (255, 255, 255),
}
ORDER = "kmgonptsdrlybfcw"
assert len(ORDER) == 16 and set(ORDER) == set(PALETTE)


class Canvas:
    """A picture of w by h design pixels, drawn at SCALE device pixels each:
    shapes given by a function (paint) are sampled at every device pixel, so
    a 2x picture has smooth edges of its own; rectangles and stamped pixels
    cover whole design pixels."""

    def __init__(self, w, h, fill="."):
        self.s = SCALE
        self.w, self.h = w * self.s, h * self.s
        self.px = [[fill] * self.w for _ in range(self.h)]

    def set(self, x, y, c):
        x, y = int(round(x)), int(round(y))
        for dy in range(self.s):
            for dx in range(self.s):
                self.set_device(x * self.s + dx, y * self.s + dy, c)

    def set_device(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def get(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.px[y][x]
        return "."

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, c)

    def paint(self, fn):
        """Calls fn(x, y) with each device pixel's centre, in design pixels;
        a letter returned is set."""
        for y in range(self.h):
            for x in range(self.w):
                c = fn((x + 0.5) / self.s, (y + 0.5) / self.s)
                if c:
                    self.px[y][x] = c

    def stamp(self, x0, y0, rows):
        """Copies a little drawing given as rows of letters; "." is skipped."""
        for dy, row in enumerate(rows):
            for dx, c in enumerate(row):
                if c != ".":
                    self.set(x0 + dx, y0 + dy, c)

    def outline(self, c, inside=None):
        """Rings every drawn area with colour c on its transparent neighbours."""
        marks = []
        for y in range(self.h):
            for x in range(self.w):
                if self.px[y][x] != ".":
                    continue
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    n = self.get(x + dx, y + dy)
                    if n != "." and (inside is None or n in inside):
                        marks.append((x, y))
                        break
        for x, y in marks:
            self.px[y][x] = c


def dist_to_segment(px, py, ax, ay, bx, by):
    vx, vy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy)))
    return math.hypot(px - ax - t * vx, py - ay - t * vy)


def disabled(canvas):
    """The greyed form a flat button shows when disabled: the dark parts of
    the picture in grey, with a white edge below and to the right."""
    out = Canvas(canvas.w, canvas.h)
    dark = set()
    for y in range(canvas.h):
        for x in range(canvas.w):
            c = canvas.px[y][x]
            if c == ".":
                continue
            r, g, b = PALETTE[c]
            if 0.30 * r + 0.59 * g + 0.11 * b < 160:
                dark.add((x, y))
    for x, y in dark:
        out.set_device(x + canvas.s, y + canvas.s, "w")
    for x, y in dark:
        out.set_device(x, y, "d")
    return out


# ---------------------------------------------------------------- files

def png_bytes(canvas):
    """A palette PNG holding just the colours the picture uses, transparent
    pixels included; 4 bits per pixel whenever that is enough."""
    used = sorted({c for row in canvas.px for c in row}, key=lambda c: (c != ".", c))
    index = {c: i for i, c in enumerate(used)}
    palette = b"".join(bytes(PALETTE.get(c, (192, 192, 192))) for c in used)
    depth = 4 if len(used) <= 16 else 8
    raw = b""
    for row in canvas.px:
        values = [index[c] for c in row]
        if depth == 4:
            values += [0] * (len(values) % 2)
            packed = bytes((values[i] << 4) | values[i + 1] for i in range(0, len(values), 2))
        else:
            packed = bytes(values)
        raw += b"\0" + packed

    def chunk(tag, data):
        return (struct.pack(">I", len(data)) + tag + data
                + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF))

    out = (b"\x89PNG\r\n\x1a\n"
           + chunk(b"IHDR", struct.pack(">IIBBBBB", canvas.w, canvas.h, depth, 3, 0, 0, 0))
           + chunk(b"PLTE", palette))
    if "." in index:
        # The transparent entry is the first one, so tRNS needs one byte.
        out += chunk(b"tRNS", b"\0")
    return out + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def save_file(canvas, folder, name):
    os.makedirs(os.path.join(HERE, folder), exist_ok=True)
    with open(os.path.join(HERE, folder, name), "wb") as f:
        f.write(png_bytes(canvas))



# ---------------------------------------------------------------- button pictures

def magnifier(sign):
    """A magnifying glass with a red plus or minus in its lens."""
    cv = Canvas(16, 16)
    cx, cy, r = 6.0, 6.0, 5.3

    def lens(x, y):
        d = math.hypot(x - cx, y - cy)
        if d > r:
            return None
        if d > r - 1.0:
            # The rim, lit at the upper left.
            return "d" if (x - cx) + (y - cy) < -3.5 else "k"
        if math.hypot(x - (cx - 2.0), y - (cy - 2.0)) < 1.2:
            return "w"  # a glint on the glass
        return "c" if (x - cx) + (y - cy) > 1.5 else "w"

    cv.paint(lens)

    def handle(x, y):
        d = dist_to_segment(x, y, 10.2, 10.2, 14.3, 14.3)
        if d >= 1.45:
            return None
        if (x + y) / 2 < 11.3:
            return "s" if x >= y else "d"  # metal collar
        if d > 0.9:
            return "k"
        return "m" if x >= y else "o"

    cv.paint(handle)
    cv.rect(3, 5, 8, 6, "r")
    if sign == "+":
        cv.rect(5, 3, 6, 8, "r")
    return cv


def pencil_eraser():
    """A pencil, eraser end down, rubbing out black marks."""
    cv = Canvas(16, 16)
    # The marks: a scribble, its left part already rubbed away to grey traces.
    marks = [(1, 14), (2, 13), (3, 13), (4, 14), (5, 14), (6, 13), (7, 12), (8, 13), (9, 14),
             (10, 14), (11, 13), (12, 12), (13, 13), (14, 14)]
    for x, y in marks:
        cv.set(x, y, "k" if x >= 8 else "d" if x >= 5 else "s")
    cv.set(3, 15, "s")  # crumbs of rubber
    cv.set(6, 15, "d")

    # The pencil runs from its eraser at (5, 11) up to its point at (14, 1).
    ax, ay, bx, by = 5.6, 10.6, 13.2, 2.4
    length = math.hypot(bx - ax, by - ay)
    ux, uy = (bx - ax) / length, (by - ay) / length

    def body(x, y):
        t = (x - ax) * ux + (y - ay) * uy  # along the pencil
        n = (x - ax) * -uy + (y - ay) * ux  # across it; < 0 is the upper left side
        if t < -2.2 or t > length + 2.2:
            return None
        half = 1.75
        if t > length - 1.0:
            # Sharpened wood narrowing to the lead.
            half = 1.75 * (length + 2.2 - t) / 3.2
            if abs(n) > half:
                return None
            return "k" if t > length + 0.9 else "s" if n < 0 else "o"
        if abs(n) > half:
            return None
        if t < 1.2:
            return "r" if n < 0.4 else "m"  # the eraser
        if t < 2.6:
            return "w" if n < -0.6 else "s" if n < 0.6 else "d"  # the metal band
        return "y" if n < 0.5 else "o"  # the painted body

    cv.paint(body)
    cv.outline("k", inside="rmwsdyo")
    return cv


def tick(red):
    """A tick: red, or grey for the disabled button."""
    cv = Canvas(16, 16)

    def shape(x, y):
        d = min(dist_to_segment(x, y, 2.5, 8.5, 6.0, 12.0),
                dist_to_segment(x, y, 6.0, 12.0, 13.5, 3.0))
        if d < 1.05:
            return "r"
        if d < 1.6:
            return "m"
        return None

    cv.paint(shape)
    return cv if red else disabled(cv)


def exit_door():
    """An open door under a green exit sign."""
    cv = Canvas(16, 16)
    # The sign, green with "EXIT" in white.
    cv.rect(0, 0, 15, 5, "g")
    glyphs = {"E": ["www", "ww.", "w..", "www"], "X": ["w.w", ".w.", ".w.", "w.w"],
              "I": ["w", "w", "w", "w"], "T": ["www", ".w.", ".w.", ".w."]}
    x = 1
    for ch in "EXIT":
        cv.stamp(x, 1, glyphs[ch])
        x += len(glyphs[ch][0]) + 1
    # The door frame with daylight through the doorway, and the door swung
    # open inwards on its hinges at the left: its free edge is farther away,
    # so it looks shorter.
    cv.rect(2, 7, 13, 15, "k")
    cv.rect(3, 8, 12, 15, "y")
    cv.rect(3, 8, 12, 8, "w")
    cv.rect(3, 15, 12, 15, "g")
    for x in range(3, 10):
        t = (x - 3) / 6
        top = round(8 + 1.2 * t)
        bottom = round(15 - 1.0 * t)
        cv.rect(x, top, x, bottom, "m" if x < 9 else "k")
        cv.set(x, top, "k")
        cv.set(x, bottom, "k")
    cv.rect(4, 10, 4, 13, "o")  # a panel catching the light
    cv.set(8, 12, "y")  # the handle
    return cv


# ---------------------------------------------------------------- About window

def union_colour(u, v):
    """The Union flag at (u, v) on its 60-by-30 grid: "b", "w" or "r"."""
    if abs(u - 30) < 3 or abs(v - 15) < 3:
        return "r"  # St George's cross
    if abs(u - 30) < 5 or abs(v - 15) < 5:
        return "w"
    scale = math.sqrt(1.25)
    d1 = (v - u / 2) / scale  # across the diagonal from the upper hoist corner
    d2 = (v - (30 - u / 2)) / scale  # across the one from the lower hoist corner
    left, top = u < 30, v < 15
    # St Patrick's red saltire lies off the centre of St Andrew's white one,
    # the broad white uppermost at the hoist, turned about by a half turn.
    if left and top and 0 < d1 < 2 or not left and not top and -2 < d1 < 0:
        return "r"
    if not left and top and -2 < d2 < 0 or left and not top and 0 < d2 < 2:
        return "r"
    if abs(d1) < 3 or abs(d2) < 3:
        return "w"
    return "b"


def union_flag():
    """A Union flag waving from a pole, 62 by 53, background transparent."""
    cv = Canvas(62, 53)
    x0, x1 = 6, 61  # the flag's hoist and fly
    top, height = 4.0, 27.0

    def wave(x):
        t = (x - x0) / (x1 - x0)
        return 3.0 * (0.25 + 0.75 * t) * math.sin(2 * math.pi * (t * 1.7 - 0.15)), t

    def flag(x, y):
        if x < x0 or x > x1:
            return None
        dy, t = wave(x)
        v = (y - top - dy) / height * 30
        if v < 0 or v >= 30:
            return None
        c = union_colour(t * 60, v)
        # Folds facing the light are brighter, those turned away darker.
        slope = wave(x + 0.5)[0] - wave(x - 0.5)[0]
        if slope > 0.2:
            return {"b": "n", "w": "s", "r": "m"}[c]
        if slope < -0.2:
            return c
        return {"b": "n"}.get(c, c)

    cv.paint(flag)
    cv.outline("k")
    # The pole with its gilt finial.
    cv.rect(2, 3, 4, 52, "d")
    cv.rect(2, 3, 2, 52, "w")
    cv.rect(3, 3, 3, 52, "s")
    cv.stamp(1, 0, [".yo.", "yyyo", "oyoo"])
    # The halyard ties the flag to the pole.
    cv.set(5, 5, "k")
    cv.set(5, 29, "k")
    return cv


def mail_tray():
    """The e-mail picture, 32 by 32: letters in an in-tray before a globe."""
    cv = Canvas(32, 32)
    # The globe: sea and land, lit from the upper left.
    gx, gy, gr = 19.0, 11.5, 11.0
    land = [(14, 5, 4.2), (19, 9, 3.0), (24, 14, 3.6), (12, 12, 2.4), (26, 6, 2.2),
            (17, 18, 2.6)]

    def globe(x, y):
        d = math.hypot(x - gx, y - gy)
        if d > gr:
            return None
        if d > gr - 1:
            return "k"
        lit = (x - gx) + (y - gy) < -8
        for lx, ly, lr in land:
            if math.hypot(x - lx, (y - ly) * 1.3) < lr:
                return "l" if lit else "g"
        # A meridian and the equator, faintly.
        if abs(y - gy) < 0.5 or abs((x - gx) - 0.35 * (y - gy)) < 0.5:
            return "t" if not lit else "c"
        return "c" if lit else "b"

    cv.paint(globe)
    # The letters standing in the tray, each a little behind the next.
    for i, (x0, y0) in enumerate(((4, 13), (8, 15), (12, 17))):
        cv.rect(x0, y0, x0 + 13, y0 + 9, "k")
        cv.rect(x0 + 1, y0 + 1, x0 + 12, y0 + 8, "w")
        # Flap of the envelope.
        for k in range(6):
            cv.set(x0 + 1 + k, y0 + 1 + k // 2 + 1, "s")
            cv.set(x0 + 12 - k, y0 + 1 + k // 2 + 1, "s")
        if i == 2:
            cv.rect(x0 + 10, y0 + 1, x0 + 11, y0 + 2, "r")  # the stamp
            cv.rect(x0 + 3, y0 + 5, x0 + 8, y0 + 5, "n")  # the address
            cv.rect(x0 + 3, y0 + 7, x0 + 6, y0 + 7, "n")
    # The tray: a wooden box seen from a little above.
    cv.rect(1, 22, 30, 30, "k")
    cv.rect(2, 23, 29, 29, "o")
    cv.rect(2, 23, 29, 23, "y")
    cv.rect(2, 29, 29, 29, "m")
    cv.rect(3, 25, 28, 25, "m")  # the grain of the front board
    cv.rect(12, 26, 19, 27, "k")  # the label holder
    cv.rect(13, 26, 18, 26, "w")
    return cv


# Device pixels per design pixel of the pictures being drawn.
SCALE = 1


def main():
    global SCALE
    for SCALE, suffix in ((1, ""), (2, "@2x")):
        save_all(suffix)


def save_all(suffix):
    def save(canvas, folder, name):
        stem, ext = os.path.splitext(name)
        save_file(canvas, folder, stem + suffix + ext)

    save(magnifier("+"), "pictures", "plusvat.png")
    save(disabled(magnifier("+")), "pictures", "plusvat_disabled.png")
    save(magnifier("-"), "pictures", "minusvat.png")
    save(disabled(magnifier("-")), "pictures", "minusvat_disabled.png")
    save(pencil_eraser(), "pictures", "clear.png")
    save(disabled(pencil_eraser()), "pictures", "clear_disabled.png")
    save(tick(True), "pictures", "tick.png")
    save(tick(False), "pictures", "tick_disabled.png")
    save(exit_door(), "pictures", "close.png")
    save(union_flag(), "pictures", "flag.png")
    save(mail_tray(), "pictures", "email.png")


if __name__ == "__main__":
    main()
