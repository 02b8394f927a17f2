#!/usr/bin/python3
"""The size of the web program's wasm heap (its linear memory) after the worked example, in
headless Chromium: the memory a phone's browser must grant the page.

    bench/web/heap.py <expected texts folder>

Needs HARNESS_WEB_URL (the page's folder) and ChromeDriver, from scripts/lib/harness.sh.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
import browser as test  # noqa: E402
import engines  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402


KEEP_MEMORY = """
window.kazuyomiMemories = [];
const instantiate = WebAssembly.instantiate;
WebAssembly.instantiate = async (...args) => {
  const made = await instantiate(...args);
  const instance = made.instance ?? made;
  for (const value of [...Object.values(instance.exports), ...Object.values(args[1]?.env ?? {})])
    if (value instanceof WebAssembly.Memory && !window.kazuyomiMemories.includes(value))
      window.kazuyomiMemories.push(value);
  return made;
};
"""


def cdp(browser, command, **params):
    return browser.driver.execute("cdp", {"cmd": command, "params": params})["value"]


def main():
    worked = test.expected(os.path.join(sys.argv[1], "worked-example.txt"))
    browser = engines.start("chromium")
    try:
        page = test.Page(browser)
        # The page keeps no reference to the program's memory: taken as the program is made.
        cdp(browser, "Page.addScriptToEvaluateOnNewDocument", source=KEEP_MEMORY)
        browser.get(os.environ["HARNESS_WEB_URL"] + "/index.html")
        test.wait_for("Qt's button that turns on the accessibility tree", lambda: browser.run(test.SCREEN + """
            const button = [...screen.querySelectorAll('button')].find(b => b.innerText === 'Enable Screen Reader');
            button?.click();
            return !!button;"""))
        page.click("Form1.Button1")
        test.wait_for("おまかせナンバーズ opening", lambda: "おまかせナンバーズ" in page.titles())
        for entry, draw in zip(("Edit1", "Edit2", "Edit3"), worked["draws"].split()):
            page.type_into(f"Omakase2.{entry}", draw)
            page.press(Keys.TAB)
        page.push("Omakase2.Button2")
        test.wait_for("the suggestions filling in", lambda: page.text("Omakase2.kai_35").strip() not in ("", "----"))
        sizes = browser.run("return window.kazuyomiMemories.map(m => m.buffer.byteLength);")
        for size in sizes:
            print(f"wasm heap after the worked example: {size} bytes ({size / 2**20:.0f} MiB)")
    finally:
        browser.quit()


main()
