#!/usr/bin/env bash
# The web edition: the programs compiled to WebAssembly with emscripten and
# a static page that runs them in a terminal widget.
#   scripts/web.sh            build the site into build-web/site/ and serve
#                             it on http://localhost:8080/ (PORT to change)
#   scripts/web.sh build      only build the site (and the node programs)
#   scripts/web.sh serve      only serve the site built before
#   scripts/web.sh test NATIVE   build, then test against the native build
#                             NATIVE: the node programs on generated key
#                             scripts (COUNT per program, default 300), the
#                             plots of generated variants (PLOTS per
#                             program, default 200) and the page in
#                             headless Chromium (screenshots in
#                             build-web/artefacts/)
#   scripts/web.sh bench NATIVE  build, then measure the site's compressed
#                             size, the time until the page is interactive
#                             and REFL's default road in the page and under
#                             node against the native build NATIVE
# The node programs (build-web/wasm/web/<program>/<program>.js) run as the
# native ones do scripted:  node build-web/wasm/web/refl/refl.js <keys
# Installs what is missing first (scripts/install-deps.sh web), and the
# terminal widget from the npm registry at the version that web/package.json
# and web/package-lock.json pin.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build-web
site=$out/site
port=${PORT:-8080}
action=${1:-all}
case $action in all | build | serve | test | bench) ;; *)
  echo "usage: scripts/web.sh [build|serve|test NATIVE|bench NATIVE]" >&2
  exit 2
  ;;
esac

# Debian's emscripten looks for its optimizer's acorn where node-acorn is.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs

# The npm packages, exactly as the lock file has them, in build-web/npm.
npm_packages() {
  local dir=$out/npm
  mkdir -p "$dir"
  if ! cmp -s "$root/web/package-lock.json" "$dir/package-lock.json" ||
    [[ ! -d $dir/node_modules/@xterm/xterm ]]; then
    cp "$root/web/package.json" "$root/web/package-lock.json" "$dir/"
    (cd "$dir" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --ignore-scripts --loglevel=error)
  fi
}

build() {
  "$root/scripts/install-deps.sh" web
  npm_packages
  emcmake cmake -S "$root" -B "$out/wasm" -DANTENNA_WEB=ON -DCMAKE_BUILD_TYPE=Release \
    -DANTENNA_WERROR=${ANTENNA_WERROR:-OFF} >/dev/null
  cmake --build "$out/wasm" -j"${JOBS:-4}"
  rm -rf "$site"
  mkdir -p "$site/xterm"
  cp "$root"/web/site/* "$site/"
  cp "$out"/wasm/web/page/antenna.{js,wasm} "$site/"
  local xterm=$out/npm/node_modules/@xterm/xterm
  cp "$xterm/lib/xterm.js" "$xterm/css/xterm.css" "$xterm/LICENSE" "$site/xterm/"
  # The node programs under their own names, for scripts/compare-builds.sh.
  local program
  mkdir -p "$out/wasm/bin"
  for program in refl rect antenna; do
    printf '#!/bin/sh\nexec node "%s" "$@"\n' "$out/wasm/web/$program/$program.js" \
      >"$out/wasm/bin/$program"
    chmod +x "$out/wasm/bin/$program"
  done
  echo "web: the site is in $site"
}

run_tests() {
  local native=${1:?usage: scripts/web.sh test NATIVE_BUILD}
  ANTENNA_WERROR=${ANTENNA_WERROR:-ON} build
  echo "== web: the floating-point conversions and the error texts, native and under node"
  c++ -std=c++20 -O1 -o "$out/charconv_floating_test" "$root/web/tests/charconv_floating_test.cpp"
  "$out/charconv_floating_test"
  node "$out/wasm/web/tests/charconv_floating_test.js"
  c++ -std=c++20 -O1 -o "$out/error_texts_test" "$root/web/tests/error_texts_test.cpp"
  "$out/error_texts_test"
  node "$out/wasm/web/tests/error_texts_test.js"
  echo "== web: the plots of generated variants, native and under node"
  node "$root/web/tests/plot_compare.cjs" "$native/modes/plot_digests" \
    "$out/wasm/web/tests/plot_digests.js" "${PLOTS:-200}"
  echo "== web: the node programs against $native"
  FAULTED=${FAULTED:-50} EXHAUSTIVE=${EXHAUSTIVE:-5} \
    "$root/scripts/compare-builds.sh" "$native" "$out/wasm/bin" "${COUNT:-300}"
  echo "== web: the page in headless Chromium"
  rm -rf "$out/artefacts"
  node "$root/web/tests/browser_test.cjs" "$site" "$native" "$out/artefacts"
}

serve() {
  [[ -f $site/index.html ]] || { echo "web: no site in $site; run scripts/web.sh build" >&2; exit 1; }
  echo "web: serving $site on http://localhost:$port/ (Ctrl+C ends)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
}

case $action in
  build) build ;;
  serve) serve ;;
  test) run_tests "${2:-}" ;;
  bench)
    build
    node "$root/web/tests/bench.cjs" "$site" "${2:?usage: scripts/web.sh bench NATIVE_BUILD}" "$out/wasm"
    ;;
  all) build && serve ;;
esac
