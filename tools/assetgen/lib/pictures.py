"""The JPEG pictures: the two figures at three sizes, the maker's badge and
the splash picture.

Every drawing is an SVG in src/, rendered by rsvg-convert at four times the
final size and brought down with a Lanczos filter, which keeps outlines crisp
but smooth.  The final JPEG is written by cjpeg from a plain PPM, so that no
EXIF, comment or time stamp can sneak in.
"""
import math
import os

from PIL import Image

import common

OVERSAMPLE = 4
QUALITY = "88"

# name, drawing, size, progressive?
FIGURES = [
    ("H1", "glumm.svg", (170, 200), True),
    ("H2", "glumm.svg", (119, 140), False),
    ("H3", "glumm.svg", (68, 80), False),
    ("S1", "other.svg", (135, 200), True),
    ("S2", "other.svg", (95, 140), False),
    ("S3", "other.svg", (54, 80), False),
]


def svg_with_background(svg, black):
    """The figure drawings leave their background open: black for the game,
    transparent when they stand on the splash stage."""
    w, h = svg_size(svg)
    bg = '<rect width="%d" height="%d" fill="#000"/>' % (w, h) if black else ""
    return svg.replace("<!--BG-->", bg)


def svg_size(svg):
    head = svg[:svg.index(">")]
    def attr(name):
        i = head.index(' %s="' % name) + len(name) + 3
        return int(head[i:head.index('"', i)])
    return attr("width"), attr("height")


def render(work, svg, size, tag):
    """Render SVG text to an RGBA image of exactly `size` pixels."""
    src = os.path.join(work, tag + ".svg")
    png = os.path.join(work, tag + ".png")
    with open(src, "w", encoding="utf-8") as f:
        f.write(svg)
    common.run(["rsvg-convert", "-w", str(size[0]), "-h", str(size[1]),
                "-o", png, src])
    im = Image.open(png)
    im.load()
    return im.convert("RGBA")


def render_down(work, svg, size, tag):
    big = render(work, svg, (size[0] * OVERSAMPLE, size[1] * OVERSAMPLE), tag)
    return big.resize(size, Image.LANCZOS)


def flatten(im):
    black = Image.new("RGBA", im.size, (0, 0, 0, 255))
    return Image.alpha_composite(black, im).convert("RGB")


def write_jpeg(work, im, name, progressive):
    assert im.mode == "RGB"
    ppm = os.path.join(work, name + ".ppm")
    im.save(ppm, "PPM")
    out = common.out_path("assets", "pictures", name + ".jpg")
    # Full-resolution chroma: the figures are small and full of thin coloured
    # outlines, and 2x2 subsampling smears them into the black background.
    args = ["cjpeg", "-quality", QUALITY, "-optimize", "-sample", "1x1"]
    if progressive:
        # Four scans instead of cjpeg's ten: still progressive, but decoding
        # takes half the time, and the playing field decodes six pictures at
        # the start of every game.
        scans = os.path.join(work, "scans.txt")
        with open(scans, "w") as f:
            f.write("0,1,2: 0-0, 0, 0;\n0: 1-63, 0, 0;\n1: 1-63, 0, 0;\n2: 1-63, 0, 0;\n")
        args += ["-scans", scans]
    else:
        args.append("-baseline")
    common.run(args + ["-outfile", out, ppm])
    print("  wrote", os.path.relpath(out, common.ROOT),
          "(%d bytes)" % os.path.getsize(out))


def small_sharpen(im, size):
    """Lanczos alone leaves the 40 % pictures a little soft; a gentle
    unsharp mask gives the outlines back their bite."""
    from PIL import ImageFilter
    if size[1] <= 80:
        return im.filter(ImageFilter.UnsharpMask(radius=0.8, percent=60,
                                                 threshold=2))
    return im


def rays_svg(cx, cy, count, reach):
    """Alternating light wedges for the burst behind the title."""
    parts = []
    step = 2 * math.pi / count
    for i in range(count):
        a0 = i * step + 0.09
        a1 = a0 + step * 0.45
        p = [(cx, cy),
             (cx + reach * math.cos(a0), cy + reach * math.sin(a0)),
             (cx + reach * math.cos(a1), cy + reach * math.sin(a1))]
        parts.append('<path d="M%.2f,%.2f L%.2f,%.2f L%.2f,%.2f Z"/>' %
                     tuple(c for xy in p for c in xy))
    return "\n    ".join(parts)


def splash(work):
    size = (350, 400)
    k = OVERSAMPLE
    big = (size[0] * k, size[1] * k)
    bg = common.read_src("splash_bg.svg").replace(
        "<!--RAYS-->", rays_svg(175, 215, 20, 330))
    canvas = render(work, bg, big, "splash_bg")

    # The two figures stand side by side on the stage; Glumm in front under
    # the crosshair, the other one slightly behind him and to the right.
    other = render(work, svg_with_background(common.read_src("other.svg"), False),
                   (128 * k, 190 * k), "splash_other")
    glumm = render(work, svg_with_background(common.read_src("glumm.svg"), False),
                   (162 * k, 190 * k), "splash_glumm")
    canvas.alpha_composite(other, (196 * k, 172 * k))
    canvas.alpha_composite(glumm, (16 * k, 178 * k))

    fg = render(work, common.read_src("splash_fg.svg"), big, "splash_fg")
    canvas = Image.alpha_composite(canvas, fg)
    return flatten(canvas.resize(size, Image.LANCZOS))


def build(work):
    print("pictures")
    for name, drawing, size, progressive in FIGURES:
        svg = svg_with_background(common.read_src(drawing), True)
        im = flatten(render_down(work, svg, size, name))
        write_jpeg(work, small_sharpen(im, size), name, progressive)

    zub = flatten(render_down(work, common.read_src("zub.svg"), (230, 75), "ZUB"))
    write_jpeg(work, zub, "ZUB", False)

    # Baseline: the splash is decoded at the start, and a progressive picture needs
    # libjpeg's buffer for all of its coefficients (0.85 MB here) on top of the pixels.
    # The same quantised coefficients, so the same pixels as the progressive one.
    write_jpeg(work, splash(work), "SPLASH", False)
