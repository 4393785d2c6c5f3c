// Gallery page "search": the contact search table alone, on a canned answer that holds results of
// every kind: a name equal to its number, no photo, a photo, and each presence state.
#include "TalkUI/SearchWidget.h"
#include "ContactDirectory.h"
#include "sim/gallery/Gallery.h"
#include "sim/SimClock.h"

#include "LanguageHelper.h"

#include <QLabel>
#include <QWidget>

namespace {
// Replaces the contact search behind the table with a fixed answer. The page installs a handler
// and then starts a search; the handler passes key and range to cannedAnswer and delivers the
// result under the callback's id, from where the table can show it. The handler is set outside the
// page object, so the destructor has to take it away again.
SuperSearchListData cannedAnswer(const std::string& key, int nStart, int nCount)
{
    // Photos of the staged directory, where it has them.
    QStringList photos;
    // Gathers photos only, so the photo numbers in ROWS count contacts that have one, in directory
    // order.
    for (const ContactRecord& r : CContactDirectory::GetInstance().List(0, 600))
        if (!r.strPhoto.isEmpty())
            photos << r.strPhoto;
    struct Row {
        const char* name;
        const char* number;
        int photo; // index into photos, -1 none
        int presence;
    };
    static const Row ROWS[] = {
        {"0301 5550 100", "0301 5550 100", -1, _PRESENCE_TYPE_UNKNOWN},
        {"Jürgen Müller", "+49 30 5550 1234", 0, _PRESENCE_TYPE_ONLINE},
        {"Anna Lee", "2001", -1, _PRESENCE_TYPE_AWAY},
        {"Иван Петров", "+7 495 5550 321", 1, _PRESENCE_TYPE_BUSY},
        {"דוד כהן", "+972 3 5550 777", 2, _PRESENCE_TYPE_OFFLINE},
        {"A name far too long for the row, cut short", "0171 5550 4444 999", -1, _PRESENCE_TYPE_CHATTY},
        {"Reception", "1000", 3, _PRESENCE_TYPE_EXTENDED_AWAY},
    };
    const int total = int(sizeof(ROWS) / sizeof(ROWS[0]));
    SuperSearchListData data;
    data.strKey = key;
    data.nStart = nStart;
    // Start and count repeat the request, even when fewer items follow; the total is always the
    // full seven, which lets the table work out its pages.
    data.nCount = nCount;
    data.nTotal = total;
    // With six a page, start 0 gives the first six entries and start 6 gives only "Reception". A
    // start past the end gives an empty list; a negative one must not be passed, as it indexes
    // ROWS directly.
    for (int i = nStart; i < total && i < nStart + nCount; ++i) {
        SuperSearchItemData item;
        item.strName = ROWS[i].name;
        item.strNum = ROWS[i].number;
        // A directory with too few photos leaves strPic unset: with two photos, entries asking for
        // 2 and 3 go without.
        if (ROWS[i].photo >= 0 && ROWS[i].photo < photos.size())
            item.strPic = photos[ROWS[i].photo].toStdString();
        item.ePresence = static_cast<_PRESENCE_TYPE>(ROWS[i].presence);
        data.listItems.push_back(item);
    }
    return data;
}

class CSearchGallery : public QWidget
{
public:
    explicit CSearchGallery(QWidget* parent) : QWidget(parent)
    {
        resize(800, 379);
        // Must be installed before the Search call below, or that search would not reach the
        // canned answer.
        SuperSearch_SetHandler([](const std::string& key, int nStart, int nCount, NS_TA::CTaskActionCallbackBase* cb) {
            NS_TA::TaskAction_Deliver(cb->GetCallbackId(),
                                      new NS_SS::CSuperSearchCBData(cannedAnswer(key, nStart, nCount)));
            return true;
        });
        auto* legend = new QLabel(this);
        legend->setGeometry(330, 24, 440, 330);
        legend->setWordWrap(true);
        legend->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QFont f = legend->font();
        f.setPixelSize(16);
        legend->setFont(f);
        // A wrapped label shows its text as given: the lines go in translated.
        QStringList lines;
        // The empty entries become blank lines and skip the translation.
        for (const char* line :
             {QT_TRANSLATE_NOOP("BaseUI", "Search table, six rows a page (7 results: 2 pages)."), "",
              QT_TRANSLATE_NOOP("BaseUI", "Row 1: a name equal to its number, one line."),
              QT_TRANSLATE_NOOP("BaseUI", "Rows 2, 4, 5: photos from the directory."),
              QT_TRANSLATE_NOOP("BaseUI", "Rows 3, 6: no photo, the default picture."),
              QT_TRANSLATE_NOOP("BaseUI", "Presence: online, away, busy, offline, online (chatty); row 1 has none."),
              QT_TRANSLATE_NOOP("BaseUI", "Row 6: a name too long for its row."), "",
              QT_TRANSLATE_NOOP("BaseUI", "Up / Down move (row 2 is current), the page control pages.")})
            lines << (*line ? GetLanguageHelper()->TranslateText(line) : QString());
        legend->setText(lines.join(QLatin1Char('\n')));
        m_pTable = new CSearchTable(this);
        m_pTable->setGeometry(20, 24, 285, 336);
        m_pTable->show();
        // The key is only echoed in the answer and filters nothing: another key would bring the
        // same seven results.
        m_pTable->Search(QStringLiteral("5"), 0, false);
        // Once shown and answered: the second row current, as the Down key leaves it.
        SimClock::After(m_pTable, 100, false, [this]() {
            m_pTable->SelectFirstItem();
            // Cells count from 0, so this is the second result; it has to follow SelectFirstItem,
            // which would otherwise move the selection back.
            m_pTable->setCurrentCell(1, 0);
        });
        // Covers the six rows of one page and passes over a row that has no frame.
        for (int r = 0; r < 6; ++r)
            if (CSearchResultFrame* cell = m_pTable->GetResultFrame(r))
                cell->SetDrawShading(true);
    }
    // The handler captures nothing from the page and would go on answering searches after it, so
    // it is removed here.
    ~CSearchGallery() override { SuperSearch_SetHandler(nullptr); }

private:
    CSearchTable* m_pTable = nullptr;
};

GalleryRegistrar s_search("search", "Search table: result kinds, photo and presence",
                          [](QWidget* parent) -> QWidget* { return new CSearchGallery(parent); });
}
