"""Small helpers shared by the picture scripts: emoji sources, SVG composition, rasterising,
and the manifest of every picture written.

Pictures are composed as SVG text (emoji parts placed with transforms, plus our own shapes in
the same flat style) and rasterised with rsvg-convert; ImageMagick only recompresses them.
"""

import json
import pathlib
import re
import shutil
import subprocess
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
IMAGE = ROOT / "data" / "Image"
SOURCES = ROOT / "tools" / "art" / "sources" / "fluent"
# Developer convenience: tools/art/fetch_sources.sh unpacks the npm package here (git-ignored);
# a source the scripts name but the repository lacks is copied from it once, then committed.
CACHE = ROOT / "tools" / "art" / "cache" / "fluentui-emoji" / "icons" / "flat"

_manifest = []


def emoji(name):
    """The SVG text of one Fluent flat emoji (32 x 32 viewBox)."""
    path = SOURCES / f"{name}.svg"
    if not path.exists():
        cached = CACHE / f"{name}.svg"
        if not cached.exists():
            raise FileNotFoundError(f"{path} is missing; run tools/art/fetch_sources.sh and add it")
        SOURCES.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(cached, path)
    return path.read_text(encoding="utf-8")


def inner(svg_text):
    """The drawing inside an <svg> element, without the element itself."""
    body = re.sub(r"^.*?<svg[^>]*>", "", svg_text, count=1, flags=re.S)
    return re.sub(r"</svg>\s*$", "", body, flags=re.S)


_id_counter = [0]


def unique_ids(body):
    """Renames ids (gradients, clip paths) so that several copies can share one document."""
    _id_counter[0] += 1
    prefix = f"u{_id_counter[0]}_"
    ids = set(re.findall(r'id="([^"]+)"', body))
    for old in sorted(ids, key=len, reverse=True):
        body = body.replace(f'id="{old}"', f'id="{prefix}{old}"')
        body = body.replace(f"url(#{old})", f"url(#{prefix}{old})")
        body = body.replace(f'href="#{old}"', f'href="#{prefix}{old}"')
    return body


def place(body, x, y, size, flip=False, rotate=0.0):
    """A 32-unit emoji drawing scaled to `size` px with its top-left corner at (x, y)."""
    scale = size / 32.0
    transform = f"translate({x:.2f} {y:.2f})"
    if rotate:
        transform += f" rotate({rotate:.2f} {size / 2:.2f} {size / 2:.2f})"
    if flip:
        transform += f" translate({size:.2f} 0) scale(-1 1)"
    transform += f" scale({scale:.4f})"
    return f'<g transform="{transform}">{unique_ids(body)}</g>'


def place_emoji(name, x, y, size, **kwargs):
    return place(inner(emoji(name)), x, y, size, **kwargs)


def document(width, height, body, defs=""):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">'
        f"{'<defs>' + defs + '</defs>' if defs else ''}{body}</svg>"
    )


def rasterise(svg_text, relative_path, width, height, shows, opaque=False):
    """Writes data/Image/<relative_path> from SVG text and records it in the manifest."""
    target = IMAGE / relative_path
    target.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        svg = pathlib.Path(scratch) / "picture.svg"
        svg.write_text(svg_text, encoding="utf-8")
        raw = pathlib.Path(scratch) / "raw.png"
        subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), str(svg), "-o", str(raw)], check=True)
        recompress(raw, target, opaque)
    _manifest.append({"path": f"Image/{relative_path}", "shows": shows, "width": width, "height": height})
    return target


def recompress(source, target, opaque=False):
    """Strips metadata and packs the PNG without losing colour: tightly where a picture has
    alpha, for fast decoding where it is opaque (the 1080 x 1920 backgrounds: the "sub" filter at
    level 1 decodes in under half the time of the tightest packing, for about twice the bytes)."""
    options = ["-strip"]
    if opaque:
        options += ["-alpha", "off", "-define", "png:compression-level=1", "-define", "png:compression-filter=1"]
    else:
        options += ["-define", "png:compression-level=9", "-define", "png:compression-filter=5"]
        options += ["-define", "png:color-type=6"]  # keep RGBA even where a picture is opaque
    subprocess.run(["convert", str(source), *options, str(target)], check=True)


def keep_manifest_entries_except(rebuilt):
    """After a partial rebuild, keep the manifest entries of the parts that were not rebuilt."""
    path = IMAGE / "manifest.json"
    if not path.exists():
        return
    fresh = {entry["path"] for entry in _manifest}
    for entry in json.loads(path.read_text(encoding="utf-8"))["pictures"]:
        if entry["path"] not in fresh and (IMAGE.parent / entry["path"]).exists():
            _manifest.append(entry)


def write_manifest():
    path = IMAGE / "manifest.json"
    entries = sorted(_manifest, key=lambda entry: entry["path"])
    path.write_text(json.dumps({"pictures": entries}, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
    return path


def rounded_rect(x, y, w, h, r, fill, stroke=None, stroke_width=0, extra=""):
    outline = f' stroke="{stroke}" stroke-width="{stroke_width}"' if stroke else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}"{outline} {extra}/>'
