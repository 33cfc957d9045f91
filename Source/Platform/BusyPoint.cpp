#include "Platform/BusyPoint.h"

#include <utility>

namespace {

std::function<void()>& Handler()
{
    static std::function<void()> handler;
    return handler;
}

} // namespace

void BusyPoint()
{
    if (Handler())
        Handler()();
}

void SetBusyPointHandler(std::function<void()> handler)
{
    Handler() = std::move(handler);
}
