# The system's libraries that our code links, each as an interface target (pw_icu, pw_jpeg,
# pw_png, pw_zlib, pw_openssl). Those that read what a server sends (OpenSSL, libpng, libjpeg,
# zlib) are always the system's shared ones, so that its security updates reach every program,
# and there is one OpenSSL in a process, the one libcurl loads too. No wire format or image
# passes through ICU: a program that sets PW_STATIC_SYSTEM_LIBS on itself (the app) links its
# static archives where the system has them, which spares its start the mapping and relocation
# of 30 MB of libraries.
find_package(ICU REQUIRED COMPONENTS uc i18n data GLOBAL)
find_package(JPEG REQUIRED GLOBAL)
find_package(PNG REQUIRED GLOBAL)
find_package(ZLIB REQUIRED GLOBAL)
find_package(OpenSSL REQUIRED GLOBAL)
find_package(Threads REQUIRED)

set(pw_static_wanted "$<BOOL:$<TARGET_PROPERTY:PW_STATIC_SYSTEM_LIBS>>")

# ICU: the shared targets, or the archives (each before what it uses) where all of them are found.
set(pw_icu_archives)
foreach(archive icui18n icuuc icudata)
  find_library(PW_ARCHIVE_${archive} NAMES lib${archive}.a)
  if(NOT PW_ARCHIVE_${archive})
    set(pw_icu_archives)
    break()
  endif()
  list(APPEND pw_icu_archives ${PW_ARCHIVE_${archive}})
endforeach()
add_library(pw_icu INTERFACE)
if(pw_icu_archives)
  target_include_directories(pw_icu INTERFACE $<TARGET_PROPERTY:ICU::uc,INTERFACE_INCLUDE_DIRECTORIES>)
  target_link_libraries(pw_icu INTERFACE "$<$<NOT:${pw_static_wanted}>:ICU::i18n;ICU::uc>"
    "$<${pw_static_wanted}:${pw_icu_archives}>")
else()
  target_link_libraries(pw_icu INTERFACE ICU::i18n ICU::uc)
endif()

add_library(pw_zlib INTERFACE)
target_link_libraries(pw_zlib INTERFACE ZLIB::ZLIB)
add_library(pw_jpeg INTERFACE)
target_link_libraries(pw_jpeg INTERFACE JPEG::JPEG)
add_library(pw_png INTERFACE)
target_link_libraries(pw_png INTERFACE PNG::PNG pw_zlib)
add_library(pw_openssl INTERFACE)
target_link_libraries(pw_openssl INTERFACE OpenSSL::SSL OpenSSL::Crypto Threads::Threads)
