#include "ExportChecks.h"

#include "QmgDecoder/QmgTestDecoder.h"

#include <pugixml.hpp>

#include <map>
#include <set>
#include <span>

namespace {

struct Size {
    int width = 0;
    int height = 0;
};

std::span<const std::uint8_t> Bytes(const std::string& text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The decoded size of a QMG still image or animation; 0 x 0 when it does not decode.
Size DecodedSize(const std::string& bytes, std::string& error)
{
    const auto header = QmgTest::ReadHeader(Bytes(bytes));
    if (!header) {
        error = header.Error();
        return {};
    }
    if (header->frame) {
        const auto frames = QmgTest::DecodeAnimation(Bytes(bytes));
        if (!frames) {
            error = frames.Error();
            return {};
        }
        return {frames->front().header.width, frames->front().header.height};
    }
    const auto picture = QmgTest::DecodeImage(Bytes(bytes));
    if (!picture) {
        error = picture.Error();
        return {};
    }
    return {picture->header.width, picture->header.height};
}

} // namespace

std::vector<std::string> CheckThemeFileConsistency(const std::vector<ZipEntry>& entries, const std::string& packageXml)
{
    std::vector<std::string> problems;
    const ZipEntry* xml = nullptr;
    for (const ZipEntry& entry : entries)
        if (entry.name == packageXml)
            xml = &entry;
    if (xml == nullptr)
        return {"no " + packageXml};
    pugi::xml_document document;
    if (!document.load_buffer(xml->bytes.data(), xml->bytes.size()))
        return {packageXml + " does not parse"};

    std::map<std::string, Size> named;
    for (const pugi::xpath_node& node : document.select_nodes("//*[@src]")) {
        const std::string src = node.node().attribute("src").value();
        if (src.size() > 4 && src.substr(src.size() - 4) == ".qmg")
            named[src] = {node.node().attribute("width").as_int(), node.node().attribute("height").as_int()};
    }
    std::set<std::string> packed;
    for (const ZipEntry& entry : entries) {
        if (entry.name.size() <= 4 || entry.name.substr(entry.name.size() - 4) != ".qmg")
            continue;
        packed.insert(entry.name);
        const auto it = named.find(entry.name);
        if (it == named.end()) {
            problems.push_back(entry.name + " is named by no element");
            continue;
        }
        std::string error;
        const Size size = DecodedSize(entry.bytes, error);
        if (size.width != it->second.width || size.height != it->second.height)
            problems.push_back(entry.name + " decodes to " + std::to_string(size.width) + "x" +
                               std::to_string(size.height) + ", recorded " + std::to_string(it->second.width) + "x" +
                               std::to_string(it->second.height) + " " + error);
    }
    for (const auto& [name, size] : named)
        if (!packed.count(name))
            problems.push_back(name + " is missing from the archive");
    return problems;
}
