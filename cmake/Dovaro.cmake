# The folders of shared/: the seam between the plug-ins and the base plug-in
# (base-api), the order records the order plug-in and the base plug-in both
# fill (order-records), reading and writing files (io), dialog and tree
# helpers on the host (ui) and the label catalogue the calendar and label
# plug-ins both show (label-catalogue). Headers are included by bare name.
set(DOVARO_SHARED_DIR ${CMAKE_SOURCE_DIR}/shared)
set(DOVARO_SHARED_INCLUDE_DIRS ${DOVARO_SHARED_DIR}/base-api ${DOVARO_SHARED_DIR}/order-records
    ${DOVARO_SHARED_DIR}/io ${DOVARO_SHARED_DIR}/ui ${DOVARO_SHARED_DIR}/label-catalogue)

# dovaro_add_plugin(<target> RESOURCES <folder under resources/> SOURCES ... OBJECT_LIBS ...)
# Builds a plug-in library into the plug-in folder with its resources beside it.
function(dovaro_add_plugin target)
  cmake_parse_arguments(P "" "RESOURCES" "SOURCES;OBJECT_LIBS" ${ARGN})
  add_library(${target} MODULE ${P_SOURCES})
  foreach(lib IN LISTS P_OBJECT_LIBS)
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${lib}>)
    target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:${lib},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  target_link_libraries(${target} PRIVATE DovaroHost)
  set_target_properties(${target} PROPERTIES
    PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${DOVARO_PLUGIN_DIR}
    LINK_FLAGS "-Wl,--version-script=${CMAKE_SOURCE_DIR}/cmake/plugin.map -Wl,--no-undefined")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.resources.stamp)
  file(GLOB_RECURSE rsrc CONFIGURE_DEPENDS ${DOVARO_SOURCE_RESOURCES}/${P_RESOURCES}/*)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${DOVARO_SOURCE_RESOURCES}/${P_RESOURCES}
            ${DOVARO_PLUGIN_DIR}/resources/${P_RESOURCES}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${rsrc})
  add_custom_target(${target}_resources DEPENDS ${stamp})
  add_dependencies(${target} ${target}_resources)
endfunction()

# dovaro_add_test(<target> SOURCES ... LIBS ...): a GoogleTest executable.
function(dovaro_add_test target)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT T_SOURCES)
    return()
  endif()
  add_executable(${target} ${T_SOURCES})
  target_link_libraries(${target} PRIVATE ${T_LIBS} DovaroHost DovaroTestSupport GTest::gtest GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE
    DOVARO_SOURCE_DIR="${CMAKE_SOURCE_DIR}" DOVARO_PLUGIN_DIR="${DOVARO_PLUGIN_DIR}")
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${DOVARO_TEST_TIMEOUT} ENVIRONMENT "DOVARO_SOURCE_DIR=${CMAKE_SOURCE_DIR};DOVARO_HOME=${CMAKE_BINARY_DIR}/test-home")
endfunction()
