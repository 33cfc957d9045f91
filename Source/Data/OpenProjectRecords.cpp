#include "Data/OpenProjectRecords.h"

#include "Data/NonTouchProjectRecord.h"
#include "Data/PallatixThemeRecords.h"
#include "Platform/FixedField.h"

PixelSize LcdSize(const OpenProjectRecords& records)
{
    if (records.pNonTouchProject) {
        const NonTouchScreenInfo& screen = records.pNonTouchProject->TargetInfo.ScreenInfo;
        return {LeadingInt(screen.width.Text()), LeadingInt(screen.height.Text())};
    }
    if (records.pPallatix4Theme)
        return {LeadingInt(records.pPallatix4Theme->Lcd.width.Text()),
                LeadingInt(records.pPallatix4Theme->Lcd.height.Text())};
    if (records.pPallatix3Theme)
        return {LeadingInt(records.pPallatix3Theme->Lcd.width.Text()),
                LeadingInt(records.pPallatix3Theme->Lcd.height.Text())};
    return {};
}
