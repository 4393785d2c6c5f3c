#pragma once
// The row factory of settings pages: a row of the record's kind, owned by the caller.
#include "baseui_export.h"
#include "BaseUI/SettingItem.h"

class BASEUI_EXPORT CSettingItemManager
{
public:
    static CSettingItemManager* GetInstance();

    // The row for nType (SETTING_ITEM_KIND_*), or null for any other type.
    CSettingItem* CreateItemByType(int nType, QWidget* parent, QWidgetPair& pair);

    // Whether CreateItemByType makes a row for nType.
    static bool IsKnownType(int nType);

private:
    CSettingItemManager() = default;
};
