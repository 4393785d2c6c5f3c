#include "BaseUI/SettingItem.h"

#include "AppLog.h"
#include "CheckBox.h"
#include "ImageManager.h"
#include "WidgetUtility.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStylePainter>

namespace {
// Label band and value column of a settings row.
const int LABEL_TOP = 11;
const int LABEL_BOTTOM = 34;
const int LABEL_RIGHT_WITH_WIDGET = 194;
const int WIDGET_LEFT = 205;
const int WIDGET_RIGHT = 450;
}

QString SettingItem_IndexedLabel(int nNumber, const QString& strText)
{
    return QString::number(nNumber) + QLatin1Char('.') + strText;
}

bool SettingItem_IsWhiteText(bool bPressEffect, bool bDown, bool bSelectWhiteWord, bool bSelected)
{
    if (bPressEffect && bDown)
        return true;
    return bSelectWhiteWord && bSelected;
}

SettingItemLayout SettingItem_Layout(const QSize& row, int nLeft, int nRight, bool bHasWidget, int nWidgetHeight,
                                     bool bFullHeight)
{
    SettingItemLayout layout;
    const int H = row.height();
    if (bHasWidget) {
        layout.rcLabel = QRect(QPoint(nLeft, LABEL_TOP), QPoint(LABEL_RIGHT_WITH_WIDGET, LABEL_BOTTOM));
        // A check box takes the row's whole height from its top, so that its box, centred in it,
        // stands level with the label.
        const int top = bFullHeight ? 0 : (H - nWidgetHeight) / 2;
        layout.rcWidget =
            QRect(QPoint(WIDGET_LEFT, top), QPoint(WIDGET_RIGHT, top + (bFullHeight ? H : nWidgetHeight) - 1));
    } else {
        layout.rcLabel = QRect(nLeft, LABEL_TOP, row.width() - 1 - nLeft - nRight, LABEL_BOTTOM - LABEL_TOP + 1);
    }
    return layout;
}

CSettingItem::CSettingItem(QWidget* parent, IListItemAction* pAction) : CListItem(GetSettingItemType(), parent, pAction)
{
    InitCommon();
    Relayout();
}

CSettingItem::CSettingItem(QWidget* parent, const QString& strLabel, QWidget* pWidget, const QString& strAction,
                           int nDataIndex, bool bAddIndex)
    : CListItem(GetSettingItemType(), parent, nullptr)
{
    m_strAction = strAction;
    m_bAddIndex = bAddIndex;
    InitCommon();
    InitFromTexts(strLabel, pWidget, nDataIndex);
}

CSettingItem::CSettingItem(QWidget* parent, QWidgetPair pair, bool bUseAddIndex)
    : CListItem(GetSettingItemType(), parent, nullptr)
{
    m_strAction = pair.strAction;
    m_bAddIndex = bUseAddIndex && pair.bAddIndex;
    m_bPressEffect = pair.bPressEffect;
    m_bSelectWhiteWord = pair.bSelectWhiteWord;
    InitCommon();
    InitFromTexts(pair.strLabel, pair.pWidget, pair.nDataIndex);
}

CSettingItem::~CSettingItem() = default;

void CSettingItem::InitCommon()
{
    // One-line rows: the type scale's first line, not bold (bold is a two-line row's first line).
    qWidgetUtility::setFontStyle(this, static_cast<int>(qWidgetUtility::TextSize::FirstLine), 50, false);
    // The row paints its own pressed background when it has the press effect.
    SetClickEffect(false);
    Init();
}

void CSettingItem::InitFromTexts(const QString& strLabel, QWidget* pWidget, int nDataIndex)
{
    SetDataIndex(nDataIndex);
    // The text goes in first so that the number is put before it, not in its place.
    SetLabText(strLabel);
    if (m_bAddIndex)
        AddIndex();
    AdoptWidget(pWidget);
    Relayout();
}

void CSettingItem::Init()
{
    // The label is made when the row is first shown (or asked for): a long page keeps most of its
    // rows off the screen, and their texts need no widget there.
}

QLabel* CSettingItem::GetLabel() const
{
    return const_cast<CSettingItem*>(this)->EnsureLabel();
}

QLabel* CSettingItem::EnsureLabel()
{
    if (m_pLabel)
        return m_pLabel;
    m_pLabel = new QLabel(m_strShownLabel, this);
    // Placed and coloured as the row's layout and state say, as if it had been there all along.
    m_bColourApplied = false;
    Relayout();
    if (isVisible())
        m_pLabel->show();
    return m_pLabel;
}

void CSettingItem::SetLabText(const QString& strText)
{
    m_strLabel = strText;
    setShownLabel(strText);
}

void CSettingItem::setShownLabel(const QString& strText)
{
    m_strShownLabel = strText;
    if (m_pLabel)
        m_pLabel->setText(strText);
}

void CSettingItem::AddIndex()
{
    if (!m_bAddIndex)
        return;
    if (GetDataIndex() < 0) {
        HOST_LOG(Menu, Debug, "CSettingItem::AddIndex: row without a data index keeps its label");
        return;
    }
    showIndexed(GetDataIndex() + 1);
}

void CSettingItem::showIndexed(int n)
{
    const QString text = m_strLabel;
    SetLabText(SettingItem_IndexedLabel(n, text));
    // Shown with a space after the number ("1. General"); the label's text stays "1.General".
    setShownLabel(QString::number(n) + QStringLiteral(". ") + text);
}

void CSettingItem::AddIndex(int n)
{
    if (n < 0) {
        HOST_LOG(Menu, Warning, "CSettingItem::AddIndex(%d): negative number, label kept", n);
        return;
    }
    showIndexed(n);
}

void CSettingItem::AdoptWidget(QWidget* pWidget)
{
    if (!pWidget)
        return;
    m_pWidget = pWidget;
    m_nCheckBoxHeight = pWidget->height();
    m_bColourApplied = false;
    QWidget* owner = pWidget->parentWidget();
    m_pWidgetOwner = owner != this ? owner : nullptr;
    // Filtered from before the move, which already changes the widget's font.
    pWidget->installEventFilter(this);
    pWidget->setParent(this);
    if (isVisible())
        pWidget->show();
}

QWidget* CSettingItem::TakeWidget()
{
    QWidget* widget = m_pWidget;
    m_pWidget = nullptr;
    m_bColourApplied = false;
    if (widget) {
        widget->removeEventFilter(this);
        // Taken back, the widget is no longer the row's child: it must not die with the row.
        // It returns, hidden, to whom it belonged (the page); without one it is the taker's alone.
        widget->hide();
        widget->setParent(m_pWidgetOwner.data());
    }
    m_pWidgetOwner = nullptr;
    return widget;
}

void CSettingItem::SetSelectWhiteWord(bool bWhite)
{
    // Asked on every paint: the palettes are set only when the colour changes.
    if (m_bColourApplied && m_bWhiteText == bWhite)
        return;
    m_bColourApplied = true;
    m_bWhiteText = bWhite;
    const QColor& clr = bWhite ? SETTING_ITEM_PRESS_COLOR : SETTING_ITEM_NORMAL_COLOR;
    if (m_pLabel) {
        QPalette pal = m_pLabel->palette();
        pal.setColor(QPalette::All, QPalette::WindowText, clr);
        m_pLabel->setPalette(pal);
    }
    QWidget* widget = m_pWidget;
    // Combo boxes and edits keep the colours of their own field pictures.
    if (widget && !qobject_cast<QComboBox*>(widget) && !qobject_cast<QLineEdit*>(widget)) {
        QPalette pal = widget->palette();
        pal.setColor(QPalette::All, QPalette::Text, clr);
        pal.setColor(QPalette::All, QPalette::WindowText, clr);
        widget->setPalette(pal);
    }
}

void CSettingItem::ChangeStyleByPressAndSelectedState()
{
    // A selected row that the list draws on its selection picture is written white, whatever
    // the record asked: black on the selection blue cannot be read.
    SetSelectWhiteWord(IsOnSelectionMark() ||
                       SettingItem_IsWhiteText(m_bPressEffect, IsDown(), m_bSelectWhiteWord, IsSelected()) ||
                       (IsKeySelected() && !IsDown()));
}

bool CSettingItem::IsActionStop() const
{
    if (m_strAction.isEmpty() || !ListItemType_Is(GetType(), LIST_ITEM_TYPE_SETTING_MENU))
        return false;
    const QWidget* widget = m_pWidget;
    return !(widget && !qobject_cast<const QLabel*>(widget) && widget->isEnabled());
}

void CSettingItem::PaintKeySelection(QStylePainter& painter)
{
    if (!IsKeySelected() || IsDown())
        return;
    // The list's selection picture (the pressed tint belongs to a finger on the row); without
    // one the row's own pressed picture, untinted, which is the same blue.
    std::string path;
    IListItemDelegate* delegate = GetListDelegate();
    if (delegate)
        path = delegate->GetSelectBg(GetDataIndex());
    if (path.empty())
        path = m_strClickBg;
    if (path.empty() && delegate)
        path = delegate->GetClickBg(GetDataIndex());
    const QPixmap px = path.empty() ? QPixmap() : GetThemeManager()->GetPixmap(path.c_str());
    if (!px.isNull())
        painter.drawPixmap(rect(), px);
    else
        painter.fillRect(rect(), qWidgetUtility::kNoThemeSelection);
}

void CSettingItem::SetSelected(bool bSelected)
{
    CListItem::SetSelected(bSelected);
    if (isVisible())
        ChangeStyleByPressAndSelectedState();
    if (!bSelected)
        return;
    QWidget* widget = m_pWidget;
    // A disabled widget cannot take the focus; the row takes it so that the keys do not stay
    // with the field of the row selected before.
    const bool toWidget = widget && !qobject_cast<QLabel*>(widget) && widget->isEnabled();
    (toWidget ? widget : static_cast<QWidget*>(this))->setFocus(Qt::OtherFocusReason);
}

void CSettingItem::ClearContent()
{
    setShownLabel(QString());
    m_strLabel.clear();
    m_strAction.clear();
    TakeWidget();
    CListItem::ClearContent();
}

void CSettingItem::GetContentInsets(int& nLeft, int& nRight) const
{
    nLeft = 0;
    nRight = 0;
    if (IListItemDelegate* delegate = GetListDelegate())
        delegate->GetContentPos(nLeft, nRight);
}

void CSettingItem::Relayout()
{
    int left = 0, right = 0;
    GetContentInsets(left, right);
    QWidget* widget = m_pWidget;
    const bool checkBox = widget && qobject_cast<qCheckBox*>(widget);
    // A check box is stretched to the row's height; its top keeps coming from the height it
    // had when adopted, so that laying out again does not move it.
    const int h = !widget ? 0 : (checkBox ? m_nCheckBoxHeight : widget->height());
    const SettingItemLayout layout = SettingItem_Layout(size(), left, right, widget != nullptr, h, checkBox);
    if (m_pLabel)
        m_pLabel->setGeometry(layout.rcLabel);
    if (widget) {
        widget->setGeometry(layout.rcWidget);
        widget->raise();
    }
}

bool CSettingItem::eventFilter(QObject* pObj, QEvent* pEvent)
{
    // A combo box builds its whole popup list to hand it a new font. The row's font reaches it when
    // the row adopts it; the list, built when first opened, takes the combo box's font then.
    if (pEvent && pObj && pObj == m_pWidget && pEvent->type() == QEvent::FontChange) {
        auto* combo = qobject_cast<QComboBox*>(m_pWidget.data());
        if (combo && !combo->isEditable() && !combo->findChild<QAbstractItemView*>()) {
            combo->updateGeometry();
            combo->update();
            return true;
        }
    }
    // Focus reaching the field by touch or by the page selects its row.
    if (pEvent && pObj && pObj == m_pWidget && pEvent->type() == QEvent::FocusIn && !IsSelected())
        SetSelect(true);
    return CListItem::eventFilter(pObj, pEvent);
}

void CSettingItem::paintEvent(QPaintEvent*)
{
    ChangeStyleByPressAndSelectedState();
    if ((m_bPressEffect && IsDown()) || IsKeySelected()) {
        QStylePainter painter(this);
        qWidgetUtility::SetUnfilteredPictures(painter);
        if (IsDown())
            PaintDownBg(painter, ClickBgOrNull(), QRect());
        else
            PaintKeySelection(painter);
    }
}

void CSettingItem::showEvent(QShowEvent* pEvent)
{
    // The colours are set before the first paint (set while painting, they would paint the row a
    // second time) and only for rows shown: each colour set costs the widgets a palette of their own.
    EnsureLabel();
    ChangeStyleByPressAndSelectedState();
    CListItem::showEvent(pEvent);
    if (m_pWidget)
        m_pWidget->show();
}

void CSettingItem::hideEvent(QHideEvent* pEvent)
{
    CListItem::hideEvent(pEvent);
    if (m_pWidget)
        m_pWidget->hide();
}
