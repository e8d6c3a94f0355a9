# The library for other CMake projects: its public header ostrilo/ostrilo.h
# (with the three it includes), its static libraries and a package
# configuration, so that after
#   cmake --install <build> --component Development --prefix <prefix>
# a project finds it with find_package(Ostrilo CONFIG REQUIRED) and links
# Ostrilo::numberconvert. Component Development, apart from the programs,
# which the Debian package alone carries.
if(NOT OSTRILO_INSTALL)
  return()
endif()
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(OSTRILO_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Ostrilo)
install(TARGETS platform_core numberconvert roman_reader words_reader
        EXPORT OstriloTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${PROJECT_SOURCE_DIR}/ostrilo/ostrilo.h ${PROJECT_SOURCE_DIR}/ostrilo/Basics.h
              ${PROJECT_SOURCE_DIR}/ostrilo/Reader.h ${PROJECT_SOURCE_DIR}/ostrilo/Speller.h
              ${PROJECT_SOURCE_DIR}/ostrilo/Text.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ostrilo COMPONENT Development)
install(EXPORT OstriloTargets NAMESPACE Ostrilo:: DESTINATION ${OSTRILO_CMAKE_DIR} COMPONENT Development)

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/OstriloConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/OstriloConfig.cmake INSTALL_DESTINATION ${OSTRILO_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/OstriloConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/OstriloConfig.cmake ${PROJECT_BINARY_DIR}/OstriloConfigVersion.cmake
        DESTINATION ${OSTRILO_CMAKE_DIR} COMPONENT Development)
