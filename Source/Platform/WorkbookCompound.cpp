#include "Platform/WorkbookCompound.h"

#include "Platform/LittleEndian.h"
#include "Platform/StoredPath.h"

#include <limits>
#include <vector>

namespace {

// A compound document is a small file system in sectors: a header, allocation tables that chain
// the sectors of each stream, and a directory of 128-byte entries. Streams shorter than the
// header's cutoff live in 64-byte sectors of the mini stream, chained by the mini table.
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFreeSector = 0xFFFFFFFF;
constexpr std::size_t kHeaderTableSectors = 109;
constexpr std::size_t kDirectoryEntryBytes = 128;
constexpr std::size_t kMaxNameBytes = 64; // 31 UTF-16 characters and the terminator
constexpr std::uint8_t kStreamEntry = 2;
constexpr std::uint64_t kWholeChain = std::numeric_limits<std::uint64_t>::max();

std::vector<std::uint32_t> TableEntries(std::string_view bytes)
{
    std::vector<std::uint32_t> entries(bytes.size() / 4);
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i] = ReadU32LE(bytes, i * 4);
    return entries;
}

// Units (sectors or mini sectors) of equal size, the last one possibly cut short by the file.
struct Units {
    std::string_view bytes;
    std::size_t unitSize = 0;

    std::uint64_t Count() const { return (bytes.size() + unitSize - 1) / unitSize; }
    std::string_view Unit(std::uint32_t id) const { return bytes.substr(id * unitSize, unitSize); }
};

// Collects a chain of units into out, up to wanted bytes (or to its end). False when the chain
// leaves the table or the units, or loops.
bool FollowChain(const std::vector<std::uint32_t>& table, const Units& units, std::uint32_t start, std::uint64_t wanted,
                 std::string& out)
{
    out.clear();
    std::uint64_t steps = 0;
    for (std::uint32_t id = start; id != kEndOfChain && out.size() < wanted; id = table[id]) {
        if (id >= table.size() || id >= units.Count() || ++steps > units.Count())
            return false;
        out += units.Unit(id);
    }
    if (wanted == kWholeChain)
        return true;
    if (out.size() < wanted)
        return false;
    out.resize(wanted);
    return true;
}

bool IsWorkbookStreamName(std::string_view entry)
{
    const std::size_t length = ReadU16LE(entry, 0x40);
    if (length < 2)
        return false;
    std::string name;
    for (std::size_t at = 0; at + 2 < length; at += 2) {
        const std::uint16_t unit = ReadU16LE(entry, at);
        if (unit == 0 || unit > 0x7F)
            return false;
        name += static_cast<char>(unit);
    }
    return EqualsNoCase(name, "Workbook") || EqualsNoCase(name, "Book");
}

class CompoundDocument {
public:
    explicit CompoundDocument(std::string_view bytes) : m_bytes(bytes) { }

    bool Read(std::vector<std::string>& streams, std::string& reason);

private:
    bool Fail(std::string& reason, std::string_view detail) const
    {
        reason = "it is a damaged compound document (" + std::string(detail) + ")";
        return false;
    }
    bool ReadHeader(std::string& reason);
    bool ReadAllocationTable(std::string& reason);
    bool ReadStream(std::string_view entry, std::string& stream);

    std::string_view m_bytes;
    Units m_sectors;
    std::vector<std::uint32_t> m_table;
    std::vector<std::uint32_t> m_miniTable;
    std::string m_miniStream;
    std::uint32_t m_miniCutoff = 0;
    bool m_version3 = true;
};

bool CompoundDocument::ReadHeader(std::string& reason)
{
    if (m_bytes.size() < 512 || ReadU16LE(m_bytes, 0x1C) != 0xFFFE)
        return Fail(reason, "its header is invalid");
    const unsigned shift = ReadU16LE(m_bytes, 0x1E);
    if ((shift != 9 && shift != 12) || ReadU16LE(m_bytes, 0x20) != 6)
        return Fail(reason, "its sector size is invalid");
    const std::size_t sectorSize = std::size_t {1} << shift;
    if (m_bytes.size() <= sectorSize)
        return Fail(reason, "it holds no sectors");
    m_version3 = shift == 9;
    m_sectors = {m_bytes.substr(sectorSize), sectorSize};
    m_miniCutoff = ReadU32LE(m_bytes, 0x38);
    return true;
}

bool CompoundDocument::ReadAllocationTable(std::string& reason)
{
    const std::uint32_t tableSectors = ReadU32LE(m_bytes, 0x2C);
    if (tableSectors > m_sectors.Count())
        return Fail(reason, "its allocation table is larger than the file");
    std::vector<std::uint32_t> sectorIds;
    for (std::size_t i = 0; i < kHeaderTableSectors && sectorIds.size() < tableSectors; ++i)
        sectorIds.push_back(ReadU32LE(m_bytes, 0x4C + i * 4));
    // Further table sectors are listed in a chain of list sectors, each ending in its successor.
    std::uint64_t steps = 0;
    for (std::uint32_t list = ReadU32LE(m_bytes, 0x44);
         sectorIds.size() < tableSectors && list != kEndOfChain && list != kFreeSector;) {
        if (list >= m_sectors.Count() || ++steps > m_sectors.Count())
            return Fail(reason, "its list of table sectors is broken");
        const std::vector<std::uint32_t> ids = TableEntries(m_sectors.Unit(list));
        if (ids.empty())
            return Fail(reason, "its list of table sectors is broken");
        for (std::size_t i = 0; i + 1 < ids.size() && sectorIds.size() < tableSectors; ++i)
            sectorIds.push_back(ids[i]);
        list = ids.back();
    }
    if (sectorIds.size() < tableSectors)
        return Fail(reason, "its allocation table is incomplete");
    for (const std::uint32_t id : sectorIds) {
        if (id >= m_sectors.Count())
            return Fail(reason, "its allocation table lies outside the file");
        const std::vector<std::uint32_t> entries = TableEntries(m_sectors.Unit(id));
        m_table.insert(m_table.end(), entries.begin(), entries.end());
    }
    return true;
}

bool CompoundDocument::ReadStream(std::string_view entry, std::string& stream)
{
    const std::uint64_t size = m_version3 ? ReadU32LE(entry, 0x78) : ReadU64LE(entry, 0x78);
    if (size > m_bytes.size())
        return false;
    const std::uint32_t start = ReadU32LE(entry, 0x74);
    // Small streams live in the mini stream; some writers keep them in sectors all the same.
    if (size < m_miniCutoff && !m_miniStream.empty())
        return FollowChain(m_miniTable, Units {m_miniStream, 64}, start, size, stream);
    return FollowChain(m_table, m_sectors, start, size, stream);
}

bool CompoundDocument::Read(std::vector<std::string>& streams, std::string& reason)
{
    streams.clear();
    if (!ReadHeader(reason) || !ReadAllocationTable(reason))
        return false;
    std::string directory;
    if (!FollowChain(m_table, m_sectors, ReadU32LE(m_bytes, 0x30), kWholeChain, directory) ||
        directory.size() < kDirectoryEntryBytes)
        return Fail(reason, "its directory is broken");

    // The root entry's stream is the mini stream.
    const std::string_view root = std::string_view(directory).substr(0, kDirectoryEntryBytes);
    const std::uint64_t miniSize = m_version3 ? ReadU32LE(root, 0x78) : ReadU64LE(root, 0x78);
    if (miniSize > m_bytes.size() || !FollowChain(m_table, m_sectors, ReadU32LE(root, 0x74), miniSize, m_miniStream))
        return Fail(reason, "its mini stream is broken");
    std::string miniTable;
    if (!m_miniStream.empty() && !FollowChain(m_table, m_sectors, ReadU32LE(m_bytes, 0x3C), kWholeChain, miniTable))
        return Fail(reason, "its mini stream table is broken");
    m_miniTable = TableEntries(miniTable);

    for (std::size_t at = 0; at + kDirectoryEntryBytes <= directory.size(); at += kDirectoryEntryBytes) {
        const std::string_view entry = std::string_view(directory).substr(at, kDirectoryEntryBytes);
        // The BIFF reader copies every entry's name by its stated length.
        if (ReadU16LE(entry, 0x40) > kMaxNameBytes)
            return Fail(reason, "a directory entry has an invalid name");
        if (static_cast<std::uint8_t>(entry[0x42]) != kStreamEntry || !IsWorkbookStreamName(entry))
            continue;
        std::string stream;
        if (!ReadStream(entry, stream))
            return Fail(reason, "its workbook stream is broken");
        streams.push_back(std::move(stream));
    }
    return true;
}

} // namespace

bool ReadCompoundWorkbookStreams(std::string_view document, std::vector<std::string>& streams, std::string& reason)
{
    return CompoundDocument(document).Read(streams, reason);
}
