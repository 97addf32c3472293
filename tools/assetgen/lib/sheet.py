"""docs/contact-sheet.png: every picture at its real size, the cursors and
the icon enlarged, and the banner, each with its name, for a quick look
without building the game.

Cursor legend: transparent pixels show the checkerboard, inverting pixels
are magenta, the hot spot is ringed in red.  Next to each enlargement the
cursor is shown at 1:1 over black and over white as the screen would show
it (inverting pixels really inverted)."""
import os
import struct

from PIL import Image, ImageDraw, ImageFont

import common

BG = (72, 74, 84)
INK = (240, 240, 240)
DIM = (170, 172, 185)
MAGENTA = (255, 0, 200)


def font(bold, size):
    return ImageFont.truetype(common.FONT_DEJAVU_BOLD if bold else common.FONT_DEJAVU, size)


def checker(size, cell, a=(200, 200, 200), b=(235, 235, 235)):
    im = Image.new("RGB", size, a)
    d = ImageDraw.Draw(im)
    for y in range(0, size[1], cell):
        for x in range(0, size[0], cell):
            if (x // cell + y // cell) % 2:
                d.rectangle([x, y, x + cell - 1, y + cell - 1], fill=b)
    return im


def read_cursor(path):
    d = open(path, "rb").read()
    hx, hy = struct.unpack("<HH", d[10:14])
    off = struct.unpack("<I", d[18:22])[0] + 40 + 8
    xor, andm = d[off:off + 128], d[off + 128:off + 256]
    px = [[None] * 32 for _ in range(32)]
    for row in range(32):
        y = 31 - row
        for x in range(32):
            bit = 7 - x % 8
            a = (andm[row * 4 + x // 8] >> bit) & 1
            o = (xor[row * 4 + x // 8] >> bit) & 1
            px[y][x] = (a, o)
    return px, (hx, hy)


def cursor_enlarged(px, hot, k):
    im = checker((32 * k, 32 * k), k)
    d = ImageDraw.Draw(im)
    for y in range(32):
        for x in range(32):
            a, o = px[y][x]
            if (a, o) == (1, 0):
                continue
            col = {(0, 0): (0, 0, 0), (0, 1): (255, 255, 255), (1, 1): MAGENTA}[(a, o)]
            d.rectangle([x * k, y * k, x * k + k - 1, y * k + k - 1], fill=col)
    # pixel grid, faint, so single pixels can be counted
    for i in range(0, 32 * k, k):
        d.line([(i, 0), (i, 32 * k)], fill=(180, 180, 190))
        d.line([(0, i), (32 * k, i)], fill=(180, 180, 190))
    cx, cy = hot[0] * k + k // 2, hot[1] * k + k // 2
    d.ellipse([cx - k, cy - k, cx + k, cy + k], outline=(230, 0, 0), width=2)
    return im


def cursor_on(px, bg):
    im = Image.new("RGB", (32, 32), bg)
    for y in range(32):
        for x in range(32):
            a, o = px[y][x]
            s = bg
            if a == 0:
                s = (255, 255, 255) if o else (0, 0, 0)
            elif o:
                s = tuple(255 - c for c in bg)
            im.putpixel((x, y), s)
    return im


def build(work):
    print("contact sheet")
    A = common.ASSETS
    W, H = 980, 700
    sheet = Image.new("RGB", (W, H), BG)
    d = ImageDraw.Draw(sheet)
    label_font = font(True, 12)
    note_font = font(False, 11)

    def label(x, y, text, note=None):
        d.text((x, y), text, font=label_font, fill=INK)
        if note:
            d.text((x, y + 15), note, font=note_font, fill=DIM)

    def picture(name, x, y):
        im = Image.open(os.path.join(A, "pictures", name + ".jpg"))
        im.load()
        sheet.paste(im.convert("RGB"), (x, y))
        label(x, y + im.size[1] + 4, name + ".jpg", "%d×%d" % im.size)

    d.text((16, 12), "Kobalwig – der Tolpo-Shooter: artwork", font=font(True, 20), fill=INK)
    picture("SPLASH", 16, 48)
    picture("H1", 386, 48)
    picture("S1", 576, 48)
    picture("ZUB", 731, 48)
    picture("H2", 386, 300)
    picture("H3", 525, 300)
    picture("S2", 613, 300)
    picture("S3", 728, 300)

    banner = Image.open(os.path.join(A, "bitmap", "banner.bmp")).convert("RGB")
    sheet.paste(banner, (731, 164))
    label(731, 267, "banner.bmp", "224×99, 1 bit")

    y = 500
    k = 5
    x = 16
    for name in ("hand.cur", "scope.cur"):
        px, hot = read_cursor(os.path.join(A, "cursors", name))
        sheet.paste(cursor_enlarged(px, hot, k), (x, y))
        sheet.paste(cursor_on(px, (0, 0, 0)), (x + 32 * k + 10, y))
        sheet.paste(cursor_on(px, (255, 255, 255)), (x + 32 * k + 10, y + 40))
        sheet.paste(cursor_on(px, (200, 120, 40)), (x + 32 * k + 10, y + 80))
        label(x, y + 32 * k + 4, name, "×%d; hot spot (%d,%d) ringed" % (k, hot[0], hot[1]))
        x += 32 * k + 60

    ico = Image.open(os.path.join(A, "icon", "kobalwig.ico")).convert("RGBA")
    big = checker((32 * 5, 32 * 5), 5)
    big.paste(ico.resize((160, 160), Image.NEAREST), (0, 0),
              ico.resize((160, 160), Image.NEAREST))
    sheet.paste(big, (x, y))
    for i, bg in enumerate(((0, 0, 0), (255, 255, 255), (0, 84, 166))):
        tile = Image.new("RGB", (32, 32), bg)
        tile.paste(ico, (0, 0), ico)
        sheet.paste(tile, (x + 170, y + 40 * i))
    label(x, y + 164, "kobalwig.ico", "×5; 32×32, 16 colours")
    x += 230

    d.text((x, y), "Cursor pixels in the enlargements:", font=label_font, fill=INK)
    items = [("transparent (checkerboard)", None), ("black, white: drawn", None),
             ("inverts the screen", MAGENTA), ("", None),
             ("Right of each: 1:1 over black,", None),
             ("white and orange, as on screen.", None)]
    for i, (line, swatch) in enumerate(items):
        ly = y + 18 + 16 * i
        if swatch:
            d.rectangle([x, ly + 2, x + 9, ly + 11], fill=swatch)
        d.text((x + (14 if swatch else 0), ly), line, font=note_font, fill=DIM)

    out = common.out_path("docs", "contact-sheet.png")
    sheet.save(out, "PNG", optimize=True)
    print("  wrote", os.path.relpath(out, common.ROOT), "(%d bytes)" % os.path.getsize(out))
