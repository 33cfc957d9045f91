#include "Data/ProjectFilePair.h"

#include "Data/DataFolderNames.h"
#include "Data/DeviceThemeXml.h"
#include "Data/ThemeProjectXml.h"
#include "Platform/AtomicFileSet.h"
#include "Platform/StoredPath.h"

#include <vector>

namespace {

// The documents' Saves only collect what they would write while save runs; the files are then
// replaced as one set named after the project file, and the documents load them again.
template <class... Documents>
bool SaveCollected(const std::filesystem::path& projectFolder, std::string_view projectFile,
                   const std::function<bool()>& save, ProjectSaveFailure* failure, Documents&... documents)
{
    std::vector<FileReplacement> files;
    (documents.CollectSavesInto(&files), ...);
    const bool collected = save();
    (documents.CollectSavesInto(nullptr), ...);
    FileWriteError error = FileWriteError::None;
    std::filesystem::path failedFile;
    if (!collected || !ReplaceFilesTogether(projectFolder, projectFile, files, &error, &failedFile)) {
        if (failure)
            *failure = {error, failedFile.filename().string()};
        return false;
    }
    return (documents.ReloadLoadedFile() && ...);
}

} // namespace

bool SaveProjectFileAlone(CThemeProjectXml& projectXml, const std::filesystem::path& projectFolder,
                          std::string_view projectFile, const std::function<bool()>& save)
{
    return SaveCollected(projectFolder, projectFile, save, nullptr, projectXml);
}

bool SaveProjectFilePair(CThemeProjectXml& projectXml, CDeviceThemeXml& themeXml,
                         const std::filesystem::path& projectFolder, std::string_view projectFile,
                         const std::function<bool()>& save, ProjectSaveFailure* failure)
{
    if (failure)
        *failure = {};
    if (IsLinkedFolder(projectFolder / DataFolderNames::kThemeData))
        return false;
    return SaveCollected(projectFolder, projectFile, save, failure, themeXml, projectXml);
}
