# Configures, builds, runs and installs one parent project under tests/consumer
# (cmake -P, from the ctest test consumer.<name>), and checks that adding
# Ostrilo brought nothing the parent did not link:
#   - configured afresh with the generator and compiler given, no build type;
#   - built from clean: what "all" links is exactly EXPECT_LINKED of the
#     project's expect.cmake (no other library, program or test of ours);
#   - the cache shows no search for a package of EXPECT_NOT_SEARCHED;
#   - the program "consumer" runs and succeeds;
#   - installing puts nothing anywhere (no install rules of ours).
# Variables: SOURCE_DIR, BINARY_DIR, OSTRILO_SOURCE_DIR, GENERATOR, MAKE_PROGRAM,
# CXX_COMPILER.
cmake_minimum_required(VERSION 3.25)

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${out}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

include(${SOURCE_DIR}/expect.cmake)

run("Configuring ${SOURCE_DIR}"
  ${CMAKE_COMMAND} --fresh -S ${SOURCE_DIR} -B ${BINARY_DIR} -G ${GENERATOR} -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}
  -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_BUILD_TYPE= -DOSTRILO_SOURCE_DIR=${OSTRILO_SOURCE_DIR})

file(STRINGS ${BINARY_DIR}/CMakeCache.txt cache)
foreach(package IN LISTS EXPECT_NOT_SEARCHED)
  list(FILTER cache INCLUDE REGEX "^${package}_DIR:")
  if(cache)
    message(FATAL_ERROR "Adding Ostrilo looked for ${package}: ${cache}")
  endif()
  file(STRINGS ${BINARY_DIR}/CMakeCache.txt cache)
endforeach()

run("Cleaning" ${CMAKE_COMMAND} --build ${BINARY_DIR} --target clean)
run("Building" ${CMAKE_COMMAND} --build ${BINARY_DIR})
string(REGEX MATCHALL "Linking CXX [a-z ]+ [^\r\n]+" lines "${out}")
set(linked)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^Linking CXX [a-z ]+ " "" path "${line}")
  get_filename_component(name "${path}" NAME)
  list(APPEND linked ${name})
endforeach()
list(SORT linked)
list(SORT EXPECT_LINKED)
if(NOT linked STREQUAL EXPECT_LINKED)
  message(FATAL_ERROR "Building the parent linked:\n  ${linked}\nexpected:\n  ${EXPECT_LINKED}\n\n${out}")
endif()

run("Running the consumer" ${BINARY_DIR}/consumer)
message(STATUS "consumer: ${out}")

file(REMOVE_RECURSE ${BINARY_DIR}/prefix)
run("Installing" ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${BINARY_DIR}/prefix)
file(GLOB_RECURSE installed ${BINARY_DIR}/prefix/*)
if(installed)
  message(FATAL_ERROR "Installing the parent installed files of ours:\n${installed}")
endif()
message(STATUS "Linked ${linked}; nothing else built or installed")
