#include "Platform/XmlLayer.h"
#include "Resource/StringTable.inc"
