#pragma once

// The Pallatix 4.0 lock-screen and idle-wallpaper pages. Each shows "Graphic Type" ("image" or
// "flash") and the source of that kind: an image slot, or the Flash movie and its resource
// folder together with the movie of the setting screen (rows whose button opens the Flash setting
// dialog). The project record keeps both sources of each wallpaper; the theme record holds only
// the one the type selects, and a type change swaps it in.

class CPropertyPane;
class CPropertyRow;

// Codes 1 and 2, and 3 and 4.
void BuildPallatix4LockScreenPage(CPropertyPane& pane);
void BuildPallatix4IdleWallpaperPage(CPropertyPane& pane);
void ApplyPallatix4LockScreen(CPropertyPane& pane, CPropertyRow& row);
void ApplyPallatix4IdleWallpaper(CPropertyPane& pane, CPropertyRow& row);
