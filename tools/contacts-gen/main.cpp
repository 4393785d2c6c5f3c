// Fills a device tree's contact directory: contacts-gen ROOT COUNT PHOTO_EVERY [IMPORT_FILE...]
// The directory is made anew; the import files (CSV or vCard) are read in after the made-up ones.
#include "ContactGenerator.h"
#include "ContactDirectoryImport.h"
#include "HostPaths.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // Must exist before the photos are drawn: the initials need Qt's fonts, which need a
    // QGuiApplication.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: contacts-gen ROOT COUNT PHOTO_EVERY [IMPORT_FILE...]\n");
        return 2;
    }
    Host_SetRoot(args[1]);
    // Text that is no number reads as 0, so a mistyped PHOTO_EVERY gives a run without photos.
    const int count = args[2].toInt();
    const int photoEvery = args[3].toInt();
    const QString db = Host_ResolvePath(CContactDirectory::DevicePath());
    QFile::remove(db);
    // Photos are named by index, so a smaller run after a larger one would otherwise leave old
    // pictures behind.
    QDir(Host_ResolvePath("/config/contacts/photo")).removeRecursively();
    CContactDirectory::GetInstance().Reopen();
    CContactDirectory& dir = CContactDirectory::GetInstance();
    // The generator returns one record for each i below count, so a different result means the
    // fill failed.
    if (dir.AddMany(ContactGen_Make(count, photoEvery, Host_ResolvePath("/config/contacts/photo"))) != count) {
        std::fprintf(stderr, "contacts-gen: could not fill %s\n", qPrintable(db));
        return 1;
    }
    for (int i = 4; i < args.size(); ++i) {
        const int added = ContactImport_ImportFile(args[i]);
        // Zero contacts is not an error here; a negative result ends the run before the remaining
        // files are read.
        if (added < 0) {
            std::fprintf(stderr, "contacts-gen: nothing imported from %s\n", qPrintable(args[i]));
            return 1;
        }
        std::printf("contacts-gen: %d contacts from %s\n", added, qPrintable(QFileInfo(args[i]).fileName()));
    }
    std::printf("contacts-gen: %d contacts in %s\n", dir.Count(), qPrintable(db));
    dir.Reopen();
    return 0;
}
