#include "Data/ThemeCommon.h"
#include "Export/ThemePackage.h"
#include "Support/TempFolder.h"
#include "Support/ZipContent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

using ::testing::ElementsAre;

// Local time is UTC for the life of the object.
class CScopedUtc {
public:
    CScopedUtc()
    {
        if (const char* tz = std::getenv("TZ"))
            m_old = tz, m_hadOld = true;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    ~CScopedUtc()
    {
        if (m_hadOld)
            setenv("TZ", m_old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string m_old;
    bool m_hadOld = false;
};

TEST(ThemePackageTest, ExportRecordHasItsLinesWithCrLf)
{
    CScopedUtc utc;
    const std::string version = CThemeCommon::GetProgramVersion(true);
    EXPECT_EQ(EulaText({0, 86399, 951782400, 1, false}), "Program Version : " + version +
                                                             "\r\n"
                                                             "Export start time : 1970-01-01 / 00:00:00\r\n"
                                                             "Export end time : 1970-01-01 / 23:59:59\r\n"
                                                             "License agreement time : 2000-02-29 / 00:00:00\r\n");
    EXPECT_EQ(EulaText({0, 0, 0, 1700000000, true}).substr(EulaText({0, 0, 0, 0, false}).size()),
              "Zorvane Apps Registration agreement time : 2023-11-14 / 22:13:20\r\n");
}

TEST(ThemePackageTest, ThemeFileLayoutAndTarget)
{
    TempFolder folder;
    ThemePackageContent content;
    content.files["ZorvaneThemePallatix3.xml"] = "<x/>";
    content.files["B.qmg"] = "b";
    content.files["A.swf"] = "a";
    content.files["Z.qmg"] = "old";
    content.files["Z.qmg"] = "z";
    content.folders["IdleRsrc"] = {{"z.png", "z"}, {"a.png", std::string("\0a", 2)}};
    content.folders["Empty"] = {};
    const auto target = folder / "new/sub/Theme.qhx";
    std::filesystem::path trailing = target;
    trailing += "/";
    ASSERT_TRUE(ZipThemePackage(trailing, content, "eula"));
    const auto entries = ReadZipEntries(target);
    EXPECT_THAT(ZipEntryNames(entries),
                ElementsAre("A.swf", "B.qmg", "Empty/", "IdleRsrc/", "Z.qmg", "ZorvaneThemePallatix3.xml",
                            "IdleRsrc/a.png", "IdleRsrc/z.png", "EULA.txt"));
    const std::vector<int> methods = {0, 0, 0, 0, 0, 0, 8, 8, 8};
    const std::vector<std::string> bytes = {"a", "b", "", "", "z", "<x/>", std::string("\0a", 2), "z", "eula"};
    ASSERT_EQ(entries.size(), methods.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].name.back() != '/') {
            EXPECT_EQ(entries[i].method, methods[i]) << entries[i].name;
        }
        EXPECT_EQ(entries[i].bytes, bytes[i]) << entries[i].name;
    }

    // An existing theme file is replaced, never appended to.
    ASSERT_TRUE(ZipThemePackage(target, content, "second"));
    EXPECT_EQ(ReadZipEntries(target).size(), 9u);
    EXPECT_EQ(ReadZipEntries(target).back().bytes, "second");

    EXPECT_FALSE(ZipThemePackage(folder / "..", content, "x"));
}

} // namespace
