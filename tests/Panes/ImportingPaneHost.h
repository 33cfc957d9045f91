#pragma once

// The strip's fit check as far as the touch families' pages need it, and the images those tests
// choose.

#include "Panes/PropertyPaneFakes.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// The chosen file is copied into m_themeData under its own name, which the slot then holds.
class CImportingHost : public CRecordingPaneHost {
public:
    std::string FitImageToSlot(SlotFit, const std::filesystem::path& folder, const std::string& name, PixelSize,
                               PixelSize) override
    {
        std::filesystem::copy_file(folder / name, m_themeData / name,
                                   std::filesystem::copy_options::overwrite_existing);
        return name;
    }
    std::filesystem::path m_themeData;
};

// A PNG of that size and format filled with fill, written to folder; its full path.
inline std::filesystem::path WriteFilledPng(const std::filesystem::path& folder, const std::string& name, int width,
                                            int height, QImage::Format format, Qt::GlobalColor fill)
{
    QImage image(width, height, format);
    image.fill(fill);
    const std::filesystem::path path = folder / name;
    EXPECT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
    return path;
}
