#pragma once
// Host helpers that give tables the phone's look.
class QTableWidget;

namespace QTableWidgetUtility {
// bTransparent: no background of its own (table and viewport), so the screen behind shows.
void SetTabWdtTransparent(QTableWidget* pTable, bool bTransparent);
// The phone's table: no headers, no frame, no editing, no scroll bars, fixed row heights;
// bShowGrid draws the grid lines between cells.
void SetTabWgtNormalProperty(QTableWidget* pTable, bool bShowGrid);
}
