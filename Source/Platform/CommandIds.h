#pragma once

// The command ids of the ribbon, the menus, the accelerators and the context menus. The numbers
// are the program's own and are kept: the string table holds a command's prompt and tooltip under
// its id.

// Visual styles.
inline constexpr int ID_VIEW_APPLOOK_WIN_2000 = 210;
inline constexpr int ID_VIEW_APPLOOK_OFF_XP = 211;
inline constexpr int ID_VIEW_APPLOOK_WIN_XP = 212;
inline constexpr int ID_VIEW_APPLOOK_OFF_2003 = 213;
inline constexpr int ID_VIEW_APPLOOK_VS_2005 = 214;
inline constexpr int ID_VIEW_APPLOOK_OFF_2007_BLUE = 215;
inline constexpr int ID_VIEW_APPLOOK_OFF_2007_BLACK = 216;
inline constexpr int ID_VIEW_APPLOOK_OFF_2007_SILVER = 217;
inline constexpr int ID_VIEW_APPLOOK_OFF_2007_AQUA = 218;

// Fixed zooms of the zoom menu.
inline constexpr int ID_ZOOM_50 = 32786;
inline constexpr int ID_ZOOM_75 = 32787;
inline constexpr int ID_ZOOM_125 = 32789;
inline constexpr int ID_ZOOM_100 = 32790;
inline constexpr int ID_ZOOM_150 = 32791;
inline constexpr int ID_ZOOM_200 = 32793;

inline constexpr int ID_TOGGLE_INTRO = 32797;

// Selection commands of the feature-phone canvas context menus.
inline constexpr int ID_CHANGE_MAINMENU_TYPE = 32816;
inline constexpr int ID_SELECT_MAINMENU_BG = 32817;
inline constexpr int ID_SELECT_MAINMENU_TITLE = 32819;
inline constexpr int ID_SELECT_FOCUS_BG_ANIM = 32821;
inline constexpr int ID_SELECT_FOCUS_ICON_ANIM = 32822;
inline constexpr int ID_SELECT_UNFOCUS_ICON_ANIM = 32823;
inline constexpr int ID_SELECT_DATE_OBJECT = 32829;
inline constexpr int ID_SELECT_TIME_OBJECT = 32830;
inline constexpr int ID_SELECT_PLMN_OBJECT = 32831;

inline constexpr int ID_HELP_USER_GUIDE = 32947;

// The project workflow.
inline constexpr int ID_THEME_NEW = 32952;
inline constexpr int ID_THEME_OPEN = 32953;
inline constexpr int ID_THEME_SAVE = 32954;
inline constexpr int ID_THEME_SAVE_AS = 32955;
inline constexpr int ID_THEME_EXPORT = 32957;

// Image commands, carried out by the animation and image strip.
inline constexpr int ID_IMAGE_COPY = 32958;
inline constexpr int ID_IMAGE_CUT = 32959;
inline constexpr int ID_IMAGE_PASTE = 32960;
inline constexpr int ID_ZOOM_IN = 32961;
inline constexpr int ID_ZOOM_OUT = 32962;
inline constexpr int ID_IMAGE_ADD = 32963;
inline constexpr int ID_IMAGE_DELETE = 32964;
inline constexpr int ID_IMAGE_CHANGE = 32965;

inline constexpr int ID_RUN_EMULATOR = 32970;
inline constexpr int ID_HELP_TUTORIAL = 32973;
inline constexpr int ID_HELP_CONTENTS = 32974;
inline constexpr int ID_HELP_SEARCH = 32975;
inline constexpr int ID_CHECK_UPDATE = 32976;
inline constexpr int ID_CONNECT_HOME = 32977;

// Panes and scenes.
inline constexpr int ID_VIEW_TREE_PANE = 32983;
inline constexpr int ID_VIEW_PREVIEW_PANE = 32984;
inline constexpr int ID_VIEW_PROPERTY_PANE = 32985;
inline constexpr int ID_VIEW_ANIMATION_PANE = 32986;
inline constexpr int ID_VIEW_WORKING_WINDOW = 32987;
inline constexpr int ID_SCENE_LOCK = 32988;
inline constexpr int ID_SCENE_IDLE = 32989;
inline constexpr int ID_SCENE_MAINMENU = 32990;
inline constexpr int ID_SCENE_DIAL = 32991;
inline constexpr int ID_SCENE_SUBMENU = 32992;

inline constexpr int ID_HELP_CONTENTS_INDEX = 32993;
inline constexpr int ID_SHOW_INTRO_DIALOG = 32994;
inline constexpr int ID_ZOOM_SLIDER = 32995;
inline constexpr int ID_ZOOM_PANE = 32996;
inline constexpr int ID_THEME_UNDO = 32997;
inline constexpr int ID_THEME_REDO = 32998;
inline constexpr int ID_ZOOM_MAGNIFICATION = 32999;
inline constexpr int ID_UPDATE_AUTO_CHECK = 33005;
inline constexpr int ID_UPDATE_MANUAL_CHECK = 33006;
inline constexpr int ID_RUN_NORMAL_EMULATOR = 33007;
inline constexpr int ID_RUN_APP_EMULATOR = 33008;

// Application commands.
inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_FILE_MRU_FILE1 = 57616; // the recent files, 57616 to 57620
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_VIEW_STATUS_BAR = 59393;

inline constexpr int kRecentFileCount = 5;
