#pragma once
// Colours of the label font types: white on the dark areas of the theme, black on the light ones.
#include "baseui_export.h"
#include "FontType.h"

#include <QPalette>
#include <Qt>

class QWidget;

class BASEUI_EXPORT FontColorManager
{
public:
    // The font type's own colour; an unknown type falls back to white with a warning.
    static Qt::GlobalColor GetColorByFontType(FONT_TYPE eType);
    // WindowText for labels, Text for the edit-like types 9 and 10.
    static QPalette::ColorRole GetColorRoleByFontType(FONT_TYPE eType);

    // Gives the widget a fresh application palette whose font-type role carries the colour
    // (Qt::color0: the font type's own colour).
    void SetWidgetColor(QWidget* pWidget, FONT_TYPE eType, Qt::GlobalColor color);
};

BASEUI_EXPORT void SetWgtFontColor(QWidget* pWidget, FONT_TYPE eType, Qt::GlobalColor color = Qt::color0);
