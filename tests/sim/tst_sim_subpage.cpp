// phone-sim plays the settings page script: Down through the twelve rows across the page boundary
// and back with Up; the run passes and the screen changes wherever the selection moved.
#include "support/TestSupport.h"

#include <QtTest>

class tst_sim_subpage : public QObject
{
    Q_OBJECT
private slots:
    void subpageTour()
    {
        // The gallery page writes its configuration ids: it runs on a private device tree.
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
        const char* const names[] = {
            "row-language", "row-auto-answer",     "row-time-zone",        "row-sip-server",    "row-ring-tone",
            "row-proxy",    "row-ring-tone-again", "row-sip-server-again", "time-zone-changed", "auto-answer-on"};
        QList<QImage> images;
        for (const char* name : names) {
            images << image(name);
            QVERIFY2(!images.last().isNull(), name);
            QCOMPARE(images.last().size(), QSize(800, 480));
        }
        // Every step moved the selection or changed a value: each screen differs from the one before.
        for (int i = 1; i < images.size(); ++i)
            QVERIFY2(images.at(i) != images.at(i - 1), names[i]);

        // The page control's area changes with the page (1/2 on the first page, 2/2 on the second),
        // and the focus frame of the first row is drawn on each page in turn.
        const QRect pageCtrl(744, 190, 44, 40);
        auto crop = [](const QImage& img, const QRect& rc) { return img.copy(rc); };
        QCOMPARE(crop(images.at(0), pageCtrl), crop(images.at(3), pageCtrl));
        QVERIFY(crop(images.at(3), pageCtrl) != crop(images.at(4), pageCtrl));
        QCOMPARE(crop(images.at(4), pageCtrl), crop(images.at(6), pageCtrl));
        QCOMPARE(crop(images.at(7), pageCtrl), crop(images.at(0), pageCtrl));
        // Back on the first page with the selection on the same field as before the page turn
        // (its rows outside the selected field look as they did).
        const QRect firstRows(256, 43, 536, 240);
        QCOMPARE(crop(images.at(7), firstRows), crop(images.at(3), firstRows));
    }
};

// phone-sim draws; the test only starts it and reads files and pictures: no GUI of its own.
QTEST_GUILESS_MAIN(tst_sim_subpage)
#include "tst_sim_subpage.moc"
