#include "TalkUI/SearchWidget.h"
#include "ThemePictures.h"

#include "AppLog.h"
#include "ETLString.h"
#include "HostPaths.h"
#include "ImageManager.h"
#include "TableWidgetUtility.h"
#include "WidgetUtility.h"

#include "LanguageHelper.h"
#include "UICommon/InputMethod/InputMethod.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QCache>
#include <QGlyphRun>
#include <QTextLayout>
#include <QTimerEvent>
#include <QtMath>

#include <strings.h>

namespace {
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

// One line of text as shaped for a font, a width and a direction, cut with "…" at its logical end
// when too wide. Shared by the six cells: a contact that moves to another row, or comes back on
// the next key, is not shaped again. The marks are not part of it (drawn by colour per glyph run).
struct ShapedLine {
    QTextLayout layout;
    int nKept = 0; // characters of the text still shown before the ellipsis
    bool bValid = false;
    // Its glyph runs unmarked (most lines: numbers and kinds), made on first use.
    QList<QGlyphRun> whole;
    bool bWhole = false;
};

struct ShapedKey {
    QString text;
    int nFont = 0; // the font's place in fontSerial()
    int nWidth = 0;
    bool bRtl = false;
    bool bCut = true; // false: the kind's label, which comes cut already
    bool operator==(const ShapedKey& o) const
    {
        return nFont == o.nFont && nWidth == o.nWidth && bRtl == o.bRtl && bCut == o.bCut && text == o.text;
    }
};

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
size_t qHash(const ShapedKey& k, size_t seed = 0)
#else
uint qHash(const ShapedKey& k, uint seed = 0)
#endif
{
    return ::qHash(k.text, seed) ^ ::qHash(k.nFont * 131 + k.nWidth * 2 + (k.bRtl ? 1 : 0) + (k.bCut ? 7919 : 0), seed);
}

// A small number for each font the cells draw with (three a look): a key without QFont::key().
int fontSerial(const QFont& font)
{
    static std::vector<QFont> s_fonts;
    for (size_t i = 0; i < s_fonts.size(); ++i)
        if (s_fonts[i] == font)
            return int(i);
    if (s_fonts.size() > 32)
        s_fonts.clear(); // fonts changed many times (looks, languages): the lines go with them
    s_fonts.push_back(font);
    return int(s_fonts.size()) - 1;
}

void shape(QTextLayout& layout, const QString& text, const QFont& font, int width, Qt::LayoutDirection textDir)
{
    // Kept shaped for the paint: without it endLayout drops the glyphs and the glyph runs are
    // shaped a second time.
    layout.setCacheEnabled(true);
    layout.setFont(font);
    layout.setText(text);
    QTextOption option;
    option.setTextDirection(textDir);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(width);
    layout.endLayout();
}

ShapedLine* shapedLine(const ShapedKey& key, const QFont& font)
{
    // Six cells of three lines, and the rows of the key before: a page or two of texts.
    static QCache<ShapedKey, ShapedLine> s_lines(96);
    if (ShapedLine* known = s_lines.object(key))
        return known;
    auto* l = new ShapedLine;
    const Qt::LayoutDirection textDir = key.bRtl ? Qt::RightToLeft : Qt::LeftToRight;
    shape(l->layout, key.text, font, key.nWidth, textDir);
    l->nKept = key.text.size();
    l->bValid = l->layout.lineCount() > 0;
    if (l->bValid && key.bCut && l->layout.lineAt(0).naturalTextWidth() > key.nWidth) {
        const QString shown = QFontMetrics(font).elidedText(key.text, Qt::ElideRight, key.nWidth);
        shape(l->layout, shown, font, key.nWidth, textDir);
        // Only what is still shown of the text can be marked, not the ellipsis.
        l->nKept = qMax(0, shown.size() - 1);
        l->bValid = l->layout.lineCount() > 0;
    }
    s_lines.insert(key, l);
    return l;
}

bool sameNumbers(const std::vector<SuperSearchNumber>& a, const std::vector<SuperSearchNumber>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].strNum != b[i].strNum || a[i].strNumName != b[i].strNumName)
            return false;
    return true;
}

bool sameSpans(const std::vector<SuperSearchSpan>& a, const std::vector<SuperSearchSpan>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].nStart != b[i].nStart || a[i].nLength != b[i].nLength)
            return false;
    return true;
}

// The kind's label as drawn, by label and font: a handful of words, measured once.
QString kindLabelShown(const QString& label, const QFont& font, int maxWidth, int* pWidth)
{
    static QHash<QString, QPair<QString, int>> s_shown;
    const QString key =
        label + QLatin1Char('\n') + QChar(ushort(fontSerial(font))) + QChar(ushort(qBound(0, maxWidth, 0xffff)));
    auto it = s_shown.find(key);
    if (it == s_shown.end()) {
        if (s_shown.size() > 64)
            s_shown.clear();
        const QFontMetrics fm(font);
        // Rounded up: a width rounded down cuts a label that fits ("Büro" drawn as "B…").
        const int w = qMin(qCeil(QFontMetricsF(font).horizontalAdvance(label)), maxWidth);
        it = s_shown.insert(key, qMakePair(fm.elidedText(label, Qt::ElideRight, w), w));
    }
    *pWidth = it->second;
    return it->first;
}

QString numberKindText(const QString& kind)
{
    // The kinds are the interface's words, unlike the number itself.
    if (kind == QLatin1String("Office"))
        return GetLanguageHelper()->TranslateText(QT_TRANSLATE_NOOP("BaseUI", "Office"));
    if (kind == QLatin1String("Mobile"))
        return GetLanguageHelper()->TranslateText(QT_TRANSLATE_NOOP("BaseUI", "Mobile"));
    if (kind == QLatin1String("Other"))
        return GetLanguageHelper()->TranslateText(QT_TRANSLATE_NOOP("BaseUI", "Other"));
    return kind;
}
}

// Values 0 and 1 share the online picture, 2 and 3 the away picture. An unknown value gives an
// empty name, for which the frame draws no presence picture.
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
        HOST_LOG(Picture, Error, "File not Exsit!\n");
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

// A line as the last paint drew it: its glyph runs, each marked or not, and what they were made
// from. A new key with the same text only splits the runs anew.
struct CSearchResultFrame::TextLine {
    ShapedKey key;
    std::vector<SuperSearchSpan> spans;
    std::vector<std::pair<QGlyphRun, bool>> runs;
    QRectF ink;
    qreal height = 0;
    bool bValid = false;
};

CSearchResultFrame::CSearchResultFrame(QWidget* parent) : QFrame(parent) {}

CSearchResultFrame::~CSearchResultFrame() = default;

// A contact's name or number: data, drawn as it is (never through the translation of interface
// texts), cut with "…" at its logical end, the matched characters in `mark`. Qt's own layout puts
// right-to-left text in display order. Shaped only when the text is new to the cells.
void CSearchResultFrame::drawLine(QPainter& painter, int nLine, const QRect& rc, Qt::LayoutDirection dir,
                                  const QString& text, const std::vector<SuperSearchSpan>& spans, const QColor& mark,
                                  bool bCentred)
{
    if (text.isEmpty() || rc.width() <= 0)
        return;
    std::unique_ptr<TextLine>& cache = m_pLines[nLine];
    if (!cache)
        cache.reset(new TextLine);
    TextLine& l = *cache;
    const QFont& font = painter.font();
    ShapedKey key;
    key.text = text;
    key.nFont = fontSerial(font);
    key.nWidth = rc.width();
    // Each text runs in its own direction, whatever the screen's: a Latin name or a number reads
    // left to right in a right-to-left screen ("+1 39 2387" is not turned into "2387 39 1+").
    key.bRtl = text.isRightToLeft();
    key.bCut = !bCentred;
    if (!(l.key == key) || !sameSpans(l.spans, spans)) {
        l.key = key;
        l.spans = spans;
        l.runs.clear();
        ShapedLine* shaped = shapedLine(key, font);
        l.bValid = shaped->bValid;
        if (l.bValid) {
            const QTextLine line = shaped->layout.lineAt(0);
            l.ink = line.naturalTextRect();
            l.height = line.height();
            // The runs in logical order: unmarked, marked, unmarked ... (marks cut at what is shown).
            std::vector<std::pair<int, int>> marks;
            for (const SuperSearchSpan& span : spans) {
                const int from = qBound(0, span.nStart, shaped->nKept);
                const int to = qBound(0, span.nStart + span.nLength, shaped->nKept);
                if (to > from)
                    marks.push_back({from, to});
            }
            std::sort(marks.begin(), marks.end());
            if (marks.empty()) {
                if (!shaped->bWhole) {
                    shaped->whole = shaped->layout.glyphRuns();
                    shaped->bWhole = true;
                }
                for (const QGlyphRun& run : shaped->whole)
                    l.runs.push_back({run, false});
            }
            const int length = marks.empty() ? 0 : shaped->layout.text().size();
            int at = 0;
            auto add = [&](int from, int to, bool marked) {
                if (to <= from)
                    return;
                for (const QGlyphRun& run : shaped->layout.glyphRuns(from, to - from))
                    l.runs.push_back({run, marked});
            };
            for (const auto& m : marks) {
                const int from = qMax(at, m.first);
                add(at, from, false);
                add(from, m.second, true);
                at = qMax(at, m.second);
            }
            add(at, length, false);
        }
    }
    if (!l.bValid)
        return;
    // Left in a left-to-right screen, right in a right-to-left one (the style's visual alignment).
    const qreal x = bCentred                 ? rc.left() + (rc.width() - l.ink.width()) / 2.0
                    : dir == Qt::RightToLeft ? rc.right() + 1 - l.ink.width()
                                             : rc.left();
    const qreal y = rc.top() + (rc.height() - l.height) / 2.0;
    const QPointF origin(x - l.ink.left(), y);
    const QPen pen = painter.pen();
    bool marked = false;
    for (const auto& run : l.runs) {
        if (run.second != marked) {
            marked = run.second;
            painter.setPen(marked ? QPen(mark) : pen);
        }
        painter.drawGlyphRun(origin, run.first);
    }
    if (marked)
        painter.setPen(pen);
}

// The photo as drawn, 39 by 39: scaled once for each picture it is made from.
QPixmap CSearchResultFrame::photo()
{
    QPixmap source;
    if (m_strContactPic.isEmpty()) {
        source = GetThemeManager()->GetPixmap(PIC_DEFAULT_CONTACT);
    } else {
        source = GetThemeManager()->GetPixmap(m_strContactPic);
        if (source.isNull()) {
            // Not a picture the theme knows: read from the file once for this path.
            if (m_bPhotoLoaded && m_strPhotoPath == m_strContactPic)
                return m_pixPhoto;
            if (QFileInfo::exists(Host_ResolvePath(m_strContactPic)))
                LoadQpixmap(source, m_strContactPic);
            if (source.isNull()) {
                // A picture the call put in /tmp/ (a caller's photo received for this call).
                QString tmp = QStringLiteral("/tmp/") + m_strContactPic;
                tmp.replace(QStringLiteral("//"), QStringLiteral("/"));
                LoadQpixmap(source, tmp);
            }
            m_strPhotoPath = m_strContactPic;
            m_bPhotoLoaded = !source.isNull();
            m_nPhotoSource = 0;
            m_pixPhoto =
                source.isNull() ? QPixmap() : source.scaled(39, 39, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            return m_pixPhoto;
        }
    }
    if (source.isNull())
        return source;
    if (m_bPhotoLoaded || m_nPhotoSource != source.cacheKey()) {
        m_bPhotoLoaded = false;
        m_nPhotoSource = source.cacheKey();
        m_pixPhoto = source.size() == QSize(39, 39)
                         ? source
                         : source.scaled(39, 39, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    return m_pixPhoto;
}

void CSearchResultFrame::SetContactPic(const QString& strPic)
{
    // Every key sets every row's picture again: only a new one is worth a line.
    if (strPic != m_strContactPic)
        HOST_LOG(Search, Info, "CSearchResultFrame::SetContactPic[%s]\n", utf8(strPic).constData());
    m_strContactPic = strPic;
}

void CSearchResultFrame::SetPresencePic(const QString& strPic)
{
    if (strPic != m_strPresencePic)
        HOST_LOG(Search, Info, "CSearchResultFrame::SetPresencePic[%s]\n", utf8(strPic).constData());
    m_strPresencePic = strPic;
}

void CSearchResultFrame::SetDrawShading(bool bDraw)
{
    // An unchanged value returns early and so causes no repaint.
    if (m_bDrawShading == bDraw)
        return;
    m_bDrawShading = bDraw;
    update();
}

// The kind of the number shown as drawn at the number line's end (with an arrow when there are
// more numbers), and its width; empty when none is drawn.
QString CSearchResultFrame::ShownKind(int* pWidth) const
{
    *pWidth = 0;
    const QString kind = GetNumberKind();
    if (kind.isEmpty() || (m_strDisplayName == m_strNumber && m_vecNumbers.size() < 2))
        return QString();
    // Asked by the load, the repaint and the paint of every changed row: made once for what it
    // depends on (the kind, an arrow or none, the direction, the room, the language, the font).
    KindMemo& m = m_kindMemo;
    const bool multi = m_vecNumbers.size() > 1, rtl = layoutDirection() == Qt::RightToLeft;
    const QString language = GetLanguageHelper()->GetLanguage();
    if (m.bValid && m.bMulti == multi && m.bRtl == rtl && m.nRight == m_nTextRight && m.kind == kind &&
        m.language == language && m.font == QFrame::font()) {
        *pWidth = m.nWidth;
        return m.shown;
    }
    // Right to left the line is laid out mirrored, and so is its arrow: U+2039 shows as "›",
    // pointing to the Right key in both directions (the Dial screen takes Left for deleting a
    // digit).
    QString label = numberKindText(kind);
    if (multi)
        label += rtl ? QStringLiteral(" \u2039") : QStringLiteral(" \u203A");
    const QFont small = qWidgetUtility::PhoneFont(
        qWidgetUtility::PhoneFont(QFrame::font(), qWidgetUtility::TextSize::FirstLine, true), 10);
    m.shown = kindLabelShown(label, small, (m_nTextRight + 1 - 58) / 2, pWidth);
    m.nWidth = *pWidth;
    m.kind = kind;
    m.language = language;
    m.font = QFrame::font();
    m.bMulti = multi;
    m.bRtl = rtl;
    m.nRight = m_nTextRight;
    m.bValid = true;
    return m.shown;
}

// The parts of a cell as written for left to right: the photo with its presence icon, the name's
// line, the number's line (each to where the texts end), and of the number's line the number alone
// (up to its kind).
QRect CSearchResultFrame::partRect(int nPart) const
{
    int w = 0;
    if (nPart == 3)
        ShownKind(&w);
    // The texts end at m_nTextRight: the cell is wider than the view, and what lies past them
    // (the page control over the table) is not asked to repaint.
    const int textWidth = m_nTextRight + 1 - 58;
    QRect rc = nPart == 0             ? QRect(0, 0, 58, height())
               : nPart == 1           ? QRect(58, 0, textWidth, 29)
               : nPart == 2 || w == 0 ? QRect(58, 29, textWidth, height() - 29)
                                      : QRect(58, 29, textWidth - w, height() - 29);
    if (layoutDirection() == Qt::RightToLeft)
        rc.moveLeft(width() - rc.left() - rc.width());
    return rc;
}

void CSearchResultFrame::UpdateParts(bool bPhoto, bool bName, bool bNumber, bool bKind)
{
    if (bPhoto && bName && bNumber && bKind) {
        update();
        return;
    }
    if (bPhoto)
        update(partRect(0));
    if (bName)
        update(partRect(1));
    if (bKind)
        update(partRect(2));
    else if (bNumber)
        update(partRect(3));
}

void CSearchResultFrame::paintEvent(QPaintEvent* pEvent)
{
    // Only the parts asked for: a key that changed only the marks of a name redraws that line.
    const QRect dirty = pEvent ? pEvent->rect() : rect();
    QStylePainter painter(this);
    // A painter takes the application's direction, not the cell's: the texts' paragraphs follow
    // the cell ("+7 495 5550" is not turned round in a right-to-left interface).
    painter.setLayoutDirection(layoutDirection());
    qWidgetUtility::SetUnfilteredPictures(painter);
    const Qt::LayoutDirection dir = layoutDirection();
    // The rectangles as written for left to right; in a right-to-left cell each stands mirrored
    // about the cell's centre (photo on the right, texts to its left, the kind at the far left).
    // The pictures and texts themselves are not turned.
    const int nWidth = width();
    auto at = [dir, nWidth](QRect rc) {
        if (dir == Qt::RightToLeft)
            rc.moveLeft(nWidth - rc.left() - rc.width());
        return rc;
    };

    const bool bPhoto = dirty.intersects(partRect(0));
    if (bPhoto) {
        const QPixmap pic = photo();
        if (pic.isNull())
            HOST_LOG(Search, Warning, "ContactPic path is error[%s]\n", utf8(m_strContactPic).constData());
        else
            painter.drawPixmap(at(QRect(QPoint(6, 7), pic.size())).topLeft(), pic);
    }

    if (bPhoto && !m_strPresencePic.isEmpty()) {
        const QPixmap presence = GetThemeManager()->GetPixmap(m_strPresencePic);
        if (presence.isNull())
            HOST_LOG(Search, Warning, "PresencePic path is error[%s]\n", utf8(m_strPresencePic).constData());
        else
            painter.drawPixmap(at(QRect(37, 38, 16, 16)), presence);
    }

    QFont f = qWidgetUtility::PhoneFont(QFrame::font(), qWidgetUtility::TextSize::FirstLine, true);
    painter.setFont(f);
    const QColor mark = MatchColor(palette().color(QPalette::Active, QPalette::WindowText) == QColor(Qt::white));
    const bool bName = dirty.intersects(partRect(1)), bNumber = dirty.intersects(partRect(2));
    if (m_strDisplayName == m_strNumber && m_vecNumbers.size() < 2) {
        if (bName || bNumber)
            drawLine(painter, 0, at(QRect(QPoint(58, 0), QPoint(m_nTextRight, 49))), dir, m_strNumber,
                     m_vecNumMatch.empty() ? m_vecNameMatch : m_vecNumMatch, mark);
    } else if (bName || bNumber) {
        if (bName)
            drawLine(painter, 0, at(QRect(QPoint(58, 9), QPoint(m_nTextRight, 28))), dir, m_strDisplayName,
                     m_vecNameMatch, mark);
        QRect numberRect = at(QRect(QPoint(58, 29), QPoint(m_nTextRight, 48)));
        int w = 0;
        const QString shownLabel = bNumber ? ShownKind(&w) : QString();
        if (!shownLabel.isEmpty()) {
            // The kind at the line's end, smaller; with more numbers an arrow: Right shows the next.
            const QRect kindRect = dir == Qt::RightToLeft
                                       ? QRect(numberRect.left(), numberRect.top(), w, numberRect.height())
                                       : QRect(numberRect.right() + 1 - w, numberRect.top(), w, numberRect.height());
            if (dirty.intersects(kindRect)) {
                painter.setFont(qWidgetUtility::PhoneFont(f, 10));
                drawLine(painter, 2, kindRect, dir, shownLabel, {}, QColor(), true);
            }
            if (dir == Qt::RightToLeft)
                numberRect.setLeft(kindRect.right() + 5);
            else
                numberRect.setRight(kindRect.left() - 5);
        }
        // The number a size smaller, still bold.
        if (bNumber && dirty.intersects(numberRect)) {
            f = qWidgetUtility::PhoneFont(f, qWidgetUtility::TextSize::SecondLine, true);
            painter.setFont(f);
            drawLine(painter, 1, numberRect, dir, m_strNumber, m_vecNumMatch, mark);
        }
    }

    const QRect separator = at(QRect(5, height() - 2, m_nTextRight + 43, 1));
    if (m_bDrawShading && dirty.intersects(separator)) {
        const QPixmap line = GetThemeManager()->GetPixmap(PIC_SEPARATOR);
        if (!line.isNull())
            painter.drawPixmap(separator, line);
    }
}

void CSearchResultFrame::SetNumbers(const std::vector<SuperSearchNumber>& numbers, int nShown)
{
    m_vecNumbers = numbers;
    m_nShownNumber = numbers.empty() ? -1 : qBound(0, nShown, static_cast<int>(numbers.size()) - 1);
}

QString CSearchResultFrame::GetNumberKind() const
{
    if (m_nShownNumber < 0 || m_nShownNumber >= static_cast<int>(m_vecNumbers.size()))
        return QString();
    return QString::fromStdString(m_vecNumbers[static_cast<size_t>(m_nShownNumber)].strNumName);
}

bool CSearchResultFrame::ShowNextNumber()
{
    if (m_vecNumbers.size() < 2)
        return false;
    m_nShownNumber = (m_nShownNumber + 1) % static_cast<int>(m_vecNumbers.size());
    const QString number = QString::fromStdString(m_vecNumbers[static_cast<size_t>(m_nShownNumber)].strNum);
    // A contact without a name shows its number as its name too.
    if (m_strDisplayName == m_strNumber)
        m_strDisplayName = number;
    m_strNumber = number;
    // The marks belonged to the number the key matched.
    m_vecNumMatch.clear();
    update();
    return true;
}

QColor CSearchResultFrame::MatchColor(bool bCurrent)
{
    // Black text on the light rows: a deep orange; white text on the blue current row: amber.
    return bCurrent ? QColor(0xff, 0xd5, 0x4f) : QColor(0xd8, 0x4a, 0x00);
}

namespace {
// The table's items are empty: each row is drawn by its cell widget. Qt's delegate would draw an
// empty item under every cell on every repaint.
class CNoItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const override {}
};
}

// A single-shot wait of its own object: the clock's timer ids are its own and must not meet the
// table view's Qt timers.
class CSearchTable::CSearchDelay : public QObject
{
public:
    explicit CSearchDelay(CSearchTable* pTable) : m_pTable(pTable) {}
    ~CSearchDelay() override { Stop(); }
    void Start(int ms)
    {
        Stop();
        m_nDelay = ms;
        m_pClock = IME_MultiTapClock();
        m_nId = m_pClock ? m_pClock->startTimer(this, ms) : QObject::startTimer(ms);
    }
    void Stop()
    {
        if (m_nId == 0)
            return;
        if (!m_pClock)
            QObject::killTimer(m_nId);
        else if (m_pClock == IME_MultiTapClock()) // a clock gone meanwhile took its timers along
            m_pClock->killTimer(this, m_nId);
        m_nId = 0;
        m_pClock = nullptr;
    }
    bool Active() const { return m_nId != 0; }
    int Delay() const { return m_nDelay; }

protected:
    void timerEvent(QTimerEvent* pEvent) override
    {
        if (pEvent->timerId() != m_nId)
            return;
        Stop();
        m_pTable->OnTimeroutSearch();
    }

private:
    CSearchTable* m_pTable;
    IMultiTapClock* m_pClock = nullptr;
    int m_nId = 0;
    int m_nDelay = 0;
};

CSearchTable::CSearchTable(QWidget* parent) : QTableWidget(parent), m_pDelay(std::make_unique<CSearchDelay>(this))
{
    QTableWidgetUtility::SetTabWdtTransparent(this, true);
    QTableWidgetUtility::SetTabWgtNormalProperty(this, false);
    InitWidget();
}

CSearchTable::~CSearchTable()
{
    m_pDelay.reset();
}

bool CSearchTable::IsSearchPending() const
{
    return m_pDelay->Active();
}

int CSearchTable::GetSearchDelay() const
{
    return m_pDelay->Delay();
}

void CSearchTable::InitWidget()
{
    m_listCustom.clear();
    setColumnCount(1);
    setColumnWidth(0, COLUMN_WIDTH);
    // The table follows the screen's direction. Right to left, the view starts its one column at
    // its right edge; the cells are wider than the view and lay themselves out mirrored from
    // their right end, so what shows is what a left-to-right cell shows, mirrored. The page
    // control and the labels are placed as written and mirrored by the layout.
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
    setItemDelegate(new CNoItemDelegate(this));

    m_pPageCtrl = new CPageCtrl(this, this);
    m_pPageCtrl->SetRect(225, 1, 50, 335);
    qWidgetUtility::setFontStyle(m_pPageCtrl, static_cast<int>(qWidgetUtility::TextSize::SecondLine), 50, false);
    m_pPageCtrl->hide();

    m_pClickBgLabel = new QLabel(this);
    m_pClickBgLabel->resize(128, 56);
    m_pClickBgLabel->setScaledContents(true);
    m_pClickBgLabel->setPixmap(GetThemeManager()->GetPixmap(PIC_ROW_CLICK));
    m_pClickBgLabel->lower();
    m_pClickBgLabel->hide();

    // Instead of rows: that the key found nothing, or that the directory could not be read.
    m_pNoteLabel = new QLabel(this);
    m_pNoteLabel->setObjectName(QStringLiteral("searchNote"));
    m_pNoteLabel->setGeometry(8, 8, 210, 48);
    m_pNoteLabel->setWordWrap(true);
    m_pNoteLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    qWidgetUtility::setFontStyle(m_pNoteLabel, 16, QFont::Normal, false);
    m_pNoteLabel->hide();

    connect(this, &QTableWidget::currentCellChanged, this, &CSearchTable::OnCurrentCellChanged);
    connect(this, &QTableWidget::cellClicked, this, &CSearchTable::OnCellClicked);

    QPalette pal = palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(g, QPalette::Text, Qt::black);
        pal.setColor(g, QPalette::WindowText, Qt::black);
    }
    setPalette(pal);
}

// Returns null for a row outside the table, including the -1 that currentRow() gives when nothing
// is current, so callers may pass that value on without a test.
CSearchResultFrame* CSearchTable::GetResultFrame(int nRow) const
{
    if (nRow < 0 || nRow >= rowCount() || columnCount() < 1)
        return nullptr;
    return qobject_cast<CSearchResultFrame*>(cellWidget(nRow, 0));
}

void CSearchTable::Search(QString strKey, int nPageIndex, bool bDelay)
{
    HOST_LOG(Search, Info, "CSearchTable::Search [%s]\n", utf8(strKey).constData());
    if (nPageIndex < 0) {
        HOST_WARNING("CSearchTable::Search parameter error!");
        return;
    }
    m_strSearchKey = strKey;
    m_nPageIndex = nPageIndex;
    m_pHiddenAnswer.reset();
    m_pDelay->Stop();
    if (bDelay)
        m_pDelay->Start(m_strSearchKey.size() == 1 ? 400 : 300);
    else
        OnTimeroutSearch();
}

void CSearchTable::Search(const char* pszKey)
{
    // With no selection wanted, LoadTableData does not call setFocus, so the focus stays where the
    // user is typing.
    m_eSelectItem = SEARCH_SELECT_NONE;
    Search(QString::fromUtf8(pszKey ? pszKey : ""), 0, true);
}

void CSearchTable::ShowSearchPage(int nPageIndex)
{
    Search(m_strSearchKey, nPageIndex, false);
}

// Goes round at the end: with 3 pages, index 2 is followed by 0. With fewer than two pages nothing
// is loaded, but the wanted selection is still stored. LoadTableData reads it and does not reset
// it.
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
    // The counterpart wraps backwards: with 3 pages, index 0 leads to 2.
    ShowSearchPage(m_nPageIndex <= 0 ? m_nPageCount - 1 : m_nPageIndex - 1);
}

void CSearchTable::SelectFirstItem()
{
    if (!isVisible() || rowCount() < 1 || columnCount() < 1)
        return;
    // On another page the selection has to wait for the answer, so it is left in m_eSelectItem for
    // LoadTableData. On the first page the rows are already there and the cell is set directly.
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
    // LastShownRow() gives -1 when no row is visible, and qMax turns that into row 0. That row is
    // hidden then, so it gets no highlight.
    setCurrentCell(qMax(LastShownRow(), 0), 0);
}

void CSearchTable::SetCustomList(const std::list<SearchItemData>& list)
{
    m_listCustom = list;
    UpdateCustomListToTable();
}

// Reloads from page 0 at once, but only while the key is empty. With a key entered the list is
// just kept, and it appears when a search runs with an empty key.
void CSearchTable::UpdateCustomListToTable()
{
    if (m_strSearchKey.isEmpty())
        Search(m_strSearchKey, 0, false);
}

// Only stores the entry; UpdateCustomListToTable makes the added entries visible. Both picture
// names keep their defaults.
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
        if (a->strDisplayName != b->strDisplayName || a->strNumber != b->strNumber ||
            a->strContactPic != b->strContactPic || a->strPresencePic != b->strPresencePic)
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
    m_pDelay->Stop();
    m_pPageCtrl->hide();
    m_pHiddenAnswer.reset();
    m_bLoaded = false;
    ShowNote(nullptr);
}

// Hides the rows without emptying their frames, which keep their last values. Code that needs a
// real result therefore has to test isRowHidden as well.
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

// True only when the table has the focus and the current row shows a result; having a current row
// is not enough, since it may be hidden.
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

// Fills in name, number and data only. The picture names stay at their defaults, and without a
// current row the whole item does.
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
    HOST_LOG(Search, Info, "CSearchTable::OnTimeroutSearch begin\n");
    m_pDelay->Stop();
    SuperSearchListData data;
    data.strKey = KeyBytes();
    int nStart = m_nPageIndex * SEARCH_PAGE_ROWS;
    int nCount = SEARCH_PAGE_ROWS;
    if (!m_listCustom.empty() && m_strSearchKey.isEmpty()) {
        HOST_LOG(Search, Info, "Custom Size [%d]\n", static_cast<int>(m_listCustom.size()));
        LoadTableData(data);
        const int d = static_cast<int>(m_listCustom.size()) - nStart;
        if (d >= 1) {
            nStart = 0;
            nCount = qMax(0, SEARCH_PAGE_ROWS - d);
        } else {
            nStart -= static_cast<int>(m_listCustom.size());
        }
    }
    HOST_LOG(Search, Info, "CSearchTable::OnTimeroutSearch SuperSearch_SearchUnion [%s] [%d] [%d]\n",
             data.strKey.c_str(), nStart, nCount);
    if (!SuperSearch_SearchUnion(data.strKey, nStart, nCount, this))
        ClearDisplayData();
}

void CSearchTable::OnTaskActionCallback(NS_TA::CTaskAction* pAction)
{
    HOST_LOG(Search, Info, "CSearchTable::OnTaskActionCallback begin %p\n", static_cast<void*>(pAction));
    if (!pAction || pAction->GetReqType() != NS_TA::TA_REQUEST_SUPER_SEARCH)
        return;
    const auto* pResult = dynamic_cast<const NS_SS::CSuperSearchCBData*>(pAction);
    if (!pResult)
        return;
    if (strcasecmp(pResult->GetKey().c_str(), KeyBytes().c_str()) != 0)
        return;
    const SuperSearchListData& list = pResult->GetResultList();
    if (!isVisible()) {
        // Covered by another screen: kept for when the table is shown again, else it would come
        // back with the rows of an older key.
        m_pHiddenAnswer.reset(new SuperSearchListData(list));
        return;
    }
    HOST_LOG(Search, Info, "SuperSearch Result[%d]\n", static_cast<int>(list.listItems.size()));
    LoadTableData(list);
}

void CSearchTable::LoadTableData(const SuperSearchListData& data)
{
    setColumnCount(1);
    int nRow = 0;
    m_nItemCount = LoadCustomList(nRow, SEARCH_PAGE_ROWS);
    const bool custom = m_nItemCount != 0;
    if (!custom)
        m_nItemCount = LoadSearchData(data, nRow, SEARCH_PAGE_ROWS);
    HOST_LOG(Search, Info, "nItemCount [%d]\n", m_nItemCount);
    ShowNote(custom ? nullptr : &data);

    // The same page again (the custom page is shown at once and once more with the service's
    // answer): the row the person has moved to since stays current.
    const bool refresh = m_bLoaded && m_strLoadedKey == m_strSearchKey && m_nLoadedPage == m_nPageIndex;
    m_bLoaded = true;
    m_strLoadedKey = m_strSearchKey;
    m_nLoadedPage = m_nPageIndex;
    const int current = currentRow();
    if (refresh && current >= 0 && current < rowCount() && !isRowHidden(current)) {
        OnCurrentCellChanged(current, 0, current, 0);
    } else if (rowCount() > 0) {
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
    HOST_LOG(Search, Info, "nItemCount[%d]\n", m_nItemCount);
    HOST_LOG(Search, Info, "nPageCount[%d]\n", m_nPageCount);
    if (m_nPageIndex < m_nPageCount) {
        HOST_LOG(Search, Info, "SetPageInfo\n");
        // The same pages as shown (another key with as many pages): nothing to repaint.
        // Another count or page: only its text (the column's pictures stay as they are).
        const bool same = m_pPageCtrl->GetPageCount() == m_nPageCount && m_pPageCtrl->GetPageNo() == m_nPageIndex;
        m_pPageCtrl->SetPageInfo(m_nPageCount, m_nPageIndex);
        if (!same)
            m_pPageCtrl->UpdatePageArea();
    } else {
        // The result shrank under the page asked for (contacts removed meanwhile): the last page
        // that exists instead of an empty one.
        HOST_LOG(Search, Info, "page %d of %d pages: the last one\n", m_nPageIndex, m_nPageCount);
        ShowSearchPage(m_nPageCount - 1);
    }
}

int CSearchTable::LoadCustomList(int& nRow, int nMaxRow)
{
    HOST_LOG(Search, Info, "CSearchTable::LoadCustomList Size[%d]\n", static_cast<int>(m_listCustom.size()));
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
        frame->SetNameMatches({});
        frame->SetNumberMatches({});
        frame->SetNumbers({}, -1);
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
        if (isRowHidden(nRow))
            setRowHidden(nRow, false);
        const QString name = toQString(it->strName, false);
        const QString number = QString::fromUtf8(GetNumber(&*it).c_str());
        const QString pic = QString::fromUtf8(it->strPic.c_str());
        const QString presence = PresenceTypeToPic(it->ePresence);
        // The row's data is its own contact's: a value left from the custom list would make the
        // owner act on another contact.
        const QVariant data = it->nContactId >= 0 ? QVariant(static_cast<qlonglong>(it->nContactId)) : QVariant();
        int shown = 0;
        for (size_t n = 0; n < it->vecNumbers.size(); ++n)
            if (it->vecNumbers[n].strNum == it->strNum) {
                shown = static_cast<int>(n);
                break;
            }
        std::vector<SuperSearchNumber> numbers = it->vecNumbers;
        if (numbers.empty() && !it->strNumName.empty())
            numbers.push_back({it->strNum, it->strNumName});
        // The same contact shown as before (a key that keeps the first rows): nothing to repaint;
        // the same contact with other marks: only the line whose marks moved.
        const bool photoChanged = frame->GetContactPic() != pic || frame->GetPresencePic() != presence;
        const bool nameChanged =
            frame->GetDisplayName() != name || !sameSpans(frame->GetNameMatches(), it->vecNameMatch);
        const bool numberChanged =
            frame->GetNumber() != number || !sameSpans(frame->GetNumberMatches(), it->vecNumMatch);
        const bool numbersChanged = numberChanged || !sameNumbers(frame->GetNumbers(), numbers) ||
                                    frame->GetShownNumber() != (numbers.empty() ? -1 : shown);
        // A row whose name is its number draws one line over both halves.
        const bool oneLine = frame->GetDisplayName() == frame->GetNumber() || name == number;
        if (frame->GetData() != data)
            frame->SetData(data);
        if (!photoChanged && !nameChanged && !numbersChanged)
            continue;
        int oldWidth = 0;
        const QString oldKind = frame->ShownKind(&oldWidth);
        frame->SetDisplayName(name);
        frame->SetNumber(number);
        frame->SetContactPic(pic);
        frame->SetPresencePic(presence);
        frame->SetNameMatches(it->vecNameMatch);
        frame->SetNumberMatches(it->vecNumMatch);
        frame->SetNumbers(numbers, shown);
        // The kind as drawn: another one (or another width) moves the number's end too.
        int newWidth = 0;
        const bool kindChanged = frame->ShownKind(&newWidth) != oldKind || newWidth != oldWidth;
        const bool lines = oneLine && (nameChanged || numbersChanged);
        frame->UpdateParts(photoChanged, nameChanged || lines, numbersChanged || lines, kindChanged || lines);
    }
    for (; nRow < nMaxRow; ++nRow)
        setRowHidden(nRow, true);
    HOST_LOG(Search, Info, "CSearchTable::LoadSearchData Size[%d]\n", data.nTotal);
    return data.nTotal;
}

void CSearchTable::SetCellTextColor(int nRow, const QColor& color)
{
    CSearchResultFrame* frame = GetResultFrame(nRow);
    if (!frame)
        return;
    QPalette pal = frame->palette();
    if (pal.color(QPalette::Active, QPalette::Text) == color &&
        pal.color(QPalette::Active, QPalette::WindowText) == color)
        return; // a palette set again repaints the cell
    pal.setColor(QPalette::Active, QPalette::Text, color);
    pal.setColor(QPalette::Active, QPalette::WindowText, color);
    frame->setPalette(pal);
}

void CSearchTable::resizeEvent(QResizeEvent* pEvent)
{
    QTableWidget::resizeEvent(pEvent);
    if (width() <= 285 || !m_pPageCtrl)
        return;
    m_pPageCtrl->SetRect(width() - 60, 1, 50, 335);
    for (int row = 0; row < rowCount(); ++row)
        if (CSearchResultFrame* frame = GetResultFrame(row))
            frame->SetTextRight(width() - 68);
}

void CSearchTable::OnCurrentCellChanged(int currentRow, int /*currentColumn*/, int previousRow, int /*previousColumn*/)
{
    CSearchResultFrame* current = GetResultFrame(currentRow);
    if (current && !isRowHidden(currentRow)) {
        // By the row's place in the view, not the cell widget's: the view places its cell widgets
        // only when it lays itself out, and until then the mark would stay on another row. The
        // label sits in the table, the cells in its viewport.
        // Placed as written for left to right (the column's start at the viewport's left): the
        // layout mirrors it with the page control in a right-to-left screen.
        const QPoint at = viewport()->pos() + QPoint(0, rowViewportPosition(currentRow));
        m_pClickBgLabel->setGeometry(at.x() + 2, at.y(), qMax(266, width() - 19), ROW_HEIGHT);
        m_pClickBgLabel->show();
        m_pClickBgLabel->lower();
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

void CSearchTable::mousePressEvent(QMouseEvent* pEvent)
{
    QTableWidget::mousePressEvent(pEvent);
    if (pEvent && pEvent->button() == Qt::LeftButton && m_pClickBgLabel->isVisible())
        m_pClickBgLabel->setPixmap(qWidgetUtility::PressedPicture(GetThemeManager()->GetPixmap(PIC_ROW_CLICK)));
}

void CSearchTable::mouseReleaseEvent(QMouseEvent* pEvent)
{
    m_pClickBgLabel->setPixmap(GetThemeManager()->GetPixmap(PIC_ROW_CLICK));
    QTableWidget::mouseReleaseEvent(pEvent);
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
    case Qt::Key_Right:
        // A contact with several numbers: Right steps through them; OK calls the one shown.
        if (CSearchResultFrame* frame = GetResultFrame(row))
            if (!isRowHidden(row))
                frame->ShowNextNumber();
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

void CSearchTable::showEvent(QShowEvent* pEvent)
{
    QTableWidget::showEvent(pEvent);
    if (!m_pHiddenAnswer)
        return;
    const std::unique_ptr<SuperSearchListData> answer = std::move(m_pHiddenAnswer);
    if (strcasecmp(answer->strKey.c_str(), KeyBytes().c_str()) == 0)
        LoadTableData(*answer);
}

QString CSearchTable::GetNoteText() const
{
    return m_pNoteLabel && !m_pNoteLabel->isHidden() ? m_pNoteLabel->text() : QString();
}

void CSearchTable::ShowNote(const SuperSearchListData* pAnswer)
{
    if (!m_pNoteLabel)
        return;
    const bool failed = pAnswer && pAnswer->bFailed;
    // "Nothing found" only for an answer that is one: never for a failed search.
    const bool empty = pAnswer && !failed && pAnswer->nTotal == 0 && !m_strSearchKey.isEmpty();
    if (!failed && !empty) {
        m_pNoteLabel->hide();
        return;
    }
    m_pNoteLabel->setText(GetLanguageHelper()->TranslateText(failed
                                                                 ? QT_TRANSLATE_NOOP("BaseUI", "Directory unavailable")
                                                                 : QT_TRANSLATE_NOOP("BaseUI", "No contacts found")));
    m_pNoteLabel->show();
    m_pNoteLabel->raise();
}

bool CSearchTable::OnNotifyPrePage()
{
    // Paging through these notifications selects no row and, unlike the arrow keys, wraps from the
    // first page to the last. True is returned even when there is only one page and nothing moves.
    SetPageUp(SEARCH_SELECT_NONE);
    return true;
}

bool CSearchTable::OnNotifyNextPage()
{
    SetPageDown(SEARCH_SELECT_NONE);
    return true;
}
