# The system's libraries that the app links, each as an interface target (pw_icu, pw_jpeg,
# pw_png, pw_openssl): shared, as usual, except in a program that sets PW_STATIC_SYSTEM_LIBS on itself,
# which gets the static archives where the system has them. The app executable does: every
# shared library costs its start-up the loader's mapping and relocation of it.
find_package(ICU REQUIRED COMPONENTS uc i18n data GLOBAL)
find_package(JPEG REQUIRED GLOBAL)
find_package(PNG REQUIRED GLOBAL)
find_package(ZLIB REQUIRED GLOBAL)
find_package(OpenSSL REQUIRED GLOBAL)
find_package(Threads REQUIRED)

set(pw_static_wanted "$<BOOL:$<TARGET_PROPERTY:PW_STATIC_SYSTEM_LIBS>>")

# pw_system_library(name SHARED targets... ARCHIVES archive-names...)
# The archives are linked in place of the shared targets only when all of them are found.
function(pw_system_library name)
  cmake_parse_arguments(ARG "" "" "SHARED;ARCHIVES" ${ARGN})
  set(archives)
  foreach(archive ${ARG_ARCHIVES})
    find_library(PW_ARCHIVE_${archive} NAMES lib${archive}.a)
    if(NOT PW_ARCHIVE_${archive})
      set(archives)
      break()
    endif()
    list(APPEND archives ${PW_ARCHIVE_${archive}})
  endforeach()
  add_library(${name} INTERFACE)
  foreach(target ${ARG_SHARED})
    target_include_directories(${name} INTERFACE $<TARGET_PROPERTY:${target},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  if(archives)
    foreach(target ${ARG_SHARED})
      target_link_libraries(${name} INTERFACE "$<$<NOT:${pw_static_wanted}>:${target}>")
    endforeach()
    foreach(archive ${archives})
      target_link_libraries(${name} INTERFACE "$<${pw_static_wanted}:${archive}>")
    endforeach()
  else()
    target_link_libraries(${name} INTERFACE ${ARG_SHARED})
  endif()
endfunction()

# In the order a static link needs them: each before what it uses.
pw_system_library(pw_icu SHARED ICU::i18n ICU::uc ARCHIVES icui18n icuuc icudata)
pw_system_library(pw_zlib SHARED ZLIB::ZLIB ARCHIVES z)
pw_system_library(pw_jpeg SHARED JPEG::JPEG ARCHIVES jpeg)
pw_system_library(pw_png SHARED PNG::PNG ARCHIVES png16)
target_link_libraries(pw_png INTERFACE pw_zlib)
# libcurl, loaded when first used, brings the shared OpenSSL with it: the program's own copy
# never meets libcurl's objects (platform/net/CurlLibrary.cpp).
pw_system_library(pw_openssl SHARED OpenSSL::SSL OpenSSL::Crypto ARCHIVES ssl crypto)
target_link_libraries(pw_openssl INTERFACE ${CMAKE_DL_LIBS} Threads::Threads)
