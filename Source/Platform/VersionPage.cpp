#include "Platform/VersionPage.h"

#include "Platform/FixedField.h"
#include "Platform/StoredPath.h"
#include "Platform/Utf8.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <algorithm>

namespace {

constexpr std::string_view kVersionMarker = "Velunor Version = ";
constexpr std::string_view kReleaseMarker = "UID = ";

std::string_view Trimmed(std::string_view text)
{
    const auto space = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

// The charset parameter of a content type ("text/html; charset=\"ISO-8859-1\""), empty for none.
std::string_view Charset(std::string_view contentType)
{
    for (std::size_t at = contentType.find(';'); at != std::string_view::npos;) {
        const std::size_t end = contentType.find(';', at + 1);
        const std::string_view parameter = Trimmed(contentType.substr(at + 1, end - at - 1));
        at = end;
        const std::size_t equals = parameter.find('=');
        if (equals == std::string_view::npos || !EqualsNoCase(Trimmed(parameter.substr(0, equals)), "charset"))
            continue;
        std::string_view value = Trimmed(parameter.substr(equals + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

std::string ToUtf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string Latin1ToUtf8(std::string_view bytes)
{
    return ToUtf8(QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// The text after the first marker up to the next "<"; empty without either.
std::string_view ValueAfter(std::string_view page, std::string_view marker)
{
    const std::size_t start = page.find(marker);
    if (start == std::string_view::npos)
        return {};
    const std::string_view rest = page.substr(start + marker.size());
    const std::size_t end = rest.find('<');
    return end == std::string_view::npos ? std::string_view {} : rest.substr(0, end);
}

// The body as UTF-8 text, decoded as the header says.
std::string DecodeVersionPage(std::string_view body, std::string_view contentType, std::size_t limit)
{
    const std::string charset(Charset(contentType));
    const bool cut = body.size() >= limit;
    const auto encoding = QStringConverter::encodingForName(charset.c_str());
    if (!charset.empty() && encoding != QStringConverter::Utf8) {
        QStringDecoder decoder = encoding ? QStringDecoder(*encoding) : QStringDecoder(charset.c_str());
        if (decoder.isValid()) {
            const QString text = decoder.decode(QByteArrayView(body.data(), static_cast<qsizetype>(body.size())));
            if (!decoder.hasError())
                return ToUtf8(text);
        }
    }
    // An 8-bit page ends at its first zero byte, so what follows it is not judged either.
    const std::string_view text = body.substr(0, body.find('\0'));
    const bool valid = text.size() < body.size() || !cut ? IsValidUtf8(text) : IsValidUtf8Start(text);
    if (!valid)
        return Latin1ToUtf8(text);
    // A character cut off by the byte limit is left out (it is at most three bytes).
    std::size_t whole = text.size();
    while (whole > 0 && !IsValidUtf8(text.substr(0, whole)))
        --whole;
    return std::string(text.substr(0, whole));
}

} // namespace

VersionPage ParseVersionPage(std::string_view body, std::string_view contentType, std::size_t limit)
{
    const std::string decoded = DecodeVersionPage(body, contentType, limit);
    const std::string_view page = std::string_view(decoded).substr(0, decoded.find('\0'));
    VersionPage values;
    values.strCurrentVersion = std::string(ValueAfter(page, kVersionMarker));
    values.nRelease = std::max(0L, LeadingDecimal(ValueAfter(page, kReleaseMarker)));
    return values;
}
