# cmake -DPROGRAM=<file> -DALLOWED="libc.so.6;..." -P CheckSharedLibraries.cmake
# Fails when the program needs a shared library beyond those allowed: each one costs the
# program's start the loader's mapping and relocation of it.
cmake_policy(SET CMP0057 NEW)
execute_process(COMMAND readelf --dynamic ${PROGRAM} OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "readelf could not read ${PROGRAM}")
endif()
string(REGEX MATCHALL "Shared library: \\[[^]]+\\]" needed "${dynamic}")
set(extra)
foreach(entry ${needed})
  string(REGEX REPLACE "Shared library: \\[([^]]+)\\]" "\\1" library "${entry}")
  if(NOT library IN_LIST ALLOWED)
    list(APPEND extra ${library})
  endif()
endforeach()
if(extra)
  message(FATAL_ERROR "${PROGRAM} loads ${extra} at start; link it in (see cmake/SystemLibraries.cmake)")
endif()
