#include "Data/ImageCache.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <string>

namespace {

// File times are as coarse as the kernel's clock tick, so two writes of the same size in one
// tick look alike: the content's hash tells them apart.
struct FileStamp {
    std::filesystem::file_time_type modified;
    std::uintmax_t size = 0;
    std::size_t contentHash = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// Files larger than this are decoded every time: reading them to compare would cost as much.
constexpr std::uintmax_t kLargestCachedFile = std::uintmax_t {32} << 20;

std::optional<FileStamp> StampOf(const std::filesystem::path& path)
{
    std::error_code error;
    FileStamp stamp;
    stamp.modified = std::filesystem::last_write_time(path, error);
    if (error)
        return std::nullopt;
    stamp.size = std::filesystem::file_size(path, error);
    if (error || stamp.size > kLargestCachedFile)
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    const std::string content {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!file && !file.eof())
        return std::nullopt;
    stamp.contentHash = std::hash<std::string> {}(content);
    return stamp;
}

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
        const std::optional<FileStamp> stamp = StampOf(path);
        if (!stamp)
            return decode(path);
        const std::string key = path.string();
        {
            std::lock_guard lock(m_mutex);
            if (auto found = m_entries.find(key); found != m_entries.end()) {
                if (found->second.stamp == *stamp) {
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
        m_entries.emplace(key, Entry {*stamp, *loaded, ++m_nUse});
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
