#include "Intro/CheckUpdate.h"
#include "Intro/NewReleaseCheck.h"
#include "LocalHttpServer.h"
#include "Platform/ShellOpener.h"
#include "Platform/StringTable.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The page, fetched while a local event loop waits.
HttpPage FetchNow(std::string_view address, int timeoutMs = 5000)
{
    std::optional<HttpPage> page;
    QEventLoop loop;
    const auto fetch = StartHttpPageFetch(address, kVersionPageBytes, timeoutMs, [&](HttpPage answer) {
        page = std::move(answer);
        loop.quit();
    });
    if (!page)
        loop.exec();
    return *page;
}

CNewReleaseCheck::Fetch FetchFrom(std::string address, int timeoutMs = 5000)
{
    return [address = std::move(address), timeoutMs](std::function<void(HttpPage)> done) {
        return StartHttpPageFetch(address, kVersionPageBytes, timeoutMs, std::move(done));
    };
}

void WaitUntilChecked(const CNewReleaseCheck& check)
{
    while (check.IsChecking())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

} // namespace

TEST(NewReleaseCheckTest, ReadsTheVersionAndTheReleaseNumberFromThePage)
{
    struct Case {
        std::string page;
        std::string version;
        long release;
    };
    const Case cases[] = {
        {"<p>Velunor Version = 2.0.5</p><p>UID = 16</p>", "2.0.5", 16},
        {"Velunor Version = 2.0.1<br>UID = 15<br>", "2.0.1", 15},
        {"Velunor Version = 2.0.1 and no tag after it", "", 0},
        {"Velunor Version = 3.0<br>UID = abc<", "3.0", 0},
        {"<html>nothing of ours</html>", "", 0},
        {std::string("Velunor Version = 9<UID = 99<", 17) + '\0' + "<UID = 99<", "", 0},
        {"UID = 15<Velunor Version = 2.1<UID = 40<", "2.1", 15},
    };
    for (const Case& c : cases) {
        const VersionPage values = ParseVersionPage(c.page);
        EXPECT_EQ(values.strCurrentVersion, c.version) << c.page;
        EXPECT_EQ(values.nRelease, c.release) << c.page;
    }
}

TEST(NewReleaseCheckTest, ANewerReleaseIsAlwaysShownTheLatestOnlyWhenAskedAFailureAlways)
{
    struct Case {
        HttpPage page;
        bool silent;
        bool show;
        bool newVersion;
        int message;
        std::string version;
    };
    const HttpPage newer {true, "Velunor Version = 2.0.5<UID = 16<", {}};
    const HttpPage current {true, "Velunor Version = 2.0.4<UID = 15<", {}};
    const HttpPage failed {false, {}, "Connection refused"};
    const Case cases[] = {
        {newer, false, true, true, 4918, "2.0.5"},    {newer, true, true, true, 4918, "2.0.5"},
        {current, false, true, false, 4919, "2.0.4"}, {current, true, false, false, 4919, "2.0.4"},
        {failed, false, true, false, 7015, "(none)"}, {failed, true, true, false, 7015, "(none)"},
    };
    for (const Case& c : cases) {
        const UpdateReport report = DecideUpdate(c.page, c.silent);
        EXPECT_EQ(report.bShow, c.show) << c.page.strBody << " silent " << c.silent;
        EXPECT_EQ(report.bNewVersion, c.newVersion) << c.page.strBody;
        EXPECT_EQ(report.strMessage, ResourceString(c.message)) << c.page.strBody;
        EXPECT_EQ(report.strCurrentVersion, c.version);
        EXPECT_EQ(report.strYourVersion, "2.0.4");
    }
}

TEST(NewReleaseCheckTest, AsksALocalServerAndShowsWhatItSays)
{
    struct Case {
        std::optional<std::string> page;
        bool silent;
        bool shown;
        int message;
    };
    const Case cases[] = {
        {"<b>Velunor Version = 2.1.0</b><i>UID = 20</i>", true, true, 4918},
        {"<b>Velunor Version = 2.0.4</b><i>UID = 15</i>", false, true, 4919},
        {"<b>Velunor Version = 2.0.4</b><i>UID = 15</i>", true, false, 0},
    };
    for (const Case& c : cases) {
        CLocalHttpServer server(c.page);
        std::optional<UpdateReport> shown;
        CNewReleaseCheck check(nullptr, FetchFrom(server.Address()),
                               [&](const UpdateReport& report) { shown = report; });
        check.CheckNewVersion(c.silent);
        WaitUntilChecked(check);
        ASSERT_EQ(shown.has_value(), c.shown) << *c.page;
        if (shown) {
            EXPECT_EQ(shown->strMessage, ResourceString(c.message));
        }
    }
}

TEST(NewReleaseCheckTest, ARefusedConnectionIsShownEvenWhenSilent)
{
    const std::string address = RefusingAddress();
    std::optional<UpdateReport> shown;
    CNewReleaseCheck check(nullptr, FetchFrom(address), [&](const UpdateReport& report) { shown = report; });
    check.CheckNewVersion(true);
    WaitUntilChecked(check);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->strMessage, ResourceString(7015));
    EXPECT_EQ(shown->strCurrentVersion, "(none)");
}

TEST(NewReleaseCheckTest, AServerThatNeverAnswersIsEndedByTheTimeOutWhileTheWindowsKeepAnswering)
{
    CLocalHttpServer silent(std::nullopt);
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);
    const HttpPage page = FetchNow(silent.Address(), 400);
    EXPECT_FALSE(page.bOk);
    EXPECT_FALSE(page.strError.empty());
    EXPECT_GT(ticks, 3) << "the event loop ran while the check waited";
    EXPECT_EQ(DecideUpdate(page, true).strMessage, ResourceString(7015));
}

// The check returns at once and the answer arrives through the application's own event loop, so
// that input reaches the windows while the server is slow.
TEST(NewReleaseCheckTest, ASlowServerDoesNotHoldTheWindows)
{
    CLocalHttpServer silent(std::nullopt);
    std::optional<UpdateReport> shown;
    CNewReleaseCheck check(nullptr, FetchFrom(silent.Address(), 600),
                           [&](const UpdateReport& report) { shown = report; });
    check.CheckNewVersion(false);
    EXPECT_FALSE(shown) << "the check waited for the server before it returned";
    EXPECT_TRUE(check.IsChecking());
    check.CheckNewVersion(false); // asked again meanwhile: the same check
    WaitUntilChecked(check);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->strMessage, ResourceString(7015));
}

// A redirect is followed to the same scheme and host only: another host cannot announce a version.
TEST(NewReleaseCheckTest, ARedirectIsFollowedOnlyWithinTheHost)
{
    CLocalHttpServer page(std::string("<b>Velunor Version = 9.9.9</b><i>UID = 99</i>"));
    struct Case {
        std::string location;
        bool followed;
    };
    const Case cases[] = {
        {page.Origin("127.0.0.1") + "/elsewhere/VelunorVersion.html", true},
        {page.Origin("localhost") + "/kiv/VelunorVersion.html", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        const auto redirecting = CLocalHttpServer::Redirecting(c.location);
        std::optional<UpdateReport> shown;
        CNewReleaseCheck check(nullptr, FetchFrom(redirecting->Address()), [&](const UpdateReport& r) { shown = r; });
        check.CheckNewVersion(false);
        WaitUntilChecked(check);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->bNewVersion, c.followed);
        EXPECT_EQ(shown->strMessage, ResourceString(c.followed ? 4918 : 7015));
    }
}

TEST(NewReleaseCheckTest, ReadsOnlyTheHeadOfALongPageAndNoOtherScheme)
{
    CLocalHttpServer server(std::string(5000, 'x'));
    const HttpPage page = FetchNow(server.Address());
    EXPECT_TRUE(page.bOk);
    EXPECT_EQ(page.strBody.size(), kVersionPageBytes);
    EXPECT_FALSE(FetchNow("file:///etc/passwd", 1000).bOk);
}

TEST(NewReleaseCheckTest, TheDialogOffersTheLinkOnlyForANewerRelease)
{
    UpdateReport report {true, "2.0.4", "2.1.0", "newer", true};
    CCheckUpdate newer(report);
    EXPECT_FALSE(newer.Link()->isHidden());
    EXPECT_EQ(newer.YourVersion()->text(), "2.0.4");
    EXPECT_EQ(newer.CurrentVersion()->text(), "2.1.0");
    CRecordingShellOpener opener;
    CScopedShellOpener installed(opener);
    newer.Link()->click();
    ASSERT_EQ(opener.Opened().size(), 1u);
    EXPECT_EQ(opener.Opened()[0], ResourceString(6036));

    report.bNewVersion = false;
    CCheckUpdate latest(report);
    EXPECT_TRUE(latest.Link()->isHidden());
}

TEST(NewReleaseCheckTest, APageInLatin1ShowsItsVersionUngarbled)
{
    const HttpPage page {true, "Velunor Version = 2.1 b\xEAta<UID = 16<", {}, "text/html; charset=iso-8859-1"};
    EXPECT_EQ(DecideUpdate(page, true).strCurrentVersion, "2.1 b\xC3\xAAta");
    const HttpPage undeclared {true, "Velunor Version = 2.1 b\xEAta<UID = 16<", {}};
    EXPECT_EQ(DecideUpdate(undeclared, true).strCurrentVersion, "2.1 b\xC3\xAAta");
}
