#include "Project/ProjectName.h"

#include "Data/DataFolderNames.h"
#include "Data/NonTouchProjectRecord.h"
#include "Data/NonTouchThemeRecord.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ThemeCommon.h"
#include "Platform/Prompter.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"
#include "Project/ProjectFolders.h"

bool CheckProjectName(const std::string& name)
{
    std::string mended = name;
    // IsFileNameValid tells the user what it removed.
    if (!CThemeCommon::IsFileNameValid(mended))
        return false;
    if (!IsBareName(name)) {
        Prompt(ResourceString(kStringIllegalFileName), PromptButtons::Ok, PromptIcon::Warning);
        return false;
    }
    return true;
}

std::string ProjectFileName(const std::string& name)
{
    return name + std::string(DataFolderNames::kProjectExtension);
}

void AssignProjectName(const OpenProjectRecords& records, std::string_view name)
{
    if (records.pNonTouchProject)
        records.pNonTouchProject->ProjectInfo.Name.Assign(name);
    if (records.pNonTouchTheme)
        records.pNonTouchTheme->Name.Assign(name);
    if (records.pPallatix3Project)
        records.pPallatix3Project->ProjectInfo.Name.Assign(name);
    if (records.pPallatix3Theme)
        records.pPallatix3Theme->Name.Assign(name);
    if (records.pPallatix4Project)
        records.pPallatix4Project->ProjectInfo.Name.Assign(name);
    if (records.pPallatix4Theme)
        records.pPallatix4Theme->Name.Assign(name);
}
