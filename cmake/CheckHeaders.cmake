# check-headers: compiles every header of ours on its own, without the precompiled header, so a
# header that misses an include of its own (or that nothing includes yet) fails here. Not part
# of `all`; `make check-headers` runs it.
set(pw_header_roots app platform presenter server tools tests/support)
set(pw_header_sources)
foreach(root ${pw_header_roots})
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${root}/*.h)
  # The parts of Observable.h, included by it only.
  list(FILTER headers EXCLUDE REGEX "^platform/rx/detail/")
  foreach(header ${headers})
    string(MAKE_C_IDENTIFIER ${header} stem)
    set(source ${CMAKE_BINARY_DIR}/check-headers/${stem}.cpp)
    # Written only when new, so a reconfigure rebuilds nothing.
    if(NOT EXISTS ${source})
      file(WRITE ${source} "#include \"${header}\"\n")
    endif()
    list(APPEND pw_header_sources ${source})
  endforeach()
endforeach()

add_library(pw_check_headers OBJECT EXCLUDE_FROM_ALL ${pw_header_sources})
target_include_directories(pw_check_headers PRIVATE ${PROJECT_SOURCE_DIR})
# Parsing is what is checked: no optimisation, no debug information.
target_compile_options(pw_check_headers PRIVATE -O0 -g0)
# Only the outside packages' usage requirements: linking a library of ours would build it first.
find_package(GTest QUIET)
find_package(nlohmann_json 3 QUIET)
foreach(dependency GTest::gmock nlohmann_json::nlohmann_json PkgConfig::HTTPLIB)
  if(TARGET ${dependency})
    target_link_libraries(pw_check_headers PRIVATE ${dependency})
  endif()
endforeach()
add_custom_target(check-headers)
add_dependencies(check-headers pw_check_headers)
