#include "Frame/ProgramVersion.h"

#include "Platform/Version.h"

std::string ProgramVersionText()
{
    return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." + std::to_string(kVersionPatch);
}

std::string ProgramVersionWithBuild()
{
    return ProgramVersionText() + " (Build " + std::to_string(kBuildNumber) + ")";
}
