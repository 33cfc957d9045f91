#pragma once

// The program's version as the user and the profile see it.

#include <string>

// "2.0.4": what "Settings"/"Version" of the profile is compared with.
std::string ProgramVersionText();
// "2.0.4 (Build 1)": the about box.
std::string ProgramVersionWithBuild();
