#pragma once
#include <QColor>
// Small host widget helpers.
#include <QFont>
#include <QFontMetrics>
#include <QMetaType>
#include <QString>
#include <string>

class QComboBox;
class QLineEdit;
class QPainter;
class QObject;
class QWidget;

// Byte strings travel in QVariants (combo box item data, row records) under the name "std::string".
Q_DECLARE_METATYPE(std::string)
int Host_RegisterStdStringMetaType();

// Texts that are data (names, numbers, what a person typed) are drawn as they are, never
// translated: a widget whose property of this name is true, an item view's item whose data in
// HOST_DATA_TEXT_ROLE is true (the library's style reads both).
constexpr const char* HOST_DATA_TEXT_PROPERTY = "baseuiDataText";
constexpr int HOST_DATA_TEXT_ROLE = 0x0100 + 0x4454; // Qt::UserRole + 0x4454

// True when a lies inside b (a is b or one of its descendants).
bool isChildOf(QObject* a, QObject* b);

// Cuts the text so that it fits `width` (an ellipsis marks the cut).
QString CutOffText(const QString& text, const QFontMetrics& fm, int width);

namespace qWidgetUtility {
// The built-in look when theme pictures are missing: a light page under the dark texts and a
// blue mark under the chosen entry, whose text is white.
const QColor kNoThemePage(226, 232, 240);
const QColor kNoThemeSelection(58, 108, 176);
// The one selection blue (the middle of the theme's selection pictures), under white texts.
const QColor kSelection(0x53, 0x88, 0xc6);
// What a finger sees while it presses a row or an entry: a deeper tint of the selection blue, so
// a press reads as the selection's and stands apart from the row that is only selected.
const QColor kPressed(0x40, 0x6c, 0xa2);
// A selection picture in the pressed tint (same shape, its colours deepened), from the pixmap cache.
QPixmap PressedPicture(const QPixmap& selection);
// Paints the widget's background from a theme picture (device path), scaled to the widget.
void SetBackGround(QWidget* widget, const char* picture, bool autoFill = false);
// Theme pictures drawn into a rectangle of another size are point-sampled, as on the phone. Qt 6's
// QStylePainter filters them (Qt 5's does not), which softens small icons and changes their pixels.
void SetUnfilteredPictures(QPainter& painter);
// The phone's type scale, in pixels: the phone's screen counts 72 dots an inch, so a point of
// the phone's API is a pixel. Sizes in pixels keep a screen the same on Qt 5 and Qt 6 and on any
// desktop, whatever dots per inch the platform reports.
enum class TextSize {
    Title = 18,      // title bar, box titles, soft keys
    FirstLine = 16,  // a row's label and value, menu entries, field texts
    SecondLine = 14, // a two-line row's second line, page numbers, notes
};
// Every font the library and the host make comes from here: `base`'s family with the size in
// pixels and the weight on the phone's scale (see FontWeight).
QFont PhoneFont(const QFont& base, int pixelSize, int weight = 50);
QFont PhoneFont(const QFont& base, TextSize size, bool bold = false);
// A widget that paints its parts at fixed places (a list row): in a right-to-left layout its
// painter is mirrored about the widget's vertical centre (x to width - 1 - x), so that every
// part stands where a right-to-left reader expects it; the texts the style draws on it are
// drawn unmirrored in the mirrored place. True when the painter was mirrored. Call it first.
bool MirrorPaintForDirection(QPainter& painter, QWidget* widget);
// A picture that has no direction (a photo, an icon, a check mark) drawn the right way round on
// a painter MirrorPaintForDirection mirrored: in its mirrored place, not mirrored itself.
void DrawUnmirroredPixmap(QPainter& painter, const QRect& rc, const QPixmap& pixmap, const QWidget* widget);
// The property a widget carries while its paint is mirrored.
constexpr const char* HOST_PAINT_MIRRORED_PROPERTY = "baseuiPaintMirrored";
// Font weights here are on the 0..99 scale of the phone's API (50 normal, 75 bold).
void setFontStyle(QWidget* widget, int pixelSize, int weight, bool bold);
// Such a weight as QFont takes it: the same number on Qt 5, the nearest of QFont's weights on
// Qt 6, which counts 100..900 (50 is QFont::Normal, 75 QFont::Bold on both). A weight of 100 or
// more is one of Qt 6's (a caller that wrote QFont::Normal built with Qt 6) and is read as such
// on both, so that it does not become Black.
QFont::Weight FontWeight(int weight);
}

namespace qComboBoxUtility {
// Prepares a combo box of a form row: not editable, takes the focus from keys and touch, and
// opens a list a finger can use.
void SetUpComboBox(QComboBox* combo);
// Selects the entry shown as `text`; false (logged, selection kept) when there is none.
bool SetComboBoxSelectText(QComboBox* combo, const QString& text);
}

// Kinds of edit field, each with the longest text it takes.
enum EDIT_TYPE {
    EDIT_TYPE_NONE = 0, // no limit of its own (Qt's default)
    EDIT_TYPE_NAME,     // a person's or account's name
    EDIT_TYPE_NUMBER,   // a telephone number
    EDIT_TYPE_ACCOUNT,  // user or register name
    EDIT_TYPE_PASSWORD,
    EDIT_TYPE_SERVER, // host name or address
    EDIT_TYPE_PORT,
    EDIT_TYPE_IP,
    EDIT_TYPE_URL,
};

namespace qLineEditUtility {
// The longest text an edit of that kind takes; 32767 (Qt's default) for EDIT_TYPE_NONE and unknown kinds.
int GetMaxLength(EDIT_TYPE eType);
void SetMaxLength(QLineEdit* edit, EDIT_TYPE eType);
}
