# cmake -DPROGRAM=<file> [-DFORTIFIED=1] [-DCURL=<libcurl.so>] -P CheckProtections.cmake
# Fails unless the program keeps the platform's protections: position-independent, every symbol
# bound at load and the relocated data read-only after (full RELRO), stack protection, and with
# FORTIFIED glibc's checked calls. With CURL, also that there is one OpenSSL in the process: the
# system's shared one, none linked in, and the same one the libcurl that is loaded later needs.
function(readelf out)
  execute_process(COMMAND readelf -W ${ARGN} OUTPUT_VARIABLE text RESULT_VARIABLE failed ERROR_QUIET)
  if(failed)
    message(FATAL_ERROR "readelf ${ARGN} failed")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The sonames a file needs, in `out`.
function(needed file out)
  readelf(dynamic --dynamic ${file})
  string(REGEX MATCHALL "Shared library: \\[[^]]+\\]" entries "${dynamic}")
  list(TRANSFORM entries REPLACE "Shared library: \\[([^]]+)\\]" "\\1")
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()

set(faults)
readelf(header --file-header ${PROGRAM})
readelf(dynamic --dynamic ${PROGRAM})
readelf(segments --segments ${PROGRAM})
if(NOT header MATCHES "Type: +DYN" OR NOT dynamic MATCHES "\\(FLAGS_1\\)[^\n]* PIE")
  list(APPEND faults "is not position-independent (-pie)")
endif()
if(NOT dynamic MATCHES "\\(FLAGS\\)[^\n]* BIND_NOW" AND NOT dynamic MATCHES "\\(FLAGS_1\\)[^\n]* NOW")
  list(APPEND faults "binds symbols lazily (-z now)")
endif()
if(NOT segments MATCHES "GNU_RELRO")
  list(APPEND faults "has no read-only relocated data (-z relro)")
endif()
readelf(symbols --dyn-syms ${PROGRAM})
if(NOT symbols MATCHES " UND __stack_chk_fail")
  list(APPEND faults "has no stack protection (-fstack-protector-strong)")
endif()
if(FORTIFIED AND NOT symbols MATCHES " UND __[a-z0-9_]+_chk@")
  list(APPEND faults "calls none of glibc's checked functions (-D_FORTIFY_SOURCE=2)")
endif()

if(CURL)
  needed(${PROGRAM} libraries)
  list(FILTER libraries INCLUDE REGEX "^lib(ssl|crypto)\\.so")
  list(SORT libraries)
  needed(${CURL} curlLibraries)
  list(FILTER curlLibraries INCLUDE REGEX "^lib(ssl|crypto)\\.so")
  list(SORT curlLibraries)
  list(LENGTH libraries count)
  if(NOT count EQUAL 2)
    list(APPEND faults "needs the shared OpenSSL as libssl and libcrypto once each, not as [${libraries}]")
  elseif(NOT libraries STREQUAL curlLibraries)
    list(APPEND faults "needs OpenSSL as [${libraries}] and ${CURL} as [${curlLibraries}]: two copies")
  endif()
  # A copy linked in shows as OpenSSL's functions defined in the program itself.
  execute_process(COMMAND readelf -W --syms ${PROGRAM}
    COMMAND grep -E -m1 " [0-9]+ (OPENSSL_init_crypto|OPENSSL_init_ssl|SSL_CTX_new)$"
    OUTPUT_VARIABLE builtIn)
  if(builtIn)
    list(APPEND faults "has an OpenSSL of its own linked in, beside the shared one")
  endif()
endif()

if(faults)
  list(JOIN faults "; " text)
  message(FATAL_ERROR "${PROGRAM}: ${text}")
endif()
message(STATUS "${PROGRAM} keeps the platform's protections")
