# Helpers that give every library, program and test the same base: Qt, warnings,
# the include root and a shared precompiled header.

add_library(kelvana_base INTERFACE)
target_include_directories(kelvana_base INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
target_link_libraries(kelvana_base INTERFACE Qt6::Core Qt6::Gui Qt6::Widgets)
target_compile_definitions(kelvana_base INTERFACE
  QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER KELVANA_VERSION="${PROJECT_VERSION}")

# One precompiled header for libraries and programs, one for tests (with GoogleTest).
add_library(kelvana_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch_dummy.cpp)
target_link_libraries(kelvana_pch PUBLIC kelvana_base)
target_precompile_headers(kelvana_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch.h)

add_library(kelvana_pch_test OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch_dummy.cpp)
target_link_libraries(kelvana_pch_test PUBLIC kelvana_base GTest::gtest GTest::gmock)
target_precompile_headers(kelvana_pch_test PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch_test.h)

# kelvana_library(name SOURCES ... [LINKS ...]): one static library per directory.
# LINKS are public, so users of a library get what its headers need.
function(kelvana_library name)
  cmake_parse_arguments(K "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${K_SOURCES})
  target_link_libraries(${name} PUBLIC kelvana_base ${K_LINKS})
  target_precompile_headers(${name} REUSE_FROM kelvana_pch)
endfunction()

# kelvana_program(name SOURCES ... [LINKS ...]): a program of the suite.
function(kelvana_program name)
  cmake_parse_arguments(K "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${K_SOURCES})
  target_link_libraries(${name} PRIVATE kelvana_base ${K_LINKS})
  target_precompile_headers(${name} REUSE_FROM kelvana_pch)
endfunction()

# kelvana_test(name SOURCES ... [LINKS ...]): one GoogleTest executable, run by CTest
# on Qt's offscreen platform with the shared test main (fresh home folder per test).
function(kelvana_test name)
  cmake_parse_arguments(K "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${K_SOURCES})
  target_link_libraries(${name} PRIVATE kelvana_base kelvana_testing ${K_LINKS})
  target_precompile_headers(${name} REUSE_FROM kelvana_pch_test)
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
  target_precompile_headers(${name} REUSE_FROM kelvana_pch)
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
