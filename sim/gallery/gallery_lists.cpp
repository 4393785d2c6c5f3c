// Gallery page "framelist": a frame list of 15 plain rows, seven a page, with a select title and
// the page control, fed page by page by its data source; rows report their clicks to it.
#include "BaseUI/BaseUIDefine.h"
#include "ThemePictures.h"
#include "BaseUI/FrameList.h"
#include "BaseUI/FrameListDelegate.h"
#include "BaseUI/FrameListTitle.h"
#include "AppLog.h"
#include "WidgetUtility.h"
#include "sim/gallery/Gallery.h"

#include <QStyle>
#include <QStylePainter>
#include <QWidget>

namespace {
// Shows a paged list whose rows exist only for the page on view. The page widget holds the data
// source and the list, attaches one to the other, then asks for the first load; OnLoadData fills
// the list with fresh caption rows, each carrying its data index and the source as its action
// target. Clicks come back through OnItemAction and become a selection, while a tick in the title
// goes to OnTitleAction, which changes the title's amount.
class CCaptionRow : public CListItem
{
public:
    CCaptionRow(QWidget* parent, const QString& strCaption) : CListItem(0, parent), m_strCaption(strCaption)
    {
        qWidgetUtility::setFontStyle(this, 16, 50, false);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        int left = 0, right = 0;
        if (IListItemDelegate* list = GetListDelegate())
            list->GetContentPos(left, right);
        // Both values are insets: with left 16 and right 16, a row 700 wide leaves 668 for the
        // text. Without a delegate both stay 0 and the caption gets the full width.
        const QRect rc = rect().adjusted(left, 0, -right, 0);
        // White on the selected or pressed background, black on the light page.
        painter.setPen(IsSelected() || IsDown() ? Qt::white : Qt::black);
        // Drawn through the style, not with the painter's own drawText, because the style is what
        // turns the "{{Row}}" key into translated text.
        style()->drawItemText(&painter, rc, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), m_strCaption,
                              QPalette::NoRole);
    }

private:
    QString m_strCaption;
};

class CGallerySource : public CFrameListDelegate, public IFrameTitleAction
{
public:
    // Shared by the loader, the title's total and its "all selected" amount, so the three cannot
    // drift apart.
    static const int ROW_COUNT = 15;

    void OnLoadData(CFrameListBase* pList, int nDataIndex, int nDataCount) override
    {
        if (!pList)
            return;
        pList->ClearContent(false);
        // The total is that of the whole list, not of this load: 15 rows at seven a page make
        // three pages.
        pList->SetTotalDataCount(ROW_COUNT);
        // Stops at the end of the data: start 7 with count 7 makes rows 7 to 13, start 14 makes
        // row 14 alone.
        for (int i = nDataIndex; i < ROW_COUNT && i < nDataIndex + nDataCount; ++i) {
            // "{{Row}}": the key inside the text, translated by the style.
            [[maybe_unused]] static const char* const kRow = QT_TRANSLATE_NOOP("BaseUI", "Row");
            auto* row = new CCaptionRow(pList, QStringLiteral("{{Row}} %1").arg(i + 1));
            row->SetDataIndex(i);
            // A row the list refuses gets no action target and is released here.
            if (pList->AddItem(row, false))
                row->SetAction(this);
            else
                row->Release();
        }
        SetPageDataIndex(nDataIndex);
    }

    void OnItemAction(CFrameListBase* pList, CListItem* pItem, int nAction) override
    {
        if (!pList || !pItem)
            return;
        HOST_LOG(Menu, Info, "gallery framelist: row %d action %d", pItem->GetDataIndex(), nAction);
        // Selects by data index, not by place on the page, so the same call works on later pages.
        if (nAction == LIST_ITEM_ACTION_CLICK)
            pList->SelectByDataIndex(pItem->GetDataIndex());
    }

    void OnTitleAction(QObject*, CFrameListTitle* pTitle, int nAction) override
    {
        auto* title = qobject_cast<CFrameSelectTitle*>(pTitle);
        // The cast gives null for another kind of title, which is then ignored.
        if (title && nAction == FRAME_LIST_TITLE_ACTION_CHECK)
            title->SetSelectAmount(title->IsCheck() ? ROW_COUNT : 0, true);
    }
};

// Holds the source so that it lives exactly as long as the page.
class CGalleryListPage : public QWidget
{
public:
    explicit CGalleryListPage(QWidget* parent) : QWidget(parent)
    {
        setGeometry(parent ? parent->rect() : QRect(0, 0, 800, 379));
        m_pList = new CFrameList(this);
        m_pList->setGeometry(rect().adjusted(4, 0, -4, 0));
        m_pList->SetDefaultSelect(true);
        m_pList->SetMaxPageItemCount(7);
        m_pList->SetGridLine(true, true);
        m_pList->SetContentPos(16, 16);
        m_pList->SetItemClickBG(ThemePicture::LIST_ITEM_CLICK_BG);
        m_pList->SetItemSelectBG(ThemePicture::SETTING_LIST_SELECT_TOP, ThemePicture::SETTING_LIST_SELECT_MIDDLE,
                                 ThemePicture::SETTING_LIST_SELECT_BOTTOM);
        m_pList->SetLinePosY(1);
        m_pList->SetLineHeight(1);
        m_pList->SetItemSpace(1);
        m_pList->SetLineImage(ThemePicture::LIST_RIGHT_LINE);
        auto* title = new CFrameSelectTitle(m_pList, &m_source);
        title->SetTotalAmount(CGallerySource::ROW_COUNT, false);
        title->SetSelectAmount(0, false);
        m_pList->SetFrameListTitle(title);
        m_source.SetFrameList(m_pList);
        m_pList->setFocusPolicy(Qt::StrongFocus);
        // Comes after the source and the page size are set, since the load depends on both.
        m_pList->RefreshData(0);
        m_pList->setFocus();
    }
    ~CGalleryListPage() override
    {
        // The list goes with this widget after the source: detach first.
        m_source.SetFrameList(nullptr);
    }

private:
    CGallerySource m_source;
    CFrameList* m_pList = nullptr;
};

static GalleryRegistrar s_reg("framelist", "Frame list with 15 rows, select title and page control",
                              [](QWidget* parent) -> QWidget* { return new CGalleryListPage(parent); });
}
