#include "Platform/PropertyClamps.h"

#include <string_view>

namespace {

struct SLimitsRow {
    std::u16string_view name;
    SPropertyLimits limits;
};

constexpr SLimitsRow kLimits[] = {
    {u"PosX", {-1000, 1000}},   {u"PosY", {-1000, 1000}}, {u"Width", {0, 1000}},    {u"Height", {0, 1000}},
    {u"Brightness", {-20, 20}}, {u"Opacity", {0, 100}},   {u"Duration", {0, 5000}}, {u"Frame", {1, 255}},
};

} // namespace

std::optional<SPropertyLimits> PropertyLimitsOf(const QString& name)
{
    for (const SLimitsRow& row : kLimits) {
        if (QStringView(row.name.data(), static_cast<qsizetype>(row.name.size())) == name)
            return row.limits;
    }
    return std::nullopt;
}

SClampedNumber ClampToLimits(int value, SPropertyLimits limits)
{
    if (value < limits.minimum)
        return {limits.minimum, true};
    if (value > limits.maximum)
        return {limits.maximum, true};
    return {value, false};
}
