// The style's texts keep their look when laid out once and drawn again: every text the style draws
// (translated or data, turned for right to left, cut with "…") shows pixel for pixel what Qt's own
// drawText of the same shown text shows, the first time and from the kept layout, at any place.
#include "BaseUI/VireoStyle.h"
#include "support/StyleFixture.h"
#include "support/TestSupport.h"
#include "ConfigParser.h"
#include "LanguageHelper.h"

#include <QPainter>
#include <QtTest>

using namespace StyleFixture;

namespace {
// The text path as Qt draws it: the same shown text through QStyle's own drawItemText.
class QtTextStyle : public qVireoStyle
{
public:
    // Gives the expected picture. The shown text comes from the style's own PaintedItemText and
    // ForPainter, so a comparison with drawItemText is about pixels only, not about which words
    // are chosen or where they are cut.
    void drawAsQt(QPainter* p, const QRect& rect, int flags, const QPalette& pal, bool enabled, const QString& text,
                  QPalette::ColorRole role) const
    {
        // TEXT_IS_DATA is the style's own bit, mixed in with Qt's alignment and text flags. It is
        // remembered here, taken out of what Qt receives, and put back just for PaintedItemText.
        const bool data = flags & VireoStyle::TEXT_IS_DATA;
        flags &= ~VireoStyle::TEXT_IS_DATA;
        const QString shown =
            VireoStyle::ForPainter(p, VireoStyle::PaintedItemText(text, data ? flags | VireoStyle::TEXT_IS_DATA : flags,
                                                                  p->font(), rect.width()));
        // The qualified name bypasses virtual dispatch. A plain drawItemText call would run the
        // style's own text path again and compare it with itself.
        QStyle::drawItemText(p, rect, flags, pal, enabled, shown, role);
    }
};

const QColor kBand(0, 84, 166); // the selection band's blue, under white ink
}

// Each test paints a reference picture through Qt, then paints the same thing through the style at
// least twice and compares whole images, so that both a new layout and a kept one are checked.
class TestStyleText : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init() and cleanup() round each data row, not just round each function, so
    // every row has a new root.
    void init() { m_root = std::make_unique<ScopedPhoneRoot>(); }
    void cleanup()
    {
        // Language and Hebrew switch outlive a row unless they are put back. This is done while
        // the root still exists; m_root goes last.
        GetLanguageHelper()->SetLanguage(QStringLiteral("None"));
        configParser_SetConfigInt("EnableHebrew", 0);
        m_root.reset();
    }

    // The rows serve both drawsAsQtDoes and drawTextLineAsDrawText, so a new row must make sense
    // with and without elision. Values are streamed in the order of the addColumn calls, and their
    // types must match the columns exactly, hence the int(...) round combined flags.
    void drawsAsQtDoes_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("rightToLeft"); // the painter's direction
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<QColor>("background");
        // A QPalette::ColorRole held as int and cast back when drawing. NoRole leaves the
        // painter's pen as the ink.
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("pixelSize");

        // Not always the left side: Qt mirrors AlignLeft and AlignRight when the painter runs
        // right to left, unless AlignAbsolute is set.
        const int left = Qt::AlignLeft | Qt::AlignVCenter;
        const int data = VireoStyle::TEXT_IS_DATA;
        const QColor black(Qt::black), white(Qt::white), none(Qt::transparent);
        const QString hebrew = QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xd7\xa2\xd7\x95\xd7\x9c\xd7\x9d");
        const QString dani2 = QString::fromUtf8("\xd7\x93\xd7\xa0\xd7\x99 2");
        // Digits have no strong direction of their own, so the line's base direction decides on
        // which side of the Hebrew each number lands.
        const QString onField = QString::fromUtf8("246 \xd7\xa2\xd7\x9c 36");
        const QString longHebrew = hebrew + QLatin1Char(' ') + hebrew + QLatin1Char(' ') + hebrew;
        const int noRole = QPalette::NoRole;
        // clang-format off
        QTest::newRow("Latin, left")          << "English" << "Ring tone volume" << left << 300 << false << black << none << noRole << true << 22;
        QTest::newRow("Latin, centred")       << "English" << "2/15" << int(Qt::AlignCenter) << 120 << false << black << none << noRole << true << 22;
        QTest::newRow("Latin, right")         << "English" << "Off" << int(Qt::AlignRight | Qt::AlignVCenter) << 200 << false << black << none << noRole << true << 22;
        QTest::newRow("Latin, top")           << "English" << "Top line" << int(Qt::AlignHCenter | Qt::AlignTop) << 200 << false << black << none << noRole << true << 18;
        QTest::newRow("Latin, bottom")        << "English" << "Bottom line" << int(Qt::AlignHCenter | Qt::AlignBottom) << 200 << false << black << none << noRole << true << 18;
        // The painter runs right to left here, so AlignLeft alone would put the text at the right
        // edge; AlignAbsolute keeps it at the left.
        QTest::newRow("Latin, absolute left") << "English" << "Absolute" << int(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter) << 200 << true << black << none << noRole << true << 22;
        QTest::newRow("German umlauts")       << "Deutsch" << "Größe ändern über Straße" << left << 300 << false << black << none << noRole << true << 22;
        QTest::newRow("German, translated")   << "Deutsch" << "Reception" << left << 300 << false << black << none << noRole << true << 22;
        // Differs from the row above only in TEXT_IS_DATA.
        QTest::newRow("German, data")         << "Deutsch" << "Reception" << (left | data) << 300 << false << black << none << noRole << true << 22;
        QTest::newRow("French accents")       << "Francais" << "Paramètres réseau à côté" << left << 300 << false << black << none << noRole << true << 22;
        QTest::newRow("Hebrew, right to left") << "Hebrew" << hebrew << left << 300 << true << black << none << noRole << true << 22;
        QTest::newRow("Hebrew, centred")      << "Hebrew" << hebrew << int(Qt::AlignCenter) << 300 << true << black << none << noRole << true << 22;
        QTest::newRow("Hebrew in a left-to-right paint") << "Hebrew" << hebrew << left << 300 << false << black << none << noRole << true << 22;
        QTest::newRow("Hebrew and a digit")   << "Hebrew" << dani2 << (left | data) << 300 << true << black << none << noRole << true << 22;
        QTest::newRow("digits round Hebrew")  << "Hebrew" << onField << (left | data) << 300 << true << black << none << noRole << true << 22;
        // A leading sign is neutral in bidi ordering: in a plain right-to-left line "*97" would
        // appear as "97*". The number in the next row has the same problem with its "+" and its
        // blanks.
        QTest::newRow("star code, Hebrew")    << "Hebrew" << "*97" << (left | data) << 300 << true << black << none << noRole << true << 22;
        QTest::newRow("number, Hebrew")       << "Hebrew" << "+1 555 0100" << (left | data) << 300 << true << black << none << noRole << true << 22;
        // AlignRight under a right-to-left painter is mirrored, so this Latin word stands at the
        // left edge.
        QTest::newRow("Latin, Hebrew paint")  << "Hebrew" << "Bluetooth" << int(Qt::AlignRight | Qt::AlignVCenter) << 300 << true << black << none << noRole << true << 22;
        // The force flag outranks the painter's direction: the painter runs left to right, yet the
        // line is laid out right to left and AlignLeft is mirrored to the right.
        QTest::newRow("forced right to left") << "Hebrew" << hebrew << int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextForceRightToLeft) << 300 << false << black << none << noRole << true << 22;
        QTest::newRow("forced left to right") << "Hebrew" << dani2 << int(Qt::AlignRight | Qt::AlignVCenter | Qt::TextForceLeftToRight | data) << 300 << true << black << none << noRole << true << 22;
        // PaintedItemText gets the rectangle's width, 140, and cuts the text to it. In
        // drawTextLineAsDrawText no width is passed to DisplayText, so there the rectangle clips
        // the long text instead.
        QTest::newRow("elided Latin")         << "English" << "A setting whose name is far too long for its row" << left << 140 << false << black << none << noRole << true << 22;
        QTest::newRow("elided Latin, right")  << "English" << "A setting whose name is far too long for its row" << int(Qt::AlignRight | Qt::AlignVCenter) << 140 << false << black << none << noRole << true << 22;
        QTest::newRow("elided Hebrew")        << "Hebrew" << longHebrew << left << 140 << true << black << none << noRole << true << 22;
        QTest::newRow("elided German")        << "Deutsch" << "Größenänderung der Überschrift über alles" << left << 140 << false << black << none << noRole << true << 22;
        QTest::newRow("selected row, white ink") << "English" << "Language" << left << 300 << false << white << kBand << noRole << true << 22;
        QTest::newRow("selected row, Hebrew") << "Hebrew" << hebrew << left << 300 << true << white << kBand << noRole << true << 22;
        QTest::newRow("selected row, German") << "Deutsch" << "Größe" << left << 300 << false << white << kBand << noRole << true << 22;
        // The pen is black but the role names another colour, so the palette must win over the pen
        // in drawsAsQtDoes.
        QTest::newRow("palette role ink")     << "English" << "Highlighted" << left << 300 << false << black << kBand << int(QPalette::HighlightedText) << true << 22;
        QTest::newRow("disabled")             << "English" << "Greyed out" << left << 300 << false << black << white << int(QPalette::WindowText) << false << 22;
        // With TextShowMnemonic a single "&" underlines the next letter and "&&" stands for one
        // "&", so this reads "Save & go" with the S underlined. TextHideMnemonic in the next row
        // drops the "&" without underlining.
        QTest::newRow("mnemonic shown")       << "English" << "&Save && go" << (left | Qt::TextShowMnemonic) << 300 << false << black << none << noRole << true << 22;
        QTest::newRow("mnemonic hidden")      << "English" << "&Save" << (left | Qt::TextHideMnemonic) << 300 << false << black << none << noRole << true << 22;
        QTest::newRow("spaces at the ends")   << "English" << " padded " << int(Qt::AlignRight | Qt::AlignVCenter) << 300 << true << black << none << noRole << true << 22;
        // A line break here and word wrap at 120 pixels in the next row give more than one line,
        // which must match Qt as well.
        QTest::newRow("two lines")            << "English" << "first\nsecond" << int(Qt::AlignCenter) << 300 << false << black << none << noRole << true << 16;
        QTest::newRow("word wrapped")         << "English" << "words that wrap onto a second line" << (left | Qt::TextWordWrap) << 120 << false << black << none << noRole << true << 16;
        // A 48 pixel font in a 40 pixel high rectangle: Qt clips text at the rectangle unless told
        // not to, and the style must cut it at the same pixels.
        QTest::newRow("taller than its row")  << "English" << "Tall" << left << 300 << false << black << none << noRole << true << 48;
        QTest::newRow("justified")            << "English" << "Menu entry" << int(Qt::AlignJustify | Qt::AlignVCenter | Qt::TextHideMnemonic) << 300 << false << black << none << noRole << true << 22;
        // clang-format on
    }
    // Paints one row through drawAsQt for the expected image, then three times through
    // drawItemText, each image holding the text at three places.
    void drawsAsQtDoes()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(int, flags);
        QFETCH(int, width);
        QFETCH(bool, rightToLeft);
        QFETCH(QColor, ink);
        QFETCH(QColor, background);
        QFETCH(int, role);
        QFETCH(bool, enabled);
        QFETCH(int, pixelSize);
        configParser_SetConfigInt("EnableHebrew", language == QLatin1String("Hebrew") ? 1 : 0);
        // A refused language ends the row here, before texts in another language are compared.
        QVERIFY(GetLanguageHelper()->SetLanguage(language));
        QtTextStyle style;
        QPalette pal;
        pal.setColor(QPalette::WindowText, ink);
        // Unlike any row's ink, so a role that is ignored changes the pixels.
        pal.setColor(QPalette::HighlightedText, QColor(255, 240, 120));
        QFont font;
        font.setPixelSize(pixelSize);
        // Drawn at three places: laid out at the first, from the kept layout at the others.
        const QList<QPoint> places{{4, 2}, {31, 47}, {4, 92}};
        auto paint = [&](bool asQt) {
            // Room for all places: the furthest right edge is 31 + width, the lowest 92 + 40 =
            // 132. The rectangles start at 2, 47 and 92 and are 40 high, so they do not overlap.
            QImage img = canvas(QSize(width + 40, 140));
            img.fill(background);
            QPainter p(&img);
            p.setFont(font);
            p.setPen(ink);
            p.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
            for (const QPoint& at : places) {
                const QRect rect(at, QSize(width, 40));
                if (asQt)
                    style.drawAsQt(&p, rect, flags, pal, enabled, text, QPalette::ColorRole(role));
                else
                    style.drawItemText(&p, rect, flags, pal, enabled, text, QPalette::ColorRole(role));
            }
            return img;
        };
        const QImage asQt = paint(true);
        // A picture with background only. If the reference equalled it, two empty pictures would
        // pass the comparisons below.
        QImage img(asQt.size(), asQt.format());
        img.fill(background);
        QVERIFY2(asQt != img, "nothing drawn");
        // The first paint lays the texts out, the second draws from what was kept.
        for (int round = 0; round < 2; ++round) {
            const QImage drawn = paint(false);
            // A failure in round 0 can come from the first layout or from its reuse at the later
            // places; one in round 1 alone points to what was kept between pictures.
            QVERIFY2(drawn == asQt,
                     qPrintable(QStringLiteral("round %1: %2").arg(round).arg(ImageDifferences(drawn, asQt))));
        }
        // The pen and the palette's ink are applied when drawing, not kept with the text.
        const QImage again = paint(false);
        QCOMPARE(again, asQt);
    }

    // The style's own item views and combo boxes hand their shown texts to DrawTextLine in place of
    // QPainter::drawText: the same pixels.
    void drawTextLineAsDrawText_data() { drawsAsQtDoes_data(); }
    // Draws with the pen alone, so the role and enabled columns are not fetched.
    void drawTextLineAsDrawText()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(int, flags);
        QFETCH(int, width);
        QFETCH(bool, rightToLeft);
        QFETCH(QColor, ink);
        QFETCH(QColor, background);
        QFETCH(int, pixelSize);
        configParser_SetConfigInt("EnableHebrew", language == QLatin1String("Hebrew") ? 1 : 0);
        QVERIFY(GetLanguageHelper()->SetLanguage(language));
        // DisplayText takes no flags, and neither drawing call is given this bit. The rows
        // "German, translated" and "German, data" therefore draw the same here.
        flags &= ~VireoStyle::TEXT_IS_DATA;
        QFont font;
        font.setPixelSize(pixelSize);
        auto paint = [&](bool viaQt) {
            QImage img = canvas(QSize(width + 40, 140));
            img.fill(background);
            QPainter p(&img);
            p.setFont(font);
            p.setPen(ink);
            p.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
            // ForPainter is handed the painter, so it is called after the font and layout
            // direction are set.
            const QString shown = VireoStyle::ForPainter(&p, VireoStyle::DisplayText(text));
            for (const QPoint& at : {QPoint(4, 2), QPoint(31, 47), QPoint(4, 92)}) {
                const QRect rect(at, QSize(width, 40));
                if (viaQt)
                    p.drawText(rect, flags, shown);
                else
                    VireoStyle::DrawTextLine(&p, rect, flags, shown);
            }
            return img;
        };
        const QImage viaQt = paint(true);
        for (int round = 0; round < 2; ++round) {
            const QImage drawn = paint(false);
            QVERIFY2(drawn == viaQt,
                     qPrintable(QStringLiteral("round %1: %2").arg(round).arg(ImageDifferences(drawn, viaQt))));
        }
    }

    // The same texts in other fonts, directions and inks are other layouts: nothing drawn takes
    // another's look.
    void keptLayoutsKeepTheirFontAndDirection()
    {
        configParser_SetConfigInt("EnableHebrew", 1);
        QVERIFY(GetLanguageHelper()->SetLanguage(QStringLiteral("Hebrew")));
        QtTextStyle style;
        QPalette pal;
        // Hebrew, a digit and Latin letters in one text: their order changes with the base
        // direction, so a layout taken from the other direction would show.
        const QString text = QString::fromUtf8("\xd7\x93\xd7\xa0\xd7\x99 2 abc");
        struct Look {
            int pixelSize;
            bool bold;
            bool rightToLeft;
            QColor ink;
        };
        // Looks two to five each differ from the first in one thing: weight, size, direction, ink.
        // The last differs in all four. A new property that layouts depend on needs a look of its
        // own here.
        const QList<Look> looks{{22, false, true, Qt::black}, {22, true, true, Qt::black},
                                {18, false, true, Qt::black}, {22, false, false, Qt::black},
                                {22, false, true, Qt::red},   {18, true, false, Qt::white}};
        auto paint = [&](bool asQt) {
            QImage img = canvas(QSize(300, 60 * looks.size()));
            QPainter p(&img);
            int y = 0;
            // One painter serves all looks, so each pass must set font, pen and direction;
            // anything left out would carry over from the look before.
            for (const Look& look : looks) {
                QFont font;
                font.setPixelSize(look.pixelSize);
                font.setBold(look.bold);
                p.setFont(font);
                p.setPen(look.ink);
                p.setLayoutDirection(look.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
                const QRect rect(0, y, 300, 60);
                const int flags = Qt::AlignLeft | Qt::AlignVCenter | VireoStyle::TEXT_IS_DATA;
                if (asQt)
                    style.drawAsQt(&p, rect, flags, pal, true, text, QPalette::NoRole);
                else
                    style.drawItemText(&p, rect, flags, pal, true, text, QPalette::NoRole);
                // Rows are 60 high like the canvas share of each look: six looks start at 0, 60,
                // up to 300 and fill 360 pixels.
                y += 60;
            }
            return img;
        };
        const QImage asQt = paint(true);
        // In round 0 each look follows those above it; in round 1 the first look is drawn again
        // after all the others, so a mix-up in either order shows.
        for (int round = 0; round < 2; ++round) {
            const QImage drawn = paint(false);
            QVERIFY2(drawn == asQt, qPrintable(ImageDifferences(drawn, asQt)));
        }
    }

private:
    // Holds a root only between init() and cleanup(); null otherwise.
    std::unique_ptr<ScopedPhoneRoot> m_root;
};

// The Q_OBJECT class stands in a .cpp file, so the moc output has to be included after it.
QTEST_MAIN(TestStyleText)
#include "tst_style_text.moc"
