/*
 * Answers a request for a decoded image in stages of rising cost: a look at the file's identity, a
 * hash of its bytes, then a decode. Load runs these stages and takes the lock anew for each visit
 * to the shared map, so the map may have changed between two visits. A successful decode that fits
 * the limit is stored, and older entries are then evicted. The public functions all work on one
 * process-wide cache.
 */
#include "Data/ImageCache.h"

#include "Platform/FileIdentity.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <string>

namespace {

// Files larger than this are decoded every time: reading them to compare would cost as much.
constexpr off_t kLargestCachedFile = off_t {32} << 20;

std::optional<FileIdentity> CachedIdentityOf(const std::filesystem::path& path)
{
    const std::optional<FileIdentity> identity = IdentityOf(path);
    return identity && identity->size <= kLargestCachedFile ? identity : std::nullopt;
}

// A file that cannot be opened leaves the stream failed without end-of-file, which gives nullopt;
// an empty file opens and so still has a hash.
std::optional<std::size_t> ContentHash(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::string content {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!file && !file.eof())
        return std::nullopt;
    return std::hash<std::string> {}(content);
}

// What an entry was decoded from: the file's identity when its content was hashed, and when.
struct FileStamp {
    FileIdentity identity;
    std::int64_t hashedAt = 0; // ns
    std::size_t contentHash = 0;

    // Whether the file cannot have changed since the content was hashed.
    bool Settled(const FileIdentity& now) const { return HoldsContentReadWith(identity, hashedAt, now); }
};

struct Entry {
    FileStamp stamp;
    LoadedImage image;
    std::uint64_t lastUse = 0;
};

std::size_t BytesOf(const LoadedImage& image)
{
    return static_cast<std::size_t>(image.image.sizeInBytes());
}

class ImageCache {
public:
    std::optional<LoadedImage> Load(const std::filesystem::path& path, ImageDecoder decode)
    {
        const std::optional<FileIdentity> identity = CachedIdentityOf(path);
        if (!identity)
            return decode(path);
        const std::string key = path.string();
        {
            std::lock_guard lock(m_mutex);
            if (auto found = m_entries.find(key); found != m_entries.end() && found->second.stamp.Settled(*identity)) {
                found->second.lastUse = ++m_nUse;
                return found->second.image;
            }
        }
        // Read and hashed outside the lock, as the decoding below.
        const std::int64_t hashedAt = FileClockNow();
        // The clock is read before the file, so a write that lands during this read is not older
        // than hashedAt.
        const std::optional<std::size_t> hash = ContentHash(path);
        if (!hash)
            return decode(path);
        const FileStamp stamp {*identity, hashedAt, *hash};
        {
            std::lock_guard lock(m_mutex);
            if (auto found = m_entries.find(key); found != m_entries.end()) {
                // Equal bytes under a new identity, as after a rewrite with the same content: only
                // the stamp is renewed and the decode is saved.
                if (found->second.stamp.contentHash == stamp.contentHash) {
                    found->second.stamp = stamp;
                    found->second.lastUse = ++m_nUse;
                    return found->second.image;
                }
                Erase(found);
            }
        }
        // Decoded outside the lock, so threads decoding different files do not wait for each other.
        std::optional<LoadedImage> loaded = decode(path);
        if (!loaded || BytesOf(*loaded) > kImageCacheBytes)
            return loaded;
        std::lock_guard lock(m_mutex);
        // Another thread may have stored this path while the lock was free. Its entry must go
        // first: emplace would not replace it, yet the bytes were added.
        if (auto found = m_entries.find(key); found != m_entries.end())
            Erase(found);
        m_nBytes += BytesOf(*loaded);
        m_entries.emplace(key, Entry {stamp, *loaded, ++m_nUse});
        // The new entry has the highest lastUse and fits the limit alone, so it is never evicted
        // here. For example, 25 ARGB32 images of 1000 x 1000 take 100,000,000 of the 100,663,296
        // bytes; a 26th pushes out the oldest.
        while (m_nBytes > kImageCacheBytes)
            EraseOldest();
        return loaded;
    }

    void Clear()
    {
        std::lock_guard lock(m_mutex);
        m_entries.clear();
        m_nBytes = 0;
    }

private:
    using Entries = std::map<std::string, Entry>;

    void Erase(Entries::iterator entry)
    {
        m_nBytes -= BytesOf(entry->second.image);
        m_entries.erase(entry);
    }

    void EraseOldest()
    {
        auto oldest = m_entries.begin();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
            if (it->second.lastUse < oldest->second.lastUse)
                oldest = it;
        Erase(oldest);
    }

    std::mutex m_mutex;
    Entries m_entries;
    // Sum of BytesOf over m_entries; single removals go through Erase to keep it so.
    std::size_t m_nBytes = 0;
    std::uint64_t m_nUse = 0;
};

ImageCache& TheCache()
{
    static ImageCache cache;
    return cache;
}

} // namespace

std::optional<LoadedImage> CachedImageFile(const std::filesystem::path& path, ImageDecoder decode)
{
    return TheCache().Load(path, decode);
}

void ClearImageCache()
{
    TheCache().Clear();
}
