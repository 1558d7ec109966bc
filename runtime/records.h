// The managed-side records live in contracts/records.h; this name is kept for the files that
// still include it from here (runtime/wrapper_types.h).
#pragma once

#include "../contracts/records.h"
