#include "Platform/XmlDocument.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace {

constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_declaration;

// The project, theme and manifest files nest a dozen levels. Far deeper nesting only comes from a
// damaged or hostile file, and would cost the indented save the square of its depth in bytes.
constexpr int kMaxDepth = 1000;
constexpr int kStatusTooDeep = 100; // beyond the parser's own status codes

// Both walks go through the tree without recursion: a hostile file may nest elements as deep as
// its size allows, far deeper than the stack would carry.
void AppendDescendantText(pugi::xml_node top, std::string& text)
{
    for (pugi::xml_node node = top; node;) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            text += node.value();
        else if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node != top && !node.next_sibling())
            node = node.parent();
        if (node == top)
            break;
        node = node.next_sibling();
    }
}

// The parser takes an XML declaration anywhere at the top and any text in its values; the
// standard allows one, first, with plain values (a version, an encoding name, yes or no). A value
// holding "?>" would end the declaration early when the document is written and read again.
pugi::xml_node FirstMisplacedOrMalformedDeclaration(const pugi::xml_document& document)
{
    const auto plain = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_' || c == ':';
    };
    for (pugi::xml_node child : document.children()) {
        if (child.type() != pugi::node_declaration)
            continue;
        if (child != document.first_child())
            return child;
        for (pugi::xml_attribute attribute : child.attributes()) {
            const std::string_view value = attribute.value();
            if (!std::all_of(value.begin(), value.end(), plain))
                return child;
        }
    }
    return {};
}

bool IsLayoutText(pugi::xml_node node)
{
    const std::string_view value = node.value();
    return node.type() == pugi::node_pcdata && value.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Whitespace-only text is layout, which Save writes itself.
void RemoveLayoutText(pugi::xml_node top)
{
    for (pugi::xml_node node = top.first_child(); node && node != top;) {
        if (node.type() == pugi::node_element && node.first_child()) {
            node = node.first_child();
            continue;
        }
        // Leaves go, when they are layout, once the walk has its next step.
        while (node != top && !node.next_sibling()) {
            pugi::xml_node parent = node.parent();
            if (IsLayoutText(node))
                parent.remove_child(node);
            node = parent;
        }
        if (node == top)
            break;
        const pugi::xml_node next = node.next_sibling();
        if (IsLayoutText(node))
            node.parent().remove_child(node);
        node = next;
    }
}

// The first element nested deeper than kMaxDepth (the root element is at depth 1), or none.
pugi::xml_node FirstTooDeep(const pugi::xml_document& document)
{
    int depth = 1;
    for (pugi::xml_node node = document.first_child(); node;) {
        if (node.type() == pugi::node_element && depth > kMaxDepth)
            return node;
        if (node.first_child()) {
            node = node.first_child();
            ++depth;
            continue;
        }
        while (!node.next_sibling() && node.parent() != document) {
            node = node.parent();
            --depth;
        }
        node = node.next_sibling();
    }
    return {};
}

void LineAndPosition(std::string_view text, std::ptrdiff_t offset, int& line, int& position)
{
    const std::size_t end =
        static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size())));
    std::size_t lineStart = 0;
    line = 1;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    position = static_cast<int>(end - lineStart) + 1;
}

} // namespace

std::string XmlNode::Text() const
{
    std::string text;
    AppendDescendantText(m_node, text);
    return text;
}

void XmlNode::SetText(std::string_view text)
{
    while (m_node.first_child())
        m_node.remove_child(m_node.first_child());
    m_node.append_child(pugi::node_pcdata).set_value(std::string(text).c_str());
}

bool XmlNode::HasAttribute(std::string_view name) const
{
    return static_cast<bool>(m_node.attribute(std::string(name).c_str()));
}

std::string XmlNode::Attribute(std::string_view name) const
{
    return m_node.attribute(std::string(name).c_str()).value();
}

void XmlNode::SetAttribute(std::string_view name, std::string_view value)
{
    const std::string key(name);
    pugi::xml_attribute attribute = m_node.attribute(key.c_str());
    if (!attribute)
        attribute = m_node.append_attribute(key.c_str());
    attribute.set_value(std::string(value).c_str());
}

XmlNode XmlNode::SelectNode(std::string_view path) const
{
    if (!m_node || path.empty())
        return {};
    try {
        return XmlNode(m_node.select_node(std::string(path).c_str()).node());
    } catch (const pugi::xpath_exception&) {
        // Paths are built by the program; a malformed one selects nothing, as a missing node would.
        return {};
    }
}

XmlNode XmlNode::FirstChildElement(std::string_view name) const
{
    return XmlNode(m_node.child(std::string(name).c_str()));
}

XmlNode XmlNode::AppendElement(std::string_view name)
{
    return XmlNode(m_node.append_child(std::string(name).c_str()));
}

XmlNode XmlNode::AppendText(std::string_view text)
{
    pugi::xml_node node = m_node.append_child(pugi::node_pcdata);
    node.set_value(std::string(text).c_str());
    return XmlNode(node);
}

bool XmlNode::RemoveChild(XmlNode child)
{
    if (!child || child.m_node.parent() != m_node)
        return false;
    return m_node.remove_child(child.m_node);
}

bool XmlDocument::Load(const std::filesystem::path& file)
{
    std::string bytes;
    if (!ReadWholeFile(file, bytes)) {
        Clear();
        m_error = {static_cast<int>(pugi::status_file_not_found), 0, 0, file.string(), "The file cannot be opened."};
        return false;
    }
    return Parse(bytes, file.string());
}

bool XmlDocument::LoadText(std::string_view text, std::string_view sourceName)
{
    return Parse(text, sourceName);
}

bool XmlDocument::Parse(std::string_view text, std::string_view sourceName)
{
    Clear();
    const pugi::xml_parse_result result = m_document.load_buffer(text.data(), text.size(), kParseOptions);
    std::ptrdiff_t offset = result.offset;
    std::string reason = result.description();
    int code = result.status == pugi::status_ok ? 0 : static_cast<int>(result.status);

    if (code == 0) {
        // A well-formed document has exactly one root element.
        int roots = 0;
        for (pugi::xml_node child : m_document.children()) {
            if (child.type() == pugi::node_element && ++roots == 2) {
                code = static_cast<int>(pugi::status_no_document_element);
                offset = child.offset_debug();
                reason = "More than one root element";
                break;
            }
        }
    }
    if (code == 0) {
        if (const pugi::xml_node declaration = FirstMisplacedOrMalformedDeclaration(m_document)) {
            code = static_cast<int>(pugi::status_bad_pi);
            offset = declaration.offset_debug();
            reason = "The XML declaration is not at the start or its values are not plain names";
        }
    }
    if (code == 0) {
        if (const pugi::xml_node deep = FirstTooDeep(m_document)) {
            code = kStatusTooDeep;
            offset = deep.offset_debug();
            reason = "Elements nested deeper than " + std::to_string(kMaxDepth) + " levels";
        }
    }
    if (code == 0)
        return true;

    m_error = {code, 0, 0, std::string(sourceName), reason};
    LineAndPosition(text, offset, m_error.line, m_error.position);
    m_document.reset();
    return false;
}

std::string XmlDocument::ToText() const
{
    pugi::xml_document copy;
    copy.reset(m_document);
    RemoveLayoutText(copy);
    std::ostringstream out;
    copy.save(out, "\t", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}

bool XmlDocument::Save(const std::filesystem::path& file, FileWriteError* error, SymbolicLink link) const
{
    return WriteFileAtomically(file, ToText(), error, link);
}

XmlNode XmlDocument::SelectNode(std::string_view path) const
{
    return XmlNode(static_cast<pugi::xml_node>(m_document)).SelectNode(path);
}

void XmlDocument::Clear()
{
    m_document.reset();
    m_error = {};
}
