#!/usr/bin/env python3
"""Gathers the licence texts of a built Qt for Windows into <out>:

    licenses.py <qt-source> <qt-build> <out>

Qt's own texts, and those of the bundled libraries compiled into it: the src/3rdparty folders
the compiler read from, as ninja's dependency log shows. THIRD-PARTY.txt lists them for a
reader; third-party.json lists the same for the release's bill of materials.
"""
import json
import pathlib
import re
import shutil
import subprocess
import sys

source, build, out = (pathlib.Path(arg) for arg in sys.argv[1:])
deps = subprocess.run(["ninja", "-C", str(build), "-t", "deps"], capture_output=True, text=True,
                      check=True).stdout
used = sorted(set(re.findall(re.escape(str(source)) + r"/src/3rdparty/([^/\s]+)/", deps)))

out.mkdir(parents=True, exist_ok=True)
for name in ["LGPL-3.0-only", "GPL-2.0-only", "GPL-3.0-only", "Qt-GPL-exception-1.0"]:
    shutil.copy(source / "LICENSES" / f"{name}.txt", out)
notes = ["Qt 6 is licensed under the LGPL-3.0-only, GPL-2.0-only or GPL-3.0-only (texts in this",
         "folder). These libraries are built into it:", ""]
components = []
for folder in used:
    attribution = source / "src/3rdparty" / folder / "qt_attribution.json"
    if not attribution.exists():
        continue
    entries = json.loads(attribution.read_text(), strict=False)
    for entry in entries if isinstance(entries, list) else [entries]:
        files = entry.get("LicenseFiles") or ([entry["LicenseFile"]] if entry.get("LicenseFile") else [])
        licence = entry.get("LicenseId", "public domain")
        # A text, or (since Qt 6.8) a list of lines.
        copyright = entry.get("Copyright", "")
        copyright = "\n".join(copyright) if isinstance(copyright, list) else copyright.strip()
        notes += [entry["Name"], "  licence: " + licence, "  " + copyright.replace("\n", "\n  ")]
        texts = []
        for file in files:
            name = pathlib.Path(file).name
            target = out / "3rdparty" / folder / (name if name.endswith(".txt") else name + ".txt")
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy(attribution.parent / file, target)
            texts.append(f"3rdparty/{folder}/{target.name}")
            notes.append(f"  text: {texts[-1]}")
        notes.append("")
        components.append({"name": entry["Name"], "version": entry.get("Version", ""),
                           "license": entry.get("LicenseId", ""), "folder": folder,
                           "copyright": copyright, "texts": texts})
(out / "THIRD-PARTY.txt").write_text("\n".join(notes), encoding="utf-8")
(out / "third-party.json").write_text(json.dumps(components, indent=1, ensure_ascii=False) + "\n",
                                      encoding="utf-8")
