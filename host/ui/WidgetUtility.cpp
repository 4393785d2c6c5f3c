#include "WidgetUtility.h"

#include "AppLog.h"
#include "ImageManager.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>

#include <QEvent>
#include <QObject>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QWidget>

#include <climits>

namespace {
// Registered when the host loads, so that the name is known before the first variant is made.
[[maybe_unused]] const int s_nStdStringType = Host_RegisterStdStringMetaType();
}

int Host_RegisterStdStringMetaType()
{
    return qRegisterMetaType<std::string>("std::string");
}

bool isChildOf(QObject* a, QObject* b)
{
    if (!a || !b)
        return false;
    for (QObject* p = a; p; p = p->parent())
        if (p == b)
            return true;
    return false;
}

QString CutOffText(const QString& text, const QFontMetrics& fm, int width)
{
    if (width <= 0)
        return QString();
    if (fm.horizontalAdvance(text) <= width)
        return text;
    return fm.elidedText(text, Qt::ElideRight, width);
}

namespace {
// Keeps the background picture scaled to the widget as it resizes.
class BackgroundPainter : public QObject
{
public:
    // A dialog is made before it is given its place: until it shows or is resized, the picture
    // stands unscaled, and it is scaled for the size it gets, not for the default size of a new
    // widget (a smooth scale of a full-screen picture nobody sees).
    BackgroundPainter(QWidget* w, const QString& path) : QObject(w), m_path(path) { apply(w, w->isVisible()); }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Show)
            apply(static_cast<QWidget*>(o), true);
        // A new direction shows the picture the other way round.
        if (e->type() == QEvent::LayoutDirectionChange) {
            m_applied = QSize();
            apply(static_cast<QWidget*>(o), static_cast<QWidget*>(o)->isVisible());
        }
        return false;
    }

    void setPath(QWidget* w, const QString& path)
    {
        m_path = path;
        m_applied = QSize();
        apply(w, w->isVisible());
    }

private:
    void apply(QWidget* w, bool bScale)
    {
        // A resize to the size painted already needs nothing new.
        if (w->size() == m_applied && !m_applied.isEmpty())
            return;
        const QPixmap px = GetThemeManager()->GetPixmap(m_path);
        QPalette pal = w->palette();
        if (!px.isNull() && !bScale && px.size() != w->size()) {
            pal.setBrush(QPalette::Window, QBrush(px));
            w->setAutoFillBackground(true);
            m_applied = QSize();
        } else if (!px.isNull() && w->width() > 0 && w->height() > 0) {
            // Smooth scaling costs most of opening a dialog: each picture is scaled once for a size.
            // The key names the loaded picture, so a picture loaded anew is scaled anew.
            // A right-to-left screen shows the picture mirrored, as it shows the widgets on it.
            const bool mirrored = w->layoutDirection() == Qt::RightToLeft;
            const QString key = QStringLiteral("bg:%1:%2x%3%4")
                                    .arg(px.cacheKey())
                                    .arg(w->width())
                                    .arg(w->height())
                                    .arg(mirrored ? QStringLiteral(":rtl") : QString());
            QPixmap scaled;
            if (!QPixmapCache::find(key, &scaled)) {
                scaled =
                    px.size() == w->size() ? px : px.scaled(w->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                if (mirrored)
                    scaled = QPixmap::fromImage(scaled.toImage().mirrored(true, false));
                QPixmapCache::insert(key, scaled);
            }
            pal.setBrush(QPalette::Window, QBrush(scaled));
            w->setAutoFillBackground(true);
            m_applied = w->size();
        } else if (px.isNull()) {
            // Without the theme's picture the dark window would show through under texts meant
            // for a light page: a plain light page keeps them readable.
            pal.setBrush(QPalette::Window, QBrush(qWidgetUtility::kNoThemePage));
            w->setAutoFillBackground(true);
        }
        w->setPalette(pal);
    }

    QString m_path;
    QSize m_applied;
};
}

namespace qWidgetUtility {
void SetBackGround(QWidget* widget, const char* picture, bool)
{
    if (!widget || !picture)
        return;
    const QString path = QString::fromUtf8(picture);
    BackgroundPainter* painter = nullptr;
    for (QObject* child : widget->children())
        if ((painter = dynamic_cast<BackgroundPainter*>(child)))
            break;
    if (painter) {
        painter->setPath(widget, path);
        return;
    }
    painter = new BackgroundPainter(widget, path);
    widget->installEventFilter(painter);
}

QFont PhoneFont(const QFont& base, int pixelSize, int weight)
{
    QFont f = base;
    if (pixelSize > 0)
        f.setPixelSize(pixelSize);
    f.setWeight(FontWeight(weight));
    return f;
}

QFont PhoneFont(const QFont& base, TextSize size, bool bold)
{
    return PhoneFont(base, static_cast<int>(size), bold ? 75 : 50);
}

void setFontStyle(QWidget* widget, int pixelSize, int weight, bool bold)
{
    if (!widget)
        return;
    widget->setFont(PhoneFont(widget->font(), pixelSize, bold ? 75 : weight));
}

QPixmap PressedPicture(const QPixmap& selection)
{
    if (selection.isNull())
        return selection;
    const QString key = QStringLiteral("host-pressed:%1").arg(selection.cacheKey());
    QPixmap pressed;
    if (QPixmapCache::find(key, &pressed))
        return pressed;
    // Deepened where the picture is drawn, its transparent corners kept: kSelection becomes kPressed.
    QImage img = selection.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    p.fillRect(img.rect(), QColor(0x10, 0x24, 0x46, 72));
    p.end();
    pressed = QPixmap::fromImage(img);
    QPixmapCache::insert(key, pressed);
    return pressed;
}

void SetUnfilteredPictures(QPainter& painter)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void DrawUnmirroredPixmap(QPainter& painter, const QRect& rc, const QPixmap& pixmap, const QWidget* widget)
{
    if (pixmap.isNull())
        return;
    if (!widget || !widget->property(HOST_PAINT_MIRRORED_PROPERTY).toBool()) {
        painter.drawPixmap(rc, pixmap);
        return;
    }
    // Turned once for a picture, not at every paint.
    const QString key = QStringLiteral("unmirrored:%1").arg(pixmap.cacheKey());
    QPixmap turned;
    if (!QPixmapCache::find(key, &turned)) {
        turned = pixmap.transformed(QTransform::fromScale(-1, 1));
        QPixmapCache::insert(key, turned);
    }
    painter.drawPixmap(rc, turned);
}

bool MirrorPaintForDirection(QPainter& painter, QWidget* widget)
{
    const bool mirrored = widget && widget->layoutDirection() == Qt::RightToLeft;
    if (widget && widget->property(HOST_PAINT_MIRRORED_PROPERTY).toBool() != mirrored)
        widget->setProperty(HOST_PAINT_MIRRORED_PROPERTY, mirrored);
    if (!mirrored)
        return false;
    painter.translate(widget->width(), 0);
    painter.scale(-1, 1);
    return true;
}

QFont::Weight FontWeight(int weight)
{
    if (weight >= 100) {
        // Qt 6's scale (100 Thin .. 900 Black) back to the phone's.
        static const int qt6[][2] = {{100, 0},  {200, 12}, {300, 25}, {400, 50}, {500, 57},
                                     {600, 63}, {700, 75}, {800, 81}, {900, 87}};
        int nearest = 50;
        int bestDistance = INT_MAX;
        for (const auto& entry : qt6) {
            const int distance = qAbs(entry[0] - weight);
            if (distance < bestDistance) {
                nearest = entry[1];
                bestDistance = distance;
            }
        }
        weight = nearest;
    }
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    return static_cast<QFont::Weight>(qBound(0, weight, 99));
#else
    // Qt 5's weights beside Qt 6's, in ascending order (Qt's own table for old font files).
    static const int legacy[][2] = {{0, QFont::Thin},    {12, QFont::ExtraLight}, {25, QFont::Light},
                                    {50, QFont::Normal}, {57, QFont::Medium},     {63, QFont::DemiBold},
                                    {75, QFont::Bold},   {81, QFont::ExtraBold},  {87, QFont::Black}};
    int best = QFont::Normal;
    int bestDistance = INT_MAX;
    for (const auto& entry : legacy) {
        const int distance = qAbs(entry[0] - weight);
        if (distance >= bestDistance)
            break;
        best = entry[1];
        bestDistance = distance;
    }
    return static_cast<QFont::Weight>(best);
#endif
}
}

namespace qComboBoxUtility {
void SetUpComboBox(QComboBox* combo)
{
    if (!combo)
        return;
    combo->setEditable(false);
    combo->setFocusPolicy(Qt::StrongFocus);
    combo->setMaxVisibleItems(5);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

bool SetComboBoxSelectText(QComboBox* combo, const QString& text)
{
    if (!combo)
        return false;
    const int index = combo->findText(text, Qt::MatchExactly);
    if (index < 0) {
        HOST_LOG(Menu, Warning, "SetComboBoxSelectText: no entry \"%s\"", text.toUtf8().constData());
        return false;
    }
    combo->setCurrentIndex(index);
    return true;
}
}

namespace qLineEditUtility {
int GetMaxLength(EDIT_TYPE eType)
{
    switch (eType) {
    case EDIT_TYPE_NAME:
        return 99;
    case EDIT_TYPE_NUMBER:
        return 32;
    case EDIT_TYPE_ACCOUNT:
        return 99;
    case EDIT_TYPE_PASSWORD:
        return 99;
    case EDIT_TYPE_SERVER:
        return 99;
    case EDIT_TYPE_PORT:
        return 5;
    case EDIT_TYPE_IP:
        return 15;
    case EDIT_TYPE_URL:
        return 511;
    case EDIT_TYPE_NONE:
        break;
    }
    return 32767;
}

void SetMaxLength(QLineEdit* edit, EDIT_TYPE eType)
{
    if (edit)
        edit->setMaxLength(GetMaxLength(eType));
}
}
