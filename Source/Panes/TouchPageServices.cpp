#include "Panes/TouchPageServices.h"

#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ThemeElementCode.h"
#include "Panes/PropertyPane.h"
#include "Panes/TouchSharedItems.h"

#include <algorithm>

namespace {

// The Pallatix 4.0 pages whose image or Flash group follows the "Graphic Type" row.
constexpr int kWallpaperGroupRow = 1;
// Sizes are kept in four digits.
constexpr int kLargestFieldNumber = 9999;

bool IsWallpaperPage(const CPropertyPane& pane)
{
    return pane.Type() == PROJECT_ORMO_2X && pane.Pallatix4Project() && pane.Pallatix4Theme() &&
           (pane.ElementCode() == Pallatix4Code::LockScreen || pane.ElementCode() == Pallatix4Code::IdleWallpaper);
}

void SetGroupValues(CPropertyPane& pane, int n, const QString& first, const QString& second)
{
    const CPropertyRow* group = pane.Rows().Row(n);
    if (!group)
        return;
    if (CPropertyRow* row = group->SubRow(0))
        pane.Rows().SetValue(*row, first);
    if (CPropertyRow* row = group->SubRow(1))
        pane.Rows().SetValue(*row, second);
}

bool HasRingtone(const CPropertyPane& pane, PathField Pallatix3ThemeRecord::*ringtone)
{
    const Pallatix3ThemeRecord* theme = pane.Pallatix3Theme();
    return theme && !(theme->*ringtone).Empty();
}

} // namespace

void SelectElement(CPropertyPane& pane, int code, int n)
{
    if (code == pane.ElementCode()) {
        if (CPropertyRow* group = pane.Rows().Row(n)) {
            pane.Rows().Expand(*group, true);
            pane.Rows().SetCurrent(group);
        }
        return;
    }
    // The page reads the selection while it is built; every later build starts at the top.
    pane.SetPageSelection(std::max(n, 0));
    pane.ShowElement(code);
    pane.SetPageSelection(0);
}

void SetItemTexts(CPropertyPane& pane, int n, const QString& fileText, const QString& sizeText)
{
    SetGroupValues(pane, n, fileText, sizeText);
}

void SetImageItem(CPropertyPane& pane, int n, const QString& name, int width, int height)
{
    if (IsWallpaperPage(pane)) {
        Pallatix4TargetInfo& target = pane.Pallatix4Project()->TargetInfo;
        ImageSlotRecord& slot = pane.ElementCode() == Pallatix4Code::IdleWallpaper
                                    ? target.IdleWallpaperInfo.IdleWallpaperImage
                                    : target.LockScreenInfo.LockWallpaperImage;
        slot.src.Assign(name.toStdString());
        slot.width.AssignNumber(std::clamp(width, 0, kLargestFieldNumber));
        slot.height.AssignNumber(std::clamp(height, 0, kLargestFieldNumber));
        n = kWallpaperGroupRow;
    }
    SetGroupValues(pane, n, name, SlotSizeText(width, height));
}

void SetFlashItem(CPropertyPane& pane, int n, const QString& file, const QString& folder)
{
    if (IsWallpaperPage(pane)) {
        Pallatix4TargetInfo& target = pane.Pallatix4Project()->TargetInfo;
        const bool idle = pane.ElementCode() == Pallatix4Code::IdleWallpaper;
        ImageSlotRecord& projectSlot =
            idle ? target.IdleWallpaperInfo.IdleWallpaperFlash : target.LockScreenInfo.LockScreenFlash;
        ImageSlotRecord& themeSlot = idle ? pane.Pallatix4Theme()->IdleWallpaper : pane.Pallatix4Theme()->LockScreen;
        for (ImageSlotRecord* slot : {&projectSlot, &themeSlot}) {
            slot->src.Assign(file.toStdString());
            slot->subDir.Assign(folder.toStdString());
        }
        n = kWallpaperGroupRow;
    }
    SetGroupValues(pane, n, file, folder);
}

bool HasEmailRingtone(const CPropertyPane& pane)
{
    return HasRingtone(pane, &Pallatix3ThemeRecord::EmailRingtone);
}

bool HasMessageRingtone(const CPropertyPane& pane)
{
    return HasRingtone(pane, &Pallatix3ThemeRecord::MessageRingtone);
}

bool HasVideocallRingtone(const CPropertyPane& pane)
{
    return HasRingtone(pane, &Pallatix3ThemeRecord::VideocallRingtone);
}

bool HasVoicecallRingtone(const CPropertyPane& pane)
{
    return HasRingtone(pane, &Pallatix3ThemeRecord::VoicecallRingtone);
}
