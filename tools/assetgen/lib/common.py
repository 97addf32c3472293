"""Paths and small helpers shared by the asset builders."""
import os
import shutil
import subprocess
import tempfile

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROOT = os.path.dirname(os.path.dirname(HERE))
SRC = os.path.join(HERE, "src")
ASSETS = os.path.join(ROOT, "assets")

FONT_SANS = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"
FONT_SANS_BOLD = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"
FONT_DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
FONT_DEJAVU_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

TOOLS = ["rsvg-convert", "cjpeg", "sox", "espeak-ng"]

# Tools must not see the user's locale or time zone: sox and espeak-ng are
# quiet about it, but a stable environment costs nothing.
ENV = dict(os.environ, LC_ALL="C", TZ="UTC", SOURCE_DATE_EPOCH="0")


def check_tools():
    missing = [t for t in TOOLS if shutil.which(t) is None]
    for f in (FONT_SANS, FONT_SANS_BOLD, FONT_DEJAVU, FONT_DEJAVU_BOLD):
        if not os.path.exists(f):
            missing.append(f)
    if missing:
        raise SystemExit("assetgen: missing " + ", ".join(missing) +
                         " (see tools/assetgen/README.md)")


def run(args, **kw):
    subprocess.run(args, check=True, env=ENV, **kw)


def out_path(*parts):
    p = os.path.join(ROOT, *parts)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    return p


def write_bytes(path, data):
    with open(path, "wb") as f:
        f.write(data)
    print("  wrote", os.path.relpath(path, ROOT), "(%d bytes)" % len(data))


def read_src(name):
    with open(os.path.join(SRC, name), encoding="utf-8") as f:
        return f.read()


class Workdir:
    """A scratch directory that is removed again afterwards."""

    def __enter__(self):
        self.path = tempfile.mkdtemp(prefix="assetgen-")
        return self.path

    def __exit__(self, *exc):
        shutil.rmtree(self.path, ignore_errors=True)
