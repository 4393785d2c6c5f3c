// Gallery page "rows": a frame list of settings rows of every kind, made by the row factory from
// records as a settings page makes them. Page 1 holds one row of each kind (combo box, edit,
// check box, label, menu with icon and arrow, radio, Bluetooth with detail button and note,
// Bluetooth device list); page 2 the other forms (radio off, menu without icon, menu whose icon
// is missing, Bluetooth rows without detail button and with a kept note).
#include "BaseUI/VireoStyle.h"
#include "BaseUI/BaseUIDefine.h"
#include "ThemePictures.h"
#include "BaseUI/SettingBluetoothItem.h"
#include "BaseUI/SettingItemManager.h"
#include "CheckBox.h"
#include "LanguageHelper.h"
#include "sim/gallery/Gallery.h"
#include "sim/gallery/GalleryRows.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVector>
#include <QWidget>

#include <vector>

namespace {
const int ROW_HEIGHT = 47;
const int ROWS_PER_PAGE = 8; // 8 rows of 47 fill the gallery's 379 pixels

// A row's second line is drawn as data (an address, a state): a state the phone names is given
// in the phone's language.
QString state(const char* text)
{
    return GetLanguageHelper()->TranslateText(text);
}

BluetoothAddData bluetooth(const char* name, const QString& info, const char* note, bool detail, bool keep,
                           bool autoIcon)
{
    BluetoothAddData data;
    data.strName = QString::fromUtf8(name);
    data.strInfo = info.toStdString();
    data.strNote = note;
    data.bShowDetail = detail;
    data.bKeepNote = keep;
    data.bAutoIcon = autoIcon;
    return data;
}

class CGalleryRowsPage : public QWidget
{
public:
    explicit CGalleryRowsPage(QWidget* parent) : QWidget(parent)
    {
        setGeometry(parent ? parent->rect() : QRect(0, 0, 800, 379));
        m_pList = Gallery_MakeRowList(this, ROWS_PER_PAGE);
        m_pList->SetDefaultSelect(true);

        BuildRows();
        m_source.SetFrameList(m_pList);
        m_pList->setFocusPolicy(Qt::StrongFocus);
        m_pList->RefreshData(0);
        // The radio row selected: its mark is on, the other radio's off.
        m_pList->SelectByDataIndex(5);
    }
    ~CGalleryRowsPage() override
    {
        // The list goes with this widget after the source: detach first.
        m_source.SetFrameList(nullptr);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                QCoreApplication::sendEvent(m_pList, event);
                return true;
            }
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    QWidgetPair Pair(const char* label, QWidget* widget, int type, const char* action)
    {
        QWidgetPair pair;
        pair.strLabel = QString::fromUtf8(label);
        pair.pWidget = widget;
        pair.nItemType = type;
        pair.strAction = QString::fromUtf8(action);
        pair.bPressEffect = true;
        return pair;
    }

    void BuildRows()
    {
        auto* combo = new QComboBox(this);
        combo->addItems({QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Automatic")),
                         QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Manual"))});
        combo->resize(246, 30);
        // Up and Down go from row to row, as on a settings page: not through the box's values, nor
        // into the check box first.
        combo->installEventFilter(this);
        // An edit shows its text as it is: the sample text goes in translated.
        auto* edit = new QLineEdit(GetLanguageHelper()->TranslateText(QT_TRANSLATE_NOOP("BaseUI", "Desk phone")), this);
        edit->resize(246, 30);
        auto* check = new qCheckBox(this);
        check->SetData(true);
        check->resize(246, 30);
        check->installEventFilter(this);
        auto* value = new QLabel(QStringLiteral("1.4.2"), this);
        value->resize(246, 30);
        auto* menuValue = new QLabel(QStringLiteral("English"), this);
        VireoStyle::SetDataText(menuValue);
        menuValue->resize(200, 30);
        auto* menuValueLeft = new QLabel(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Off")), this);
        menuValueLeft->resize(193, 30);

        QVector<QWidgetPair> pairs;
        pairs << Pair(QT_TRANSLATE_NOOP("BaseUI", "Network mode"), combo, SETTING_ITEM_KIND_NORMAL, "mode");
        pairs << Pair(QT_TRANSLATE_NOOP("BaseUI", "Phone name"), edit, SETTING_ITEM_KIND_NORMAL, "name");
        pairs << Pair(QT_TRANSLATE_NOOP("BaseUI", "Auto answer"), check, SETTING_ITEM_KIND_NORMAL, "auto_answer");
        pairs << Pair(QT_TRANSLATE_NOOP("BaseUI", "Firmware"), value, SETTING_ITEM_KIND_NORMAL, "firmware");
        QWidgetPair language = Pair("Language", menuValue, SETTING_ITEM_KIND_MENU, "OpenSubPage(language)");
        language.strIcon = "Language.png";
        language.bShowIcon = true;
        language.bAlignRight = true;
        pairs << language;
        pairs << Pair(QT_TRANSLATE_NOOP("BaseUI", "Ring tone 1"), nullptr, SETTING_ITEM_KIND_RADIO, "ring1");
        QWidgetPair headset = Pair("", nullptr, SETTING_ITEM_KIND_BLUETOOTH, "bt_headset");
        headset.varData = QVariant::fromValue(bluetooth(QT_TRANSLATE_NOOP("BaseUI", "Office headset"),
                                                        QStringLiteral("00:1A:7D:DA:71:13"),
                                                        QT_TRANSLATE_NOOP("BaseUI", "Connected"), true, false, true));
        pairs << headset;
        pairs << Pair(QT_TRANSLATE_NOOP("BaseUI", "Paired devices"), nullptr, SETTING_ITEM_KIND_BLUETOOTH_DEVICE_LIST,
                      "bt_list");
        // Page 2.
        pairs << Pair(QT_TRANSLATE_NOOP("BaseUI", "Ring tone 2"), nullptr, SETTING_ITEM_KIND_RADIO, "ring2");
        pairs << Pair(QT_TRANSLATE_NOOP("BaseUI", "Do not disturb"), menuValueLeft, SETTING_ITEM_KIND_MENU,
                      "OpenSubPage(dnd)");
        QWidgetPair missing = Pair(QT_TRANSLATE_NOOP("BaseUI", "Wallpaper (icon missing)"), nullptr,
                                   SETTING_ITEM_KIND_MENU, "OpenSubPage(wallpaper)");
        missing.strIcon = "no_such_icon.png";
        missing.bShowIcon = true;
        pairs << missing;
        QWidgetPair phone = Pair("", nullptr, SETTING_ITEM_KIND_BLUETOOTH, "bt_phone");
        phone.varData =
            QVariant::fromValue(bluetooth(QT_TRANSLATE_NOOP("BaseUI", "Mobile phone"),
                                          state(QT_TRANSLATE_NOOP("BaseUI", "Paired")), "", false, false, false));
        pairs << phone;
        QWidgetPair speaker = Pair("", nullptr, SETTING_ITEM_KIND_BLUETOOTH, "bt_speaker");
        speaker.varData = QVariant::fromValue(bluetooth(QT_TRANSLATE_NOOP("BaseUI", "Speaker"),
                                                        state(QT_TRANSLATE_NOOP("BaseUI", "Not connected")),
                                                        QT_TRANSLATE_NOOP("BaseUI", "Kept note"), true, true, false));
        pairs << speaker;

        std::vector<CListItem*> rows;
        for (QWidgetPair& pair : pairs) {
            pair.nDataIndex = int(rows.size());
            CSettingItem* row = CSettingItemManager::GetInstance()->CreateItemByType(pair.nItemType, this, pair);
            if (!row)
                continue;
            row->SetClickBg(ThemePicture::LIST_ITEM_CLICK_BG);
            row->setFixedHeight(ROW_HEIGHT);
            row->hide();
            rows.push_back(row);
        }
        m_source.SetRows(rows);
    }

    CGalleryRowSource m_source;
    CFrameList* m_pList = nullptr;
};

static GalleryRegistrar s_reg("rows", "Settings rows of every kind made by the row factory, eight a page",
                              [](QWidget* parent) -> QWidget* { return new CGalleryRowsPage(parent); });
}
