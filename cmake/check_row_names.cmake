# cmake -DPROGRAM=<test program> -P check_row_names.cmake
#
# Fails when a case of a table-driven test prints its row as bytes
# ("GetParam() = 24-byte object <...>") in the program's test list, and so in
# CTest's test names, which then change from run to run. A row prints by its
# name through tests/support/row_names.h, or through a PrintTo of its own.
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests OUTPUT_VARIABLE listed RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed: ${result}")
endif()
set(suite "")
set(unnamed "")
string(REPLACE "\n" ";" lines "${listed}")
foreach(line IN LISTS lines)
  if(line MATCHES "^[^ ]")
    set(suite "${line}")
  elseif(line MATCHES "byte object")
    string(REGEX REPLACE "  # GetParam.*" "" case "${line}")
    string(STRIP "${case}" case)
    list(APPEND unnamed "${suite}${case}")
  endif()
endforeach()
if(unnamed)
  list(LENGTH unnamed count)
  list(JOIN unnamed "\n  " cases)
  message(FATAL_ERROR "${count} table-driven test cases print their row as bytes; give the row a "
                      "name field with `using quarvel_tests::PrintTo;` (tests/support/row_names.h) "
                      "or a PrintTo of its own:\n  ${cases}")
endif()
