/*
 * Builds the row widget that fits the kind number of a settings record. The factory is reached
 * through one shared instance that has no fields, so a call depends only on its arguments. The
 * kind check and the factory list the same cases and must stay in step: a new kind needs a case in
 * both.
 */
#include "BaseUI/SettingItemManager.h"

#include "BaseUI/SettingBluetoothItem.h"
#include "BaseUI/SettingMenuItem.h"
#include "BaseUI/SettingRadioItem.h"
#include "AppLog.h"

CSettingItemManager* CSettingItemManager::GetInstance()
{
    static CSettingItemManager s_instance;
    return &s_instance;
}

bool CSettingItemManager::IsKnownType(int nType)
{
    switch (nType) {
    case SETTING_ITEM_KIND_NORMAL:
    case SETTING_ITEM_KIND_MENU:
    case SETTING_ITEM_KIND_RADIO:
    case SETTING_ITEM_KIND_BLUETOOTH:
    case SETTING_ITEM_KIND_BLUETOOTH_DEVICE_LIST:
        return true;
    default:
        return false;
    }
}

CSettingItem* CSettingItemManager::CreateItemByType(int nType, QWidget* parent, QWidgetPair& pair)
{
    switch (nType) {
    case SETTING_ITEM_KIND_NORMAL:
        return new CSettingItem(parent, pair, true);
    case SETTING_ITEM_KIND_MENU:
        return new CSettingMenuItem(parent, pair);
    case SETTING_ITEM_KIND_RADIO:
        return new CSettingRadioItem(parent, pair);
    case SETTING_ITEM_KIND_BLUETOOTH:
        return new CSettingBluetoothItem(parent, pair, true);
    case SETTING_ITEM_KIND_BLUETOOTH_DEVICE_LIST:
        return new CSettingBluetoothDeviceListItem(parent, pair);
    default:
        // Reached for instance by 3, a number between the radio and Bluetooth kinds that belongs
        // to no row. The caller has to test for null before using the result.
        HOST_LOG(Menu, Warning, "CSettingItemManager::CreateItemByType: no row of type %d (label \"%s\")", nType,
                 pair.strLabel.toUtf8().constData());
        return nullptr;
    }
}
