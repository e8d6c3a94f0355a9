# Installs the library of this build (component Development) into a prefix of
# its own, then configures, builds and runs the parent project under
# tests/consumer/installed against that prefix alone (cmake -P, from the ctest
# test consumer.installed). The parent must find no Qt.
# Variables: SOURCE_DIR, BINARY_DIR, OSTRILO_BINARY_DIR, GENERATOR,
# MAKE_PROGRAM, CXX_COMPILER.
cmake_minimum_required(VERSION 3.25)

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${out}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

set(prefix ${BINARY_DIR}/prefix)
file(REMOVE_RECURSE ${prefix})
run("Installing the library" ${CMAKE_COMMAND} --install ${OSTRILO_BINARY_DIR} --component Development --prefix ${prefix})
file(GLOB_RECURSE installed RELATIVE ${prefix} ${prefix}/*)
foreach(expected include/ostrilo/ostrilo.h lib/cmake/Ostrilo/OstriloConfig.cmake
                 lib/cmake/Ostrilo/OstriloConfigVersion.cmake)
  if(NOT expected IN_LIST installed)
    message(FATAL_ERROR "${expected} was not installed; installed:\n${installed}")
  endif()
endforeach()
list(FILTER installed INCLUDE REGEX "bin/|share/")
if(installed)
  message(FATAL_ERROR "The library's component installed programs or their files: ${installed}")
endif()

run("Configuring ${SOURCE_DIR}"
  ${CMAKE_COMMAND} --fresh -S ${SOURCE_DIR} -B ${BINARY_DIR}/build -G ${GENERATOR}
  -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_PREFIX_PATH=${prefix}
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF)
file(STRINGS ${BINARY_DIR}/build/CMakeCache.txt cache REGEX "^(Qt6|Qt|Ostrilo)_DIR:")
if(NOT cache MATCHES "^Ostrilo_DIR:PATH=${prefix}/")
  message(FATAL_ERROR "Ostrilo was not found in the prefix: ${cache}")
endif()
if(cache MATCHES "Qt")
  message(FATAL_ERROR "Using the library looked for Qt: ${cache}")
endif()
run("Building" ${CMAKE_COMMAND} --build ${BINARY_DIR}/build)
run("Running the consumer" ${BINARY_DIR}/build/consumer)
message(STATUS "consumer:\n${out}")
