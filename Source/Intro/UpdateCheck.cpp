#include "Intro/UpdateCheck.h"

#include "Data/ThemeCommon.h"
#include "Intro/CheckUpdate.h"
#include "Platform/FixedField.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

namespace {

constexpr std::string_view kVersionMarker = "Velunor Version = ";
constexpr std::string_view kReleaseMarker = "UID = ";

// The text after the first marker up to the next "<"; empty without either.
std::string_view ValueAfter(std::string_view page, std::string_view marker)
{
    const std::size_t start = page.find(marker);
    if (start == std::string_view::npos)
        return {};
    const std::string_view rest = page.substr(start + marker.size());
    const std::size_t end = rest.find('<');
    return end == std::string_view::npos ? std::string_view {} : rest.substr(0, end);
}

} // namespace

VersionPage ParseVersionPage(std::string_view page)
{
    page = page.substr(0, page.find('\0'));
    VersionPage values;
    values.strCurrentVersion = std::string(ValueAfter(page, kVersionMarker));
    values.nRelease = std::max(0L, LeadingDecimal(ValueAfter(page, kReleaseMarker)));
    return values;
}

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
    const VersionPage values = ParseVersionPage(page.strBody);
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
        m_fetch = [](std::function<void(HttpPage)> done) {
            return StartHttpPageFetch(ResourceString(kStringVersionPage), kVersionPageBytes, kVersionPageTimeoutMs,
                                      std::move(done));
        };
    if (!m_show)
        m_show = [this](const UpdateReport& report) { CCheckUpdate(report, m_pOwner.data()).exec(); };
}

CUpdateCheck::~CUpdateCheck() = default;

void CUpdateCheck::CheckNewVersion(bool silent)
{
    if (m_pFetch)
        return;
    m_pFetch = m_fetch([this, silent](HttpPage page) { Finished(page, silent); });
}

void CUpdateCheck::Finished(const HttpPage& page, bool silent)
{
    // The fetch called us; it goes once its call returned.
    m_pFetch.release()->deleteLater();
    const UpdateReport report = DecideUpdate(page, silent);
    if (report.bShow)
        m_show(report);
}
