#pragma once

// The lines of the application log that the shell writes. The log itself belongs to the data
// layer; it implements this interface and hands it to CKivApp. The calls have the log's own
// meaning: CreateLogFile empties the file and writes its head, WriteLog adds a time-stamped
// line, AppendLogLine a plain one.

#include <string_view>

class IShellLog {
public:
    virtual ~IShellLog() = default;
    virtual void CreateLogFile() = 0;
    virtual void WriteLog(std::string_view text) = 0;
    virtual void AppendLogLine(std::string_view text) = 0;
};
