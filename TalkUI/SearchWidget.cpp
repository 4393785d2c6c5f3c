#include "TalkUI/SearchWidget.h"

#include "BaseUI/VireoStyle.h"
#include "host/ThemePictures.h"

#include "host/AppLog.h"
#include "host/ETLString.h"
#include "host/HostPaths.h"
#include "host/ImageManager.h"
#include "host/TableWidgetUtility.h"
#include "host/WidgetUtility.h"

#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QStylePainter>

#include <strings.h>

namespace {
const int LOG_MODULE = 4;
const int ROW_HEIGHT = 56;
const int COLUMN_WIDTH = 520;
const char* const PIC_DEFAULT_CONTACT = ThemePicture::CONTACT_DEFAULT;
const char* const PIC_ROW_CLICK = ThemePicture::LIST_ITEM_CLICK_BG;
const char* const PIC_SEPARATOR = ThemePicture::DIALING_SEPARATOR;
const char* const PIC_ONLINE = ThemePicture::PRESENCE_ONLINE;
const char* const PIC_AWAY = ThemePicture::PRESENCE_AWAY;
const char* const PIC_BUSY = ThemePicture::PRESENCE_BUSY;
const char* const PIC_OFFLINE = ThemePicture::PRESENCE_OFFLINE;

QByteArray utf8(const QString& s)
{
    return s.toUtf8();
}
}

QString PresenceTypeToPic(_PRESENCE_TYPE ePresence)
{
    switch (static_cast<int>(ePresence)) {
    case 0:
    case 1:
        return QString::fromLatin1(PIC_ONLINE);
    case 2:
    case 3:
        return QString::fromLatin1(PIC_AWAY);
    case 4:
        return QString::fromLatin1(PIC_BUSY);
    case 5:
        return QString::fromLatin1(PIC_OFFLINE);
    default:
        return QString();
    }
}

bool LoadQpixmap(QPixmap& pixmap, QString strPath)
{
    // Paths are device paths; the host places them under its root.
    const QString real = Host_ResolvePath(strPath);
    if (strPath.isEmpty() || !QFileInfo(real).isFile()) {
        app_log(49, 3, "File not Exsit!\n");
        return false;
    }
    if (pixmap.load(real))
        return true;
    // The extension may lie (a PNG named .jpg): try the formats one by one.
    for (const char* format : {"PNG", "JPG", "JPEG", "BMP", "GIF"})
        if (pixmap.load(real, format))
            return true;
    return false;
}

CSearchResultFrame::CSearchResultFrame(QWidget* parent)
    : QFrame(parent)
{
}

void CSearchResultFrame::SetContactPic(const QString& strPic)
{
    app_log(LOG_MODULE, 6, "CSearchResultFrame::SetContactPic[%s]\n", utf8(strPic).constData());
    m_strContactPic = strPic;
}

void CSearchResultFrame::SetPresencePic(const QString& strPic)
{
    app_log(LOG_MODULE, 6, "CSearchResultFrame::SetPresencePic[%s]\n", utf8(strPic).constData());
    m_strPresencePic = strPic;
}

void CSearchResultFrame::SetDrawShading(bool bDraw)
{
    if (m_bDrawShading == bDraw)
        return;
    m_bDrawShading = bDraw;
    update();
}

void CSearchResultFrame::paintEvent(QPaintEvent* /*pEvent*/)
{
    QStylePainter painter(this);
    qWidgetUtility::MirrorPaintForDirection(painter, this);
    qWidgetUtility::SetUnfilteredPictures(painter);

    QPixmap photo;
    if (m_strContactPic.isEmpty()) {
        photo = GetThemeManager()->GetPixmap(PIC_DEFAULT_CONTACT);
    } else {
        photo = GetThemeManager()->GetPixmap(m_strContactPic);
        if (photo.isNull() && QFileInfo::exists(Host_ResolvePath(m_strContactPic)))
            LoadQpixmap(photo, m_strContactPic);
        if (photo.isNull()) {
            // A picture the call put in /tmp/ (a caller's photo received for this call).
            QString tmp = QStringLiteral("/tmp/") + m_strContactPic;
            tmp.replace(QStringLiteral("//"), QStringLiteral("/"));
            LoadQpixmap(photo, tmp);
        }
    }
    if (photo.isNull()) {
        app_log(LOG_MODULE, 4, "ContactPic path is error[%s]\n", utf8(m_strContactPic).constData());
    } else {
        // A face is not turned round in a right-to-left row.
        qWidgetUtility::DrawUnmirroredPixmap(painter, QRect(6, 7, 39, 39), photo.scaled(39, 39, Qt::IgnoreAspectRatio, Qt::FastTransformation), this);
    }

    if (!m_strPresencePic.isEmpty()) {
        const QPixmap presence = GetThemeManager()->GetPixmap(m_strPresencePic);
        if (presence.isNull())
            app_log(LOG_MODULE, 4, "PresencePic path is error[%s]\n", utf8(m_strPresencePic).constData());
        else
            painter.drawPixmap(QRect(37, 38, 16, 16), presence);
    }

    QFont f = QFrame::font();
    f.setPointSize(16);
    f.setWeight(QFont::Bold);
    painter.setFont(f);
    const int align = Qt::AlignLeft | Qt::AlignVCenter;
    if (m_strDisplayName == m_strNumber) {
        painter.drawItemText(QRect(QPoint(58, 0), QPoint(217, 49)), align | VireoStyle::TEXT_IS_DATA, palette(), isEnabled(), m_strNumber, QPalette::NoRole);
    } else {
        painter.drawItemText(QRect(QPoint(58, 9), QPoint(217, 28)), align | VireoStyle::TEXT_IS_DATA, palette(), isEnabled(), m_strDisplayName, QPalette::NoRole);
        f.setPointSize(14);
        painter.setFont(f);
        painter.drawItemText(QRect(QPoint(58, 29), QPoint(217, 48)), align | VireoStyle::TEXT_IS_DATA, palette(), isEnabled(), m_strNumber, QPalette::NoRole);
    }

    if (m_bDrawShading) {
        const QPixmap line = GetThemeManager()->GetPixmap(PIC_SEPARATOR);
        if (!line.isNull())
            painter.drawPixmap(QRect(5, height() - 2, 260, 1), line);
    }
}

CSearchTable::CSearchTable(QWidget* parent)
    : QTableWidget(parent)
{
    QTableWidgetUtility::SetTabWdtTransparent(this, true);
    QTableWidgetUtility::SetTabWgtNormalProperty(this, false);
    InitWidget();
    connect(&m_timerSearch, &QTimer::timeout, this, &CSearchTable::OnTimeroutSearch);
}

CSearchTable::~CSearchTable()
{
    m_timerSearch.stop();
}

void CSearchTable::InitWidget()
{
    m_listCustom.clear();
    setColumnCount(1);
    setColumnWidth(0, COLUMN_WIDTH);
    setRowCount(SEARCH_PAGE_ROWS);
    for (int row = 0; row < SEARCH_PAGE_ROWS; ++row) {
        setRowHeight(row, ROW_HEIGHT);
        auto* frame = new CSearchResultFrame(this);
        setCellWidget(row, 0, frame);
        setRowHidden(row, true);
    }
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);

    m_pPageCtrl = new CPageCtrl(this, this);
    m_pPageCtrl->SetRect(225, 1, 50, 335);
    // A narrow column: "12/345" must fit.
    qWidgetUtility::setFontStyle(m_pPageCtrl, 13, QFont::Normal, false);
    m_pPageCtrl->hide();

    m_pClickBgLabel = new QLabel(this);
    m_pClickBgLabel->resize(128, 56);
    m_pClickBgLabel->setScaledContents(true);
    m_pClickBgLabel->setPixmap(GetThemeManager()->GetPixmap(PIC_ROW_CLICK));
    m_pClickBgLabel->lower();
    m_pClickBgLabel->hide();

    connect(this, &QTableWidget::currentCellChanged, this, &CSearchTable::OnCurrentCellChanged);
    connect(this, &QTableWidget::cellClicked, this, &CSearchTable::OnCellClicked);

    QPalette pal = palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(g, QPalette::Text, Qt::black);
        pal.setColor(g, QPalette::WindowText, Qt::black);
    }
    setPalette(pal);
}

CSearchResultFrame* CSearchTable::GetResultFrame(int nRow) const
{
    if (nRow < 0 || nRow >= rowCount() || columnCount() < 1)
        return nullptr;
    return qobject_cast<CSearchResultFrame*>(cellWidget(nRow, 0));
}

void CSearchTable::Search(QString strKey, int nPageIndex, bool bDelay)
{
    app_log(LOG_MODULE, 6, "CSearchTable::Search [%s]\n", utf8(strKey).constData());
    if (nPageIndex < 0) {
        ETL_TraceHelper::etlWarningMessage("CSearchTable::Search parameter error!", __FILE__, __LINE__);
        return;
    }
    m_strSearchKey = strKey;
    m_nPageIndex = nPageIndex;
    if (m_timerSearch.isActive())
        m_timerSearch.stop();
    if (bDelay)
        m_timerSearch.start(m_strSearchKey.size() == 1 ? 400 : 300);
    else
        OnTimeroutSearch();
}

void CSearchTable::Search(const char* pszKey)
{
    m_eSelectItem = SEARCH_SELECT_NONE;
    Search(QString::fromUtf8(pszKey ? pszKey : ""), 0, true);
}

void CSearchTable::ShowSearchPage(int nPageIndex)
{
    Search(m_strSearchKey, nPageIndex, false);
}

void CSearchTable::SetPageDown(SEARCH_SELECT_ITEM eSelect)
{
    m_eSelectItem = eSelect;
    if (m_nPageCount < 2)
        return;
    ShowSearchPage(m_nPageIndex + 1 >= m_nPageCount ? 0 : m_nPageIndex + 1);
}

void CSearchTable::SetPageUp(SEARCH_SELECT_ITEM eSelect)
{
    m_eSelectItem = eSelect;
    if (m_nPageCount < 2)
        return;
    ShowSearchPage(m_nPageIndex <= 0 ? m_nPageCount - 1 : m_nPageIndex - 1);
}

void CSearchTable::SelectFirstItem()
{
    if (!isVisible() || rowCount() < 1 || columnCount() < 1)
        return;
    if (m_nPageIndex != 0) {
        m_eSelectItem = SEARCH_SELECT_FIRST;
        ShowSearchPage(0);
        return;
    }
    setFocus(Qt::OtherFocusReason);
    setCurrentCell(0, 0);
}

void CSearchTable::SelectLastItem()
{
    if (!isVisible() || rowCount() < 1 || columnCount() < 1)
        return;
    if (m_nPageCount >= 2 && m_nPageIndex != m_nPageCount - 1) {
        m_eSelectItem = SEARCH_SELECT_LAST;
        ShowSearchPage(m_nPageCount - 1);
        return;
    }
    setFocus(Qt::OtherFocusReason);
    setCurrentCell(qMax(LastShownRow(), 0), 0);
}

void CSearchTable::SetCustomList(const std::list<SearchItemData>& list)
{
    m_listCustom = list;
    UpdateCustomListToTable();
}

void CSearchTable::UpdateCustomListToTable()
{
    if (m_strSearchKey.isEmpty())
        Search(m_strSearchKey, 0, false);
}

void CSearchTable::AddCustomItem(QString strDisplayName, QString strNumber, const QVariant& varData)
{
    SearchItemData item;
    item.strDisplayName = strDisplayName;
    item.strNumber = strNumber;
    item.varData = varData;
    m_listCustom.push_back(item);
}

void CSearchTable::ClearCustomList()
{
    m_listCustom.clear();
}

bool CSearchTable::IsCustomListChanged(std::list<SearchItemData>& list)
{
    if (list.size() != m_listCustom.size())
        return true;
    auto a = list.begin();
    for (auto b = m_listCustom.begin(); b != m_listCustom.end(); ++a, ++b) {
        if (a->strDisplayName != b->strDisplayName || a->strNumber != b->strNumber || a->strContactPic != b->strContactPic
            || a->strPresencePic != b->strPresencePic)
            return true;
    }
    return false;
}

void CSearchTable::ClearData()
{
    ClearDisplayData();
    m_nPageIndex = 0;
    m_nPageCount = 0;
    m_nItemCount = 0;
    m_eSelectItem = SEARCH_SELECT_NONE;
    m_strSearchKey.clear();
    m_pClickBgLabel->hide();
    m_timerSearch.stop();
    m_pPageCtrl->hide();
}

void CSearchTable::ClearDisplayData()
{
    for (int row = 0; row < rowCount(); ++row)
        setRowHidden(row, true);
}

int CSearchTable::LastShownRow() const
{
    for (int row = rowCount() - 1; row >= 0; --row)
        if (!isRowHidden(row) && GetResultFrame(row))
            return row;
    return -1;
}

bool CSearchTable::IsSelectItem()
{
    const int row = currentRow();
    return hasFocus() && GetResultFrame(row) && !isRowHidden(row);
}

QString CSearchTable::GetCurrentItemNum()
{
    const CSearchResultFrame* frame = GetResultFrame(currentRow());
    return frame ? frame->GetNumber() : QString();
}

QVariant CSearchTable::GetCurrentItemData()
{
    const CSearchResultFrame* frame = GetResultFrame(currentRow());
    return frame ? frame->GetData() : QVariant();
}

SearchItemData CSearchTable::GetCurrentItemContent()
{
    SearchItemData item;
    if (const CSearchResultFrame* frame = GetResultFrame(currentRow())) {
        item.strDisplayName = frame->GetDisplayName();
        item.strNumber = frame->GetNumber();
        item.varData = frame->GetData();
    }
    return item;
}

std::string CSearchTable::GetNumber(const SuperSearchItemData* pItem)
{
    return pItem ? pItem->strNum : std::string();
}

void CSearchTable::OnTimeroutSearch()
{
    app_log(LOG_MODULE, 6, "CSearchTable::OnTimeroutSearch begin\n");
    if (m_timerSearch.isActive())
        m_timerSearch.stop();
    SuperSearchListData data;
    data.strKey = KeyBytes();
    int nStart = m_nPageIndex * SEARCH_PAGE_ROWS;
    int nCount = SEARCH_PAGE_ROWS;
    if (!m_listCustom.empty() && m_strSearchKey.isEmpty()) {
        app_log(LOG_MODULE, 6, "Custom Size [%d]\n", static_cast<int>(m_listCustom.size()));
        LoadTableData(data);
        const int d = static_cast<int>(m_listCustom.size()) - nStart;
        if (d >= 1) {
            nStart = 0;
            nCount = qMax(0, SEARCH_PAGE_ROWS - d);
        } else {
            nStart -= static_cast<int>(m_listCustom.size());
        }
    }
    app_log(LOG_MODULE, 6, "CSearchTable::OnTimeroutSearch SuperSearch_SearchUnion [%s] [%d] [%d]\n", data.strKey.c_str(), nStart,
            nCount);
    if (!SuperSearch_SearchUnion(data.strKey, nStart, nCount, this))
        ClearDisplayData();
}

void CSearchTable::OnTaskActionCallback(NS_TA::CTaskAction* pAction)
{
    app_log(LOG_MODULE, 6, "CSearchTable::OnTaskActionCallback begin %p\n", static_cast<void*>(pAction));
    if (!isVisible() || !pAction || pAction->GetReqType() != NS_TA::TA_REQUEST_SUPER_SEARCH)
        return;
    const auto* pResult = dynamic_cast<const NS_SS::CSuperSearchCBData*>(pAction);
    if (!pResult)
        return;
    if (strcasecmp(pResult->GetKey().c_str(), KeyBytes().c_str()) != 0)
        return;
    const SuperSearchListData& list = pResult->GetResultList();
    app_log(LOG_MODULE, 6, "SuperSearch Result[%d]\n", static_cast<int>(list.listItems.size()));
    LoadTableData(list);
}

void CSearchTable::LoadTableData(const SuperSearchListData& data)
{
    setColumnCount(1);
    int nRow = 0;
    m_nItemCount = LoadCustomList(nRow, SEARCH_PAGE_ROWS);
    if (m_nItemCount == 0)
        m_nItemCount = LoadSearchData(data, nRow, SEARCH_PAGE_ROWS);
    app_log(LOG_MODULE, 6, "nItemCount [%d]\n", m_nItemCount);

    if (rowCount() > 0) {
        if (m_eSelectItem == SEARCH_SELECT_FIRST) {
            setFocus(Qt::OtherFocusReason);
            setCurrentCell(0, 0);
        } else if (m_eSelectItem == SEARCH_SELECT_LAST) {
            setFocus(Qt::OtherFocusReason);
            // The last row that shows a result: the rows past it are empty.
            setCurrentCell(qMax(LastShownRow(), 0), 0);
        } else {
            setCurrentCell(-1, -1);
        }
    }

    if (!m_pPageCtrl)
        return;
    if (m_nItemCount == 0) {
        // No result has no pages: paging must not ask for pages of the previous key.
        m_nPageCount = 0;
        m_pPageCtrl->hide();
        return;
    }
    m_pPageCtrl->show();
    m_nPageCount = (m_nItemCount - 1) / SEARCH_PAGE_ROWS + 1;
    app_log(LOG_MODULE, 6, "nItemCount[%d]\n", m_nItemCount);
    app_log(LOG_MODULE, 6, "nPageCount[%d]\n", m_nPageCount);
    if (m_nPageIndex < m_nPageCount) {
        app_log(LOG_MODULE, 6, "SetPageInfo\n");
        m_pPageCtrl->SetPageInfo(m_nPageCount, m_nPageIndex);
        m_pPageCtrl->update();
    }
}

int CSearchTable::LoadCustomList(int& nRow, int nMaxRow)
{
    app_log(LOG_MODULE, 6, "CSearchTable::LoadCustomList Size[%d]\n", static_cast<int>(m_listCustom.size()));
    if (m_listCustom.empty() || !m_strSearchKey.isEmpty())
        return 0;
    const int nSize = static_cast<int>(m_listCustom.size());
    const long long skip = static_cast<long long>(m_nPageIndex) * nMaxRow;
    if (skip >= nSize)
        return nSize;
    auto it = m_listCustom.begin();
    std::advance(it, static_cast<int>(skip));
    for (; it != m_listCustom.end() && nRow < nMaxRow; ++it, ++nRow) {
        CSearchResultFrame* frame = GetResultFrame(nRow);
        if (!frame)
            continue;
        setRowHidden(nRow, false);
        frame->SetDisplayName(toQString(it->strDisplayName.toUtf8().toStdString(), false));
        frame->SetNumber(it->strNumber);
        frame->SetContactPic(it->strContactPic);
        frame->SetPresencePic(it->strPresencePic);
        frame->SetData(it->varData);
        frame->update();
    }
    for (; nRow < nMaxRow; ++nRow)
        setRowHidden(nRow, true);
    return nSize;
}

int CSearchTable::LoadSearchData(const SuperSearchListData& data, int& nRow, int nMaxRow)
{
    for (auto it = data.listItems.begin(); it != data.listItems.end() && nRow < nMaxRow; ++it, ++nRow) {
        CSearchResultFrame* frame = GetResultFrame(nRow);
        if (!frame)
            continue;
        setRowHidden(nRow, false);
        frame->SetDisplayName(toQString(it->strName, false));
        frame->SetNumber(QString::fromUtf8(GetNumber(&*it).c_str()));
        frame->SetContactPic(QString::fromUtf8(it->strPic.c_str()));
        frame->SetPresencePic(PresenceTypeToPic(it->ePresence));
        frame->update();
    }
    for (; nRow < nMaxRow; ++nRow)
        setRowHidden(nRow, true);
    app_log(LOG_MODULE, 6, "CSearchTable::LoadSearchData Size[%d]\n", data.nTotal);
    return data.nTotal;
}

void CSearchTable::SetCellTextColor(int nRow, const QColor& color)
{
    CSearchResultFrame* frame = GetResultFrame(nRow);
    if (!frame)
        return;
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Active, QPalette::Text, color);
    pal.setColor(QPalette::Active, QPalette::WindowText, color);
    frame->setPalette(pal);
}

void CSearchTable::OnCurrentCellChanged(int currentRow, int /*currentColumn*/, int previousRow, int /*previousColumn*/)
{
    CSearchResultFrame* current = GetResultFrame(currentRow);
    if (current && !isRowHidden(currentRow)) {
        const QRect rc = current->geometry();
        if (rc.isValid()) {
            // The label sits in the table, the cells in its viewport.
            const QPoint at = current->mapTo(this, QPoint(0, 0));
            m_pClickBgLabel->setGeometry(at.x() + 2, at.y(), 266, ROW_HEIGHT);
            m_pClickBgLabel->show();
            m_pClickBgLabel->lower();
        }
        SetCellTextColor(currentRow, Qt::white);
    } else {
        m_pClickBgLabel->hide();
    }
    if (previousRow != currentRow && GetResultFrame(previousRow))
        SetCellTextColor(previousRow, Qt::black);
}

void CSearchTable::OnCellClicked(int nRow, int /*nColumn*/)
{
    const CSearchResultFrame* frame = GetResultFrame(nRow);
    if (frame && !isRowHidden(nRow))
        emit clickItem(frame->GetNumber(), frame->GetData());
}

void CSearchTable::keyPressEvent(QKeyEvent* pEvent)
{
    const int row = currentRow();
    switch (pEvent->key()) {
    case Qt::Key_Up:
        if (row > 0) {
            setCurrentCell(row - 1, 0);
        } else if (m_nPageIndex == 0) {
            setCurrentCell(-1, -1);
            clearFocus();
            emit SearchTableNoFocus();
        } else {
            // Past the first row: the previous page, on its last row.
            SetPageUp(SEARCH_SELECT_LAST);
        }
        break;
    case Qt::Key_Down:
        // Rows past the last result are empty: the move stops at the last shown row.
        if (row < LastShownRow()) {
            setCurrentCell(row + 1, 0);
        } else if (m_nPageIndex >= m_nPageCount - 1) {
            setCurrentCell(-1, -1);
            clearFocus();
            emit SearchTableNoFocus();
        } else {
            SetPageDown(SEARCH_SELECT_FIRST);
        }
        break;
    case Qt::Key_Return: {
        const CSearchResultFrame* frame = GetResultFrame(row);
        if (frame && !isRowHidden(row))
            emit enterItem(frame->GetNumber(), frame->GetData());
        break;
    }
    default:
        break;
    }
    pEvent->accept();
}

void CSearchTable::hideEvent(QHideEvent* pEvent)
{
    QTableWidget::hideEvent(pEvent);
}

bool CSearchTable::OnNotifyPrePage()
{
    SetPageUp(SEARCH_SELECT_NONE);
    return true;
}

bool CSearchTable::OnNotifyNextPage()
{
    SetPageDown(SEARCH_SELECT_NONE);
    return true;
}
