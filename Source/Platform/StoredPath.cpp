#include "Platform/StoredPath.h"

#include <cctype>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Steps(std::string_view name)
{
    std::vector<std::string> steps;
    std::string step;
    for (char c : name) {
        if (c == '/' || c == '\\') {
            if (!step.empty())
                steps.push_back(std::move(step));
            step.clear();
        } else {
            step += c;
        }
    }
    if (!step.empty())
        steps.push_back(std::move(step));
    return steps;
}

bool LooksAbsolute(std::string_view name)
{
    if (name.empty())
        return false;
    if (name[0] == '/' || name[0] == '\\')
        return true;
    // A drive letter ("C:") of the system the files were made on.
    return name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]));
}

// The entry of folder whose name equals step without regard to case, or nothing.
std::optional<std::filesystem::path> MatchNoCase(const std::filesystem::path& folder, const std::string& step)
{
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (EqualsNoCase(it->path().filename().string(), step))
            return it->path();
    }
    return std::nullopt;
}

} // namespace

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

bool IsSafeStoredName(std::string_view name)
{
    if (name.empty() || LooksAbsolute(name) || name.find('\0') != std::string_view::npos)
        return false;
    const auto steps = Steps(name);
    if (steps.empty())
        return false;
    for (const auto& step : steps) {
        if (step == "..")
            return false;
    }
    return true;
}

std::optional<std::filesystem::path> ResolveStoredName(const std::filesystem::path& folder, std::string_view name)
{
    if (!IsSafeStoredName(name))
        return std::nullopt;

    const auto steps = Steps(name);
    std::filesystem::path exact = folder;
    for (const auto& step : steps)
        exact /= step;
    std::error_code error;
    if (std::filesystem::exists(exact, error))
        return exact;

    std::filesystem::path matched = folder;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto entry = MatchNoCase(matched, steps[i]);
        if (!entry)
            return exact;
        matched = *entry;
    }
    return matched;
}

bool IsLinkedFolder(const std::filesystem::path& folder)
{
    const std::filesystem::path named = folder.has_filename() ? folder : folder.parent_path();
    std::error_code error;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(named, error));
}
