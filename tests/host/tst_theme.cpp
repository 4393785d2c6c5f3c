// The theme pictures staged by theme-gen: present, loadable and of the sizes the drawing code relies on.
#include "HostPaths.h"
#include "WidgetUtility.h"
#include "support/TestSupport.h"
#include "ThemePictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QWidget>
#include <QtTest>

// Checks a staged set of theme pictures against what the drawing code expects of them: listed in
// the index, loadable, of fixed sizes, and transparent or solid at given points. initTestCase()
// finds the root and reads index.txt once, and the other tests use the paths and the list it
// leaves behind without changing them. Most tests open the files directly; the background test
// instead goes through the host's own path lookup and a live widget.
class TestTheme : public QObject
{
    Q_OBJECT

    QString m_strRoot;
    // Ends with a slash, because themeFile() joins the relative path to it without adding one.
    QString m_strThemeDir;
    // Paths relative to the theme folder, in the order of index.txt. Lookups compare the exact
    // text, so case and slashes have to agree.
    QStringList m_listIndex;

    QString themeFile(const QString& rel) const { return m_strThemeDir + rel; }

private slots:
    // Runs once before the other tests, and Qt Test skips them all if it fails. A PHONE_ROOT that
    // is set wins over the staged root; one that is set but empty counts as not set.
    void initTestCase()
    {
        const QByteArray env = qgetenv("PHONE_ROOT");
        m_strRoot = env.isEmpty() ? StagedSysroot() : QString::fromLocal8Bit(env);
        m_strThemeDir = m_strRoot + QStringLiteral("/phone/resource/theme/WrenImage/");
        QFile index(themeFile(QStringLiteral("index.txt")));
        QVERIFY2(index.open(QIODevice::ReadOnly), qPrintable(index.fileName()));
        // Empty parts are skipped, or the line feed at the end of the index would add an empty
        // path that stands for the folder itself.
        m_listIndex = QString::fromUtf8(index.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(!m_listIndex.isEmpty());
    }

    // A dialog's background picture is stretched to the dialog at every size it takes, and a
    // picture given anew replaces the old one at the same size.
    void backgroundFollowsSize()
    {
        // The pictures below are named by phone paths beginning with /phone, so the host needs the
        // same root that the other tests put in front by hand.
        Host_SetRoot(m_strRoot);
        // Fetches the brush from the palette at each call, since a texture taken before a resize
        // would still be the old one.
        auto texture = [](const QWidget& w) { return w.palette().brush(QPalette::Window).texture(); };
        QWidget dialog;
        dialog.resize(792, 336);
        qWidgetUtility::SetBackGround(&dialog, "/phone/resource/theme/WrenImage/common/general/submenu_bg.png");
        QVERIFY(dialog.autoFillBackground());
        dialog.show();
        // Qt holds back the resize events of a hidden widget until it is shown, so the dialog has
        // to be up before the resizes below can have an effect.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(texture(dialog).size(), QSize(792, 336));
        const QImage native = texture(dialog).toImage();
        dialog.resize(800, 480);
        QCOMPARE(texture(dialog).size(), QSize(800, 480));
        dialog.resize(400, 240);
        QCOMPARE(texture(dialog).size(), QSize(400, 240));
        dialog.resize(792, 336);
        QCOMPARE(texture(dialog).size(), QSize(792, 336));
        // After growing to 800x480 and shrinking to 400x240 the picture must equal the first one
        // pixel for pixel. That works only if each size is scaled from the source picture; scaling
        // the last texture again would leave it blurred.
        QCOMPARE(texture(dialog).toImage(), native);

        // No resize follows, so the new picture has to be scaled to 792x336 by this call itself.
        qWidgetUtility::SetBackGround(&dialog, "/phone/resource/theme/WrenImage/common/general/Menu_bg.png");
        // Scaled from the picture as a pixmap holds it (an opaque picture without alpha): Qt 6
        // rounds the smooth scaling of the two formats differently.
        const QImage menu = QPixmap(themeFile(QStringLiteral("common/general/Menu_bg.png")))
                                .scaled(792, 336, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Both sides are brought to one format, because QImage treats pictures of different
        // formats as unequal even when their pixels agree.
        QCOMPARE(texture(dialog).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), menu);
    }

    void indexedPicturesLoad()
    {
        QStringList seen;
        for (const QString& rel : qAsConst(m_listIndex)) {
            QVERIFY2(!seen.contains(rel), qPrintable(rel + " listed twice"));
            seen << rel;
            QVERIFY2(!QPixmap(themeFile(rel)).isNull(), qPrintable(rel));
        }
    }

    // Every picture the code names: the tool drew it, and it loads.
    void namedPicturesDrawn_data()
    {
        QTest::addColumn<QString>("path");
        // Each row is named by its path below the theme root, so a failure says which picture is
        // concerned.
        for (const char* path : THEME_PICTURES)
            QTest::newRow(ThemePicture::UnderRoot(path)) << QString::fromLatin1(path);
    }

    void namedPicturesDrawn()
    {
        QFETCH(QString, path);
        QVERIFY(path.startsWith(QLatin1String(THEME_ROOT)));
        // sizeof counts the closing NUL of the literal, hence the 1 taken off: for a root "/t/" it
        // is 4, and mid(3) leaves the relative path. THEME_ROOT must stay a literal, as a pointer
        // would give its own size. The check above makes sure that the part cut off really is the
        // root.
        const QString rel = path.mid(int(sizeof(THEME_ROOT)) - 1);
        QVERIFY2(m_listIndex.contains(rel), qPrintable(rel + " not drawn by theme-gen"));
        QVERIFY2(!QPixmap(themeFile(rel)).isNull(), qPrintable(rel));
    }

    // Sizes that the drawing rules use as they stand (unscaled, a brush, a source rectangle, an icon size).
    void pictureSizes_data()
    {
        // These sizes are repeated in the drawing rules, so a picture drawn at another size needs
        // the rule and its row here changed together.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("field, unscaled at 246x36") << "Theme1/edit_contact_info.png" << QSize(246, 36);
        QTest::newRow("focused field") << "Theme1/edit_contact_info_focus.png" << QSize(246, 36);
        QTest::newRow("page control top") << "Theme1/page_ctrl_top.png" << QSize(48, 28);
        QTest::newRow("page control middle source") << "Theme1/page_ctrl_mid.png" << QSize(48, 26);
        QTest::newRow("page control bottom") << "Theme1/page_ctrl_bottom.png" << QSize(48, 28);
        QTest::newRow("page up arrow") << "Theme1/page_ctrl_up.png" << QSize(16, 16);
        QTest::newRow("page down arrow") << "Theme1/page_ctrl_down.png" << QSize(16, 16);
        QTest::newRow("radio brush off") << "common/widget/radio_off.png" << QSize(20, 20);
        QTest::newRow("radio brush on") << "common/widget/radio_on.png" << QSize(20, 20);
        QTest::newRow("grid line spans the list") << "Theme1/list_right_line.png" << QSize(536, 1);
        QTest::newRow("search row label") << "Theme1/list_item_click_bg.png" << QSize(266, 56);
        QTest::newRow("main menu background") << "common/general/Menu_bg.png" << QSize(800, 379);
        QTest::newRow("soft key") << "common/softkey/softkey_bg.png" << QSize(200, 58);
        QTest::newRow("soft key pressed") << "common/softkey/softkey_press.png" << QSize(200, 58);
        QTest::newRow("main menu icon") << "common/menu/Setting.png" << QSize(77, 71);
        QTest::newRow("combo arrow, unscaled") << "common/stock/4.png" << QSize(52, 36);
    }

    void pictureSizes()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        // Asked first so that a picture missing from the index is told apart from one drawn at the
        // wrong size.
        QVERIFY2(m_listIndex.contains(path), qPrintable(path + " not in index"));
        const QImage img(themeFile(path));
        QVERIFY2(!img.isNull(), qPrintable(path));
        QCOMPARE(img.size(), size);
    }

    void stockPicturesPresent()
    {
        // Both ends belong to the range, 18 pictures in all. Being listed is enough here, since
        // every listed picture is loaded by indexedPicturesLoad().
        for (int id = 4; id <= 21; ++id) {
            const QString rel = QStringLiteral("common/stock/%1.png").arg(id);
            QVERIFY2(m_listIndex.contains(rel), qPrintable(rel));
        }
    }

    // Every icon a staged menu file names must exist, or its entry shows no icon.
    void menuIconsExist()
    {
        const QDir menus(m_strRoot + QStringLiteral("/phone/resource/menu"));
        const QStringList files = menus.entryList({QStringLiteral("*.xml")}, QDir::Files);
        // A root without menu files skips the test instead of failing it.
        if (files.isEmpty())
            QSKIP("no staged menu files");
        // Captures the text between the quotes: icon="A.png" gives A.png. At least one character
        // is required, so an entry with icon="" is passed over.
        static const QRegularExpression iconAttr(QStringLiteral("icon=\"([^\"]+)\""));
        int icons = 0;
        for (const QString& name : files) {
            QFile f(menus.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            auto it = iconAttr.globalMatch(QString::fromUtf8(f.readAll()));
            while (it.hasNext()) {
                const QString icon = it.next().captured(1);
                ++icons;
                QVERIFY2(!QImage(themeFile(QStringLiteral("common/menu/") + icon)).isNull(),
                         qPrintable(name + ": " + icon));
            }
        }
        // Menu files without a single match would leave the loop with nothing checked, and the
        // test would pass for no reason.
        QVERIFY(icons > 0);
    }

    // Each menu entry needs its own pictogram: identical pictures would mean a copied drawing.
    void menuIconsDistinct()
    {
        QList<QPair<QString, QImage>> icons;
        for (const QString& rel : qAsConst(m_listIndex)) {
            if (rel.startsWith(QLatin1String("common/menu/")) && !rel.endsWith(QLatin1String("menu_icon_select.png")))
                icons.append({rel, QImage(themeFile(rel))});
        }
        // Guards against a moved folder or changed prefix, where the list would be empty and the
        // comparison below trivially true.
        QVERIFY(icons.size() >= 20);
        // Each pair is compared once, as j starts after i: 20 pictures make 190 comparisons. Two
        // pictures that both fail to load are equal as well and are reported here.
        for (int i = 0; i < icons.size(); ++i)
            for (int j = i + 1; j < icons.size(); ++j)
                QVERIFY2(icons[i].second != icons[j].second, qPrintable(icons[i].first + " == " + icons[j].first));
    }

    // The option menu takes its outline from this picture's alpha; the page control's transparent gap needs it too.
    void alphaWhereTheShapeNeedsIt_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QPoint>("clear");
        QTest::addColumn<QPoint>("solid");
        QTest::newRow("option menu corner")
            << "common/widget/option_background.png" << QPoint(0, 0) << QPoint(120, 180);
        QTest::newRow("page column rounded top") << "Theme1/page_ctrl_top.png" << QPoint(1, 0) << QPoint(24, 20);
        QTest::newRow("menu icon around the pictogram") << "common/menu/Setting.png" << QPoint(0, 0) << QPoint(38, 22);
        // The soft key is 200x58, so the solid point is its centre. Points must lie within the
        // picture and move with it when its size changes.
        QTest::newRow("soft key margin") << "common/softkey/softkey_bg.png" << QPoint(0, 0) << QPoint(100, 29);
    }

    void alphaWhereTheShapeNeedsIt()
    {
        QFETCH(QString, path);
        QFETCH(QPoint, clear);
        QFETCH(QPoint, solid);
        // A picture saved without alpha becomes solid everywhere in this format, so it fails at
        // the clear point. A picture that did not load stays null through the conversion and is
        // caught by the next check.
        const QImage img = QImage(themeFile(path)).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!img.isNull(), qPrintable(path));
        // Exactly 0 and 255 are asked for, so a point on a smoothed edge, with a value between,
        // would not do.
        QCOMPARE(qAlpha(img.pixel(clear)), 0);
        QCOMPARE(qAlpha(img.pixel(solid)), 255);
    }
};

// Pixmaps and the dialog need an application object, which this macro creates before the tests
// run.
QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
