#!/usr/bin/python3
"""Times, in one engine, how long pages take from navigation to showing a Qt window, on a first
visit (nothing cached, no service worker) and on a repeat visit (the browser's cache and the
page's service worker as the first visit left them).

    bench/web/start.py <engine> <rounds> <page> <window title> [<page> <window title>...]

Pages are paths under HARNESS_WEB_URL; the rounds of the pages alternate, so that all see the same
machine. Prints each page's median and spread in milliseconds, and the first page's against the
others'.
"""
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
import engines  # noqa: E402

# Resolves with the page's clock (ms since navigation began) once a window with the title is
# shown, polling every frame; gives up after 60 s.
SHOWN = """
const [title, done] = arguments;
// Qt puts its screen, with the windows, in a shadow root inside the container it is given.
const screen = () => document.querySelector('#qt-shadow-container')?.shadowRoot ?? document;
const shown = () => [...screen().querySelectorAll('.qt-window')].some(w =>
  w.style.display !== 'none' && w.querySelector('.window-name')?.textContent === title);
const started = performance.now();
const poll = () => {
  if (shown()) return done(performance.now());
  if (performance.now() - started > 60000) return done(null);
  requestAnimationFrame(poll);
};
poll();
"""

# Forgets the page's service worker and its caches, from a page of the same origin that is no
# program (the licences' folder).
FORGET = """
const done = arguments[arguments.length - 1];
(async () => {
  for (const registration of await navigator.serviceWorker?.getRegistrations() ?? [])
    await registration.unregister();
  for (const name of await caches.keys())
    await caches.delete(name);
})().then(() => done(true), error => done(String(error)));
"""


def forget(browser):
    """A first visit's browser: nothing of the origin kept."""
    if browser.engine == "chromium":
        browser.driver.execute("cdp", {"cmd": "Network.clearBrowserCache", "params": {}})
    browser.get(f"{os.environ['HARNESS_WEB_URL']}/web/licenses/")
    browser.run_async(FORGET)
    browser.get("about:blank")


def time_page(browser, page, title):
    browser.get("about:blank")
    browser.get(f"{os.environ['HARNESS_WEB_URL']}/{page}")
    shown = browser.run_async(SHOWN, title)
    if shown is None:
        sys.exit(f"start.py: {page} showed no window titled {title} within 60 s")
    return shown


def main():
    engine, rounds = sys.argv[1], int(sys.argv[2])
    pages = list(zip(sys.argv[3::2], sys.argv[4::2]))
    times = {(visit, page): [] for visit in ("first", "repeat") for page, _ in pages}
    browser = engines.start(engine)
    # WebKitGTK's cache cannot be emptied over WebDriver: each of its first visits is a session
    # of its own, whose data is thrown away with it.
    fresh = engine == "webkitgtk"
    try:
        if engine == "firefox":
            browser.send("network.setCacheBehavior", {"cacheBehavior": "bypass"})
        for _ in range(rounds + 1):  # the first round warms the browser and is not counted
            for page, title in pages:
                if fresh:
                    browser.quit()
                    browser = engines.start(engine)
                else:
                    forget(browser)
                times[("first", page)].append(time_page(browser, page, title))
                if engine == "firefox":
                    browser.send("network.setCacheBehavior", {"cacheBehavior": "default"})
                # Once more, now that the service worker holds the files.
                time.sleep(1)
                times[("repeat", page)].append(time_page(browser, page, title))
                if engine == "firefox":
                    browser.send("network.setCacheBehavior", {"cacheBehavior": "bypass"})
    finally:
        browser.quit()
    for visit in ("first", "repeat"):
        medians = {}
        for page, _ in pages:
            counted = times[(visit, page)][1:]
            medians[page] = statistics.median(counted)
            print(f"{engine:9s} {visit:6s} {page:36s} median {medians[page]:6.0f}  min {min(counted):6.0f}"
                  f"  max {max(counted):6.0f}")
        first, *others = [page for page, _ in pages]
        for page in others:
            # Each round loads the pages one after the other, so a round's ratio sees one state of
            # the machine; its median is steadier than the ratio of the medians.
            paired = statistics.median(a / b for a, b in zip(times[(visit, first)][1:], times[(visit, page)][1:]))
            print(f"{engine:9s} {visit:6s} {first} takes {medians[first] / medians[page]:.2f}x {page}"
                  f" ({paired:.2f}x as the median of the rounds' ratios)")


main()
