#pragma once

// The shell's log lines written to the application log of the data layer (Data/LogFile.h):
// "LogFile.txt" in the data folder that the profile names.

#include "Project/ShellLog.h"

class CApplicationLog : public IShellLog {
public:
    void CreateLogFile() override;
    void WriteLog(std::string_view text) override;
    void AppendLogLine(std::string_view text) override;
    void WriteLogWithSource(std::string_view text, const char* source, int line) override;
};
