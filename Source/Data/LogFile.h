#pragma once

// The application log: "LogFile.txt" in the data folder in force (the profile's
// "Settings"/"ProgramPath", read again for every line; without it the per-user data folder, made
// when missing), emptied at each start.
//
// Every line opens the file, appends and closes it, so the file is whole after each line and may
// be read while the designer runs. Lines are UTF-8 and end in a line feed; a text may hold line
// feeds of its own. A line is cut to 999 bytes with its line feed. The functions may be called
// from any thread. When the file cannot be written the user is told "Can not Create LogFile."
// once (on the UI thread), not for every line.

#include <string_view>

// Empties the log and writes the banner and the start line with the program version.
void CreateLogFile();
// The text alone.
void AppendLogLine(std::string_view text);
// The local time stamp ("2012/05/29 14:03:07: ") and the text.
void WriteLog(std::string_view text);
// As WriteLog, with " (File:<source> / LINE: <line>)" after the text; source may be null.
void WriteLogWithSource(std::string_view text, const char* source, int line);
