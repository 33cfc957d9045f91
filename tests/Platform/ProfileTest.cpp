#include "Platform/Profile.h"
#include "Platform/ScopedProfile.h"

#include <gtest/gtest.h>

TEST(ProfileTest, MissingKeysGiveTheirDefaults)
{
    ScopedProfile scoped;
    CProfile profile;
    EXPECT_EQ(profile.ProgramPath(), "");
    EXPECT_EQ(profile.DataBasePath(), "");
    EXPECT_EQ(profile.StoredVersion(), "");
    EXPECT_EQ(profile.ApplicationLook(), 0);
    EXPECT_EQ(profile.CreateIntro(), 0);
    EXPECT_EQ(profile.ShowIntro(), 0);
    EXPECT_EQ(profile.AutoCheckUpdate(), 0);
    EXPECT_TRUE(profile.RecentFiles().empty());
    EXPECT_TRUE(profile.WorkspaceState().isEmpty());
}

TEST(ProfileTest, ReadsAndWritesTheStoredSectionsAndKeys)
{
    ScopedProfile scoped;
    ScopedProfile::Set("Settings/ProgramPath", QString::fromUtf8("/opt/Velunor données/"));
    ScopedProfile::Set("Settings/DataBasePath", "/opt/db/");
    ScopedProfile::Set("Settings/Version", "2.0.4");
    ScopedProfile::Set("Intro/CreateIntro", 1);

    CProfile profile;
    EXPECT_EQ(profile.ProgramPath(), "/opt/Velunor données/");
    EXPECT_EQ(profile.DataBasePath(), "/opt/db/");
    EXPECT_EQ(profile.StoredVersion(), "2.0.4");
    EXPECT_EQ(profile.CreateIntro(), 1);

    profile.SetApplicationLook(216);
    profile.SetShowIntro(1);
    profile.SetAutoCheckUpdate(1);
    const QSettings stored(QStringLiteral("Zorvane"), QStringLiteral("Velunor"));
    EXPECT_EQ(stored.value("Workspace/ApplicationLook").toInt(), 216);
    EXPECT_EQ(stored.value("Intro/Show").toInt(), 1);
    EXPECT_EQ(stored.value("CheckUpdate/Auto").toInt(), 1);
    EXPECT_EQ(CProfile().ApplicationLook(), 216);
}

TEST(ProfileTest, RecentFilesKeepTheFiveNewestWithoutRepeats)
{
    ScopedProfile scoped;
    CProfile profile;
    for (const char* file : {"/a.kvproj", "/b.kvproj", "/c.kvproj", "/d.kvproj", "/e.kvproj", "/f.kvproj"})
        profile.AddRecentFile(file);
    using Files = std::vector<std::string>;
    EXPECT_EQ(profile.RecentFiles(), (Files {"/f.kvproj", "/e.kvproj", "/d.kvproj", "/c.kvproj", "/b.kvproj"}));

    profile.AddRecentFile("/c.kvproj");
    profile.AddRecentFile("");
    EXPECT_EQ(profile.RecentFiles(), (Files {"/c.kvproj", "/f.kvproj", "/e.kvproj", "/d.kvproj", "/b.kvproj"}));

    profile.RemoveRecentFile("/e.kvproj");
    EXPECT_EQ(profile.RecentFiles(), (Files {"/c.kvproj", "/f.kvproj", "/d.kvproj", "/b.kvproj"}));
    const QSettings stored(QStringLiteral("Zorvane"), QStringLiteral("Velunor"));
    EXPECT_EQ(stored.value("Recent File List/File1").toString(), "/c.kvproj");
    EXPECT_FALSE(stored.contains("Recent File List/File5"));
}
