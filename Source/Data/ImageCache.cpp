#include "Data/ImageCache.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <string>

namespace {

// A file's identity as the kernel keeps it. A write or a rename over the file gives it a new
// change time (and a rename a new inode), which the program cannot set back, unlike the
// modification time.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modified = 0; // ns
    std::int64_t changed = 0;  // ns
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

std::int64_t Nanoseconds(const timespec& time)
{
    return std::int64_t {time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

std::int64_t Now()
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return Nanoseconds(now);
}

// File times are as coarse as the kernel's clock tick, so a file read within a tick of its last
// change may change again with the same times: only a file read later than this after its change
// is known by its identity alone. Longer than the coarsest tick of the file systems used.
constexpr std::int64_t kRacyWindow = 50'000'000; // ns

// Files larger than this are decoded every time: reading them to compare would cost as much.
constexpr off_t kLargestCachedFile = off_t {32} << 20;

std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path)
{
    struct stat status { };
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > kLargestCachedFile)
        return std::nullopt;
    return FileIdentity {status.st_dev, status.st_ino, status.st_size, Nanoseconds(status.st_mtim),
                         Nanoseconds(status.st_ctim)};
}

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
    bool Settled(const FileIdentity& now) const
    {
        return now == identity && hashedAt - std::max(identity.modified, identity.changed) > kRacyWindow;
    }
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
        const std::optional<FileIdentity> identity = IdentityOf(path);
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
        const std::int64_t hashedAt = Now();
        const std::optional<std::size_t> hash = ContentHash(path);
        if (!hash)
            return decode(path);
        const FileStamp stamp {*identity, hashedAt, *hash};
        {
            std::lock_guard lock(m_mutex);
            if (auto found = m_entries.find(key); found != m_entries.end()) {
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
        if (auto found = m_entries.find(key); found != m_entries.end())
            Erase(found);
        m_nBytes += BytesOf(*loaded);
        m_entries.emplace(key, Entry {stamp, *loaded, ++m_nUse});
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
