/*
 * Maps a font type to a text colour and to the palette role that carries it, and applies the pair
 * to a widget. An unknown type is logged and ends up as white on WindowText.
 */
#include "BaseUI/FontColor.h"

#include "AppLog.h"

#include <QWidget>

namespace {
bool isKnownType(FONT_TYPE eType)
{
    // Relies on the enum values from FONT_TYPE_0 to FONT_TYPE_10 being contiguous.
    return eType >= FONT_TYPE_0 && eType <= FONT_TYPE_10;
}
}

Qt::GlobalColor FontColorManager::GetColorByFontType(FONT_TYPE eType)
{
    if (!isKnownType(eType)) {
        HOST_WARNING("FontColorManager::GetColorByFontType eType error!");
        return Qt::white;
    }
    switch (eType) {
    case FONT_TYPE_1:
    case FONT_TYPE_8:
    case FONT_TYPE_9:
    case FONT_TYPE_10:
        return Qt::black;
    default:
        return Qt::white;
    }
}

QPalette::ColorRole FontColorManager::GetColorRoleByFontType(FONT_TYPE eType)
{
    if (!isKnownType(eType)) {
        HOST_WARNING("FontColorManager::GetColorRoleByFontType eType error!");
        return QPalette::WindowText;
    }
    return (eType == FONT_TYPE_9 || eType == FONT_TYPE_10) ? QPalette::Text : QPalette::WindowText;
}

void FontColorManager::SetWidgetColor(QWidget* pWidget, FONT_TYPE eType, Qt::GlobalColor color)
{
    if (!pWidget)
        return;
    // Rebuilt from the application palette on purpose: earlier changes to the widget's palette are dropped.
    QPalette pal;
    const QPalette::ColorRole role = GetColorRoleByFontType(eType);
    // Qt::color0 means "not given" here, so it cannot be requested as a colour. Type 9 with color0
    // gives black on Text; type 8 gives black on WindowText.
    const Qt::GlobalColor clr = color == Qt::color0 ? GetColorByFontType(eType) : color;
    pal.setBrush(QPalette::All, role, QBrush(QColor(clr), Qt::SolidPattern));
    pWidget->setPalette(pal);
}

void SetWgtFontColor(QWidget* pWidget, FONT_TYPE eType, Qt::GlobalColor color)
{
    static FontColorManager s_manager;
    s_manager.SetWidgetColor(pWidget, eType, color);
}
