#include "Screens/Windows/EmulatorKeys.h"

#include "Screens/VirtualKeys.h"

#include <QKeyEvent>

namespace {

struct KeyRow {
    int qtKey;
    int virtualKey;
};

constexpr KeyRow kKeys[] = {
    {Qt::Key_Backspace, kKeyBackspace}, {Qt::Key_Return, kKeyEnter}, {Qt::Key_Enter, kKeyEnter},
    {Qt::Key_Escape, kKeyEscape},       {Qt::Key_Left, kKeyLeft},    {Qt::Key_Up, kKeyUp},
    {Qt::Key_Right, kKeyRight},         {Qt::Key_Down, kKeyDown},
};

} // namespace

int EmulatorVirtualKey(const QKeyEvent& event)
{
    const int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return kKeyNumpad0 + (key - Qt::Key_0);
    for (const KeyRow& row : kKeys) {
        if (row.qtKey == key)
            return row.virtualKey;
    }
    return -1;
}
