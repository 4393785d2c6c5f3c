// The layers of the tree as the build keeps them: the host never includes the library, every source
// file is named in its directory's explicit list, and the library, built with hidden symbols,
// exports every class its headers declare and its entry points.
#include <QDir>
#include <QDirIterator>
#include <QFile>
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
        const QString list = QStringLiteral(BASEUI_SOURCE_DIR "/") + QLatin1String(d.list) + QStringLiteral("/CMakeLists.txt");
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
    const QRegularExpression own(QStringLiteral("(\\b%1::|typeinfo for %1$|vtable for %1$)")
                                     .arg(QRegularExpression::escape(className)),
                                 QRegularExpression::MultilineOption);
    QVERIFY2(own.match(symbols).hasMatch(), "nothing of the class is exported");
}

void tst_layers::entryPointsExported_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name :
         {"BaseUI_RegisterDlgClass()", "BaseUI_CreateSubMenu(SubMenuData const&, int)",
          "BaseUI_CreateSubMenu(std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >, int)",
          "BaseUI_CreateSubMenuWithSubPage(", "BaseUI_CreateSubPage(SubMenuData const&)", "BaseUI_CreatePageMenu(",
          "BaseUI_CreatePage(", "BaseUI_OpenSubPage(", "AddPageNameMap(", "CreatePage(", "BaseUI_CreateMenu(",
          "BaseUI_DestroyMenu()", "SetWgtFontColor(", "qInstallIME(", "qUninstallIME(", "qSetCurrentIME(",
          "qShift2NextIME(", "qGetCurrentIMEName(", "qGetCurrentIMETitle(", "qGetAllIMEName(", "qGetIMEFirstChar(",
          "qOnIMEButtonClicked(", "qOnBackspaceClicked(", "qReturnEdit(", "InputPreeditContent(", "qIsPreedit(",
          "qPassEventToEdit(", "qGetQTextEditMaxLength(", "qSetQTextEditMaxLength(", "qSetNameFormat(",
          "ToNameFormat(", "pImeHighlighting(", "imeSendPreeditContent(", "imeSendCommitContent(",
          "getInstanceIME()", "InitIMEText()", "freeIMEText()", "pwText_123", "pwText_abc", "pwText_Abc",
          "pwText_ABC", "pwText_2aB", "pwText_123_Dial", "pwText_123_IP", "pwText_hebrew"})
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
