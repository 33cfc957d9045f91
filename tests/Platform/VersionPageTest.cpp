#include "Platform/VersionPage.h"

#include <gtest/gtest.h>

#include <string>

TEST(VersionPageTest, TheVersionTextArrivesAsUtf8WhateverThePageIsEncodedIn)
{
    const std::string latin1 = "<p>Velunor Version = 2.0.5 b\xEAta</p><p>UID = 16</p>";
    const std::string utf8 = "<p>Velunor Version = 2.0.5 b\xC3\xAAta</p><p>UID = 16</p>";
    const std::u16string wide = u"<p>Velunor Version = 2.0.5 b\u00EAta</p><p>UID = 16</p>";
    const std::string utf16(reinterpret_cast<const char*>(wide.data()), wide.size() * 2); // little-endian hosts
    // A UTF-8 page read only up to the byte limit, which falls inside its last character.
    const std::string cut = utf8 + " \xE2\x9C\x93 \xE2\x9C";
    struct Case {
        const char* name;
        std::string body;
        std::string contentType;
        std::size_t limit;
    };
    const Case cases[] = {
        {"Latin-1 without a charset", latin1, "text/html", 1000},
        {"Latin-1 without a header", latin1, "", 1000},
        {"Latin-1 as it says", latin1, "text/html; charset=ISO-8859-1", 1000},
        {"Latin-1, quoted and spaced", latin1, "text/html ; Charset = \"latin1\"", 1000},
        {"Latin-1 claiming UTF-8", latin1, "text/html; charset=utf-8", 1000},
        {"Latin-1 under an unknown charset", latin1, "text/html; charset=x-no-such-set", 1000},
        {"UTF-8 without a charset", utf8, "text/html", 1000},
        {"UTF-8 as it says", utf8, "text/html; charset=UTF-8", 1000},
        {"UTF-16 as it says", utf16, "text/html; charset=utf-16le", 1000},
        {"UTF-8 cut at the limit", cut, "text/html", cut.size()},
    };
    for (const Case& c : cases) {
        const VersionPage page = ParseVersionPage(c.body, c.contentType, c.limit);
        EXPECT_EQ(page.strCurrentVersion, "2.0.5 b\xC3\xAAta") << c.name;
        EXPECT_EQ(page.nRelease, 16) << c.name;
    }
    // A cut page's last bytes may also be Latin-1 that the limit ended: a page that is not UTF-8
    // before them is still Latin-1.
    EXPECT_EQ(ParseVersionPage(latin1 + "\xE9", "", latin1.size() + 1).strCurrentVersion, "2.0.5 b\xC3\xAAta");
}
