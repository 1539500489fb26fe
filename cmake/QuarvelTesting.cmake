# quarvel_add_tests(<name> SOURCES <files...> LIBRARIES <targets...>)
#
# Builds one GoogleTest program and registers each of its tests with CTest.
# The shared test main reopens standard input on /dev/null, so fatal-error
# paths that read a character see end of file instead of waiting.
function(quarvel_add_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} quarvel_test_main GTest::gtest GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()
