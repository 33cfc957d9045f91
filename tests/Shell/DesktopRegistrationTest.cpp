// The desktop entry and the shared-mime-info type installed with the program must name the same
// type, so that project files open with the designer.

#include "Support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

const std::string kResources = std::string(VELUNOR_SOURCE_DIR) + "/Resource/";

} // namespace

TEST(DesktopRegistrationTest, TheDesktopEntryOpensTheProjectType)
{
    const std::string mime = ReadFileBytes(kResources + "velunor-mime.xml");
    const std::string desktop = ReadFileBytes(kResources + "velunor.desktop");
    ASSERT_FALSE(mime.empty());
    ASSERT_FALSE(desktop.empty());

    const std::string type = "application/x-zorvane-theme";
    EXPECT_NE(mime.find("<mime-type type=\"" + type + "\">"), std::string::npos);
    EXPECT_NE(mime.find("<glob pattern=\"*.kvproj\"/>"), std::string::npos);
    EXPECT_NE(desktop.find("\nMimeType=" + type + ";\n"), std::string::npos);
    EXPECT_NE(desktop.find("\nExec=velunor %f\n"), std::string::npos);
    EXPECT_EQ(desktop.rfind("[Desktop Entry]\n", 0), 0u);
}

TEST(DesktopRegistrationTest, TheRulesAreOnesTheDesktopToolsAccept)
{
    const std::string mime = ReadFileBytes(kResources + "velunor-mime.xml");
    const std::string desktop = ReadFileBytes(kResources + "velunor.desktop");

    // Every root-element rule names its namespace (an empty one for the project files), or the
    // MIME database refuses the whole type.
    std::size_t rules = 0;
    for (std::size_t at = mime.find("<root-XML"); at != std::string::npos; at = mime.find("<root-XML", at + 1)) {
        const std::string rule = mime.substr(at, mime.find("/>", at) - at);
        EXPECT_NE(rule.find("namespaceURI=\""), std::string::npos) << rule;
        EXPECT_NE(rule.find("localName=\""), std::string::npos) << rule;
        ++rules;
    }
    EXPECT_EQ(rules, 2u);

    // One main category, so that the program shows once in the desktop's menu.
    const std::size_t line = desktop.find("\nCategories=");
    ASSERT_NE(line, std::string::npos);
    const std::string categories = desktop.substr(line + 12, desktop.find('\n', line + 1) - line - 12) + ";";
    constexpr const char* kMainCategories[] = {"AudioVideo", "Audio",    "Video",   "Development", "Education",
                                               "Game",       "Graphics", "Network", "Office",      "Science",
                                               "Settings",   "System",   "Utility"};
    int main = 0;
    for (const char* category : kMainCategories)
        main += categories.find(std::string(category) + ";") == 0 ||
                categories.find(";" + std::string(category) + ";") != std::string::npos;
    EXPECT_EQ(main, 1) << categories;
}
