#include "Data/ThemeElementCode.h"

// Codes by name, 0 and -1, numbers that are no codes, and codes in comments (code == 23) pass.
int Good(int code, int screenClass, int nKind)
{
    if (code < 0 || nKind == -1)
        return -1;
    if (code == Pallatix3Code::Images || IsPallatixMainmenuCode(code))
        return code >> 6;
    switch (code) {
    case NonTouchCode::Title:
        return 0;
    default:
        break;
    }
    switch (screenClass) {
    case 3:
        return 1;
    default:
        return code << 2;
    }
}
