#!/usr/bin/python3
"""Uses the web program in a browser as a person would, and reads back what it shows.

    tests/web/browser.py <engine> <expected texts folder> <screenshots folder>

The engine is chromium (headless), webkitgtk (MiniBrowser) or firefox (headless Firefox ESR), as
scripts/lib/harness.sh started it (tests/web/engines.py).

The expected texts are the model's (kazuyomi_expected_texts): worked-example.txt, self-pick.txt.

Needs HARNESS_WEB_URL (the page's folder on a web server) and the engine's address, from
scripts/lib/harness.sh. Clicks and keys go to the windows' pixels,
at the places of their controls; what the windows show is read from the accessibility tree that
Qt puts in the page, where each control's element has the id of its object names.
"""
import os
import sys
import time

from selenium.webdriver.common.keys import Keys

import engines
from engines import Failure

LIMIT = 60  # seconds for any one thing the page should do

# Qt puts its screen, with the windows, in a shadow root inside the container it is given.
SCREEN = "const screen = document.querySelector('#qt-shadow-container')?.shadowRoot ?? document;"

# The shown windows by title, whether Qt blocks them behind a modal one, and the program's exit
# code once it has ended.
READ_PAGE = SCREEN + """
const windows = [...screen.querySelectorAll('.qt-window')]
  .filter(w => w.checkVisibility())  // also hidden once the page hides its screen
  .map(w => ({title: w.querySelector('.window-name')?.textContent ?? '',
              blocked: w.classList.contains('blocked')}));
return {windows, exitCode: document.body.dataset.exitCode ?? null};
"""

# The accessibility element, in a shown window, of the control a path names: its id (the object
# names from the application down, joined by dots) ends with the path's last name and holds the
# others in order ("Omakase2.Edit1" finds "QApplication.Omakase2.GroupBox1.Edit1"). The newest
# window's, if several have one.
CONTROL = SCREEN + """
const names = arguments[0].split('.');
const matches = id => {
  const parts = id.split('.');
  if (parts[parts.length - 1] !== names[names.length - 1]) return false;
  let at = 0;
  for (const part of parts) if (part === names[at]) at++;
  return at === names.length;
};
const found = [...screen.querySelectorAll('.qt-window')]
  .filter(w => w.style.display !== 'none')
  .flatMap(w => [...w.querySelectorAll('.qt-window-a11y-container [id]')])
  .filter(e => matches(e.id));
return found.length ? found[found.length - 1] : null;
"""

# What a person sees of the control: its text and its middle in the viewport; and the middle that
# its element would have if the window's contents began at the page's corner (see context_click).
CONTROL_SEEN = CONTROL.replace("return found.length ? found[found.length - 1] : null;", """
const element = found.at(-1);
if (!element) return null;
const box = element.getBoundingClientRect();
const contents = element.closest('.qt-window-contents').getBoundingClientRect();
return {text: element.textContent, x: box.x + box.width / 2, y: box.y + box.height / 2,
        shiftedX: contents.x + box.x + box.width / 2, shiftedY: contents.y + box.y + box.height / 2};
""")

# Pushes the control's element as a screen reader does; whether there was one.
CONTROL_PUSH = CONTROL.replace("return found.length ? found[found.length - 1] : null;", """
const element = found.at(-1);
element?.click();
return !!element;
""")


def wait_for(what, probe, seconds=LIMIT):
    deadline = time.monotonic() + seconds
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"{what} did not happen within {seconds} s")
        time.sleep(0.1)


class Page:
    def __init__(self, browser):
        self.browser = browser

    def read(self):
        return self.browser.run(READ_PAGE)

    def titles(self):
        return [w["title"] for w in self.read()["windows"]]

    def control(self, path):
        """What is seen of the control whose object names end with path ("Form1.Button1")."""
        return self.browser.run(CONTROL_SEEN, path)

    def text(self, path):
        # Qt writes a label's text, and an entry's, as the element's content.
        return wait_for(f"a control {path}", lambda: self.control(path))["text"]

    def click(self, path):
        """A real left click on the window, at the middle of the control's element. Only for the
        launcher: Qt places the elements of a window shown after the tree was turned on where that
        window would be at the screen's corner, so a pointer aimed at them misses."""
        seen = wait_for(f"a control {path}", lambda: self.control(path))
        self.browser.click(seen["x"], seen["y"])

    def context_click(self, path):
        """A real right click on the control, in a window shown after the tree was turned on: its
        element stands where it would if the window's contents began at the page's corner."""
        seen = wait_for(f"a control {path}", lambda: self.control(path))
        self.browser.click(seen["shiftedX"], seen["shiftedY"], button=2)

    def push(self, path):
        """Pushes a button through its accessibility element, as a screen reader does."""
        wait_for(f"a control {path}", lambda: self.browser.run(CONTROL_PUSH, path))

    def type_into(self, path, text):
        """Types text, with real keys, over whatever the entry that has the focus holds, and waits
        until the entry the path names shows it."""
        self.browser.chord(Keys.CONTROL, "a")
        self.browser.type(text or Keys.DELETE)
        wait_for(f"{path} showing {text!r}", lambda: self.text(path) == text, seconds=10)

    def press(self, key):
        self.browser.type(key)


def expected(path):
    """The model's lines, by their first word: the rest of the line."""
    lines = {}
    for line in open(path, encoding="utf-8"):
        name, _, text = line.rstrip("\n").partition(" ")
        lines[name] = text
    return lines


def run(page, model, shots):
    checks = []

    def check(name, actual, wanted):
        ok = actual == wanted
        checks.append(ok)
        print(f"{'ok' if ok else 'FAILED'}: {name}" + ("" if ok else f"\n  got    {actual!r}\n  wanted {wanted!r}"))

    def shot(name):
        page.browser.screenshot(os.path.join(shots, name + ".png"))

    page.browser.get(os.environ["HARNESS_WEB_URL"] + "/index.html")
    # Qt offers its accessibility tree behind a button meant for screen readers.
    wait_for("Qt's button that turns on the accessibility tree", lambda: page.browser.run(SCREEN + """
        const button = [...screen.querySelectorAll('button')].find(b => b.innerText === 'Enable Screen Reader');
        button?.click();
        return !!button;"""))
    wait_for("the launcher's buttons in the accessibility tree", lambda: page.control("Form1.Button1"))
    shot("launcher")
    check("the launcher is the one window", page.titles(), ["カズヨミ"])
    check("the launcher's buttons", [page.text(f"Form1.{b}") for b in ("Button1", "Button2", "BitBtn1")],
          ["おまかせナンバーズ", "自力でナンバーズ", "さよならナンバーズ"])

    # おまかせナンバーズ: the worked example, as the desktop's tests type it.
    worked = model["worked-example"]
    page.click("Form1.Button1")
    wait_for("おまかせナンバーズ opening", lambda: "おまかせナンバーズ" in page.titles())
    # The first entry has the focus; Tab goes on to the next.
    for entry, draw in zip(("Edit1", "Edit2", "Edit3"), worked["draws"].split()):
        page.type_into(f"Omakase2.{entry}", draw)
        page.press(Keys.TAB)
    page.push("Omakase2.Button2")
    wait_for("the suggestions filling in", lambda: page.text("Omakase2.kai_35").strip() not in ("", "----"))
    shot("omakase")
    check("the scores of the digits", [page.text(f"Omakase2.point_{d:02d}").strip() for d in range(10)],
          worked["points"].split())
    check("the 35 suggestions", [page.text(f"Omakase2.kai_{k:02d}").strip() for k in range(1, 36)],
          worked["suggestions"].split())
    page.push("Omakase2.BitBtn1")
    wait_for("おまかせナンバーズ closing", lambda: "おまかせナンバーズ" not in page.titles())

    # 自力でナンバーズ: a forecast, its box duplicate, then a text that is no number.
    texts = model["self-pick"]
    page.click("Form1.Button2")
    wait_for("自力でナンバーズ opening", lambda: "自力でナンバーズ" in page.titles())
    # The entry keeps the focus throughout: pushing a button through the tree does not take it.
    page.type_into("Jiriki2.Edit1", "123")
    page.push("Jiriki2.Button1")
    wait_for("the first forecast being filed", lambda: "123" in page.text("Jiriki2.yoso1"))
    page.type_into("Jiriki2.Edit1", "321")
    page.push("Jiriki2.Button1")
    wait_for("the box warning", lambda: page.text("Jiriki2.dspResult") == texts["box"])
    page.type_into("Jiriki2.Edit1", "1a")
    page.push("Jiriki2.soredemo")
    # The box's own element is named, its label's not yet when Qt makes their elements.
    wait_for("the conversion error box", lambda: page.control("qt_msgbox_label"))
    shot("error-box")
    check("the error box's message", page.text("qt_msgbox_label"), texts["refusal-1a"])
    check("the error box's caption: the program's name", sorted(page.titles()),
          sorted(["カズヨミ", "自力でナンバーズ", "kazuyomi"]))
    windows = page.read()["windows"]
    check("the box blocks every other window",
          sorted((w["title"], w["blocked"]) for w in windows if w["title"] in ("カズヨミ", "自力でナンバーズ")),
          [("カズヨミ", True), ("自力でナンバーズ", True)])
    # A click on the blocked windows (自力でナンバーズ over the launcher's button) does nothing.
    page.click("Form1.Button1")
    time.sleep(1)
    check("a click beside the box opens nothing", "おまかせナンバーズ" in page.titles(), False)
    page.press(Keys.ENTER)
    wait_for("the error box closing", lambda: not any(w["blocked"] for w in page.read()["windows"]))
    check("after the box, the window keeps its warning", page.text("Jiriki2.dspResult"), texts["box"])
    check("after the box, the entry keeps what was typed", page.text("Jiriki2.Edit1"), "1a")
    page.type_into("Jiriki2.Edit1", "456")
    page.push("Jiriki2.Button1")
    wait_for("the next forecast being filed", lambda: "456" in page.text("Jiriki2.yoso2"))
    check("the program goes on: the next forecast is filed", page.text("Jiriki2.dspResult"), texts["start"])
    shot("jiriki")
    # Qt's own texts are in Japanese as on the desktop: the entry's menu.
    page.context_click("Jiriki2.Edit1")
    check("Qt's own texts in Japanese: the entry's menu",
          page.text("qt_edit_menu.edit-undo").split("\t")[0], "元に戻す(U)")
    page.press(Keys.ESCAPE)
    wait_for("the entry's menu closing", lambda: not page.control("qt_edit_menu.edit-undo"))

    # Closing the launcher ends the program, with its other windows.
    # 自力でナンバーズ covers the launcher's button: pushed through the tree.
    page.push("Form1.BitBtn1")
    exit_code = wait_for("the program ending", lambda: page.read()["exitCode"])
    check("the program ends with exit code 0", exit_code, "0")
    check("no window is left", page.titles(), [])
    return checks


def main():
    engine, texts, shots = sys.argv[1:4]
    os.makedirs(shots, exist_ok=True)
    model = {name: expected(os.path.join(texts, name + ".txt")) for name in ("worked-example", "self-pick")}
    browser = engines.start(engine)
    try:
        checks = run(Page(browser), model, shots)
    except Failure as failure:
        browser.screenshot(os.path.join(shots, "failure.png"))
        print(f"FAILED: {failure}")
        # What the page offered instead: the windows and the controls of the newest one.
        print("  windows:", browser.run(READ_PAGE)["windows"])
        print("  controls of the newest window:", browser.run(SCREEN + """
            const windows = [...screen.querySelectorAll('.qt-window')].filter(w => w.style.display !== 'none');
            return [...(windows.at(-1)?.querySelectorAll('.qt-window-a11y-container [id]') ?? [])]
              .map(e => `${e.id}=${e.textContent}`);"""))
        for message in browser.console()[-20:]:
            print("  console:", message)
        checks = [False]
    finally:
        browser.quit()
    return engines.summary(engine, checks)


if __name__ == "__main__":
    sys.exit(main())
