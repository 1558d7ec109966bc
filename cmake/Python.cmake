# Python extension modules: built against the interpreter given by ZELKOR_PYTHON, not linked to
# libpython, named with the interpreter's own extension suffix.
execute_process(
  COMMAND "${ZELKOR_PYTHON}" -c "import sysconfig; print(sysconfig.get_paths()['include']); print(sysconfig.get_config_var('EXT_SUFFIX'))"
  OUTPUT_VARIABLE _zk_py_out RESULT_VARIABLE _zk_py_rc OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT _zk_py_rc EQUAL 0)
  message(FATAL_ERROR "cannot query ${ZELKOR_PYTHON}")
endif()
string(REPLACE "\n" ";" _zk_py_out "${_zk_py_out}")
list(GET _zk_py_out 0 ZELKOR_PYTHON_INCLUDE)
list(GET _zk_py_out 1 ZELKOR_PYTHON_EXT_SUFFIX)
if(NOT EXISTS "${ZELKOR_PYTHON_INCLUDE}/Python.h")
  message(FATAL_ERROR "Python.h not found in ${ZELKOR_PYTHON_INCLUDE}: install the interpreter's development package")
endif()

add_library(zelkor_python_headers INTERFACE)
target_include_directories(zelkor_python_headers SYSTEM INTERFACE "${ZELKOR_PYTHON_INCLUDE}")

# What an older interpreter's API lacks, put in front of every source built against the headers.
set(ZELKOR_PYTHON_COMPAT "${PROJECT_SOURCE_DIR}/runtime/python_compat.h")

# zelkor_python_module(<target> <module leaf name> <output directory> <sources>...)
# Every module binds its own symbols first (-Bsymbolic), so that two extensions carrying the same
# framework symbols never call into each other, whatever flags the interpreter loads them with.
function(zelkor_python_module target leaf outdir)
  add_library(${target} MODULE ${ARGN})
  target_link_libraries(${target} PRIVATE zelkor_python_headers)
  target_compile_options(${target} PRIVATE -include "${ZELKOR_PYTHON_COMPAT}")
  target_link_options(${target} PRIVATE -Wl,-Bsymbolic -Wl,--no-undefined-version)
  set_target_properties(${target} PROPERTIES
    PREFIX "" OUTPUT_NAME "${leaf}" SUFFIX "${ZELKOR_PYTHON_EXT_SUFFIX}"
    LIBRARY_OUTPUT_DIRECTORY "${outdir}")
endfunction()
