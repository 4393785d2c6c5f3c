// phone-sim's headless tour: it runs to the end, its expectations hold, and every screenshot is the screen.
#include <QtTest>

class TestSimTour : public QObject
{
    Q_OBJECT
private slots:
    void tourWritesScreenshots()
    {
        QTemporaryDir shots;
        QProcess sim;
        sim.setProcessChannelMode(QProcess::MergedChannels);
        sim.start(QStringLiteral(PHONE_SIM), {QStringLiteral("--tour"), QStringLiteral("--screenshot"), shots.path()});
        QVERIFY(sim.waitForFinished(120000));
        const QByteArray out = sim.readAll();
        QVERIFY2(sim.exitStatus() == QProcess::NormalExit && sim.exitCode() == 0, out.constData());

        const QStringList files = QDir(shots.path()).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        QVERIFY2(files.size() >= 10, qPrintable(files.join(QLatin1Char(' '))));
        for (const QString& f : files) {
            const QImage img(shots.filePath(f));
            QCOMPARE(img.size(), QSize(800, 480));
        }
        // Entering a level and coming back changes the screen, and back again restores it.
        auto image = [&](const char* name) {
            const QStringList match = QDir(shots.path()).entryList({QStringLiteral("*-%1.png").arg(QLatin1String(name))});
            return match.isEmpty() ? QImage() : QImage(shots.filePath(match.first()));
        };
        const QImage main = image("main-menu");
        const QImage level = image("settings-level");
        const QImage back = image("back-to-main");
        QVERIFY(!main.isNull() && !level.isNull() && !back.isNull());
        QVERIFY(main != level);
        QVERIFY(back == main);
    }

    void unknownGalleryPageFails()
    {
        QProcess sim;
        sim.start(QStringLiteral(PHONE_SIM), {QStringLiteral("--gallery"), QStringLiteral("no-such-page")});
        QVERIFY(sim.waitForFinished(60000));
        QCOMPARE(sim.exitCode(), 2);
    }
};

QTEST_MAIN(TestSimTour)
#include "tst_sim_tour.moc"
