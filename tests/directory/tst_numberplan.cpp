// The numbering plans come with a module of their own, loaded when a number is first read: not at
// start, found beside the host library, and a missing or foreign module leaves numbers matched as
// they are written, with a log line.
#include "AppLog.h"
#include "NumberPlan.h"
#include "SuperSearchIndex.h"

#include <QtTest>

#include <cstring>
#include <dlfcn.h>
#include <link.h>

namespace {
// Looks for `name` as a substring of the paths of the objects mapped into the process, so a
// versioned file such as libphonenumber.so.8 counts too. It only asks the dynamic linker and loads
// nothing itself, which the checks for "not loaded yet" depend on.
bool loaded(const char* name)
{
    struct Find {
        const char* name;
        bool found;
    } find{name, false};
    // The callback is a plain C function pointer, so the lambda captures nothing and reaches
    // `find` through the data pointer.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* f = static_cast<Find*>(data);
            if (info->dlpi_name && std::strstr(info->dlpi_name, f->name))
                f->found = true;
            // Zero continues the walk; any other value would end it.
            return 0;
        },
        &find);
    return find.found;
}

// The order dial, national, international is the one the expected lists are written in; a form
// that was not made shows as an empty string.
QStringList forms(const CNumberForms::Forms& f)
{
    return {QString::fromStdString(f.dial), QString::fromStdString(f.national),
            QString::fromStdString(f.international)};
}
}

class tst_NumberPlan : public QObject
{
    Q_OBJECT
private slots:
    // Runs first: making the forms (as the search service does when it is made) loads nothing.
    void loadedOnFirstNumberOnly()
    {
        const CNumberForms unused("DE");
        Q_UNUSED(unused);
        QVERIFY(!loaded("libphonenumber"));
        QVERIFY(!loaded("libprotobuf"));
        QVERIFY(!loaded("libPhoneHostNumbers"));
        // Read as German, the leading 0 stays in the national form and gives way to +49 in the
        // international one.
        QCOMPARE(forms(CNumberForms("DE").Number(QStringLiteral("030 1234567"))),
                 QStringList({"0301234567", "0301234567", "+49301234567"}));
        // The temporary forms are already destroyed here, so the module outlasts the object whose
        // number caused the load.
        QVERIFY(loaded("libPhoneHostNumbers"));
        QVERIFY(loaded("libphonenumber"));
    }

    void moduleStandsBesideTheHostLibrary()
    {
        Dl_info host;
        // The address of a function in the host library leads to the file that holds it, wherever
        // the build put it.
        QVERIFY(dladdr(reinterpret_cast<void*>(&HostLog_Clear), &host));
        const QString dir = QFileInfo(QString::fromLocal8Bit(host.dli_fname)).absolutePath();
        QCOMPARE(QFileInfo(QString::fromStdString(NumberPlan_ModulePath())).absolutePath(), dir);
        const INumberPlan* plan = NumberPlan();
        QVERIFY(plan);
        QCOMPARE(plan->CountryCode("FR"), 33);
        QCOMPARE(QString::fromStdString(plan->TrunkPrefix("DE")), QStringLiteral("0"));
        // 999 belongs to no region, and ZZ is libphonenumber's code for an unknown one.
        QCOMPARE(QString::fromStdString(plan->RegionOf(999)), QStringLiteral("ZZ"));
        int code = 0;
        std::string e164;
        // 00 is the international prefix dialled from Germany: it is dropped, 33 becomes the code,
        // and the rest follows it in the E.164 form.
        QVERIFY(plan->ReadDialled("0033 1 23 45 67 89", "DE", code, e164));
        QCOMPARE(code, 33);
        QCOMPARE(QString::fromStdString(e164), QStringLiteral("+33123456789"));
        // A national number has no international prefix, so it is refused although it is a valid
        // German one.
        QVERIFY(!plan->ReadDialled("030 1234567", "DE", code, e164));
    }

    void unusableModule_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("logged");
        QTest::newRow("missing") << "/nonexistent/libPhoneHostNumbers.so"
                                 << "not loaded";
        // This source file exists but is no shared object, so it ends in the same message as a
        // missing one.
        QTest::newRow("not a library") << QFINDTESTDATA("tst_numberplan.cpp") << "not loaded";
        // A library without the entry point (the host library itself).
        QTest::newRow("foreign") << "host"
                                 << "is not of this version";
    }
    void unusableModule()
    {
        QFETCH(QString, path);
        QFETCH(QString, logged);
        // The real path replaces the word before loading, because the log line checked below names
        // the path.
        if (path == QLatin1String("host")) {
            Dl_info host;
            QVERIFY(dladdr(reinterpret_cast<void*>(&HostLog_Clear), &host));
            path = QString::fromLocal8Bit(host.dli_fname);
        }
        // Lines left by an earlier row would otherwise satisfy the checks.
        HostLog_Clear();
        QVERIFY(!NumberPlan_Load(path.toStdString()));
        QVERIFY2(HostLog_Contains(QStringLiteral("number module %1 %2").arg(path, logged)),
                 qPrintable(HostLog_Lines().join(QLatin1Char('\n'))));
        QVERIFY(HostLog_Contains(QStringLiteral("numbers are matched as written")));
    }

    // Without the plans a number keeps its written form, and a key still finds it by that.
    void withoutPlansNumbersAsWritten_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("numberForms");
        QTest::addColumn<bool>("held");
        QTest::newRow("national, digits") << "030 1234567"
                                          << "0301" << QStringList({"0301234567", "", ""}) << true;
        // The key lies inside the written form, right after +49, so a match need not start at the
        // first digit.
        QTest::newRow("international, digits") << "+49 30 1234567"
                                               << "301234" << QStringList({"+49301234567", "", ""}) << true;
        QTest::newRow("international, by +") << "+49 30 1234567"
                                             << "+4930" << QStringList({"+49301234567", "", ""}) << true;
        // The national form needs the plan: not found by it.
        QTest::newRow("international, national key") << "+49 30 1234567"
                                                     << "0301" << QStringList({"+49301234567", "", ""}) << false;
        QTest::newRow("service code") << "*21*030#"
                                      << "*21" << QStringList({"*21*030#", "", ""}) << true;
    }
    void withoutPlansNumbersAsWritten()
    {
        QFETCH(QString, number);
        QFETCH(QString, key);
        QFETCH(QStringList, numberForms);
        QFETCH(bool, held);
        // The null plan is passed explicitly, so a module loaded by an earlier test plays no part.
        const CNumberForms noPlans("DE", nullptr);
        const CNumberForms::Forms f = noPlans.Number(number);
        QCOMPARE(forms(f), numberForms);
        QCOMPARE(CNumberForms::Holds(f, noPlans.Key(key)), held);
        // Spans must agree with Holds: there is something to mark exactly when the key is held.
        QVERIFY(noPlans.Spans(number, noPlans.Key(key)).empty() != held);
    }
};

QTEST_GUILESS_MAIN(tst_NumberPlan)
#include "tst_numberplan.moc"
