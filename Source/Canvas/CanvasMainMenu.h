#pragma once

// The feature-phone main menu as the canvas keeps it: the key of each position (the renderers
// and panes read them; a copy of the workflow's, since property edits add keys), the item count
// it draws, the item a click selects and the positions a change of the item count adds.

#include "Canvas/CanvasScreens.h"
#include "Data/NonTouchElementKind.h"
#include "Project/MenuTextSlots.h"

struct OpenProjectRecords;

class CCanvasMainMenu {
public:
    // The screens and the selection outlive the main menu.
    CCanvasMainMenu(const CCanvasScreens& screens, CanvasSelection& selection)
        : m_screens(screens), m_selection(selection)
    {
    }

    // Takes the keys of a project being bound; the records then name the canvas's own slots.
    void TakeSlots(OpenProjectRecords& project);
    // Hands the main menu the text slots and the item count of the records.
    void BindItems(const OpenProjectRecords& records);
    // After a property edit: a changed item count gives the added positions their keys and title
    // sizes, and the main menu draws the new count.
    void FollowCount(const OpenProjectRecords& records);
    // A click on the main menu hit hitKind: the selected item goes into the selection's item index
    // and the kind the click selects is returned (MainMenuClickKind).
    NonTouchKind TakeClick(const OpenProjectRecords& records, NonTouchKind hitKind);
    // The item layout of the main menu follows the element chosen.
    void SetTypeFromElement(int code);
    static bool IsOrderedByApp(const OpenProjectRecords& records);

private:
    // The theme's MainMenuNum, held to the 47-entry lists.
    static int Count(const OpenProjectRecords& records);

    const CCanvasScreens& m_screens;
    CanvasSelection& m_selection;
    CMenuTextSlots m_TextSlots;
};
