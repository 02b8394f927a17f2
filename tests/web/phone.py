#!/usr/bin/python3
"""Uses the web program as on a phone: Chromium's mobile emulation at the size given, pixel ratio
3, with touch, in portrait and turned to landscape.

    tests/web/phone.py <width> <height> <screenshots folder>

Checks that every window is whole on the screen with nothing to scroll sideways, that a tap acts
once, that a tap on an entry gives the page's text input the focus (a phone then raises its
keyboard), that text typed through the browser's input paths arrives (keys, inserted text, an
input method's composition, full-width digits), that Backspace takes one character, and that a
touch the system takes back opens nothing and leaves touch working. Needs HARNESS_WEB_URL and
ChromeDriver (scripts/lib/harness.sh).
"""
import os
import sys
import time

import engines
from browser import SCREEN, Page, wait_for
from engines import Failure

# The shown windows' frames in layout pixels, the layout viewport and how far the page scrolls.
FIT = SCREEN + """
const windows = [...screen.querySelectorAll('.qt-window')].filter(w => w.checkVisibility()).map(w => {
  const box = w.getBoundingClientRect();
  return {title: w.querySelector('.window-name')?.textContent ?? '', left: box.left, top: box.top,
          right: box.right, bottom: box.bottom};
});
return {windows, width: innerWidth, height: innerHeight, screenWidth: visualViewport.width * visualViewport.scale,
        scrollWidth: document.documentElement.scrollWidth, scrollX};
"""

# Whether the page's focus is in one of Qt's text inputs (the element a phone's keyboard types into).
TEXT_INPUT_FOCUSED = SCREEN + """
const focused = screen.activeElement ?? document.activeElement;
return !!focused && (focused.tagName === 'INPUT' || focused.tagName === 'TEXTAREA');
"""

# The design's smallest text, in its own pixels.
SMALLEST_TEXT = 12


def main():
    width, height, shots = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    os.makedirs(shots, exist_ok=True)
    name = f"{width}x{height}"
    checks = []

    def check(what, actual, wanted):
        ok = actual == wanted
        checks.append(ok)
        print(f"{'ok' if ok else 'FAILED'}: {name}: {what}" +
              ("" if ok else f"\n  got    {actual!r}\n  wanted {wanted!r}"))

    browser = engines.start("chromium", width, height, phone=3)
    page = Page(browser)

    def cdp(command, **params):
        return browser.driver.execute("cdp", {"cmd": command, "params": params})["value"]

    def touch(kind, x=None, y=None):
        points = [] if x is None else [{"x": round(x), "y": round(y)}]
        cdp("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def tap(x, y):
        touch("touchStart", x, y)
        touch("touchEnd")

    def tap_control(path):
        """A tap at the middle of the control's element. At a phone's size the windows open at the
        screen's corner, where their elements are in place."""
        seen = wait_for(f"a control {path}", lambda: page.control(path))
        # Touch points are in the layout's CSS pixels, as the page's own coordinates.
        tap(seen["x"], seen["y"])

    def fits(when):
        fit = browser.run(FIT)
        outside = [w["title"] for w in fit["windows"] if w["left"] < 0 or w["top"] < 0 or
                   w["right"] > fit["width"] + 0.5 or w["bottom"] > fit["height"] + 0.5]
        check(f"{when}: every window whole on the screen", outside, [])
        check(f"{when}: nothing to scroll sideways", (fit["scrollWidth"] <= fit["width"], fit["scrollX"]), (True, 0))
        scale = fit["screenWidth"] / fit["width"]
        print(f"figure: {name}: {when}: laid out {fit['width']:.0f} x {fit['height']:.0f}, scaled {scale:.2f}:"
              f" the smallest text measures {SMALLEST_TEXT * scale:.1f} CSS px of the screen")

    try:
        browser.get(os.environ["HARNESS_WEB_URL"] + "/index.html")
        wait_for("Qt's button that turns on the accessibility tree", lambda: browser.run(SCREEN + """
            const button = [...screen.querySelectorAll('button')].find(b => b.innerText === 'Enable Screen Reader');
            button?.click();
            return !!button;"""))
        wait_for("the launcher's buttons in the accessibility tree", lambda: page.control("Form1.Button1"))
        fits("portrait, the launcher")

        tap_control("Form1.Button1")
        wait_for("おまかせナンバーズ opening at a tap", lambda: "おまかせナンバーズ" in page.titles())
        time.sleep(1)
        check("one tap, one window", page.titles().count("おまかせナンバーズ"), 1)
        fits("portrait, おまかせナンバーズ")
        browser.screenshot(os.path.join(shots, "omakase.png"))
        page.push("Omakase2.BitBtn1")
        wait_for("おまかせナンバーズ closing", lambda: "おまかせナンバーズ" not in page.titles())

        # A touch the system takes back (a home-bar swipe, a back gesture), then a tap.
        seen = page.control("Form1.Button1")
        touch("touchStart", seen["x"], seen["y"])
        touch("touchCancel")
        time.sleep(0.5)
        check("a cancelled touch opens nothing", page.titles().count("おまかせナンバーズ"), 0)
        tap_control("Form1.Button1")
        wait_for("おまかせナンバーズ opening at a tap after a cancelled touch",
                 lambda: "おまかせナンバーズ" in page.titles(), 10)
        page.push("Omakase2.BitBtn1")
        wait_for("おまかせナンバーズ closing", lambda: "おまかせナンバーズ" not in page.titles())

        tap_control("Form1.Button2")
        wait_for("自力でナンバーズ opening at a tap", lambda: "自力でナンバーズ" in page.titles())
        fits("portrait, 自力でナンバーズ")
        tap_control("Jiriki2.Edit1")
        check("a tap on the entry focuses the page's text input",
              bool(wait_for("the text input taking the focus", lambda: browser.run(TEXT_INPUT_FOCUSED), 10)), True)
        # Plain keys.
        browser.type("12")
        wait_for("keys arriving in the entry", lambda: page.text("Jiriki2.Edit1") == "12", 10)
        # Backspace takes one character.
        browser.type("\ue003")
        wait_for("Backspace taking one character", lambda: page.text("Jiriki2.Edit1") == "1", 10)
        # Text as a phone's keyboard inserts it.
        cdp("Input.insertText", text="23")
        wait_for("inserted text arriving", lambda: page.text("Jiriki2.Edit1") == "123", 10)
        # A composition, committed.
        cdp("Input.imeSetComposition", text="４", selectionStart=1, selectionEnd=1)
        cdp("Input.insertText", text="４")
        wait_for("a committed composition arriving", lambda: page.text("Jiriki2.Edit1") == "123４", 10)
        check("keys, Backspace, inserted text and a composition arrive", page.text("Jiriki2.Edit1"), "123４")
        browser.type("\ue003")
        wait_for("Backspace taking the full-width digit", lambda: page.text("Jiriki2.Edit1") == "123", 10)

        tap_control("Jiriki2.Button1")
        wait_for("the forecast being filed at a tap", lambda: "123" in page.text("Jiriki2.yoso1"))
        time.sleep(1)
        check("one tap, one filing", page.text("Jiriki2.yoso2").strip().endswith("----"), True)
        browser.screenshot(os.path.join(shots, "jiriki.png"))

        # Turned on its side.
        cdp("Emulation.setDeviceMetricsOverride", width=height, height=width, deviceScaleFactor=3, mobile=True,
            screenOrientation={"type": "landscapePrimary", "angle": 90})
        wait_for("the page turning", lambda: browser.run("return innerWidth > innerHeight;"), 10)
        time.sleep(1)
        fits("landscape, the launcher and 自力でナンバーズ")
        browser.screenshot(os.path.join(shots, "landscape.png"))

    except Failure as failure:
        engines.report_failure(browser, shots, name, failure)
        checks.append(False)
    finally:
        browser.quit()
    return engines.summary(f"phone-{name}", checks)


sys.exit(main())
