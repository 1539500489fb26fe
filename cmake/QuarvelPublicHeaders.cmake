# quarvel_public_headers(<variable> <source directory> <subsystem>...)
#
# Sets the variable to the public headers of the subsystems, as paths
# relative to the source directory, sorted: every header outside tests, test
# support, demos and fuzz targets, except those that include host/ headers,
# which only the windows layer's own sources see. Usable in script mode too.
function(quarvel_public_headers variable source_directory)
  set(glob_options RELATIVE ${source_directory})
  if(NOT CMAKE_SCRIPT_MODE_FILE)
    list(APPEND glob_options CONFIGURE_DEPENDS)
  endif()
  set(public_headers)
  foreach(subsystem ${ARGN})
    file(GLOB_RECURSE headers ${glob_options} ${source_directory}/${subsystem}/*.h)
    list(FILTER headers EXCLUDE REGEX "/(tests|test_support|testing|demo|fuzz)/")
    foreach(header ${headers})
      file(STRINGS ${source_directory}/${header} host_includes REGEX "^#include \"host/")
      if(NOT host_includes)
        list(APPEND public_headers ${header})
      endif()
    endforeach()
  endforeach()
  list(SORT public_headers)
  set(${variable} ${public_headers} PARENT_SCOPE)
endfunction()
