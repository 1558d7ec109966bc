# The wrapper types are described once (*.zkd) and generated: C++ for the extension modules and
# C# for the interop assemblies. Generated sources live in the build tree only.
# A tree for a further Python version compiles the full tree's generated sources.
if("generated" IN_LIST ZELKOR_SHARED_PARTS)
  set(ZELKOR_GENERATED "${ZELKOR_SHARED_TREE}/generated")
else()
  set(ZELKOR_GENERATED "${CMAKE_BINARY_DIR}/generated")
endif()
set(ZELKOR_GENERATED_CPP "${ZELKOR_GENERATED}/cpp")
set(ZELKOR_GENERATED_CS "${ZELKOR_GENERATED}/cs")
set(_zk_wrapgen "${PROJECT_SOURCE_DIR}/tools/wrapgen/wrapgen.py")
# The generators' stages live in modules beside them; a change to any of them regenerates.
file(GLOB _zk_generator_modules CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tools/wrapgen/*.py")

file(GLOB_RECURSE ZELKOR_DESCRIPTIONS CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}"
  "${PROJECT_SOURCE_DIR}/api/*.zkd" "${PROJECT_SOURCE_DIR}/bytepipe/*.zkd")
# The element table of the generic wrappers is read by the generic generator, not as types.
list(FILTER ZELKOR_DESCRIPTIONS EXCLUDE REGEX "^api/generic/")
list(SORT ZELKOR_DESCRIPTIONS)

# The root module and its namespace modules, whose tables the generator writes; a test build adds
# the scratch module and its descriptions (tests/scratch/), which the root publishes on request.
set(_zk_modules --modules "${PROJECT_SOURCE_DIR}/api/zeduva/modules.list")
set(_zk_module_lists "${PROJECT_SOURCE_DIR}/api/zeduva/modules.list")
if(ZELKOR_TESTS)
  file(GLOB _zk_scratch CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/tests/scratch/*.zkd")
  list(SORT _zk_scratch)
  list(APPEND ZELKOR_DESCRIPTIONS ${_zk_scratch})
  list(APPEND _zk_modules --modules "${PROJECT_SOURCE_DIR}/tests/scratch/modules.list")
  list(APPEND _zk_module_lists "${PROJECT_SOURCE_DIR}/tests/scratch/modules.list")
endif()
# One unit holds every module's tables, one instantiates every member shape.
set(ZELKOR_GENERATED_ZEDUVA "${ZELKOR_GENERATED_CPP}/modules/tables.cpp")
foreach(_unit RANGE 3)
  list(APPEND ZELKOR_GENERATED_ZEDUVA "${ZELKOR_GENERATED_CPP}/modules/shapes_${_unit}.cpp")
endforeach()
set(ZELKOR_GENERATED_BYTEPIPE)
set(_zk_outputs ${ZELKOR_GENERATED_ZEDUVA})
set(_zk_inputs)
foreach(_d IN LISTS ZELKOR_DESCRIPTIONS)
  string(REGEX REPLACE "\\.zkd$" "" _stem "${_d}")
  set(_cpp "${ZELKOR_GENERATED_CPP}/${_stem}.cpp")
  list(APPEND _zk_outputs "${_cpp}" "${ZELKOR_GENERATED_CPP}/${_stem}.h")
  list(APPEND _zk_inputs "${PROJECT_SOURCE_DIR}/${_d}")
  if(_d MATCHES "^bytepipe/")
    list(APPEND ZELKOR_GENERATED_BYTEPIPE "${_cpp}")
  else()
    list(APPEND ZELKOR_GENERATED_ZEDUVA "${_cpp}")
  endif()
endforeach()

# The generic wrappers, one instantiation per element type of the element table.
set(_zk_genericgen "${PROJECT_SOURCE_DIR}/tools/wrapgen/genericgen.py")
set(_zk_elements "${PROJECT_SOURCE_DIR}/api/generic/elements.zkd")
set(_zk_generic_sources "${ZELKOR_GENERATED_CPP}/generic/generic_types.cpp")
foreach(_unit RANGE 7)
  list(APPEND _zk_generic_sources "${ZELKOR_GENERATED_CPP}/generic/generic_types_${_unit}.cpp")
endforeach()
list(APPEND ZELKOR_GENERATED_ZEDUVA ${_zk_generic_sources})
list(APPEND _zk_outputs ${_zk_generic_sources} "${ZELKOR_GENERATED_CPP}/generic/generic_types.h")

set(ZELKOR_GENERATED_STAMP "${ZELKOR_GENERATED}/wrapgen.stamp")
if("generated" IN_LIST ZELKOR_SHARED_PARTS)
  foreach(_out IN LISTS _zk_outputs)
    if(NOT EXISTS "${_out}")
      message(FATAL_ERROR "${_out} is missing: build ${ZELKOR_SHARED_TREE} first")
    endif()
  endforeach()
  add_custom_target(zk_wrapgen)
  return()
endif()
add_custom_command(
  OUTPUT ${_zk_outputs} "${ZELKOR_GENERATED_STAMP}"
  COMMAND "${ZELKOR_GENERATOR_PYTHON}" "${_zk_wrapgen}" --root "${PROJECT_SOURCE_DIR}"
          --cpp-out "${ZELKOR_GENERATED_CPP}" --cs-out "${ZELKOR_GENERATED_CS}"
          ${_zk_modules} --elements "${_zk_elements}" ${_zk_inputs}
  COMMAND "${ZELKOR_GENERATOR_PYTHON}" "${_zk_genericgen}" --root "${PROJECT_SOURCE_DIR}" --table "${_zk_elements}"
          --cpp-out "${ZELKOR_GENERATED_CPP}" --cs-out "${ZELKOR_GENERATED_CS}/zeduva_generic" ${_zk_inputs}
  COMMAND "${CMAKE_COMMAND}" -E touch "${ZELKOR_GENERATED_STAMP}"
  DEPENDS ${_zk_generator_modules} ${_zk_module_lists} ${_zk_inputs} "${_zk_elements}"
  COMMENT "Generating the wrapper types"
  VERBATIM)
add_custom_target(zk_wrapgen DEPENDS "${ZELKOR_GENERATED_STAMP}")
