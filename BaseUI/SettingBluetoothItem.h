#pragma once
// The Bluetooth rows of settings pages: a device row (icon, device name, second line, a note that
// goes after two seconds, an optional detail button) and the plain row of device lists.
#include "baseui_export.h"
#include "ThemePictures.h"
#include "BaseUI/SettingItem.h"
#include "ButtonWrapper.h"

#include <QMetaType>

class QTimer;

// Extra data of a Bluetooth row, carried in QWidgetPair::varData.
struct BluetoothAddData {
    QString strName;
    std::string strInfo;
    std::string strNote;
    bool bShowDetail = false;
    bool bKeepNote = false;
    bool bAutoIcon = false;
};
Q_DECLARE_METATYPE(BluetoothAddData)

// Registers the type under the name "BluetoothAddData" (done when the library loads; repeated
// calls are harmless).
BASEUI_TEST_EXPORT int BluetoothAddData_RegisterMetaType();

// The extra data a variant holds; a default one when it holds none or another type.
BASEUI_TEST_EXPORT BluetoothAddData BluetoothAddData_FromVariant(const QVariant& var, bool* pOk = nullptr);

constexpr int BLUETOOTH_NOTE_TIME = 2000;

// Where a Bluetooth row of size `row`, content inset nLeft, puts its parts.
struct SettingBluetoothItemLayout {
    QRect rcIcon;
    QRect rcDetailButton; // set by Relayout
    QRect rcDetailTouch;  // the button's touch area while it is shown
    QRect rcDetailPaint;
    QRect rcTitle;
    QRect rcInfo;
    QRect rcNote;
    QRect rcLabel; // the row's label, in the text column (shown when there is no title)
};
// The texts stay clear of the detail button (when shown) and of the note (when there is one);
// title and information line, of the given font heights, stand one above the other with a gap,
// centred in the row; a title alone is centred.
struct SettingBluetoothItemTexts {
    bool bShowDetail = false;
    bool bHasNote = false;
    bool bHasInfo = true;
    int nTitleHeight = 25;
    int nInfoHeight = 20;
};
BASEUI_TEST_EXPORT SettingBluetoothItemLayout SettingBluetoothItem_Layout(
    const QSize& row, int nLeft, int nRight = 0, const SettingBluetoothItemTexts& texts = SettingBluetoothItemTexts());

// The icon: the automatic-connection one only for rows with a detail button.
BASEUI_TEST_EXPORT const char* SettingBluetoothItem_IconPicture(bool bShowDetail, bool bAutoIcon, bool bDown);

class BASEUI_EXPORT CSettingBluetoothItem : public CSettingItem
{
    Q_OBJECT
public:
    CSettingBluetoothItem(QWidget* parent, const QString& strLabel, const QString& strAction,
                          const std::string& strInfo, const std::string& strNote, const std::string& strIcon,
                          const QString& strTitle, int nDataIndex = -1, bool bAddIndex = false, bool bFlag = false);
    // The device's texts and flags come from varData (BluetoothAddData); the flag has no effect.
    CSettingBluetoothItem(QWidget* parent, QWidgetPair& pair, bool bFlag = true);
    ~CSettingBluetoothItem() override;

    static int GetSettingBluetoothItemType() { return LIST_ITEM_TYPE_SETTING_BLUETOOTH; }

    QString GetTitle() const { return m_strTitle; }
    QString GetDataName() const { return m_strDataName; }
    std::string GetInfo() const { return m_strInfo; }
    std::string GetNote() const { return m_strNote; }
    std::string GetIconName() const { return m_strIcon; }
    bool IsShowDetail() const { return m_bShowDetail; }
    bool IsKeepNote() const { return m_bKeepNote; }
    bool IsAutoIcon() const { return m_bAutoIcon; }
    QRect GetDetailRect() const { return m_btnDetail.GetRect(); }
    bool IsDetailDown() const { return m_btnDetail.IsDown(); }
    // Whether the note is counting down to its removal.
    bool IsNoteTimerActive() const;

    void Relayout() override;

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private slots:
    void RemoveNote();

private:
    SettingBluetoothItemLayout TextLayout() const;
    void InitCommon();

    bool m_bFlag = false;  // kept from the constructor, not used by the row
    std::string m_strIcon; // kept from the constructor, not used by the row
    QString m_strTitle;
    CButtonWrapper m_btnDetail;
    QString m_strDataName;
    std::string m_strInfo;
    std::string m_strNote;
    bool m_bShowDetail = false;
    bool m_bKeepNote = false;
    bool m_bAutoIcon = false;
    // Child of the row: it cannot fire after the row is gone.
    QTimer* m_pNoteTimer = nullptr;
};

class BASEUI_EXPORT CSettingBluetoothDeviceListItem : public CSettingItem
{
    Q_OBJECT
public:
    CSettingBluetoothDeviceListItem(QWidget* parent, int nDataIndex = -1, bool bAddIndex = false);
    CSettingBluetoothDeviceListItem(QWidget* parent, QWidgetPair& pair);
    ~CSettingBluetoothDeviceListItem() override;

    static int GetSettingBluetoothDeviceListItemType() { return LIST_ITEM_TYPE_SETTING_BLUETOOTH_DEVICE_LIST; }

    // The label from left + 6 to left + 465 on the label band.
    static QRect LabelRect(int nLeft);

    void Relayout() override;

protected:
    void paintEvent(QPaintEvent* pEvent) override;
};
