#include "Platform/ResourceText.h"

#include "Platform/StringTable.h"

QString ResourceText(int id)
{
    return ToQString(ResourceString(id));
}
