#pragma once
// Constants shared by every source file of the library, set when the library loads.
#include "ConfigParser.h"
#include "ThemePictures.h"

#include <QColor>
#include <QPoint>
#include <QRect>

// Screen rectangles: left, top, right and bottom, inclusive.
inline const QRect RECT_MAIN_WND(QPoint(0, 0), QPoint(799, 479));
inline const QRect RECT_IDLE(QPoint(160, 43), QPoint(639, 389));
inline const QRect RECT_DSSKEY(QPoint(0, 43), QPoint(799, 389));
inline const QRect RECT_MENU(QPoint(0, 57), QPoint(799, 400));
inline const QRect RECT_DIRECTORY(QPoint(4, 53), QPoint(795, 388));
inline const QRect RECT_DIR_GROUP(QPoint(0, 0), QPoint(254, 335));
inline const QRect RECT_DIR_SEARCH_TITLE(QPoint(0, 0), QPoint(254, 335));
inline const QRect RECT_DIR_CONTACT(QPoint(256, 1), QPoint(790, 334));
inline const QRect RECT_DIR_CONTACT_DETAIL(QPoint(251, 0), QPoint(664, 331));
inline const QRect RECT_MESSAGE(QPoint(0, 53), QPoint(799, 415));
inline const QRect RECT_ZERO(QPoint(4, 57), QPoint(795, 392));
inline const QRect RECT_TALK_FRAME(QPoint(0, 0), QPoint(799, 389));
inline const QRect RECT_TALK_PAGE(QPoint(105, 39), QPoint(374, 226));
inline const QRect RECT_XML_BROWSER_DIALOG(QPoint(156, 49), QPoint(641, 401));
inline const QRect RECT_XMLBrowser(QPoint(4, 4), QPoint(481, 348));
inline const QRect RECT_SETTING(QPoint(4, 57), QPoint(795, 392));
inline const QRect RECT_VOLUMEBAR(QPoint(278, 350), QPoint(521, 383));
inline const QRect RECT_HOTDESK(QPoint(135, 70), QPoint(734, 479));

// Marker colour: a field with this background gets no themed picture.
inline const QColor WidgetTransparentColor(1, 2, 3, 4);
inline const QColor DeactivateBackGroundColor(0, 0, 0, 60);

// The list-box grid follows the telephone model (type 23 has a 4 by 3 grid).
inline const int LIST_BOX_DEFAULT_X = CommonAPI_GetPhoneType() == 23 ? 4 : 5;
inline const int LIST_BOX_DEFAULT_Y = CommonAPI_GetPhoneType() == 23 ? 3 : 1;
inline const int LIST_BOX_ITEM_TOTAL = LIST_BOX_DEFAULT_X * LIST_BOX_DEFAULT_Y;

inline const QColor MENU_SELECT_COLOR(Qt::white);
inline const QColor MENU_UNSELECT_COLOR(Qt::black);

// Theme roots.
