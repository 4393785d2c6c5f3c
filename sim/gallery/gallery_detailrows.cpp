// Gallery pages "detailrows" and "inforows": the detail rows (read-only value, combo box, edit)
// and the info and menu rows (info, contact, menu, icon menu) in a frame list, each kind in its
// states: pressed, selected, edit mode, checked, only-text combo box, read-only edit.
#include "BaseUI/VireoStyle.h"
#include "BaseUI/BaseUIDefine.h"
#include "LanguageHelper.h"
#include "ThemePictures.h"
#include "BaseUI/ComboBoxListItem.h"
#include "BaseUI/ContactBaseItem.h"
#include "BaseUI/DetailListItem.h"
#include "BaseUI/EditListItem.h"
#include "BaseUI/MenuListItem.h"
#include "BaseUI/SimpleInfoListItem.h"
#include "UICommon/InputMethod/InputMethod.h"
#include "sim/SimLook.h"
#include "sim/gallery/Gallery.h"
#include "sim/gallery/GalleryRows.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace {
// Wide enough for the longest shipped language's titles and the pseudo-language's.
constexpr int kLongTitleWidth = 150;

// Common base of the row pages: it makes the list and ties it to the row source. A derived
// constructor creates its rows as children of the page, enters edits that use an input method in
// m_vecEdits, and calls Start last.
class CRowGalleryPage : public QWidget
{
public:
    CRowGalleryPage(QWidget* parent, int nPerPage) : QWidget(parent)
    {
        // Without a parent the page takes the dialog area's size itself. The geometry comes before
        // the list, because Gallery_MakeRowList lays the list out from the page's rectangle.
        setGeometry(parent ? parent->rect() : QRect(0, 0, 800, 379));
        m_pList = Gallery_MakeRowList(this, nPerPage);
        m_pList->setFocusPolicy(Qt::StrongFocus);
    }
    ~CRowGalleryPage() override
    {
        // The edits are children of the page and still exist here; the QWidget destructor deletes
        // them only after this body has run.
        for (QLineEdit* edit : m_vecEdits)
            qUninstallIME(edit);
        // The source is a member and is destroyed before the QWidget destructor deletes the list,
        // so the two are separated while both are alive.
        m_source.SetFrameList(nullptr);
    }

protected:
    // Shows the rows, selects one, and holds another down as a finger would.
    void Start(const std::vector<CListItem*>& rows, int nSelected, int nPressed)
    {
        // Children that were not hidden explicitly would appear together with the page. Rows
        // beyond the first list page would then lie visible on it without belonging to the list.
        for (CListItem* row : rows)
            row->hide();
        // The source needs its rows before the list is refreshed, and the rows must be loaded
        // before one is selected. A negative nSelected or nPressed leaves that step out.
        m_source.SetRows(rows);
        m_source.SetFrameList(m_pList);
        m_pList->RefreshData(0);
        if (nSelected >= 0)
            m_pList->SelectByDataIndex(nSelected);
        if (nPressed >= 0 && nPressed < int(rows.size())) {
            CListItem* row = rows[size_t(nPressed)];
            // Only a press is sent and never a release, so the row stays in its pressed look. The
            // position is the row's own, a point inside its 47 pixels of height on the detail
            // page.
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 20), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            row->ProcessMousePress(&press);
        }
    }

    CGalleryRowSource m_source;
    CFrameList* m_pList = nullptr;
    // Edits whose input method the destructor removes; a derived page has to enter its own.
    std::vector<QLineEdit*> m_vecEdits;
};

// Shows eight rows on a single list page, so that all states of the detail rows are seen at once:
// one selected, one pressed and one with the edit focus.
class CDetailRowsPage : public CRowGalleryPage
{
public:
    explicit CDetailRowsPage(QWidget* parent) : CRowGalleryPage(parent, 8)
    {
        std::vector<CListItem*> rows;
        auto* name = new CDetailListItem(this);
        name->SetTitle(QT_TRANSLATE_NOOP("BaseUI", "Name"));
        name->SetValue("Alice Archer");
        rows.push_back(name);
        auto* pressed = new CDetailListItem(this);
        pressed->SetTitle(QT_TRANSLATE_NOOP("BaseUI", "Pressed"));
        pressed->SetValue("030 1234 567");
        rows.push_back(pressed);

        auto* ring = new CComboBoxListItem(this);
        ring->SetTitle(QT_TRANSLATE_NOOP("BaseUI", "Ring Tone"));
        // The values are stored as std::string inside the QVariant, and SetItemData below is given
        // the same type to choose "Ring1.wav".
        ring->AddValue(QT_TRANSLATE_NOOP("BaseUI", "Default"), QVariant::fromValue(std::string("Default")));
        ring->AddValue(Sim_RingToneName(QStringLiteral("Ring1.wav")), QVariant::fromValue(std::string("Ring1.wav")));
        ring->AddValue(Sim_RingToneName(QStringLiteral("Ring2.wav")), QVariant::fromValue(std::string("Ring2.wav")));
        ring->SetItemData(std::string("Ring1.wav"), 0);
        // The ring tones' file names are data; "Default" is the phone's own text.
        for (int i = 1; i < ring->GetComboBox()->count(); ++i)
            ring->GetComboBox()->setItemData(i, true, VireoStyle::DATA_TEXT_ROLE);
        // Titles a longer language needs room for: the value moves right with the title.
        ring->SetTitleWidth(kLongTitleWidth);
        rows.push_back(ring);
        auto* only = new CComboBoxListItem(this);
        only->SetTitle(QT_TRANSLATE_NOOP("BaseUI", "Group"));
        only->AddValue(QT_TRANSLATE_NOOP("BaseUI", "Friends"), 1);
        only->CheckOnlyShowText(true);
        rows.push_back(only);

        auto* edit = new CEditListItem(this);
        edit->SetTitle(QT_TRANSLATE_NOOP("BaseUI", "Mobile"));
        edit->SetValue("0170 555 0101");
        edit->SetInputInfo(EDIT_TYPE_NUMBER, "123,abc,ABC", "123");
        rows.push_back(edit);
        // This edit and the focused one are entered because they are given input modes by
        // SetInputInfo. The read-only edit and the one laid out by the list get none and stay out.
        m_vecEdits.push_back(edit->GetLineEdit());
        m_pFocused = new CEditListItem(this);
        m_pFocused->SetTitle(QT_TRANSLATE_NOOP("BaseUI", "Focused"));
        m_pFocused->SetValue("Alice");
        m_pFocused->SetInputInfo(EDIT_TYPE_NAME, "Abc,abc,ABC,123", "Abc");
        rows.push_back(m_pFocused);
        m_vecEdits.push_back(m_pFocused->GetLineEdit());
        auto* readOnly = new CEditListItem(this);
        readOnly->SetTitle(QT_TRANSLATE_NOOP("BaseUI", "Read-only"));
        // Sample values go in translated: an edit shows its text as it is.
        readOnly->SetValue(GetLanguageHelper()->TranslateText(QT_TRANSLATE_NOOP("BaseUI", "Cannot change")));
        readOnly->SetReadOnly(true);
        readOnly->SetTitleWidth(kLongTitleWidth);
        rows.push_back(readOnly);
        auto* byList = new CEditListItem(this);
        byList->SetTitle(QT_TRANSLATE_NOOP("BaseUI", "By list"));
        byList->SetValue(
            GetLanguageHelper()->TranslateText(QT_TRANSLATE_NOOP("BaseUI", "laid out by the list, title 140")));
        byList->SetLayout(true);
        byList->SetTitleWidth(140);
        rows.push_back(byList);
        // Eight rows of 47 make 376 pixels, which fits the 379 of the dialog area.
        for (CListItem* row : rows)
            row->setFixedHeight(47);
        // Counted from 0: the ring tone row is selected and the row titled "Pressed" is held down.
        Start(rows, 2, 1);
        // The page is still being constructed and not yet shown, so the focus is set from the
        // event loop afterwards. With the row as the timer's context, the call is dropped if the
        // row is deleted first.
        QTimer::singleShot(0, m_pFocused, [edit = m_pFocused]() { edit->SetEditFocus(); });
    }

private:
    CEditListItem* m_pFocused = nullptr;
};

// A sample contact's name (data, never looked up) with the state its row shows, in the
// language shown.
QString state(const char* pattern, const char* name)
{
    // The pattern is translated before the name goes in, because the pattern is the key: "%1
    // (selected)" is looked up, then "Alice Archer" put in its place. The other way round each
    // name would need a translation of its own.
    return GetLanguageHelper()->TranslateText(pattern).arg(QString::fromUtf8(name));
}

// Nine rows at six a page: indexes 0 to 5 fill the first page, and the two icon menu rows and the
// plain contact row come on the second.
class CInfoRowsPage : public CRowGalleryPage
{
public:
    explicit CInfoRowsPage(QWidget* parent) : CRowGalleryPage(parent, 6)
    {
        std::vector<CListItem*> rows;
        auto* info = new CSimpleInfoListItem(this);
        // QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves the literal
        // unchanged, so the row is given the key. The contact titles below are translated before
        // they are handed over.
        info->SetTitle(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Simple info row")));
        info->SetInfo(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "An icon, a bold title and a smaller line")));
        info->SetIcon(THEME_COMMON "menu/Status.png");
        rows.push_back(info);

        auto* contact = new CContactBaseItem(this);
        contact->SetTitle(state(QT_TRANSLATE_NOOP("BaseUI", "%1 (selected)"), "Alice Archer"));
        contact->SetInfo(QStringLiteral("030 1234 567"));
        contact->SetDetail(true);
        rows.push_back(contact);
        auto* pressed = new CContactBaseItem(this);
        pressed->SetTitle(state(QT_TRANSLATE_NOOP("BaseUI", "%1 (pressed)"), "Bob Baker"));
        pressed->SetInfo(QStringLiteral("0170 555 0101"));
        pressed->SetIcon("/config/contacts/photo/none.png"); // not there: the default photo
        pressed->SetDetail(true);
        rows.push_back(pressed);
        auto* edit = new CContactBaseItem(this);
        edit->SetTitle(state(QT_TRANSLATE_NOOP("BaseUI", "%1 (edit mode)"), "Carol Clark"));
        edit->SetInfo(QStringLiteral("089 765 4321"));
        edit->SetEdit(true);
        rows.push_back(edit);
        auto* checked = new CContactBaseItem(this);
        checked->SetTitle(state(QT_TRANSLATE_NOOP("BaseUI", "%1 (checked)"), "Dave Dunn"));
        checked->SetInfo(QStringLiteral("040 111 2222"));
        checked->SetEdit(true);
        checked->SetChecked(true, false);
        rows.push_back(checked);
        auto* menu = new CMenuListItem(this);
        menu->SetMenu(QStringLiteral(QT_TRANSLATE_NOOP("BaseUI", "Menu row")));
        rows.push_back(menu);
        // Page 2.
        auto* iconMenu = new CIconMenuListItem(this);
        iconMenu->SetMenu(QStringLiteral("Icon menu row"));
        iconMenu->SetIconPath(THEME_COMMON "menu/Directory.png");
        rows.push_back(iconMenu);
        auto* noIcon = new CIconMenuListItem(this);
        noIcon->SetMenu(QStringLiteral("Icon menu row, icon missing"));
        noIcon->SetIconPath(THEME_COMMON "menu/none.png");
        rows.push_back(noIcon);
        auto* bare = new CContactBaseItem(this);
        bare->SetTitle(QStringLiteral("Contact without detail button"));
        bare->SetInfo(QStringLiteral("no number"));
        rows.push_back(bare);
        // The indexes must match the titles given above: row 1 is the contact marked "(selected)",
        // row 2 the one marked "(pressed)". Adding a row before them means moving both numbers.
        Start(rows, 1, 2);
    }
};

// Constructing these static objects enters the pages under their names when the program starts.
// The lambda runs only when a page is asked for, and the page made then belongs to the parent
// passed in.
static GalleryRegistrar s_regDetail("detailrows",
                                    "Detail rows: read-only values, combo boxes and edits in their states",
                                    [](QWidget* parent) -> QWidget* { return new CDetailRowsPage(parent); });
static GalleryRegistrar s_regInfo("inforows", "Info, contact and menu rows in their states, six a page",
                                  [](QWidget* parent) -> QWidget* { return new CInfoRowsPage(parent); });
}
