#include "Data/ThemeElementCode.h"

int Bad(int nCode)
{
    switch (nCode) {
    case Pallatix4Code::Contacts:
        return 1;
    case 12:
        return 2;
    default:
        return 0;
    }
}
