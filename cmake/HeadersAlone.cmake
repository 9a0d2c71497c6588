# Every header of src/ compiles on its own: one translation unit for each, holding nothing but its
# include, compiled with its layer's include folders and definitions and without the precompiled
# headers of the sources, which would otherwise bring it what it forgets to include. The
# file-by-file build proves the same of each source; a header is only ever compiled inside a
# source, after whatever that source included first.
#
# Such a unit is mostly the parsing of Qt's headers (4 s for <QDialog> alone under the sanitizers,
# against a few hundredths for most of our own), so a header is compiled over a precompiled copy of
# one Qt header that its own includes name, as written in it and in the headers of ours it
# includes: the first of TARVO_HEADERS_ALONE_SHARED that they name. The header would parse that one
# anyway, so it sees nothing it does not include itself, and one that forgets an include still
# fails; the one thing the shared copy could hide, a name used before the line that includes it, is
# a fault of the header of ours that uses it first, whose own unit has no such copy to lean on
# (.ci/README.md has the times).
#
# tarvo_layer_sources records each layer's headers; tarvo_add_headers_alone() then adds one object
# library for each layer and shared header (tarvo_headers_alone_<layer>[_over_<shared header>]) and the
# target tarvo_headers_alone over them. The file-by-file build (make test's, CI's) builds it with
# everything; a batched build only on request (cmake --build build --target tarvo_headers_alone).
set(TARVO_HEADERS_ALONE_SHARED QDialog QWidget QObject QString)

# The headers of the system that a header of ours (a path under <folder>) includes, itself or
# through the headers of ours it includes, as written (none of ours includes one under a
# condition the compiler could skip).
function(tarvo_system_includes_of folder header out)
  get_property(known GLOBAL PROPERTY TARVO_SYSTEM_INCLUDES_OF_${folder}/${header} SET)
  if(known)
    get_property(found GLOBAL PROPERTY TARVO_SYSTEM_INCLUDES_OF_${folder}/${header})
    set(${out} ${found} PARENT_SCOPE)
    return()
  endif()
  set_property(GLOBAL PROPERTY TARVO_SYSTEM_INCLUDES_OF_${folder}/${header} "") # a loop of includes ends here
  set(found)
  file(STRINGS ${folder}/${header} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "<([^>]+)>")
      list(APPEND found ${CMAKE_MATCH_1})
    elseif(line MATCHES "\"([^\"]+)\"" AND EXISTS ${folder}/${CMAKE_MATCH_1})
      tarvo_system_includes_of(${folder} ${CMAKE_MATCH_1} inner)
      list(APPEND found ${inner})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES found)
  set_property(GLOBAL PROPERTY TARVO_SYSTEM_INCLUDES_OF_${folder}/${header} "${found}")
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# tarvo_headers_alone_of(<name> <layer> <folder> <header>...): object libraries that compile each
# header (a path under <folder>, as the layer's users include it) alone with the layer's include
# folders and definitions, <name> for those that name no shared header and <name>_over_<shared> for
# the others; their names in <name>_TARGETS.
function(tarvo_headers_alone_of name layer folder)
  set(groups)
  foreach(header IN LISTS ARGN)
    set(unit ${CMAKE_BINARY_DIR}/headers_alone/${header}.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${header}\"\n" @ONLY)
    tarvo_system_includes_of(${folder} ${header} included)
    set(group NONE)
    foreach(shared IN LISTS TARVO_HEADERS_ALONE_SHARED)
      if(shared IN_LIST included)
        set(group ${shared})
        break()
      endif()
    endforeach()
    list(APPEND groups ${group})
    list(APPEND units_${group} ${unit})
  endforeach()
  list(REMOVE_DUPLICATES groups)
  set(targets)
  foreach(group IN LISTS groups)
    if(group STREQUAL "NONE")
      set(target ${name})
    else()
      set(target ${name}_over_${group})
    endif()
    add_library(${target} OBJECT ${units_${group}})
    # What the layer's users compile with (its include folders, definitions and warnings, and
    # those of what it links), without waiting for the layer to be built as linking it would.
    target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:${layer},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target} PRIVATE $<TARGET_PROPERTY:${layer},INTERFACE_COMPILE_DEFINITIONS>)
    target_compile_options(${target} PRIVATE $<TARGET_PROPERTY:${layer},INTERFACE_COMPILE_OPTIONS>)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF UNITY_BUILD OFF
                                               EXCLUDE_FROM_ALL ON)
    if(group STREQUAL "NONE")
      set_target_properties(${target} PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
    else()
      target_precompile_headers(${target} PRIVATE <${group}>)
    endif()
    list(APPEND targets ${target})
  endforeach()
  set(${name}_TARGETS ${targets} PARENT_SCOPE)
endfunction()

function(tarvo_add_headers_alone)
  set(all)
  get_property(layers GLOBAL PROPERTY TARVO_LAYERS_WITH_HEADERS)
  list(REMOVE_DUPLICATES layers)
  foreach(layer IN LISTS layers)
    get_property(headers GLOBAL PROPERTY TARVO_LAYER_HEADERS_${layer})
    tarvo_headers_alone_of(tarvo_headers_alone_${layer} ${layer} ${CMAKE_SOURCE_DIR}/src ${headers})
    list(APPEND all ${tarvo_headers_alone_${layer}_TARGETS})
  endforeach()
  if(CMAKE_UNITY_BUILD)
    add_custom_target(tarvo_headers_alone)
  else()
    add_custom_target(tarvo_headers_alone ALL)
  endif()
  add_dependencies(tarvo_headers_alone ${all})
endfunction()
