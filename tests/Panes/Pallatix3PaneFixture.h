#pragma once

// A property pane bound to a small Pallatix 3.0 project, with the Pallatix 3.0 pages registered,
// a host that plays the strip's fit check (it copies the chosen file into ThemeData, or declines)
// and a scripted prompter. The records start zero-filled; each test fills what it reads.

#include "Data/OpenProjectRecords.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Model/ProjectModel.h"
#include "Panes/Pallatix3Pages.h"
#include "Panes/PropertyPane.h"
#include "Panes/PropertyPaneFakes.h"
#include "Platform/Prompter.h"
#include "Support/TempFolder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

class CSlotFittingHost : public CRecordingPaneHost {
public:
    std::string FitImageToSlot(SlotFit fit, const std::filesystem::path& folder, const std::string& name,
                               PixelSize imageSize, PixelSize iconSize) override
    {
        static constexpr const char* kFits[] = {"pallatix3", "pallatix4", "icon"};
        Calls().push_back("fit " + std::string(kFits[static_cast<int>(fit)]) + " " + name + " " +
                          std::to_string(imageSize.width) + "x" + std::to_string(imageSize.height) + " icon " +
                          std::to_string(iconSize.width) + "x" + std::to_string(iconSize.height));
        if (!m_bAccept)
            return {};
        if (!m_strStoredName.empty())
            return m_strStoredName;
        std::filesystem::copy_file(folder / name, m_themeData / name,
                                   std::filesystem::copy_options::overwrite_existing);
        return name;
    }
    void ApplyDefaultSkin() override { Calls().emplace_back("default skin"); }
    void ApplyProjectSkin() override { Calls().emplace_back("project skin"); }

    std::filesystem::path m_themeData;
    bool m_bAccept = true;
    std::string m_strStoredName; // what the strip answers instead of the copied name
};

class Pallatix3PaneTest : public ::testing::Test {
protected:
    Pallatix3PaneTest()
    {
        m_pane.AddPageTable(PROJECT_FEATURE_TOUCH, Pallatix3Page);
        m_pane.AddPageTable(PROJECT_ORMO_1X, Pallatix3Page);
        m_rows.SetChangedHandler([this](CPropertyRow& row) { m_pane.OnPropertyChanged(row); });
        std::filesystem::create_directories(ThemeData());
        std::filesystem::create_directories(m_folder / "chosen");
        m_host.m_themeData = ThemeData();
        m_theme->Lcd.width.Assign("480");
        m_theme->Lcd.height.Assign("800");
        m_project->TargetInfo.MainmenuInfo.MainmenuNum.Assign("9");
    }

    std::filesystem::path ThemeData() const { return m_folder / "ThemeData"; }

    // Family 1 is a KEL3 handset, family 2 a KEL1 one.
    void Bind(ProjectType type, const char* model = "QZ-M1000")
    {
        m_project->TargetInfo.Platform.Assign(type == PROJECT_FEATURE_TOUCH ? "KEL3" : "KEL1");
        m_project->TargetInfo.TargetName.Assign(model);
        m_host.m_nLastMainMenuItem = type == PROJECT_FEATURE_TOUCH && std::string(model) != kTamblo ? 34 : 33;
        OpenProjectRecords project;
        project.type = type;
        project.imageFolder = ThemeData();
        project.pPallatix3Theme = m_theme.get();
        project.pPallatix3Project = m_project.get();
        (void)m_model.Bind(project, {});
        m_pane.BindProject(m_model);
    }

    // A PNG of that size outside the project, as the file chooser returns it.
    std::string ChosenImage(const std::string& name, int width, int height) const
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        const std::filesystem::path path = m_folder / "chosen" / name;
        EXPECT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
        return path.string();
    }

    std::vector<std::string> TopLevelNames() const
    {
        std::vector<std::string> names;
        for (int n = 0; n < m_rows.RowCount(); ++n)
            names.push_back(m_rows.Row(n)->Name().toStdString());
        return names;
    }

    static constexpr const char* kTamblo = "QZ-M7781(Tamblo)";

    TempFolder m_folder;
    CScriptedPrompter m_prompter;
    CScopedPrompter m_scopedPrompter {m_prompter};
    CPropertyRows m_rows;
    CSlotFittingHost m_host;
    CProjectModel m_model;
    CPropertyPane m_pane {m_rows, m_host};
    std::unique_ptr<Pallatix3ThemeRecord> m_theme = std::make_unique<Pallatix3ThemeRecord>();
    std::unique_ptr<Pallatix3ProjectRecord> m_project = std::make_unique<Pallatix3ProjectRecord>();
};
