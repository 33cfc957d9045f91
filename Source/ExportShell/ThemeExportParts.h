#pragma once

// The export's parts of the document: the export dialog and the theme check, over the open
// project that the document holds and the handset values that the main frame keeps.

#include "Frame/DocumentParts.h"

#include <memory>
#include <string>

class CMainFrame;
class CThemePackaging;
class IFrameView;

// Before an export: the view writes the previews that the theme file packs, then saves the
// project; false when either failed (the export then ends as failed and writes nothing).
[[nodiscard]] bool PrepareProjectForExport(IFrameView& view);

class CThemePackagingPart : public IThemePackaging {
public:
    explicit CThemePackagingPart(CMainFrame& frame);
    ~CThemePackagingPart() override;
    // The document whose open project is exported (set once the document exists).
    void SetDocument(CKivDoc* document) { m_pDocument = document; }

    void SetProjectFamily(ProjectType family) override { m_nFamily = family; }
    void SetScreenClass(int screenClass) override { m_nScreenClass = screenClass; }
    void SetOrmoApplicationOffered(bool offered) override { m_bOrmoResources = offered; }
    void SetProjectFolder(const std::filesystem::path& folder) override { m_projectFolder = folder; }
    void SetThemeFileName(const std::string& projectFileName) override { m_strProjectFileName = projectFileName; }
    void DoModal() override;

private:
    CMainFrame& m_frame;
    CKivDoc* m_pDocument = nullptr;
    std::unique_ptr<CThemePackaging> m_pDialog;
    ProjectType m_nFamily = PROJECT_NONTOUCH;
    int m_nScreenClass = 2;
    bool m_bOrmoResources = false;
    std::filesystem::path m_projectFolder;
    std::string m_strProjectFileName;
};

class CThemeDataCheckPart : public IThemeDataCheck {
public:
    explicit CThemeDataCheckPart(CMainFrame& frame) : m_frame(frame) { }
    void SetExportBrightness(NonTouchThemeRecord& theme) override;
    bool CheckThemeData(CKivDoc& document, std::string& report) override;

private:
    CMainFrame& m_frame;
};

// The parts of a document of this program, the export's filled in.
DocumentParts MakeDocumentParts(CMainFrame& frame, CThemePackagingPart*& packaging);
