#include "Intro/UpdateCheck.h"

#include "Intro/CheckUpdate.h"
#include "Data/ThemeCommon.h"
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

CUpdateCheck::CUpdateCheck(QWidget* owner, Fetch fetch, Show show)
    : m_pOwner(owner), m_fetch(std::move(fetch)), m_show(std::move(show))
{
    if (!m_fetch)
        m_fetch = [] {
            return FetchHttpPage(ResourceString(kStringVersionPage), kVersionPageBytes, kVersionPageTimeoutMs);
        };
    if (!m_show)
        m_show = [this](const UpdateReport& report) { CCheckUpdate(report, m_pOwner).exec(); };
}

void CUpdateCheck::CheckNewVersion(bool silent)
{
    const UpdateReport report = DecideUpdate(m_fetch(), silent);
    if (report.bShow)
        m_show(report);
}
