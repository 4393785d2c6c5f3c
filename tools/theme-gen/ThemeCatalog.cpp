#include "ThemeCatalog.h"

#include "Pictograms.h"
#include "ThemeDraw.h"

#include "ThemePictures.h"

#include <QRadialGradient>

using namespace theme;
using ThemePicture::UnderRoot;

namespace {

// ---- backgrounds ----

// Light, so that the black captions of the icons that are not current read well.
void menuBackground(QPainter& p, const QRectF& r)
{
    p.fillRect(r, vertical(r, QColor(0xe4, 0xeb, 0xf3), QColor(0xb4, 0xc4, 0xd6)));
    QRadialGradient glow(QPointF(r.center().x(), -r.height() * 0.25), r.width() * 0.6);
    glow.setColorAt(0, QColor(255, 255, 255, 120));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(r, glow);
    hLine(p, QRectF(0, r.bottom() - 1, r.width(), 1), withAlpha(colour::BgLight, 160));
}

// Menu list on the left (x 0 to 254), a dark divider, the settings page on the right (x 256 on).
void subMenuBackground(QPainter& p, const QRectF& r)
{
    p.fillRect(r, vertical(r, colour::BgMid, colour::BgDeep));
    const QRectF list(0, 0, 255, r.height());
    p.fillRect(list, vertical(list, colour::PanelTop, colour::PanelBottom));
    const QRectF page(256, 0, r.width() - 256, r.height());
    p.fillRect(page, vertical(page, QColor(0xf8, 0xfa, 0xfc), QColor(0xe9, 0xee, 0xf4)));
    // Soft shade on the page's left edge makes the divider read as a fold.
    QLinearGradient shade(page.topLeft(), page.topLeft() + QPointF(8, 0));
    shade.setColorAt(0, QColor(0x12, 0x20, 0x34, 50));
    shade.setColorAt(1, QColor(0x12, 0x20, 0x34, 0));
    p.fillRect(QRectF(page.left(), 0, 8, r.height()), shade);
}

// ---- soft keys ----

void softkeyBackground(QPainter& p, const QRectF& r)
{
    const QRectF key = r.adjusted(1, 1, -1, -1);
    panel(p, key, 6, vertical(key, colour::BgLight, colour::BgMid), colour::BgDeep);
    hLine(p, QRectF(key.left() + 6, key.top() + 1, key.width() - 12, 1), QColor(255, 255, 255, 60));
}

void softkeyPressed(QPainter& p, const QRectF& r)
{
    selection(p, r.adjusted(1, 1, -1, -1), 6);
}

template <pictogram::Fn F>
void softkeyIcon(QPainter& p, const QRectF& r)
{
    withShadow(
        p, r,
        [&](QPainter& lp) {
            designSpace(lp, r, 28);
            F(lp, colour::Glyph);
        },
        1.0, 120);
}

// ---- main menu and sub menu icons ----

// White pictograms on a blue tile stand out on any background.
template <pictogram::Fn F>
void menuIcon(QPainter& p, const QRectF& r)
{
    const QRectF tile = r.adjusted(5, 2, -5, -2);
    panel(p, tile, 14, vertical(tile, colour::BgLight, colour::BgMid), QColor(255, 255, 255, 90));
    withShadow(
        p, r,
        [&](QPainter& lp) {
            designSpace(lp, r, 60);
            F(lp, colour::Glyph);
        },
        2.0, 120);
}

void menuIconSelect(QPainter& p, const QRectF& r)
{
    const QRectF box = r.adjusted(1, 1, -1, -1);
    // Strong enough under the white caption of the current icon.
    panel(p, box, 16, vertical(box, QColor(0x4f, 0x86, 0xc6, 230), QColor(0x2f, 0x5c, 0x96, 230)),
          QColor(255, 255, 255, 160));
}

// ---- list rows ----

void listItemClick(QPainter& p, const QRectF& r)
{
    selection(p, r, 4);
}

template <int Corners>
void menuListSelect(QPainter& p, const QRectF& r)
{
    selection(p, r, 6, Corners);
}

void gridLine(QPainter& p, const QRectF& r)
{
    hLine(p, r, colour::Separator);
}

// Two rows: a groove and a light edge below it.
void groovedLine(QPainter& p, const QRectF& r)
{
    hLine(p, QRectF(0, 0, r.width(), 1), colour::Separator.darker(112));
    hLine(p, QRectF(0, 1, r.width(), 1), QColor(255, 255, 255, 190));
}

void listTitle(QPainter& p, const QRectF& r)
{
    p.fillRect(r, vertical(r, QColor(0xcb, 0xd7, 0xe5), QColor(0xb2, 0xc2, 0xd6)));
    hLine(p, QRectF(0, 0, r.width(), 1), QColor(255, 255, 255, 120));
    hLine(p, QRectF(0, r.height() - 1, r.width(), 1), colour::Edge);
}

void listItemEnter(QPainter& p, const QRectF& r)
{
    Q_UNUSED(r);
    chevron(p, QRectF(3, 2, 7, 13), Qt::RightArrow, colour::Ink, 2.5);
}

// A round badge with a mark on it: the row buttons (info, more) and the Bluetooth icons.
enum class Disc {
    Light,
    Blue,
    Ring
};

void disc(QPainter& p, const QRectF& r, Disc kind)
{
    const QRectF d = r.adjusted(1, 1, -1, -1);
    p.save();
    switch (kind) {
    case Disc::Light:
        p.setPen(QPen(colour::Ink, 2));
        p.setBrush(vertical(d, colour::FieldFill, QColor(0xe3, 0xe9, 0xf0)));
        p.drawEllipse(d.adjusted(1, 1, -1, -1));
        break;
    case Disc::Blue:
        p.setPen(QPen(colour::SelectBottom.darker(125), 1));
        p.setBrush(vertical(d, colour::SelectTop, colour::SelectBottom));
        p.drawEllipse(d.adjusted(0.5, 0.5, -0.5, -0.5));
        break;
    case Disc::Ring:
        p.setPen(QPen(colour::Glyph, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(d.adjusted(1, 1, -1, -1));
        break;
    }
    p.restore();
}

void infoMark(QPainter& p, const QColor& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(50, 28), 8, 8);
    p.drawRoundedRect(QRectF(42, 42, 16, 38), 6, 6);
}

template <Disc Kind, bool WhiteMark>
void infoButton(QPainter& p, const QRectF& r)
{
    disc(p, r, Kind);
    p.save();
    designSpace(p, r, r.width() * 0.62);
    infoMark(p, WhiteMark ? colour::Glyph : colour::Ink);
    p.restore();
}

template <Disc Kind, bool WhiteMark>
void moreButton(QPainter& p, const QRectF& r)
{
    disc(p, r, Kind);
    p.save();
    designSpace(p, r, r.width() * 0.6);
    pictogram::threeDots(p, WhiteMark ? colour::Glyph : colour::Ink);
    p.restore();
}

template <bool Pressed, bool Auto>
void bluetoothIcon(QPainter& p, const QRectF& r)
{
    disc(p, r, Pressed ? Disc::Ring : Disc::Blue);
    p.save();
    designSpace(p, r, r.width() * 0.8);
    pictogram::bluetooth(p, colour::Glyph);
    p.restore();
    if (!Auto)
        return;
    // Automatic connection: a small "A" badge on the lower right.
    const QRectF badge(r.right() - 13, r.bottom() - 13, 13, 13);
    p.save();
    p.setPen(QPen(Pressed ? colour::Select : colour::Ink, 1));
    p.setBrush(colour::Glyph);
    p.drawEllipse(badge.adjusted(0.5, 0.5, -0.5, -0.5));
    designSpace(p, badge, 8);
    pictogram::letterA(p, Pressed ? colour::Select : colour::Ink);
    p.restore();
}

// ---- page control ----

// Column pieces share one horizontal shading; the pieces' hidden ends are pushed off the canvas.
template <bool RoundTop, bool RoundBottom>
void pageColumn(QPainter& p, const QRectF& r)
{
    const QRectF c = r.adjusted(1, RoundTop ? 0 : -20, -1, RoundBottom ? 0 : 20);
    panel(p, c, 8, horizontal(c, colour::ColumnEdge, colour::ColumnCentre), colour::ColumnEdge.darker(125));
}

void pageButtonPressed(QPainter& p, const QRectF& r)
{
    selection(p, r, 6, AllCorners, 230);
}

template <Qt::ArrowType Dir>
void pageArrow(QPainter& p, const QRectF& r)
{
    withShadow(
        p, r,
        [](QPainter& lp) {
            triangle(lp, Dir == Qt::UpArrow ? QRectF(2, 4, 12, 8) : QRectF(2, 4.5, 12, 8), Dir, colour::Glyph);
        },
        1.0, 130);
}

// ---- fields and combo boxes ----

// The field lies in the top 35 rows: the style draws it one pixel below the top of a 246 by 36 edit.
template <bool Focused>
void editField(QPainter& p, const QRectF& r)
{
    field(p, QRectF(0, 0, r.width(), r.height() - 1), Focused);
}

template <bool RoundTop, bool RoundBottom>
void comboPopup(QPainter& p, const QRectF& r)
{
    // One flat colour, so the pieces join without a seam whatever the middle's height.
    const QRectF c = r.adjusted(0, RoundTop ? 0 : -20, 0, RoundBottom ? 0 : 20);
    panel(p, c, 6, QColor(0xf3, 0xf6, 0xf9), colour::Edge);
}

// The arrow part at the right end of a combo box field.
void comboArrowClosed(QPainter& p, const QRectF& r)
{
    hLine(p, QRectF(0, 7, 1, r.height() - 15), colour::Edge);
    triangle(p, QRectF(r.width() / 2 - 7, r.height() / 2 - 4, 14, 8), Qt::DownArrow, colour::Ink);
}

template <Qt::ArrowType Dir>
void comboArrowOpen(QPainter& p, const QRectF& r)
{
    selection(p, QRectF(0, 1, r.width() - 1, r.height() - 3), 5, TopRight | BottomRight);
    triangle(p, QRectF(r.width() / 2 - 7, r.height() / 2 - 4.5, 14, 8), Dir, colour::Glyph);
}

// ---- check boxes and radio buttons ----

template <bool On>
void checkPicture(QPainter& p, const QRectF& r)
{
    checkBox(p, r, On);
}

template <bool On>
void radioPicture(QPainter& p, const QRectF& r)
{
    radio(p, r, On);
}

// ---- scroll bars ----

void scrollGroove(QPainter& p, const QRectF& r)
{
    p.fillRect(r, QColor(0x9e, 0xab, 0xba));
}

void scrollSlider(QPainter& p, const QRectF& r)
{
    const bool tall = r.height() > r.width();
    QLinearGradient g = tall ? horizontal(r, colour::SelectBottom, colour::SelectTop)
                             : vertical(r, colour::SelectTop, colour::SelectBottom);
    panel(p, r, qMin(r.width(), r.height()) / 2, g);
}

template <Qt::ArrowType Dir>
void scrollButton(QPainter& p, const QRectF& r)
{
    const bool vert = Dir == Qt::UpArrow || Dir == Qt::DownArrow;
    const QSizeF s = vert ? QSizeF(12, 7) : QSizeF(7, 12);
    triangle(p, QRectF(r.center().x() - s.width() / 2, r.center().y() - s.height() / 2, s.width(), s.height()), Dir,
             colour::Ink);
}

// ---- popups, menus, icon view ----

void optionBackground(QPainter& p, const QRectF& r)
{
    lightPanel(p, r, 8);
}

void menuPanel(QPainter& p, const QRectF& r)
{
    lightPanel(p, r, 6);
}

void menuItemSelected(QPainter& p, const QRectF& r)
{
    selection(p, r, 4);
}

void iconSelectMark(QPainter& p, const QRectF& r)
{
    const QRectF box = r.adjusted(1, 1, -1, -1);
    panel(p, box, 12, vertical(box, QColor(255, 255, 255, 46), QColor(255, 255, 255, 12)), QColor(255, 255, 255, 170),
          2);
}

void buttonRow(QPainter& p, const QRectF& r)
{
    p.fillRect(r, vertical(r, colour::PanelTop, colour::PanelBottom));
    hLine(p, QRectF(0, 0, r.width(), 1), colour::Edge);
}

// ---- contacts and presence ----

void contactDefault(QPainter& p, const QRectF& r)
{
    panel(p, r, 6, vertical(r, colour::BgLight, colour::BgMid), colour::BgDeep);
    p.save();
    p.setClipPath(roundedPath(r.adjusted(1, 1, -1, -1), 5));
    designSpace(p, r.translated(0, r.height() * 0.1), r.width() * 0.8);
    pictogram::person(p, QColor(0xdd, 0xe6, 0xf1));
    p.restore();
}

enum class Presence {
    Online,
    Away,
    Busy,
    Offline
};

template <Presence Kind>
void presenceIcon(QPainter& p, const QRectF& r)
{
    static const QColor fills[] = {QColor(0x3c, 0xb4, 0x4b), QColor(0xf0, 0xa0, 0x20), QColor(0xd9, 0x36, 0x3e),
                                   QColor(0x9a, 0xa3, 0xad)};
    const QColor base = fills[static_cast<int>(Kind)];
    const QRectF d = r.adjusted(1, 1, -1, -1);
    p.save();
    p.setPen(QPen(colour::Glyph, 1.5));
    p.setBrush(vertical(d, base.lighter(118), base.darker(110)));
    p.drawEllipse(d.adjusted(0.75, 0.75, -0.75, -0.75));
    p.setPen(QPen(colour::Glyph, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF c = r.center();
    switch (Kind) {
    case Presence::Online:
        checkMark(p, QRectF(c.x() - 3.5, c.y() - 3, 7, 6), colour::Glyph, 1.6);
        break;
    case Presence::Away:
        p.drawLine(c, c + QPointF(0, -3.5));
        p.drawLine(c, c + QPointF(2.5, 1.5));
        break;
    case Presence::Busy:
        p.drawLine(c + QPointF(-3.5, 0), c + QPointF(3.5, 0));
        break;
    case Presence::Offline:
        p.drawEllipse(c, 2.5, 2.5);
        break;
    }
    p.restore();
}

// ---- tree rows ----

// The expand mark: a small box with a minus (shown expanded) or a plus (collapsed).
template <bool Expanded>
void treeMark(QPainter& p, const QRectF& r)
{
    const QRectF box = r.adjusted(1.5, 1.5, -1.5, -1.5);
    panel(p, box, 2.5, vertical(box, colour::FieldFill, QColor(0xd5, 0xdd, 0xe8)), colour::Ink);
    p.save();
    p.setPen(QPen(colour::Ink, 1.6, Qt::SolidLine, Qt::FlatCap));
    const QPointF c = r.center();
    p.drawLine(c + QPointF(-3.5, 0), c + QPointF(3.5, 0));
    if (!Expanded)
        p.drawLine(c + QPointF(0, -3.5), c + QPointF(0, 3.5));
    p.restore();
}

// A group: a folder in the selection blue.
void treeGroup(QPainter& p, const QRectF& r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour::SelectBottom.darker(140), 1));
    p.setBrush(vertical(r, colour::SelectTop, colour::SelectBottom));
    QPainterPath folder;
    folder.moveTo(r.left() + 1, r.top() + 3.5);
    folder.lineTo(r.left() + 6, r.top() + 3.5);
    folder.lineTo(r.left() + 7.5, r.top() + 5);
    folder.lineTo(r.right() - 1, r.top() + 5);
    folder.lineTo(r.right() - 1, r.bottom() - 2);
    folder.lineTo(r.left() + 1, r.bottom() - 2);
    folder.closeSubpath();
    p.drawPath(folder);
    p.restore();
}

// A member: the person pictogram on a small disc.
void treeContact(QPainter& p, const QRectF& r)
{
    const QRectF d = r.adjusted(0.5, 0.5, -0.5, -0.5);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour::BgMid, 1));
    p.setBrush(vertical(d, colour::BgLight, colour::BgMid));
    p.drawEllipse(d);
    designSpace(p, r.translated(0, 1), r.width() * 0.85);
    pictogram::person(p, QColor(0xf1, 0xf4, 0xf8));
    p.restore();
}

} // namespace

const std::vector<CatalogPicture>& ThemePictures()
{
    static const std::vector<CatalogPicture> pictures = {
        // Backgrounds: main menu (drawn unscaled), sub menu (scaled to the dialog).
        {UnderRoot(ThemePicture::MENU_BG), {800, 379}, menuBackground},
        {UnderRoot(ThemePicture::SUBMENU_BG), {792, 336}, subMenuBackground},

        // Soft key buttons of the main window and the icons the sub menu puts on them (drawn 32 by 32).
        {UnderRoot(ThemePicture::SOFTKEY_BG), {200, 58}, softkeyBackground},
        {UnderRoot(ThemePicture::SOFTKEY_PRESS), {200, 58}, softkeyPressed},
        {UnderRoot(ThemePicture::SOFTKEY_SAVE), {32, 32}, softkeyIcon<pictogram::floppy>},
        {UnderRoot(ThemePicture::SOFTKEY_IME_DELETE), {32, 32}, softkeyIcon<pictogram::backspace>},
        {UnderRoot(ThemePicture::SOFTKEY_ZERO_NEXT), {32, 32}, softkeyIcon<pictogram::nextArrow>},

        // Main menu grid: highlight behind the current icon (the cell less 24 and 4 pixels a side), icons 77 by 71.
        {UnderRoot(ThemePicture::MENU_ICON_SELECT), {152, 142}, menuIconSelect},
        {"common/menu/Setting.png", {77, 71}, menuIcon<pictogram::gear>},
        {"common/menu/Directory.png", {77, 71}, menuIcon<pictogram::addressBook>},
        {"common/menu/History.png", {77, 71}, menuIcon<pictogram::clockHistory>},
        {"common/menu/AllCalls.png", {77, 71}, menuIcon<pictogram::callsAll>},
        {"common/menu/MissedCalls.png", {77, 71}, menuIcon<pictogram::callsMissed>},
        {"common/menu/PlacedCalls.png", {77, 71}, menuIcon<pictogram::callsPlaced>},
        {"common/menu/ReceivedCalls.png", {77, 71}, menuIcon<pictogram::callsReceived>},
        {"common/menu/Delete.png", {77, 71}, menuIcon<pictogram::trash>},
        {"common/menu/Message.png", {77, 71}, menuIcon<pictogram::envelope>},
        {"common/menu/Status.png", {77, 71}, menuIcon<pictogram::info>},
        {"common/menu/Features.png", {77, 71}, menuIcon<pictogram::star>},
        {"common/menu/Advanced.png", {77, 71}, menuIcon<pictogram::wrench>},
        {"common/menu/Display.png", {77, 71}, menuIcon<pictogram::monitor>},
        {"common/menu/Sound.png", {77, 71}, menuIcon<pictogram::speaker>},
        {"common/menu/Bluetooth.png", {77, 71}, menuIcon<pictogram::bluetooth>},
        {"common/menu/Network.png", {77, 71}, menuIcon<pictogram::globe>},
        {"common/menu/Account.png", {77, 71}, menuIcon<pictogram::person>},
        {"common/menu/Language.png", {77, 71}, menuIcon<pictogram::speechBubbles>},
        {"common/menu/DateTime.png", {77, 71}, menuIcon<pictogram::calendar>},
        {"common/menu/DND.png", {77, 71}, menuIcon<pictogram::noEntry>},
        {"common/menu/Security.png", {77, 71}, menuIcon<pictogram::padlock>},
        {"common/menu/Reset.png", {77, 71}, menuIcon<pictogram::circularArrow>},
        {"common/menu/Reboot.png", {77, 71}, menuIcon<pictogram::power>},
        {"common/menu/Wallpaper.png", {77, 71}, menuIcon<pictogram::picture>},
        {"common/menu/Ringtone.png", {77, 71}, menuIcon<pictogram::bell>},

        // Rows: pressed row (a search cell shows it unscaled, 266 by 56), sub menu selection (item 255 by 48).
        {UnderRoot(ThemePicture::LIST_ITEM_CLICK_BG), {266, 56}, listItemClick},
        {UnderRoot(ThemePicture::SETTING_LIST_SELECT_TOP), {255, 48}, menuListSelect<TopCorners>},
        {UnderRoot(ThemePicture::SETTING_LIST_SELECT_MIDDLE), {255, 48}, menuListSelect<0>},
        {UnderRoot(ThemePicture::SETTING_LIST_SELECT_BOTTOM), {255, 48}, menuListSelect<BottomCorners>},
        // Grid line of a settings page (its left columns are used, up to the list width of 536).
        {UnderRoot(ThemePicture::LIST_RIGHT_LINE), {536, 1}, gridLine},
        // Line under marked menu view rows (scaled to the row width, 2 high).
        {UnderRoot(ThemePicture::LIST_LEFT_LINE), {255, 2}, groovedLine},
        {UnderRoot(ThemePicture::LIST_TITLE_BG), {536, 55}, listTitle},
        {UnderRoot(ThemePicture::LIST_ITEM_ENTER), {13, 17}, listItemEnter},
        {UnderRoot(ThemePicture::LIST_ITEM_INFO), {30, 30}, infoButton<Disc::Light, false>},
        {UnderRoot(ThemePicture::LIST_ITEM_INFO_CLICK), {30, 30}, infoButton<Disc::Blue, true>},
        {UnderRoot(ThemePicture::DIALING_SEPARATOR), {260, 1}, gridLine},

        // Page control: column pieces 48 wide, pressed buttons (scaled), arrows 16 by 16.
        {UnderRoot(ThemePicture::PAGE_CTRL_TOP), {48, 28}, pageColumn<true, false>},
        {UnderRoot(ThemePicture::PAGE_CTRL_MID), {48, 26}, pageColumn<false, false>},
        {UnderRoot(ThemePicture::PAGE_CTRL_BOTTOM), {48, 28}, pageColumn<false, true>},
        {UnderRoot(ThemePicture::PAGE_CTRL_UP_CLICK), {44, 160}, pageButtonPressed},
        {UnderRoot(ThemePicture::PAGE_CTRL_DOWN_CLICK), {44, 160}, pageButtonPressed},
        {UnderRoot(ThemePicture::PAGE_CTRL_UP), {16, 16}, pageArrow<Qt::UpArrow>},
        {UnderRoot(ThemePicture::PAGE_CTRL_DOWN), {16, 16}, pageArrow<Qt::DownArrow>},

        // Fields: natural size 246 by 36 (drawn unscaled for an edit of exactly that size); combo popup pieces.
        {UnderRoot(ThemePicture::EDIT_FIELD), {246, 36}, editField<false>},
        {UnderRoot(ThemePicture::EDIT_FIELD_FOCUS), {246, 36}, editField<true>},
        {UnderRoot(ThemePicture::COMBO_LIST_UP), {246, 30}, comboPopup<true, false>},
        {UnderRoot(ThemePicture::COMBO_LIST_MID), {246, 60}, comboPopup<false, false>},
        {UnderRoot(ThemePicture::COMBO_LIST_DOWN), {246, 30}, comboPopup<false, true>},

        // Marks: title and contact check boxes (22 by 23), radio rows (a 20 by 20 brush, so exactly that size).
        {UnderRoot(ThemePicture::CHECK_NORMAL), {22, 23}, checkPicture<false>},
        {UnderRoot(ThemePicture::CHECK_SELECT), {22, 23}, checkPicture<true>},
        {UnderRoot(ThemePicture::RADIO_OFF), {20, 20}, radioPicture<false>},
        {UnderRoot(ThemePicture::RADIO_ON), {20, 20}, radioPicture<true>},

        // Bluetooth rows: device icons and detail buttons, 30 by 30.
        {UnderRoot(ThemePicture::BLUE_ICON), {30, 30}, bluetoothIcon<false, false>},
        {UnderRoot(ThemePicture::BLUE_ICON_WHITE), {30, 30}, bluetoothIcon<true, false>},
        {UnderRoot(ThemePicture::AUTO_BLUE_ICON), {30, 30}, bluetoothIcon<false, true>},
        {UnderRoot(ThemePicture::AUTO_BLUE_ICON_WHITE), {30, 30}, bluetoothIcon<true, true>},
        {UnderRoot(ThemePicture::BLUE_MORE), {30, 30}, moreButton<Disc::Light, false>},
        {UnderRoot(ThemePicture::BLUE_MORE_WHITE), {30, 30}, moreButton<Disc::Ring, true>},
        {UnderRoot(ThemePicture::BLUE_MORE_PRESS), {30, 30}, moreButton<Disc::Blue, true>},

        // Popups: option menu (its alpha gives the menu's outline; 240 wide, room for ten rows), button row.
        {UnderRoot(ThemePicture::OPTION_BACKGROUND), {240, 360}, optionBackground},
        {UnderRoot(ThemePicture::BUTTON_ROW), {400, 53}, buttonRow},

        // Contacts: default photo (scaled to 39 or 41), presence marks 16 by 16.
        {UnderRoot(ThemePicture::CONTACT_DEFAULT), {41, 41}, contactDefault},
        {UnderRoot(ThemePicture::PRESENCE_ONLINE), {16, 16}, presenceIcon<Presence::Online>},
        {UnderRoot(ThemePicture::PRESENCE_AWAY), {16, 16}, presenceIcon<Presence::Away>},
        {UnderRoot(ThemePicture::PRESENCE_BUSY), {16, 16}, presenceIcon<Presence::Busy>},
        {UnderRoot(ThemePicture::PRESENCE_OFFLINE), {16, 16}, presenceIcon<Presence::Offline>},

        // Tree rows: expand marks, group and member icons, 16 by 16.
        {UnderRoot(ThemePicture::TREE_EXPAND), {16, 16}, treeMark<true>},
        {UnderRoot(ThemePicture::TREE_CURL), {16, 16}, treeMark<false>},
        {UnderRoot(ThemePicture::TREE_GROUP), {16, 16}, treeGroup},
        {UnderRoot(ThemePicture::TREE_CONTACT), {16, 16}, treeContact},

        // Stock pictures of the pixmap cache, by number.
        {"common/stock/4.png", {52, 36}, comboArrowClosed},              // combo arrow, closed (drawn unscaled)
        {"common/stock/5.png", {52, 36}, comboArrowOpen<Qt::DownArrow>}, // combo arrow, popup below
        {"common/stock/6.png", {52, 36}, comboArrowOpen<Qt::UpArrow>},   // combo arrow, popup above
        {"common/stock/7.png", {20, 20}, radioPicture<true>},            // radio button on
        {"common/stock/8.png", {20, 20}, radioPicture<false>},           // radio button off
        {"common/stock/9.png", {28, 30}, checkPicture<true>},            // check box on
        {"common/stock/10.png", {28, 30}, checkPicture<false>},          // check box off
        {"common/stock/11.png", {2, 64}, scrollGroove},                  // vertical groove (scaled 2 wide)
        {"common/stock/12.png", {48, 24}, scrollButton<Qt::UpArrow>},    // vertical sub-line
        {"common/stock/13.png", {48, 24}, scrollButton<Qt::DownArrow>},  // vertical add-line
        {"common/stock/14.png", {4, 64}, scrollSlider},                  // vertical slider (scaled 4 wide)
        {"common/stock/15.png", {64, 2}, scrollGroove},                  // horizontal groove
        {"common/stock/16.png", {24, 48}, scrollButton<Qt::LeftArrow>},  // horizontal sub-line
        {"common/stock/17.png", {24, 48}, scrollButton<Qt::RightArrow>}, // horizontal add-line
        {"common/stock/18.png", {64, 4}, scrollSlider},                  // horizontal slider
        {"common/stock/19.png", {77, 71}, iconSelectMark},               // mark over the selected icon view icon
        {"common/stock/20.png", {240, 288}, menuPanel},                  // menu panel background
        {"common/stock/21.png", {238, 34}, menuItemSelected},            // selected menu item (a 36 row less 1 a side)
    };
    return pictures;
}
