#pragma once

// A DOM document over pugixml: what the project, theme and manifest files need of XML.
//
// Loading keeps no whitespace-only text (as the files' readers expect of the DOM) and never
// processes a document type declaration or an external entity; a document whose elements nest
// more than 1000 levels deep is refused as not well formed. Nodes are selected by location
// paths: absolute child steps, "//" at the start, and attribute conditions such as
// "[@index='3']". Saving writes the document indented with tabs, through a temporary file that
// replaces the old one only once it was written completely.

#include "Platform/AtomicFile.h"

#include <pugixml.hpp>

#include <filesystem>
#include <string>
#include <string_view>

// Where a document failed to load. line and position count from 1; line is 0 when the failure
// has no place in the text (a missing or unreadable file).
struct XmlParseError {
    int code = 0; // non-zero after a failed load
    int line = 0;
    int position = 0;
    std::string file; // the file as given to Load, or the source name of LoadText
    std::string reason;
};

class XmlNode {
public:
    XmlNode() = default;
    explicit XmlNode(pugi::xml_node node) : m_node(node) { }

    explicit operator bool() const { return static_cast<bool>(m_node); }
    bool IsElement() const { return m_node.type() == pugi::node_element; }

    std::string Name() const { return m_node.name(); }
    // The text of the node and all its descendants, in document order.
    std::string Text() const;
    // Makes text the node's only content.
    void SetText(std::string_view text);

    bool HasAttribute(std::string_view name) const;
    // The attribute's value, empty when the element has none of that name.
    std::string Attribute(std::string_view name) const;
    // Sets the attribute, adding it after the others when it is missing.
    void SetAttribute(std::string_view name, std::string_view value);

    // The first node that the location path selects, relative to this node ("/..." from the root).
    XmlNode SelectNode(std::string_view path) const;
    XmlNode Parent() const { return XmlNode(m_node.parent()); }
    XmlNode FirstChildElement(std::string_view name) const;

    // Appends a new element or text node as the last child and returns it.
    XmlNode AppendElement(std::string_view name);
    XmlNode AppendText(std::string_view text);
    // Removes a child of this node; false when child is not one.
    bool RemoveChild(XmlNode child);

    pugi::xml_node Native() const { return m_node; }
    friend bool operator==(const XmlNode& a, const XmlNode& b) { return a.m_node == b.m_node; }

private:
    pugi::xml_node m_node;
};

class XmlDocument {
public:
    // Parses the file; false when it cannot be read or is not well formed (see LastError).
    [[nodiscard]] bool Load(const std::filesystem::path& file);
    // Parses text held in memory; sourceName stands for the file in LastError.
    [[nodiscard]] bool LoadText(std::string_view text, std::string_view sourceName = {});
    const XmlParseError& LastError() const { return m_error; }

    // Writes the document (a symbolic link at file is replaced or written through as link says);
    // false when the file could not be written completely, with the reason in *error when given,
    // in which case an existing file of that name is left as it was.
    [[nodiscard]] bool Save(const std::filesystem::path& file, FileWriteError* error = nullptr,
                            SymbolicLink link = SymbolicLink::Replace) const;
    // The document as Save writes it.
    std::string ToText() const;

    bool Empty() const { return !m_document.document_element(); }
    XmlNode Root() const { return XmlNode(m_document.document_element()); }
    XmlNode SelectNode(std::string_view path) const;
    void Clear();

private:
    bool Parse(std::string_view text, std::string_view sourceName);

    pugi::xml_document m_document;
    XmlParseError m_error;
};
