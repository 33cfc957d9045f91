#pragma once

// The screens of a project that the canvas shows, numbered as the view's scene commands and the
// preview pane's thumbnails number them. Which scenes a family has is in the view's renderer table.

enum class Scene : int {
    Idle = 0,
    MainMenu = 1,
    Dial = 2,    // feature phones only
    Submenu = 3, // the feature phones' list screen
    Lock = 4,    // Pallatix 4.0 only; drawn by the idle renderer
};

inline constexpr int kSceneCount = 5;
