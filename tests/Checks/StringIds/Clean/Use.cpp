#include "Platform/StringIds.h"
inline constexpr int kSkinFirstId = kStringFirst;
QString Text(int id)
{
    return ResourceText(id);
}
void Show(int offset)
{
    ResourceString(kStringFirst);
    ResourceString(kSkinFirstId + offset);
    Text(kStringSecond);
}
