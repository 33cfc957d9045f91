#include "Data/ThemeProjectXml.h"

#include "Platform/StoredPath.h"

namespace {

// Platform codes and the project types they give; the code is looked for under the root of
// its family only.
struct PlatformRow {
    const char* path;
    const char* code;
    ProjectType projectType;
};

constexpr PlatformRow kPlatforms[] = {
    {"/ThemeProject/TargetInfo/Platform", "TOV1", PROJECT_NONTOUCH},
    {"/ThemeProject/TargetInfo/Platform", "WUN1", PROJECT_NONTOUCH},
    {"/ThemeProject/TargetInfo/Platform", "RIQ1", PROJECT_NONTOUCH},
    {"/ThemeProject/TargetInfo/Platform", "ZEB1", PROJECT_NONTOUCH},
    {"/ThemeProject/TargetInfo/Platform", "ZEB2", PROJECT_NONTOUCH},
    {"/ThemePallatix3Project/TargetInfo/Platform", "KEL3", PROJECT_FEATURE_TOUCH},
    {"/ThemePallatix3Project/TargetInfo/Platform", "KEL1", PROJECT_ORMO_1X},
    {"/ThemePallatix3Project/TargetInfo/Platform", "KEL2", PROJECT_ORMO_1X},
    {"/ThemePallatix3Project/TargetInfo/Platform", "KEL4", PROJECT_ORMO_2X},
};

template <typename Record>
void Adopt(std::unique_ptr<Record>& owned, const Record& record)
{
    if (&record != owned.get())
        *owned = record;
}

} // namespace

bool CThemeProjectXml::FullPath(std::string_view name, std::filesystem::path& path) const
{
    // Names come from the workflow and from other files: one that would leave the folder is
    // refused.
    const auto resolved = ResolveStoredName(m_strBaseFolder, name);
    if (!resolved)
        return false;
    path = *resolved;
    // The path is kept in a record field: one that would not fit is refused, not cut.
    return path.native().size() < PathField::Width;
}

bool CThemeProjectXml::Create(::ProjectType projectType)
{
    if (!IsValidProjectType(projectType))
        return false;
    m_nProjectType = projectType;
    m_context.document.Clear();
    switch (projectType) {
    case PROJECT_NONTOUCH:
        m_pNonTouch = std::make_unique<NonTouchProjectRecord>();
        break;
    case PROJECT_FEATURE_TOUCH:
    case PROJECT_ORMO_1X:
        m_pPallatix3 = std::make_unique<Pallatix3ProjectRecord>();
        break;
    case PROJECT_ORMO_2X:
        m_pPallatix4 = std::make_unique<Pallatix4ProjectRecord>();
        break;
    }
    return true;
}

bool CThemeProjectXml::Load(std::string_view name)
{
    std::filesystem::path path;
    if (!FullPath(name, path) || !LoadDocument(path)) {
        Free();
        return false;
    }
    m_szPath.Assign(path.string());

    switch (m_nProjectType) {
    case PROJECT_NONTOUCH:
        if (m_pNonTouch)
            ReadNonTouchProject(*m_pNonTouch);
        m_bLoaded = m_pNonTouch != nullptr;
        break;
    case PROJECT_FEATURE_TOUCH:
    case PROJECT_ORMO_1X:
        if (m_pPallatix3)
            ReadPallatix3Project(*m_pPallatix3);
        m_bLoaded = m_pPallatix3 != nullptr;
        break;
    case PROJECT_ORMO_2X:
        if (m_pPallatix4)
            ReadPallatix4Project(*m_pPallatix4);
        m_bLoaded = m_pPallatix4 != nullptr;
        break;
    }
    // The theme file is opened by this name: one that would leave the project folder is not kept.
    for (ProjectInfoRecord* info :
         {m_pNonTouch ? &m_pNonTouch->ProjectInfo : nullptr, m_pPallatix3 ? &m_pPallatix3->ProjectInfo : nullptr,
          m_pPallatix4 ? &m_pPallatix4->ProjectInfo : nullptr}) {
        if (info && !IsSafeStoredName(info->FileName.Text()))
            info->FileName.Clear();
    }
    return m_bLoaded;
}

bool CThemeProjectXml::LoadDocument(const std::filesystem::path& path)
{
    m_LoadResult = LoadXmlDocument(m_context.document, path);
    return m_LoadResult.Ok();
}

bool CThemeProjectXml::SaveDocument(std::string_view name)
{
    std::filesystem::path path;
    m_lastWriteError = FileWriteError::None;
    if (!FullPath(name, path))
        return false;
    // The user opened the project by this name: when it is a link, the file it leads to is the
    // project, and a file with other names keeps them.
    if (m_pPendingWrites) {
        m_pPendingWrites->push_back({path, m_context.document.ToText(), SymbolicLink::WriteThrough});
        return true;
    }
    // Saved by the document itself, which keeps the reason of a failure for the message.
    if (!m_context.document.Save(path, &m_lastWriteError, SymbolicLink::WriteThrough))
        return false;
    return ReloadLoadedFile();
}

bool CThemeProjectXml::ReloadLoadedFile()
{
    // The object goes on with the file it loaded, also after a save under another name.
    return LoadDocument(m_szPath.Str());
}

bool CThemeProjectXml::Save(const NonTouchProjectRecord& record, std::string_view name)
{
    if (m_nProjectType != PROJECT_NONTOUCH || !m_pNonTouch || m_context.document.Empty())
        return false;
    Adopt(m_pNonTouch, record);
    WriteNonTouchProject(*m_pNonTouch);
    return SaveDocument(name);
}

bool CThemeProjectXml::Save(const Pallatix3ProjectRecord& record, std::string_view name)
{
    if (!IsPallatix3Family(m_nProjectType) || !m_pPallatix3 || m_context.document.Empty())
        return false;
    Adopt(m_pPallatix3, record);
    WritePallatix3Project(*m_pPallatix3);
    return SaveDocument(name);
}

bool CThemeProjectXml::Save(const Pallatix4ProjectRecord& record, std::string_view name)
{
    if (m_nProjectType != PROJECT_ORMO_2X || !m_pPallatix4 || m_context.document.Empty())
        return false;
    Adopt(m_pPallatix4, record);
    WritePallatix4Project(*m_pPallatix4);
    return SaveDocument(name);
}

void CThemeProjectXml::Free()
{
    m_pNonTouch.reset();
    m_pPallatix3.reset();
    m_pPallatix4.reset();
}

bool CThemeProjectXml::DetectProjectType(std::string_view name, ::ProjectType& projectType)
{
    std::filesystem::path path;
    if (!FullPath(name, path) || !LoadDocument(path))
        return false;
    NameField code;
    for (const auto& row : kPlatforms) {
        code.Clear();
        ReadNodeText(m_context.document, row.path, code);
        if (EqualsNoCase(code.Text(), row.code)) {
            projectType = row.projectType;
            return true;
        }
    }
    return false;
}
