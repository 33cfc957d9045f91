#pragma once

// A deep copy of the open project's pair of records (theme record and project record of its
// family). Taken after every edit for the undo history and copied back by undo and redo. The
// records are large, so the copies live on the heap; a copy that cannot be allocated is reported
// as a value and leaves the live records alone.

#include "Data/OpenProjectRecords.h"

#include <memory>
#include <optional>

class CRecordSnapshot {
public:
    CRecordSnapshot();
    ~CRecordSnapshot();
    CRecordSnapshot(CRecordSnapshot&&) noexcept;
    CRecordSnapshot& operator=(CRecordSnapshot&&) noexcept;

    // A copy of the family's pair that records points to; nullopt without memory for it. Records
    // without a pair give an empty snapshot.
    [[nodiscard]] static std::optional<CRecordSnapshot> Take(const OpenProjectRecords& records);
    // Copies the snapshot into the live records of the same family. The copies are made before
    // anything is assigned, so a failed allocation leaves the live records as they were (false).
    [[nodiscard]] bool RestoreInto(const OpenProjectRecords& records) const;
    // Whether the live records hold exactly what the snapshot holds.
    bool Matches(const OpenProjectRecords& records) const;

private:
    struct Pairs;
    std::unique_ptr<Pairs> m_pPairs;
};
