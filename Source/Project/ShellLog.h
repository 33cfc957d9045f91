#pragma once

// The lines of the application log that the shell writes. The log itself belongs to the data
// layer; CApplicationLog (ApplicationLog.h) implements this interface on it. The calls have the
// log's own meaning: CreateLogFile empties the file and writes its head, WriteLog adds a
// time-stamped line, AppendLogLine a plain one, WriteLogWithSource a time-stamped line that
// names the source file and line it was written from.

#include <string_view>

class IShellLog {
public:
    virtual ~IShellLog() = default;
    virtual void CreateLogFile() = 0;
    virtual void WriteLog(std::string_view text) = 0;
    virtual void AppendLogLine(std::string_view text) = 0;
    virtual void WriteLogWithSource(std::string_view text, const char* source, int line) = 0;
};
