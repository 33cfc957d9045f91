#pragma once

// One small web page fetched with HTTP GET for the update check: through the desktop's proxy
// settings, at most a byte limit of its body, within a time limit. The caller's thread waits in a
// local event loop, so the program's windows keep answering while the server is slow.

#include <cstddef>
#include <string>
#include <string_view>

struct HttpPage {
    bool bOk = false;
    std::string strBody;  // at most the byte limit
    std::string strError; // why the page could not be had, for the log
    // The Content-Type header, empty when there was none (given a default, so that pages written
    // as {ok, body, error} stay complete).
    std::string strContentType {};
};

// address: an "http:" or "https:" address; any other is refused without a connection.
HttpPage FetchHttpPage(std::string_view address, std::size_t maxBytes, int timeoutMs);
