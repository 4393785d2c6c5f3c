#pragma once
// phone-sim's gallery: each widget family registers a page that shows it alone on the screen.
//   phone-sim --gallery NAME          (also: "gallery NAME" in a --script file)
// A page is built into a parent of the dialog area's size (800 by 379) and stays until the next page.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

using GalleryFactory = std::function<QWidget*(QWidget* parent)>;

struct GalleryRegistrar {
    GalleryRegistrar(const char* name, const char* description, GalleryFactory factory);
};

QStringList Gallery_Names();
QString Gallery_Description(const QString& name);
// Builds the page; null for an unknown name.
QWidget* Gallery_Create(const QString& name, QWidget* parent);
