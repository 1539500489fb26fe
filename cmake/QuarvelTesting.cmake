# quarvel_add_tests(<name> SOURCES <files...> LIBRARIES <targets...>)
#
# Builds one GoogleTest program and registers each of its tests with CTest.
# The shared test main reopens standard input on /dev/null, so fatal-error
# paths that read a character see end of file instead of waiting. One more
# test, <name>_rows_print_by_name, checks that every table-driven case
# prints its row by name (cmake/check_row_names.cmake).
function(quarvel_add_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} quarvel_test_main GTest::gtest GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
  add_test(NAME ${name}_rows_print_by_name
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}>
                   -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_row_names.cmake)
endfunction()

# quarvel_add_sample(<name>)
#
# Builds the sample program <name> from <name>.cpp in the calling folder,
# linked with the process entry, and its tests: tests/<name>_test.cpp runs
# the whole program (built from the same source into an object library, its
# main renamed by the entry header) on the headless host, and
# tests/<name>_on_x11.sh runs the real program on a virtual X display,
# driven with xdotool (skipped when xvfb-run, xdotool or xwd is missing).
function(quarvel_add_sample name)
  add_executable(${name} ${name}.cpp)
  target_link_libraries(${name} PRIVATE Quarvel::main)
  add_library(${name}_under_test OBJECT ${name}.cpp)
  target_link_libraries(${name}_under_test PRIVATE quarvel)
  quarvel_add_tests(quarvel_${name}_tests
                    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tests/${name}_test.cpp $<TARGET_OBJECTS:${name}_under_test>
                    LIBRARIES quarvel)
  add_test(NAME ${name}_on_x11
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/${name}_on_x11.sh $<TARGET_FILE:${name}>
                   $<TARGET_FILE:quarvel_x11_test_tool> ${CMAKE_CURRENT_BINARY_DIR}/x11_run)
  set_tests_properties(${name}_on_x11 PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180 RUN_SERIAL TRUE)
endfunction()
