# `cmake --install` puts under the prefix: the static libraries quarvel and
# quarvel_main; the public headers under include/quarvel/, in their subsystem
# folders so that "values_objects/..." includes resolve, with the umbrella
# header quarvel.h; the CMake package (find_package(Quarvel) gives
# Quarvel::quarvel and Quarvel::main); quarvel.pc and quarvel-main.pc for
# pkg-config; and the toolkit's own files under share/quarvel/.
include(CMakePackageConfigHelpers)
include(cmake/QuarvelPublicHeaders.cmake)

set(QUARVEL_INCLUDE_DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quarvel)
set(QUARVEL_CMAKE_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Quarvel)
set(QUARVEL_PKGCONFIG_DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(TARGETS quarvel quarvel_main EXPORT QuarvelTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})

quarvel_public_headers(public_headers ${PROJECT_SOURCE_DIR} ${QUARVEL_SUBSYSTEMS})
foreach(header ${public_headers})
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${header} DESTINATION ${QUARVEL_INCLUDE_DESTINATION}/${folder})
endforeach()
install(FILES quarvel.h DESTINATION ${QUARVEL_INCLUDE_DESTINATION})
# The toolkit's own files (the about box's picture), found there when the
# source tree the library was built from is gone.
install(FILES lib/images/aboutquarvel.gif DESTINATION ${CMAKE_INSTALL_DATADIR}/quarvel/lib/images)

install(EXPORT QuarvelTargets NAMESPACE Quarvel:: FILE QuarvelTargets.cmake
        DESTINATION ${QUARVEL_CMAKE_DESTINATION})
configure_package_config_file(cmake/QuarvelConfig.cmake.in ${PROJECT_BINARY_DIR}/QuarvelConfig.cmake
                              INSTALL_DESTINATION ${QUARVEL_CMAKE_DESTINATION})
# Versions below 1.0 keep their interface within one minor version.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/QuarvelConfigVersion.cmake
                                 COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QuarvelConfig.cmake ${PROJECT_BINARY_DIR}/QuarvelConfigVersion.cmake
        DESTINATION ${QUARVEL_CMAKE_DESTINATION})

# The .pc files find the prefix from their own place, so that an installed
# copy may be moved (or installed with `cmake --install --prefix`).
file(RELATIVE_PATH QUARVEL_PKGCONFIG_TO_PREFIX /${QUARVEL_PKGCONFIG_DESTINATION} /)
foreach(package quarvel quarvel-main)
  configure_file(cmake/${package}.pc.in ${PROJECT_BINARY_DIR}/${package}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${package}.pc DESTINATION ${QUARVEL_PKGCONFIG_DESTINATION})
endforeach()
