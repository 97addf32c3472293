"""The program icon for the desktop's menus and launchers: the drawing of the
window icon (src/icon.svg) as PNGs of the hicolor theme's sizes, each rendered
from the vector rather than scaled from another size, and as the scalable SVG.
"""
import re

import common
import pictures

SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def scalable(svg):
    """The drawing without its comments: an installed icon needs no notes."""
    return re.sub(r"\s*<!--.*?-->", "", svg, flags=re.S).strip() + "\n"


def build(work):
    print("desktop icons")
    svg = common.read_src("icon.svg")
    for n in SIZES:
        im = pictures.render_down(work, svg, (n, n), "icon%d" % n)
        path = common.out_path("assets", "icons", "hicolor", "%dx%d" % (n, n), "apps",
                               "kobalwig.png")
        im.save(path, "PNG", optimize=True)
        print("  wrote", path[len(common.ROOT) + 1:])
    common.write_bytes(common.out_path("assets", "icons", "hicolor", "scalable", "apps",
                                       "kobalwig.svg"), scalable(svg).encode("utf-8"))
