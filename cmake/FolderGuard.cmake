# The folder guard: every folder under a root that holds C++ sources (.cpp, .h) must be one the
# build knows, or its files would silently never be compiled. A folder added to the tree but to no
# list fails the configure with its name.
#
# tarvo_check_folders(<root> <what the lists are> <known folder>...)
#   Known folders are given relative to <root>; "." is the root itself.
#
# Also runs as a script, for its own test:
#   cmake -D ROOT=<folder> -D KNOWN=<a;b;...> -P FolderGuard.cmake
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

function(tarvo_check_folders root lists)
  set(known ${ARGN})
  if(CMAKE_SCRIPT_MODE_FILE)
    set(watch) # a script has no build to re-run
  else()
    set(watch CONFIGURE_DEPENDS) # a new source file re-runs the configure, and so the guard
  endif()
  file(GLOB_RECURSE sources ${watch} LIST_DIRECTORIES false RELATIVE ${root} ${root}/*.cpp ${root}/*.h)
  set(unknown)
  foreach(file IN LISTS sources)
    get_filename_component(folder ${file} DIRECTORY)
    if(folder STREQUAL "")
      set(folder .)
    endif()
    if(NOT folder IN_LIST known)
      list(APPEND unknown ${folder})
    endif()
  endforeach()
  if(unknown)
    list(REMOVE_DUPLICATES unknown)
    list(SORT unknown)
    list(TRANSFORM unknown PREPEND "${root}/")
    list(TRANSFORM unknown REPLACE "/\\.$" "") # the root itself
    list(JOIN unknown "\n  " names)
    message(FATAL_ERROR "These folders hold sources but are in none of ${lists}, so nothing in them "
                      "would be built:\n  ${names}\nAdd each to the list it belongs in.")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  tarvo_check_folders(${ROOT} "the given lists" ${KNOWN})
endif()
