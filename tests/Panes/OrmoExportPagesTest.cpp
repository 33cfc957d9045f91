#include "Data/OpenProjectRecords.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Model/ProjectModel.h"
#include "Panes/ImportingPaneHost.h"
#include "Panes/Ormo1ExportPages.h"
#include "Panes/OrmoExportPages.h"
#include "Panes/PropertyPane.h"
#include "Panes/PropertyPaneFakes.h"
#include "Platform/Prompter.h"
#include "Support/TempFolder.h"

#include <QImage>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The import that also records each fit check asked for.
class CFitRecordingHost : public CImportingHost {
public:
    std::string FitImageToSlot(SlotFit fit, const fs::path& folder, const std::string& name, PixelSize imageSize,
                               PixelSize slotSize) override
    {
        Calls().push_back("fit " + std::to_string(static_cast<int>(fit)) + " " + name);
        return CImportingHost::FitImageToSlot(fit, folder, name, imageSize, slotSize);
    }
};

class OrmoExportPagesTest : public ::testing::Test {
protected:
    OrmoExportPagesTest()
    {
        m_host.m_themeData = m_project / "ThemeData";
        fs::create_directories(m_host.m_themeData);
    }

    void Bind(ProjectType family, const char* width, const char* height)
    {
        OpenProjectRecords project;
        project.type = family;
        project.imageFolder = m_host.m_themeData;
        project.projectFile = "/projects/Theme/Theme.kvproj";
        project.pPallatix3Project = &m_pallatix3Project;
        project.pPallatix3Theme = &m_pallatix3Theme;
        project.pPallatix4Project = &m_pallatix4Project;
        project.pPallatix4Theme = &m_pallatix4Theme;
        for (SizeRecord* lcd : {&m_pallatix3Theme.Lcd, &m_pallatix4Theme.Lcd}) {
            lcd->width.Assign(width);
            lcd->height.Assign(height);
        }
        (void)m_model.Bind(project, {});
        m_pane.BindProject(m_model);
    }

    fs::path Manifest(const std::string& apiVersion, const std::string& appType)
    {
        return m_chosen.Write("manifest.xml", "<Manifest><AppType>" + appType +
                                                  "</AppType><DeviceProfile><APIVersion>" + apiVersion +
                                                  "</APIVersion></DeviceProfile></Manifest>");
    }

    fs::path Image(const std::string& name, int width, int height)
    {
        return WriteFilledPng(m_chosen.Path(), name, width, height, QImage::Format_ARGB32, Qt::transparent);
    }

    TempFolder m_project;
    TempFolder m_chosen;
    CScriptedPrompter m_prompter;
    CScopedPrompter m_scopedPrompter {m_prompter};
    CPropertyRows m_rows;
    CFitRecordingHost m_host;
    CProjectModel m_model;
    CPropertyPane m_pane {m_rows, m_host};
    Pallatix3ProjectRecord m_pallatix3Project;
    Pallatix3ThemeRecord m_pallatix3Theme;
    Pallatix4ProjectRecord m_pallatix4Project;
    Pallatix4ThemeRecord m_pallatix4Theme;
};

SPropertyPage Ormo1ManifestPage()
{
    return {BuildOrmoManifestPage, ApplyOrmo1Export};
}

SPropertyPage Ormo2ManifestPage()
{
    return {BuildPallatix4ManifestPage, ApplyOrmo2Export};
}

} // namespace

TEST_F(OrmoExportPagesTest, TheManifestChooserStartsAmongTheTemplatesOfTheHandset)
{
    m_host.m_resources = "/data/Resources";
    struct Case {
        ProjectType family;
        const char* platform;
        const char* width;
        const char* height;
        const char* folder;
    };
    const Case cases[] = {
        {PROJECT_ORMO_2X, "KEL4", "320", "480", "/data/Resources/Manifest/KEL4/320x480"},
        {PROJECT_ORMO_1X, "KEL2", "240", "400", "/data/Resources/Manifest/KEL2/240x400"},
        {PROJECT_ORMO_1X, "KEL1", "480", "800", "/data/Resources/Manifest/KEL1/480x800"},
        // No template for the screen: the templates' top folder, where the author sees the others.
        {PROJECT_ORMO_1X, "KEL1", "240", "320", "/data/Resources/Manifest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        m_pallatix3Project.TargetInfo.Platform.Assign(c.platform);
        m_pallatix4Project.TargetInfo.Platform.Assign(c.platform);
        m_pallatix4Project.ORMOExportInfo.manifest.Assign("manifest.xml");
        Bind(c.family, c.width, c.height);
        (c.family == PROJECT_ORMO_1X ? Ormo1ManifestPage() : Ormo2ManifestPage()).build(m_pane);
        const CPropertyRow* file = m_rows.Row(0)->SubRow(0);
        EXPECT_EQ(file->FileFolder().toStdString(), c.folder);
    }
    // The other file rows start in the project's folder, with the stored name proposed.
    CPropertyRow other(PropertyKind::File, QStringLiteral("Image File"), QStringLiteral("Idle.png"));
    EXPECT_EQ(m_rows.FileChooserStart(other).toStdString(), "/projects/Theme/Idle.png");
}

TEST_F(OrmoExportPagesTest, AManifestIsKeptOnlyWhenItPassesItsChecks)
{
    struct Case {
        ProjectType family;
        const char* width;
        const char* height;
        const char* apiVersion;
        const char* appType;
        const char* stored;  // the record's manifest afterwards
        const char* message; // the warning, or empty
    };
    const std::string screen = "Export for the ormo application supports only 480x800 and 240x400 resolution.";
    const std::string api =
        "Your Manifest file is invalid.\nThis file is not sync with your theme type.\nPlease modify "
        "your ormo API Version according to your theme type on the ormo Developers site and "
        "then download it again.";
    const std::string type = "Your Manifest file is invalid.\nThis file is not sync with your theme type.\nPlease "
                             "modify your Application Type according to your theme type on the ormo Developers site "
                             "and then download it again.";
    const Case cases[] = {
        {PROJECT_ORMO_1X, "480", "800", "1.1", "", "manifest.xml", ""},
        {PROJECT_ORMO_1X, "480", "800", "2.0", "Theme", "", api.c_str()},
        {PROJECT_ORMO_1X, "320", "480", "1.1", "", "", screen.c_str()},
        {PROJECT_ORMO_2X, "320", "480", "2.0", "Theme", "manifest.xml", ""},
        {PROJECT_ORMO_2X, "240", "400", "2.0", "Widget", "", type.c_str()},
        {PROJECT_ORMO_2X, "480", "800", "1.2", "Theme", "", api.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(ToInt(c.family)) + " " + c.width + "x" + c.height + " " + c.apiVersion + " " +
                     c.appType);
        m_prompter.Reset();
        fs::remove(m_host.m_themeData / "manifest.xml");
        PathField& manifest = c.family == PROJECT_ORMO_1X ? m_pallatix3Project.ORMOExportInfo.manifest
                                                          : m_pallatix4Project.ORMOExportInfo.manifest;
        manifest.Assign("old.xml");
        Bind(c.family, c.width, c.height);
        const SPropertyPage page = c.family == PROJECT_ORMO_1X ? Ormo1ManifestPage() : Ormo2ManifestPage();
        page.build(m_pane);
        ASSERT_EQ(m_rows.RowCount(), 1);
        EXPECT_EQ(m_rows.Current(), m_rows.Row(0));
        EXPECT_EQ(m_rows.Find({QStringLiteral("Manifest"), QStringLiteral("Manifest File")})->Value(),
                  QStringLiteral("old.xml"));

        CPropertyRow& row = *m_rows.Find({QStringLiteral("Manifest"), QStringLiteral("Manifest File")});
        m_rows.SetValue(row, QString::fromStdString(Manifest(c.apiVersion, c.appType).string()));
        page.apply(m_pane, row);
        EXPECT_EQ(manifest.Str(), c.stored);
        EXPECT_EQ(row.Value().toStdString(), c.stored);
        EXPECT_EQ(fs::exists(m_host.m_themeData / "manifest.xml"), std::string(c.stored) == "manifest.xml");
        ASSERT_EQ(m_prompter.AskedPrompts().size(), std::string(c.message).empty() ? 0u : 1u);
        if (!std::string(c.message).empty()) {
            EXPECT_EQ(m_prompter.Texts()[0], c.message);
            EXPECT_EQ(m_prompter.AskedPrompts()[0].icon, PromptIcon::Warning);
        }
    }
}

TEST_F(OrmoExportPagesTest, AManifestThatCannotBeParsedIsEmptiedWithItsParseError)
{
    Bind(PROJECT_ORMO_2X, "480", "800");
    m_pallatix4Project.ORMOExportInfo.manifest.Assign("old.xml");
    BuildPallatix4ManifestPage(m_pane);
    CPropertyRow& row = *m_rows.Find({QStringLiteral("Manifest File")});
    m_rows.SetValue(row, QString::fromStdString(m_chosen.Write("broken.xml", "<Manifest>").string()));
    ApplyOrmo2Export(m_pane, row);
    EXPECT_TRUE(m_pallatix4Project.ORMOExportInfo.manifest.Empty());
    EXPECT_TRUE(row.Value().isEmpty());
    ASSERT_FALSE(m_prompter.AskedPrompts().empty());
    EXPECT_EQ(m_prompter.AskedPrompts().back().icon, PromptIcon::Error);

    // A value that was not chosen through the chooser changes nothing.
    m_pallatix4Project.ORMOExportInfo.manifest.Assign("kept.xml");
    m_rows.SetValue(row, QStringLiteral("typed.xml"));
    ApplyOrmo2Export(m_pane, row);
    EXPECT_EQ(m_pallatix4Project.ORMOExportInfo.manifest.Str(), "kept.xml");
}

TEST_F(OrmoExportPagesTest, TheExportImagesAreCheckedBeforeTheyReachTheirSlots)
{
    struct Case {
        const char* width;
        const char* height;
        const char* group;
        int imageWidth, imageHeight;
        const char* stored;
        const char* size;
        const char* message;
    };
    const Case cases[] = {
        {"480", "800", "Launch Image", 480, 800, "launch.png", "480, 800", ""},
        {"480", "800", "Launch Image", 480, 799, "", "  0,   0",
         "Launch Image for the ormo application with 480x800 resolution is only allowed the size at 480x800 pixels."},
        {"240", "400", "Mainmenu Icon", 50, 47, "launch.png", " 50,  47", ""},
        {"240", "320", "Mainmenu Icon", 50, 47, "", "  0,   0",
         "Export for the ormo application supports only 480x800 and 240x400 resolution."},
        {"320", "480", "Mainmenu Icon", 7, 9, "launch.png", "  7,   9", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.group) + " " + c.width + "x" + c.height);
        m_prompter.Reset();
        m_host.Calls().clear();
        Bind(PROJECT_ORMO_1X, c.width, c.height);
        ImageSlotRecord& slot = std::string(c.group) == "Launch Image" ? m_pallatix3Project.ORMOExportInfo.LaunchImage
                                                                       : m_pallatix3Project.ORMOExportInfo.MainmenuIcon;
        slot.src.Assign("old.png");
        slot.width.Assign("1");
        BuildOrmoExportImagesPage(m_pane);
        ASSERT_EQ(m_rows.RowCount(), 2);
        EXPECT_EQ(m_rows.Current()->Name(), QStringLiteral("Mainmenu Icon"));

        CPropertyRow& row = *m_rows.Find({QString::fromUtf8(c.group), QStringLiteral("Image File")});
        m_rows.SetValue(row, QString::fromStdString(Image("launch.png", c.imageWidth, c.imageHeight).string()));
        ApplyOrmo1Export(m_pane, row);
        EXPECT_EQ(slot.src.Str(), c.stored);
        EXPECT_EQ(row.Value().toStdString(), c.stored);
        EXPECT_EQ(row.Parent()->SubRow(1)->Value().toStdString(), c.size);
        const bool refused = !std::string(c.message).empty();
        EXPECT_EQ(slot.width.Str(), refused ? "" : std::to_string(c.imageWidth));
        EXPECT_EQ(m_host.Calls().size(), refused ? 0u : 1u);
        ASSERT_EQ(m_prompter.AskedPrompts().size(), refused ? 1u : 0u);
        if (refused) {
            EXPECT_EQ(m_prompter.Texts()[0], c.message);
        }
    }
}
