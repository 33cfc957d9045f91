#pragma once

// Complete project files for the tests: every element a writer touches, with a distinct value in
// every text and attribute. Two files made with different salts differ in every value, so saving
// the record of one through the document of the other shows any field the writer forgets.

#include <filesystem>
#include <string>
#include <vector>

struct ProjectFixture {
    std::string xml;
    std::vector<std::string> images; // names of the PNG files the frames refer to
};

// Feature-phone project (root "ThemeProject") with the given platform code; two idle frames
// (three with salt 1) and three main-menu items in each list.
ProjectFixture NonTouchProjectFixture(int salt, const std::string& platform = "TOV1");

// Pallatix project (root "ThemePallatix3Project") holding the elements of both record types.
ProjectFixture PallatixProjectFixture(int salt, const std::string& platform);

// Writes the fixture's images into folder ("ThemeData" of a project): image i is (i+2) x (salt+3).
void WriteFixtureImages(const ProjectFixture& fixture, int salt, const std::filesystem::path& folder);
