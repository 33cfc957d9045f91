#include "Data/ProjectFilePair.h"

#include "Data/DataFolderNames.h"
#include "Data/DeviceThemeXml.h"
#include "Data/ThemeProjectXml.h"
#include "Platform/AtomicFileSet.h"
#include "Platform/StoredPath.h"

#include <vector>

bool SaveProjectFilePair(CThemeProjectXml& projectXml, CDeviceThemeXml& themeXml,
                         const std::filesystem::path& projectFolder, std::string_view projectFile,
                         const std::function<bool()>& save, ProjectSaveFailure* failure)
{
    if (failure)
        *failure = {};
    if (IsLinkedFolder(projectFolder / DataFolderNames::kThemeData))
        return false;
    std::vector<FileReplacement> files;
    themeXml.CollectSavesInto(&files);
    projectXml.CollectSavesInto(&files);
    const bool collected = save();
    themeXml.CollectSavesInto(nullptr);
    projectXml.CollectSavesInto(nullptr);
    FileWriteError error = FileWriteError::None;
    std::filesystem::path failedFile;
    if (!collected || !ReplaceFilesTogether(projectFolder, projectFile, files, &error, &failedFile)) {
        if (failure)
            *failure = {error, failedFile.filename().string()};
        return false;
    }
    return themeXml.ReloadLoadedFile() && projectXml.ReloadLoadedFile();
}
