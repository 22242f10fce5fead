# Helpers that keep the CMake files short: a core module is one folder of
# sources compiled into one static library; a test area is one folder of
# GoogleTest sources compiled into one executable.

# Shared precompiled headers for the Qt headers every module uses: vex_pch_core
# with Qt Core only, vex_pch with Qt Sql on top for what reaches the store.
# A target reuses the one that matches what it links (vex_pch_de).
set(VEX_PCH_CORE <QString> <QStringList> <QByteArray> <QVariant> <QList> <QHash> <QMap>
  <QDir> <QFile> <QFileInfo> <QDateTime> <memory> <vector> <string> <functional> <optional> <stdexcept>)
add_library(vex_pch_core STATIC ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(vex_pch_core PUBLIC Qt6::Core)
target_precompile_headers(vex_pch_core PRIVATE ${VEX_PCH_CORE})
add_library(vex_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(vex_pch PUBLIC Qt6::Core Qt6::Sql)
target_precompile_headers(vex_pch PRIVATE ${VEX_PCH_CORE} <QSqlDatabase> <QSqlQuery> <QSqlError> <QSqlRecord>)

# vex_pch_de(OUT lib ...): vex_pch when Qt Sql comes with the libraries (Qt6::Sql
# itself, a core module that reaches the store, or a vex_ library that is no
# core module, such as the GUI's), vex_pch_core otherwise.
function(vex_pch_de out)
  set(pch vex_pch_core)
  foreach(lib ${ARGN})
    if(lib STREQUAL "Qt6::Sql")
      set(pch vex_pch)
    elseif(lib MATCHES "^vex_")
      get_target_property(p ${lib} VEX_PCH)
      if(NOT p STREQUAL "vex_pch_core")
        set(pch vex_pch)
      endif()
    endif()
  endforeach()
  set(${out} ${pch} PARENT_SCOPE)
endfunction()

# vex_core_module(NAME dir DEPENDS a b ... LIBS x y ...)
# DEPENDS names the core modules whose headers the folder includes, no more and
# no less (test_camadas holds the sources to it); LIBS the outside libraries
# it uses. Qt Core comes with every module, Qt Sql only through LIBS or DEPENDS.
function(vex_core_module name dir)
  cmake_parse_arguments(M "" "" "DEPENDS;LIBS" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY VEX_MODULOS_CORE ${name})
  vex_pch_de(pch ${M_DEPENDS} ${M_LIBS})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  list(FILTER srcs INCLUDE REGEX "\\.cpp$")
  if(NOT srcs)
    # Folder not written yet: an empty interface keeps dependants linking.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE Qt6::Core ${M_DEPENDS} ${M_LIBS})
  else()
    file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS ${dir}/*.h)
    add_library(${name} STATIC ${srcs} ${hdrs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC Qt6::Core ${M_DEPENDS} ${M_LIBS})
    target_precompile_headers(${name} REUSE_FROM ${pch})
  endif()
  set_target_properties(${name} PROPERTIES VEX_PASTA ${dir} VEX_DEPENDS "${M_DEPENDS}" VEX_PCH ${pch})
endfunction()

# vex_tabela_modulos(arquivo): writes the core modules as the include-rule test
# reads them, one per line: name, folder under src/, the modules of DEPENDS.
function(vex_tabela_modulos arquivo)
  get_property(modulos GLOBAL PROPERTY VEX_MODULOS_CORE)
  set(texto "")
  foreach(m ${modulos})
    get_target_property(pasta ${m} VEX_PASTA)
    get_target_property(deps ${m} VEX_DEPENDS)
    if(NOT deps)
      set(deps "")
    endif()
    list(JOIN deps " " deps)
    string(APPEND texto "${m} ${pasta} ${deps}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${arquivo} CONTENT "${texto}" @ONLY)
endfunction()

# vex_test_area(NAME dir LIBS ...) -> executable test_NAME registered with ctest.
# LIBS are what the area's tests use; every area gets the entry point and the
# source and program paths (vex_testsupport), nothing else.
function(vex_test_area name dir)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  if(NOT srcs)
    return()
  endif()
  vex_pch_de(pch ${T_LIBS})
  add_executable(test_${name} ${srcs})
  set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(test_${name} PRIVATE ${T_LIBS} vex_testsupport GTest::gtest GTest::gmock)
  target_precompile_headers(test_${name} REUSE_FROM ${pch})
  gtest_discover_tests(test_${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()
