#pragma once

// A headless property pane bound to a zero-filled feature-phone theme and project, showing the
// style pages through the pane's own page road, with the prompts answered from a script.

#include "Data/NonTouchProjectRecord.h"
#include "Data/NonTouchThemeRecord.h"
#include "Data/OpenProjectRecords.h"
#include "Model/ProjectModel.h"
#include "Panes/NonTouchStylePages.h"
#include "Panes/PropertyPane.h"
#include "Panes/PropertyPaneFakes.h"
#include "Platform/Prompter.h"
#include "Platform/PropertyRows.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

class NonTouchStyleFixture : public ::testing::Test {
protected:
    NonTouchStyleFixture()
    {
        m_theme = std::make_unique<NonTouchThemeRecord>();
        m_project = std::make_unique<NonTouchProjectRecord>();
        OpenProjectRecords project;
        project.type = PROJECT_NONTOUCH;
        project.pNonTouchTheme = m_theme.get();
        project.pNonTouchProject = m_project.get();
        (void)m_model.Bind(project, {});
        m_pane.BindProject(m_model);
        m_pane.AddPageTable(PROJECT_NONTOUCH, NonTouchStylePage);
        m_rows.SetChangedHandler([this](CPropertyRow& row) { m_pane.OnPropertyChanged(row); });
    }

    // The row named by path from the top level down; nullptr when there is none.
    CPropertyRow* RowAt(const QStringList& path) const
    {
        CPropertyRow* row = nullptr;
        for (const QString& name : path) {
            CPropertyRow* next = nullptr;
            const int count = row ? row->SubRowCount() : m_rows.RowCount();
            for (int n = 0; n < count && next == nullptr; ++n) {
                CPropertyRow* candidate = row ? row->SubRow(n) : m_rows.Row(n);
                if (candidate->Name() == name)
                    next = candidate;
            }
            if (next == nullptr)
                return nullptr;
            row = next;
        }
        return row;
    }

    CRecordingPaneHost m_host;
    CPropertyRows m_rows;
    CProjectModel m_model;
    CPropertyPane m_pane {m_rows, m_host};
    std::unique_ptr<NonTouchThemeRecord> m_theme;
    std::unique_ptr<NonTouchProjectRecord> m_project;
    CScriptedPrompter m_prompter;
    CScopedPrompter m_scopedPrompter {m_prompter};
};
