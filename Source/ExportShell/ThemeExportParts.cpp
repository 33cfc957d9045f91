#include "ExportShell/ThemeExportParts.h"

#include "Data/NonTouchThemeRecord.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ThemeCommon.h"
#include "Export/ExportDialogRules.h"
#include "Export/ThemeDataCheck.h"
#include "Export/ThemePackaging.h"
#include "Frame/FrameView.h"
#include "Frame/KivDoc.h"
#include "Frame/MainFrm.h"

namespace {

struct LcdSize {
    int width = 0;
    int height = 0;
};

LcdSize LcdOf(const CKivDoc& document)
{
    const SizeRecord* lcd = nullptr;
    if (document.Pallatix3Theme())
        lcd = &document.Pallatix3Theme()->Lcd;
    else if (document.Pallatix4Theme())
        lcd = &document.Pallatix4Theme()->Lcd;
    if (!lcd)
        return {};
    return {int(LeadingDecimal(lcd->width.Text())), int(LeadingDecimal(lcd->height.Text()))};
}

} // namespace

bool PrepareProjectForExport(IFrameView& view)
{
    // The export reads the project from disk, so it must see the edits and fresh previews.
    return view.SaveExportImages() && view.SaveProject();
}

CThemePackagingPart::CThemePackagingPart(CMainFrame& frame) : m_frame(frame)
{
}

CThemePackagingPart::~CThemePackagingPart() = default;

void CThemePackagingPart::DoModal()
{
    if (!m_pDocument)
        return;
    const CFrameSharedValues& shared = m_frame.SharedValues();
    const LcdSize lcd = LcdOf(*m_pDocument);
    ExportDialogSetup setup;
    ExportContext& context = setup.context;
    context.family = m_nFamily;
    context.nonTouchProject = m_pDocument->NonTouchProject();
    context.pallatix3Project = m_pDocument->Pallatix3Project();
    context.pallatix4Project = m_pDocument->Pallatix4Project();
    context.lcdWidth = lcd.width;
    context.lcdHeight = lcd.height;
    context.projectFolder = m_projectFolder;
    context.resourcesPath = shared.GetResourcesPath();
    context.lastMainMenuItem = shared.GetLastMainMenuItem();
    context.mainMenuLayout = shared.GetMainMenuLayout();
    setup.projectFileName = m_strProjectFileName;
    setup.ormoOffered = OffersOrmoApplication(m_nFamily, shared.GetPlatformIndex());
    setup.ormoResources = m_bOrmoResources;
    if (IFrameView* view = m_frame.ActiveView())
        setup.beforeExport = [view] { return PrepareProjectForExport(*view); };
    if (!m_pDialog)
        m_pDialog = std::make_unique<CThemePackaging>(&m_frame);
    m_pDialog->Setup(setup);
    m_pDialog->exec();
}

void CThemeDataCheckPart::SetExportBrightness(NonTouchThemeRecord& theme)
{
    CThemeCommon::SetExportBrightness(theme);
}

bool CThemeDataCheckPart::CheckThemeData(CKivDoc& document, std::string& report)
{
    const CFrameSharedValues& shared = m_frame.SharedValues();
    ThemeCheckInput input;
    input.family = document.GetProjectType();
    input.nonTouchTheme = document.NonTouchTheme();
    input.nonTouchProject = document.NonTouchProject();
    input.pallatix3Theme = document.Pallatix3Theme();
    input.pallatix4Theme = document.Pallatix4Theme();
    input.pallatix4Project = document.Pallatix4Project();
    input.themeData = document.GetProjectPathName();
    input.lastMainMenuItem = shared.GetLastMainMenuItem();
    input.mainMenuLayout = shared.GetMainMenuLayout();
    CThemeDataCheck check;
    check.CheckThemeData(input);
    return check.ReportThemeErrors(input.family, report);
}

DocumentParts MakeDocumentParts(CMainFrame& frame, CThemePackagingPart*& packaging)
{
    DocumentParts parts;
    auto dialog = std::make_unique<CThemePackagingPart>(frame);
    packaging = dialog.get();
    parts.packaging = std::move(dialog);
    parts.themeCheck = std::make_unique<CThemeDataCheckPart>(frame);
    return parts;
}
