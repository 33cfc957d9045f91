#pragma once

// The layer between the XML files and the records: loading with the texts of its parse errors,
// values moved between the DOM and the records' fixed fields with the limits that belong to
// certain attribute names, element and indentation creation for the list writers, and saving.
//
// Location paths name one node from the root ("/ThemeProject/TargetInfo/Platform"), optionally
// with "//" at the start or an attribute condition ("[@index='3']"). Readers never fail: a
// missing node or attribute leaves the field as it was (an attribute read into a field makes it
// empty). Writers change only nodes the document already has.

#include "Platform/FixedField.h"
#include "Platform/XmlDocument.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The leading members of both XML file objects. (The menu-list writer removes every old item
// of a list, so it needs no count of them.)
struct XmlReadContext {
    XmlDocument document;
    std::filesystem::path imageFolder; // where project readers look up the image files named
};

void SetXmlReadContext(XmlReadContext& context, const std::filesystem::path& imageFolder);

// What a load of an XML file came to: nothing to report, or the parser's error (a non-zero code,
// and the line and position when the parser knows the place).
struct XmlLoadResult {
    XmlParseError error;
    bool Ok() const { return error.code == 0; }
};

// Loads and parses a file; shows nothing, so that it may run on any thread.
[[nodiscard]] XmlLoadResult LoadXmlDocument(XmlDocument& document, const std::filesystem::path& file);

// What the user is to be told of a failed load, one error box each: message 6032, then the
// place when the parser knows it. Empty for a load that succeeded.
std::vector<std::string> XmlLoadErrorTexts(const XmlLoadResult& result);

// Writes the document (indented, through a temporary file). False when the file could not be
// written; an existing file is then left as it was.
[[nodiscard]] bool SaveXmlDocument(const XmlDocument& document, const std::filesystem::path& file);

// The second message of a parse failure: "Error on line 3, position 7 in "file".\n".
std::string FormatParseErrorPlace(const XmlParseError& error);

void ReadNodeText(const XmlDocument& document, std::string_view path, FieldRef field);
void WriteNodeText(XmlDocument& document, std::string_view path, std::string_view text);

// A new element appended as parent's last child (pugixml makes no detached nodes).
XmlNode CreateXmlElement(XmlNode parent, std::string_view name);
void AppendXmlTextNode(XmlNode parent, std::string_view text);
void RemoveXmlChild(XmlDocument& document, std::string_view parentPath, std::string_view childPath);
std::string GetXmlNodeName(XmlNode node);

std::string GetXmlAttribute(XmlNode element, std::string_view name);
void SetXmlAttribute(XmlNode element, std::string_view name, std::string_view text);

// Reads the attribute into the field (empty when missing), then applies the limit of its name:
// "duration" 0..5000, "frame" 1..255, "width"/"height" 0..1500, "size" 0..100,
// "red"/"green"/"blue" 0..255, "value" on "Brightness" -20..20 and on "Opacity" 0..100.
void ReadAttributeToField(XmlNode element, std::string_view name, FieldRef field);
void WriteAttributeFromField(XmlNode element, std::string_view name, std::string_view field);
void SetAttributeFromText(XmlNode element, std::string_view name, std::string_view text);

void ReadNamedAttribute(const XmlReadContext& context, std::string_view path, std::string_view name, FieldRef field);
void WriteNamedAttribute(XmlReadContext& context, std::string_view path, std::string_view name, std::string_view field);

// The limit step of ReadAttributeToField: when the value of text (what was read into the field)
// is above maximum the field becomes the maximum's text, below minimum the minimum's; in range the
// field keeps its text exactly ("0800" stays "0800", "12ab" stays "12ab").
void ClampDecimalField(FieldRef field, std::string_view text, long minimum, long maximum);

// A line feed followed by one tab per level: the indentation text before a list element.
std::string IndentText(int depth);
// The depth the list writers indent by: the number of "/" in a location path.
int PathDepth(std::string_view path);
