#include "App/ApplicationLog.h"

#include "Data/LogFile.h"

void CApplicationLog::CreateLogFile()
{
    ::CreateLogFile();
}

void CApplicationLog::WriteLog(std::string_view text)
{
    ::WriteLog(text);
}

void CApplicationLog::AppendLogLine(std::string_view text)
{
    ::AppendLogLine(text);
}

void CApplicationLog::WriteLogWithSource(std::string_view text, const char* source, int line)
{
    ::WriteLogWithSource(text, source, line);
}
