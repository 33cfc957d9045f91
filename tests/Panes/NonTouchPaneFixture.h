#pragma once

// A feature-phone project bound to a headless property pane: small records made here, a
// "ThemeData" folder of its own, a host that records what the pane asks of the view, and a
// scripted prompter. Edits go through the rows as the grid's would.

#include "Data/NonTouchProjectRecord.h"
#include "Data/NonTouchThemeRecord.h"
#include "Model/ProjectModel.h"
#include "Panes/PropertyPane.h"
#include "Panes/PropertyPaneFakes.h"
#include "Platform/FixedField.h"
#include "Platform/Prompter.h"
#include "Platform/PropertyRows.h"
#include "Support/TempFolder.h"

#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// An animation of count frames, each at 0,0 without an image.
void MakeAnimation(AnimObjectHeader& header, int count);

// A row of a page typed into and the one field of the theme it must write.
struct PageFieldCase {
    int code;
    std::initializer_list<QString> path;
    const char* typed;
    FieldRef field;
    const char* stored;
};

class NonTouchPaneTest : public ::testing::Test {
protected:
    NonTouchPaneTest();
    ~NonTouchPaneTest() override;

    // The page of code, built through the pane as the view asks for it.
    void Show(int code);
    // The row at path (names from the top level down); fails the test when there is none.
    CPropertyRow& Row(std::initializer_list<QString> path);
    // The user's edit of the row at path; the edit is expected to be taken.
    void Edit(std::initializer_list<QString> path, const QString& value);
    // How often the pane told the view that a frame count changed.
    int FramesSelected();
    // The top-level rows' names in order.
    std::vector<QString> TopLevelNames() const;
    // The theme as it is now with field put back to what it held in before: equal to before when
    // an edit wrote nothing but that field.
    NonTouchThemeRecord ThemeWithFieldPutBack(const NonTouchThemeRecord& before, FieldRef field) const;
    // A PNG of that size in the folder; its full path.
    std::filesystem::path WritePng(const std::filesystem::path& folder, const std::string& name, int width,
                                   int height) const;

    std::unique_ptr<NonTouchThemeRecord> m_theme = std::make_unique<NonTouchThemeRecord>();
    std::unique_ptr<NonTouchProjectRecord> m_project = std::make_unique<NonTouchProjectRecord>();
    TempFolder m_themeData;
    TempFolder m_elsewhere;
    CPropertyRows m_rows;
    CRecordingPaneHost m_host;
    CProjectModel m_model;
    CPropertyPane m_pane {m_rows, m_host};
    CScriptedPrompter m_prompter;
    CScopedPrompter m_scopedPrompter {m_prompter};
};
