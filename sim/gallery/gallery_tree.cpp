// Gallery page "tree": the contact directory's groups as a tree list (groups, sub-groups and
// their members), seven rows a page with the page control. OK or a tap opens and closes a group;
// Up and Down move without opening anything.
#include "BaseUI/BaseUIDefine.h"
#include "ThemePictures.h"
#include "BaseUI/TreeList.h"
#include "sim/gallery/DirectoryTree.h"
#include "sim/gallery/Gallery.h"
#include "ContactDirectory.h"
#include "LanguageHelper.h"

#include <QWidget>

namespace {
class CGalleryTreePage : public QWidget
{
public:
    explicit CGalleryTreePage(QWidget* parent) : QWidget(parent)
    {
        setGeometry(parent ? parent->rect() : QRect(0, 0, 800, 379));
        m_pList = new CTreeList(this);
        m_pList->setObjectName(QStringLiteral("DirectoryTree"));
        m_pList->setGeometry(rect().adjusted(4, 4, -4, -4));
        m_pList->SetMaxPageItemCount(7);
        m_pList->SetGridLine(true, true);
        m_pList->SetContentPos(16, 16);
        m_pList->SetItemClickBG(ThemePicture::LIST_ITEM_CLICK_BG);
        m_pList->SetItemSelectBG(ThemePicture::SETTING_LIST_SELECT_TOP, ThemePicture::SETTING_LIST_SELECT_MIDDLE,
                                 ThemePicture::SETTING_LIST_SELECT_BOTTOM);
        m_pList->SetLinePosY(1);
        m_pList->SetLineHeight(1);
        m_pList->SetItemSpace(1);
        m_pList->SetLineImage(ThemePicture::LIST_RIGHT_LINE);
        CContactDirectory& directory = CContactDirectory::GetInstance();
        m_source.Load(directory.Groups(), [&directory](const QString& group) {
            std::vector<CDirectoryTreeSource::Member> members;
            for (const ContactRecord& c : directory.ListGroup(group))
                members.push_back({c.strName, c.strOfficeNumber.isEmpty() ? c.strMobileNumber : c.strOfficeNumber});
            return members;
        });
        m_pList->SetNote(GetLanguageHelper()->TranslateText(QT_TRANSLATE_NOOP("BaseUI", "No groups")));
        m_source.SetFrameList(m_pList);
        m_pList->setFocusPolicy(Qt::StrongFocus);
        m_pList->RefreshData(0);
        setFocusProxy(m_pList);
    }
    ~CGalleryTreePage() override
    {
        // The list goes with this widget after the source: detach first.
        m_source.SetFrameList(nullptr);
    }

private:
    CDirectoryTreeSource m_source;
    CTreeList* m_pList = nullptr;
};

GalleryRegistrar s_reg("tree", "Directory groups as a tree",
                       [](QWidget* parent) -> QWidget* { return new CGalleryTreePage(parent); });
}
