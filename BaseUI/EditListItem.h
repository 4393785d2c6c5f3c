#pragma once
// A detail row whose value is typed into a line edit. The edit has a transparent base, so that
// the row's picture behind it shows: the focused or plain field picture, or none while read-only.
#include "baseui_export.h"
#include "ThemePictures.h"
#include "BaseUI/DetailListItem.h"
#include "WidgetUtility.h"

#include <string>

class QLineEdit;

#define EDIT_ITEM_BG_PICTURE ThemePicture::EDIT_FIELD
#define EDIT_ITEM_BG_FOCUS_PICTURE ThemePicture::EDIT_FIELD_FOCUS

class BASEUI_EXPORT CEditListItem : public CDetailListItemBase
{
    Q_OBJECT
public:
    CEditListItem(QWidget* parent = nullptr, IListItemAction* pAction = nullptr);
    ~CEditListItem() override;

    static int GetEditListItemType() { return LIST_ITEM_TYPE_EDIT; }

    QLineEdit* GetLineEdit() const { return m_pLineEdit; }
    void SetMaxLength(int nLength);
    void SetReadOnly(bool bReadOnly);
    bool IsReadOnly() const;
    void SetEditFocus();
    // A null filter is ignored.
    void InstallEditFilter(QObject* pFilter);

    void SetEditRect(int x, int y, int w, int h);
    void SetEditRect(const QRect& rc);
    void SetEditBgRect(int x, int y, int w, int h) { m_rcEditBg = QRect(x, y, w, h); }
    void SetEditBgRect(const QRect& rc) { m_rcEditBg = rc; }
    QRect GetEditBgRect() const { return m_rcEditBg; }
    void SetEditBg(const std::string& strPicture) { m_strEditBg = strPicture; }
    void SetEditBg(const char* pPicture) { m_strEditBg = pPicture ? pPicture : ""; }
    std::string GetEditBg() const { return m_strEditBg; }

    void SetValue(const QString& strValue) override;
    QString GetValue() const override;
    using CDetailListItemBase::SetValue;

    // Installs the input methods (the first current unless currentIme names another) and the
    // length limit of the kind of field.
    void SetInputInfo(EDIT_TYPE eType, const char* pImeList, const char* pCurrentIme);
    // Commits a pending multi-tap character; the edit's whole text.
    QString ReturnAllInput();

    void SetLayout(bool bLayoutByFrameList);
    bool IsLayoutByFrameList() const { return m_bLayoutByFrameList; }
    void SetTitleWidth(int nWidth);
    void Relayout() override;
    void LayoutByFrameList();

    // The picture painted behind the edit now: the argument, else the row's own, else by the
    // edit's state (none while read-only). Empty for none.
    std::string EditBgPicture(const char* pPicture = nullptr) const;
    void PaintEdit(QStylePainter& painter, const char* pPicture);

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

    QLineEdit* m_pLineEdit = nullptr;
    bool m_bLayoutByFrameList = false;
    QRect m_rcEditBg;
    std::string m_strEditBg;
};
