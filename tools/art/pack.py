#!/usr/bin/python3
"""Packs the frame stage of each sheet into one atlas page and its descriptor.

    pack.py [SHEET...]        (default: every sheet under build/art/frames)

Reads build/art/frames/<sheet>/<asset>/<label>_<frame>.png, trims transparent margins, stores
identical trimmed images once, packs them (skyline, tallest first) into the smallest power-of-two page (at most
2048 x 2048), and writes data/atlases/<sheet>.png, data/atlases/<sheet>.xml and a contact sheet
docs/art/<sheet>.png (more pages as <sheet>_2.png ... when one would be too tall).

Descriptor entries: n = "asset/label_NNNN" (or "asset/plain" for an unlabelled picture), the
rectangle x y w h in the page, oX oY = the trimmed image's corner inside its untrimmed frame,
oW oH = the untrimmed size. Nothing is stored turned. Entries of one asset are contiguous, its
labels in the order the generator first saved them.
"""
import hashlib
import math
import os
import re
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import cairo  # noqa: E402

MAX_SIDE = 2048
PAD = 2          # transparent gap around each image, so filtering never picks up a neighbour
FRAME_RE = re.compile(r"^(.*)_(\d+)\.png$")
ATLAS_DIR = os.path.join(style.ROOT, "data", "atlases")
DOCS_DIR = os.path.join(style.ROOT, "docs", "art")


class Frame:
    def __init__(self, asset, label, number, path):
        self.asset, self.label, self.number, self.path = asset, label, number, path

    @property
    def name(self):
        if self.label == "":
            return f"{self.asset}/plain"
        return f"{self.asset}/{self.label}_{self.number:04d}"


def load_argb(path):
    """The PNG as a premultiplied ARGB32 surface and a (h, w, 4) uint8 view (B, G, R, A)."""
    surf = cairo.ImageSurface.create_from_png(path)
    if surf.get_format() != cairo.FORMAT_ARGB32:
        conv = cairo.ImageSurface(cairo.FORMAT_ARGB32, surf.get_width(), surf.get_height())
        ctx = cairo.Context(conv)
        ctx.set_source_surface(surf)
        ctx.paint()
        surf = conv
    surf.flush()
    w, h, stride = surf.get_width(), surf.get_height(), surf.get_stride()
    buf = np.frombuffer(surf.get_data(), dtype=np.uint8).reshape(h, stride)[:, :w * 4]
    return surf, buf.reshape(h, w, 4)


def collect(sheet):
    root = os.path.join(style.FRAMES, sheet)
    frames = []
    for asset in sorted(os.listdir(root)):
        adir = os.path.join(root, asset)
        if not os.path.isdir(adir):
            continue
        order = []
        lf = os.path.join(adir, "labels.txt")
        if os.path.exists(lf):
            order = [ln.rstrip("\n") for ln in open(lf)]
        found = []
        for fn in os.listdir(adir):
            m = FRAME_RE.match(fn)
            if m:
                found.append(Frame(asset, m.group(1), int(m.group(2)), os.path.join(adir, fn)))
        rank = {lab: i for i, lab in enumerate(order)}
        found.sort(key=lambda f: (f.label != "", rank.get(f.label, len(rank)), f.label, f.number))
        unlabelled = [f for f in found if f.label == ""]
        if len(unlabelled) > 1:
            raise SystemExit(f"{asset}: more than one unlabelled picture")
        frames.extend(found)
    return frames


def trim(frame):
    surf, px = load_argb(frame.path)
    frame.ow, frame.oh = surf.get_width(), surf.get_height()
    ys, xs = np.nonzero(px[:, :, 3])
    if len(xs) == 0:
        # An invisible picture (a text entity's base drawable) keeps one transparent pixel.
        x0, y0, x1, y1 = frame.ow // 2, frame.oh // 2, frame.ow // 2 + 1, frame.oh // 2 + 1
    else:
        x0, y0, x1, y1 = xs.min(), ys.min(), xs.max() + 1, ys.max() + 1
    frame.ox, frame.oy, frame.w, frame.h = int(x0), int(y0), int(x1 - x0), int(y1 - y0)
    frame.pixels = np.ascontiguousarray(px[y0:y1, x0:x1])
    frame.key = hashlib.sha1(frame.pixels.tobytes() + bytes(f"{frame.w}x{frame.h}", "ascii")).hexdigest()


def skyline_pack(images, side_w, side_h):
    """Bottom-left skyline packing: each image (tallest first) goes where its top edge ends
    lowest; returns {key: (x, y)} or None when the page is too small."""
    sky = [(0, 0, side_w)]          # segments (x, y, width) of the filled outline
    pos = {}
    for im in images:
        w, h = im.w + PAD, im.h + PAD
        best = None
        for i in range(len(sky)):
            x = sky[i][0]
            if x + w > side_w:
                break
            y, j, span = 0, i, 0
            while span < w:
                y = max(y, sky[j][1])
                span += sky[j][2]
                j += 1
            if y + h <= side_h and (best is None or (y + h, x) < (best[1] + h, best[0])):
                best = (x, y)
        if best is None:
            return None
        x, y = best
        pos[im.key] = (x + PAD // 2, y + PAD // 2)
        # Raise the outline over [x, x + w) to y + h.
        new = []
        for sx, sy, sw in sky:
            if sx + sw <= x or sx >= x + w:
                new.append((sx, sy, sw))
                continue
            if sx < x:
                new.append((sx, sy, x - sx))
            if sx + sw > x + w:
                new.append((x + w, sy, sx + sw - x - w))
        new.append((x, y + h, w))
        new.sort()
        merged = []
        for seg in new:
            if merged and merged[-1][1] == seg[1] and merged[-1][0] + merged[-1][2] == seg[0]:
                merged[-1] = (merged[-1][0], seg[1], merged[-1][2] + seg[2])
            else:
                merged.append(seg)
        sky = merged
    return pos


def pack(unique):
    order = sorted(unique, key=lambda im: (-im.h, -im.w, im.key))
    area = sum((im.w + PAD) * (im.h + PAD) for im in unique)
    sizes = sorted({(w, h) for w in (2 ** k for k in range(5, 12)) for h in (2 ** k for k in range(5, 12))
                    if w * h >= area and abs(math.log2(w) - math.log2(h)) <= 1},
                   key=lambda s: (s[0] * s[1], s[1]))
    for w, h in sizes:
        pos = skyline_pack(order, w, h)
        if pos is not None:
            return w, h, pos
    raise SystemExit(f"does not fit one {MAX_SIDE} x {MAX_SIDE} page ({area} px of images)")


def write_page(path, w, h, unique, pos):
    page = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    stride = page.get_stride()
    dst = np.frombuffer(page.get_data(), dtype=np.uint8).reshape(h, stride)
    for im in unique:
        x, y = pos[im.key]
        dst[y:y + im.h, x * 4:(x + im.w) * 4] = im.pixels.reshape(im.h, im.w * 4)
    page.mark_dirty()
    page.write_to_png(path)


def write_descriptor(path, sheet, w, h, frames, pos):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             f'<TextureAtlas imagePath="{sheet}.png" width="{w}" height="{h}">']
    for f in frames:
        x, y = pos[f.key]
        assert 0 <= x and 0 <= y and x + f.w <= w and y + f.h <= h, f.name
        assert 0 <= f.ox and 0 <= f.oy and f.ox + f.w <= f.ow and f.oy + f.h <= f.oh, f.name
        lines.append(f'  <SubTexture n="{f.name}" x="{x}" y="{y}" w="{f.w}" h="{f.h}" '
                     f'oX="{f.ox}" oY="{f.oy}" oW="{f.ow}" oH="{f.oh}"/>')
    lines.append("</TextureAtlas>")
    with open(path, "w", encoding="utf-8") as fh:
        fh.write("\n".join(lines) + "\n")


CELL_W, THUMB_H, LABEL_H = 156, 110, 30
COLS = 2040 // CELL_W
MAX_ROWS = (2048 - 40) // (THUMB_H + LABEL_H)


def checker(ctx, x, y, w, h, s=8):
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    ctx.set_source_rgb(0.86, 0.86, 0.86)
    ctx.paint()
    ctx.set_source_rgb(0.97, 0.97, 0.97)
    for j in range(0, h // s + 1):
        for i in range(j % 2, w // s + 1, 2):
            ctx.rectangle(x + i * s, y + j * s, s, s)
    ctx.fill()
    ctx.restore()


def write_contact(sheet, frames, w, h):
    """Every frame, trimmed and scaled to fit its cell, with its descriptor name below it."""
    os.makedirs(DOCS_DIR, exist_ok=True)
    per_page = COLS * MAX_ROWS
    pages = [frames[i:i + per_page] for i in range(0, len(frames), per_page)]
    outs = []
    for p, chunk in enumerate(pages):
        rows = math.ceil(len(chunk) / COLS)
        cols = min(COLS, len(chunk))
        W, H = cols * CELL_W + 8, rows * (THUMB_H + LABEL_H) + 40
        surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, W, H)
        ctx = cairo.Context(surf)
        ctx.set_source_rgb(1, 1, 1)
        ctx.paint()
        ctx.set_source_rgb(0.1, 0.1, 0.1)
        style.set_font(ctx, 16)
        ctx.move_to(8, 24)
        ctx.show_text(f"{sheet}  (page {w}x{h}, {len(frames)} frames)  {p + 1}/{len(pages)}")
        for i, f in enumerate(chunk):
            cx, cy = 4 + (i % COLS) * CELL_W, 36 + (i // COLS) * (THUMB_H + LABEL_H)
            tw, th = CELL_W - 8, THUMB_H - 6
            checker(ctx, cx + 2, cy + 2, tw, th)
            # the trimmed picture, as large as the cell allows (the name line gives the frame size)
            src = cairo.ImageSurface.create_from_png(f.path)
            k = min(tw / f.w, th / f.h, 2.0)
            ctx.save()
            ctx.translate(cx + 2 + (tw - f.w * k) / 2, cy + 2 + (th - f.h * k) / 2)
            ctx.scale(k, k)
            ctx.rectangle(0, 0, f.w, f.h)
            ctx.clip()
            ctx.set_source_surface(src, -f.ox, -f.oy)
            ctx.get_source().set_filter(cairo.FILTER_GOOD)
            ctx.paint()
            ctx.restore()
            ctx.set_source_rgb(0.1, 0.1, 0.1)
            style.set_font(ctx, 10, bold=False)
            asset, rest = f.name.split("/", 1)
            for li, s in enumerate((asset + "/", rest + f"  {f.ow}x{f.oh}")):
                while ctx.text_extents(s).width > CELL_W - 6 and len(s) > 4:
                    s = s[:-2] + "…"
                ctx.move_to(cx + 2, cy + THUMB_H + 6 + li * 12)
                ctx.show_text(s)
        name = f"{sheet}.png" if p == 0 else f"{sheet}_{p + 1}.png"
        surf.write_to_png(os.path.join(DOCS_DIR, name))
        outs.append(name)
    for stale in os.listdir(DOCS_DIR):
        m = re.match(re.escape(sheet) + r"_(\d+)\.png$", stale)
        if m and int(m.group(1)) > len(pages):
            os.remove(os.path.join(DOCS_DIR, stale))
    return outs


def pack_sheet(sheet):
    frames = collect(sheet)
    if not frames:
        raise SystemExit(f"{sheet}: no frames")
    for f in frames:
        trim(f)
    unique = list({f.key: f for f in frames}.values())
    w, h, pos = pack(unique)
    os.makedirs(ATLAS_DIR, exist_ok=True)
    write_page(os.path.join(ATLAS_DIR, f"{sheet}.png"), w, h, unique, pos)
    write_descriptor(os.path.join(ATLAS_DIR, f"{sheet}.xml"), sheet, w, h, frames, pos)
    outs = write_contact(sheet, frames, w, h)
    fill = sum(im.w * im.h for im in unique) / (w * h)
    print(f"{sheet}: {len(frames)} frames ({len(unique)} distinct), page {w}x{h}, "
          f"{fill:.0%} used, contact {', '.join(outs)}")


def main(argv):
    sheets = argv or sorted(d for d in os.listdir(style.FRAMES)
                            if os.path.isdir(os.path.join(style.FRAMES, d)))
    for s in sheets:
        pack_sheet(s)


if __name__ == "__main__":
    main(sys.argv[1:])
