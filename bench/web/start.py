#!/usr/bin/python3
"""Times, in headless Chromium, how long pages take from navigation to showing a Qt window.

    bench/web/start.py <rounds> <page> <window title> [<page> <window title>...]

Pages are paths under HARNESS_WEB_URL; the rounds of the pages alternate, with the browser's cache
off, so that both see the same machine. Prints each page's median and spread in milliseconds.
"""
import os
import statistics
import sys

from selenium import webdriver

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


def main():
    rounds = int(sys.argv[1])
    pages = list(zip(sys.argv[2::2], sys.argv[3::2]))
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--window-size=1280,860", f"--user-data-dir={os.environ['HARNESS_CHROMIUM_PROFILE']}"):
        options.add_argument(flag)
    driver = webdriver.Remote(command_executor=os.environ["HARNESS_CHROMEDRIVER_URL"], options=options)
    times = {page: [] for page, _ in pages}
    try:
        driver.set_script_timeout(90)
        # A remote driver knows no DevTools command of its own: ChromeDriver's endpoint for them.
        driver.command_executor._commands["cdp"] = ("POST", "/session/$sessionId/goog/cdp/execute")
        driver.execute("cdp", {"cmd": "Network.setCacheDisabled", "params": {"cacheDisabled": True}})
        for _ in range(rounds + 1):  # the first round warms the browser and is not counted
            for page, title in pages:
                driver.get("about:blank")
                driver.get(f"{os.environ['HARNESS_WEB_URL']}/{page}")
                shown = driver.execute_async_script(SHOWN, title)
                if shown is None:
                    sys.exit(f"start.py: {page} showed no window titled {title} within 60 s")
                times[page].append(shown)
    finally:
        driver.quit()
    medians = {}
    for page, _ in pages:
        counted = times[page][1:]
        medians[page] = statistics.median(counted)
        print(f"{page:36s} median {medians[page]:8.0f}  min {min(counted):8.0f}  max {max(counted):8.0f}")
    first, *others = [page for page, _ in pages]
    for page in others:
        # Each round loads the pages one after the other, so a round's ratio sees one state of the
        # machine; its median is steadier than the ratio of the medians.
        paired = statistics.median(a / b for a, b in zip(times[first][1:], times[page][1:]))
        print(f"{first} takes {100 * (medians[first] / medians[page] - 1):+.0f} % against {page}"
              f" ({100 * (paired - 1):+.0f} % as the median of the rounds' ratios)")


main()
