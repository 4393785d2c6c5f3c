#include "BaseUI/BaseUIDefine.h"

// Makes sure the constants are initialised in the library itself when it loads.
namespace {
[[maybe_unused]] const int s_listBoxTotal = LIST_BOX_ITEM_TOTAL;
}
