"""The browsers the web program is used in, behind one small interface: headless Chromium through
ChromeDriver, WebKitGTK's MiniBrowser through WebKitWebDriver, and headless Firefox ESR over
WebDriver BiDi. Each is started by scripts/lib/harness.sh, which ends it; here a session is opened on
it and closed.

Pages are driven with scripts that return plain values (never elements), and with pointer and key
actions at viewport coordinates, so that every engine gets the same input.
"""
import base64
import itertools
import json
import os
import subprocess
import time

import websocket

ENGINES = ("chromium", "webkitgtk", "firefox")


class Failure(Exception):
    pass


class Browser:
    engine = None

    def run(self, script, *args):
        """Runs a function body (with arguments, ending in return) in the page; its value."""
        raise NotImplementedError

    def run_async(self, script, *args, seconds=90):
        """Runs a function body whose last argument is a callback that gives its value."""
        raise NotImplementedError

    def get(self, url):
        raise NotImplementedError

    def actions(self, pointer=(), keys=()):
        """Pointer actions (("move", x, y), ("down", button), ("up", button)) and then key
        actions (("down", key), ("up", key)), with keys as WebDriver names them."""
        raise NotImplementedError

    def screenshot(self, path):
        raise NotImplementedError

    def console(self):
        return []

    def quit(self):
        raise NotImplementedError

    def click(self, x, y, button=0):
        self.actions(pointer=[("move", round(x), round(y)), ("down", button), ("up", button)])

    def type(self, text):
        self.actions(keys=[(kind, key) for key in text for kind in ("down", "up")])

    def chord(self, modifier, key):
        self.actions(keys=[("down", modifier), ("down", key), ("up", key), ("up", modifier)])


class Selenium(Browser):
    def __init__(self, engine, driver):
        self.engine = engine
        self.driver = driver

    def run(self, script, *args):
        return self.driver.execute_script(script, *args)

    def run_async(self, script, *args, seconds=90):
        self.driver.set_script_timeout(seconds)
        return self.driver.execute_async_script(script, *args)

    def get(self, url):
        self.driver.get(url)

    def actions(self, pointer=(), keys=()):
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        builder = ActionBuilder(self.driver)
        for action in pointer:
            if action[0] == "move":
                builder.pointer_action.move_to_location(action[1], action[2])
            elif action[0] == "down":
                builder.pointer_action.pointer_down(action[1])
            else:
                builder.pointer_action.pointer_up(action[1])
        for kind, key in keys:
            (builder.key_action.key_down if kind == "down" else builder.key_action.key_up)(key)
        builder.perform()

    def screenshot(self, path):
        # WebKitWebDriver now and then answers a screenshot with an empty error; the picture is
        # asked for again, three times at most.
        from selenium.common.exceptions import WebDriverException
        for attempt in itertools.count(1):
            try:
                self.driver.save_screenshot(path)
                return
            except WebDriverException as error:
                if attempt == 3:
                    raise Failure(f"no picture of the page in {attempt} tries: {error!r}") from error
                time.sleep(0.5)

    def console(self):
        try:
            return [entry["message"] for entry in self.driver.get_log("browser")]
        except Exception:  # WebKitWebDriver keeps no log
            return []

    def quit(self):
        self.driver.quit()


class Bidi(Browser):
    """WebDriver BiDi over the browser's own WebSocket, as Firefox speaks it."""

    engine = "firefox"

    def __init__(self, url):
        self.socket = websocket.create_connection(f"{url}/session", timeout=120, suppress_origin=True)
        self.ids = itertools.count(1)
        self.logs = []
        self.send("session.new", {"capabilities": {"alwaysMatch": {"acceptInsecureCerts": True}}})
        self.send("session.subscribe", {"events": ["log.entryAdded"]})
        self.context = self.send("browsingContext.getTree", {})["contexts"][0]["context"]

    def send(self, method, params, seconds=120):
        number = next(self.ids)
        self.socket.settimeout(seconds)
        self.socket.send(json.dumps({"id": number, "method": method, "params": params}))
        while True:
            try:
                message = json.loads(self.socket.recv())
            except websocket.WebSocketTimeoutException:
                raise Failure(f"Firefox did not answer {method} within {seconds} s") from None
            if message.get("type") == "event":
                if message["method"] == "log.entryAdded":
                    self.logs.append(message["params"].get("text", ""))
                continue
            if message.get("id") != number:
                continue
            if message.get("type") == "error":
                raise Failure(f"Firefox refused {method}: {message.get('error')}: {message.get('message')}")
            return message["result"]

    def call(self, function, args, seconds=120):
        result = self.send("script.callFunction", {
            "functionDeclaration": function,
            "arguments": [{"type": "string", "value": json.dumps(args)}],
            "target": {"context": self.context},
            "awaitPromise": True,
            "resultOwnership": "none",
        }, seconds)
        if result["type"] == "exception":
            raise Failure(f"the page's script failed: {result['exceptionDetails'].get('text')}")
        value = result["result"]
        return json.loads(value["value"]) if value["type"] == "string" else None

    def run(self, script, *args):
        # The value crosses as JSON, as WebDriver Classic sends it.
        return self.call(f"function (args) {{ return JSON.stringify((function () {{ {script} }})"
                         f".apply(null, JSON.parse(args)) ?? null); }}", list(args))

    def run_async(self, script, *args, seconds=90):
        return self.call(
            "function (args) { return new Promise(resolve => { (function () { " + script +
            " }).apply(null, [...JSON.parse(args), value => resolve(JSON.stringify(value ?? null))]); }); }",
            list(args), seconds + 10)

    def get(self, url):
        self.send("browsingContext.navigate", {"context": self.context, "url": url, "wait": "complete"})

    def set_viewport(self, width, height, ratio=None):
        params = {"context": self.context, "viewport": {"width": width, "height": height}}
        if ratio:
            params["devicePixelRatio"] = ratio
        self.send("browsingContext.setViewport", params)

    def actions(self, pointer=(), keys=()):
        sources = []
        if pointer:
            steps = []
            for action in pointer:
                if action[0] == "move":
                    steps.append({"type": "pointerMove", "x": action[1], "y": action[2], "origin": "viewport"})
                else:
                    steps.append({"type": "pointerDown" if action[0] == "down" else "pointerUp",
                                  "button": action[1]})
            sources.append({"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
                            "actions": steps})
        if keys:
            # After the pointer's: the sources run tick by tick side by side.
            sources.append({"type": "key", "id": "keyboard",
                            "actions": [{"type": "pause"}] * len(pointer) +
                                       [{"type": "keyDown" if kind == "down" else "keyUp", "value": key}
                                        for kind, key in keys]})
        self.send("input.performActions", {"context": self.context, "actions": sources})
        self.send("input.releaseActions", {"context": self.context})

    def screenshot(self, path):
        data = self.send("browsingContext.captureScreenshot", {"context": self.context})["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def console(self):
        return list(self.logs)

    def quit(self):
        # The session only: the harness started the browser and ends it, and the next test may
        # open a session on it.
        try:
            self.get("about:blank")
            self.send("session.end", {}, seconds=30)
        finally:
            self.socket.close()


CHROMIUM_FLAGS = ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                  "--disable-background-networking", "--disable-component-update", "--disable-sync",
                  "--lang=ja")


def summary(name, checks):
    """Prints the run's count in the plain closing form; the exit status of the run."""
    failed = checks.count(False)
    print(f"{name}: {len(checks) - failed} passed, {failed} failed")
    return 1 if failed else 0


def report_failure(browser, shots, name, failure):
    """What a failed run leaves to look at: a picture of the page and its last console messages."""
    browser.screenshot(os.path.join(shots, "failure.png"))
    print(f"FAILED: {name}: {failure}")
    for message in browser.console()[-20:]:
        print("  console:", message)


# The smallest layout viewport a phone's browser is asked for (index.html), in CSS pixels.
PHONE_LAYOUT = (580, 370)


def start(engine, width=1280, height=860, phone=None):
    """Opens a session in the engine the harness started, with a viewport of the size given.
    phone: as a phone's browser shows the page. Chromium: its mobile emulation with that pixel
    ratio and touch. WebKitGTK: a window of that size, zoomed out (see zoom_like_a_phone)."""
    from selenium import webdriver
    if engine == "chromium":
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for flag in CHROMIUM_FLAGS + (f"--window-size={width},{height}",
                                      f"--user-data-dir={os.environ['HARNESS_CHROMIUM_PROFILE']}"):
            options.add_argument(flag)
        if phone:
            options.add_experimental_option("mobileEmulation", {
                "deviceMetrics": {"width": width, "height": height, "pixelRatio": phone, "touch": True},
                "userAgent": "Mozilla/5.0 (Linux; Android 14) AppleWebKit/537.36 (KHTML, like Gecko) "
                             "Chrome/156.0.0.0 Mobile Safari/537.36"})
        driver = webdriver.Remote(command_executor=os.environ["HARNESS_CHROMEDRIVER_URL"], options=options)
        # A remote driver knows no DevTools command of its own: ChromeDriver's endpoint for them.
        driver.command_executor._commands["cdp"] = ("POST", "/session/$sessionId/goog/cdp/execute")
        return Selenium(engine, driver)
    if engine == "webkitgtk":
        options = webdriver.WebKitGTKOptions()
        options.binary_location = os.environ["HARNESS_MINIBROWSER"]
        options.add_argument("--automation")
        # Without its toolbar, which holds the window at least 447 pixels wide; there is no window
        # manager to make the window the screen's size.
        options.add_argument("--full-screen")
        driver = webdriver.Remote(command_executor=os.environ["HARNESS_WEBKITDRIVER_URL"], options=options)
        browser = Selenium(engine, driver)
        fit_window(browser, width, height)
        if phone:
            zoom_like_a_phone(browser)
        return browser
    if engine == "firefox":
        browser = Bidi(os.environ["HARNESS_FIREFOX_BIDI_URL"])
        browser.set_viewport(width, height)
        return browser
    raise Failure(f"no engine {engine}: one of {', '.join(ENGINES)}")


def fit_window(browser, width, height):
    """Sizes a windowed browser's window so that its viewport is width x height."""
    driver = browser.driver
    driver.set_window_rect(width=width, height=height)
    deadline = time.monotonic() + 10
    while True:
        inner = browser.run("return [window.innerWidth, window.innerHeight];")
        if inner == [width, height]:
            return
        if time.monotonic() > deadline:
            raise Failure(f"the window's viewport did not become {width}x{height} within 10 s (it is {inner})")
        rect = driver.get_window_rect()
        driver.set_window_rect(width=rect["width"] + width - inner[0], height=rect["height"] + height - inner[1])
        time.sleep(0.2)


def zoom_like_a_phone(browser):
    """WebKitGTK, a desktop's WebKit, has no layout viewport of its own: it ignores the page's
    <meta name=viewport>, by which a phone's WebKit lays the page out at PHONE_LAYOUT at least and
    scales it to the screen. MiniBrowser's own zoom (Ctrl+minus, 1/1.2 a step) stands in for
    that scale: zoomed out until the page's viewport holds PHONE_LAYOUT."""
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "MiniBrowser"],
                            capture_output=True, text=True, timeout=10).stdout.split()
    if not window:
        raise Failure("no MiniBrowser window on the screen to zoom")
    for _ in range(8):
        inner = browser.run("return [innerWidth, innerHeight];")
        if inner[0] >= PHONE_LAYOUT[0] and inner[1] >= PHONE_LAYOUT[1]:
            return
        subprocess.run(["xdotool", "windowfocus", "--sync", window[0], "key", "ctrl+minus"], check=True,
                       timeout=10)
        deadline = time.monotonic() + 5
        while browser.run("return [innerWidth, innerHeight];") == inner:
            if time.monotonic() > deadline:
                raise Failure("MiniBrowser did not zoom out at Ctrl+minus within 5 s")
            time.sleep(0.1)
    raise Failure(f"MiniBrowser's viewport did not reach {PHONE_LAYOUT} in 8 steps of zoom")
