# Unity batches: every library's files (the platform, the app, the server, the presenter) and each
# test program's compile in batches of files of one folder (a feature of app/Modules, a top folder
# of app/, a library, a test program), so the templates they share (the JSON library, shared
# pointers, streams) are instantiated and compiled once a batch instead of once a file. Every file
# of a folder may therefore share a unit with any other: file-local names (helpers in an unnamed
# namespace, file-scope constants and aliases) must differ within a folder. `make check-headers`
# still compiles every file on its own.
option(PW_UNITY_BUILD "Compile the libraries and the tests in batches of files" ON)
set(PW_UNITY_BATCH_SIZE 64 CACHE STRING "Files in one unity batch, at most")

# pw_unity_batches(target): the target's .cpp files in batches of at most PW_UNITY_BATCH_SIZE,
# each batch from one folder, the folder's files spread evenly over its batches.
function(pw_unity_batches target)
  if(NOT PW_UNITY_BUILD)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(folders)
  foreach(source ${sources})
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
    if(relative MATCHES "^app/")
      # app/Modules/<Feature>, or app/<Folder>.
      string(REGEX MATCH "^app/(Modules/[^/]+|[^/]+)/" folder ${relative})
      string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_1}" folder)
    else()
      set(folder files)
    endif()
    if(NOT folder)
      continue()
    endif()
    list(APPEND folders ${folder})
    list(APPEND files_${folder} ${path})
  endforeach()
  if(NOT folders)
    return()
  endif()
  list(REMOVE_DUPLICATES folders)
  foreach(folder ${folders})
    list(SORT files_${folder})
    list(LENGTH files_${folder} count)
    if(count LESS 2)
      continue()
    endif()
    math(EXPR batches "(${count} + ${PW_UNITY_BATCH_SIZE} - 1) / ${PW_UNITY_BATCH_SIZE}")
    math(EXPR size "(${count} + ${batches} - 1) / ${batches}")
    set(index 0)
    foreach(file ${files_${folder}})
      math(EXPR batch "${index} / ${size}")
      set_source_files_properties(${file} PROPERTIES UNITY_GROUP ${folder}_${batch})
      math(EXPR index "${index} + 1")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
