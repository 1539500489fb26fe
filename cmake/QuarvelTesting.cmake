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
