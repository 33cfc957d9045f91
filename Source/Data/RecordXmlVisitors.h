#pragma once

// The project and theme files list their elements once: a function that walks a record and names
// each field with its location path and form, in the file's order. The reading and the writing
// visitor below turn that one list into the reader and the writer, so the two cannot drift apart.

#include "Data/RecordPartXml.h"

#include <string_view>

class CRecordReader {
public:
    explicit CRecordReader(const XmlReadContext& context) : m_context(context) { }

    void Text(std::string_view path, FieldRef field) { ReadNodeText(m_context.document, path, field); }
    void Attribute(std::string_view path, std::string_view name, FieldRef field)
    {
        ReadNamedAttribute(m_context, path, name, field);
    }
    void Position(std::string_view path, PositionRecord& part) { ReadPosition(m_context, path, part); }
    void Size(std::string_view path, SizeRecord& part) { ReadSize(m_context, path, part); }
    void Rect(std::string_view path, RectRecord& part) { ReadRectInfo(m_context, path, part); }
    void Font(std::string_view path, FontRecord& part) { ReadFontNode(m_context, path, part); }
    void Color(std::string_view path, RgbRecord& part) { ReadColorNode(m_context, path, part); }
    // The "Font" and "Color" children of one element.
    void ProjectFont(std::string_view path, ProjectFontRecord& part)
    {
        Font(path, part.font);
        Color(path, part.color);
    }
    void ColorStyle(std::string_view path, ColorStyleRecord& part) { ReadColorStyle(m_context, path, part); }
    void ImageSlot(std::string_view path, ImageSlotRecord& part) { ReadImageSlot(m_context, path, part); }
    void ImageSlotWithSubDir(std::string_view path, ImageSlotRecord& part)
    {
        ReadImageSlotWithSubDir(m_context, path, part);
    }
    template <std::size_t N>
    void PositionList(std::string_view path, int count, bool twoDigits, PositionRecord (&positions)[N])
    {
        ReadPositionList(m_context, path, count, twoDigits, positions);
    }

private:
    const XmlReadContext& m_context;
};

class CRecordWriter {
public:
    explicit CRecordWriter(XmlReadContext& context) : m_context(context) { }

    void Text(std::string_view path, FieldRef field) { WriteNodeText(m_context.document, path, field.Text()); }
    void Attribute(std::string_view path, std::string_view name, FieldRef field)
    {
        WriteNamedAttribute(m_context, path, name, field.Text());
    }
    void Position(std::string_view path, PositionRecord& part) { WritePosition(m_context, path, part); }
    void Size(std::string_view path, SizeRecord& part) { WriteSize(m_context, path, part); }
    void Rect(std::string_view path, RectRecord& part) { WriteRectInfo(m_context, path, part); }
    void Font(std::string_view path, FontRecord& part) { WriteFontNode(m_context, path, part); }
    void Color(std::string_view path, RgbRecord& part) { WriteColorNode(m_context, path, part); }
    void ProjectFont(std::string_view path, ProjectFontRecord& part)
    {
        Font(path, part.font);
        Color(path, part.color);
    }
    void ColorStyle(std::string_view path, ColorStyleRecord& part) { WriteColorStyle(m_context, path, part); }
    void ImageSlot(std::string_view path, ImageSlotRecord& part) { WriteImageSlot(m_context, path, part); }
    void ImageSlotWithSubDir(std::string_view path, ImageSlotRecord& part)
    {
        WriteImageSlotWithSubDir(m_context, path, part);
    }
    template <std::size_t N>
    void PositionList(std::string_view path, int count, bool twoDigits, PositionRecord (&positions)[N])
    {
        WritePositionList(m_context, path, count, twoDigits, positions);
    }

private:
    XmlReadContext& m_context;
};
