#pragma once
// Every theme picture: its path under the theme root, its size and how it is drawn.
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <vector>

struct CatalogPicture {
    const char* path; // below the theme root THEME_ROOT (host/ui/ThemePictures.h)
    QSize size;
    void (*draw)(QPainter&, const QRectF&);
};

const std::vector<CatalogPicture>& ThemePictures();
