#include "Platform/ZipWriter.h"

#include "Platform/TemporaryFile.h"

#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace {

#ifdef ZIP_LENGTH_TO_END
constexpr zip_int64_t kToEnd = ZIP_LENGTH_TO_END;
#else
constexpr zip_int64_t kToEnd = 0;
#endif

// The reason the system gave for a failed step of the library, when it gave one.
FileWriteError SystemReason(zip_error_t* error)
{
    if (error == nullptr || zip_error_system_type(error) != ZIP_ET_SYS)
        return FileWriteError::Other;
    return FileWriteErrorFromErrno(zip_error_code_system(error));
}

} // namespace

ZipWriter::~ZipWriter()
{
    if (m_archive != nullptr)
        zip_discard(m_archive);
    RemoveTemporary();
}

void ZipWriter::RemoveTemporary()
{
    std::error_code ec;
    if (!m_temporary.empty())
        std::filesystem::remove(m_temporary, ec);
    m_temporary.clear();
}

std::string ZipWriter::ArchiveName(std::string_view name)
{
    std::string result(name);
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

bool ZipWriter::Create(const std::filesystem::path& path)
{
    if (m_archive != nullptr)
        return false;
    // The archive is built under a temporary name of our own, and libzip's own temporary is named
    // after it: both then carry this process's id, so that what a killed export leaves is known
    // as such and removed by the next one (Platform/StaleTemporaries.h).
    unsigned mode = 0;
    unsigned links = 0;
    m_bFailed = !MayReplace(path, &mode, &links, &m_lastWriteError) ||
                !WriteTemporary(path, {}, mode, Flush::No, &m_temporary, &m_lastWriteError);
    if (m_bFailed)
        return false;
    m_target = path;
    int error = 0;
    m_archive = zip_open(m_temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    m_bFailed = m_archive == nullptr;
    if (m_bFailed) {
        zip_error_t reason;
        zip_error_init_with_code(&reason, error);
        m_lastWriteError = SystemReason(&reason);
        zip_error_fini(&reason);
        RemoveTemporary();
    }
    return !m_bFailed;
}

bool ZipWriter::Open(const std::filesystem::path& path)
{
    if (m_archive != nullptr)
        return false;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return false;
    int error = 0;
    m_archive = zip_open(path.c_str(), 0, &error);
    m_bFailed = m_archive == nullptr;
    return !m_bFailed;
}

bool ZipWriter::AddWithOwnName(const std::filesystem::path& file)
{
    std::error_code ec;
    const std::string name = file.filename().string();
    if (std::filesystem::is_directory(file, ec))
        return AddFolder(name);
    return AddFile(file, name, ZipCompression::Store);
}

bool ZipWriter::AddFile(const std::filesystem::path& file, std::string_view name, ZipCompression compression)
{
    if (m_archive == nullptr || name.empty()) {
        m_bFailed = true;
        return false;
    }
    std::error_code ec;
    // Checked here so that a missing file fails its own step, not only the close.
    if (!std::filesystem::is_regular_file(file, ec)) {
        m_bFailed = true;
        return false;
    }
    return AddSource(zip_source_file(m_archive, file.c_str(), 0, kToEnd), name, compression);
}

bool ZipWriter::AddBytes(std::string_view bytes, std::string_view name, ZipCompression compression)
{
    if (m_archive == nullptr || name.empty()) {
        m_bFailed = true;
        return false;
    }
    // libzip reads the buffer at the close and frees it then.
    void* copy = std::malloc(std::max<std::size_t>(bytes.size(), 1));
    if (copy == nullptr) {
        m_bFailed = true;
        return false;
    }
    std::memcpy(copy, bytes.data(), bytes.size());
    zip_source_t* source = zip_source_buffer(m_archive, copy, bytes.size(), 1);
    if (source == nullptr)
        std::free(copy);
    return AddSource(source, name, compression);
}

bool ZipWriter::AddSource(zip_source_t* source, std::string_view name, ZipCompression compression)
{
    if (source == nullptr) {
        m_bFailed = true;
        return false;
    }
    const zip_int64_t index = zip_file_add(m_archive, ArchiveName(name).c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        m_bFailed = true;
        return false;
    }
    const zip_int32_t method = compression == ZipCompression::Store ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    if (zip_set_file_compression(m_archive, zip_uint64_t(index), method, 0) != 0) {
        m_bFailed = true;
        return false;
    }
    return true;
}

bool ZipWriter::AddFolder(std::string_view name)
{
    if (m_archive == nullptr || name.empty()) {
        m_bFailed = true;
        return false;
    }
    std::string folder = ArchiveName(name);
    if (folder.back() == '/')
        folder.pop_back();
    if (zip_dir_add(m_archive, folder.c_str(), ZIP_FL_ENC_UTF_8) < 0) {
        m_bFailed = true;
        return false;
    }
    return true;
}

bool ZipWriter::Close()
{
    if (m_archive == nullptr)
        return false;
    zip* archive = m_archive;
    m_archive = nullptr;
    if (m_bFailed) {
        zip_discard(archive);
        RemoveTemporary();
        return false;
    }
    if (zip_close(archive) != 0) {
        m_lastWriteError = SystemReason(zip_get_error(archive));
        zip_discard(archive);
        RemoveTemporary();
        return false;
    }
    if (m_temporary.empty())
        return true;
    std::error_code ec;
    // libzip removes an archive without entries instead of writing it; so does the target go.
    if (!std::filesystem::exists(m_temporary, ec)) {
        m_temporary.clear();
        std::filesystem::remove(m_target, ec);
        return true;
    }
    std::filesystem::rename(m_temporary, m_target, ec);
    if (ec) {
        m_lastWriteError = FileWriteErrorFromErrno(ec.value());
        RemoveTemporary();
        return false;
    }
    m_temporary.clear();
    FlushFolder(m_target.has_parent_path() ? m_target.parent_path() : ".");
    return true;
}
