# Shared set-up of the scripts: each installs the Debian packages of its own set
# below that are missing, quietly, and does nothing when all are there.
# Sourced, not run.

# scripts/run: the compiler and build tools, Qt Widgets with its SVG support,
# and the fonts that stand in for the windows' faces.
OSTRILO_RUN_PACKAGES=(
  g++ cmake ninja-build
  qt6-base-dev qt6-svg-dev
  fonts-dejavu-core fonts-comic-neue
)

# scripts/test, beside the program's own: GoogleTest, ICU (our words beside its
# spell-out), and libFuzzer's FuzzedDataProvider.h, which the fuzz targets
# include when their corpora replay in the ordinary test run.
OSTRILO_TEST_PACKAGES=(
  "${OSTRILO_RUN_PACKAGES[@]}"
  libgtest-dev libicu-dev libclang-rt-14-dev
)

# The stages of scripts/test for other platforms (OSTRILO_TEST_PLATFORMS=0
# skips them): emscripten for WebAssembly, run by node (installed apart:
# emscripten takes the node modules of its optimizer from Debian, and any
# node of version 12 or later), and mingw-w64 for Windows, run by wine; both
# build GoogleTest from Debian's sources.
OSTRILO_PLATFORM_PACKAGES=(
  cmake ninja-build googletest
  emscripten
  g++-mingw-w64-x86-64-posix wine64
)

# scripts/fuzz and the short fuzzing runs that end scripts/test: clang with
# libFuzzer; the fuzz build has no windows.
OSTRILO_FUZZ_PACKAGES=(cmake ninja-build clang-14 libclang-rt-14-dev)

# scripts/bench: Google Benchmark, and the peers it measures against (ICU,
# Python's roman package).
OSTRILO_BENCH_PACKAGES=(
  "${OSTRILO_RUN_PACKAGES[@]}"
  libbenchmark-dev libicu-dev python3 python3-roman
)

# scripts/package: dpkg-shlibdeps for the dependencies, man for the check of
# the installed manual page, mingw-w64 for the Windows zip (groff, which
# man-db brings, writes its manual page as text).
OSTRILO_PACKAGE_PACKAGES=("${OSTRILO_RUN_PACKAGES[@]}" dpkg-dev man-db groff-base g++-mingw-w64-x86-64-posix)

# scripts/screenshot: a virtual screen and a way to photograph it.
OSTRILO_SCREENSHOT_PACKAGES=("${OSTRILO_RUN_PACKAGES[@]}" xvfb xauth imagemagick)

# Installs every package named that dpkg does not report as installed.
ostrilo_install() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq >/dev/null || "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

ostrilo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
