#pragma once
// The directory's groups as a tree for phone-sim: groups, their sub-groups (paths separated by
// "/") and their members, shown by a tree list seven rows a page. Rows paint the expand mark, an
// icon and the name indented by level; a member row also shows its office number.
#include "BaseUI/TreeItem.h"
#include "BaseUI/TreeListDelegate.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class CTreeList;

class CDirectoryTreeNode : public CTreeDataNode
{
public:
    CDirectoryTreeNode(int nId, int nParentId, bool bGroup, const QString& strName, int nLevel)
        : CTreeDataNode(nId, nParentId, false), m_bGroup(bGroup), m_strName(strName), m_nLevel(nLevel)
    {
    }
    bool m_bGroup;
    QString m_strName;
    QString m_strNumber;
    int m_nLevel;
    int m_nMembers = 0;
};

class CDirectoryTreeRow : public CTreeItem
{
    Q_OBJECT
public:
    static const int LEVEL_INDENT = 24;
    explicit CDirectoryTreeRow(QWidget* parent = nullptr);
    // What the row shows; also its accessible name: the name, for a group "(open)" or "(closed)".
    void SetNode(const CDirectoryTreeNode* pNode);
    QString GetName() const { return m_strName; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    QString m_strName;
    QString m_strNumber;
    bool m_bGroup = false;
};

class CDirectoryTreeSource : public CTreeListDelegate
{
public:
    struct Member {
        QString strName;
        QString strNumber;
    };
    using ListGroupFn = std::function<std::vector<Member>(const QString& strGroup)>;

    // Group paths in sorted order and a way to list the members of one group. Group names are
    // shown translated; the groups come first in the ids, their members after them.
    void Load(const QStringList& groups, const ListGroupFn& listGroup);
    void InitTreeData() override {}
    void LoadTreeData(int nCount, int nDataIndex) override;

private:
    CTreeList* List() const;
    std::vector<QPointer<CDirectoryTreeRow>> m_vecRows; // reused from page to page, children of the list
};
