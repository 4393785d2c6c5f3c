// The painting half of qVireoStyle.
#include "BaseUI/VireoStyle.h"

#include "BaseUI/BaseUIDefine.h"
#include "AppLog.h"
#include "ImageManager.h"
#include "SwitchPageList.h"
#include "WidgetUtility.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOption>
#include <QWidget>
#include <qdrawutil.h>

#include <algorithm>

using namespace VireoStyle;

namespace {

// The path goes to the theme manager on each call, so the picture follows whatever the manager
// returns now. A null result is harmless to the drawing helpers below, which then paint nothing.
QPixmap themePicture(const char* path)
{
    return GetThemeManager()->GetPixmap(path);
}

// An expired or missing stock picture comes back null.
QPixmap stockPicture(int id)
{
    // The cache hands out a weak reference. Holding a strong one across the copy keeps the picture
    // alive until it has been copied, and the returned QPixmap shares its data, so it stays valid
    // if the cache drops its entry afterwards.
    const QSharedPointer<QPixmap> px = myPxCache::GetPxCache(id, false).toStrongRef();
    return px ? *px : QPixmap();
}

// Draws the picture stretched over target, from the scaled-picture cache.
bool drawScaled(QPainter* p, const QRect& target, const QPixmap& picture)
{
    // A missing picture or a target without area ends here with false, so callers pass both on
    // unchecked.
    if (!p || picture.isNull() || !target.isValid())
        return false;
    const QPixmap scaled = ScaledPixmap(picture, target.size());
    if (scaled.isNull())
        return false;
    p->drawPixmap(target.topLeft(), scaled);
    return true;
}

bool drawField(QPainter* p, const QRect& target, const QPixmap& picture)
{
    if (!p || picture.isNull() || !target.isValid())
        return false;
    const QPixmap field = FieldPixmap(picture, target.size());
    if (field.isNull())
        return false;
    p->drawPixmap(target.topLeft(), field);
    return true;
}

// Paints at the picture's own size, so only the top left corner is given and the scaled-picture
// cache is not involved.
bool drawUnscaled(QPainter* p, const QPoint& at, const QPixmap& picture)
{
    if (!p || picture.isNull())
        return false;
    p->drawPixmap(at, picture);
    return true;
}

// True when the combo box's popup is up and lies above the box.
bool comboPopupAbove(const QWidget* w)
{
    // qobject_cast accepts null, so a null widget or one that is no combo box counts as having no
    // popup above it.
    const auto* combo = qobject_cast<const QComboBox*>(w);
    if (!combo)
        return false;
    // view() would build the popup of a combo box never opened, which is not up.
    const QAbstractItemView* view = combo->findChild<const QAbstractItemView*>();
    // The view outlives the popup's closing, so finding it is not enough: its window must also be
    // the active one, or a closed popup would still be compared by position.
    if (!view || !view->isActiveWindow())
        return false;
    // The popup is a window of its own, so the two tops can only be compared in global
    // coordinates. y grows downwards: a view at 100 over a box at 300 gives true, a view at 336
    // gives false.
    return view->mapToGlobal(QPoint(0, 0)).y() < combo->mapToGlobal(QPoint(0, 0)).y();
}

// Flips a picture left to right, once per source picture: the result is kept in QPixmapCache. That
// cache may evict entries at any time, in which case the flip is simply done again.
QPixmap mirroredPicture(const QPixmap& picture)
{
    if (picture.isNull())
        return picture;
    // cacheKey identifies the pixmap's contents, so a field picture with other contents gets a new
    // entry instead of the old mirrored one.
    const QString key = QStringLiteral("vireo-mirrored:%1").arg(picture.cacheKey());
    QPixmap mirrored;
    if (QPixmapCache::find(key, &mirrored))
        return mirrored;
    mirrored = QPixmap::fromImage(picture.toImage().mirrored(true, false));
    QPixmapCache::insert(key, mirrored);
    return mirrored;
}

// Testing by class name lets the style recognise widgets whose headers it does not include.
// Subclasses match too, and null gives false. The name must be spelt exactly as in the class's
// meta-object, since the compiler cannot check it.
bool widgetInherits(const QWidget* w, const char* className)
{
    return w && w->inherits(className);
}

// The widget is a combo box or the list view of a combo box's popup.
bool isComboList(const QWidget* w)
{
    if (widgetInherits(w, "QComboBox"))
        return true;
    // Qt places the popup's list view in a container whose parent is the combo box, so the combo
    // box is two levels up from the view. The container itself, one level up, is what drawControl
    // looks for in CE_ShapedFrame.
    const QWidget* container = w ? w->parentWidget() : nullptr;
    return container && widgetInherits(container->parentWidget(), "QComboBox");
}

}

void qVireoStyle::drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const
{
    if (!opt || !p)
        return;
    switch (pe) {
    // Frames and focus rectangles requested through the style are suppressed. Code that does want
    // a focus rectangle has to call QCommonStyle::drawPrimitive directly, as myDrawButtonWithLabel
    // does.
    case PE_Frame:
    case PE_FrameFocusRect:
        return;
    case PE_PanelLineEdit:
        myDrawLineEditPanel(opt, p);
        return;
    case PE_IndicatorCheckBox:
        if (const auto* btn = qstyleoption_cast<const QStyleOptionButton*>(opt)) {
            QStyleOptionButton copy = *btn;
            copy.rect = CheckIndicatorRect(btn->rect);
            myDrawCheckBoxIndicator(pe, &copy, p, w);
        }
        return;
    case PE_IndicatorRadioButton:
        if (const auto* btn = qstyleoption_cast<const QStyleOptionButton*>(opt)) {
            QStyleOptionButton copy = *btn;
            // QCommonStyle has centred the indicator rectangle in the button already: centring it
            // again by the button's height would put the mark low in a tall button.
            copy.rect = RadioIndicatorRect(btn->rect, btn->rect.height());
            // The rectangle is final at this point and the helper paints it as it is. Applying
            // RadioIndicatorRect again there would add its two-pixel inset a second time. An
            // indicator rectangle 24 high moves the mark down by (24 - 20) / 2 = 2.
            myDrawRadioButtonIndicator(pe, &copy, p, w);
        }
        return;
    case PE_PanelItemViewItem:
        // A table cell gets a background only when selected; otherwise nothing is filled and the
        // table shows through. Other views leave the switch and are painted by QCommonStyle.
        if (widgetInherits(w, "QTableWidget")) {
            const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(opt);
            if (item && (item->state & State_Selected)) {
                // Only two colour groups are used, so a selected cell keeps its active highlight
                // when the window loses focus.
                const QPalette::ColorGroup cg = (item->state & State_Enabled) ? QPalette::Active : QPalette::Disabled;
                p->fillRect(item->rect, item->palette.brush(cg, QPalette::Highlight));
            }
            return;
        }
        break;
    case PE_PanelMenu:
        myDrawPnaelMenu(pe, opt, p, w);
        return;
    default:
        break;
    }
    QCommonStyle::drawPrimitive(pe, opt, p, w);
}

bool qVireoStyle::myDrawLineEditPanel(const QStyleOption* opt, QPainter* p) const
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(opt);
    if (!frame || !FieldBackgroundWanted(frame->palette.brush(QPalette::Base)))
        return false;
    const QPixmap picture = themePicture((frame->state & State_HasFocus) ? PIC_FIELD_FOCUS : PIC_FIELD);
    if (picture.isNull())
        return false;
    p->save();
    const QRect target = FieldPictureRect(frame->rect, picture.size());
    const bool drawn =
        target.size() == picture.size() ? drawUnscaled(p, target.topLeft(), picture) : drawField(p, target, picture);
    p->restore();
    return drawn;
}

void qVireoStyle::drawControl(ControlElement element, const QStyleOption* opt, QPainter* p, const QWidget* w) const
{
    if (!opt || !p)
        return;
    // The results of the helpers are ignored. An option of the wrong type therefore paints nothing
    // instead of falling back to QCommonStyle; only the cases that break reach the base class.
    switch (element) {
    case CE_CheckBox:
    case CE_RadioButton:
        myDrawButtonWithLabel(element, opt, p, w);
        return;
    case CE_MenuItem:
        myDrawMenuItem(element, opt, p, w);
        return;
    // Left unpainted so that the menu panel picture stays visible around the items.
    case CE_MenuVMargin:
    case CE_MenuHMargin:
    case CE_MenuEmptyArea:
        return;
    case CE_ComboBoxLabel:
        myDrawComboBoxLabel(opt, p, w);
        return;
    case CE_ItemViewItem:
        myDrawItemViewItem(opt, p, w);
        return;
    case CE_ShapedFrame:
        // This test also establishes what myDrawComboPopupFrame relies on without checking: w is
        // not null and its parent is a combo box.
        if (w && widgetInherits(w->parentWidget(), "QComboBox")) {
            myDrawComboPopupFrame(p, w);
            return;
        }
        break;
    default:
        break;
    }
    QCommonStyle::drawControl(element, opt, p, w);
}

bool qVireoStyle::myDrawButtonWithLabel(ControlElement element, const QStyleOption* opt, QPainter* p,
                                        const QWidget* w) const
{
    const auto* btn = qstyleoption_cast<const QStyleOptionButton*>(opt);
    if (!btn)
        return false;
    const bool radio = element == CE_RadioButton;
    p->save();
    QStyleOptionButton sub = *btn;
    sub.rect = proxy()->subElementRect(radio ? SE_RadioButtonIndicator : SE_CheckBoxIndicator, btn, w);
    proxy()->drawPrimitive(radio ? PE_IndicatorRadioButton : PE_IndicatorCheckBox, &sub, p, w);
    sub.rect = proxy()->subElementRect(radio ? SE_RadioButtonContents : SE_CheckBoxContents, btn, w);
    proxy()->drawControl(radio ? CE_RadioButtonLabel : CE_CheckBoxLabel, &sub, p, w);
    if (btn->state & State_HasFocus) {
        if (radio) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*btn);
            focus.rect = proxy()->subElementRect(SE_RadioButtonFocusRect, btn, w);
            QCommonStyle::drawPrimitive(PE_FrameFocusRect, &focus, p, w);
        } else {
            // A ring on the box's own rounded outline, not a square around it: white on the
            // selection blue of a selected row, a deep selection blue on a light page.
            const QRect box = CheckIndicatorRect(proxy()->subElementRect(SE_CheckBoxIndicator, btn, w));
            const bool onBlue = btn->palette.color(QPalette::WindowText).lightness() > 160;
            p->setRenderHint(QPainter::Antialiasing);
            p->setBrush(Qt::NoBrush);
            p->setPen(QPen(onBlue ? QColor(Qt::white) : CheckFocusColor(), CHECK_FOCUS_WIDTH));
            p->drawPath(CheckFocusPath(box));
        }
    }
    p->restore();
    return true;
}

bool qVireoStyle::myDrawComboBoxLabel(const QStyleOption* opt, QPainter* p, const QWidget* w) const
{
    const auto* cb = qstyleoption_cast<const QStyleOptionComboBox*>(opt);
    if (!cb)
        return false;
    if (cb->currentText.isEmpty())
        return false;
    const QRect r = proxy()->subControlRect(CC_ComboBox, cb, SC_ComboBoxEditField, w).adjusted(1, 1, -1, -1);
    // Cut to the field with "…", as every text the style draws.
    // The box's entries are data as a whole, or one by one.
    const auto* combo = qobject_cast<const QComboBox*>(w);
    const bool data = IsDataText(w) || (combo && combo->itemData(combo->currentIndex(), DATA_TEXT_ROLE).toBool());
    const QString text = PaintedItemText(cb->currentText, data ? TEXT_IS_DATA : 0, p->font(), r.width());
    NoteCut(p, r, cb->currentText, text, w, data);
    if (text.isEmpty())
        return false;
    p->save();
    if (!(cb->state & State_Enabled))
        p->setPen(Qt::darkGray);
    DrawTextLine(p, r, int(QStyle::visualAlignment(cb->direction, Qt::AlignLeft | Qt::AlignVCenter)),
                 ForPainter(p, text));
    p->restore();
    return true;
}

bool qVireoStyle::myDrawItemViewItem(const QStyleOption* opt, QPainter* p, const QWidget* w) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(opt);
    if (!item)
        return false;
    const int data = IsDataText(w) || item->index.data(DATA_TEXT_ROLE).toBool() ? TEXT_IS_DATA : 0;

    if (widgetInherits(w, "CIconView")) {
        QStyleOptionViewItem copy = *item;
        copy.text = DisplayText(item->text, Qt::LayoutDirectionAuto, data);
        QCommonStyle::drawControl(CE_ItemViewItem, &copy, p, w);
        // Qt elides a caption that does not fit its text rectangle itself: reported as a cut too.
        const QRect textRect = proxy()->subElementRect(SE_ItemViewItemText, &copy, w);
        const QFontMetrics fm(copy.font);
        if (!(copy.features & QStyleOptionViewItem::WrapText) && fm.horizontalAdvance(copy.text) > textRect.width())
            NoteCut(p, textRect, item->text, fm.elidedText(copy.text, copy.textElideMode, textRect.width()), w, data);
        if (!widgetInherits(w, "CShortcutIconView") && (item->state & State_Selected))
            drawScaled(p, proxy()->subElementRect(SE_ItemViewItemDecoration, item, w), stockPicture(STOCK_ICON_SELECT));
        return true;
    }

    if (widgetInherits(w, "CMenuView")) {
        const QAbstractItemModel* model = item->index.model();
        const bool rowExists =
            item->index.isValid() && model && item->index.row() < model->rowCount(item->index.parent());
        if (rowExists && item->index.data(Qt::UserRole).toBool())
            drawScaled(p, QRect(item->rect.left(), item->rect.bottom() - 1, item->rect.width(), 2),
                       themePicture(PIC_LIST_LEFT_LINE));
        // A menu view is a switch-page list: the rules below go on.
    }

    if (isComboList(w)) {
        // Background and icon by QCommonStyle; the text translated, ordered and cut here, in the
        // colours of the row's state.
        QStyleOptionViewItem copy = *item;
        copy.text.clear();
        QCommonStyle::drawControl(CE_ItemViewItem, &copy, p, w);
        const QRect textRect = proxy()->subElementRect(SE_ItemViewItemText, item, w);
        p->save();
        p->setFont(item->font);
        const bool selected = item->state & State_Selected;
        const QPalette::ColorGroup cg = (item->state & State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        p->setPen(item->palette.color(cg, selected ? QPalette::HighlightedText : QPalette::Text));
        const QString text = PaintedItemText(item->text, data, item->font, textRect.width());
        NoteCut(p, textRect, item->text, text, w, data);
        DrawTextLine(p, textRect, int(QStyle::visualAlignment(item->direction, Qt::AlignLeft | Qt::AlignVCenter)),
                     ForPainter(p, text));
        p->restore();
        return true;
    }

    if (widgetInherits(w, "QTableWidget")) {
        QStyleOptionViewItem copy = *item;
        copy.text.clear();
        QCommonStyle::drawControl(CE_ItemViewItem, &copy, p, w);
        const QRect textRect = proxy()->subElementRect(SE_ItemViewItemText, item, w);
        DrawTextLine(p, textRect, Qt::AlignLeft | Qt::AlignVCenter,
                     ForPainter(p, DisplayText(item->text, Qt::LayoutDirectionAuto, data)));
        return true;
    }

    if (const auto* list = qobject_cast<const CSwitchPageList*>(w)) {
        QStyleOptionViewItem copy = *item;
        copy.text.clear();
        QCommonStyle::drawControl(CE_ItemViewItem, &copy, p, w);
        // 15 pixels in from the row's leading edge (the right one in a right-to-left list).
        const bool rtl = item->direction == Qt::RightToLeft;
        const QRect textRect = proxy()->subElementRect(SE_ItemViewItemText, item, w).translated(rtl ? -15 : 15, 0);
        const bool alwaysOn = list->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
        p->save();
        p->setFont(item->font);
        const QString text = PaintedFitText(item->text, item->font, SwitchPageTextWidth(list->width(), alwaysOn),
                                            Qt::LayoutDirectionAuto, data);
        NoteCut(p, QRect(textRect.topLeft(), QSize(SwitchPageTextWidth(list->width(), alwaysOn), textRect.height())),
                item->text, text, w, data);
        p->setPen(item->index.row() == list->GetCurrentItemIndex() ? Qt::white : Qt::black);
        DrawTextLine(p, textRect, 0, ForPainter(p, text));
        p->restore();
        return true;
    }

    QCommonStyle::drawControl(CE_ItemViewItem, item, p, w);
    return true;
}

bool qVireoStyle::myDrawComboPopupFrame(QPainter* p, const QWidget* w) const
{
    const auto* combo = qobject_cast<const QComboBox*>(w->parentWidget());
    // The side on which the popup opened decides the pair of pictures. Each piece is painted
    // independently, so one missing picture leaves only its own part bare.
    const PopupFramePieces pieces = ComboPopupPieces(w->width(), w->height(), comboPopupAbove(combo));
    p->save();
    p->setPen(Qt::white);
    drawScaled(p, pieces.firstRect, themePicture(pieces.first));
    drawScaled(p, pieces.secondRect, themePicture(pieces.second));
    p->restore();
    return true;
}

void qVireoStyle::drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                                     const QWidget* w) const
{
    if (!opt || !p)
        return;
    switch (cc) {
    case CC_ComboBox: {
        const auto* cb = qstyleoption_cast<const QStyleOptionComboBox*>(opt);
        if (!cb)
            return;
        p->save();
        if (cb->palette.brush(QPalette::Base).color() != WidgetTransparentColor) {
            QPixmap field = themePicture((cb->state & State_HasFocus) ? PIC_FIELD_FOCUS : PIC_FIELD);
            // A mirrored box has its arrow on the left: its field picture is mirrored with it.
            if (cb->direction == Qt::RightToLeft)
                field = mirroredPicture(field);
            drawField(p, cb->rect, field);
        }
        myDrawComboBoxArrow(cc, cb, p, w);
        p->restore();
        return;
    }
    case CC_ScrollBar:
        myDrawScrollBar(cc, opt, p, w);
        return;
    default:
        QCommonStyle::drawComplexControl(cc, opt, p, w);
    }
}

bool qVireoStyle::myDrawComboBoxArrow(ComplexControl, const QStyleOptionComplex* opt, QPainter* p,
                                      const QWidget* w) const
{
    const auto* cb = qstyleoption_cast<const QStyleOptionComboBox*>(opt);
    if (!cb || !p)
        return false;
    const QRect arrow = proxy()->subControlRect(CC_ComboBox, cb, SC_ComboBoxArrow, w);
    if (arrow.isEmpty())
        return false;
    const int id = ComboArrowPicture(cb->state & State_On, comboPopupAbove(w));
    return drawUnscaled(p, QPoint(arrow.left(), arrow.top() - 1), stockPicture(id));
}

bool qVireoStyle::myDrawCheckBoxIndicator(PrimitiveElement, const QStyleOption* opt, QPainter* p, const QWidget*) const
{
    if (!opt || !p || opt->rect.isEmpty())
        return false;
    // Only State_On selects the checked picture. A partly checked box carries State_NoChange
    // instead and shows the unchecked one.
    const QPixmap picture = stockPicture((opt->state & State_On) ? STOCK_CHECK_ON : STOCK_CHECK_OFF);
    // drawPrimitive has already applied this rule. Since it places a fixed size at the top left,
    // repeating it changes nothing, and direct callers can pass the full rectangle.
    return drawScaled(p, CheckIndicatorRect(opt->rect), picture);
}

bool qVireoStyle::myDrawRadioButtonIndicator(PrimitiveElement, const QStyleOption* opt, QPainter* p,
                                             const QWidget*) const
{
    if (!opt || !p || opt->rect.isEmpty())
        return false;
    const QPixmap picture = stockPicture((opt->state & State_On) ? STOCK_RADIO_ON : STOCK_RADIO_OFF);
    return drawScaled(p, opt->rect, picture);
}

bool qVireoStyle::myDrawScrollBar(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                                  const QWidget* w) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(opt);
    if (!bar || !p || !w)
        return false;
    p->save();
    const bool horizontal = bar->orientation == Qt::Horizontal;
    bool drawn = drawScaled(p, GrooveRect(bar->rect, bar->orientation),
                            stockPicture(horizontal ? STOCK_HSCROLL_GROOVE : STOCK_VSCROLL_GROOVE));
    if (bar->subControls & SC_ScrollBarSlider)
        drawn = myDrawScrollBarSlider(cc, bar, p, w) || drawn;
    p->restore();
    return drawn;
}

bool qVireoStyle::myDrawScrollBarSlider(ComplexControl, const QStyleOptionComplex* opt, QPainter* p,
                                        const QWidget* w) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(opt);
    if (!bar || !p)
        return false;
    const QRect slider = proxy()->subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, w);
    if (slider.isEmpty())
        return false;
    const bool horizontal = bar->orientation == Qt::Horizontal;
    return drawScaled(p, SliderPictureRect(slider, bar->orientation),
                      stockPicture(horizontal ? STOCK_HSCROLL_SLIDER : STOCK_VSCROLL_SLIDER));
}

bool qVireoStyle::myDrawScrollBarSubLine(ComplexControl, const QStyleOptionComplex* opt, QPainter* p,
                                         const QWidget* w) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(opt);
    if (!bar || !p)
        return false;
    const QRect r = proxy()->subControlRect(CC_ScrollBar, bar, SC_ScrollBarSubLine, w);
    if (r.isEmpty())
        return false;
    return drawScaled(p, r,
                      stockPicture(bar->orientation == Qt::Horizontal ? STOCK_HSCROLL_SUBLINE : STOCK_VSCROLL_SUBLINE));
}

bool qVireoStyle::myDrawScrollBarAddLine(ComplexControl, const QStyleOptionComplex* opt, QPainter* p,
                                         const QWidget* w) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(opt);
    if (!bar || !p)
        return false;
    const QRect r = proxy()->subControlRect(CC_ScrollBar, bar, SC_ScrollBarAddLine, w);
    if (r.isEmpty())
        return false;
    return drawScaled(p, r,
                      stockPicture(bar->orientation == Qt::Horizontal ? STOCK_HSCROLL_ADDLINE : STOCK_VSCROLL_ADDLINE));
}

bool qVireoStyle::myDrawMenuItem(ControlElement, const QStyleOption* opt, QPainter* p, const QWidget* w) const
{
    const auto* mi = qstyleoption_cast<const QStyleOptionMenuItem*>(opt);
    if (!mi || !p)
        return false;
    p->save();
    const QRect r = mi->rect.adjusted(1, 1, -1, -1);
    p->setBackgroundMode(Qt::TransparentMode);
    const bool enabled = mi->state & State_Enabled;
    if (enabled && (mi->state & State_Selected)) {
        // Held down by a finger (Qt marks the entry under a pressed button sunken): the pressed tint.
        const QPixmap mark = stockPicture(STOCK_MENU_ITEM_SELECT);
        drawScaled(p, r, (mi->state & State_Sunken) ? qWidgetUtility::PressedPicture(mark) : mark);
    }
    if (mi->menuItemType == QStyleOptionMenuItem::Separator) {
        p->fillRect(MenuSeparatorRect(r), Qt::black);
    } else {
        QPalette pal = w ? w->palette() : mi->palette;
        // Black texts, but white on the selection blue, as every selected row.
        const bool onMark = enabled && (mi->state & State_Selected) && !stockPicture(STOCK_MENU_ITEM_SELECT).isNull();
        pal.setBrush(QPalette::All, QPalette::WindowText, QColor(onMark ? Qt::white : Qt::black));
        // Centred in the row's height as well: the row is 36 pixels, the text much less. Right to
        // left the entry starts at the right: a turned text comes in display order under a
        // left-to-right override, which would put a justified line at the left.
        const bool rightToLeft = mi->direction == Qt::RightToLeft;
        const QRect textRect = rightToLeft ? r.adjusted(0, 0, -4, 0) : r.adjusted(4, 0, 0, 0);
        const int align = rightToLeft ? int(Qt::AlignRight | Qt::AlignAbsolute) : int(Qt::AlignJustify);
        proxy()->drawItemText(p, textRect, align | Qt::AlignVCenter | Qt::TextHideMnemonic, pal, enabled, mi->text,
                              QPalette::WindowText);
    }
    p->restore();
    return true;
}

// Stretches one picture over the whole menu. Without the picture nothing is painted, as
// drawPrimitive has no fallback for this case.
bool qVireoStyle::myDrawPnaelMenu(PrimitiveElement, const QStyleOption* opt, QPainter* p, const QWidget*) const
{
    if (!opt || !p)
        return false;
    p->save();
    p->setPen(Qt::NoPen);
    p->setBackgroundMode(Qt::TransparentMode);
    const bool drawn = drawScaled(p, opt->rect, stockPicture(STOCK_MENU_PANEL));
    p->restore();
    return drawn;
}

bool qVireoStyle::myDrawPushButtonLabel(const QStyleOption* opt, QPainter* p, const QWidget*) const
{
    if (!opt || !p)
        return false;
    // No text is drawn: this is a sunken frame one pixel wide along the option's rectangle, and
    // the null brush leaves its inside unfilled.
    qDrawShadePanel(p, opt->rect, opt->palette, true, 1, nullptr);
    return true;
}
