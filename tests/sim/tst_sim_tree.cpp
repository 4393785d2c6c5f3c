// phone-sim plays the tree script on the contact directory with the keys alone: a group and its
// sub-group open, the pages turn, the outer group closes; the run passes its expectations and the
// screen shows each step.
#include "support/TestSupport.h"

#include <QtTest>

class tst_sim_tree : public QObject
{
    Q_OBJECT
private slots:
    void treeTour()
    {
        ScopedPhoneRoot root;
        QTemporaryDir shots;
        QProcess sim;
        sim.setProcessChannelMode(QProcess::MergedChannels);
        sim.start(QStringLiteral(PHONE_SIM),
                  {QStringLiteral("--root"), root.path(), QStringLiteral("--script"), QStringLiteral(SIM_SCRIPT),
                   QStringLiteral("--screenshot"), shots.path()});
        QVERIFY(sim.waitForFinished(120000));
        const QByteArray out = sim.readAll();
        QVERIFY2(sim.exitStatus() == QProcess::NormalExit && sim.exitCode() == 0, out.constData());

        auto image = [&](const char* name) {
            const QStringList match =
                QDir(shots.path()).entryList({QStringLiteral("*-%1.png").arg(QLatin1String(name))});
            return match.isEmpty() ? QImage() : QImage(shots.filePath(match.first()));
        };
        const char* const names[] = {"groups", "groups-work", "work-open",   "sales-open",
                                     "page-2", "page-3",      "work-closed", "work-again"};
        QList<QImage> images;
        for (const char* name : names) {
            images << image(name);
            QVERIFY2(!images.last().isNull(), name);
            QCOMPARE(images.last().size(), QSize(800, 480));
        }
        for (int i = 1; i < images.size(); ++i)
            QVERIFY2(images.at(i) != images.at(i - 1), names[i]);
        // Closed again, the tree looks as before it was opened; opened again, as after the first
        // open (one level: the sub-group stays closed).
        QCOMPARE(images.at(6), images.at(1));
        QCOMPARE(images.at(7), images.at(2));
        // The page control: none for three groups, then a reading for each open state and page.
        const QRect pageCtrl(744, 215, 50, 30); // its reading, below the third row
        auto crop = [&](int i) { return images.at(i).copy(pageCtrl); };
        QCOMPARE(crop(1), crop(0));
        for (int i = 2; i <= 5; ++i)
            QVERIFY2(crop(i) != crop(i - 1), names[i]);
    }
};

// phone-sim draws; the test only starts it and reads files and pictures: no GUI of its own.
QTEST_GUILESS_MAIN(tst_sim_tree)
#include "tst_sim_tree.moc"
