# Helpers that keep the CMake files short: a core module is one folder of
# sources compiled into one static library; a test area is one folder of
# GoogleTest sources compiled into one executable.

# Shared precompiled header for the Qt headers every module uses.
add_library(vex_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(vex_pch PUBLIC Qt6::Core Qt6::Sql)
target_precompile_headers(vex_pch PRIVATE
  <QString> <QStringList> <QByteArray> <QVariant> <QList> <QHash> <QMap>
  <QDir> <QFile> <QFileInfo> <QDateTime> <QSqlDatabase> <QSqlQuery> <QSqlError>
  <QSqlRecord> <memory> <vector> <string> <functional> <optional> <stdexcept>)

# vex_core_module(NAME dir DEPENDS a b ... LIBS x y ...)
function(vex_core_module name dir)
  cmake_parse_arguments(M "" "" "DEPENDS;LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  list(FILTER srcs INCLUDE REGEX "\\.cpp$")
  if(NOT srcs)
    # Folder not written yet: an empty interface keeps dependants linking.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE Qt6::Core Qt6::Sql ${M_DEPENDS} ${M_LIBS})
    return()
  endif()
  file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS ${dir}/*.h)
  add_library(${name} STATIC ${srcs} ${hdrs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Sql ${M_DEPENDS} ${M_LIBS})
  target_precompile_headers(${name} REUSE_FROM vex_pch)
endfunction()

# vex_test_area(NAME dir LIBS ...) -> executable test_NAME registered with ctest
function(vex_test_area name dir)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  if(NOT srcs)
    return()
  endif()
  add_executable(test_${name} ${srcs})
  set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(test_${name} PRIVATE ${T_LIBS} vex_testsupport GTest::gtest GTest::gmock)
  target_precompile_headers(test_${name} REUSE_FROM vex_pch)
  gtest_discover_tests(test_${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()
