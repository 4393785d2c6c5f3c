// Every screen phone-sim shows (its tour, every gallery page, every script) in every shipped
// language and in a pseudo-language 40% longer: no text is cut where its widget has room for
// it, no widget lies outside its parent, no popup runs off the screen or over the soft keys.
#include "support/TestSupport.h"

#include <QtTest>

namespace {
QStringList shippedLanguages()
{
    QStringList languages{QStringLiteral("English")};
    const QDir dir(QStringLiteral(BASEUI_STAGED_SYSROOT "/phone/resource/lang"));
    for (const QString& f : dir.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
        if (!languages.contains(f.chopped(3)))
            languages << f.chopped(3);
    return languages;
}

// The layout faults phone-sim reports for one run (and its exit when it reports none).
QStringList layoutFaults(const QStringList& args, const QString& what)
{
    QProcess sim;
    sim.setProcessChannelMode(QProcess::MergedChannels);
    sim.start(QStringLiteral(PHONE_SIM), args + QStringList{QStringLiteral("--check-layout")});
    if (!sim.waitForFinished(120000))
        return {what + QStringLiteral(": did not finish")};
    QStringList faults;
    for (const QByteArray& line : sim.readAll().split('\n'))
        if (line.startsWith("phone-sim: layout: "))
            faults << what + QStringLiteral(": ") + QString::fromUtf8(line.mid(19));
    return faults;
}
}

class TestLayout : public QObject
{
    Q_OBJECT
private slots:
    void everyScreen_data()
    {
        QTest::addColumn<QString>("language");
        const QStringList languages = shippedLanguages();
        // The phone ships more than its texts' own language.
        QVERIFY(languages.size() > 1);
        for (const QString& language : languages)
            QTest::newRow(qPrintable(language)) << language;
        QTest::newRow("Pseudo") << QStringLiteral("Pseudo");
    }
    void everyScreen()
    {
        QFETCH(QString, language);
        QTemporaryDir root;
        QVERIFY(CopyTree(QStringLiteral(BASEUI_STAGED_SYSROOT), root.path()));
        // The pseudo-language lives in the build only; it joins the tree of this run.
        QVERIFY(QFile::copy(QStringLiteral(BASEUI_PSEUDO_QM),
                            root.path() + QStringLiteral("/phone/resource/lang/Pseudo.qm")));
        const QStringList common{QStringLiteral("--root"), root.path(), QStringLiteral("--lang"), language};

        QStringList faults = layoutFaults(QStringList{QStringLiteral("--tour")} + common, QStringLiteral("tour"));

        QProcess list;
        list.start(QStringLiteral(PHONE_SIM), {QStringLiteral("--gallery"), QStringLiteral("list")});
        QVERIFY(list.waitForFinished(30000));
        int pages = 0;
        for (const QByteArray& line : list.readAll().split('\n')) {
            const QString page = QString::fromUtf8(line).section(QLatin1Char(' '), 0, 0);
            if (page.isEmpty())
                continue;
            ++pages;
            faults << layoutFaults(QStringList{QStringLiteral("--gallery"), page} + common,
                                   QStringLiteral("gallery ") + page);
        }
        QVERIFY(pages >= 5);

        // Each script on a tree of its own: scripts save settings and contacts.
        const QDir scripts(QStringLiteral(SIM_SCRIPTS));
        for (const QString& name : scripts.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
            if (name == QLatin1String("tour.txt"))
                continue; // the tour, checked above
            QTemporaryDir scriptRoot;
            QVERIFY(CopyTree(root.path(), scriptRoot.path()));
            faults << layoutFaults(QStringList{QStringLiteral("--script"), scripts.filePath(name),
                                               QStringLiteral("--root"), scriptRoot.path(), QStringLiteral("--lang"),
                                               language},
                                   name);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The pseudo-language is the build's, never the phone's.
    void pseudoLanguageIsNotStaged()
    {
        QVERIFY(!QFile::exists(QStringLiteral(BASEUI_STAGED_SYSROOT "/phone/resource/lang/Pseudo.qm")));
        QVERIFY(QFile::exists(QStringLiteral(BASEUI_PSEUDO_QM)));
    }
};

QTEST_GUILESS_MAIN(TestLayout)
#include "tst_layout.moc"
