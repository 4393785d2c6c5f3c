/*
 * Keeps a table of gallery pages by name, filled by GalleryRegistrar objects and read when a page
 * is listed, described or created.
 */
#include "sim/gallery/Gallery.h"

#include <QMap>
#include <QWidget>

namespace {
struct Page {
    QString description;
    GalleryFactory factory;
};

// Made on first use, because registrars are static objects of other source files and may run
// before a plain global map here was constructed.
QMap<QString, Page>& pages()
{
    static QMap<QString, Page> s;
    return s;
}
}

GalleryRegistrar::GalleryRegistrar(const char* name, const char* description, GalleryFactory factory)
{
    pages().insert(QString::fromUtf8(name), Page{QString::fromUtf8(description), std::move(factory)});
}

QStringList Gallery_Names()
{
    return pages().keys();
}

QString Gallery_Description(const QString& name)
{
    // An unknown name gives an empty description, and value() adds no entry.
    return pages().value(name).description;
}

QWidget* Gallery_Create(const QString& name, QWidget* parent)
{
    const auto it = pages().constFind(name);
    if (it == pages().constEnd() || !it->factory)
        return nullptr;
    return it->factory(parent);
}
