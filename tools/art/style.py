#!/usr/bin/python3
"""Shared look of every generated picture: palette, line weight, outlined shapes, text, and
the frame stage the packer reads (build/art/frames/<sheet>/<asset>/<label>_<frame>.png).

Flat fills with one shade and one highlight tone only: atlases are uploaded as 4444 textures,
where smooth gradients band.
"""
import math
import os
import random

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
FRAMES = os.path.join(ROOT, "build", "art", "frames")
FONT_DIR = os.path.join(ROOT, "data", "fonts")


def _use_project_fonts():
    """Lets the toy text API find the project font by family name: fontconfig is pointed at a
    small configuration that adds data/fonts to the system fonts, before cairo loads."""
    if not os.path.isdir(FONT_DIR) or "FONTCONFIG_FILE" in os.environ:
        return
    conf_dir = os.path.join(ROOT, "build", "art")
    os.makedirs(conf_dir, exist_ok=True)
    conf = os.path.join(conf_dir, "fonts.conf")
    with open(conf, "w") as f:
        f.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig>\n'
                '  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>\n'
                f'  <dir>{FONT_DIR}</dir>\n'
                f'  <cachedir>{conf_dir}/fc-cache</cachedir>\n</fontconfig>\n')
    os.environ["FONTCONFIG_FILE"] = conf


_use_project_fonts()
import cairo  # noqa: E402  (after the font configuration)


def _font_family():
    """The project's display font when one is in data/fonts, else DejaVu Sans (bold)."""
    if os.path.isdir(FONT_DIR):
        for name in sorted(os.listdir(FONT_DIR)):
            if name.lower().endswith((".ttf", ".otf")):
                try:
                    import subprocess
                    out = subprocess.run(["fc-scan", "--format", "%{family[0]}",
                                          os.path.join(FONT_DIR, name)],
                                         capture_output=True, text=True, check=True).stdout
                    if out.strip():
                        return out.strip()
                except (OSError, subprocess.CalledProcessError):
                    pass
    return "DejaVu Sans"


FONT = _font_family()


def hexc(h, a=1.0):
    h = h.lstrip("#")
    return (int(h[0:2], 16) / 255, int(h[2:4], 16) / 255, int(h[4:6], 16) / 255, a)


# --- palette -------------------------------------------------------------------------------
OUTLINE = hexc("2b1d14")        # warm near-black brown for every outline
WHITE = hexc("ffffff")
BLACK = hexc("000000")
CREAM = hexc("fff4dc")

# fur / skin
FUR_WHITE = hexc("f7f3ee")
FUR_GREY = hexc("c9c2bb")
FUR_BROWN = hexc("b07a4f")
FUR_ORANGE = hexc("e8873a")
SKIN = hexc("f6c9a0")
SKIN_GREEN = hexc("8cc152")     # goblins, orcs
SKIN_RED = hexc("d9534f")       # devils
PINK = hexc("f59fb4")           # ears, noses, cheeks

# garden
GRASS = hexc("7cc44e")
GRASS_DARK = hexc("5ba33a")
GRASS_LIGHT = hexc("a4dc6e")
LEAF = hexc("4fa83d")
LEAF_DARK = hexc("367d2a")
SOIL = hexc("8a5a3b")
SOIL_DARK = hexc("65402a")
SOIL_LIGHT = hexc("a8764f")
CARROT = hexc("f08a24")
CABBAGE = hexc("9ed36a")
NUT = hexc("c08a4e")
MUSHROOM = hexc("e0473c")
BERRY = hexc("7a3fb8")
FLOWER_RED = hexc("ef5b5b")
FLOWER_YELLOW = hexc("ffd23f")

# sky (dawn, dusk, midnight)
SKY_DAY = hexc("8fd3f4")
SKY_DAWN = hexc("ffc89a")
SKY_DUSK = hexc("e98a7b")
SKY_NIGHT = hexc("2c3e75")
CLOUD = hexc("ffffff")
SUN = hexc("ffd54a")
MOON = hexc("fff3c4")

# UI
WOOD = hexc("b9793f")
WOOD_DARK = hexc("8a5428")
WOOD_LIGHT = hexc("d9a066")
PARCHMENT = hexc("f6e3b4")
PARCHMENT_DARK = hexc("e0c58a")
GOLD = hexc("ffc933")
GOLD_DARK = hexc("d99a1c")
RED = hexc("e24a3b")
RED_DARK = hexc("b1302a")
GREEN_BTN = hexc("5cc25a")
GREEN_BTN_DARK = hexc("3e9440")
BLUE_BTN = hexc("4aa3e8")
BLUE_BTN_DARK = hexc("2e78b8")
GREY = hexc("9a9a9a")
GREY_DARK = hexc("6a6a6a")
STEEL = hexc("a9b6c2")
STEEL_DARK = hexc("74838f")
STONE = hexc("a59c91")
STONE_DARK = hexc("7c7369")
BRICK = hexc("c0583a")
BRICK_DARK = hexc("8f3c27")
FIRE = hexc("ffb02e")
FIRE_HOT = hexc("fff06a")
FIRE_RED = hexc("f0542a")
SMOKE = hexc("8c8c8c")
SMOKE_LIGHT = hexc("c8c8c8")
MAGIC = hexc("b56cf0")
ICE = hexc("bfe8ff")
HEAL = hexc("6fe07a")

LINE = 3.0          # outline width of characters, props and UI at stage scale
LINE_THIN = 2.0     # small details and small pictures


def shade(c, k=0.72):
    """The one darker flat tone of a colour."""
    return (c[0] * k, c[1] * k, c[2] * k, c[3])


def light(c, k=0.45):
    """The one highlight tone of a colour (mixed towards white)."""
    return (c[0] + (1 - c[0]) * k, c[1] + (1 - c[1]) * k, c[2] + (1 - c[2]) * k, c[3])


def alpha(c, a):
    return (c[0], c[1], c[2], a)


def mix(c1, c2, t):
    return tuple(c1[i] + (c2[i] - c1[i]) * t for i in range(4))


# --- surfaces ------------------------------------------------------------------------------
def new_frame(w, h):
    """A transparent w x h surface and its context, round caps and joins."""
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, int(w), int(h))
    ctx = cairo.Context(surf)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    return surf, ctx


def frame_path(sheet, asset, label, frame):
    return os.path.join(FRAMES, sheet, asset, f"{label}_{int(frame)}.png")


_labels_seen = {}


def save_frame(sheet, asset, label, frame, surface):
    """Stores one untrimmed frame; its centre is the drawable's origin. label "" means an asset
    with one unnamed picture (file _0.png). The order in which labels are first saved is kept in
    <asset>/labels.txt: the packer lists them in that order, so an asset's first label (its
    default drawable) is the one drawn first."""
    path = frame_path(sheet, asset, label, frame)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    surface.flush()
    surface.write_to_png(path)
    seen = _labels_seen.setdefault((sheet, asset), [])
    if label not in seen:
        seen.append(label)
        with open(os.path.join(os.path.dirname(path), "labels.txt"), "w") as f:
            f.write("\n".join(seen) + "\n")
    return path


def clear_sheet(sheet):
    """Removes a sheet's old frames so renamed or dropped pictures do not linger."""
    import shutil
    shutil.rmtree(os.path.join(FRAMES, sheet), ignore_errors=True)


# --- paths ---------------------------------------------------------------------------------
def rrect(ctx, x, y, w, h, r):
    r = max(0.0, min(r, w / 2, h / 2))
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def ellipse(ctx, cx, cy, rx, ry, angle=0.0):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(angle)
    ctx.scale(max(rx, 0.01), max(ry, 0.01))
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def circle(ctx, cx, cy, r):
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)


def poly(ctx, pts, close=True):
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    if close:
        ctx.close_path()


def blob(ctx, pts, tension=0.5):
    """A smooth closed curve through the points (Catmull-Rom turned into Béziers)."""
    n = len(pts)
    ctx.move_to(*pts[0])
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        ctx.curve_to(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
    ctx.close_path()


def wobbly_circle(cx, cy, r, n=9, wobble=0.18, seed=0):
    """Points of a lumpy round shape (clouds of smoke, bushes, stones)."""
    rnd = random.Random(seed)
    return [(cx + math.cos(2 * math.pi * i / n) * r * (1 + rnd.uniform(-wobble, wobble)),
             cy + math.sin(2 * math.pi * i / n) * r * (1 + rnd.uniform(-wobble, wobble)))
            for i in range(n)]


def star_points(cx, cy, r_out, r_in, n=5, rot=-math.pi / 2):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = rot + math.pi * i / n
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return pts


# --- painting ------------------------------------------------------------------------------
def fill_stroke(ctx, fill, outline=OUTLINE, lw=LINE):
    """Fills the current path flat and outlines it."""
    if fill is not None:
        ctx.set_source_rgba(*fill)
        if outline is not None and lw > 0:
            ctx.fill_preserve()
        else:
            ctx.fill()
    if outline is not None and lw > 0:
        ctx.set_source_rgba(*outline)
        ctx.set_line_width(lw)
        ctx.stroke()
    ctx.new_path()


def fill(ctx, colour):
    ctx.set_source_rgba(*colour)
    ctx.fill()


def stroke(ctx, colour=OUTLINE, lw=LINE):
    ctx.set_source_rgba(*colour)
    ctx.set_line_width(lw)
    ctx.stroke()


def shaded(ctx, path_fn, base, shade_dx=0.0, shade_dy=0.0, hi=None, outline=OUTLINE, lw=LINE,
           shade_k=0.78):
    """Draws a shape (path_fn(ctx) makes its path) with the flat base colour, a darker crescent
    where the shape moved by (shade_dx, shade_dy) no longer covers it, an optional highlight
    (hi(ctx) makes its path, clipped to the shape), and the outline on top."""
    ctx.save()
    path_fn(ctx)
    ctx.clip()
    path_fn(ctx)
    fill(ctx, shade(base, shade_k))
    if shade_dx or shade_dy:
        ctx.save()
        ctx.translate(-shade_dx, -shade_dy)
        path_fn(ctx)
        ctx.restore()
        fill(ctx, base)
    if hi is not None:
        hi(ctx)
        fill(ctx, light(base))
    ctx.restore()
    if outline is not None and lw > 0:
        path_fn(ctx)
        stroke(ctx, outline, lw)
    ctx.new_path()


def eye(ctx, x, y, r, look=(0.0, 0.0), lid=0.0, white=WHITE, pupil=OUTLINE, lw=LINE_THIN):
    """A cartoon eye: white, outlined, pupil looking along `look` (-1..1), with a sparkle;
    lid (0..1) closes it from the top."""
    circle(ctx, x, y, r)
    fill_stroke(ctx, white, OUTLINE, lw)
    pr = r * 0.55
    px, py = x + look[0] * (r - pr) * 0.8, y + look[1] * (r - pr) * 0.8
    circle(ctx, px, py, pr)
    fill(ctx, pupil)
    circle(ctx, px - pr * 0.35, py - pr * 0.35, pr * 0.32)
    fill(ctx, WHITE)
    if lid > 0:
        ctx.save()
        circle(ctx, x, y, r)
        ctx.clip()
        ctx.rectangle(x - r, y - r, 2 * r, 2 * r * lid)
        fill(ctx, shade(SKIN, 0.9))
        ctx.restore()
        ctx.move_to(x - r, y - r + 2 * r * lid)
        ctx.line_to(x + r, y - r + 2 * r * lid)
        stroke(ctx, OUTLINE, lw)


def line(ctx, pts, colour=OUTLINE, lw=LINE):
    poly(ctx, pts, close=False)
    stroke(ctx, colour, lw)


def shadow(ctx, cx, cy, rx, ry, a=0.25):
    """The soft-less flat ground shadow under standing things."""
    ellipse(ctx, cx, cy, rx, ry)
    fill(ctx, (0, 0, 0, a))


# --- text ----------------------------------------------------------------------------------
def set_font(ctx, size, bold=True):
    ctx.select_font_face(FONT, cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)


def text_size(ctx, s, size, bold=True):
    set_font(ctx, size, bold)
    e = ctx.text_extents(s)
    return e.x_advance, e.height


def text(ctx, s, x, y, size, colour=WHITE, outline=OUTLINE, lw=None, align="center",
         valign="middle", bold=True, angle=0.0):
    """Draws text in the project font with a thick outline behind the fill. (x, y) is the anchor:
    align left/center/right, valign top/middle/baseline."""
    set_font(ctx, size, bold)
    e = ctx.text_extents(s)
    fe = ctx.font_extents()
    dx = {"left": -e.x_bearing, "center": -(e.x_bearing + e.width / 2),
          "right": -(e.x_bearing + e.width)}[align]
    dy = {"top": fe[0], "middle": -(e.y_bearing + e.height / 2), "baseline": 0}[valign]
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(angle)
    ctx.move_to(dx, dy)
    ctx.text_path(s)
    ctx.restore()
    if outline is not None:
        ctx.set_source_rgba(*outline)
        ctx.set_line_width(lw if lw is not None else max(2.0, size * 0.16))
        ctx.stroke_preserve()
    ctx.set_source_rgba(*colour)
    ctx.fill()
    ctx.new_path()


def fit_size(ctx, s, max_w, size, bold=True):
    """The largest size up to `size` at which the text fits max_w."""
    while size > 6:
        w, _ = text_size(ctx, s, size, bold)
        if w <= max_w:
            break
        size -= 1
    return size


# --- small shared props --------------------------------------------------------------------
def coin(ctx, cx, cy, r, lw=LINE_THIN, turn=1.0):
    """A gold coin with a carrot stamp; turn (0..1] squeezes it sideways for spin frames."""
    rx = max(r * abs(turn), 1.2)
    ellipse(ctx, cx, cy, rx, r)
    fill_stroke(ctx, GOLD_DARK, OUTLINE, lw)
    ellipse(ctx, cx - rx * 0.08, cy, rx * 0.78, r * 0.78)
    fill(ctx, GOLD)
    if abs(turn) > 0.45:
        ctx.save()
        ctx.translate(cx, cy)
        ctx.scale(abs(turn), 1)
        poly(ctx, [(-r * 0.12, -r * 0.38), (r * 0.12, -r * 0.38), (0, r * 0.45)])
        fill(ctx, GOLD_DARK)
        ctx.restore()
    ellipse(ctx, cx - rx * 0.35, cy - r * 0.4, rx * 0.18, r * 0.22, -0.5)
    fill(ctx, light(GOLD, 0.6))
