# Every header of src/ compiles on its own: one translation unit for each, holding nothing but its
# include, compiled with its layer's include folders and definitions and without the precompiled
# headers, which would otherwise bring it what it forgets to include. The file-by-file build proves
# the same of each source; a header is only ever compiled inside a source, after whatever that
# source included first.
#
# tarvo_layer_sources records each layer's headers; tarvo_add_headers_alone() then adds one object
# library for each layer (tarvo_headers_alone_<layer>) and the target tarvo_headers_alone over them.
# The file-by-file build (make test's, CI's) builds it with everything; a batched build only on
# request (cmake --build build --target tarvo_headers_alone).
function(tarvo_add_headers_alone)
  set(all)
  get_property(layers GLOBAL PROPERTY TARVO_LAYERS_WITH_HEADERS)
  list(REMOVE_DUPLICATES layers)
  foreach(layer IN LISTS layers)
    get_property(headers GLOBAL PROPERTY TARVO_LAYER_HEADERS_${layer})
    set(units)
    foreach(header IN LISTS headers)
      set(unit ${CMAKE_BINARY_DIR}/headers_alone/${header}.cpp)
      file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${header}\"\n" @ONLY)
      list(APPEND units ${unit})
    endforeach()
    set(target tarvo_headers_alone_${layer})
    add_library(${target} OBJECT ${units})
    # What the layer's users compile with (its include folders, definitions and warnings, and
    # those of what it links), without waiting for the layer to be built as linking it would.
    target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:${layer},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target} PRIVATE $<TARGET_PROPERTY:${layer},INTERFACE_COMPILE_DEFINITIONS>)
    target_compile_options(${target} PRIVATE $<TARGET_PROPERTY:${layer},INTERFACE_COMPILE_OPTIONS>)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF UNITY_BUILD OFF
                                               DISABLE_PRECOMPILE_HEADERS ON EXCLUDE_FROM_ALL ON)
    list(APPEND all ${target})
  endforeach()
  if(CMAKE_UNITY_BUILD)
    add_custom_target(tarvo_headers_alone)
  else()
    add_custom_target(tarvo_headers_alone ALL)
  endif()
  add_dependencies(tarvo_headers_alone ${all})
endfunction()
