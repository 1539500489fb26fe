# Shared by the fuzz-target projects that scripts/fuzz.sh builds with clang's
# libFuzzer: C++20, warnings as errors, AddressSanitizer and
# UndefinedBehaviorSanitizer. Libraries made here take the repository as
# their include root and pass it on to the targets that link them.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
get_filename_component(repository ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

add_compile_options(-Wall -Wextra -Wpedantic -Werror -g
                    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined)
add_link_options(-fsanitize=address,undefined)

# quarvel_fuzz_library(<name> <folder>...)
# A static library of the sources of the folders, family subfolders included,
# without their tests, demos, test helpers and fuzz targets.
function(quarvel_fuzz_library name)
  set(sources)
  foreach(folder ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${repository}/${folder}/*.cpp)
    list(FILTER found EXCLUDE REGEX "/(fuzz|demo|testing|[a-z_]*tests)/")
    list(APPEND sources ${found})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${repository})
endfunction()

# quarvel_fuzz_target(<name> <source> <library>)
function(quarvel_fuzz_target name source library)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${library})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()
