#include "Intro/NewReleaseCheck.h"

#include "Data/ThemeCommon.h"
#include "Intro/CheckUpdate.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

UpdateReport DecideUpdate(const HttpPage& page, bool silent)
{
    UpdateReport report;
    report.strYourVersion = CThemeCommon::GetProgramVersion(false);
    report.strCurrentVersion = LoadResourceString(kStringNoVersion);
    if (!page.bOk) {
        report.bShow = true;
        report.strMessage = LoadResourceString(kStringNetworkFailed);
        return report;
    }
    const VersionPage values = ParseVersionPage(page.strBody, page.strContentType, kVersionPageBytes);
    report.strCurrentVersion = values.strCurrentVersion;
    report.bNewVersion = values.nRelease > kThisRelease;
    report.bShow = report.bNewVersion || !silent;
    report.strMessage = LoadResourceString(report.bNewVersion ? kStringNewVersion : kStringLatestVersion);
    return report;
}

CNewReleaseCheck::CNewReleaseCheck(QWidget* owner, Fetch fetch, Show show)
    : m_pOwner(owner), m_fetch(std::move(fetch)), m_show(std::move(show))
{
    if (!m_fetch)
        m_fetch = [](std::function<void(HttpPage)> done) {
            return StartHttpPageFetch(ResourceString(kStringVersionPage), kVersionPageBytes, kVersionPageTimeoutMs,
                                      std::move(done));
        };
    if (!m_show)
        m_show = [this](const UpdateReport& report) { CCheckUpdate(report, m_pOwner.data()).exec(); };
}

CNewReleaseCheck::~CNewReleaseCheck() = default;

void CNewReleaseCheck::CheckNewVersion(bool silent)
{
    if (m_pFetch)
        return;
    m_pFetch = m_fetch([this, silent](HttpPage page) { Finished(page, silent); });
}

void CNewReleaseCheck::Finished(const HttpPage& page, bool silent)
{
    // The fetch called us; it goes once its call returned.
    m_pFetch.release()->deleteLater();
    const UpdateReport report = DecideUpdate(page, silent);
    if (report.bShow)
        m_show(report);
}
