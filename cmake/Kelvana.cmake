# Helpers that give every library, program and test the same base: Qt, warnings,
# the include root, a shared precompiled header, the meta-object compiler where a class
# needs it, and unity builds.

option(KELVANA_UNITY "Compile the sources of a target in batches (unity build)" ON)
set(KELVANA_UNITY_BATCH 6 CACHE STRING "Sources per unity batch")
if(KELVANA_UNITY)
  # A unity batch includes its sources like headers, so GCC would take a .cpp file's own
  # file-local types for a header's; the build without unity keeps the real check.
  add_compile_options(-Wno-subobject-linkage)
endif()

add_library(kelvana_base INTERFACE)
target_include_directories(kelvana_base INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
target_link_libraries(kelvana_base INTERFACE Qt6::Core Qt6::Gui Qt6::Widgets)
target_compile_definitions(kelvana_base INTERFACE
  QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER KELVANA_VERSION="${PROJECT_VERSION}")

# Three precompiled headers, each built once and reused: Qt Core for code without windows,
# Qt Widgets for windows and programs, and the test headers with GoogleTest and the harness.
function(kelvana_pch name header)
  add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch_dummy.cpp)
  target_link_libraries(${name} PUBLIC kelvana_base ${ARGN})
  target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/${header})
endfunction()
kelvana_pch(kelvana_pch pch.h)
kelvana_pch(kelvana_pch_widgets pch_widgets.h)
kelvana_pch(kelvana_pch_test pch_test.h GTest::gtest GTest::gmock)
# Test code is compiled for debugging rather than speed: it compiles a third faster, and the
# code under test keeps the build type's optimisation. Its precompiled header must match.
set(KELVANA_TEST_OPTIMIZE $<$<NOT:$<CONFIG:Debug>>:-Og>)
target_compile_options(kelvana_pch_test PRIVATE ${KELVANA_TEST_OPTIMIZE})
# The test header holds the project's own headers by absolute path: a cached copy made in
# another clone would name that clone's files, so it is always compiled here.
set_target_properties(kelvana_pch_test PROPERTIES CXX_COMPILER_LAUNCHER "")

# Reads the target's sources and the headers beside them once: sets <prefix>_MOC when one
# declares a Q_OBJECT class and <prefix>_WIDGETS when one includes a Qt Widgets header.
function(kelvana_scan_sources prefix)
  set(moc OFF)
  set(widgets OFF)
  foreach(src ${ARGN})
    get_filename_component(path ${src} ABSOLUTE)
    get_filename_component(dir ${path} DIRECTORY)
    get_filename_component(stem ${path} NAME_WE)
    foreach(file ${path} ${dir}/${stem}.h)
      if(EXISTS ${file})
        file(READ ${file} text)
        if(text MATCHES "Q_OBJECT")
          set(moc ON)
        endif()
        if(text MATCHES "#include <Q(Widget|Dialog|Label|LineEdit|PushButton|ToolButton|MainWindow|Application)>")
          set(widgets ON)
        endif()
      endif()
    endforeach()
  endforeach()
  set(${prefix}_MOC ${moc} PARENT_SCOPE)
  set(${prefix}_WIDGETS ${widgets} PARENT_SCOPE)
endfunction()

# Common settings of a Kelvana target: moc only where needed, a unity build and the
# precompiled header that fits (pch: test, or empty to choose by the sources).
function(kelvana_target_setup name pch)
  get_target_property(sources ${name} SOURCES)
  kelvana_scan_sources(scan ${sources})
  set_target_properties(${name} PROPERTIES
    AUTOMOC ${scan_MOC}
    UNITY_BUILD ${KELVANA_UNITY}
    UNITY_BUILD_BATCH_SIZE ${KELVANA_UNITY_BATCH})
  if(pch STREQUAL "test")
    target_precompile_headers(${name} REUSE_FROM kelvana_pch_test)
    target_compile_options(${name} PRIVATE ${KELVANA_TEST_OPTIMIZE})
  elseif(scan_WIDGETS)
    target_precompile_headers(${name} REUSE_FROM kelvana_pch_widgets)
  else()
    target_precompile_headers(${name} REUSE_FROM kelvana_pch)
  endif()
endfunction()

# kelvana_library(name SOURCES ... [LINKS ...]): one static library per directory.
# LINKS are public, so users of a library get what its headers need.
function(kelvana_library name)
  cmake_parse_arguments(K "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${K_SOURCES})
  target_link_libraries(${name} PUBLIC kelvana_base ${K_LINKS})
  kelvana_target_setup(${name} "")
endfunction()

# kelvana_program(name SOURCES ... [LINKS ...]): a program of the suite.
function(kelvana_program name)
  cmake_parse_arguments(K "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${K_SOURCES})
  target_link_libraries(${name} PRIVATE kelvana_base ${K_LINKS})
  kelvana_target_setup(${name} "")
endfunction()

# kelvana_test(name SOURCES ... [LINKS ...]): one GoogleTest executable, run by CTest
# on Qt's offscreen platform with the shared test main (fresh home folder per test).
function(kelvana_test name)
  cmake_parse_arguments(K "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${K_SOURCES})
  target_link_libraries(${name} PRIVATE kelvana_base kelvana_testing ${K_LINKS})
  kelvana_target_setup(${name} test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KELVANA_BUILD_DIR=${PROJECT_BINARY_DIR}"
    TIMEOUT 600)
endfunction()

# kelvana_bench(name SOURCES ... [LINKS ...]): a Google Benchmark program, never a test.
function(kelvana_bench name)
  cmake_parse_arguments(K "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${K_SOURCES})
  target_link_libraries(${name} PRIVATE kelvana_base benchmark::benchmark ${K_LINKS})
  kelvana_target_setup(${name} "")
  set_property(GLOBAL APPEND PROPERTY KELVANA_BENCHES ${name})
endfunction()

# Adds every direct subfolder of dir that has a CMakeLists.txt, in name order.
function(kelvana_add_subdirectories dir)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}/${dir} ${PROJECT_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(EXISTS ${PROJECT_SOURCE_DIR}/${dir}/${child}/CMakeLists.txt)
      add_subdirectory(${PROJECT_SOURCE_DIR}/${dir}/${child} ${PROJECT_BINARY_DIR}/${dir}/${child})
    endif()
  endforeach()
endfunction()
