# Cross-building for 64-bit Windows with Debian's mingw-w64 (the posix-threads
# compilers, which have std::thread), the programs linked statically so that
# they need none of the compiler's DLLs. ctest runs the results under wine
# (package wine64) through cmake/wine-run.sh, in a wine prefix of the build's
# own (build/mingw/wine).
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

# Through cmake/wine-run.sh when wine is there.
if(NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR AND (EXISTS /usr/lib/wine/wine64 OR EXISTS /usr/bin/wine64))
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${CMAKE_BINARY_DIR}/wine)
endif()
