#pragma once

// The project file ("%s.kvproj") of one project folder, bound to the project record of its type.
//
// Calling order: SetBaseFolder, Create (type), Load (name), any number of Save (record, name),
// Free. DetectProjectType is used on a separate object before the type is known. Records handed
// out stay owned by the object and valid until its next Free or failed Load. Because Save writes
// a record into whatever document the object loaded, a caller can load a newer template file and
// save a project's record through it.

#include "Data/NonTouchProjectRecord.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/ProjectType.h"
#include "Data/XmlLayer.h"
#include "Platform/AtomicFileSet.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CThemeProjectXml {
public:
    // folder is put in front of every file name that Load, Save and DetectProjectType receive.
    void SetBaseFolder(const std::filesystem::path& folder) { m_strBaseFolder = folder; }
    // The main-menu ordering type of the theme, read by the feature-phone writer.
    void SetMenuOrderingType(std::string_view type) { m_strMenuOrderingType = type; }

    // A new, empty record of the type (owned by the object, read through the getters below) and a
    // new document; false for a type outside 0 to 3.
    [[nodiscard]] bool Create(::ProjectType projectType);

    // Fills the record of the object's type from base folder + name. False when the path is too
    // long for the record, or the file cannot be parsed (LastLoadResult says why); a
    // failed load frees every record, so Create again before the next Load.
    [[nodiscard]] bool Load(std::string_view name);

    // Writes the record into the loaded document and saves it to base folder + name, then loads
    // the file of the last Load again. False when the record is not of the object's type, the file
    // could not be written (an existing file is then left as it was) or loaded again. A record
    // other than the object's own is copied into it first.
    [[nodiscard]] bool Save(const NonTouchProjectRecord& record, std::string_view name);
    [[nodiscard]] bool Save(const Pallatix3ProjectRecord& record, std::string_view name);
    [[nodiscard]] bool Save(const Pallatix4ProjectRecord& record, std::string_view name);

    // Why the last Save could not write its file; None when it wrote it or failed before writing
    // (a name that is not safe, a record of another family).
    FileWriteError LastWriteError() const { return m_lastWriteError; }

    // While pending is set, Save writes nothing: it appends the file it would write to pending,
    // for a caller that writes several files as one step (Platform/AtomicFileSet.h) and then calls
    // ReloadLoadedFile. Null gives back the writing Save.
    void CollectSavesInto(std::vector<FileReplacement>* pending) { m_pPendingWrites = pending; }
    // Loads the file of the last Load again, as Save does after writing; false when it cannot be read.
    [[nodiscard]] bool ReloadLoadedFile();

    void Free();

    // The project type of base folder + name from its platform code, or false (a file that cannot
    // be read, or a platform code that no family has).
    [[nodiscard]] bool DetectProjectType(std::string_view name, ::ProjectType& projectType);

    ::ProjectType ProjectType() const { return m_nProjectType; }
    bool IsLoaded() const { return m_bLoaded; }
    NonTouchProjectRecord* NonTouchRecord() const { return m_pNonTouch.get(); }
    Pallatix3ProjectRecord* Pallatix3Record() const { return m_pPallatix3.get(); }
    Pallatix4ProjectRecord* Pallatix4Record() const { return m_pPallatix4.get(); }
    const std::filesystem::path& ThemeDataFolder() const { return m_strThemeDataFolder; }
    const XmlDocument& Document() const { return m_context.document; }
    // What the last reading of a file came to (a load, or the reload after a save): its parse
    // error, for the UI thread to show (XmlLoadErrorTexts). A name refused before any reading
    // leaves it as it was.
    const XmlLoadResult& LastLoadResult() const { return m_LoadResult; }

    void ReadNonTouchProject(NonTouchProjectRecord& record);
    void WriteNonTouchProject(NonTouchProjectRecord& record);
    void ReadPallatix3Project(Pallatix3ProjectRecord& record);
    void WritePallatix3Project(Pallatix3ProjectRecord& record);
    void ReadPallatix4Project(Pallatix4ProjectRecord& record);
    void WritePallatix4Project(Pallatix4ProjectRecord& record);

private:
    bool FullPath(std::string_view name, std::filesystem::path& path) const;
    bool SaveDocument(std::string_view name);
    // Loads the file into the document and keeps what the load came to.
    bool LoadDocument(const std::filesystem::path& path);

    XmlReadContext m_context;
    XmlLoadResult m_LoadResult;
    std::unique_ptr<NonTouchProjectRecord> m_pNonTouch;
    std::unique_ptr<Pallatix3ProjectRecord> m_pPallatix3;
    std::unique_ptr<Pallatix4ProjectRecord> m_pPallatix4;
    FileWriteError m_lastWriteError = FileWriteError::None;
    std::vector<FileReplacement>* m_pPendingWrites = nullptr;
    PathField m_szPath; // the full path of the last Load
    ::ProjectType m_nProjectType = PROJECT_NONTOUCH;
    bool m_bLoaded = false;
    std::filesystem::path m_strBaseFolder;
    std::filesystem::path m_strThemeDataFolder;
    std::string m_strMenuOrderingType;
};
