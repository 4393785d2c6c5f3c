// A damaged "/config/ime/ime.txt" (empty, garbage, cut, wrongly encoded) still leaves keys that type:
// the factory copy replaces a file without any key text, and input methods the file gives no key
// text for keep their built-in keys.
#include "UICommon/InputMethod/InputMethod.h"
#include "AppLog.h"
#include "support/TestSupport.h"
#include "support/ImeFixture.h"

#include <QFile>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

namespace {
QByteArray utf16le(const QString& text, bool bom = true)
{
    QByteArray out;
    const QString t = bom ? QString(QChar(0xFEFF)) + text : text;
    for (QChar c : t) {
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

QByteArray factoryBytes()
{
    QFile f(StagedSysroot() + QStringLiteral("/phone/factory/ime/ime.txt"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}

class tst_ime_damage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void keysStillType_data();
    void keysStillType();

private:
    QString typeWith(IMEManager& mgr, const char* ime, const QString& keys);

    std::unique_ptr<ScopedPhoneRoot> m_root;
    std::unique_ptr<QWidget> m_window;
    QLineEdit* m_edit = nullptr;
};

void tst_ime_damage::initTestCase()
{
    // The engine of the process reads a sound file; each case makes an engine of its own.
    m_root = std::make_unique<ScopedPhoneRoot>();
    QVERIFY(getIMEManager());
    QVERIFY(!factoryBytes().isEmpty());
}

void tst_ime_damage::init()
{
    m_window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(m_window.get());
    m_edit = new QLineEdit(m_window.get());
    layout->addWidget(m_edit);
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_edit->setFocus();
}

void tst_ime_damage::cleanup()
{
    m_window.reset();
}

QString tst_ime_damage::typeWith(IMEManager& mgr, const char* ime, const QString& keys)
{
    mgr.SetCurrentIME(m_edit, ime);
    m_edit->clear();
    for (QChar c : keys) {
        if (c == QLatin1Char('>'))
            QTest::keyClick(m_edit, Qt::Key_Right); // settles the pending letter without a wait
        else
            QTest::keyClick(m_edit, c.toLatin1());
    }
    deliver();
    return m_edit->text();
}

void tst_ime_damage::keysStillType_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("factory"); // a factory copy in "/phone/factory/ime/"
    QTest::addColumn<QString>("log");
    QTest::addColumn<bool>("hebrew");

    const QByteArray factory = factoryBytes();
    const QString text = QStringLiteral("[abc]\r\n2 = \"abc\"\r\n3 = \"def\"\r\n");
    QByteArray garbage;
    quint32 x = 88172645u;
    for (int i = 0; i < 2000; ++i) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        garbage.append(char(x & 0xFF));
    }
    const struct {
        const char* name;
        QByteArray bytes;
    } whole[] = {
        {"empty", QByteArray()},
        {"garbage", garbage},
        {"UTF-8", text.toUtf8()},
        {"little-endian without mark", utf16le(text, false)},
    };
    for (const auto& w : whole) {
        QTest::newRow(qPrintable(QStringLiteral("%1, factory copy").arg(w.name)))
            << w.bytes << true << "gives no key text, replaced from /phone/factory/ime/" << true;
        QTest::newRow(qPrintable(QStringLiteral("%1, no factory copy").arg(w.name)))
            << w.bytes << false << "gives no key text, built-in keys used" << false;
    }
    // Cut in the middle of a line of "[abc]": what came before stays, the rest is built in.
    const QByteArray def = utf16le(QStringLiteral("3 = \"def\"\r\n"), false);
    const int cut = factory.indexOf(def) + def.size() + 3;
    QTest::newRow("cut inside [abc]") << factory.left(cut) << false
                                      << "IME ABC has no key text in the file, built-in keys used" << false;
    QTest::newRow("one section only") << utf16le(QStringLiteral("[123_Dial]\r\n2 = \"2\"\r\n")) << true
                                      << "IME abc has no key text in the file, built-in keys used" << false;
}

void tst_ime_damage::keysStillType()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, factory);
    QFETCH(QString, log);
    QFETCH(bool, hebrew);
    ScopedPhoneRoot root(factory, factory);
    QVERIFY(root.writeFile("/config/ime/ime.txt", bytes));
    HostLog_Clear();
    IMEManager mgr;
    QVERIFY2(HostLog_Contains(log), qPrintable(log));
    mgr.InstallIME(m_edit, "Hebrew,2aB,123,abc,ABC");
    const QString first = str(mgr.GetCurrentIMEName(m_edit));
    QCOMPARE(typeWith(mgr, "abc", "23>"), QStringLiteral("ad"));
    QCOMPARE(typeWith(mgr, "ABC", "7777>"), QStringLiteral("S"));
    QCOMPARE(typeWith(mgr, "123", "4*#"), QStringLiteral("4.#"));
    QCOMPARE(typeWith(mgr, "2aB", "222>"), QStringLiteral("b"));
    // Without key texts there is no Hebrew; the edit then starts in the next IME of its list.
    QCOMPARE(bool(mgr.name2Keys(chReferenceStringT<char>("Hebrew"))), hebrew);
    QCOMPARE(first, hebrew ? QStringLiteral("Hebrew") : QStringLiteral("2aB"));
    if (hebrew)
        QCOMPARE(typeWith(mgr, "Hebrew", "3>"), QString::fromUtf8("א"));
    mgr.UninstallIME(m_edit);
}

QTEST_MAIN(tst_ime_damage)
#include "tst_ime_damage.moc"
