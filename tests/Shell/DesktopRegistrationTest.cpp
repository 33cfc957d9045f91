// The desktop entry and the shared-mime-info type installed with the program must name the same
// type, so that project files open with the designer.

#include <gtest/gtest.h>

#include "Support/TempFolder.h"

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
