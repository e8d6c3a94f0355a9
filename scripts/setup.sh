# Shared set-up of scripts/test, scripts/run and scripts/bench: installs the
# Debian packages that are missing, quietly, and does nothing when all are there.
# Sourced, not run.

OSTRILO_PACKAGES=(
  g++ cmake ninja-build pkg-config python3
  libgtest-dev libgmock-dev libbenchmark-dev libicu-dev
  qt6-base-dev qt6-svg-dev
  xvfb xauth x11-utils imagemagick
  fonts-dejavu-core fonts-comic-neue
)

# The fuzz targets (scripts/fuzz, and the short runs of scripts/test) are built
# by clang with libFuzzer.
OSTRILO_FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)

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
