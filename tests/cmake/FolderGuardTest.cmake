# The folder guard on small made-up trees. Each case makes a tree and runs the guard on it in a
# cmake of its own (a guard that fails ends its run), then checks that it fails exactly when some
# folder is unknown and that it names those folders and no other.
#   cmake -D GUARD=<FolderGuard.cmake> -D WORK=<scratch folder> -P FolderGuardTest.cmake
cmake_minimum_required(VERSION 3.25)

# A case: what it shows | files made | known folders | folders named ("" for a tree let through)
set(cases
  "every folder known|a/x.cpp,a/b/y.h,z.cpp|a,a/b,.|"
  "a folder with only a header|a/x.cpp,stray/y.h|a|stray"
  "a sub-folder of a known folder|a/x.cpp,a/deeper/y.cpp|a|a/deeper"
  "files that are no sources|a/x.cpp,data/p.py,data/q.tarvo|a|"
  "a source at the root|a/x.cpp,z.cpp|a|."
  "two unknown folders, each named once|a/x.cpp,b/1.cpp,b/2.cpp,c/3.h|a|b,c")

set(root ${WORK}/tree)
set(failures 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 what)
  list(GET fields 1 files)
  list(GET fields 2 known)
  list(LENGTH fields count)
  set(named)
  if(count GREATER 3)
    list(GET fields 3 named)
  endif()
  string(REPLACE "," ";" files "${files}")
  string(REPLACE "," ";" known "${known}")
  string(REPLACE "," ";" named "${named}")

  file(REMOVE_RECURSE ${root})
  foreach(f IN LISTS files)
    file(WRITE ${root}/${f} "")
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -D ROOT=${root} "-DKNOWN=${known}" -P ${GUARD}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)

  # The folders the guard named: one to a line, each as its path under the root.
  string(REGEX MATCHALL "[ \t]${root}[^ \t\r\n]*" lines "${out}")
  set(found)
  foreach(line IN LISTS lines)
    string(STRIP "${line}" path)
    file(RELATIVE_PATH folder ${root} ${path})
    if(folder STREQUAL "")
      set(folder .)
    endif()
    list(APPEND found ${folder})
  endforeach()
  list(SORT found)
  list(SORT named)

  if(named AND rc EQUAL 0)
    message(SEND_ERROR "${what}: the guard let the tree through")
  elseif(NOT named AND NOT rc EQUAL 0)
    message(SEND_ERROR "${what}: the guard failed:\n${out}")
  elseif(NOT "${found}" STREQUAL "${named}")
    message(SEND_ERROR "${what}: the guard named [${found}] instead of [${named}]:\n${out}")
  endif()
endforeach()
file(REMOVE_RECURSE ${root})
