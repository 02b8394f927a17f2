#!/usr/bin/python3
"""Uses the web program as on a phone, in portrait and turned to landscape: in Chromium's mobile
emulation at the size given, pixel ratio 3, with touch; or in WebKitGTK's MiniBrowser, a window
of that size zoomed out as a phone's WebKit scales the page (engines.zoom_like_a_phone).

    tests/web/phone.py <chromium|webkitgtk> <width> <height> <screenshots folder>

Checks that every window is whole on the screen with nothing to scroll sideways, that a tap acts
once, that a tap on an entry gives the page's text input the focus (a phone then raises its
keyboard), that text typed through the browser's input paths arrives, and that Backspace takes one
character. In Chromium also an input method's composition with full-width digits, and a touch the
system takes back, which must open nothing and leave touch working. WebKitGTK's WebDriver has
neither: it delivers a touch as a mouse's press, and types keys only. Needs HARNESS_WEB_URL and
the engine's driver (scripts/lib/harness.sh).
"""
import os
import sys
import time

import engines
from browser import CONTROL, SCREEN, Page, wait_for
from engines import Failure

# The shown windows' frames in layout pixels, the layout viewport and how far the page scrolls.
FIT = SCREEN + """
const windows = [...screen.querySelectorAll('.qt-window')].filter(w => w.checkVisibility()).map(w => {
  const box = w.getBoundingClientRect();
  return {title: w.querySelector('.window-name')?.textContent ?? '', left: box.left, top: box.top,
          right: box.right, bottom: box.bottom};
});
return {windows, width: innerWidth, height: innerHeight, visibleWidth: visualViewport.width,
        visibleHeight: visualViewport.height, scrollWidth: document.documentElement.scrollWidth, scrollX};
"""

# Whether the page's focus is in one of Qt's text inputs (the element a phone's keyboard types into).
TEXT_INPUT_FOCUSED = SCREEN + """
const focused = screen.activeElement ?? document.activeElement;
return !!focused && (focused.tagName === 'INPUT' || focused.tagName === 'TEXTAREA');
"""

# The middle of a control on the page (see tap_control).
CONTROL_AT = CONTROL.replace("return found.length ? found[found.length - 1] : null;", """
const element = found.at(-1);
if (!element) return null;
const box = element.getBoundingClientRect();
const contents = element.closest('.qt-window-contents').getBoundingClientRect();
const inside = box.left >= contents.left && box.top >= contents.top &&
  box.right <= contents.right && box.bottom <= contents.bottom;
const [left, top] = inside ? [box.left, box.top] : [contents.left + box.left, contents.top + box.top];
return {x: left + box.width / 2, y: top + box.height / 2};
""")

# The design's smallest text, in its own pixels.
SMALLEST_TEXT = 12


def main():
    engine, width, height, shots = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    os.makedirs(shots, exist_ok=True)
    name = f"{engine}-{width}x{height}"
    chromium = engine == "chromium"
    checks = []

    def check(what, actual, wanted):
        ok = actual == wanted
        checks.append(ok)
        print(f"{'ok' if ok else 'FAILED'}: {name}: {what}" +
              ("" if ok else f"\n  got    {actual!r}\n  wanted {wanted!r}"))

    browser = engines.start(engine, width, height, phone=3)
    page = Page(browser)
    # The screen's width in its own CSS pixels, which the page's layout is scaled to.
    screen_width = width

    def cdp(command, **params):
        return browser.driver.execute("cdp", {"cmd": command, "params": params})["value"]

    def touch(kind, x=None, y=None):
        points = [] if x is None else [{"x": round(x), "y": round(y)}]
        cdp("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def tap(x, y):
        if chromium:
            touch("touchStart", x, y)
            touch("touchEnd")
        else:
            # WebKitWebDriver places a pointer in the window's pixels, not the zoomed page's.
            zoom = screen_width / browser.run("return innerWidth;")
            browser.click(x * zoom, y * zoom)

    def tap_control(path):
        """A tap at the middle of the control. Qt places the elements of a window opened after the
        tree was turned on as if the window's contents began at the page's corner; where that
        puts one outside its window, it is taken as standing there."""
        seen = wait_for(f"a control {path}", lambda: browser.run(CONTROL_AT, path))
        # Touch points are in the layout's CSS pixels, as the page's own coordinates.
        tap(seen["x"], seen["y"])

    def fits(when):
        fit = browser.run(FIT)
        # Qt's screen has whole pixels; a zoomed viewport's are fractional, and a window at its
        # edge may stand out by less than one.
        outside = [w["title"] for w in fit["windows"] if w["left"] < 0 or w["top"] < 0 or
                   w["right"] > fit["visibleWidth"] + 1 or w["bottom"] > fit["visibleHeight"] + 1]
        check(f"{when}: every window whole on the screen", outside, [])
        check(f"{when}: nothing to scroll sideways", (fit["scrollWidth"] <= fit["width"], fit["scrollX"]), (True, 0))
        scale = screen_width / fit["width"]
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

        if chromium:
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
        if chromium:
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
        else:
            browser.type("23")
            wait_for("keys arriving in the entry", lambda: page.text("Jiriki2.Edit1") == "123", 10)
            check("keys and Backspace arrive", page.text("Jiriki2.Edit1"), "123")

        tap_control("Jiriki2.Button1")
        wait_for("the forecast being filed at a tap", lambda: "123" in page.text("Jiriki2.yoso1"))
        time.sleep(1)
        check("one tap, one filing", page.text("Jiriki2.yoso2").strip().endswith("----"), True)
        browser.screenshot(os.path.join(shots, "jiriki.png"))

        # Turned on its side.
        screen_width = height
        if chromium:
            cdp("Emulation.setDeviceMetricsOverride", width=height, height=width, deviceScaleFactor=3,
                mobile=True, screenOrientation={"type": "landscapePrimary", "angle": 90})
        else:
            window = browser.driver.get_window_rect()
            browser.driver.set_window_rect(width=window["width"] + height - width,
                                           height=window["height"] + width - height)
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
