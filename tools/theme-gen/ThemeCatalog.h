#pragma once
// Every theme picture: its path under the theme root, its size and how it is drawn.
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <vector>

struct ThemePicture {
    const char* path; // relative to ".../phone/resource/theme/WrenImage/"
    QSize size;
    void (*draw)(QPainter&, const QRectF&);
};

const std::vector<ThemePicture>& ThemePictures();
