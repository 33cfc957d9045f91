#include "Data/ThemeElementCode.h"

int Bad(int slotElement)
{
    return slotElement == Pallatix3Code::RssiIcon || slotElement != 18;
}
