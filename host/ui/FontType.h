#pragma once
// Font types of the text labels; the colour table of the library maps each to a colour and a palette role.
enum FONT_TYPE {
    FONT_TYPE_0 = 0,
    FONT_TYPE_1,
    FONT_TYPE_2,
    FONT_TYPE_3,
    FONT_TYPE_4,
    FONT_TYPE_5,
    FONT_TYPE_6,
    FONT_TYPE_7,
    FONT_TYPE_8,
    FONT_TYPE_9,
    FONT_TYPE_10,
    FONT_TYPE_MAX
};
