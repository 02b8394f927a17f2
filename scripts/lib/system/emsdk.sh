# Qt's CMake helpers find emscripten through an emsdk's layout, which Debian's emscripten does not
# have: a folder with the .emscripten file they read, whose EMSCRIPTEN_ROOT leads to Debian's.
export EMSDK=/opt/emsdk
if [ ! -e "$EMSDK/upstream/emscripten" ]; then
  mkdir -p "$EMSDK/upstream"
  ln -s /usr/share/emscripten "$EMSDK/upstream/emscripten"
  echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$EMSDK/.emscripten"
fi
