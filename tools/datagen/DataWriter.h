#pragma once

// Where the generator's files go: one output folder, written to from several threads at once
// (each file by one job only). Failures are collected, not thrown; the generator reports the first
// one and fails. Pictures meant for the contact sheet are kept by name, so the sheet lists them in
// sorted order whatever order the jobs ran in.

#include <QImage>

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

class CDataWriter {
public:
    explicit CDataWriter(std::filesystem::path root) : m_root(std::move(root)) { }

    const std::filesystem::path& Root() const { return m_root; }
    // root / relative, with its folders created.
    std::filesystem::path Prepare(const std::filesystem::path& relative);

    void WriteBytes(const std::filesystem::path& relative, std::string_view bytes);
    void WritePng(const std::filesystem::path& relative, const QImage& image);
    void WriteJpeg(const std::filesystem::path& relative, const QImage& image);
    void MakeFolder(const std::filesystem::path& relative);

    // Records a failure of some step (the first one is kept).
    void Fail(const std::string& message);
    bool Failed() const;
    std::string FirstFailure() const;

    // Pictures for the contact sheet, by group ("Wallpapers", "Icons") and a name that sorts them.
    void AddToSheet(const std::string& group, const std::string& name, const QImage& image);
    std::map<std::string, std::map<std::string, QImage>> SheetPictures() const;

private:
    std::filesystem::path m_root;
    mutable std::mutex m_mutex;
    std::string m_failure;
    std::map<std::string, std::map<std::string, QImage>> m_sheet;
};

// The PNG bytes of an image (fixed compression, no text chunks).
std::string EncodePng(const QImage& image);
