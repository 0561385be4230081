# Shared set-up for play.sh and test.sh: installs the Debian packages the build needs when any
# is missing (with sudo when not root) and configures and builds into the given folder.
# Sourced, not run: defines quorvex_setup BUILD_DIR [cmake options...]. Playing needs only
# QUORVEX_PLAY_PACKAGES; set QUORVEX_WITH_TEST_TOOLS=1 (test.sh does) for the test tools too.

# What building and playing the game needs.
QUORVEX_PLAY_PACKAGES=(build-essential cmake pkg-config ccache libncurses-dev libsdl2-dev libadplug-dev
                       libpng-dev libspeechd-dev libx11-dev)
# What the tests, the sanitizer build and the benchmarks add; the install test checks the desktop
# entry, the AppStream metadata, the man page and the .deb (dependencies read by dpkg-shlibdeps).
QUORVEX_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev clang clang-format clang-tidy tmux xvfb
                       speech-dispatcher speech-dispatcher-espeak-ng desktop-file-utils appstream man-db
                       dpkg-dev file)

quorvex_install_missing() {
  local wanted=("${QUORVEX_PLAY_PACKAGES[@]}")
  [ "${QUORVEX_WITH_TEST_TOOLS:-0}" = 1 ] && wanted+=("${QUORVEX_TEST_PACKAGES[@]}")
  local missing=()
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
}

# Compiler cache shared by every checkout on this machine: paths are taken relative to the
# checkout, so a fresh clone reuses what an earlier build compiled.
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1

quorvex_setup() {
  local dir=$1
  shift
  quorvex_install_missing || { echo "Could not install the packages the build needs." >&2; return 1; }
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null || return 1
  cmake --build "$dir" -j"$(nproc)" || return 1
}
