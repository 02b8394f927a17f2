# The one harness for everything that needs a screen, a window manager, a D-Bus session or Wine.
# Sourced; every wait it makes has a limit and says what did not happen, and it ends everything it
# started, each with its whole process group, on any exit. It is how a run ends what it started.
#
#   harness_begin                      a scratch folder ($harness_dir) and the exit trap
#   harness_desktop [WxHxD]            a private X server and a private session bus; exports
#                                      DISPLAY, DBUS_SESSION_BUS_ADDRESS and XDG_RUNTIME_DIR
#   harness_wm                         openbox, ready once it has claimed the screen
#   harness_spawn <command...>         starts a command in the background and ends it, with all
#                                      it started, at exit; its pid is in $harness_pid
#   harness_window <title> [seconds]   prints the id of the visible window titled exactly so
#   harness_activate <window> [xdotool command...]  raises and focuses a window, then goes on
#   harness_wait <pid> <seconds> <what>            waits for a spawned command, keeps its status
#   harness_bounded <seconds> <what> <command...>  runs a command with a time limit
#   harness_wayland [scale] [xwayland] weston, a Wayland compositor, on the private X server as its
#                                      only output, with a seat whose keys and pointer come from
#                                      that server (xdotool); exports WAYLAND_DISPLAY and
#                                      QT_QPA_PLATFORM=wayland; with xwayland, also XWayland for X
#                                      programs, its display in HARNESS_XWAYLAND_DISPLAY
#   harness_wayland_window <title> [seconds]  prints where the compositor shows the top-level
#                                      window titled exactly so, as "left top right bottom pid"
#   harness_wine                       Wine in $WINEPREFIX: its wineserver is ended at exit
#   harness_wineserver                 one wineserver for $WINEPREFIX, up until the end, with
#                                      Wine's own programs started and the prefix set up
#   harness_web <folder>               a static web server for the folder on loopback; exports its
#                                      address as HARNESS_WEB_URL, the folder as HARNESS_WEB_FOLDER
#                                      and its pid as HARNESS_WEB_PID (a test may stop it early)
#   harness_chromedriver               ChromeDriver on loopback, for headless Chromium; exports its
#                                      address as HARNESS_CHROMEDRIVER_URL and a fresh profile
#                                      folder as HARNESS_CHROMIUM_PROFILE
#   harness_webkitdriver               WebKitWebDriver on loopback, for WebKitGTK's MiniBrowser on
#                                      the harness's X server (harness_desktop first); exports its
#                                      address as HARNESS_WEBKITDRIVER_URL and the browser as
#                                      HARNESS_MINIBROWSER
#   harness_firefox                    headless Firefox ESR with a fresh profile, driven over
#                                      WebDriver BiDi; exports its address as HARNESS_FIREFOX_BIDI_URL
#
# No test may reach a session bus that it did not start: a shell that sources this and never asks
# for a desktop gets an address that refuses every connection, so libdbus cannot autolaunch one.

harness_pids=()
harness_dir=
harness_ends_wine=

harness_fail() {
  echo "harness: $*" >&2
  return 1
}

harness_end() {
  local status=$? pid i
  trap - EXIT INT TERM
  if [ -n "$harness_ends_wine" ]; then
    timeout 30 wineserver --kill 2>/dev/null || true
  fi
  for ((i = ${#harness_pids[@]} - 1; i >= 0; i--)); do
    pid=${harness_pids[$i]}
    # The command's whole process group: whatever it started goes with it.
    kill -- -"$pid" 2>/dev/null || continue
    # A clean end first; whatever still stands after two seconds is killed.
    for _ in $(seq 20); do
      kill -0 -- -"$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL -- -"$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  [ -z "$harness_dir" ] || rm -rf "$harness_dir"
  exit "$status"
}

# An address no bus can ever listen on: a connection fails at once, with a message, and libdbus
# does not autolaunch a bus that would outlive the run.
harness_refuse_session_bus() {
  export DBUS_SESSION_BUS_ADDRESS=unix:path=/dev/null/no-session-bus
}

harness_begin() {
  harness_dir=$(mktemp -d "${TMPDIR:-/tmp}/kazuyomi-harness.XXXXXX")
  trap harness_end EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  harness_refuse_session_bus
  export XDG_RUNTIME_DIR=$harness_dir/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}

harness_spawn() {
  # In a process group of its own, which harness_end ends whole.
  local options=$-
  set -m
  "$@" &
  harness_pid=$!
  [[ $options == *m* ]] || set +m
  harness_pids+=("$harness_pid")
}

# Waits until a file the started command writes has a line in it.
harness_await_file() {
  local file=$1 seconds=$2 what=$3 deadline=$((SECONDS + $2))
  until [ -s "$file" ]; do
    ((SECONDS < deadline)) || harness_fail "$what did not happen within $seconds s" || return
    kill -0 "$harness_pid" 2>/dev/null || harness_fail "$what: the process ended first" || return
    sleep 0.05
  done
}

harness_desktop() {
  local screen=${1:-1280x860x24}
  for tool in Xvfb dbus-daemon; do
    command -v "$tool" >/dev/null || harness_fail "$tool is missing; run scripts/setup" || return
  done
  # -noreset: a server that resets after its last client refuses the next one for a moment.
  : >"$harness_dir/display"
  harness_spawn Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset \
    3>"$harness_dir/display" >"$harness_dir/xvfb.log" 2>&1
  harness_await_file "$harness_dir/display" 10 "Xvfb answering" || return
  export DISPLAY=:$(head -n 1 "$harness_dir/display")

  : >"$harness_dir/bus"
  harness_spawn dbus-daemon --session --nofork --nopidfile --print-address=3 \
    --address="unix:path=$harness_dir/bus-socket" 3>"$harness_dir/bus" >/dev/null 2>&1
  harness_await_file "$harness_dir/bus" 10 "the session bus answering" || return
  export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$harness_dir/bus")
}

harness_wm() {
  command -v openbox >/dev/null || harness_fail "openbox is missing; run scripts/setup" || return
  harness_spawn openbox --sm-disable >"$harness_dir/openbox.log" 2>&1
  local deadline=$((SECONDS + 10))
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    ((SECONDS < deadline)) || harness_fail "openbox did not claim the screen within 10 s" || return
    sleep 0.05
  done
}

harness_window() {
  local title=$1 seconds=${2:-30} deadline=$((SECONDS + ${2:-30})) id
  while :; do
    id=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1)
    [ -z "$id" ] || { echo "$id"; return 0; }
    ((SECONDS < deadline)) || harness_fail "no window titled '$title' within $seconds s" || return
    sleep 0.1
  done
}

harness_activate() {
  harness_bounded 10 "window $1 taking the focus" xdotool windowactivate --sync "$@"
}

harness_wait() {
  local pid=$1 seconds=$2 what=$3 deadline=$(($2 * 10))
  while kill -0 "$pid" 2>/dev/null; do
    ((deadline-- > 0)) || harness_fail "$what did not end within $seconds s" || return
    sleep 0.1
  done
  wait "$pid"
}

harness_bounded() {
  local seconds=$1 what=$2 status=0
  shift 2
  timeout --kill-after=5 "$seconds" "$@" || status=$?
  if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    harness_fail "$what did not end within $seconds s"
    return "$status"
  fi
  return "$status"
}

# weston's headless backend has no seat: no window of it is ever activated or given a key. Its X
# backend on the private X server gives it one, as a desktop session's seat does, and still needs
# no screen.
harness_wayland() {
  local scale=${1:-1} width height renderer=(--use-pixman) xwayland=()
  [ "${2:-}" != xwayland ] || xwayland=(--xwayland)
  command -v weston >/dev/null || harness_fail "weston is missing; run scripts/setup" || return
  : "${DISPLAY:?harness_wayland needs harness_desktop first}"
  read -r width height < <(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) pixels.*/\1 \2/p')
  # weston's output covers the X screen; its size is given in the output's own, scaled, pixels.
  width=$((width / scale)) height=$((height / scale))
  # weston 12 and later name the renderer; 10 takes --use-pixman.
  weston --help 2>&1 | grep -q -- '--renderer' && renderer=(--renderer=pixman)
  harness_spawn weston --backend=x11-backend.so "${renderer[@]}" --no-config --idle-time=0 \
    --socket=wayland-kazuyomi --width="$width" --height="$height" --scale="$scale" \
    --debug "${xwayland[@]}" --log="$harness_dir/weston.log" >/dev/null 2>&1
  local deadline=$((SECONDS + 20)) log=$harness_dir/weston.log
  # Ready once it listens, its shell has started and, when asked for, so has XWayland.
  until [ -S "$XDG_RUNTIME_DIR/wayland-kazuyomi" ] && grep -q 'launching.*weston-desktop-shell' "$log" 2>/dev/null &&
        { [ ${#xwayland[@]} -eq 0 ] || grep -q 'xserver listening on display' "$log"; }; do
    ((SECONDS < deadline)) || { cat "$log" >&2 2>/dev/null; harness_fail "weston did not start within 20 s"; } || return
    kill -0 "$harness_pid" 2>/dev/null || { cat "$log" >&2 2>/dev/null; harness_fail "weston ended at start"; } || return
    sleep 0.05
  done
  export WAYLAND_DISPLAY=wayland-kazuyomi QT_QPA_PLATFORM=wayland
  if [ ${#xwayland[@]} -gt 0 ]; then
    HARNESS_XWAYLAND_DISPLAY=$(grep -o -m 1 'xserver listening on display :[0-9]*' "$log" | grep -o ':[0-9]*$')
    export HARNESS_XWAYLAND_DISPLAY
  fi
  # The seat's keys go to the X window under the pointer: weston's output.
  xdotool mousemove 1 1
}

# A Wayland client cannot tell where its windows are, nor can anything else but the compositor:
# weston, started with --debug, describes its scene graph on request.
harness_wayland_window() {
  local title=$1 seconds=${2:-30} deadline=$((SECONDS + ${2:-30})) place
  while :; do
    place=$(timeout 5 weston-debug scene-graph 2>/dev/null | awk -v title="top-level window '$title'" '
      index($0, title) { match($0, /PID [0-9]+/); pid = substr($0, RSTART + 4, RLENGTH - 4); found = 1; next }
      found && /position:/ { gsub(/->|[(),]/, " "); print $2, $3, $4, $5, pid; exit }')
    [ -z "$place" ] || { echo "$place"; return 0; }
    ((SECONDS < deadline)) || harness_fail "weston shows no window titled '$title' within $seconds s" || return
    sleep 0.1
  done
}

harness_wine() {
  : "${WINEPREFIX:?harness_wine needs WINEPREFIX}"
  harness_ends_wine=1
}

harness_wineserver() {
  harness_wine
  mkdir -p "$WINEPREFIX"
  # A new prefix goes on being set up after wineboot returns: it is ready once the wineserver
  # that did it has ended. A program started before then can fail at once, with nothing said.
  harness_bounded 300 "wineboot setting up $WINEPREFIX" wineboot --init </dev/null >/dev/null 2>&1
  harness_bounded 120 "Wine ending its set-up of $WINEPREFIX" wineserver --wait
  # Then one server for the whole run: a wineserver that ends a few seconds after its last client
  # can meet the next client as it goes.
  wineserver --persistent
  # Wine's own programs (services, devices, RPC) start with the first Windows program and stay
  # as long as the server does, holding that program's standard output and error. Started here,
  # they hold nothing of a test's: CTest waits for a test's output to close, and a test whose
  # pipe they held would never end.
  harness_bounded 120 "Wine's own programs starting" wineboot </dev/null >/dev/null 2>&1
}

# Prints the port that a started command names in its log, on a line with the given words.
harness_port_of() {
  local file=$1 words=$2 what=$3 seconds=${4:-10} deadline=$((SECONDS + ${4:-10})) port
  until port=$(grep -o -m 1 "$words *[0-9]\\+" "$file" 2>/dev/null | grep -o '[0-9]\+$'); do
    ((SECONDS < deadline)) || harness_fail "$what did not answer within $seconds s" || return
    kill -0 "$harness_pid" 2>/dev/null || harness_fail "$what: the process ended first" || return
    sleep 0.05
  done
  echo "$port"
}

harness_web() {
  local folder=$1 port log
  [ -d "$folder" ] || harness_fail "no folder $folder to serve" || return
  # A log of its own: a run may serve several folders.
  log=$(mktemp "$harness_dir/web.XXXXXX.log")
  # Port 0: the system picks a free one, and the server says which.
  harness_spawn /usr/bin/python3 -u -m http.server --bind 127.0.0.1 --directory "$folder" 0 >"$log" 2>&1
  port=$(harness_port_of "$log" 'Serving HTTP on 127.0.0.1 port' "the web server for $folder") || return
  export HARNESS_WEB_URL=http://127.0.0.1:$port HARNESS_WEB_FOLDER=$folder HARNESS_WEB_PID=$harness_pid
}

harness_chromedriver() {
  local port
  for tool in chromium chromedriver; do
    command -v "$tool" >/dev/null || harness_fail "$tool is missing; run scripts/setup web" || return
  done
  harness_spawn chromedriver --port=0 >"$harness_dir/chromedriver.log" 2>&1
  port=$(harness_port_of "$harness_dir/chromedriver.log" 'started successfully on port' ChromeDriver) || return
  export HARNESS_CHROMEDRIVER_URL=http://127.0.0.1:$port
  export HARNESS_CHROMIUM_PROFILE=$harness_dir/chromium-profile
  mkdir -p "$HARNESS_CHROMIUM_PROFILE"
}

# A port on loopback that is free now, for a server that cannot pick its own and say which.
harness_free_port() {
  /usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# Waits until a started server answers an HTTP request for the URL.
harness_await_http() {
  local url=$1 seconds=$2 what=$3 deadline=$((SECONDS + $2))
  until /usr/bin/python3 -c 'import sys, urllib.request; urllib.request.urlopen(sys.argv[1], timeout=2)' \
      "$url" 2>/dev/null; do
    ((SECONDS < deadline)) || harness_fail "$what did not answer at $url within $seconds s" || return
    kill -0 "$harness_pid" 2>/dev/null || harness_fail "$what: the process ended first" || return
    sleep 0.1
  done
}

harness_webkitdriver() {
  local port browser
  [ -n "${DISPLAY:-}" ] || harness_fail "WebKitGTK needs a screen: harness_desktop first" || return
  browser=$(ls /usr/lib/*/webkit2gtk-4.1/MiniBrowser 2>/dev/null | head -n 1)
  command -v WebKitWebDriver >/dev/null && [ -n "$browser" ] ||
    harness_fail "WebKitWebDriver or MiniBrowser is missing; run scripts/setup web" || return
  port=$(harness_free_port)
  harness_spawn WebKitWebDriver --port="$port" >"$harness_dir/webkitdriver.log" 2>&1
  harness_await_http "http://127.0.0.1:$port/status" 10 WebKitWebDriver || return
  export HARNESS_WEBKITDRIVER_URL=http://127.0.0.1:$port HARNESS_MINIBROWSER=$browser
}

harness_firefox() {
  local port profile=$harness_dir/firefox-profile
  command -v firefox-esr >/dev/null || harness_fail "firefox-esr is missing; run scripts/setup web" || return
  mkdir -p "$profile"
  # No first-run pages, update checks or reports: nothing but the test talks to the network.
  cat >"$profile/user.js" <<'EOF'
user_pref("app.update.disabledForTesting", true);
user_pref("browser.aboutwelcome.enabled", false);
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("intl.accept_languages", "ja");
EOF
  harness_spawn env MOZ_HEADLESS_WIDTH=1280 MOZ_HEADLESS_HEIGHT=860 firefox-esr --headless --no-remote \
    --profile "$profile" --remote-debugging-port=0 about:blank >"$harness_dir/firefox.log" 2>&1
  port=$(harness_port_of "$harness_dir/firefox.log" 'WebDriver BiDi listening on ws://127.0.0.1:' \
    Firefox 30) || return
  export HARNESS_FIREFOX_BIDI_URL=ws://127.0.0.1:$port
}
