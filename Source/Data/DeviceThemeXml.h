#pragma once

// The theme file ("theme.xml" in a project's "ThemeData" folder) bound to the theme record of its
// family, and the manifest of an ormo application.
//
// Calling order for a theme file: SetBaseFolder, Create (family), Load (name), any number of
// Save (record, name) under the name that was loaded, Free. The object keeps the loaded document
// while the record is edited and writes the record back into it, so a save changes only what the
// file already has. Records handed out stay owned by the object and valid until its next Free or
// failed Load. For a manifest: CreateManifest (family), LoadManifest (folder, name), read the
// record, FreeManifest.
//
// An object is used by one thread: the view's on the user-interface thread, the export's own
// objects on its worker thread.

#include "Data/MainMenuLayout.h"
#include "Data/NonTouchThemeRecord.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ProjectType.h"
#include "Data/XmlLayer.h"
#include "Platform/AtomicFileSet.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

// The values of an ormo application's "manifest.xml".
struct ManifestRecord {
    NameField APIVersion; // text of "/Manifest/DeviceProfile/APIVersion"
    NameField AppType;    // text of "/Manifest/AppType"; read for ormo 2.x applications only
    friend bool operator==(const ManifestRecord&, const ManifestRecord&) = default;
};

class CDeviceThemeXml {
public:
    // folder is put in front of every file name that Load and Save receive; it is also the
    // folder in which the feature-phone reader looks up the images the theme names.
    void SetBaseFolder(const std::filesystem::path& folder) { m_strBaseFolder = folder; }

    // A new, empty record of the family (owned by the object, read through the getters below)
    // and a new document; false for a family outside 0 to 3, after which Load fails too.
    [[nodiscard]] bool Create(ProjectType projectType);

    // Fills the record of the object's family from base folder + name. A Pallatix 4.0 theme reads
    // the main-menu icons of the layout's existing slots only; without a layout (a handset of no
    // known screen class) it reads all of them. False when the path is too long for the record,
    // or the file cannot be parsed (LastLoadResult says why); a failed load frees
    // every theme record, so Create again before the next Load.
    [[nodiscard]] bool Load(std::string_view name, const MainMenuLayout* mainMenuLayout = nullptr);

    // Writes the record into the loaded document and saves it to base folder + name, then loads
    // the file of the last Load again. False when the record is not of the object's family, no
    // document is loaded, the file could not be written (an existing file is then left as it
    // was) or loaded again. A record other than the object's own is copied into it first.
    [[nodiscard]] bool Save(const NonTouchThemeRecord& record, std::string_view name);
    [[nodiscard]] bool Save(const Pallatix3ThemeRecord& record, std::string_view name);
    [[nodiscard]] bool Save(const Pallatix4ThemeRecord& record, std::string_view name);
    // As Save, for the theme file of an exported ormo 2.x application: a wallpaper or lock screen
    // without a setting file gets no setting element. (The other families export with Save.)
    [[nodiscard]] bool SaveForExport(const Pallatix4ThemeRecord& record, std::string_view name);

    // Why the last Save could not write its file; None when it wrote it or failed before writing
    // (a name that is not safe, a record of another family).
    FileWriteError LastWriteError() const { return m_lastWriteError; }

    // While pending is set, Save writes nothing: it appends the file it would write to pending,
    // for a caller that writes several files as one step (Platform/AtomicFileSet.h) and then calls
    // ReloadLoadedFile. Null gives back the writing Save.
    void CollectSavesInto(std::vector<FileReplacement>* pending) { m_pPendingWrites = pending; }
    // Loads the file of the last Load again, as Save does after writing; false when it cannot be read.
    [[nodiscard]] bool ReloadLoadedFile();

    // Releases every theme record; the document stays.
    void Free();

    // A new, empty manifest record for an ormo 1.x (2) or ormo 2.x (3) application and a new
    // document; false for any other family.
    [[nodiscard]] bool CreateManifest(ProjectType projectType);
    // Fills the manifest record from the file name in folder (a stored name: it must stay inside
    // the folder, and is matched without regard to case). False when the name is not safe, the
    // path too long, or the file cannot be parsed; the manifest record is then released.
    [[nodiscard]] bool LoadManifest(const std::filesystem::path& folder, std::string_view name);
    void FreeManifest() { m_pManifest.reset(); }

    ProjectType Family() const { return m_nFamily; }
    bool IsLoaded() const { return m_bLoaded; }
    NonTouchThemeRecord* NonTouchRecord() const { return m_pNonTouchRecord.get(); }
    Pallatix3ThemeRecord* Pallatix3Record() const { return m_pPallatix3Record.get(); }
    Pallatix4ThemeRecord* Pallatix4Record() const { return m_pPallatix4Record.get(); }
    ManifestRecord* Manifest() const { return m_pManifest.get(); }
    const XmlDocument& Document() const { return m_context.document; }
    // What the last reading of a file came to (a load, or the reload after a save): its parse
    // error, for the UI thread to show (XmlLoadErrorTexts). A name refused before any reading
    // leaves it as it was.
    const XmlLoadResult& LastLoadResult() const { return m_LoadResult; }

    void ReadNonTouchTheme(NonTouchThemeRecord& record);
    void WriteNonTouchTheme(NonTouchThemeRecord& record);
    // Type 1; then the style defaults of feature-phone themes.
    void ReadFeatureTouchTheme(Pallatix3ThemeRecord& record);
    void WriteFeatureTouchTheme(Pallatix3ThemeRecord& record);
    // Type 2.
    void ReadOrmo1Theme(Pallatix3ThemeRecord& record);
    void WriteOrmo1Theme(Pallatix3ThemeRecord& record);
    // Type 3. The writers leave the icon elements of the slots that the reader skipped as they are.
    void ReadOrmo2Theme(Pallatix4ThemeRecord& record, const MainMenuLayout* mainMenuLayout);
    void WriteOrmo2Theme(Pallatix4ThemeRecord& record);
    void WriteOrmo2ThemeForExport(Pallatix4ThemeRecord& record);

private:
    bool FullPath(const std::filesystem::path& folder, std::string_view name, std::filesystem::path& path) const;
    bool SaveDocument(std::string_view name);
    // Loads the file into the document and keeps what the load came to.
    bool LoadDocument(const std::filesystem::path& path);

    XmlReadContext m_context;
    XmlLoadResult m_LoadResult;
    std::unique_ptr<NonTouchThemeRecord> m_pNonTouchRecord;
    std::unique_ptr<Pallatix3ThemeRecord> m_pPallatix3Record;
    std::unique_ptr<Pallatix4ThemeRecord> m_pPallatix4Record;
    std::unique_ptr<ManifestRecord> m_pManifest;
    FileWriteError m_lastWriteError = FileWriteError::None;
    std::vector<FileReplacement>* m_pPendingWrites = nullptr;
    PathField m_szLoadedPath; // the full path of the last Load or LoadManifest
    ProjectType m_nFamily = PROJECT_NONTOUCH;
    bool m_bLoaded = false;
    std::filesystem::path m_strBaseFolder;
    // The layout the Pallatix 4.0 icons were read with; none: every icon was read.
    std::optional<MainMenuLayout> m_iconLayout;
};
