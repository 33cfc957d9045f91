// The Pallatix theme file (root "ZorvaneThemePallatix3"): CDeviceThemeXml's readers and writers
// of Pallatix3ThemeRecord (types 1 and 2) and Pallatix4ThemeRecord (type 3).

#include "Data/DeviceThemeXml.h"
#include "Data/RecordXmlVisitors.h"
#include "Platform/StoredPath.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <string>

namespace {

#define ROOT "/ZorvaneThemePallatix3"
// The element of a field is the root's child of the field's name.
#define SLOT(field) v.ImageSlot(ROOT "/" #field, r.field)

// The Style entries by index; 21 has no element.
constexpr const char* kStyleElements[kPallatix3StyleCount] = {
    "Style_B043L5P", // 0
    "Style_B043L6P", // 1
    "Style_B095L1",  // 2
    "Style_B095L4",  // 3
    "Style_B021",    // 4
    "Style_B031L1",  // 5
    "Style_B043L1",  // 6
    "Style_B043L2",  // 7
    "Style_B095L2",  // 8
    "Style_B095L3",  // 9
    "Style_B043L1P", // 10
    "Style_B043L2P", // 11
    "Style_B043L3P", // 12
    "Style_B043L4P", // 13
    "Style_B082L1",  // 14
    "Style_B083L1",  // 15
    "Style_B084L1",  // 16
    "Style_B097L1",  // 17
    "Style_W283L1",  // 18
    "Style_W284L1",  // 19
    "Style_W284L2",  // 20
    nullptr,         // 21
    "Style_B111",    // 22
    "Style_B112L1",  // 23
    "Style_B112L2",  // 24
    "Style_B113L1",  // 25
    "Style_B113L2",  // 26
    "Style_B114L1",  // 27
    "Style_B115L1",  // 28
    "Style_B116L1",  // 29
    "Style_B117L1",  // 30
    "Style_B118L1",  // 31
};

// A feature-phone theme that leaves all of styles 22 to 30 black gets these colours for them;
// style 31 has a default of its own.
constexpr int kDefaultedFirst = 22;
constexpr int kDefaultedLast = 30;
constexpr const char* kDefaultColors[] = {
    "0xE6F5FD", "0xE6F5FD", "0xE6F5FD", "0xE6F5FD", "0xE6F5FD", // 22-26
    "0x002F67", "0x001737", "0x000000", "0xFFFFFF",             // 27-30
};
constexpr int kStyle31 = 31;
constexpr const char* kStyle31Default = "0x6890BC";

std::string IconPath(int nameId)
{
    return std::string(ROOT "/") + std::string(ResourceString(nameId));
}

// The image slots, each the root's child named as its field, in the file's order.
struct SlotRow {
    const char* name;
    ImageSlotRecord Pallatix3ThemeRecord::*field;
};

#define ROW(field)                                                                                                     \
    {                                                                                                                  \
#field, &Pallatix3ThemeRecord::field                                                                           \
    }

constexpr SlotRow kPallatix3Images[] = {
    ROW(Edit_List_Contact),
    ROW(Edit_Qwerty_Softkey_Left_Fix),
    ROW(Edit_Qwerty_Softkey_Left_Fix_Qwertyfix),
    ROW(Edit_Qwerty_Softkey_Left_Press_Fix_Fix),
    ROW(Edit_Qwerty_Softkey_Left_Press_Fix_Fix_Qwertyfix),
    ROW(Edit_Qwerty_Softkey_More_Fix_Qwertyfix),
    ROW(Edit_Qwerty_Softkey_More_Icon),
    ROW(Edit_Qwerty_Softkey_More_Icon_Pressed),
    ROW(Edit_Qwerty_Softkey_More_Press_Fix_Fix_Qwertyfix),
    ROW(Edit_Qwerty_Softkey_Right_Fix),
    ROW(Edit_Qwerty_Softkey_Right_Fix_Qwertyfix),
    ROW(Edit_Qwerty_Softkey_Right_Press_Fix_Fix),
    ROW(Edit_Qwerty_Softkey_Right_Press_Fix_Fix_Qwertyfix),
    ROW(Edit_Softkey_More_Fix_Fix),
    ROW(Edit_Softkey_More_Press_Fix_Fix),
    ROW(IdleWallpaper),
    ROW(MorePanelBG),
    ROW(MorePanelBGClosed),
    ROW(MorePanelBGPressed),
    ROW(PreviewImage),
    ROW(RssiIcon1),
    ROW(RssiIcon2),
    ROW(RssiIcon3),
    ROW(RssiIcon4),
    ROW(RssiIcon5),
    ROW(RssiIcon6_AirplaneMode),
    ROW(RssiIcon7_NetworkSearch),
    ROW(RssiIcon8_NosimMode),
    ROW(RssiIcon9_Noservice),
    ROW(SoftKeyLeftIcon),
    ROW(SoftKeyLeftText),
    ROW(SoftKeyRightIcon),
    ROW(SoftKeyRightText),
    ROW(StatusBarBGHeader),
    ROW(StatusBarBGTitlePage),
    ROW(StatusBarHorizontal),
    ROW(StatusBarVertical),
    ROW(TabBG),
    ROW(TabEditBG),
    ROW(TabEditImage),
    ROW(TabFocusBG),
    ROW(TabWcAppTab),
    ROW(TabWcHeader),
    ROW(TabWcAppTab_W),
    ROW(TabWcAppTab_WF),
    ROW(TabWcHeader_W),
    ROW(ThumbnailImage),
};

// Type 1 only.
constexpr SlotRow kFeatureTouchImages[] = {
    ROW(MainMenuIndiHorizontal),   ROW(MainMenuIndiVertical), ROW(MainMenuIndiIdleHorizontal),
    ROW(MainMenuIndiIdleVertical), ROW(MainMenuPageBarBtn),   ROW(MainMenuPageBarBtnPressed),
};

#undef ROW

template <typename Visitor>
void VisitPallatix3(Visitor& v, Pallatix3ThemeRecord& r, ProjectType family)
{
    const bool featureTouch = family == PROJECT_FEATURE_TOUCH;
    v.Text(ROOT "/Version", r.Version);
    v.Text(ROOT "/Name", r.Name);
    v.Size(ROOT "/Lcd", r.Lcd);
    for (int n = 1; n <= kBatteryIconCount; ++n)
        v.ImageSlot(ROOT "/BatteryIcon" + std::to_string(n), r.BatteryIcon[n - 1]);
    for (const auto& row : kPallatix3Images)
        v.ImageSlot(std::string(ROOT "/") + row.name, r.*row.field);
    if (featureTouch) {
        for (const auto& row : kFeatureTouchImages)
            v.ImageSlot(std::string(ROOT "/") + row.name, r.*row.field);
    }
    for (int i = 1; i <= kMainMenuIconCount; ++i) {
        // Ormo 1.x templates name the 34th icon without its application.
        const int nameId = !featureTouch && i == 34 ? kStringOrmo1Icon34 : kStringFeatureTouchIcons + i;
        v.ImageSlot(IconPath(nameId), r.MainMenuIcon[i - 1]);
    }
    const int styles = featureTouch ? kPallatix3StyleCount : kFeatureTouchFirstStyle;
    for (int k = 0; k < styles; ++k) {
        if (kStyleElements[k])
            v.ColorStyle(std::string(ROOT "/") + kStyleElements[k], r.Style[k]);
    }
    v.Attribute(ROOT "/EmailRingtone", "src", r.EmailRingtone);
    v.Attribute(ROOT "/MessageRingtone", "src", r.MessageRingtone);
    v.Attribute(ROOT "/VideocallRingtone", "src", r.VideocallRingtone);
    v.Attribute(ROOT "/VoicecallRingtone", "src", r.VoicecallRingtone);
}

bool IsBlack(const ColorStyleRecord& style)
{
    return EqualsNoCase(style.color.Text(), "0x000000");
}

void ApplyFeatureTouchStyleDefaults(Pallatix3ThemeRecord& record)
{
    bool allBlack = true;
    for (int k = kDefaultedFirst; k <= kDefaultedLast; ++k)
        allBlack = allBlack && IsBlack(record.Style[k]);
    if (allBlack) {
        for (int k = kDefaultedFirst; k <= kDefaultedLast; ++k) {
            record.Style[k].color.Assign(kDefaultColors[k - kDefaultedFirst]);
            record.Style[k].opacity.Assign("100");
        }
    }
    if (IsBlack(record.Style[kStyle31])) {
        record.Style[kStyle31].color.Assign(kStyle31Default);
        record.Style[kStyle31].opacity.Assign("100");
    }
}

// Icons of slots the layout leaves out are neither read nor written: a save never clears what
// a load did not read. Without a layout every slot counts.
template <typename Visitor>
void VisitPallatix4(Visitor& v, Pallatix4ThemeRecord& r, const MainMenuLayout* layout)
{
    v.Text(ROOT "/Version", r.Version);
    v.Text(ROOT "/Name", r.Name);
    v.Size(ROOT "/Lcd", r.Lcd);
    v.ImageSlotWithSubDir(ROOT "/IdleWallpaper", r.IdleWallpaper);
    v.ImageSlotWithSubDir(ROOT "/IdleWallpaperSetting", r.IdleWallpaperSetting);
    v.ImageSlotWithSubDir(ROOT "/LockScreen", r.LockScreen);
    v.ImageSlotWithSubDir(ROOT "/LockScreenSetting", r.LockScreenSetting);
    SLOT(LockWallpaper);
    for (int i = 1; i <= kMainMenuIconCount; ++i) {
        if (!layout || (*layout)[i - 1] != MENU_ENTRY_NONE)
            v.ImageSlot(IconPath(kStringOrmo2Icons + i), r.MainMenuIcon[i - 1]);
    }
    SLOT(PreviewImage);
    SLOT(PreviewLock);
    SLOT(PreviewTabrix);
    v.ColorStyle(ROOT "/Style_B051", r.Style_B051);
    v.ColorStyle(ROOT "/Style_B071", r.Style_B071);
    v.ColorStyle(ROOT "/Style_B072L1", r.Style_B072L1);
    v.ColorStyle(ROOT "/Style_B072L1P", r.Style_B072L1P);
    v.ColorStyle(ROOT "/Style_B073L2", r.Style_B073L2);
    v.ColorStyle(ROOT "/Style_B074", r.Style_B074);
    SLOT(ThumbnailImage);
}

#undef SLOT

} // namespace

void CDeviceThemeXml::ReadFeatureTouchTheme(Pallatix3ThemeRecord& record)
{
    CRecordReader reader(m_context);
    VisitPallatix3(reader, record, PROJECT_FEATURE_TOUCH);
    ApplyFeatureTouchStyleDefaults(record);
}

void CDeviceThemeXml::WriteFeatureTouchTheme(Pallatix3ThemeRecord& record)
{
    CRecordWriter writer(m_context);
    VisitPallatix3(writer, record, PROJECT_FEATURE_TOUCH);
}

void CDeviceThemeXml::ReadOrmo1Theme(Pallatix3ThemeRecord& record)
{
    CRecordReader reader(m_context);
    VisitPallatix3(reader, record, PROJECT_ORMO_1X);
}

void CDeviceThemeXml::WriteOrmo1Theme(Pallatix3ThemeRecord& record)
{
    CRecordWriter writer(m_context);
    VisitPallatix3(writer, record, PROJECT_ORMO_1X);
}

void CDeviceThemeXml::ReadOrmo2Theme(Pallatix4ThemeRecord& record, const MainMenuLayout* mainMenuLayout)
{
    m_iconLayout.reset();
    if (mainMenuLayout)
        m_iconLayout = *mainMenuLayout;
    CRecordReader reader(m_context);
    VisitPallatix4(reader, record, mainMenuLayout);
}

void CDeviceThemeXml::WriteOrmo2Theme(Pallatix4ThemeRecord& record)
{
    CRecordWriter writer(m_context);
    VisitPallatix4(writer, record, m_iconLayout ? &*m_iconLayout : nullptr);
}

void CDeviceThemeXml::WriteOrmo2ThemeForExport(Pallatix4ThemeRecord& record)
{
    // A setting element without a file goes; the writer then skips the missing element.
    if (record.IdleWallpaperSetting.src.Empty())
        RemoveXmlChild(m_context.document, ROOT, ROOT "/IdleWallpaperSetting");
    if (record.LockScreenSetting.src.Empty())
        RemoveXmlChild(m_context.document, ROOT, ROOT "/LockScreenSetting");
    WriteOrmo2Theme(record);
}

#undef ROOT
