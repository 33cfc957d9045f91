#pragma once

// What the property pane shows, as text a test can compare.

#include "Platform/PropertyRows.h"

#include <functional>
#include <string>
#include <vector>

// Every row of the pane as "path=value", in order.
inline std::vector<std::string> ShownRows(const CPropertyRows& rows)
{
    std::vector<std::string> shown;
    const std::function<void(const CPropertyRow&, const std::string&)> walk = [&](const CPropertyRow& row,
                                                                                  const std::string& parent) {
        const std::string path = parent + "/" + row.Name().toStdString();
        shown.push_back(path + "=" + row.Value().toStdString());
        for (int i = 0; i < row.SubRowCount(); ++i)
            walk(*row.SubRow(i), path);
    };
    for (int i = 0; i < rows.RowCount(); ++i)
        walk(*rows.Row(i), {});
    return shown;
}
