#pragma once

// The property pane without its window: the rows of the page shown, the open project's model
// (whose records the pages read and write), the pane's state that the pages read and write, the apply road of an edited
// row and the value routines every page uses (clamps, colours, file imports, frame counts, the main-menu lists).
// CPropertyWnd puts the grid on it; tests drive it headless with a fake host and a scripted prompter.

#include "Data/OpenProjectRecords.h"
#include "Data/ProjectType.h"
#include "Panes/PropertyPage.h"
#include "Platform/FixedField.h"
#include "Platform/PropertyRows.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CProjectModel;
class IPropertyPaneHost;
struct AnimObjectHeader;
struct ImageSlotRecord;
struct NonTouchProjectRecord;
struct NonTouchThemeRecord;
struct Pallatix3ProjectRecord;
struct Pallatix3ThemeRecord;
struct Pallatix4ProjectRecord;
struct Pallatix4ThemeRecord;

// A main-menu page of families 1 to 3: which page an element code shows and how many items it
// holds.
struct SMainMenuPage {
    int index = 0;     // 0 to 5
    int itemCount = 0; // items on this page, at most the page size
};

class CPropertyPane {
public:
    CPropertyPane(CPropertyRows& rows, IPropertyPaneHost& host);

    CPropertyRows& Rows() { return m_rows; }
    IPropertyPaneHost& Host() { return *m_pHost; }
    const IPropertyPaneHost& Host() const { return *m_pHost; }
    // The window's pane is made before the view that hosts it; the host outlives the pane's use.
    void SetHost(IPropertyPaneHost& host) { m_pHost = &host; }

    // The family's page tables, asked in the order registered; the first table's code 0 is the
    // root page of a code that no table holds.
    void AddPageTable(ProjectType family, PropertyPageTable table);

    // After every load: the open project's model, whose records, family and "ThemeData" folder
    // the pages read from it whenever they are built or applied; the model outlives the binding.
    // Both empty the rows and start the pane's state afresh (the menu item index at 5).
    void BindProject(const CProjectModel& model);
    void UnbindProject();

    // Empties the rows and builds the page of code for the open family; -1 (no element) leaves
    // the page empty. Asked again while a page is being built, it builds the later page after.
    void ShowElement(int code);
    // Builds the page shown again from the records, after an edit made anywhere: the rows show
    // the records as they are. The current row stays current when the page still has it.
    void RefreshRows();
    // An edited row: the page's applier, the family's undo step or modified flag, then the
    // applied-edit message and the selection sync. The grid calls it for typed values, custom
    // rows after their dialog. The applier may build the page again, which frees row.
    void OnPropertyChanged(CPropertyRow& row);

    // The open project, as the model holds it now; no records while none is bound.
    const OpenProjectRecords& Project() const;
    ProjectType Type() const { return Project().type; }
    NonTouchThemeRecord* NonTouchTheme() const { return Project().pNonTouchTheme; }
    NonTouchProjectRecord* NonTouchProject() const { return Project().pNonTouchProject; }
    Pallatix3ThemeRecord* Pallatix3Theme() const { return Project().pPallatix3Theme; }
    Pallatix3ProjectRecord* Pallatix3Project() const { return Project().pPallatix3Project; }
    Pallatix4ThemeRecord* Pallatix4Theme() const { return Project().pPallatix4Theme; }
    Pallatix4ProjectRecord* Pallatix4Project() const { return Project().pPallatix4Project; }
    const std::filesystem::path& ThemeDataFolder() const { return Project().imageFolder; }
    const std::filesystem::path& ImportFolder() const { return m_strImportFolder; }
    void SetImportFolder(std::filesystem::path folder) { m_strImportFolder = std::move(folder); }

    // The pane's state that the view and the pages share.
    int ElementCode() const { return m_nElementCode; }
    int SelectedKind() const { return m_nSelectedKind; }
    void SetSelectedKind(int kind) { m_nSelectedKind = kind; }
    int FrameIndex() const { return m_nFrameIndex; }
    void SetFrameIndex(int frame) { m_nFrameIndex = frame; }
    int MenuItemIndex() const { return m_nMenuItemIndex; }
    // Family 0: index when it is at least 0, the main-menu scene is shown and the page is none
    // of 8, 24, 25, 27; otherwise 5.
    void SetMenuItemIndex(int index);
    int MainmenuPages() const { return m_nMainmenuPages; }
    void SetMainmenuPages(int pages) { m_nMainmenuPages = pages; }
    // Families 1 to 3: the page and its item count for element codes 5 to 11.
    SMainMenuPage MainMenuPageOf(int code) const;
    // Families 1 to 3: items per main-menu page, the project's MainmenuNum held to 0 to 16.
    int MainMenuPageSize() const;

    // The image slots of the touch page shown (set by the page builders).
    ImageSlotRecord* SlotBase() const { return m_pSlotBase; }
    void SetSlotBase(ImageSlotRecord* slot) { m_pSlotBase = slot; }
    ImageSlotRecord* ProjectSlot() const { return m_pProjectSlot; }
    ImageSlotRecord* ThemeSlot() const { return m_pThemeSlot; }
    void SetWallpaperSlots(ImageSlotRecord* projectSlot, ImageSlotRecord* themeSlot);

    // The frame a newly chosen image must match (FindReferenceFrame).
    const std::string& RefFrameType() const { return m_strRefFrameType; }
    int RefFrameWidth() const { return m_nRefFrameWidth; }
    int RefFrameHeight() const { return m_nRefFrameHeight; }

    // Per-frame flags of the animation page: set once a frame group was expanded.
    std::vector<bool>& FrameExpanded() { return m_frameExpanded; }
    // Makes the picked frame's group current and expands it the first time.
    void ExpandSelectedFrame();
    // While the pane follows the records (a refresh) or the strip (the frame it chose), a current
    // row that moves is no choice of the author's, and the selection sync leaves the view and the
    // strip alone.
    bool IsFollowing() const { return m_bFollowing; }

    // Value routines. Each holds the row's number to its limits ("The data is invalid." when it
    // was outside), writes the decimal text into field and shows it in the row. The lowest limit
    // is -999, the lowest number a 5-byte field holds. A row whose text is no number leaves field
    // as it was, shows its text again, says "The data is invalid." and returns false.
    bool ClampPosition(CPropertyRow& row, FieldRef field);   // -999 to 1000
    bool ClampSize(CPropertyRow& row, FieldRef field);       // 0 to 1000
    bool ClampBrightness(CPropertyRow& row, FieldRef field); // -20 to 20
    bool ClampOpacity(CPropertyRow& row, FieldRef field);    // 0 to 100
    bool ClampDuration(CPropertyRow& row, FieldRef field);   // 0 to 5000
    // The "Frame" row: 1 to 255 frames; the frame array follows (made when the record had none),
    // the strip is told.
    bool SetFrameCount(CPropertyRow& row, AnimObjectHeader& header);
    // The frame array holds newCount frames, the first min(old, new) kept, added ones at 0,0.
    static void ResizeAnimFrames(AnimObjectHeader& header, int oldCount, int newCount);
    // A colour row's red, green and blue as decimal texts.
    static void WriteColorFields(const CPropertyRow& row, FieldRef red, FieldRef green, FieldRef blue);
    // A file row: the chosen file is copied into "ThemeData" (asking on a clash: Yes replaces,
    // No copies as "copy-" + name, again while that name is taken too) and its bare name stored
    // in field and row; false when nothing was stored (cancelled, or the copy failed), and then
    // field keeps its name and the row shows it again.
    bool ImportFile(CPropertyRow& row, FieldRef field);
    // The first frame other than skippedIndex that has an image gives the reference frame.
    void FindReferenceFrame(const AnimObjectHeader& header, int skippedIndex);
    // Family 0 main-menu lists when the item count changes.
    void ResizeMenuPositionLists(int oldCount, int newCount);
    void ResizeMenuAnimLists(int oldCount, int newCount);
    void CopyAnimHeadersToTheme();
    void CopyObjectFontSizes();

    // Families 1 and 2: the selection moved to another element of the same page (the submenu
    // style page shows 12 to 17), whose code the next edit applies under.
    void SetElementCode(int code) { m_nElementCode = code; }
    // The grid control's selection sync, run at the end of every applied edit.
    void SetSelectionSync(std::function<void()> sync) { m_selectionSync = std::move(sync); }
    // While set (the frame-count message box is open), family-0 edits are not applied.
    bool IsApplyLocked() const { return m_bApplyLocked; }
    // The pane's caption: every page builder names the page it shows; the window shows it.
    void SetCaption(QString caption) { m_strCaption = std::move(caption); }
    const QString& Caption() const { return m_strCaption; }
    // The top-level group a touch page expands and makes current when it is built (the item
    // index of SelectElement; 0 when the page is shown from the tree).
    int PageSelection() const { return m_nPageSelection; }
    void SetPageSelection(int selection) { m_nPageSelection = selection; }

private:
    void BuildPage(int code);
    std::optional<SPropertyPage> PageOf(int code) const;
    bool ClampToRowLimits(CPropertyRow& row, FieldRef field, const char16_t* limitsName);

    CPropertyRows& m_rows;
    IPropertyPaneHost* m_pHost;
    std::array<std::vector<PropertyPageTable>, kProjectTypeCount> m_pageTables;

    const CProjectModel* m_pModel = nullptr;
    int m_nElementCode = 0;
    int m_nSelectedKind = 0;
    int m_nFrameIndex = 0;
    int m_nMenuItemIndex = 5;
    std::filesystem::path m_strImportFolder;
    std::string m_strRefFrameType;
    int m_nRefFrameWidth = 0;
    int m_nRefFrameHeight = 0;
    ImageSlotRecord* m_pSlotBase = nullptr;
    ImageSlotRecord* m_pProjectSlot = nullptr;
    ImageSlotRecord* m_pThemeSlot = nullptr;
    int m_nMainmenuPages = 0;
    std::vector<bool> m_frameExpanded;
    bool m_bApplyLocked = false;
    bool m_bFollowing = false;
    bool m_bBuildingPage = false;
    std::optional<int> m_nChosenWhileBuilding;
    std::function<void()> m_selectionSync;
    QString m_strCaption;
    int m_nPageSelection = 0;
};
