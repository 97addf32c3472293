"""Windows resources in their own file formats, written byte by byte: the
two monochrome cursors, the 16-colour icon and the 1-bit title banner.

Cursor pixels are pairs of mask bits (AND, XOR):
    (0, 0) black   (0, 1) white   (1, 0) transparent   (1, 1) inverted
"""
import os
import struct

from PIL import Image, ImageDraw, ImageFont

import common
import pictures

BLACK, WHITE, CLEAR, INVERT = (0, 0), (0, 1), (1, 0), (1, 1)

# Sixteen colours are all the icon gets: transparent pixels use index 0.
ICON_PALETTE = [
    (0, 0, 0), (26, 0, 0), (96, 0, 0), (138, 0, 0),
    (176, 8, 8), (208, 28, 22), (240, 56, 40), (255, 96, 72),
    (255, 150, 128), (255, 208, 192), (255, 255, 255), (192, 192, 200),
    (112, 112, 120), (56, 56, 60), (90, 0, 0), (160, 16, 16),
]


def mask_rows(pixels, bit):
    """32 rows of 4 bytes, bottom row first, as the DIB wants them."""
    rows = []
    for y in range(31, -1, -1):
        v = 0
        for x in range(32):
            v = (v << 1) | pixels[y][x][bit]
        rows.append(struct.pack(">I", v))
    return b"".join(rows)


def cursor_file(pixels, hot=(0, 0)):
    info = struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, 1, 0, 256, 0, 0, 2, 0)
    palette = b"\0\0\0\0" + b"\xff\xff\xff\0"
    image = info + palette + mask_rows(pixels, 1) + mask_rows(pixels, 0)
    head = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", 32, 32, 0, 0, hot[0], hot[1],
                        len(image), 6 + 16)
    return head + entry + image


def hand():
    px = [[CLEAR] * 32 for _ in range(32)]
    lines = [l for l in common.read_src("hand.txt").split("\n")
             if not l.startswith("#")]
    for y, line in enumerate(lines[:32]):
        for x, c in enumerate(line[:32]):
            if c == "#":
                px[y][x] = BLACK
            elif c == ".":
                px[y][x] = WHITE
    return px


def circle_points(cx, cy, r):
    """Midpoint circle: exactly one pixel thick, touching cx±r and cy±r."""
    pts = set()
    x, y, d = r, 0, 1 - r
    while x >= y:
        for a, b in ((x, y), (y, x)):
            for sx in (-1, 1):
                for sy in (-1, 1):
                    pts.add((cx + sx * a, cy + sy * b))
        y += 1
        if d < 0:
            d += 2 * y + 1
        else:
            x -= 1
            d += 2 * (y - x) + 1
    return pts


def scope():
    """Crosshair centred on (15, 15), reaching from pixel 1 to pixel 29, all of
    it inverting, so it shows white on the black playing field and stays
    visible over any figure."""
    px = [[CLEAR] * 32 for _ in range(32)]
    pts = circle_points(15, 15, 14) | circle_points(15, 15, 7)
    for i in range(1, 30):
        pts.add((i, 15))
        pts.add((15, i))
    for x, y in pts:
        px[y][x] = INVERT
    return px


def icon_image(work):
    """The pistol drawn as a vector and snapped to the 16-colour palette;
    pixels less than half covered become transparent."""
    im = pictures.render(work, common.read_src("icon.svg"), (32, 32), "icon")
    idx = [[0] * 32 for _ in range(32)]
    clear = [[1] * 32 for _ in range(32)]
    for y in range(32):
        for x in range(32):
            r, g, b, a = im.getpixel((x, y))
            if a < 128:
                continue
            best = min(range(1, 16), key=lambda i: (
                (ICON_PALETTE[i][0] - r) ** 2 * 3 + (ICON_PALETTE[i][1] - g) ** 2 * 4 +
                (ICON_PALETTE[i][2] - b) ** 2 * 2, i))
            idx[y][x] = best
            clear[y][x] = 0
    return idx, clear


def icon_file(idx, clear):
    info = struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, 4, 0, 512 + 128, 0, 0, 16, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in ICON_PALETTE)
    xor = b"".join(bytes((idx[y][x] << 4) | idx[y][x + 1] for x in range(0, 32, 2))
                   for y in range(31, -1, -1))
    andm = b""
    for y in range(31, -1, -1):
        v = 0
        for x in range(32):
            v = (v << 1) | clear[y][x]
        andm += struct.pack(">I", v)
    image = info + palette + xor + andm
    head = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", 32, 32, 16, 0, 1, 4, len(image), 6 + 16)
    return head + entry + image


def banner_image():
    """Black lettering on white, drawn four times too large and thresholded
    after a box filter, which gives cleaner 1-bit curves than drawing at
    size."""
    k = 4
    w, h = 224, 99
    im = Image.new("L", (w * k, h * k), 255)
    d = ImageDraw.Draw(im)
    small = ImageFont.truetype(common.FONT_SANS_BOLD, 13 * k)
    size = 60
    while True:     # the largest title that leaves a margin either side
        big = ImageFont.truetype(common.FONT_SANS_BOLD, size * k)
        box = d.textbbox((0, 0), "Kobalwig", font=big)
        if box[2] - box[0] <= 204 * k:
            break
        size -= 1
    sub = ImageFont.truetype(common.FONT_SANS_BOLD, 11 * k)

    def centred(y, text, font):
        box = d.textbbox((0, 0), text, font=font)
        d.text(((w * k - (box[2] - box[0])) // 2 - box[0], y - box[1]), text,
               font=font, fill=0)
        return y + box[3] - box[1]

    centred(6 * k, "Wirre Weste präsentiert", small)
    d.rectangle([40 * k, 25 * k, 184 * k - 1, 26 * k - 1], fill=0)
    centred(33 * k, "Kobalwig", big)
    centred(83 * k, "der Tolpo-Shooter", sub)
    im = im.resize((w, h), Image.BOX)
    return im.point(lambda v: 255 if v >= 128 else 0).convert("1")


def bmp_file(im):
    w, h = im.size
    stride = (w + 31) // 32 * 4
    rows = []
    for y in range(h - 1, -1, -1):
        bits = 0
        for x in range(w):
            bits = (bits << 1) | (1 if im.getpixel((x, y)) else 0)
        bits <<= stride * 8 - w
        rows.append(bits.to_bytes(stride, "big"))
    pixels = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 1, 0, len(pixels), 2835, 2835, 2, 0)
    palette = b"\0\0\0\0" + b"\xff\xff\xff\0"
    off = 14 + len(info) + len(palette)
    head = struct.pack("<2sIHHI", b"BM", off + len(pixels), 0, 0, off)
    return head + info + palette + pixels


def build(work):
    print("cursors, icon, banner")
    common.write_bytes(common.out_path("assets", "cursors", "hand.cur"),
                       cursor_file(hand()))
    common.write_bytes(common.out_path("assets", "cursors", "scope.cur"),
                       cursor_file(scope()))
    common.write_bytes(common.out_path("assets", "icon", "kobalwig.ico"),
                       icon_file(*icon_image(work)))
    common.write_bytes(common.out_path("assets", "bitmap", "banner.bmp"),
                       bmp_file(banner_image()))
