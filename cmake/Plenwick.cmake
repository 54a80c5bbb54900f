# Helpers shared by every layer's CMakeLists.txt.

# One precompiled header (cmake/precompiled/Precompiled.h: the standard library, the JSON
# library, streams and views) for the app library and the presenter, and the same with GoogleTest
# for every test (PrecompiledTests.h). Each is built once (pw_precompiled, pw_precompiled_tests)
# and reused. The platform layers and the server go without: their files are small, and loading
# a precompiled header costs more than parsing what they include. GCC accepts a header in files
# built at another optimisation level, so -O2 and -Og files could share one.
# Off by default: with unity batches the header is parsed once a batch anyway, and mapping its
# 120 MB into every batch cost more than it saved (a third more CPU time for the same files).
option(PW_PRECOMPILED_HEADER "Build the app, the presenter and the tests with precompiled headers" OFF)

function(pw_add_precompiled_headers)
  if(NOT PW_PRECOMPILED_HEADER)
    return()
  endif()
  # A header is used only where the macros it reads are set as when it was built: GoogleTest's
  # one macro (set by its CMake target on the tests) is set on every file instead.
  add_compile_definitions(GTEST_HAS_PTHREAD=1)
  add_library(pw_precompiled STATIC ${PROJECT_SOURCE_DIR}/cmake/precompiled/Precompiled.cpp)
  target_include_directories(pw_precompiled PRIVATE ${PROJECT_SOURCE_DIR})
  target_precompile_headers(pw_precompiled PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled/Precompiled.h)
  add_library(pw_precompiled_tests STATIC ${PROJECT_SOURCE_DIR}/cmake/precompiled/Precompiled.cpp)
  target_include_directories(pw_precompiled_tests PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(pw_precompiled_tests PRIVATE -Og)
  target_precompile_headers(pw_precompiled_tests PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled/PrecompiledTests.h)
  # A header holds the absolute paths of the checkout it was built in: one cached from another
  # checkout of the same sources would include that checkout's files. Each is built here.
  set_target_properties(pw_precompiled pw_precompiled_tests PROPERTIES CXX_COMPILER_LAUNCHER "")
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/Unity.cmake)

# The app's precompiled header on `target`.
function(pw_use_precompiled_header target)
  if(PW_PRECOMPILED_HEADER)
    target_precompile_headers(${target} REUSE_FROM pw_precompiled)
  endif()
endfunction()

# Tests and their support: the tests' precompiled header, and -Og in every build type (the Develop
# build's level), which compiles much faster than -O2 and still debugs well.
function(pw_test_build_options target)
  target_compile_options(${target} PRIVATE -Og)
  # A file included by a unity batch counts as a header to GCC, which then warns of a test whose
  # fixture lives in the file's unnamed namespace: a fault in a header only.
  if(PW_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  if(PW_PRECOMPILED_HEADER)
    target_precompile_headers(${target} REUSE_FROM pw_precompiled_tests)
  endif()
endfunction()

# pw_library(name SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
# A static library whose headers are included from the repository root
# ("platform/rx/Observable.h").
function(pw_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  pw_unity_batches(${name})
endfunction()

# pw_test(name SOURCES ... [DEPS ...] [LABELS ...])
# One GoogleTest binary, registered with CTest as one test.
function(pw_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} pw_test_support GTest::gmock GTest::gtest)
  pw_test_build_options(${name})
  pw_unity_batches(${name})
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()
