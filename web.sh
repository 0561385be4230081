#!/usr/bin/env bash
# Builds the browser version of the game into build-web/: index.html, our page script, the
# compiler's quorvex.js and quorvex.wasm, and the two data files. The folder can be copied to
# any static web host. Installs what is missing first (Debian's emscripten and chromium, the
# npm packages pinned in package-lock.json); nothing is downloaded while compiling.
#   ./web.sh              build
#   ./web.sh serve [PORT] build, then serve build-web/ on 127.0.0.1 (default port 8080)
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
# Emscripten's tools need Debian's node modules (acorn) even when another node is first on PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

QUORVEX_PLAY_PACKAGES+=(emscripten chromium python3)
command -v npm >/dev/null || QUORVEX_PLAY_PACKAGES+=(npm)
quorvex_install_missing || { echo "Could not install the packages the browser build needs." >&2; exit 1; }

if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --ignore-scripts --no-audit --no-fund >&2
fi

# The data compiler runs natively.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target quorvex-pack >&2

emcmake cmake -S web -B build-web-obj -DCMAKE_BUILD_TYPE=Release \
  -DQUORVEX_OPL_SOURCE="$PWD/node_modules/@malvineous/opl/src" >/dev/null
cmake --build build-web-obj -j"$(nproc)" >&2

rm -rf build-web
mkdir -p build-web
cp web/index.html web/quorvex-page.js web/save-store.js web/audio-worklet.js web/manifest.webmanifest \
  build-web-obj/quorvex.js build-web-obj/quorvex.wasm build-web/
build/tools/pack/quorvex-pack build data build-web >/dev/null
# The app's icons: the desktop icon, drawn from the game's art, at the sizes a manifest names,
# and small for the tab.
build/tools/pack/quorvex-pack icons data build-web-obj/icons >/dev/null
cp build-web-obj/icons/icon-32.png build-web-obj/icons/icon-192.png build-web-obj/icons/icon-512.png build-web/

# The offline copy: the service worker names its cache after a hash of every file it keeps,
# so any change to the page makes a new version.
files=$(cd build-web && ls | sort)
version=$(cd build-web && cat $files | sha256sum | cut -c1-16)
list=$(printf "'%s', " ./ $files)
sed -e "s/QUORVEX_VERSION/$version/" -e "s|'QUORVEX_FILES'|${list%, }|" web/service-worker.js >build-web/service-worker.js
echo "Built the browser version in build-web/" >&2

if [ "${1:-}" = serve ]; then
  port=${2:-8080}
  echo "Serving the game at http://127.0.0.1:$port/ (Ctrl+C stops)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web
fi
