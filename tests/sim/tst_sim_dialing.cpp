// phone-sim plays the dialing script on a copy of the staged tree: the recent numbers, digits
// that search the directory, paging with the keys, a pick that calls. The run passes, and the
// screens show what the keys did.
#include "support/TestSupport.h"

#include <QtTest>

class tst_sim_dialing : public QObject
{
    Q_OBJECT
private slots:
    void dialingScript()
    {
        ScopedPhoneRoot root(true, true, true); // the found contacts show their photos
        QTemporaryDir shots;
        QProcess sim;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PHONE_LOG_LEVEL"), QStringLiteral("6"));
        sim.setProcessEnvironment(env);
        sim.setProcessChannelMode(QProcess::MergedChannels);
        sim.start(QStringLiteral(PHONE_SIM),
                  {QStringLiteral("--root"), root.path(), QStringLiteral("--script"), QStringLiteral(SIM_SCRIPT),
                   QStringLiteral("--screenshot"), shots.path()});
        QVERIFY(sim.waitForFinished(120000));
        const QByteArray out = sim.readAll();
        QVERIFY2(sim.exitStatus() == QProcess::NormalExit && sim.exitCode() == 0, out.constData());
        // OK on a found contact called it, with its name and number.
        QVERIFY2(out.contains("MsgBox type 0: Calling: "), out.constData());
        QVERIFY(out.contains("SuperSearch: 30"));

        auto image = [&](const char* name) {
            const QStringList match =
                QDir(shots.path()).entryList({QStringLiteral("*-%1.png").arg(QLatin1String(name))});
            return match.isEmpty() ? QImage() : QImage(shots.filePath(match.first()));
        };
        const char* const names[] = {"dial-recent",
                                     "dial-recent-first-row",
                                     "dial-recent-page-2",
                                     "dial-527",
                                     "dial-527-page-2",
                                     "dial-empty-again",
                                     "dial-56",
                                     "dial-222",
                                     "dial-4225",
                                     "dial-service-code",
                                     "dial-international",
                                     "dial-ukrainian",
                                     "dial-greek",
                                     "dial-nothing",
                                     "dial-second-number"};
        QMap<QString, QImage> img;
        for (const char* name : names) {
            img[name] = image(name);
            QVERIFY2(!img[name].isNull(), name);
        }
        // The table on the screen: six rows of 56 pixels, as wide as a name and a whole number need.
        const QRect table(332, 67, 400, 336);
        auto row = [](int r) { return QRect(332, 67 + 56 * r, 340, 56); };
        QVERIFY(img["dial-recent"].copy(table) != img["dial-527"].copy(table));
        QVERIFY(img["dial-527"].copy(table) != img["dial-56"].copy(table));
        QVERIFY(img["dial-222"].copy(table) != img["dial-4225"].copy(table));
        // What the script's expectations read, the screens show: one row, a note instead of rows.
        QVERIFY(img["dial-service-code"].copy(row(0)).pixel(30, 28) != img["dial-nothing"].copy(row(0)).pixel(30, 28));
        // Down selects the first row: only it changes.
        QVERIFY(img["dial-recent"].copy(row(0)) != img["dial-recent-first-row"].copy(row(0)));
        QCOMPARE(img["dial-recent"].copy(row(2)), img["dial-recent-first-row"].copy(row(2)));
        // The second page of the eight recent numbers has two rows; the others are empty.
        const QImage page2 = img["dial-recent-page-2"];
        const QRgb background = page2.pixel(row(5).center());
        for (int r = 2; r < 6; ++r)
            for (int y = row(r).top(); y <= row(r).bottom(); y += 4)
                for (int x = row(r).left(); x <= row(r).right(); x += 4)
                    QCOMPARE(page2.pixel(x, y), background);
        QVERIFY(page2.copy(row(1)) != page2.copy(row(2)));
        // Deleting every digit brings the recent numbers back, the call just made first (a new list).
        QVERIFY(img["dial-empty-again"].copy(table) != img["dial-527"].copy(table));
        QVERIFY(img["dial-empty-again"].copy(table) != img["dial-recent"].copy(table));
        // Found contacts fill all six rows.
        for (int r = 0; r < 6; ++r)
            QVERIFY(img["dial-527"].copy(row(r)).pixel(30, 28) != background);
    }
};

// phone-sim draws; the test only starts it and reads files and pictures: no GUI of its own.
QTEST_GUILESS_MAIN(tst_sim_dialing)
#include "tst_sim_dialing.moc"
