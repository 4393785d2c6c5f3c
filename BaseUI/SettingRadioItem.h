#pragma once
// The radio row of settings pages: a radio mark that follows the row's selection, and a label.
#include "baseui_export.h"
#include "ThemePictures.h"
#include "BaseUI/SettingItem.h"

inline const QSize RADIO_SIZE(20, 20);

struct SettingRadioItemLayout {
    QRect rcRadio;
    QRect rcLabel;
};

BASEUI_TEST_EXPORT SettingRadioItemLayout SettingRadioItem_Layout(const QSize& row, int nLeft);

class BASEUI_EXPORT CSettingRadioItem : public CSettingItem
{
    Q_OBJECT
public:
    CSettingRadioItem(QWidget* parent, IListItemAction* pAction);
    CSettingRadioItem(QWidget* parent, const QString& strLabel, const QString& strAction, int nDataIndex = -1,
                      bool bAddIndex = false);
    // Label, action and data index of the record; its widget and numbering are not used.
    CSettingRadioItem(QWidget* parent, QWidgetPair& pair);
    ~CSettingRadioItem() override;

    static int GetSettingRadioItemType() { return LIST_ITEM_TYPE_SETTING_RADIO; }

    void Init();
    QLabel* GetRadio() const { return m_pRadio; }
    // The picture the mark shows now.
    const char* GetRadioPicture() const { return m_pRadioPicture; }

    void SetSelected(bool bSelected) override;
    void Relayout() override;

protected:
    void paintEvent(QPaintEvent* pEvent) override;

    void SetRadioPicture(const char* pPicture);

    QLabel* m_pRadio = nullptr;

private:
    const char* m_pRadioPicture = ThemePicture::RADIO_OFF;
};
