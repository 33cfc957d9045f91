#pragma once

// One small web page fetched with HTTP GET for the update check: through the desktop's proxy
// settings, at most a byte limit of its body, within a time limit. The fetch runs in the caller's
// event loop and the caller returns at once, so the program's windows take input while the server
// is slow. A redirect is followed only to the same scheme and host: the page's host is the one the
// program trusts to name its versions.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QObject;

struct HttpPage {
    bool bOk = false;
    std::string strBody;  // at most the byte limit
    std::string strError; // why the page could not be had, for the log
    // The Content-Type header, empty when there was none (given a default, so that pages written
    // as {ok, body, error} stay complete).
    std::string strContentType {};
};

// Starts the fetch of address (an "http:" or "https:" address; any other is refused without a
// connection). done is called once, from the calling thread's event loop, never before this
// returned. Destroying the returned object ends the fetch without calling done.
std::unique_ptr<QObject> StartHttpPageFetch(std::string_view address, std::size_t maxBytes, int timeoutMs,
                                            std::function<void(HttpPage)> done);
