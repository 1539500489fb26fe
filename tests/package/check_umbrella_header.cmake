# cmake -DSOURCE_DIRECTORY=<dir> -DSUBSYSTEMS=<a,b,...> -P check_umbrella_header.cmake
# Fails unless quarvel.h includes exactly the public headers of the
# subsystems, and names the headers it lacks or has too many.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/QuarvelPublicHeaders.cmake)
string(REPLACE "," ";" subsystems "${SUBSYSTEMS}")
quarvel_public_headers(public_headers ${SOURCE_DIRECTORY} ${subsystems})

file(STRINGS ${SOURCE_DIRECTORY}/quarvel.h included REGEX "^#include \"")
list(TRANSFORM included REPLACE "^#include \"([^\"]+)\".*$" "\\1")

set(missing ${public_headers})
list(REMOVE_ITEM missing ${included})
set(extra ${included})
list(REMOVE_ITEM extra ${public_headers})
if(missing OR extra)
  list(JOIN missing "\n  " missing_lines)
  list(JOIN extra "\n  " extra_lines)
  message(FATAL_ERROR "quarvel.h lacks:\n  ${missing_lines}\nquarvel.h includes headers that are not public:\n  ${extra_lines}")
endif()
