#pragma once

// The strip's import for the edit tests: Data's import into a "ThemeData" folder that the test
// names, replacing on a clash. It can be told to cancel, and records the names it was given.
// Slot fits import the file unchanged.

#include "Data/ThemeCommon.h"
#include "Panes/StripImageImport.h"

#include <QImage>

#include <filesystem>
#include <string>
#include <vector>

class CStripImportFake : public IStripImageImport {
public:
    explicit CStripImportFake(std::filesystem::path themeData) : m_themeData(std::move(themeData)) { }

    const std::filesystem::path& ThemeDataFolder() const override { return m_themeData; }

    SImportedImage ImportImageFile(std::string_view fileName, const std::filesystem::path& sourcePath) override
    {
        names.emplace_back(fileName);
        if (cancel)
            return {ImageImportResult::Cancelled, {}};
        NonTouchImageRecord record;
        const ImageImportResult result = CThemeCommon::ImportImageFile(fileName, sourcePath, record, m_themeData,
                                                                       [] { return ImageImportClash::Replace; });
        return {result, result == ImageImportResult::Imported ? record.src.Str() : std::string()};
    }

    SImportedImage FitImageToSlot(std::string_view fileName, const std::filesystem::path& sourceFolder, int,
                                  int) override
    {
        return ImportImageFile(fileName, sourceFolder / std::string(fileName));
    }

    bool cancel = false;
    std::vector<std::string> names;

private:
    std::filesystem::path m_themeData;
};

// A transparent image of width x height saved at path in the format of its extension.
inline std::filesystem::path WriteTestImage(const std::filesystem::path& path, int width, int height)
{
    std::filesystem::create_directories(path.parent_path());
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.save(QString::fromStdString(path.string()));
    return path;
}
