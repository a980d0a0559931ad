# Installs the build into a fresh prefix and plays it headless from an
# unrelated working folder; then checks that the installed binary does not
# name the source or build tree, so it keeps working once they are gone.
# Run by ctest: cmake -DBUILD_DIR=... -DSOURCE_DIR=... [-DSANITIZED=...] -P
# install_test.cmake. A sanitized build keeps the paths in the sanitizer's own
# records of the source files (never shipped), so it skips that check.
string(RANDOM LENGTH 8 suffix)
set(prefix "$ENV{TMPDIR}")
if(NOT prefix)
  set(prefix /tmp)
endif()
set(prefix "${prefix}/brumo-install-${suffix}")
set(elsewhere "${prefix}-cwd")
file(MAKE_DIRECTORY "${elsewhere}")

execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed (${rc}):\n${out}\n${err}")
endif()

execute_process(COMMAND "${prefix}/bin/brumo" --headless --seconds 3 --prefs "${elsewhere}/prefs.sqlite"
  WORKING_DIRECTORY "${elsewhere}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(STRINGS "${prefix}/bin/brumo" named REGEX "${SOURCE_DIR}|${BUILD_DIR}")
file(REMOVE_RECURSE "${prefix}" "${elsewhere}")

if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game failed (${rc}):\n${out}\n${err}")
endif()
if(NOT out MATCHES "brumo: [0-9]+ frames, 3.00 s, scene MainMenu")
  message(FATAL_ERROR "unexpected summary:\n${out}\n${err}")
endif()
if(err MATCHES "Error|error|cannot")
  message(FATAL_ERROR "the installed game logged a problem:\n${err}")
endif()
if(named AND NOT SANITIZED)
  message(FATAL_ERROR "the installed binary names the source or build tree: ${named}")
endif()
message(STATUS "installed game ran from ${prefix}: ${out}")
