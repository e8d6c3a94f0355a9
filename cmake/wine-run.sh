#!/bin/sh
# Runs a Windows program under wine: the emulator through which ctest runs
# the tests of the mingw build, and scripts/differential its program.
#
#   wine-run.sh PREFIX PROGRAM [ARGUMENTS...]
#
# Quietly (WINEDEBUG=-all), in the wine prefix PREFIX (made at the first run),
# with UTF-8 as the code page of the Unix side so that arguments arrive as
# they were given. wine's server and the services it starts along with a
# first program keep that program's standard streams open for as long as they
# run, and whoever reads its output would wait for them: they are started here
# first, without those streams, and stay for a minute after the last program
# (`WINEPREFIX=PREFIX wineserver -k` ends them at once).
set -e
prefix="$1"
shift
export WINEPREFIX="$prefix" WINEDEBUG=-all LC_ALL=C.UTF-8
# Debian's wine64 keeps its programs beside its libraries, off PATH.
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine="$(command -v wine64)"
wineserver="$(dirname "$wine")/wineserver"
mkdir -p "$prefix"
(
  flock 9
  # A second server refuses to start while one runs for the prefix.
  if "$wineserver" -p60 </dev/null >/dev/null 2>&1 9>&-; then
    "$wine" wineboot </dev/null >/dev/null 2>&1 9>&-
  fi
) 9>"$prefix/.wine-run.lock"
exec "$wine" "$@"
