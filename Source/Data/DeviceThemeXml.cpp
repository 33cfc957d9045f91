#include "Data/DeviceThemeXml.h"

#include "Platform/StoredPath.h"

namespace {

template <typename Record>
void Adopt(std::unique_ptr<Record>& owned, const Record& record)
{
    if (&record != owned.get())
        *owned = record;
}

} // namespace

bool CDeviceThemeXml::FullPath(const std::filesystem::path& folder, std::string_view name,
                               std::filesystem::path& path) const
{
    // Names come from project and theme files: one that would leave the folder is refused.
    const auto resolved = ResolveStoredName(folder, name);
    if (!resolved)
        return false;
    path = *resolved;
    // The path is kept in a record field: one that would not fit is refused, not cut.
    return path.native().size() < PathField::Width;
}

bool CDeviceThemeXml::Create(ProjectType projectType)
{
    m_nFamily = projectType;
    if (!IsValidProjectType(projectType))
        return false;
    m_context.document.Clear();
    switch (projectType) {
    case PROJECT_NONTOUCH:
        m_pNonTouchRecord = std::make_unique<NonTouchThemeRecord>();
        break;
    case PROJECT_FEATURE_TOUCH:
    case PROJECT_ORMO_1X:
        m_pPallatix3Record = std::make_unique<Pallatix3ThemeRecord>();
        break;
    case PROJECT_ORMO_2X:
        m_pPallatix4Record = std::make_unique<Pallatix4ThemeRecord>();
        break;
    }
    return true;
}

bool CDeviceThemeXml::Load(std::string_view name, const MainMenuLayout* mainMenuLayout)
{
    if (!IsValidProjectType(m_nFamily))
        return false;
    std::filesystem::path path;
    const bool fits = FullPath(m_strBaseFolder, name, path);
    m_szLoadedPath.Assign(fits ? path.string() : std::string());
    if (!fits || !LoadDocument(path)) {
        Free();
        return false;
    }

    bool read = false;
    switch (m_nFamily) {
    case PROJECT_NONTOUCH:
        if ((read = m_pNonTouchRecord != nullptr))
            ReadNonTouchTheme(*m_pNonTouchRecord);
        break;
    case PROJECT_FEATURE_TOUCH:
        if ((read = m_pPallatix3Record != nullptr))
            ReadFeatureTouchTheme(*m_pPallatix3Record);
        break;
    case PROJECT_ORMO_1X:
        if ((read = m_pPallatix3Record != nullptr))
            ReadOrmo1Theme(*m_pPallatix3Record);
        break;
    case PROJECT_ORMO_2X:
        if ((read = m_pPallatix4Record != nullptr))
            ReadOrmo2Theme(*m_pPallatix4Record, mainMenuLayout);
        break;
    }
    m_bLoaded = m_bLoaded || read;
    return read;
}

bool CDeviceThemeXml::LoadDocument(const std::filesystem::path& path)
{
    m_LoadResult = LoadXmlDocument(m_context.document, path);
    return m_LoadResult.Ok();
}

bool CDeviceThemeXml::SaveDocument(std::string_view name)
{
    std::filesystem::path path;
    m_lastWriteError = FileWriteError::None;
    if (!FullPath(m_strBaseFolder, name, path))
        return false;
    if (m_pPendingWrites) {
        m_pPendingWrites->push_back({path, m_context.document.ToText(), SymbolicLink::Replace});
        return true;
    }
    // Saved by the document itself, which keeps the reason of a failure for the message.
    if (!m_context.document.Save(path, &m_lastWriteError))
        return false;
    return ReloadLoadedFile();
}

bool CDeviceThemeXml::ReloadLoadedFile()
{
    // The object goes on with the file it loaded, also after a save under another name.
    return LoadDocument(m_szLoadedPath.Str());
}

bool CDeviceThemeXml::Save(const NonTouchThemeRecord& record, std::string_view name)
{
    if (m_nFamily != PROJECT_NONTOUCH || !m_pNonTouchRecord || m_context.document.Empty())
        return false;
    Adopt(m_pNonTouchRecord, record);
    WriteNonTouchTheme(*m_pNonTouchRecord);
    return SaveDocument(name);
}

bool CDeviceThemeXml::Save(const Pallatix3ThemeRecord& record, std::string_view name)
{
    if (!IsPallatix3Family(m_nFamily) || !m_pPallatix3Record || m_context.document.Empty())
        return false;
    Adopt(m_pPallatix3Record, record);
    if (m_nFamily == PROJECT_FEATURE_TOUCH)
        WriteFeatureTouchTheme(*m_pPallatix3Record);
    else
        WriteOrmo1Theme(*m_pPallatix3Record);
    return SaveDocument(name);
}

bool CDeviceThemeXml::Save(const Pallatix4ThemeRecord& record, std::string_view name)
{
    if (m_nFamily != PROJECT_ORMO_2X || !m_pPallatix4Record || m_context.document.Empty())
        return false;
    Adopt(m_pPallatix4Record, record);
    WriteOrmo2Theme(*m_pPallatix4Record);
    return SaveDocument(name);
}

bool CDeviceThemeXml::SaveForExport(const Pallatix4ThemeRecord& record, std::string_view name)
{
    if (m_nFamily != PROJECT_ORMO_2X || !m_pPallatix4Record || m_context.document.Empty())
        return false;
    Adopt(m_pPallatix4Record, record);
    WriteOrmo2ThemeForExport(*m_pPallatix4Record);
    return SaveDocument(name);
}

void CDeviceThemeXml::Free()
{
    m_pNonTouchRecord.reset();
    m_pPallatix3Record.reset();
    m_pPallatix4Record.reset();
}

bool CDeviceThemeXml::CreateManifest(ProjectType projectType)
{
    m_nFamily = projectType;
    if (projectType != PROJECT_ORMO_1X && projectType != PROJECT_ORMO_2X)
        return false;
    m_context.document.Clear();
    m_pManifest = std::make_unique<ManifestRecord>();
    return true;
}

bool CDeviceThemeXml::LoadManifest(const std::filesystem::path& folder, std::string_view name)
{
    if (m_nFamily != PROJECT_ORMO_1X && m_nFamily != PROJECT_ORMO_2X)
        return false;
    std::filesystem::path path;
    const bool fits = FullPath(folder, name, path);
    m_szLoadedPath.Assign(fits ? path.string() : std::string());
    if (!fits || !m_pManifest || !LoadDocument(path)) {
        FreeManifest();
        return false;
    }
    if (m_nFamily == PROJECT_ORMO_2X)
        ReadNodeText(m_context.document, "/Manifest/AppType", m_pManifest->AppType);
    ReadNodeText(m_context.document, "/Manifest/DeviceProfile/APIVersion", m_pManifest->APIVersion);
    m_bLoaded = true;
    return true;
}
