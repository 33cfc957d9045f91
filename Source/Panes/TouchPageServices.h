#pragma once

// What the canvas and the animation strip ask of the property pane of a touch family without
// going through the grid: choosing an element and one of its groups, and showing at once the
// names and sizes that the strip's slot edits wrote. Also the tests behind the four ringtone
// delete commands of the Pallatix 3.0 context menu.

#include <QString>

class CPropertyPane;

// The page of code with its top-level group n open and current. When the pane already shows code
// only the current group moves: the page is not built again and no value changes.
void SelectElement(CPropertyPane& pane, int code, int n);

// The file row and the size row of top-level group n (after a strip edit of a Pallatix 3.0 slot:
// the slot's name and "%3d, %3d" of its size). Nothing when there is no group n.
void SetItemTexts(CPropertyPane& pane, int n, const QString& fileText, const QString& sizeText);

// After a strip edit of a Pallatix 4.0 slot: the group's file and size rows. On the lock-screen
// (code 2) and idle wallpaper (code 4) pages the group is the one after "Graphic Type", and the
// project's wallpaper image slot takes the name and size too.
void SetImageItem(CPropertyPane& pane, int n, const QString& name, int width, int height);
// After the Flash setting dialog: the group's "Flash File" and "Resource Directory" rows. On the
// lock-screen and idle wallpaper pages the group is the one after "Graphic Type", and both the
// project's Flash slot and the theme's slot take the movie and its resource folder.
void SetFlashItem(CPropertyPane& pane, int n, const QString& file, const QString& folder);

// Whether the Pallatix 3.0 theme names a ringtone of each kind (false without a project).
bool HasEmailRingtone(const CPropertyPane& pane);
bool HasMessageRingtone(const CPropertyPane& pane);
bool HasVideocallRingtone(const CPropertyPane& pane);
bool HasVoicecallRingtone(const CPropertyPane& pane);
