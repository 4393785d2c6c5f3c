#include "BaseUI/VireoStyle.h"
#include "ThemePictures.h"

#include "BaseUI/BaseUIDefine.h"
#include "ImageManager.h"
#include "BaseUI/MirrorLayout.h"
#include "LanguageHelper.h"
#include "MainWnd.h"
#include "TextDirection.h"
#include "WidgetUtility.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QCache>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QStyledItemDelegate>
#include <QStyleOption>
#include <QTextLayout>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <qdrawutil.h>

namespace VireoStyle {

const char* const PIC_FIELD = ThemePicture::EDIT_FIELD;
const char* const PIC_FIELD_FOCUS = ThemePicture::EDIT_FIELD_FOCUS;
const char* const PIC_LIST_LEFT_LINE = ThemePicture::LIST_LEFT_LINE;
const char* const PIC_COMBO_LIST_UP = ThemePicture::COMBO_LIST_UP;
const char* const PIC_COMBO_LIST_MID = ThemePicture::COMBO_LIST_MID;
const char* const PIC_COMBO_LIST_DOWN = ThemePicture::COMBO_LIST_DOWN;

bool PixelMetricValue(QStyle::PixelMetric metric, int& value)
{
    switch (metric) {
    case QStyle::PM_ScrollBarExtent:
        value = 48;
        return true;
    case QStyle::PM_MenuHMargin:
    case QStyle::PM_MenuVMargin:
    case QStyle::PM_MenuPanelWidth:
        value = 0;
        return true;
    case QStyle::PM_IndicatorWidth:
        value = 28;
        return true;
    case QStyle::PM_IndicatorHeight:
        value = 30;
        return true;
    case QStyle::PM_ExclusiveIndicatorWidth:
    case QStyle::PM_ExclusiveIndicatorHeight:
        value = 28;
        return true;
    case QStyle::PM_TabBarScrollButtonWidth:
        value = 1;
        return true;
    // A caret one can find in a field at arm's length.
    case QStyle::PM_TextCursorWidth:
        value = 2;
        return true;
    default:
        return false;
    }
}

const char* const DATA_TEXT_PROPERTY = HOST_DATA_TEXT_PROPERTY;
static_assert(DATA_TEXT_ROLE == HOST_DATA_TEXT_ROLE, "the host and the style mark data alike");

void SetDataText(QWidget* widget, bool data)
{
    if (!widget || IsDataText(widget) == data)
        return;
    widget->setProperty(DATA_TEXT_PROPERTY, data);
    widget->update();
}

bool IsDataText(const QWidget* widget)
{
    if (!widget)
        return false;
    if (HasDynamicFlag(widget, DATA_TEXT_PROPERTY))
        return true;
    // A combo box's popup list (a view in a container in the combo box) shows the box's entries.
    const QWidget* container = widget->parentWidget();
    const QWidget* combo = container ? container->parentWidget() : nullptr;
    return combo && combo->inherits("QComboBox") && HasDynamicFlag(combo, DATA_TEXT_PROPERTY);
}

bool HasDynamicFlag(const QObject* object, const char* name)
{
    // QObject::property() searches the class's declared properties by name first, a string compare
    // with each of a widget's some sixty: asked on every text paint, that cost more than the text.
    if (!object)
        return false;
    const QList<QByteArray> names = object->dynamicPropertyNames();
    for (const QByteArray& n : names)
        if (n == name)
            return object->property(name).toBool();
    return false;
}

namespace {
const QChar kEllipsis(0x2026);

// The text before display: looked up in the catalogue unless it is data.
QString sourceText(const QString& text, int flags)
{
    return (flags & TEXT_IS_DATA) ? text : GetLanguageHelper()->ParseLangText(text);
}
const QChar kLeftToRightOverride(0x202D);

bool turnsText(const QString& translated)
{
    // The character test first: it is cheap, the Hebrew switch reads the configuration.
    return IsStringContainRTLChar(translated) && CommonUnits_GetEnableHebrew();
}

Qt::LayoutDirection paragraphOf(const QString& text, Qt::LayoutDirection dir)
{
    if (dir == Qt::LayoutDirectionAuto)
        return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    return dir;
}

// A translated text in display order; already ordered, the override keeps QPainter's own bidi
// pass from turning it back.
QString displayOrder(QString translated, Qt::LayoutDirection dir)
{
    if (!turnsText(translated))
        return translated;
    ReverseRTLMaskString(translated, paragraphOf(translated, dir));
    translated.prepend(kLeftToRightOverride);
    return translated;
}

// Cuts a translated text to `width`: a text that is not turned as Qt cuts it (at the right); a turned
// one at its logical end, the ellipsis going with it, ordered in the text's own direction so that a
// right-to-left text keeps its beginning (on the right) and shows "…" on its left.
QString fitTranslated(const QString& translated, const QFontMetrics& fm, int width, Qt::LayoutDirection dir)
{
    if (width <= 0)
        return QString();
    if (!turnsText(translated))
        return CutOffText(translated, fm, width);
    const QString whole = displayOrder(translated, dir);
    if (fm.horizontalAdvance(whole) <= width)
        return whole;
    const Qt::LayoutDirection own = translated.isRightToLeft() ? Qt::RightToLeft : paragraphOf(translated, dir);
    auto candidate = [&](int n) { return displayOrder(translated.left(n) + kEllipsis, own); };
    // The longest logical beginning that fits with its ellipsis; never half a surrogate pair.
    int lo = 0, hi = translated.size() - 1;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (fm.horizontalAdvance(candidate(mid)) <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    if (lo > 0 && translated.at(lo - 1).isHighSurrogate())
        --lo;
    const QString cut = candidate(lo);
    return fm.horizontalAdvance(cut) <= width ? cut : QString();
}
}

QString ForPainter(const QPainter* painter, const QString& shown)
{
    // Numbers and Latin texts keep their own order in a right-to-left paragraph ("+1 555 0100",
    // not "0100 555 1+"); a turned text is in display order already, under its override.
    if (!painter || painter->layoutDirection() != Qt::RightToLeft || shown.isEmpty() ||
        shown.at(0) == kLeftToRightOverride || shown.isRightToLeft())
        return shown;
    return QChar(0x202A) + shown + QChar(0x202C);
}

QString DisplayText(const QString& text, Qt::LayoutDirection dir, int flags)
{
    if (text.isEmpty())
        return text;
    return displayOrder(sourceText(text, flags), dir);
}

QString ItemText(const QString& text, int flags, const QFontMetrics& fm, int width, Qt::LayoutDirection dir)
{
    if (text.isEmpty())
        return text;
    const QString translated = sourceText(text, flags);
    // A wrapped text's display order depends on where its lines break, which only the layout
    // knows: Qt's own bidirectional layout orders it line by line. A right-to-left text is embedded
    // as such, so that it reads in its own direction in a left-to-right widget too.
    if (flags & Qt::TextWordWrap) {
        if (turnsText(translated) && translated.isRightToLeft())
            return QChar(0x202B) + translated + QChar(0x202C);
        return translated;
    }
    const QString shown = displayOrder(translated, dir);
    // A text that fits stays whole (a label sized to its text would otherwise lose its end);
    // one that does not is cut 3 pixels short of the edge.
    if (fm.horizontalAdvance(shown) <= width)
        return shown;
    return fitTranslated(translated, fm, width - 3, dir);
}

namespace {
// What a paint showed, for the next paint of the same text: measuring a text is a text layout of
// its own, as costly as drawing it, and rows repaint with the same texts on every selection change
// and page turn. The key is the font by value (with the pixel size it takes on its device) and the
// translated, turned text, so that a new language or a Hebrew switch finds new entries.
struct ShownTextKey {
    QString translated;
    QFont font;
    int pixelSize;
    int width;
    int flags;
    Qt::LayoutDirection dir;
    bool turned;
    bool fit; // FitText's rule, else ItemText's
    bool operator==(const ShownTextKey& o) const
    {
        return width == o.width && pixelSize == o.pixelSize && flags == o.flags && dir == o.dir && turned == o.turned &&
               fit == o.fit && translated == o.translated && font == o.font;
    }
};

uint qHash(const ShownTextKey& k, uint seed = 0)
{
    return ::qHash(k.translated, seed)
           // Unsigned: the flags carry high bits (TEXT_IS_DATA), which would overflow an int.
           ^ (uint(k.width) * 131u + uint(k.pixelSize) * 17u + uint(k.flags) * 7u + uint(k.dir) * 3u + uint(k.turned) +
              uint(k.fit) * 1031u);
}

constexpr int kShownTextCacheSize = 512;

QHash<ShownTextKey, QString>* shownTextCache()
{
    // The GUI thread's paints only; the fonts held go before the application's font system does.
    static QHash<ShownTextKey, QString>* s_cache = nullptr;
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return nullptr;
    if (!s_cache) {
        s_cache = new QHash<ShownTextKey, QString>;
        qAddPostRoutine([]() {
            delete s_cache;
            s_cache = nullptr;
        });
    }
    return s_cache;
}

QString paintedText(const QString& text, int flags, const QFont& font, int width, Qt::LayoutDirection dir, bool fit)
{
    auto measure = [&]() {
        const QFontMetrics fm(font);
        return fit ? FitText(text, fm, width, dir, flags) : ItemText(text, flags, fm, width, dir);
    };
    QHash<ShownTextKey, QString>* cache = text.isEmpty() || (flags & Qt::TextWordWrap) ? nullptr : shownTextCache();
    if (!cache)
        return measure();
    const QString translated = sourceText(text, flags);
    ShownTextKey key{translated, font, QFontInfo(font).pixelSize(), width, flags, dir, turnsText(translated), fit};
    const auto it = cache->constFind(key);
    if (it != cache->constEnd())
        return it.value();
    if (cache->size() >= kShownTextCacheSize)
        cache->clear();
    const QString shown = measure();
    cache->insert(std::move(key), shown);
    return shown;
}
}

namespace {
CutObserver s_cutObserver = nullptr;
}

QRect PlacePopup(const QRect& popup, const QRect& anchor, const QRect& area)
{
    if (!popup.isValid() || !area.isValid())
        return popup;
    const bool coversAnchor = anchor.isValid() && popup.top() < anchor.top() && popup.bottom() >= anchor.top();
    if (area.contains(popup) && !coversAnchor)
        return popup;
    QRect r = popup;
    if (r.height() > area.height())
        r.setHeight(area.height());
    if (r.width() > area.width())
        r.setWidth(area.width());
    // A list above its box ends where the box begins.
    if (anchor.isValid() && r.top() < anchor.top() && r.bottom() >= anchor.top() &&
        anchor.top() - r.height() >= area.top())
        r.moveBottom(anchor.top() - 1);
    if (r.bottom() > area.bottom()) {
        if (anchor.isValid() && anchor.top() - r.height() >= area.top())
            r.moveBottom(anchor.top() - 1);
        else
            r.moveBottom(area.bottom());
    }
    if (r.top() < area.top())
        r.moveTop(area.top());
    if (r.right() > area.right())
        r.moveRight(area.right());
    if (r.left() < area.left())
        r.moveLeft(area.left());
    return r;
}

void SetCutObserver(CutObserver observer)
{
    s_cutObserver = observer;
}

void NoteCut(QPainter* painter, const QRect& rect, const QString& text, const QString& shown, const QWidget* widget,
             bool bData)
{
    if (!s_cutObserver || !painter || text.isEmpty())
        return;
    const QChar ellipsis(0x2026);
    const QString translated = GetLanguageHelper()->ParseLangText(text);
    if (!shown.contains(ellipsis) || translated.contains(ellipsis))
        return;
    CutText cut;
    cut.widget = widget ? widget : dynamic_cast<const QWidget*>(painter->device());
    cut.rect = rect;
    cut.text = text;
    cut.shown = shown;
    cut.nNeeded = painter->fontMetrics().horizontalAdvance(translated);
    cut.bData = bData;
    s_cutObserver(cut);
}

QString PaintedItemText(const QString& text, int flags, const QFont& font, int width, Qt::LayoutDirection dir)
{
    return paintedText(text, flags, font, width, dir, false);
}

QString PaintedFitText(const QString& text, const QFont& font, int width, Qt::LayoutDirection dir, int flags)
{
    return paintedText(text, flags & TEXT_IS_DATA, font, width, dir, true);
}

QString FitText(const QString& text, const QFontMetrics& fm, int width, Qt::LayoutDirection dir, int flags)
{
    if (text.isEmpty())
        return text;
    return fitTranslated(sourceText(text, flags), fm, width, dir);
}

int DisplayTextGrowth(const QString& text, const QFontMetrics& fm, int flags)
{
    if (text.isEmpty())
        return 0;
    QString written = text;
    written.remove(QLatin1Char('&'));
    const QString shown = DisplayText(written, Qt::LayoutDirectionAuto, flags);
    return shown == written ? 0 : qMax(0, fm.horizontalAdvance(shown) - fm.horizontalAdvance(written));
}

QRect FieldPictureRect(const QRect& field, const QSize& picture)
{
    if (field.size() == QSize(246, 36))
        return QRect(QPoint(field.left(), field.top() + 1), picture);
    return field;
}

bool FieldBackgroundWanted(const QBrush& base)
{
    return base.color() != WidgetTransparentColor && base.texture().isNull() && base.style() != Qt::TexturePattern;
}

QRect ComboArrowRect(const QRect& common, int widgetWidth)
{
    QRect r = common;
    r.setLeft(widgetWidth >= 0 ? widgetWidth - 52 : common.left() - 51);
    return r;
}

QRect ComboEditFieldRect(const QRect& common, int arrowLeft)
{
    QRect r = common;
    r.setRight(qMax(common.left(), arrowLeft) - 1);
    return r;
}

QRect ComboPopupRect(const QRect& common)
{
    return common.adjusted(1, 0, -1, 0);
}

int ComboArrowPicture(bool popupShown, bool popupAbove)
{
    if (!popupShown)
        return STOCK_COMBO_ARROW;
    return popupAbove ? STOCK_COMBO_ARROW_ABOVE : STOCK_COMBO_ARROW_BELOW;
}

QRect ScrollBarSubLineRect(const QRect& common, Qt::Orientation orientation)
{
    QRect r = common;
    if (orientation == Qt::Horizontal)
        r.setRight(common.right() - 23);
    else
        r.setBottom(common.bottom() - 23);
    return r;
}

QRect ScrollBarAddLineRect(const QRect& common, Qt::Orientation orientation)
{
    QRect r = common;
    if (orientation == Qt::Horizontal)
        r.setLeft(common.left() + 23);
    else
        r.setTop(common.top() + 23);
    return r;
}

int SliderLength(qint64 range, int commonLength)
{
    if (range <= 0)
        return commonLength;
    if (range < 5)
        return int(100 / range);
    return int(500 / range);
}

QRect SliderRect(const QRect& common, qint64 minimum, qint64 maximum, int value, int widgetLength,
                 Qt::Orientation orientation)
{
    const bool horizontal = orientation == Qt::Horizontal;
    // 64-bit: the full int range must not overflow; an inverted range counts as none.
    const qint64 range = maximum - minimum;
    const int length = SliderLength(range, horizontal ? common.width() : common.height());
    int pos = 0;
    if (range > 0) {
        const float f = float((widgetLength - length) - 8) / float(range) * float(qint64(value) - minimum);
        // Out-of-range values (a hand-made option) are clamped before the conversion.
        pos = std::isfinite(f) ? int(qBound(-1.0e9f, f, 1.0e9f)) : 0;
    }
    if (horizontal)
        return QRect(QPoint(pos, common.top() + 1), QPoint(pos + length, common.bottom() + 1));
    return QRect(QPoint(common.left() + 1, pos), QPoint(common.right() + 1, pos + length));
}

QRect SliderPictureRect(const QRect& slider, Qt::Orientation orientation)
{
    if (orientation == Qt::Horizontal)
        return QRect(slider.left() + 3, slider.top() - 1, slider.right() - slider.left() + 1, 4);
    return QRect(slider.left() - 1, slider.top() + 3, 4, slider.bottom() - slider.top() + 1);
}

QRect GrooveRect(const QRect& bar, Qt::Orientation orientation)
{
    if (orientation == Qt::Horizontal)
        return QRect(bar.left() + 4, bar.top() + 1, bar.right() - bar.left() - 7, 2);
    return QRect(bar.left() + 1, bar.top() + 4, 2, bar.bottom() - bar.top() - 7);
}

QRect CheckIndicatorRect(const QRect& opt)
{
    return QRect(opt.topLeft(), QSize(28, 30));
}

QRectF CheckBoxOutline(const QRect& indicator)
{
    const qreal side = qMin(indicator.width(), indicator.height()) - 2;
    const QPointF centre = QRectF(indicator).center();
    return QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side);
}

QPainterPath CheckFocusPath(const QRect& indicator)
{
    const QRectF box = CheckBoxOutline(indicator);
    QPainterPath path;
    path.addRoundedRect(box, box.width() / 6, box.width() / 6);
    return path;
}

QColor CheckFocusColor()
{
    // Deeper than the selection blue: it still shows against a checked box's blue.
    return qWidgetUtility::kSelection.darker(135);
}

QRect RadioIndicatorRect(const QRect& opt, int refHeight)
{
    const int d = refHeight - 20;
    const int down = d >= 0 ? d / 2 : -((-d + 1) / 2);
    return QRect(opt.left() + 2, opt.top() + down, 20, 20);
}

QRect MenuSeparatorRect(const QRect& r)
{
    const int d = r.bottom() - 1 - r.top();
    const int y = r.top() + (d >= 0 ? d / 2 : -((-d + 1) / 2));
    return QRect(r.left(), y, r.width(), 2);
}

int SwitchPageTextWidth(int widgetWidth, bool scrollBarAlwaysOn)
{
    return widgetWidth - (scrollBarAlwaysOn ? 55 : 20);
}

PopupFramePieces ComboPopupPieces(int width, int height, bool opensAbove)
{
    const int w = width - 1;
    const int h = height - 1;
    if (opensAbove)
        return {PIC_COMBO_LIST_UP, QRect(QPoint(0, 0), QPoint(w, 29)), PIC_COMBO_LIST_MID,
                QRect(QPoint(0, 30), QPoint(w, h))};
    return {PIC_COMBO_LIST_MID, QRect(QPoint(0, 0), QPoint(w, h - 30)), PIC_COMBO_LIST_DOWN,
            QRect(QPoint(0, h - 29), QPoint(w, h))};
}

QString ScaledPixmapKey(const QPixmap& source, const QSize& size)
{
    return QStringLiteral("vireo:%1:%2x%3").arg(source.cacheKey()).arg(size.width()).arg(size.height());
}

QPixmap ScaledPixmap(const QPixmap& source, const QSize& size)
{
    if (source.isNull() || size.isEmpty())
        return QPixmap();
    if (source.size() == size)
        return source;
    const QString key = ScaledPixmapKey(source, size);
    QPixmap scaled;
    if (QPixmapCache::find(key, &scaled))
        return scaled;
    scaled = source.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPixmapCache::insert(key, scaled);
    return scaled;
}

QString FieldPixmapKey(const QPixmap& source, const QSize& size)
{
    return QStringLiteral("vireo-field:%1:%2x%3").arg(source.cacheKey()).arg(size.width()).arg(size.height());
}

QPixmap FieldPixmap(const QPixmap& source, const QSize& size)
{
    if (source.isNull() || size.isEmpty())
        return QPixmap();
    if (source.size() == size)
        return source;
    const QString key = FieldPixmapKey(source, size);
    QPixmap field;
    if (QPixmapCache::find(key, &field))
        return field;
    field = QPixmap(size);
    field.fill(Qt::transparent);
    QPainter p(&field);
    const int m =
        qMax(0, std::min({8, source.width() / 2 - 1, source.height() / 2 - 1, size.width() / 2, size.height() / 2}));
    const QMargins margins(m, m, m, m);
    qDrawBorderPixmap(&p, QRect(QPoint(0, 0), size), margins, source, source.rect(), margins);
    p.end();
    QPixmapCache::insert(key, field);
    return field;
}

}

using namespace VireoStyle;

namespace {
// The rows of a combo box's open list: painted by the style (translated, cut, themed) instead of
// Qt's own combo delegate, and high enough for a finger.
class CVireoComboListDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(qMax(size.height(), COMBO_LIST_ROW_HEIGHT));
        return size;
    }
};

bool isComboListView(const QWidget* w)
{
    const QWidget* container = w ? w->parentWidget() : nullptr;
    return container && container->parentWidget() && container->parentWidget()->inherits("QComboBox");
}

// The themed rows for a combo box's popup list, once Qt has built it: asking view() of a combo box
// never opened would build its whole popup, on every page that shows one.
void themeComboList(QComboBox* combo)
{
    if (!combo || !combo->findChild<const QAbstractItemView*>())
        return;
    QAbstractItemView* view = combo->view();
    if (!view)
        return;
    // Only Qt's own delegate is replaced: one the application set stays.
    const char* const delegateClass = view->itemDelegate() ? view->itemDelegate()->metaObject()->className() : "";
    if (qstrcmp(delegateClass, "QComboBoxDelegate") == 0 || qstrcmp(delegateClass, "QComboMenuDelegate") == 0)
        combo->setItemDelegate(new CVireoComboListDelegate(combo));
    // The list lies on the popup's pictures.
    if (view->viewport())
        view->viewport()->setAutoFillBackground(false);
}
}

qVireoStyle::qVireoStyle() = default;
qVireoStyle::~qVireoStyle() = default;

namespace {
// Keeps popup windows (combo box lists, menus) on the screen and off the soft keys: Qt places them
// by the screen, which knows nothing of the soft key bar.
class PopupPlacer : public QObject
{
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show && e->type() != QEvent::Move && e->type() != QEvent::Resize)
            return false;
        auto* w = qobject_cast<QWidget*>(o);
        CMainWnd* wnd = PeekMainWndInstance();
        if (!w || !w->isWindow() || !w->isVisible() || m_bPlacing || !wnd || !wnd->isVisible())
            return false;
        QRect anchor;
        if (auto* combo = qobject_cast<QComboBox*>(w->parentWidget()))
            anchor = QRect(combo->mapToGlobal(QPoint(0, 0)), combo->size());
        const QRect placed = VireoStyle::PlacePopup(w->geometry(), anchor, wnd->PopupArea());
        if (placed != w->geometry()) {
            m_bPlacing = true;
            w->setGeometry(placed);
            m_bPlacing = false;
        }
        return false;
    }

private:
    bool m_bPlacing = false;
};

// A field without the focus shows its text from the start: Qt leaves the caret at the end after
// a text is set or typed, so a long value showed only its tail.
class FieldStart : public QObject
{
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* edit = qobject_cast<QLineEdit*>(o);
        if (!edit)
            return false;
        if ((e->type() == QEvent::FocusOut || e->type() == QEvent::Show) && !focused(edit))
            toStart(edit);
        // Typing goes on at the end, where Qt left the caret before.
        else if ((e->type() == QEvent::FocusIn || e->type() == QEvent::KeyPress || e->type() == QEvent::InputMethod) &&
                 edit->property(kAtStart).toBool()) {
            edit->setProperty(kAtStart, false);
            if (!edit->hasSelectedText())
                edit->setCursorPosition(edit->text().size());
        }
        return false;
    }

    static constexpr const char* kAtStart = "vireoShownFromStart";

    static void toStart(QLineEdit* edit)
    {
        edit->setCursorPosition(0);
        edit->setProperty(kAtStart, true);
    }

    // The field its window gives the keys to, whether or not that window is active yet.
    static bool focused(const QLineEdit* edit)
    {
        return edit->hasFocus() || (edit->window() && edit->window()->focusWidget() == edit);
    }

    static void Watch(QLineEdit* edit)
    {
        static FieldStart* s_filter = nullptr;
        if (!s_filter) {
            s_filter = new FieldStart;
            qAddPostRoutine([]() {
                delete s_filter;
                s_filter = nullptr;
            });
        }
        if (edit->property("vireoFieldStart").toBool())
            return;
        edit->setProperty("vireoFieldStart", true);
        edit->installEventFilter(s_filter);
        QObject::connect(edit, &QLineEdit::textChanged, edit, [edit]() {
            if (!focused(edit))
                toStart(edit);
        });
    }
};

class MultiLineField : public QObject
{
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* area = qobject_cast<QAbstractScrollArea*>(o);
        if (!area || (e->type() != QEvent::Paint && e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut))
            return false;
        if (e->type() != QEvent::Paint) {
            area->update();
            return false;
        }
        if (!FieldBackgroundWanted(area->palette().brush(QPalette::Base)))
            return false;
        const QPixmap picture =
            GetThemeManager()->GetPixmap(area->hasFocus() ? VireoStyle::PIC_FIELD_FOCUS : VireoStyle::PIC_FIELD);
        if (picture.isNull())
            return false;
        QPainter p(area);
        p.drawPixmap(0, 0, VireoStyle::FieldPixmap(picture, area->size()));
        return false;
    }

    static void Watch(QAbstractScrollArea* area)
    {
        static MultiLineField* s_filter = nullptr;
        if (!s_filter) {
            s_filter = new MultiLineField;
            qAddPostRoutine([]() {
                delete s_filter;
                s_filter = nullptr;
            });
        }
        if (area->property("vireoMultiLineField").toBool())
            return;
        area->setProperty("vireoMultiLineField", true);
        // The text lies on the picture, inside its rounded edge.
        area->viewport()->setAutoFillBackground(false);
        if (auto* text = qobject_cast<QTextEdit*>(area))
            text->document()->setDocumentMargin(8);
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(area))
            plain->document()->setDocumentMargin(8);
        area->installEventFilter(s_filter);
    }
};

PopupPlacer* popupPlacer()
{
    static PopupPlacer* s_placer = nullptr;
    if (!s_placer) {
        s_placer = new PopupPlacer;
        qAddPostRoutine([]() {
            delete s_placer;
            s_placer = nullptr;
        });
    }
    return s_placer;
}
}

void qVireoStyle::polish(QPalette& palette)
{
    QCommonStyle::polish(palette);
    // Item views, combo lists and tables select in the theme's blue, with white texts.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, qWidgetUtility::kSelection);
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
}

void qVireoStyle::polish(QApplication* app)
{
    QCommonStyle::polish(app);
    // Right-to-left languages show the screens mirrored.
    CMirrorLayout::Install();
}

void qVireoStyle::polish(QWidget* widget)
{
    QCommonStyle::polish(widget);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        FieldStart::Watch(edit);
    // A multi-line field on the field picture, as the one-line ones.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        if (widget->inherits("QTextEdit") || widget->inherits("QPlainTextEdit"))
            MultiLineField::Watch(area);
    // A combo box's list container or a menu: placed on the screen when shown.
    if (widget && (widget->inherits("QMenu") || qobject_cast<QComboBox*>(widget->parentWidget())) &&
        widget->windowType() == Qt::Popup) {
        widget->removeEventFilter(popupPlacer());
        widget->installEventFilter(popupPlacer());
    }
    // Scroll bars paint only a thin groove and slider here; what lies around them is the parent's.
    if (widget && widget->inherits("QScrollBar"))
        widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
    // A combo box's popup list, polished when its popup first shows (or built by the application).
    if (qobject_cast<QAbstractItemView*>(widget) && isComboListView(widget))
        themeComboList(qobject_cast<QComboBox*>(widget->parentWidget()->parentWidget()));
    // A combo box polished with its list already built.
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        themeComboList(combo);
}

int qVireoStyle::pixelMetric(PixelMetric m, const QStyleOption* opt, const QWidget* widget) const
{
    int value = 0;
    if (PixelMetricValue(m, value))
        return value;
    return QCommonStyle::pixelMetric(m, opt, widget);
}

int qVireoStyle::styleHint(StyleHint sh, const QStyleOption* opt, const QWidget* w, QStyleHintReturn* shret) const
{
    // A plain list pops up, not a menu over the current item.
    if (sh == SH_ComboBox_Popup)
        return 0;
    return QCommonStyle::styleHint(sh, opt, w, shret);
}

QSize qVireoStyle::sizeFromContents(ContentsType ct, const QStyleOption* opt, const QSize& contentsSize,
                                    const QWidget* widget) const
{
    // Sizes come from the texts as they will be drawn: translated, not as written.
    switch (ct) {
    case CT_LineEdit: {
        // As high as the field picture, and never too low for a letter's descenders.
        QSize size = QCommonStyle::sizeFromContents(ct, opt, contentsSize, widget);
        const int text = opt ? opt->fontMetrics.height() + 12 : 0;
        size.setHeight(qMax(size.height(), qMax(36, text)));
        return size;
    }
    case CT_MenuItem: {
        if (!widget)
            return QSize(-1, -1);
        // A QMenu asks for its items' sizes from inside its own sizeHint(); a nested request
        // takes the content width instead of recursing without end.
        static bool s_bInSizeHint = false;
        if (s_bInSizeHint) {
            QSize size = contentsSize;
            if (const auto* mi = qstyleoption_cast<const QStyleOptionMenuItem*>(opt))
                size.rwidth() += DisplayTextGrowth(mi->text.section(QLatin1Char('\t'), 0, 0), mi->fontMetrics);
            return QSize(QCommonStyle::sizeFromContents(ct, opt, size, widget).width(), 36);
        }
        s_bInSizeHint = true;
        const int width = widget->sizeHint().width();
        s_bInSizeHint = false;
        return QSize(width, 36);
    }
    case CT_PushButton:
    case CT_CheckBox:
    case CT_RadioButton: {
        QSize size = contentsSize;
        if (const auto* btn = qstyleoption_cast<const QStyleOptionButton*>(opt))
            size.rwidth() += DisplayTextGrowth(btn->text, btn->fontMetrics, IsDataText(widget) ? TEXT_IS_DATA : 0);
        return QCommonStyle::sizeFromContents(ct, opt, size, widget);
    }
    case CT_ComboBox: {
        const auto* cb = qstyleoption_cast<const QStyleOptionComboBox*>(opt);
        if (!cb)
            break;
        // The widest entry as written and as shown: QComboBox measured the written ones.
        const int data = IsDataText(widget) ? TEXT_IS_DATA : 0;
        int written = cb->fontMetrics.horizontalAdvance(cb->currentText);
        int shown = cb->fontMetrics.horizontalAdvance(DisplayText(cb->currentText, Qt::LayoutDirectionAuto, data));
        if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i) {
                const QString text = combo->itemText(i);
                const int itemData = combo->itemData(i, DATA_TEXT_ROLE).toBool() ? TEXT_IS_DATA : data;
                written = qMax(written, cb->fontMetrics.horizontalAdvance(text));
                shown = qMax(shown,
                             cb->fontMetrics.horizontalAdvance(DisplayText(text, Qt::LayoutDirectionAuto, itemData)));
            }
        }
        QSize size = contentsSize;
        size.rwidth() += qMax(0, shown - written);
        size = QCommonStyle::sizeFromContents(ct, opt, size, widget);
        // The label (1-pixel inset each side, 3 pixels of cut allowance) and the arrow.
        size.setWidth(qMax(size.width(), shown + 8 + COMBO_ARROW_WIDTH));
        return size;
    }
    case CT_ItemViewItem: {
        const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(opt);
        if (!item)
            break;
        QStyleOptionViewItem copy = *item;
        const bool data = IsDataText(widget) || item->index.data(DATA_TEXT_ROLE).toBool();
        copy.text = DisplayText(item->text, Qt::LayoutDirectionAuto, data ? TEXT_IS_DATA : 0);
        QSize size = QCommonStyle::sizeFromContents(ct, &copy, contentsSize, widget);
        if (isComboListView(widget))
            size.setHeight(qMax(size.height(), COMBO_LIST_ROW_HEIGHT));
        return size;
    }
    default:
        break;
    }
    return QCommonStyle::sizeFromContents(ct, opt, contentsSize, widget);
}

QRect qVireoStyle::subElementRect(SubElement r, const QStyleOption* opt, const QWidget* widget) const
{
    // QCommonStyle reads the tab bar's layout direction from the widget without checking it.
    if (!widget && (r == SE_TabBarScrollLeftButton || r == SE_TabBarScrollRightButton))
        return QRect();
    // Texts in fields keep clear of the field picture's rounded edges.
    if (r == SE_LineEditContents) {
        const QRect common = QCommonStyle::subElementRect(r, opt, widget);
        return common.width() > 24 ? common.adjusted(5, 0, -5, 0) : common;
    }
    return QCommonStyle::subElementRect(r, opt, widget);
}

QRect qVireoStyle::subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                                  const QWidget* w) const
{
    const QRect common = QCommonStyle::subControlRect(cc, opt, sc, w);
    if (cc == CC_ComboBox && opt && (sc == SC_ComboBoxArrow || sc == SC_ComboBoxEditField)) {
        // Worked out left to right, then mirrored for a right-to-left box (arrow on the left).
        const auto* cb = qstyleoption_cast<const QStyleOptionComboBox*>(opt);
        QStyleOptionComboBox ltr;
        if (cb)
            ltr = *cb;
        else
            ltr.QStyleOption::operator=(*opt);
        ltr.direction = Qt::LeftToRight;
        const int widgetWidth = w ? w->width() : -1;
        const QRect arrow = ComboArrowRect(QCommonStyle::subControlRect(cc, &ltr, SC_ComboBoxArrow, w), widgetWidth);
        const QRect r =
            sc == SC_ComboBoxArrow
                ? arrow
                : ComboEditFieldRect(QCommonStyle::subControlRect(cc, &ltr, SC_ComboBoxEditField, w), arrow.left());
        return visualRect(opt->direction, opt->rect, r);
    }
    if (cc == CC_ComboBox && sc == SC_ComboBoxListBoxPopup) {
        // showPopup() asks for this right after building the list and before it measures the
        // rows for the popup's height (polish comes later, when the popup shows): the themed
        // rows must be in place by then.
        themeComboList(const_cast<QComboBox*>(qobject_cast<const QComboBox*>(w)));
        return ComboPopupRect(common);
    }
    if (cc == CC_ComboBox)
        return common;
    if (cc == CC_ScrollBar) {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(opt);
        const Qt::Orientation orientation = bar ? bar->orientation : Qt::Vertical;
        switch (sc) {
        case SC_ScrollBarSubLine:
            return ScrollBarSubLineRect(common, orientation);
        case SC_ScrollBarAddLine:
            return ScrollBarAddLineRect(common, orientation);
        case SC_ScrollBarSlider: {
            if (!bar || !w)
                return common;
            const bool horizontal = orientation == Qt::Horizontal;
            return SliderRect(common, bar->minimum, bar->maximum, bar->sliderValue,
                              horizontal ? w->width() : w->height(), orientation);
        }
        default:
            return common;
        }
    }
    return common;
}

namespace {

// A shown text laid out once: Qt lays a text out again (itemising, bidi, shaping) on every
// drawText, which is most of a row's paint, and rows repaint the same texts on every selection
// move and page turn. A one-line text's layout depends on the text, the font and the paragraph
// direction alone; where it goes in the rectangle and the pen are applied when it is drawn.
struct LaidOutKey {
    QString text;
    QFont font;
    int pixelSize; // the size the font takes on its device
    Qt::LayoutDirection dir;
    bool justify;
    bool operator==(const LaidOutKey& o) const
    {
        return pixelSize == o.pixelSize && dir == o.dir && justify == o.justify && text == o.text && font == o.font;
    }
};

uint qHash(const LaidOutKey& k, uint seed = 0)
{
    return ::qHash(k.text, seed) ^ (uint(k.pixelSize) * 17u + uint(k.dir) * 3u + uint(k.justify));
}

struct LaidOut {
    QTextLayout layout;
    qreal width = 0;  // the line's natural width
    qreal height = 0; // ascent and descent, unrounded
    LaidOut(const QString& text, const QFont& font) : layout(text, font) {}
};

// A screen shows some tens of texts; the least recently drawn go first.
constexpr int kLaidOutCacheSize = 256;

QCache<LaidOutKey, LaidOut>* laidOutCache()
{
    // The GUI thread's paints only; the layouts (and the fonts they hold) go before the font system.
    static QCache<LaidOutKey, LaidOut>* s_cache = nullptr;
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return nullptr;
    if (!s_cache) {
        s_cache = new QCache<LaidOutKey, LaidOut>(kLaidOutCacheSize);
        qAddPostRoutine([]() {
            delete s_cache;
            s_cache = nullptr;
        });
    }
    return s_cache;
}

// True when drawText would make one line of `text` as given: no wrapping, line breaks, tabs,
// mnemonics, length variants or decorations, and no white space at the ends (which Qt's own
// layout counts differently at a right-to-left line's start).
bool laysOutAsOneLine(const QString& text, int flags, const QFont& font)
{
    constexpr int kLayoutFlags = Qt::TextWordWrap | Qt::TextWrapAnywhere | Qt::TextJustificationForced |
                                 Qt::TextDontPrint | Qt::TextLongestVariant;
    if (flags & kLayoutFlags)
        return false;
    if (font.underline() || font.overline() || font.strikeOut())
        return false;
    const bool mnemonics = flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic);
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == '\n' || u == '\r' || u == '\t' || u == 0x9c || u == 0x2028 || u == 0x2029 || (mnemonics && u == '&'))
            return false;
    }
    int first = 0, last = text.size() - 1;
    while (first <= last && text.at(first).category() == QChar::Other_Format)
        ++first;
    while (last >= first && text.at(last).category() == QChar::Other_Format)
        --last;
    return first <= last && !text.at(first).isSpace() && !text.at(last).isSpace();
}

const LaidOut* laidOutText(QPainter* painter, const QString& text, Qt::LayoutDirection dir, bool justify)
{
    QCache<LaidOutKey, LaidOut>* cache = laidOutCache();
    if (!cache)
        return nullptr;
    const QFont& font = painter->font();
    LaidOutKey key{text, font, QFontInfo(font).pixelSize(), dir, justify};
    if (const LaidOut* hit = cache->object(key))
        return hit;
    // As drawText lays a line out: left aligned in an unbounded width (the rectangle's alignment is
    // applied when drawing), cached shaping.
    auto* laid = new LaidOut(text, font);
    QTextOption option;
    option.setTextDirection(dir);
    option.setAlignment(justify ? Qt::AlignJustify : Qt::AlignLeft);
    laid->layout.setTextOption(option);
    laid->layout.setCacheEnabled(true);
    laid->layout.beginLayout();
    QTextLine line = laid->layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
        laid->width = line.naturalTextWidth();
        laid->height = line.ascent() + line.descent();
    }
    const bool oneLine = line.isValid() && !laid->layout.createLine().isValid();
    laid->layout.endLayout();
    if (!oneLine) {
        delete laid;
        return nullptr;
    }
    cache->insert(std::move(key), laid);
    return laid;
}

} // namespace

void VireoStyle::DrawTextLine(QPainter* painter, const QRect& rect, int flags, const QString& text)
{
    if (!painter)
        return;
    if (!painter->isActive() || text.isEmpty() || painter->pen().style() == Qt::NoPen)
        return;
    const Qt::LayoutDirection dir = (flags & Qt::TextForceLeftToRight)   ? Qt::LeftToRight
                                    : (flags & Qt::TextForceRightToLeft) ? Qt::RightToLeft
                                                                         : painter->layoutDirection();
    const int align = int(QStyle::visualAlignment(dir, Qt::Alignment(flags & Qt::AlignHorizontal_Mask))) |
                      (flags & Qt::AlignVertical_Mask);
    const LaidOut* laid = laysOutAsOneLine(text, flags, painter->font())
                              ? laidOutText(painter, text, dir, align & Qt::AlignJustify)
                              : nullptr;
    if (!laid) {
        painter->drawText(rect, flags, text);
        return;
    }
    const QRectF r(rect);
    const QTextLine line = laid->layout.lineAt(0);
    qreal yoff = 0;
    if (align & Qt::AlignBottom)
        yoff = r.height() - laid->height;
    else if (align & Qt::AlignVCenter)
        yoff = (r.height() - laid->height) / 2;
    qreal xoff = 0;
    if (align & Qt::AlignRight)
        xoff = r.width() - laid->width;
    else if (align & Qt::AlignHCenter)
        xoff = (r.width() - laid->width) / 2;
    // Clipped to the rectangle only when it runs outside, as drawText does.
    const bool clip =
        !(flags & Qt::TextDontClip) && !r.contains(QRectF(r.x() + xoff, r.y() + yoff, laid->width, laid->height));
    if (clip) {
        painter->save();
        painter->setClipRect(r, Qt::IntersectClip);
    }
    const qreal advance = line.horizontalAdvance();
    xoff = 0;
    if (align & Qt::AlignRight)
        xoff = r.width() - advance;
    else if (align & Qt::AlignHCenter)
        xoff = (r.width() - advance) / 2;
    line.draw(painter, QPointF(r.x() + xoff, r.y() + yoff));
    if (clip)
        painter->restore();
}

namespace {
// QStyle::drawItemText with the text drawn by DrawTextLine.
void drawShownText(const QStyle* style, QPainter* painter, const QRect& rect, int flags, const QPalette& pal,
                   bool enabled, const QString& text, QPalette::ColorRole textRole)
{
    if (text.isEmpty())
        return;
    // A dithered disabled text needs drawText's bounding rectangle: Qt's own path.
    if (!enabled && style->styleHint(QStyle::SH_DitherDisabledText)) {
        style->QStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
        return;
    }
    QPen savedPen;
    if (textRole != QPalette::NoRole) {
        savedPen = painter->pen();
        painter->setPen(QPen(pal.brush(textRole), savedPen.widthF()));
    }
    if (!enabled && style->styleHint(QStyle::SH_EtchDisabledText)) {
        const QPen pen = painter->pen();
        painter->setPen(pal.light().color());
        DrawTextLine(painter, rect.adjusted(1, 1, 1, 1), flags, text);
        painter->setPen(pen);
    }
    DrawTextLine(painter, rect, flags, text);
    if (textRole != QPalette::NoRole)
        painter->setPen(savedPen);
}
} // namespace

void qVireoStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                               const QString& text, QPalette::ColorRole textRole) const
{
    if (!painter)
        return;
    // A widget's own paint (a label's) tells its data by the widget's mark.
    const QPaintDevice* device = painter->device();
    const QWidget* widget =
        device && device->devType() == QInternal::Widget ? static_cast<const QWidget*>(device) : nullptr;
    const bool data = (flags & TEXT_IS_DATA) || IsDataText(widget);
    flags &= ~TEXT_IS_DATA;
    // A label aligns its text by the text's own direction ("MAC" left, "קושחה" right in one
    // column); the phone aligns every text by the layout's.
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        flags = (flags & ~int(Qt::AlignHorizontal_Mask)) |
                int(QStyle::visualAlignment(label->layoutDirection(), label->alignment()) & Qt::AlignHorizontal_Mask);
    const QString shown =
        ForPainter(painter, PaintedItemText(text, data ? flags | TEXT_IS_DATA : flags, painter->font(), rect.width()));
    VireoStyle::NoteCut(painter, rect, text, shown, nullptr, data);
    // A row painting mirrored: the text goes to the mirrored place, written the right way round.
    if (widget && HasDynamicFlag(widget, qWidgetUtility::HOST_PAINT_MIRRORED_PROPERTY)) {
        const QTransform mirror(-1, 0, 0, 1, widget->width(), 0);
        painter->save();
        painter->setWorldTransform(mirror * painter->worldTransform());
        drawShownText(proxy(), painter, mirror.mapRect(rect), flags, pal, enabled, shown, textRole);
        painter->restore();
        return;
    }
    drawShownText(proxy(), painter, rect, flags, pal, enabled, shown, textRole);
}

QColor qVireoStyle::myGetStateColor(QStyle::State state) const
{
    return (state & State_HasFocus) ? QColor(Qt::white) : QColor(183, 205, 230, 255);
}
