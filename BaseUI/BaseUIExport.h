#pragma once
// The export marks under their earlier name, for applications that include it; the library's own
// headers include the generated baseui_export.h.
#include "baseui_export.h"
