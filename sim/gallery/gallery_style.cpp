// Gallery page "controls": the standard controls as the themed style paints them.
#include "sim/gallery/Gallery.h"
#include "sim/SimClock.h"

#include "BaseUI/VireoStyle.h"
#include "BaseUI/BaseUIDefine.h"
#include "BaseUI/PopMenu.h"
#include "LanguageHelper.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>

namespace {
// An edit shows its text as it is: the sample texts go in translated.
QString shown(const char* text)
{
    return GetLanguageHelper()->TranslateText(text);
}

QComboBox* makeCombo(QWidget* parent, const QRect& geometry, int current, int count = 5)
{
    auto* combo = new QComboBox(parent);
    combo->setGeometry(geometry);
    for (const char* t : {"English", "Deutsch", "Français", "Italiano", "Español"})
        if (combo->count() < count)
            combo->addItem(QString::fromUtf8(t));
    combo->setCurrentIndex(current);
    // Languages by their own names.
    VireoStyle::SetDataText(combo);
    return combo;
}

// A label's own size comes from its text as written; the style draws it translated, so the
// caption gets the width of its column instead.
QLabel* caption(QWidget* parent, const QString& text, int x, int y, int width)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, width, 20);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(0x24, 0x3d, 0x60)); // a dark heading on the light page
    label->setPalette(pal);
    return label;
}

// Shown in place, as a child, so that the page shows it without a popup window.
template <class Menu>
Menu* embedded(Menu* menu, const QRect& geometry)
{
    menu->setWindowFlags(Qt::Widget);
    menu->setGeometry(geometry);
    menu->show();
    return menu;
}
}

static GalleryRegistrar
    s_reg("controls",
          "line edits, combo boxes (closed, open below and above), check boxes, radio buttons, a scroll bar, a menu "
          "and an option menu",
          [](QWidget* parent) -> QWidget* {
              auto* page = new QWidget(parent);
              page->resize(800, 379);

              caption(page, QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Line edits")), 10, 4, 300);
              auto* edit = new QLineEdit(shown(QT_TRANSLATE_NOOP("BaseUI", "246 by 36")), page);
              edit->setGeometry(10, 24, 246, 36);
              auto* wide = new QLineEdit(shown(QT_TRANSLATE_NOOP("BaseUI", "300 by 40")), page);
              wide->setGeometry(10, 66, 300, 40);
              auto* small = new QLineEdit(shown(QT_TRANSLATE_NOOP("BaseUI", "180 by 30")), page);
              small->setGeometry(10, 112, 180, 30);
              auto* plain = new QLineEdit(shown(QT_TRANSLATE_NOOP("BaseUI", "marker colour: no field")), page);
              plain->setGeometry(10, 148, 246, 36);
              QPalette pal = plain->palette();
              pal.setColor(QPalette::Base, WidgetTransparentColor);
              plain->setPalette(pal);
              edit->setFocus();

              caption(page, QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Combo boxes")), 10, 192, 300);
              makeCombo(page, QRect(10, 212, 246, 36), 0);
              // Three entries: the list has room to open below the box.
              QComboBox* below = makeCombo(page, QRect(10, 256, 246, 36), 1, 3);
              QComboBox* above = makeCombo(page, QRect(270, 336, 246, 36), 2);

              caption(page, QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Check and radio")), 330, 4, 260);
              auto* c1 = new QCheckBox(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Auto answer")), page);
              c1->setGeometry(330, 24, 260, 30);
              c1->setChecked(true);
              auto* c2 = new QCheckBox(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Do not disturb")), page);
              c2->setGeometry(330, 58, 260, 30);
              auto* r1 = new QRadioButton(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Ring tone 1")), page);
              r1->setGeometry(330, 96, 200, 28);
              r1->setChecked(true);
              auto* r2 = new QRadioButton(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Ring tone 2")), page);
              r2->setGeometry(330, 128, 200, 28);

              caption(page, QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Scroll")), 604, 232, 186);
              auto* bar = new QScrollBar(Qt::Vertical, page);
              bar->setGeometry(740, 4, 48, 170);
              bar->setRange(0, 10);
              bar->setValue(5);
              // Horizontal, over a range that does not start at 0.
              auto* hbar = new QScrollBar(Qt::Horizontal, page);
              hbar->setGeometry(604, 252, 186, 48);
              hbar->setRange(100, 200);
              hbar->setValue(150);

              caption(page, QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Menu")), 604, 4, 120);
              auto* menu = new QMenu(page);
              menu->addAction(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Copy")));
              menu->addAction(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Paste")));
              menu->addSeparator();
              menu->addAction(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Delete")));
              embedded(menu, QRect(QPoint(604, 24), menu->sizeHint()));
              menu->setActiveAction(menu->actions().first());

              // A long text, cut at its end: on the right in English and German, on the left in Hebrew.
              auto* longText = new QLabel(
                  QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Forward incoming calls to voice mail?")), page);
              longText->setGeometry(330, 300, 200, 28);
              longText->setProperty("cutOnPurpose", true);
              // Laid out right to left: the arrow on the left, the text at the right.
              auto* mirrored = new QComboBox(page);
              mirrored->setLayoutDirection(Qt::RightToLeft);
              mirrored->addItems({QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Automatic")),
                                  QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Manual"))});
              mirrored->setGeometry(530, 336, 260, 36);
              // Entries longer than the field: cut with an ellipsis up to the arrow.
              auto* longCombo = new QComboBox(page);
              longCombo->addItem(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Wallpaper (icon missing)")));
              longCombo->setGeometry(604, 184, 186, 36);
              longCombo->setProperty("cutOnPurpose", true);

              caption(page, QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Option menu")), 330, 166, 260);
              auto* option = new CPopMenu(page);
              option->AddAction(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Call")), QStringLiteral("call"));
              option->AddAction(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Edit")), QStringLiteral("edit"));
              option->AddAction(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Delete")), QStringLiteral("delete"));
              embedded(option, QRect(330, 186, 0, 0));
              // Its outline follows its size: shown in place it has the rounded corners of the popup.
              option->resize(option->sizeHint());
              option->SetFocusAction(QStringLiteral("edit"));

              // One popup can be open at a time: the box near the top opens below it, then the one at the
              // bottom opens above it, in turn.
              auto toggle = [below, above]() {
                  QComboBox* next = below->view()->isVisible() ? above : below;
                  below->hidePopup();
                  above->hidePopup();
                  next->showPopup();
              };
              SimClock::After(page, 100, false, toggle);
              SimClock::After(page, 2000, true, toggle);
              return page;
          });
