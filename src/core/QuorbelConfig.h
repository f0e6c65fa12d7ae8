// The string routines, for the modules that include them under the
// configuration module's name.
#pragma once

#include "core/StringRoutines.h"
