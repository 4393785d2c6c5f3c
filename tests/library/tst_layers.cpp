// The layers of the tree as the build keeps them: the host never includes the library, the host's
// rooms include only the floors below them, every source file is named in its directory's explicit
// list, and the library, built with hidden symbols, exports every class its headers declare and its
// entry points.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {
// An include of the library's own headers. (No raw strings in this file: moc does not read them.)
const QRegularExpression s_libraryInclude(QStringLiteral("^\\s*#\\s*include\\s*[<\"](BaseUI|UICommon|TalkUI)/"),
                                          QRegularExpression::MultilineOption);

QStringList sourceFiles(const QString& dir)
{
    QStringList files;
    QDirIterator it(QStringLiteral(BASEUI_SOURCE_DIR "/") + dir, {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

QString readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The host's rooms and what each may include besides itself: core is the ground floor, the window
// system and the list bases stand on it (the lists also on the window system's helpers), and the
// directory stands beside the window system on core alone.
const QStringList s_hostRooms = {QStringLiteral("core"), QStringLiteral("ui"), QStringLiteral("lists"),
                                 QStringLiteral("directory")};
QStringList roomsBelow(const QString& room)
{
    if (room == QLatin1String("ui") || room == QLatin1String("directory"))
        return {QStringLiteral("core")};
    if (room == QLatin1String("lists"))
        return {QStringLiteral("core"), QStringLiteral("ui")};
    return {};
}

// The room of each host header, by its bare name.
const QHash<QString, QString>& hostHeaderRooms()
{
    static QHash<QString, QString> s_rooms;
    if (s_rooms.isEmpty()) {
        for (const QString& room : s_hostRooms)
            for (const QString& f : sourceFiles(QStringLiteral("host/") + room))
                if (f.endsWith(QLatin1String(".h")))
                    s_rooms.insert(QFileInfo(f).fileName(), room);
    }
    return s_rooms;
}

// A quoted include, with the path it writes.
const QRegularExpression s_quotedInclude(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                         QRegularExpression::MultilineOption);

// The first include in text of a host header from a floor the room may not use, or nothing.
QString includeRunningUp(const QString& room, const QString& text)
{
    const QStringList allowed = QStringList(room) + roomsBelow(room);
    QRegularExpressionMatchIterator it = s_quotedInclude.globalMatch(text);
    while (it.hasNext()) {
        const QString written = it.next().captured(1);
        // "host/X.h" is the installed spelling; the tree includes by the bare name.
        const QString name = written.startsWith(QLatin1String("host/")) ? written.mid(5) : written;
        const QString target = hostHeaderRooms().value(name);
        if (!target.isEmpty() && !allowed.contains(target)) // empty: not a host header (moc output)
            return written + QStringLiteral(" from ") + target + QLatin1Char('/');
    }
    return QString();
}

// The demangled names of what the library exports.
const QString& exportedSymbols()
{
    static QString s_symbols;
    if (s_symbols.isEmpty()) {
        QProcess nm;
        nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("-C"), QStringLiteral("--defined-only"),
                                        QStringLiteral(BASEUI_LIBRARY_FILE)});
        if (nm.waitForFinished(60000) && nm.exitCode() == 0)
            s_symbols = QString::fromUtf8(nm.readAllStandardOutput());
    }
    return s_symbols;
}
}

class tst_layers : public QObject
{
    Q_OBJECT
private slots:
    void patternSeesLibraryIncludes();
    void hostIncludesNoLibraryHeader_data();
    void hostIncludesNoLibraryHeader();
    void hostRoomsIncludeOnlyFloorsBelow_data();
    void hostRoomsIncludeOnlyFloorsBelow();
    void sourcesListed_data();
    void sourcesListed();
    void libraryClassesExported_data();
    void libraryClassesExported();
    void entryPointsExported_data();
    void entryPointsExported();
};

void tst_layers::patternSeesLibraryIncludes()
{
    // The check below is only as good as its pattern.
    QVERIFY(s_libraryInclude.match(QStringLiteral("#include \"BaseUI/FrameList.h\"")).hasMatch());
    QVERIFY(s_libraryInclude.match(QStringLiteral("x\n  #  include <UICommon/InputMethod/InputMethod.h>")).hasMatch());
    QVERIFY(s_libraryInclude.match(QStringLiteral("#include \"TalkUI/SearchWidget.h\"")).hasMatch());
    QVERIFY(!s_libraryInclude.match(QStringLiteral("#include \"host/ListItem.h\"")).hasMatch());
    QVERIFY(!s_libraryInclude.match(QStringLiteral("// the library's BaseUI/FrameList.h draws it")).hasMatch());

    // The floors' check, on includes that run up and on ones that do not.
    const QString box = QStringLiteral("#include \"MsgBox.h\"\n");
    QCOMPARE(includeRunningUp(QStringLiteral("core"), QStringLiteral("#include \"AppLog.h\"\n") + box),
             QStringLiteral("MsgBox.h from ui/"));
    QCOMPARE(includeRunningUp(QStringLiteral("core"), QStringLiteral("#include \"host/ListItem.h\"")),
             QStringLiteral("host/ListItem.h from lists/"));
    QCOMPARE(includeRunningUp(QStringLiteral("directory"), box), QStringLiteral("MsgBox.h from ui/"));
    QCOMPARE(includeRunningUp(QStringLiteral("ui"), QStringLiteral("#include \"ContactDirectory.h\"")),
             QStringLiteral("ContactDirectory.h from directory/"));
    QCOMPARE(includeRunningUp(QStringLiteral("ui"), QStringLiteral("#include \"FrameListBase.h\"")),
             QStringLiteral("FrameListBase.h from lists/"));
    QVERIFY(includeRunningUp(QStringLiteral("lists"), box + QStringLiteral("#include \"ConfigParser.h\"")).isEmpty());
    QVERIFY(includeRunningUp(QStringLiteral("directory"), QStringLiteral("#include \"TaskAction.h\"")).isEmpty());
    QVERIFY(includeRunningUp(QStringLiteral("core"), QStringLiteral("// MsgBox.h pops it up\n#include \"x.moc\""))
                .isEmpty());
}

void tst_layers::hostIncludesNoLibraryHeader_data()
{
    QTest::addColumn<QString>("path");
    const QStringList files = sourceFiles(QStringLiteral("host"));
    QVERIFY(files.size() > 20);
    for (const QString& f : files)
        QTest::newRow(qPrintable(QFileInfo(f).fileName())) << f;
}

void tst_layers::hostIncludesNoLibraryHeader()
{
    QFETCH(QString, path);
    const QString text = readFile(path);
    QVERIFY(!text.isEmpty());
    const QRegularExpressionMatch m = s_libraryInclude.match(text);
    QVERIFY2(!m.hasMatch(), qPrintable(QStringLiteral("includes %1").arg(m.captured(0).trimmed())));
}

void tst_layers::hostRoomsIncludeOnlyFloorsBelow_data()
{
    QTest::addColumn<QString>("room");
    QTest::addColumn<QString>("path");
    // Every file of the host stands in a room: a file left at the top would escape the check.
    QDirIterator top(QStringLiteral(BASEUI_SOURCE_DIR "/host"), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                     QDir::Files);
    QVERIFY2(!top.hasNext(),
             qPrintable(QStringLiteral("outside the rooms: ") + (top.hasNext() ? top.next() : QString())));
    QVERIFY(hostHeaderRooms().size() > 30);
    for (const QString& room : s_hostRooms)
        for (const QString& f : sourceFiles(QStringLiteral("host/") + room))
            QTest::newRow(qPrintable(room + QLatin1Char('/') + QFileInfo(f).fileName())) << room << f;
}

void tst_layers::hostRoomsIncludeOnlyFloorsBelow()
{
    QFETCH(QString, room);
    QFETCH(QString, path);
    const QString text = readFile(path);
    QVERIFY(!text.isEmpty());
    const QString up = includeRunningUp(room, text);
    QVERIFY2(up.isEmpty(), qPrintable(QStringLiteral("includes ") + up + QStringLiteral(", a floor it may not use")));
}

void tst_layers::sourcesListed_data()
{
    // A file left out of an explicit list is silently not built (or not scanned by moc).
    QTest::addColumn<QString>("listFile");
    QTest::addColumn<QString>("entry");
    struct Dir {
        const char* dir;
        const char* list;
    };
    for (const Dir& d : {Dir{"host", "host"}, Dir{"BaseUI", "BaseUI"}, Dir{"UICommon", "UICommon"},
                         Dir{"TalkUI", "TalkUI"}, Dir{"sim", "sim"}}) {
        const QString base = QStringLiteral(BASEUI_SOURCE_DIR "/") + QLatin1String(d.dir) + QLatin1Char('/');
        const QString list =
            QStringLiteral(BASEUI_SOURCE_DIR "/") + QLatin1String(d.list) + QStringLiteral("/CMakeLists.txt");
        for (const QString& f : sourceFiles(QLatin1String(d.dir))) {
            const QString entry = f.mid(base.size());
            QTest::newRow(qPrintable(QLatin1String(d.dir) + QLatin1Char('/') + entry)) << list << entry;
        }
    }
}

void tst_layers::sourcesListed()
{
    QFETCH(QString, listFile);
    QFETCH(QString, entry);
    const QString text = readFile(listFile);
    QVERIFY2(!text.isEmpty(), qPrintable(listFile));
    const QRegularExpression named(QStringLiteral("(^|[\\s(])%1([\\s)]|$)").arg(QRegularExpression::escape(entry)),
                                   QRegularExpression::MultilineOption);
    QVERIFY2(named.match(text).hasMatch(), qPrintable(QStringLiteral("not in %1").arg(listFile)));
}

void tst_layers::libraryClassesExported_data()
{
    // Every class the library's headers define, with the mark it carries.
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("mark");
    static const QRegularExpression classDef(
        QStringLiteral("^class\\s+((?:BASEUI_EXPORT|BASEUI_TEST_EXPORT)\\s+)?(\\w+)\\b[^;]*$"),
        QRegularExpression::MultilineOption);
    int count = 0;
    for (const QString& dir : {QStringLiteral("BaseUI"), QStringLiteral("UICommon"), QStringLiteral("TalkUI")}) {
        for (const QString& f : sourceFiles(dir)) {
            if (!f.endsWith(QLatin1String(".h")))
                continue;
            QRegularExpressionMatchIterator it = classDef.globalMatch(readFile(f));
            while (it.hasNext()) {
                const QRegularExpressionMatch m = it.next();
                QTest::newRow(qPrintable(m.captured(2))) << m.captured(2) << m.captured(1).trimmed();
                ++count;
            }
        }
    }
    QVERIFY(count > 40);
}

void tst_layers::libraryClassesExported()
{
    QFETCH(QString, className);
    QFETCH(QString, mark);
    // A class without a mark would be hidden from applications without anyone noticing.
    QVERIFY2(!mark.isEmpty(), "not marked BASEUI_EXPORT or BASEUI_TEST_EXPORT");
    const QString& symbols = exportedSymbols();
    QVERIFY2(!symbols.isEmpty(), "nm could not read the library");
    const QRegularExpression own(
        QStringLiteral("(\\b%1::|typeinfo for %1$|vtable for %1$)").arg(QRegularExpression::escape(className)),
        QRegularExpression::MultilineOption);
    QVERIFY2(own.match(symbols).hasMatch(), "nothing of the class is exported");
}

void tst_layers::entryPointsExported_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name :
         {"BaseUI_RegisterDlgClass()",
          "BaseUI_CreateSubMenu(SubMenuData const&, int)",
          "BaseUI_CreateSubMenu(std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >, int)",
          "BaseUI_CreateSubMenuWithSubPage(",
          "BaseUI_CreateSubPage(SubMenuData const&)",
          "BaseUI_CreatePageMenu(",
          "BaseUI_CreatePage(",
          "BaseUI_OpenSubPage(",
          "AddPageNameMap(",
          "CreatePage(",
          "BaseUI_CreateMenu(",
          "BaseUI_DestroyMenu()",
          "SetWgtFontColor(",
          "qInstallIME(",
          "qUninstallIME(",
          "qSetCurrentIME(",
          "qShift2NextIME(",
          "qGetCurrentIMEName(",
          "qGetCurrentIMETitle(",
          "qGetAllIMEName(",
          "qGetIMEFirstChar(",
          "qOnIMEButtonClicked(",
          "qOnBackspaceClicked(",
          "qReturnEdit(",
          "InputPreeditContent(",
          "qIsPreedit(",
          "qPassEventToEdit(",
          "qGetQTextEditMaxLength(",
          "qSetQTextEditMaxLength(",
          "qSetNameFormat(",
          "ToNameFormat(",
          "pImeHighlighting(",
          "imeSendPreeditContent(",
          "imeSendCommitContent(",
          "getInstanceIME()",
          "InitIMEText()",
          "freeIMEText()",
          "pwText_123",
          "pwText_abc",
          "pwText_Abc",
          "pwText_ABC",
          "pwText_2aB",
          "pwText_123_Dial",
          "pwText_123_IP",
          "pwText_hebrew"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_layers::entryPointsExported()
{
    QFETCH(QString, name);
    const QString& symbols = exportedSymbols();
    QVERIFY2(!symbols.isEmpty(), "nm could not read the library");
    // One symbol a line: "address type name".
    const QString end = name.contains(QLatin1Char('(')) ? QString() : QStringLiteral("$"); // a table: the whole name
    const QRegularExpression line(QStringLiteral("^\\S+ [A-Za-z] %1%2").arg(QRegularExpression::escape(name), end),
                                  QRegularExpression::MultilineOption);
    QVERIFY(line.match(symbols).hasMatch());
}

QTEST_GUILESS_MAIN(tst_layers)
#include "tst_layers.moc"
