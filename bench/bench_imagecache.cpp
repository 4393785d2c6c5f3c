// Memory while paging a directory of 100 000 contacts, each with a photo of its own: the contact
// rows of a frame list (seven a page, photos through the host's picture cache, painted) against
// plain Qt's QListView on a model whose decoration is the photo (QPixmap::load, with Qt's own
// QPixmapCache), in the same run. Each side runs in a process of its own; the figure is its
// resident set (VmRSS) after so many contacts were shown, with the peak (VmHWM) at the end.
// The photos are 64x64 PNG files (16 KB decoded), drawn once and linked under 100 000 names.
#include "BaseUI/ContactBaseItem.h"
#include "BaseUI/FrameList.h"
#include "HostPaths.h"
#include "ImageManager.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <unistd.h>

namespace {
const int PER_PAGE = 7;
const int DISTINCT = 500; // pictures drawn; every contact's file is a name of its own for one

QString photoPath(int i)
{
    return QStringLiteral("/config/contacts/photo/c%1.png").arg(i);
}

// Reads one kB figure of this process from /proc. The field is passed with its colon, and what
// follows is trimmed and cut at the first blank, so "VmRSS:   51200 kB" gives 51200. Returns -1 if
// the file can't be opened or has no such line.
long statusKb(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Builds the root that both sides read: the theme as a symbolic link, the drawn pictures d0 to
// d499, and one name per contact. It stops at the first failure and expects a fresh root, since
// linking onto an existing name fails.
bool makeTree(const QString& root, int count)
{
    // The theme of the build, as on the phone.
    if (!QFile::link(QStringLiteral(BASEUI_STAGED_SYSROOT "/phone"), root + QStringLiteral("/phone")))
        return false;
    const QString dir = root + QStringLiteral("/config/contacts/photo");
    if (!QDir().mkpath(dir))
        return false;
    for (int i = 0; i < DISTINCT; ++i) {
        QImage img(64, 64, QImage::Format_ARGB32);
        // Steps of 47 degrees keep neighbouring pictures apart in colour: 0, 47, 94 and so on,
        // with picture 8 wrapping from 376 to 16.
        const QColor bg = QColor::fromHsv((i * 47) % 360, 110, 200);
        img.fill(bg);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(bg.lighter(150));
        p.drawEllipse(QRectF(20, 10, 24, 26));
        p.drawRoundedRect(QRectF(8, 38, 48, 40), 20, 20);
        // The painter has to be finished with the image before it is saved.
        p.end();
        if (!img.save(dir + QStringLiteral("/d%1.png").arg(i), "PNG"))
            return false;
    }
    for (int i = 0; i < count; ++i) {
        // Contact 1234 gets picture 234. With 100 000 contacts each picture has 200 contact names.
        const QByteArray from = QFile::encodeName(dir + QStringLiteral("/d%1.png").arg(i % DISTINCT));
        const QByteArray to = QFile::encodeName(root + photoPath(i));
        // Hard links give every contact a path of its own without another copy of the data, so a
        // cache that goes by path can't serve one contact's photo for another. Both names lie in
        // the same directory, as hard links can't cross file systems.
        if (::link(from.constData(), to.constData()) != 0)
            return false;
    }
    return true;
}

// The directory's way: rows made for the page asked for, photo by device path.
class CPhotoSource : public IFrameListDelegate
{
public:
    explicit CPhotoSource(int count) : m_nCount(count) {}
    bool OnLastPage() override { return false; }
    bool OnFirstPage() override { return false; }
    void OnLoadData(CFrameListBase* pList, int nDataIndex, int nDataCount) override
    {
        // Rows are made anew for each request, so the number alive follows the page size and not
        // the number of contacts.
        pList->ClearContent(false);
        pList->SetTotalDataCount(m_nCount);
        for (int i = nDataIndex; i < m_nCount && i < nDataIndex + nDataCount; ++i) {
            auto* row = new CContactBaseItem(pList);
            row->SetTitle(QStringLiteral("Contact %1").arg(i));
            row->SetInfo(QStringLiteral("+49 30 %1").arg(1000000 + i));
            row->SetIcon(photoPath(i).toStdString());
            row->SetDataIndex(i);
            // A row the list doesn't accept stays with this method, which must release it or it
            // would leak on every such page.
            if (!pList->AddItem(row, false))
                row->Release();
        }
    }
    // Attachment is tracked by this one pointer: set on attach, cleared on detach, so after a
    // detach no list counts as attached.
    bool IsFrameListAttach(CFrameListBase* pList) override { return pList == m_pList; }
    void OnFrameListDetach(CFrameListBase*) override { m_pList = nullptr; }
    void OnFrameListAttach(CFrameListBase* pList) override { m_pList = pList; }

private:
    int m_nCount;
    CFrameListBase* m_pList = nullptr;
};

class CPhotoModel : public QAbstractListModel
{
public:
    CPhotoModel(const QString& root, int count) : m_strRoot(root), m_nCount(count) {}
    // A flat list: only the invisible root has rows, and a valid parent must report none.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_nCount; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole)
            return QStringLiteral("Contact %1\n+49 30 %2").arg(index.row()).arg(1000000 + index.row());
        // The pixmap is loaded whenever the view asks for it and the model keeps nothing, so what
        // stays in memory between requests is up to Qt's QPixmapCache. The full host path is built
        // here because Qt knows nothing of the device root.
        if (role == Qt::DecorationRole)
            return QPixmap(m_strRoot + photoPath(index.row()));
        return QVariant();
    }

private:
    QString m_strRoot;
    int m_nCount;
};

// The figures are taken when the contacts shown pass one of these (and at the end).
bool checkpoint(int before, int shown, int count)
{
    static const int marks[] = {1, 1000, 10000, 25000, 50000, 75000};
    if (shown == count)
        return true;
    for (int m : marks)
        if (before < m && shown >= m)
            return true;
    return false;
}

// The child process's work: pages through all contacts on one side, 'b' for the frame list and
// anything else for QListView, and prints tab-separated lines that main() parses. Any change to
// their tags or field order has to be made there too. Returns 2 if the window never appears, which
// main() takes as a failed side.
int runSide(char side, const QString& root, int count)
{
    Host_SetRoot(root);
    QWidget window;
    window.resize(800, 480);
    CFrameList* list = nullptr;
    CPhotoSource source(count);
    QListView* view = nullptr;
    CPhotoModel model(root, count);
    if (side == 'b') {
        list = new CFrameList(&window);
        list->setGeometry(256, 54, 535, 334);
        list->SetMaxPageItemCount(PER_PAGE);
        list->SetDelegate(&source);
        list->RefreshData(0);
    } else {
        view = new QListView(&window);
        // The same rectangle as the frame list's, so both sides have an equal area to fill.
        view->setGeometry(256, 54, 535, 334);
        view->setIconSize(QSize(64, 64));
        view->setUniformItemSizes(true);
        view->setModel(&model);
    }
    window.show();
    // Paging starts only once the window is on screen, so that the repaints below really paint and
    // load the photos.
    if (!QTest::qWaitForWindowExposed(&window))
        return 2;
    QCoreApplication::processEvents();
    QElapsedTimer took;
    took.start();
    // For 100 000 contacts this makes 14 286 pages; the last starts at 99 995 and has five rows,
    // which is why the count shown is capped below.
    for (int start = 0; start < count; start += PER_PAGE) {
        if (list) {
            list->RefreshData(start);
            // repaint() paints at once, whereas update() could merge several pages into one paint
            // and leave photos unloaded.
            list->repaint();
            // The rows of the page before go, and whatever else a key press's turn of the loop does.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        } else {
            view->scrollTo(model.index(start, 0), QAbstractItemView::PositionAtTop);
            QCoreApplication::processEvents(); // the view lays out and paints from its event loop
            view->viewport()->repaint();
        }
        const int shown = qMin(count, start + PER_PAGE);
        if (checkpoint(start, shown, count))
            std::printf("RSS\t%c\t%d\t%ld\n", side, shown, statusKb("VmRSS:"));
    }
    // VmHWM is the highest resident set since the process began, so it includes start-up and peaks
    // between two checkpoints. The time is in seconds and covers the paging loop alone.
    std::printf("PEAK\t%c\t%ld\t%.1f\n", side, statusKb("VmHWM:"), took.elapsed() / 1000.0);
    if (list)
        std::printf("CACHE\t%c\t%lld\t%d\n", side,
                    static_cast<long long>(GetThemeManager()->GetCachedBytes() + GetImageManager()->GetCachedBytes()),
                    GetThemeManager()->GetCachedCount() + GetImageManager()->GetCachedCount());
    return 0;
}
} // namespace

// Runs in two roles. Started plainly, it makes the photo tree, starts itself once for each side
// and prints the table; started with --side, it does that side's paging and exits.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // A missing or non-numeric value after --contacts becomes 0, and then no page is shown.
    const int count = args.contains(QStringLiteral("--contacts"))
                          ? args.value(args.indexOf(QStringLiteral("--contacts")) + 1).toInt()
                          : 100000;
    // Recognised only as the first argument, followed by the side and the root. The child leaves
    // before the temporary directory below is made and works on the parent's tree.
    if (args.value(1) == QLatin1String("--side"))
        return runSide(args.value(2).at(0).toLatin1(), args.value(3), count);

    // Has to live until both children are done: its destructor removes the tree they read.
    QTemporaryDir tmp;
    if (!makeTree(tmp.path(), count)) {
        std::fprintf(stderr, "cannot make the photo tree\n");
        return 1;
    }
    QMap<QString, QStringList> out;
    // One after the other, so the sides don't compete for the processor. Separate processes are
    // needed because a peak never falls again and memory kept by the first side would count for
    // the second.
    for (const char* side : {"b", "p"}) {
        QProcess child;
        // The child's errors go straight to the terminal, while its standard output is kept for
        // parsing.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(app.applicationFilePath(), {QStringLiteral("--side"), QLatin1String(side), tmp.path(),
                                                QStringLiteral("--contacts"), QString::number(count)});
        // No time limit, as paging many contacts can take long. A child that can't be started also
        // ends up here.
        if (!child.waitForFinished(-1) || child.exitCode() != 0) {
            std::fprintf(stderr, "side %s failed\n", side);
            return 1;
        }
        out[QLatin1String(side)] =
            QString::fromLatin1(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    std::printf("Paging %d contacts with a photo each (64x64, %d distinct pictures under %d names), %d a page:\n",
                count, DISTINCT, count, PER_PAGE);
    std::printf("| contacts shown | BaseUI RSS | plain Qt RSS |\n|---|---|---|\n");
    // Keyed by contacts shown, so the two sides' figures meet in one row and the table comes out
    // in ascending order.
    QMap<int, QPair<QString, QString>> rows;
    QString peak[2], secs[2], cache;
    for (int s = 0; s < 2; ++s) {
        for (const QString& line : out[s == 0 ? QStringLiteral("b") : QStringLiteral("p")]) {
            const QStringList f = line.split(QLatin1Char('\t'));
            if (f.value(0) == QLatin1String("RSS")) {
                // The fields are tag, side, contacts shown and kB; 51200 kB becomes "50.0 MB".
                const QString mb = QString::number(f.value(3).toDouble() / 1024.0, 'f', 1) + QStringLiteral(" MB");
                (s == 0 ? rows[f.value(2).toInt()].first : rows[f.value(2).toInt()].second) = mb;
            } else if (f.value(0) == QLatin1String("PEAK")) {
                // PEAK lines carry no contact count, so the kB figure is field 2 here and the
                // seconds field 3.
                peak[s] = QString::number(f.value(2).toDouble() / 1024.0, 'f', 1) + QStringLiteral(" MB");
                secs[s] = f.value(3) + QStringLiteral(" s");
            } else if (f.value(0) == QLatin1String("CACHE")) {
                // Only the frame list's side prints this line: bytes and number of pictures, each
                // summed over the theme manager and the image manager.
                cache = QStringLiteral("%1 KB in %2 pictures").arg(f.value(2).toLongLong() / 1024).arg(f.value(3));
            }
        }
    }
    for (auto it = rows.constBegin(); it != rows.constEnd(); ++it)
        std::printf("| %d | %s | %s |\n", it.key(), qPrintable(it.value().first), qPrintable(it.value().second));
    std::printf("| peak (VmHWM) | %s | %s |\n| time | %s | %s |\n", qPrintable(peak[0]), qPrintable(peak[1]),
                qPrintable(secs[0]), qPrintable(secs[1]));
    std::printf("BaseUI's picture caches at the end: %s (budget %lld KB each for pictures outside the theme).\n",
                qPrintable(cache), static_cast<long long>(CPictureManager::DEFAULT_CACHE_LIMIT / 1024));
    return 0;
}
