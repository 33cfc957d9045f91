#include "ExportFixture.h"

#include "Data/MainMenuLayout.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ThemeCommon.h"
#include "Platform/StringTable.h"

#include <algorithm>

void CRecordingSink::PostProgress(const std::string& line)
{
    const std::lock_guard<std::mutex> guard(m_lock);
    lines.push_back(line);
}

void CRecordingSink::EnableOk()
{
    ++okEnabled;
}

void CRecordingSink::Notify(const std::string& text)
{
    const std::lock_guard<std::mutex> guard(m_lock);
    messages.push_back(text);
}

bool CRecordingSink::EndsInFail() const
{
    return !lines.empty() && lines.back().find("Fail!!") != std::string::npos;
}

std::filesystem::path DataFolder()
{
    return VELUNOR_DATA_FOLDER;
}

std::vector<std::string> AllShowcases()
{
    std::vector<std::string> showcases;
    const std::filesystem::path root = DataFolder() / "Showcase";
    for (const auto& family : std::filesystem::directory_iterator(root))
        for (const auto& size : std::filesystem::directory_iterator(family.path()))
            for (const auto& name : std::filesystem::directory_iterator(size.path()))
                showcases.push_back(std::filesystem::relative(name.path(), root).string());
    std::sort(showcases.begin(), showcases.end());
    return showcases;
}

std::vector<std::string> FolderListing(const std::filesystem::path& root)
{
    std::vector<std::string> listing;
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        listing.push_back(std::filesystem::relative(it->path(), root).string());
    std::sort(listing.begin(), listing.end());
    return listing;
}

CShowcaseProject::CShowcaseProject(const std::string& showcase)
{
    const std::filesystem::path source = DataFolder() / "Showcase" / showcase;
    m_projectFolder = m_folder / "Project";
    std::error_code ec;
    std::filesystem::copy(source, m_projectFolder, std::filesystem::copy_options::recursive, ec);
    if (ec)
        return;
    std::string projectFile;
    for (const auto& entry : std::filesystem::directory_iterator(m_projectFolder))
        if (entry.path().extension() == ".kvtpl")
            projectFile = entry.path().filename().string();
    m_projectXml.SetBaseFolder(m_projectFolder);
    if (!m_projectXml.DetectProjectType(projectFile, m_nFamily) || !m_projectXml.Create(m_nFamily) ||
        !m_projectXml.Load(projectFile))
        return;
    m_themeXml.SetBaseFolder(ThemeData());
    if (!m_themeXml.Create(m_nFamily))
        return;
    const MainMenuLayout* layout = nullptr;
    if (m_nFamily == PROJECT_ORMO_2X) {
        // The layout comes from the LCD, which the file itself gives: read it once without.
        if (!m_themeXml.Load("theme.xml"))
            return;
        const SizeRecord& lcd = m_themeXml.Pallatix4Record()->Lcd;
        layout = MainMenuLayoutOfScreenClass(CThemeCommon::GetScreenClass(int(LeadingDecimal(lcd.width.Text())),
                                                                          int(LeadingDecimal(lcd.height.Text()))));
        m_themeXml.Free();
        if (!m_themeXml.Create(m_nFamily))
            return;
    }
    m_bOpen = m_themeXml.Load("theme.xml", layout);
}

bool CShowcaseProject::SaveTheme()
{
    switch (m_nFamily) {
    case PROJECT_NONTOUCH:
        return m_themeXml.Save(*m_themeXml.NonTouchRecord(), "theme.xml");
    case PROJECT_ORMO_2X:
        return m_themeXml.Save(*m_themeXml.Pallatix4Record(), "theme.xml");
    case PROJECT_FEATURE_TOUCH:
    case PROJECT_ORMO_1X:
        break;
    }
    return m_themeXml.Save(*m_themeXml.Pallatix3Record(), "theme.xml");
}

ExportContext CShowcaseProject::Context(const std::string& stem)
{
    ExportContext context;
    context.family = m_nFamily;
    context.nonTouchProject = m_projectXml.NonTouchRecord();
    context.pallatix3Project = m_projectXml.Pallatix3Record();
    context.pallatix4Project = m_projectXml.Pallatix4Record();
    const SizeRecord* lcd = nullptr;
    if (m_themeXml.Pallatix3Record())
        lcd = &m_themeXml.Pallatix3Record()->Lcd;
    if (m_themeXml.Pallatix4Record())
        lcd = &m_themeXml.Pallatix4Record()->Lcd;
    if (lcd) {
        context.lcdWidth = int(LeadingDecimal(lcd->width.Text()));
        context.lcdHeight = int(LeadingDecimal(lcd->height.Text()));
    }
    context.projectFolder = m_projectFolder;
    context.themeFilePath = OutputFolder() / (stem + ".qhx");
    context.appFilePath = OutputFolder() / (stem + ".zip");
    context.resourcesPath = DataFolder() / "Resources";
    context.lastMainMenuItem = 33;
    context.mainMenuLayout =
        MainMenuLayoutOfScreenClass(CThemeCommon::GetScreenClass(context.lcdWidth, context.lcdHeight));
    context.termsConsentTime = 1000;
    context.storeConsentTime = 2000;
    return context;
}

std::vector<ExportStep> PlanShowcaseExport(CShowcaseProject& project, const ExportContext& context)
{
    CDeviceThemeXml& theme = project.ThemeXml();
    switch (project.Family()) {
    case PROJECT_NONTOUCH:
        return PlanNonTouchExport(*theme.NonTouchRecord(), *context.nonTouchProject);
    case PROJECT_FEATURE_TOUCH:
    case PROJECT_ORMO_1X:
        return PlanPallatix3Export(*theme.Pallatix3Record(), *context.pallatix3Project, context.lastMainMenuItem);
    case PROJECT_ORMO_2X:
        break;
    }
    return PlanPallatix4Export(*theme.Pallatix4Record(), *context.pallatix4Project,
                               CThemeCommon::GetScreenClass(context.lcdWidth, context.lcdHeight));
}
