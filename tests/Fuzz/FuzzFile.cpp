#include "Fuzz/FuzzFile.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace {

struct FuzzFolder {
    FuzzFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "velunor-fuzz.XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        path = pattern;
    }
    ~FuzzFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

} // namespace

const std::filesystem::path& CFuzzFile::Folder()
{
    static const FuzzFolder folder;
    return folder.path;
}

CFuzzFile::CFuzzFile(std::string_view name, std::string_view bytes) : m_path(Folder() / name)
{
    std::filesystem::create_directories(m_path.parent_path());
    std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        std::abort();
}

CFuzzFile::~CFuzzFile()
{
    std::error_code ignored;
    std::filesystem::remove(m_path, ignored);
}
