#include "Data/XmlLayer.h"

#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

struct AttributeLimit {
    std::string_view attribute;
    std::string_view element; // empty: any element
    long minimum;
    long maximum;
};

constexpr AttributeLimit kAttributeLimits[] = {
    {"duration", "", 0, 5000},    {"frame", "", 1, 255}, {"width", "", 0, 1500},
    {"height", "", 0, 1500},      {"size", "", 0, 100},  {"red", "", 0, 255},
    {"green", "", 0, 255},        {"blue", "", 0, 255},  {"value", "Brightness", -20, 20},
    {"value", "Opacity", 0, 100},
};

std::optional<AttributeLimit> LimitOf(std::string_view attribute, std::string_view element)
{
    for (const auto& limit : kAttributeLimits) {
        if (limit.attribute == attribute && (limit.element.empty() || limit.element == element))
            return limit;
    }
    return std::nullopt;
}

} // namespace

void SetXmlReadContext(XmlReadContext& context, const std::filesystem::path& imageFolder)
{
    context.imageFolder = imageFolder;
}

std::string FormatParseErrorPlace(const XmlParseError& error)
{
    char numbers[64];
    std::string text(ResourceString(kStringErrorOnLine));
    std::snprintf(numbers, sizeof numbers, " %d, ", error.line);
    text += numbers;
    text += ResourceString(kStringPosition);
    std::snprintf(numbers, sizeof numbers, " %d ", error.position);
    text += numbers;
    text += ResourceString(kStringIn);
    text += " \"" + error.file + "\".\n";
    return text;
}

XmlLoadResult LoadXmlDocument(XmlDocument& document, const std::filesystem::path& file)
{
    if (document.Load(file))
        return {};
    XmlLoadResult result {document.LastError()};
    if (result.error.code == 0)
        result.error.code = 1; // a failure must never read as success
    return result;
}

std::vector<std::string> XmlLoadErrorTexts(const XmlLoadResult& result)
{
    if (result.Ok())
        return {};
    std::vector<std::string> texts {std::string(ResourceString(kStringNotSupportedFormat))};
    if (result.error.line > 0)
        texts.push_back(FormatParseErrorPlace(result.error));
    return texts;
}

bool SaveXmlDocument(const XmlDocument& document, const std::filesystem::path& file)
{
    return document.Save(file);
}

void ReadNodeText(const XmlDocument& document, std::string_view path, FieldRef field)
{
    const XmlNode node = document.SelectNode(path);
    if (!node)
        return;
    const std::string text = node.Text();
    if (!text.empty())
        field.Assign(text);
}

void WriteNodeText(XmlDocument& document, std::string_view path, std::string_view text)
{
    XmlNode node = document.SelectNode(path);
    if (node)
        node.SetText(text);
}

XmlNode CreateXmlElement(XmlNode parent, std::string_view name)
{
    return parent.AppendElement(name);
}

void AppendXmlTextNode(XmlNode parent, std::string_view text)
{
    parent.AppendText(text);
}

void RemoveXmlChild(XmlDocument& document, std::string_view parentPath, std::string_view childPath)
{
    XmlNode parent = document.SelectNode(parentPath);
    const XmlNode child = document.SelectNode(childPath);
    if (parent && child)
        parent.RemoveChild(child);
}

std::string GetXmlNodeName(XmlNode node)
{
    return node.Name();
}

std::string GetXmlAttribute(XmlNode element, std::string_view name)
{
    return element.Attribute(name);
}

void SetXmlAttribute(XmlNode element, std::string_view name, std::string_view text)
{
    element.SetAttribute(name, text);
}

void ReadAttributeToField(XmlNode element, std::string_view name, FieldRef field)
{
    const std::string text = element.Attribute(name);
    field.Assign(text);
    // The limit judges the whole value, not the part of it that fits the field.
    if (const auto limit = LimitOf(name, element.Name()))
        ClampDecimalField(field, text, limit->minimum, limit->maximum);
}

void WriteAttributeFromField(XmlNode element, std::string_view name, std::string_view field)
{
    element.SetAttribute(name, field);
}

void SetAttributeFromText(XmlNode element, std::string_view name, std::string_view text)
{
    element.SetAttribute(name, text);
}

void ReadNamedAttribute(const XmlReadContext& context, std::string_view path, std::string_view name, FieldRef field)
{
    const XmlNode element = context.document.SelectNode(path);
    if (element)
        ReadAttributeToField(element, name, field);
}

void WriteNamedAttribute(XmlReadContext& context, std::string_view path, std::string_view name, std::string_view field)
{
    XmlNode element = context.document.SelectNode(path);
    if (element)
        WriteAttributeFromField(element, name, field);
}

void ClampDecimalField(FieldRef field, std::string_view text, long minimum, long maximum)
{
    const long value = LeadingDecimal(text);
    if (value > maximum)
        field.AssignNumber(maximum);
    else if (value < minimum)
        field.AssignNumber(minimum);
}

std::string IndentText(int depth)
{
    return "\n" + std::string(static_cast<std::size_t>(std::max(depth, 0)), '\t');
}

int PathDepth(std::string_view path)
{
    return static_cast<int>(std::count(path.begin(), path.end(), '/'));
}
