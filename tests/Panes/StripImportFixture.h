#pragma once

// The set-up of the strip's edit tests: a "ThemeData" folder of the test's own with the strip's
// import into it, and a scripted prompter.

#include "Panes/StripImportFake.h"
#include "Platform/Prompter.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

class StripImportTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path themeData = folder / "ThemeData";
    CStripImportFake import {themeData};
    CScriptedPrompter prompter;
    CScopedPrompter scoped {prompter};
};
