#pragma once

#include <Python.h>

// Builds zelkor.zeduva with its descriptor types and namespace sub-modules.
PyObject* wrpPy_mlit_148E3D00_zeduva();
