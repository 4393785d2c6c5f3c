// The host's configuration file: values read back, several values in one write, a failed write
// leaving the old file whole.
#include "host/ConfigParser.h"
#include "support/TestSupport.h"

#include <QtTest>

// Each test function makes its own tree without the staged configuration, so it starts with no
// stored values and leaves none to the other.
class TestConfig : public QObject
{
    Q_OBJECT
private slots:
    void valuesReadBack()
    {
        ScopedPhoneRoot root(false, false);
        // A key that was never written reads as 0 or as an empty string, not as an error.
        QCOMPARE(configParser_GetConfigInt("Nothing"), 0);
        QVERIFY(configParser_GetConfigString("Nothing").empty());
        QVERIFY(configParser_SetConfigInt("Count", 42));
        QVERIFY(configParser_SetConfigString("Account1/Label", "Reception"));
        QCOMPARE(configParser_GetConfigInt("Count"), 42);
        QCOMPARE(configParser_GetConfigString("Account1/Label"), std::string("Reception"));
        QVERIFY(configParser_SetConfigStrings({{"A/x", "1"}, {"A/y", "two"}}));
        QCOMPARE(configParser_GetConfigInt("A/x"), 1);
        QCOMPARE(configParser_GetConfigString("A/y"), std::string("two"));
        QVERIFY(configParser_RemoveConfig("Count"));
        QCOMPARE(configParser_GetConfigInt("Count"), 0);
        QVERIFY(!configParser_SetConfigInt("", 1));
        // The valid pair comes first on purpose: the empty key after it must reject the whole
        // batch.
        QVERIFY(!configParser_SetConfigStrings({{"ok", "1"}, {"", "2"}}));
        QVERIFY(configParser_GetConfigString("ok").empty()); // all or nothing
        // 28 is what an unset PhoneType gives; after the write the call has to follow the stored
        // value.
        QCOMPARE(CommonAPI_GetPhoneType(), 28);
        QVERIFY(configParser_SetConfigInt("PhoneType", 23));
        QCOMPARE(CommonAPI_GetPhoneType(), 23);
    }

    void failedWriteKeepsTheOldFile()
    {
        ScopedPhoneRoot root(false, false);
        QVERIFY(configParser_SetConfigStrings({{"Language", "Deutsch"}, {"DND/Enable", "1"}}));
        QFile ini(root.file(QStringLiteral("/config/system.ini")));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray before = ini.readAll();
        // Closed here because the same QFile is opened again after the failed write.
        ini.close();
        // Something in the way of the write's scratch copy makes the write fail.
        QVERIFY(QDir().mkpath(root.file(QStringLiteral("/config/system.ini.tmp/blocked"))));
        // Both values differ from the stored ones, so even a partial write would show in the byte
        // comparison.
        QVERIFY(!configParser_SetConfigStrings({{"Language", "English"}, {"DND/Enable", "0"}}));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QCOMPARE(ini.readAll(), before);
        // The values read back must be the old ones too, not those of the failed write.
        QCOMPARE(configParser_GetConfigString("Language"), std::string("Deutsch"));
    }
};

QTEST_MAIN(TestConfig)
#include "tst_config.moc"
