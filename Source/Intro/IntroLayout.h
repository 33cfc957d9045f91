#pragma once

// The intro screen without its window: where its items lie, which item a point hits, the texts it
// shows, and what a press and a release on it do. Pixels of the intro window.
//
// Items, numbered as the view receives them: 0 to 4 the recent files in list order; 10 to 13 a
// new project of family 0 to 3; 15 quick start guide; 16 tutorial movie; 17 help topics; 18 update
// check; 19 "Open...".

#include "Data/ThemeValues.h"

#include <string>
#include <string_view>
#include <vector>

inline constexpr int kIntroRecentFirst = 0;
inline constexpr int kIntroRecentRows = 5;
inline constexpr int kIntroNewFirst = 10;
inline constexpr int kIntroNewRows = 4;
inline constexpr int kIntroGuideFirst = 15;
inline constexpr int kIntroGuideItems = 4;
inline constexpr int kIntroOpen = 19;
inline constexpr int kIntroNoItem = -1;

inline constexpr ThemeRect kIntroDontShowBox = {530, 457, 13, 13};
inline constexpr ThemeRect kIntroLink = {488, 422, 130, 11};

// The top-left corner where an item is drawn; the "Open..." row follows the recent rows.
ThemePoint IntroItemPosition(int item, int recentCount);
// The rectangle that an item answers to.
ThemeRect IntroItemRect(int item, int recentCount);
bool IntroRectHolds(const ThemeRect& rect, ThemePoint point);

// A recent file's row text: the name after the last separator ("/" or "\"), its first 20
// characters and "..." when longer.
std::string IntroRecentRowText(std::string_view path);
// A tip's text: its first 53 characters and "..." when longer.
std::string IntroTipText(std::string_view text);
// A guide item's label on two lines: its last blank made a line break.
std::string IntroGuideLabel(std::string_view label);

enum class IntroAction {
    None,
    Command,         // the view runs the item
    DontShowChanged, // the box was flipped; store the profile value
    OpenDeveloperPage,
};

// Pointer states and their outcome. The caller keeps the recent count up to date.
class CIntroState {
public:
    // The item under the pointer becomes the hot item; frozen while the button is down.
    void Move(ThemePoint point, int recentCount);
    void Press();
    // The release's outcomes, in order: the command of the item pressed (when released on it),
    // the box flipped, the link opened. The command's item is in CommandItem().
    std::vector<IntroAction> Release(ThemePoint point, int recentCount);

    int HotItem() const { return m_nHotItem; }
    int CommandItem() const { return m_nCommandItem; }
    bool ButtonDown() const { return m_bButtonDown; }
    bool ShowFocusBox() const { return m_bShowFocusBox; }
    bool ShowTip() const { return m_bShowTip; }
    bool GuideHot() const { return m_bGuideHot; }
    bool DontShowAgain() const { return m_bDontShowAgain; }
    void SetDontShowAgain(bool dontShow) { m_bDontShowAgain = dontShow; }
    ThemePoint Mouse() const { return m_ptMouse; }

private:
    int m_nHotItem = kIntroNoItem;
    int m_nCommandItem = kIntroNoItem;
    bool m_bButtonDown = false;
    bool m_bShowFocusBox = false;
    bool m_bShowTip = false;
    bool m_bGuideHot = false;
    bool m_bDontShowAgain = false;
    ThemePoint m_ptMouse;
};
