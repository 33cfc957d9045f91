#include "Model/RecordSnapshot.h"

#include "Data/NonTouchProjectRecord.h"
#include "Data/NonTouchThemeRecord.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"

#include <new>

namespace {

template <class Theme, class Project>
struct Pair {
    std::unique_ptr<Theme> theme;
    std::unique_ptr<Project> project;

    void Take(const Theme* liveTheme, const Project* liveProject)
    {
        if (liveTheme && liveProject) {
            theme = std::make_unique<Theme>(*liveTheme);
            project = std::make_unique<Project>(*liveProject);
        }
    }
    bool Matches(const Theme* liveTheme, const Project* liveProject) const
    {
        if (!theme || !liveTheme || !liveProject)
            return !theme && !(liveTheme && liveProject);
        return *theme == *liveTheme && *project == *liveProject;
    }
    void Restore(Theme* liveTheme, Project* liveProject) const
    {
        if (!theme || !liveTheme || !liveProject)
            return;
        auto themeCopy = std::make_unique<Theme>(*theme);
        auto projectCopy = std::make_unique<Project>(*project);
        *liveTheme = std::move(*themeCopy);
        *liveProject = std::move(*projectCopy);
    }
};

} // namespace

struct CRecordSnapshot::Pairs {
    Pair<NonTouchThemeRecord, NonTouchProjectRecord> nonTouch;
    Pair<Pallatix3ThemeRecord, Pallatix3ProjectRecord> pallatix3;
    Pair<Pallatix4ThemeRecord, Pallatix4ProjectRecord> pallatix4;
};

CRecordSnapshot::CRecordSnapshot() = default;
CRecordSnapshot::~CRecordSnapshot() = default;
CRecordSnapshot::CRecordSnapshot(CRecordSnapshot&&) noexcept = default;
CRecordSnapshot& CRecordSnapshot::operator=(CRecordSnapshot&&) noexcept = default;

std::optional<CRecordSnapshot> CRecordSnapshot::Take(const OpenProjectRecords& records)
{
    try {
        CRecordSnapshot snapshot;
        snapshot.m_pPairs = std::make_unique<Pairs>();
        snapshot.m_pPairs->nonTouch.Take(records.pNonTouchTheme, records.pNonTouchProject);
        snapshot.m_pPairs->pallatix3.Take(records.pPallatix3Theme, records.pPallatix3Project);
        snapshot.m_pPairs->pallatix4.Take(records.pPallatix4Theme, records.pPallatix4Project);
        return snapshot;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

bool CRecordSnapshot::RestoreInto(const OpenProjectRecords& records) const
{
    if (!m_pPairs)
        return true;
    try {
        m_pPairs->nonTouch.Restore(records.pNonTouchTheme, records.pNonTouchProject);
        m_pPairs->pallatix3.Restore(records.pPallatix3Theme, records.pPallatix3Project);
        m_pPairs->pallatix4.Restore(records.pPallatix4Theme, records.pPallatix4Project);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool CRecordSnapshot::Matches(const OpenProjectRecords& records) const
{
    if (!m_pPairs)
        return false;
    return m_pPairs->nonTouch.Matches(records.pNonTouchTheme, records.pNonTouchProject) &&
           m_pPairs->pallatix3.Matches(records.pPallatix3Theme, records.pPallatix3Project) &&
           m_pPairs->pallatix4.Matches(records.pPallatix4Theme, records.pPallatix4Project);
}
