#include "Support/ZipContent.h"

#include <zip.h>

std::vector<ZipEntry> ReadZipEntries(const std::filesystem::path& archive)
{
    int error = 0;
    zip_t* za = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (za == nullptr)
        return {};
    std::vector<ZipEntry> entries;
    const zip_int64_t count = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(za, zip_uint64_t(i), 0, &stat) != 0) {
            zip_close(za);
            return {};
        }
        ZipEntry entry {stat.name, stat.comp_method, std::string(stat.size, '\0')};
        zip_file_t* file = zip_fopen_index(za, zip_uint64_t(i), 0);
        // Reading to the end makes libzip compare the CRC.
        const zip_int64_t read = file ? zip_fread(file, entry.bytes.data(), stat.size) : -1;
        char extra = 0;
        const bool clean = file && read == zip_int64_t(stat.size) && zip_fread(file, &extra, 1) == 0;
        if (file)
            zip_fclose(file);
        if (!clean) {
            zip_close(za);
            return {};
        }
        entries.push_back(std::move(entry));
    }
    zip_close(za);
    return entries;
}

std::vector<std::string> ZipEntryNames(const std::vector<ZipEntry>& entries)
{
    std::vector<std::string> names;
    for (const ZipEntry& entry : entries)
        names.push_back(entry.name);
    return names;
}
