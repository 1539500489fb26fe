# quarvel_add_library_sources([EXCLUDE <subfolder>...])
#
# Adds every .cpp of the calling folder and of its family subfolders to the
# `quarvel` library. The tests/, demo/ and fuzz/ subfolders hold no library
# code and are left out, and so are the subfolders named after EXCLUDE.
function(quarvel_add_library_sources)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(JOIN ARG_EXCLUDE "|" excluded)
  if(excluded)
    set(excluded "|${excluded}")
  endif()
  list(FILTER sources EXCLUDE REGEX "^(tests|demo|fuzz${excluded})/")
  target_sources(quarvel PRIVATE ${sources})
endfunction()
