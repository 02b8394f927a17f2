#!/usr/bin/python3
"""Installs the web program as an app and uses it without the network, in one engine.

    tests/web/offline.py <engine> <folder the program was linked in> <screenshots folder>

The page is served from HARNESS_WEB_URL, out of a folder of its own (HARNESS_WEB_FOLDER) that this
test may change, by the process HARNESS_WEB_PID (scripts/lib/harness.sh). After a first visit the service
worker holds the page's files, and nothing else, under a name made from their contents; Chromium
finds the page installable. Then a new build (the program's script and wasm, each with a byte more)
is put on the server: the next visit runs the new script with the new wasm. Last, the server
stops, and the page starts all the same.
"""
import os
import signal
import subprocess
import sys
import urllib.request

import engines
from browser import SCREEN, wait_for
from engines import Failure

LAUNCHER_SHOWN = SCREEN + """
return [...screen.querySelectorAll('.qt-window')].some(w =>
  w.checkVisibility() && w.querySelector('.window-name')?.textContent === 'カズヨミ');
"""

# The build the page runs: its version, the version in the names of the script and the wasm it
# loaded, and what the script says of itself.
RUNNING = """
const versions = performance.getEntriesByType('resource').map(e => new URL(e.name))
  .filter(u => /[.](js|wasm)$/.test(u.pathname) && !u.pathname.endsWith('qtloader.js'))
  .map(u => u.pathname.split('/').at(-1) + u.search);
return {page: document.documentElement.dataset.version, files: [...new Set(versions)].sort(),
        build: globalThis.kazuyomiBuild ?? 1, controlled: !!navigator.serviceWorker?.controller};
"""

# The service worker's caches, once it is active and a new build's worker, if the server has one,
# has come in: their names and what each holds.
KEPT = """
const done = arguments[arguments.length - 1];
(async () => {
  const registration = await navigator.serviceWorker.ready;
  await registration.update().catch(() => {});
  for (let i = 0; i < 300 && (registration.installing || registration.waiting); i++)
    await new Promise(resolve => setTimeout(resolve, 100));
  const kept = {};
  for (const name of await caches.keys())
    kept[name] = (await (await caches.open(name)).keys()).map(r => r.url.slice(location.origin.length));
  return {active: registration.active?.state, kept, waiting: registration.waiting?.state ?? null,
          installing: registration.installing?.state ?? null};
})().then(done, error => done({error: String(error)}));
"""


def new_build(linked, page):
    """The program once more, its script and wasm changed by what a new build would change:
    their bytes. The wasm gets a custom section, which leaves it valid."""
    folder = os.path.join(os.path.dirname(page.rstrip("/")), "second-build")
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(linked):
        path = os.path.join(linked, name)
        if os.path.isfile(path):
            data = open(path, "rb").read()
            if name == "kazuyomi.js":
                data += b"\nglobalThis.kazuyomiBuild = 2;\n"
            elif name == "kazuyomi.wasm":
                section = b"\x0ekazuyomi-build2"  # the name's length, the name, the contents
                data += b"\x00" + bytes([len(section)]) + section
            open(os.path.join(folder, name), "wb").write(data)
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    icons = os.path.join(source, "packaging", "icons")
    subprocess.run([sys.executable, os.path.join(source, "cmake", "web-page.py"), "kazuyomi", folder, page,
                    os.path.join(source, "packaging", "web"), os.path.join(icons, "org.kazuyomi.Kazuyomi-512.png"),
                    os.path.join(icons, "org.kazuyomi.Kazuyomi-48.png")], check=True)


def main():
    engine, linked, shots = sys.argv[1:4]
    os.makedirs(shots, exist_ok=True)
    url = os.environ["HARNESS_WEB_URL"] + "/index.html"
    page = os.environ["HARNESS_WEB_FOLDER"]
    checks = []

    def check(name, actual, wanted):
        ok = actual == wanted
        checks.append(ok)
        print(f"{'ok' if ok else 'FAILED'}: {engine}: {name}" +
              ("" if ok else f"\n  got    {actual!r}\n  wanted {wanted!r}"))

    def visit(what):
        browser.get("about:blank")
        browser.get(url)
        wait_for(f"the launcher on {what}", lambda: browser.run(LAUNCHER_SHOWN))
        return browser.run(RUNNING)

    browser = engines.start(engine)
    try:
        first = visit("the first visit")
        kept = browser.run_async(KEPT)
        version = first["page"]
        check("the service worker is active", kept.get("active"), "activated")
        check("one cache, named by the build's version", [name.split(" ")[-1] for name in kept["kept"]],
              [version])
        folder = os.path.dirname(urllib.request.urlparse(url).path).rstrip("/")
        check("the cache holds the page's own files and nothing else",
              sorted(next(iter(kept["kept"].values()), [])),
              sorted(f"{folder}/{path}" for path in
                     ("index.html", "manifest.json", "kazuyomi.png", "icons/kazuyomi-180.png",
                      "icons/kazuyomi-192.png", "icons/kazuyomi-512.png", f"kazuyomi.js?v={version}",
                      f"kazuyomi.wasm?v={version}", f"qtloader.js?v={version}")))
        if engine == "chromium":
            errors = browser.driver.execute("cdp", {"cmd": "Page.getInstallabilityErrors", "params": {}})
            check("Chromium finds the page installable", errors["value"]["installabilityErrors"], [])
            manifest = browser.driver.execute("cdp", {"cmd": "Page.getAppManifest", "params": {}})["value"]
            check("Chromium reads the manifest without complaint", manifest.get("errors"), [])

        new_build(linked, page)
        second = visit("the visit after a new build")
        check("the next visit runs the new build", second["page"] != version and second["build"], 2)
        check("its script and wasm are both the new build's", second["files"],
              [f"kazuyomi.js?v={second['page']}", f"kazuyomi.wasm?v={second['page']}"])
        # The new build's worker takes over once no page of the old one is open.
        def replaced():
            visit("a visit while the new build's worker comes in")
            return [name.split(" ")[-1] for name in browser.run_async(KEPT).get("kept", {})] == [second["page"]]
        wait_for("the new build's files replacing the old ones in the cache", replaced)

        os.kill(int(os.environ["HARNESS_WEB_PID"]), signal.SIGTERM)
        wait_for("the web server stopping", lambda: not serving(url), seconds=10)
        offline = visit("a visit with the server stopped")
        browser.screenshot(os.path.join(shots, "offline.png"))
        check("with the server stopped, the page starts with the new build",
              (offline["page"], offline["build"], offline["controlled"]), (second["page"], 2, True))
    except Failure as failure:
        engines.report_failure(browser, shots, engine, failure)
        checks.append(False)
    finally:
        browser.quit()
    return engines.summary(engine, checks)


def serving(url):
    try:
        urllib.request.urlopen(url, timeout=2)
        return True
    except OSError:
        return False


sys.exit(main())
