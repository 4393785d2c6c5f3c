// Gallery page "subpage": a settings page on its own where a sub menu puts it, twelve rows over two
// pages (combo boxes, edits with an input method, check boxes, a label row, a read-only row; one more
// record is hidden by its configuration id), driven by the keys as in a sub menu.
// Gallery page "popupbox": a popup box with a title and a row of four buttons on the dimming mask.
#include "BaseUI/VireoStyle.h"
#include "BaseUI/BaseUIDefine.h"
#include "BaseUI/CDlgBaseSubPage.h"
#include "BaseUI/DlgBasePopupBox.h"
#include "BaseUI/MaskFrame.h"
#include "UICommon/InputMethod/InputMethod.h"
#include "AppLog.h"
#include "CheckBox.h"
#include "ConfigParser.h"
#include "LanguageHelper.h"
#include "UIPushButton.h"
#include "WidgetUtility.h"
#include "sim/gallery/Gallery.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace {
const char* const kReadOnlyId = "gallery.network_mode";
const char* const kHiddenId = "gallery.hidden_account";

class CGallerySubPage : public CDlgBaseSubPage
{
public:
    explicit CGallerySubPage(QWidget* parent) : CDlgBaseSubPage(parent) { LoadPageData(); }
    ~CGallerySubPage() override { UninstallAllIME(); }

    bool LoadPageData() override
    {
        MakeReadyForRelayout();
        // Languages by their own names, in every language.
        addCombo(QT_TRANSLATE_NOOP("BaseUI", "Language"), {"English", "Deutsch", "Français", "Italiano"}, "", true);
        addEdit(QT_TRANSLATE_NOOP("BaseUI", "Display name"), "Abc,abc,ABC,123",
                QT_TRANSLATE_NOOP("BaseUI", "Reception"));
        addCheck(QT_TRANSLATE_NOOP("BaseUI", "Auto answer"), false);
        addLabel(QT_TRANSLATE_NOOP("BaseUI", "Firmware"), "1.0.0");
        addCombo(QT_TRANSLATE_NOOP("BaseUI", "Time zone"),
                 {QT_TRANSLATE_NOOP("BaseUI", "UTC+0 London"), QT_TRANSLATE_NOOP("BaseUI", "UTC+1 Berlin"),
                  QT_TRANSLATE_NOOP("BaseUI", "UTC+2 Athens")});
        addEdit(QT_TRANSLATE_NOOP("BaseUI", "SIP server"), "123,abc", "10.0.0.1");
        addCombo(QT_TRANSLATE_NOOP("BaseUI", "Network mode"), {"DHCP", "Static IP", "PPPoE"}, kReadOnlyId);
        addEdit(QT_TRANSLATE_NOOP("BaseUI", "Hidden account"), "abc", QT_TRANSLATE_NOOP("BaseUI", "hidden"), kHiddenId);
        addCombo(QT_TRANSLATE_NOOP("BaseUI", "Ring tone"),
                 {QT_TRANSLATE_NOOP("BaseUI", "Ring 1"), QT_TRANSLATE_NOOP("BaseUI", "Ring 2"),
                  QT_TRANSLATE_NOOP("BaseUI", "Ring 3")});
        addEdit(QT_TRANSLATE_NOOP("BaseUI", "Voice mail"), "123", "*97");
        addCheck(QT_TRANSLATE_NOOP("BaseUI", "Call waiting"), true);
        addCombo(QT_TRANSLATE_NOOP("BaseUI", "Backlight"),
                 {QT_TRANSLATE_NOOP("BaseUI", "Always on"), QT_TRANSLATE_NOOP("BaseUI", "1 min"),
                  QT_TRANSLATE_NOOP("BaseUI", "5 min")});
        addEdit(QT_TRANSLATE_NOOP("BaseUI", "Proxy"), "abc,123", "");
        AddWidget(m_vecWidgetPair);
        return true;
    }
    bool IsStatusChanged() override { return false; }
    bool SavePageData() override { return true; }

private:
    void addPair(const char* label, QWidget* widget, const char* configId = "")
    {
        QWidgetPair pair;
        pair.strLabel = QString::fromUtf8(label);
        pair.pWidget = widget;
        pair.bPressEffect = true;
        pair.strConfigId = configId;
        m_vecWidgetPair.append(pair);
    }
    // Entries are translation keys, or data (`data`: shown as they are).
    void addCombo(const char* label, const QStringList& entries, const char* configId = "", bool data = false)
    {
        auto* combo = new QComboBox(this);
        combo->addItems(entries);
        VireoStyle::SetDataText(combo, data);
        addPair(label, combo, configId);
    }
    void addEdit(const char* label, const char* imes, const char* text, const char* configId = "")
    {
        // An edit shows its text as it is: the sample text goes in translated.
        auto* edit = new QLineEdit(GetLanguageHelper()->TranslateText(text), this);
        qInstallIME(edit, imes);
        addPair(label, edit, configId);
    }
    void addCheck(const char* label, bool on)
    {
        auto* check = new qCheckBox(this);
        check->SetData(on);
        addPair(label, check);
    }
    void addLabel(const char* label, const char* value) { addPair(label, new QLabel(QString::fromUtf8(value), this)); }
};

// Where a sub menu would show the page, with its keys passing the page's filter first.
class CGallerySubPageHost : public QWidget
{
public:
    explicit CGallerySubPageHost(QWidget* parent) : QWidget(parent)
    {
        setGeometry(parent ? parent->rect() : QRect(0, 0, 800, 379));
        // The configuration of the rows the page reads while it builds them.
        configParser_SetConfigInt((std::string("ItemReadOnly/") + kReadOnlyId).c_str(), 1);
        configParser_SetConfigInt((std::string("ItemHide/") + kHiddenId).c_str(), 1);

        const char* const hints[] = {QT_TRANSLATE_NOOP("BaseUI", "Up, Down: field to field"),
                                     QT_TRANSLATE_NOOP("BaseUI", "Left, Right: the value"),
                                     QT_TRANSLATE_NOOP("BaseUI", "Digits: text in edits")};
        int y = 16;
        for (const char* hint : hints) {
            auto* label = new QLabel(QString::fromUtf8(hint), this);
            // Two lines for a longer language, in the column left of the page.
            label->setWordWrap(true);
            label->setGeometry(16, y, 234, 44);
            y += 48;
        }
        // A dialog made with a parent is a window of its own: the page sits in this widget as in a sub menu.
        m_pPage = new CGallerySubPage(nullptr);
        m_pPage->setParent(this);
        m_pPage->setGeometry(RECT_SETTING_SUBPAGE);
        qApp->installEventFilter(this);
        // After the gallery has placed the focus: the page selects its first row and focuses it.
        QTimer::singleShot(0, m_pPage, [page = m_pPage]() { page->UpdateWnd(); });
    }
    ~CGallerySubPageHost() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && m_pPage && m_pPage->isVisible() && isChildOf(target, m_pPage))
            return m_pPage->eventFilter(target, event);
        return false;
    }

private:
    QPointer<CGallerySubPage> m_pPage;
};

static GalleryRegistrar s_regSubPage("subpage", "Settings page: twelve rows, keys move between the fields",
                                     [](QWidget* parent) -> QWidget* { return new CGallerySubPageHost(parent); });

class CGalleryPopupBox : public CDlgBasePopupBox
{
public:
    explicit CGalleryPopupBox(CMaskFrame* mask) : CDlgBasePopupBox(mask)
    {
        setGeometry(200, 80, 400, 200);
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(0xf4, 0xf6, 0xf9));
        setPalette(pal);
        m_pTitleLabel = new QLabel(this);
        m_pTitleLabel->setGeometry(16, 12, 368, 30);
        qWidgetUtility::setFontStyle(m_pTitleLabel, 18, 75, false);
        SetTitle(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Call forwarding")));
        auto* text =
            new QLabel(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Forward incoming calls to voice mail?")), this);
        text->setGeometry(16, 56, 368, 60);
        text->setWordWrap(true);
        CMsgBoxButtonSet* row = GetButtonSet();
        row->setGeometry(0, 147, 400, 53);
        for (const char* caption : {QT_TRANSLATE_NOOP("BaseUI", "Always"), QT_TRANSLATE_NOOP("BaseUI", "Busy"),
                                    QT_TRANSLATE_NOOP("BaseUI", "No answer"), QT_TRANSLATE_NOOP("BaseUI", "Cancel")}) {
            auto* button = new qUIPushButton(QString::fromUtf8(caption));
            connect(button, &QPushButton::clicked, this,
                    [caption]() { HOST_LOG(Menu, Info, "gallery popupbox: %s", caption); });
            row->AddButton(button);
        }
        row->show();
    }
};

class CGalleryPopupHost : public QWidget
{
public:
    explicit CGalleryPopupHost(QWidget* parent) : QWidget(parent)
    {
        setGeometry(parent ? parent->rect() : QRect(0, 0, 800, 379));
        auto* behind = new QLabel(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "The screen under the mask")), this);
        behind->setGeometry(16, 16, 400, 30);
        auto* mask = new CMaskFrame(this);
        mask->setGeometry(rect());
        auto* box = new CGalleryPopupBox(mask);
        mask->installEventFilter(box);
        box->ShowPopBox();
    }
};

static GalleryRegistrar s_regPopup("popupbox", "Popup box with four buttons on the mask",
                                   [](QWidget* parent) -> QWidget* { return new CGalleryPopupHost(parent); });
}
