#pragma once

// The text areas of a feature-phone theme that take the size of their text: the idle date, the
// idle clock and the main-menu titles. An area left without width or height (either one 0) is
// measured in its project font, and a clock drawn from images keeps no area (0 x 0) whatever its
// fields held. Opening a project and every edit of an area settle it by this one rule, so the
// records after an edit are what reopening the saved file gives.

#include <string_view>

struct NonTouchProjectRecord;
struct NonTouchThemeRecord;

enum class NonTouchTextArea { IdleDate, IdleTime, MainMenuTitle };

// Settles one area of theme in the fonts of project. For MainMenuTitle, position is the entry of
// MenuTextPos (0 based) and key the application shown there; both are ignored otherwise. Returns
// whether the area was measured or emptied; false when it kept its size or position is outside
// the list.
bool SettleNonTouchTextArea(NonTouchThemeRecord& theme, const NonTouchProjectRecord& project, NonTouchTextArea area,
                            int position = 0, std::string_view key = {});
