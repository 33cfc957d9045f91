#pragma once

// A project's name, which New and Save As take from the user: it names the project's folder, its
// file and its records.

#include "Data/OpenProjectRecords.h"

#include <string>
#include <string_view>

// A name typed for a project folder: the user was told when it cannot be one.
bool CheckProjectName(const std::string& name);
// "{name}.kvproj"
std::string ProjectFileName(const std::string& name);
// The name into every record of the project that carries one.
void AssignProjectName(const OpenProjectRecords& records, std::string_view name);
