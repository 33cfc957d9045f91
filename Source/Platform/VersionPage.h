#pragma once

// The maker's version page of the update check: the two values read from the head of its body.
//
// The body is decoded by the charset its HTTP content type names. A page that names none, names
// one that is not known, or claims UTF-8 without being valid UTF-8, is taken as UTF-8 when it is
// valid UTF-8 and as Latin-1 when it is not: pages written in a legacy 8-bit encoding are served
// without a charset, or with a server's default one, and a version text must not arrive garbled.

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

struct VersionPage {
    std::string strCurrentVersion; // UTF-8: after "Velunor Version = " up to the next "<"
    long nRelease = 0;             // the leading digits after "UID = ", 0 when there are none
};

// body: the page's bytes, at most limit of them (a body of limit bytes may end inside a
// character); contentType: the value of its Content-Type header, empty when it had none. A marker
// that is missing, or a value without a "<" after it, gives an empty text (and release 0). The
// page ends at its first zero character.
VersionPage ParseVersionPage(std::string_view body, std::string_view contentType = {},
                             std::size_t limit = std::numeric_limits<std::size_t>::max());
