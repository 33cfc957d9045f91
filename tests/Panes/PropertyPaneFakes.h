#pragma once

// A recording host for the property pane's tests: every call the pane makes of the view, the strip
// and the main frame becomes one line of Calls().

#include "Panes/PropertyPaneHost.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class CRecordingPaneHost : public IPropertyPaneHost {
public:
    void SelectByPropertyName(std::string_view text, int kind) override
    {
        m_calls.push_back("select " + std::string(text) + " " + std::to_string(kind));
    }
    bool Edit(std::string_view stepName, const std::function<bool()>& change) override
    {
        const bool recorded = change();
        if (recorded)
            m_calls.push_back("undo " + std::string(stepName));
        return recorded;
    }
    void PropertyApplied() override { m_calls.emplace_back("applied"); }
    void FrameSelected() override { m_calls.emplace_back("frames"); }
    void SaveMainMenuPageImages() override { m_calls.emplace_back("page images"); }
    void ShowStripNonTouchElement(int menuItem, int code) override
    {
        m_calls.push_back("strip " + std::to_string(menuItem) + " " + std::to_string(code));
    }
    void InvalidateStrip() override { m_calls.emplace_back("invalidate strip"); }
    int LastMainMenuItem() const override { return m_nLastMainMenuItem; }
    int LastFixedMenuItem() const override { return m_nLastFixedMenuItem; }
    bool IsMainMenuScene() const override { return m_bMainMenuScene; }
    int ScreenDpi() const override { return 96; }
    int PlatformIndex() const override { return m_nPlatformIndex; }
    std::filesystem::path ResourcesFolder() const override { return m_resources; }
    std::vector<int> DockMenuItems() const override { return m_dockMenuItems; }
    std::vector<int> PageMenuItems() const override { return m_pageMenuItems; }
    void SelectTreeElementSilently(int code) override { m_calls.push_back("tree " + std::to_string(code)); }

    std::vector<std::string>& Calls() { return m_calls; }

    int m_nLastMainMenuItem = 34;
    int m_nLastFixedMenuItem = 3;
    bool m_bMainMenuScene = true;
    int m_nPlatformIndex = 4;
    std::filesystem::path m_resources;
    std::vector<int> m_dockMenuItems;
    std::vector<int> m_pageMenuItems;

private:
    std::vector<std::string> m_calls;
};
