#pragma once

// The steps of the data generator; main runs them as jobs on a few threads. Each step writes its
// own files, so the order in which they run changes nothing in the output.

#include <filesystem>
#include <functional>
#include <vector>

class CDataWriter;

// Every step, as jobs that may run in parallel.
std::vector<std::function<void()>> GeneratorJobs(CDataWriter& out);

// Handset folders: the chrome of each family and screen size, and the colour skins with their
// samples.
void WriteHandsetChrome(CDataWriter& out);
void WriteColorSkins(CDataWriter& out, int skin);
void WriteSkinSamples(CDataWriter& out);

// The shell's files.
void WriteCanvasImages(CDataWriter& out);
void WriteLoadingFrames(CDataWriter& out);
void WriteTutorial(CDataWriter& out);
void WriteIntroPictures(CDataWriter& out);
void WriteApplicationTemplates(CDataWriter& out);
void WriteManifestTemplates(CDataWriter& out);
void WriteHelpFiles(CDataWriter& out);
void WriteEmptyFolders(CDataWriter& out);

// One PNG of all wallpapers, icons and handsets at reduced size, beside the data folder.
void WriteContactSheet(CDataWriter& out, const std::filesystem::path& file);
