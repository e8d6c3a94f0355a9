# Cross-building for 64-bit Windows with Debian's mingw-w64 (the posix-threads
# compilers, which have std::thread), the programs linked statically so that
# they need none of the compiler's DLLs. ctest runs the results under wine
# (package wine64), quietly, in a wine prefix of the build's own, with UTF-8
# as the code page of the Unix side so that arguments reach the programs
# unchanged.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(OSTRILO_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${OSTRILO_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${OSTRILO_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${OSTRILO_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${OSTRILO_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# wine64 is not on PATH: Debian keeps it beside wine's libraries.
find_program(OSTRILO_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(OSTRILO_WINE64 NAMES wine64)
if(OSTRILO_WINE64 AND NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR
      /usr/bin/env WINEDEBUG=-all WINEPREFIX=${CMAKE_BINARY_DIR}/wine LC_ALL=C.UTF-8 ${OSTRILO_WINE64})
endif()
