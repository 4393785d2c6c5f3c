#pragma once
// A small theme of solid pictures for the style tests: each picture has its own colour, so that
// a pixel tells which picture was drawn there.
#include "support/TestSupport.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

namespace StyleFixture {

inline QColor stockColor(int id)
{
    return QColor(10 * id, 255 - 10 * id, 40 + 5 * id);
}

inline QByteArray png(const QSize& size, const QColor& color)
{
    return SolidPng(size, color);
}

const QColor FIELD(200, 30, 30);
const QColor FIELD_FOCUS(30, 30, 200);
const QColor LIST_LINE(250, 120, 0);
const QColor COMBO_UP(0, 200, 200);
const QColor COMBO_MID(200, 0, 200);
const QColor COMBO_DOWN(200, 200, 0);

// Writes the theme pictures and stock pictures 4 to 21 (20 by 20) into the root.
inline void writeTheme(const ScopedPhoneRoot& root, const QSize& fieldSize = QSize(246, 36))
{
    const QString t = QStringLiteral("/phone/resource/theme/WrenImage/Theme1/");
    root.writeFile(t + "edit_contact_info.png", png(fieldSize, FIELD));
    root.writeFile(t + "edit_contact_info_focus.png", png(fieldSize, FIELD_FOCUS));
    root.writeFile(t + "list_left_line.png", png(QSize(100, 2), LIST_LINE));
    root.writeFile(t + "combo_list_up_backgroud.png", png(QSize(100, 30), COMBO_UP));
    root.writeFile(t + "combo_list_mid_backgroud.png", png(QSize(100, 30), COMBO_MID));
    root.writeFile(t + "combo_list_down_backgroud.png", png(QSize(100, 30), COMBO_DOWN));
    for (int id = 4; id <= 21; ++id)
        root.writeFile(QStringLiteral("/phone/resource/theme/WrenImage/common/stock/%1.png").arg(id),
                       png(QSize(20, 20), stockColor(id)));
}

inline QImage canvas(const QSize& size = QSize(400, 120))
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

inline bool untouched(const QImage& img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != 0)
                return false;
    return true;
}

}
