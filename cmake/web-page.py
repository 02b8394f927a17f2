#!/usr/bin/env python3
"""Puts a web program's page together: its script, wasm and Qt's loader from the folder the
program was linked in, the page, the app manifest, the icons and the service worker.

    web-page.py <name> <linked folder> <page folder> <packaging/web> <icon.png> <favicon.png>

The script, the wasm and the loader are asked for with a version made from the contents of
everything the page uses, so a browser or a cache never pairs the script of one build with the
wasm of another. The service worker keeps exactly these files, under a cache named by that
version, and checks each one's SHA-256 as it stores it. Qt's own sample page and logo stay in the
linked folder. The icons are the 512-pixel icon scaled down with ImageMagick.
"""
import hashlib
import json
import os
import shutil
import subprocess
import sys

# Home screens: Android asks for 192 and 512, an iPhone for 180.
ICON_SIZES = (180, 192, 512)


def digest(data):
    return hashlib.sha256(data).hexdigest()


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    # Unchanged files keep their time, so a web server's caching headers stay as they were.
    if os.path.exists(path) and open(path, "rb").read() == data:
        return
    with open(path, "wb") as out:
        out.write(data)


def scaled(icon, size):
    magick = shutil.which("magick") or shutil.which("convert")
    if not magick:
        sys.exit("web-page: ImageMagick (magick or convert) is missing")
    # -strip: no time stamps, the same bytes from the same icon.
    return subprocess.run([magick, icon, "-resize", f"{size}x{size}", "-strip", "png32:-"],
                          check=True, stdout=subprocess.PIPE).stdout


def main():
    name, linked, page, templates, icon, favicon = sys.argv[1:7]
    read = lambda path: open(path, "rb").read()
    program = {f"{name}.js": read(os.path.join(linked, f"{name}.js")),
               f"{name}.wasm": read(os.path.join(linked, f"{name}.wasm")),
               "qtloader.js": read(os.path.join(linked, "qtloader.js"))}
    plain = {"manifest.json": read(os.path.join(templates, "manifest.json")),
             "kazuyomi.png": read(favicon)}
    for size in ICON_SIZES:
        plain[f"icons/kazuyomi-{size}.png"] = scaled(icon, size)
    index_template = read(os.path.join(templates, "index.html")).decode()
    worker_template = read(os.path.join(templates, "sw.js")).decode()

    everything = hashlib.sha256()
    for path, data in sorted({**program, **plain, "index.html": index_template.encode(),
                              "sw.js": worker_template.encode()}.items()):
        everything.update(f"{path}\0{digest(data)}\0".encode())
    version = everything.hexdigest()[:16]

    index = (index_template.replace("@APPNAME@", name)
             .replace("@APPEXPORTNAME@", f"{name}_entry").replace("@VERSION@", version)).encode()
    kept = {"index.html": index, **plain, **{f"{path}?v={version}": data for path, data in program.items()}}
    worker = (worker_template.replace("@VERSION@", version)
              .replace("@FILES@", json.dumps({path: digest(data) for path, data in kept.items()},
                                              indent=2))).encode()

    for path, data in {**program, **plain, "index.html": index, "sw.js": worker}.items():
        write(os.path.join(page, path), data)
    # What a build from before linked into the page's folder itself.
    for stray in (f"{name}.html", "qtlogo.svg"):
        if os.path.exists(os.path.join(page, stray)):
            os.remove(os.path.join(page, stray))


main()
