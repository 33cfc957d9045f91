#pragma once

// The design view on the Default showcase of every family at the largest screen the generated
// data folder has for it, in a main frame of its own, bound as a project load binds it: what the
// canvas tests and the canvas benchmark draw.

#include "Canvas/KivRenderers.h"
#include "Canvas/KivView.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/ThemeCommon.h"
#include "Frame/MainFrm.h"
#include "Platform/Profile.h"
#include "Screens/NonTouchProjectFixture.h"
#include "Screens/Pallatix3ProjectFixture.h"
#include "Screens/Pallatix4ProjectFixture.h"

#include <memory>

inline constexpr int kFamilies = 4;

// The showcase drawn for each family: its largest screen.
struct FamilyScreen {
    ProjectType family;
    DataFolderNames::ScreenSize lcd;
    const char* showcase;
};
inline constexpr FamilyScreen kScreens[kFamilies] = {
    {PROJECT_NONTOUCH, {240, 400}, "Default"},
    {PROJECT_FEATURE_TOUCH, {240, 400}, "Default_KEL3"},
    {PROJECT_ORMO_1X, {480, 800}, "Default"},
    {PROJECT_ORMO_2X, {480, 800}, "Default"},
};

class FamilyCanvas {
public:
    // The view at clientWidth x clientHeight and the zoom.
    FamilyCanvas(const FamilyScreen& screen, int clientWidth, int clientHeight, float zoom)
    {
        switch (screen.family) {
        case PROJECT_NONTOUCH:
            m_nonTouch = std::make_unique<NonTouchProjectFixture>(screen.lcd);
            m_bLoaded = m_nonTouch->IsLoaded();
            m_records.pNonTouchProject = &m_nonTouch->Project();
            m_records.pNonTouchTheme = &m_nonTouch->Theme();
            m_records.pMenuTextSlots = &m_nonTouch->MenuKeys();
            m_records.imageFolder = m_nonTouch->ThemeData();
            m_frame.SharedValues().SetProgramPath(m_nonTouch->Resources().parent_path());
            break;
        case PROJECT_FEATURE_TOUCH:
        case PROJECT_ORMO_1X:
            m_pallatix3 = std::make_unique<Pallatix3ProjectFixture>(screen.lcd, screen.showcase);
            m_bLoaded = m_pallatix3->IsLoaded() && m_pallatix3->ProjectType() == screen.family;
            if (m_bLoaded) {
                m_records.pPallatix3Project = &m_pallatix3->Project();
                m_records.pPallatix3Theme = &m_pallatix3->Theme();
                m_frame.SharedValues().SetPlatformIndex(m_pallatix3->Project().TargetInfo.Platform.Text());
            }
            m_records.imageFolder = m_pallatix3->ThemeData();
            m_frame.SharedValues().SetProgramPath(m_pallatix3->Resources().parent_path());
            break;
        case PROJECT_ORMO_2X:
            m_pallatix4 = std::make_unique<Pallatix4ProjectFixture>(screen.lcd, screen.showcase);
            m_bLoaded = m_pallatix4->IsLoaded();
            if (m_bLoaded) {
                m_records.pPallatix4Project = &m_pallatix4->Project();
                m_records.pPallatix4Theme = &m_pallatix4->Theme();
            }
            m_records.imageFolder = m_pallatix4->ThemeData();
            m_frame.SharedValues().SetProgramPath(m_pallatix4->Resources().parent_path());
            m_frame.SharedValues().SetMainMenuLayout(CThemeCommon::GetScreenClass(screen.lcd.width, screen.lcd.height));
            break;
        }
        m_records.type = screen.family;
        auto owned = std::make_unique<CKivRenderers>();
        m_renderers = owned.get();
        CKivView::Parts parts;
        parts.renderers = std::move(owned);
        m_view = std::make_unique<CKivView>(m_frame, std::move(parts));
        m_view->resize(clientWidth, clientHeight);
        if (!m_bLoaded)
            return;
        m_view->BindProject(m_records);
        m_view->SetFixedZoom(zoom);
        (void)m_view->RenderCanvas();
    }

    bool IsLoaded() const { return m_bLoaded; }
    CKivView& View() { return *m_view; }
    CKivRenderers& Renderers() { return *m_renderers; }
    NonTouchProjectFixture& NonTouch() { return *m_nonTouch; }

private:
    CProfile m_profile;
    std::unique_ptr<NonTouchProjectFixture> m_nonTouch;
    std::unique_ptr<Pallatix3ProjectFixture> m_pallatix3;
    std::unique_ptr<Pallatix4ProjectFixture> m_pallatix4;
    OpenProjectRecords m_records;
    CMainFrame m_frame {m_profile, nullptr};
    CKivRenderers* m_renderers = nullptr;
    std::unique_ptr<CKivView> m_view;
    bool m_bLoaded = false;
};
