# What `cmake --install` puts in place for `find_package(korvath)`.

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/korvath)
set(data_dir ${CMAKE_INSTALL_DATADIR}/korvath)

install(TARGETS korvath EXPORT korvath INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# The headers that only the library's own sources include stay behind: a new header of that kind joins the list.
install(DIRECTORY src/korvath
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} FILES_MATCHING PATTERN "*.h"
        REGEX "/config/(Cells|DescribeModule|JsonReader|ReadFile|Utf8)[.]h$" EXCLUDE
        REGEX "/(core/InPlace|net/Proto/RecordList|text/(Split|Tag))[.]h$" EXCLUDE)
# The generated headers by name, which are those of the schemas of this build alone.
foreach(header IN LISTS KORVATH_GENERATED_HEADERS)
  cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${KORVATH_GENERATED_DIR} OUTPUT_VARIABLE relative)
  cmake_path(GET relative PARENT_PATH folder)
  install(FILES ${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${folder})
endforeach()
install(DIRECTORY res DESTINATION ${data_dir})

install(EXPORT korvath NAMESPACE korvath:: FILE korvathTargets.cmake DESTINATION ${package_dir})
configure_package_config_file(cmake/korvathConfig.cmake.in korvathConfig.cmake
                              INSTALL_DESTINATION ${package_dir} PATH_VARS data_dir)
write_basic_package_version_file(korvathConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/korvathConfig.cmake ${PROJECT_BINARY_DIR}/korvathConfigVersion.cmake
        DESTINATION ${package_dir})
