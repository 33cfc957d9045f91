#pragma once

// The ids of Resource/StringTable.inc that the program reads, in one place, so that an id has one
// name wherever it is used. ResourceString (Platform/StringTable.h) gives the text of an id.

// ---- Words and names that stand in the table
inline constexpr int kStringProjectExtension = 4269;  // "kvproj"
inline constexpr int kStringFeatureTouchIcons = 4850; // + 1 to 50: "MainMenuIcon01_Keypad" ...
inline constexpr int kStringOrmo1Icon34 = 4921;       // "MainMenuIcon34"
inline constexpr int kStringForbiddenCharacters = 4932;
inline constexpr int kStringDigits = 4933;
inline constexpr int kStringHomePage = 6036;
inline constexpr int kStringOrmo2Icons = 7550; // + 1 to 50: "MainMenuIcon01_Keypad" ...

// ---- Messages
inline constexpr int kStringNoFlashPlayer = 4596;
inline constexpr int kStringIllegalFileName = 4934;
inline constexpr int kStringSaveProject = 6000;
inline constexpr int kStringNoProject = 6001;
inline constexpr int kStringShowcaseProject = 6003;
inline constexpr int kStringAnimCompressionFailed = 6006;
inline constexpr int kStringImageCompressionFailed = 6007;
inline constexpr int kStringFileNameError = 6008;
inline constexpr int kStringImageCorrupted = 6009;
inline constexpr int kStringAnimImageCorrupted = 6010;
inline constexpr int kStringAnimImageNotLoaded = 6011;
inline constexpr int kStringCannotFindImage = 6012; // followed by the file's path
inline constexpr int kStringOverwriteTarget = 6014;
inline constexpr int kStringProgramRunning = 6017;
inline constexpr int kStringProjectNotFound = 6024;
inline constexpr int kStringCannotOpenProject = 6030;
inline constexpr int kStringPackagingFailed = 6031;
inline constexpr int kStringNotSupportedFormat = 6032;
inline constexpr int kStringCannotCreateLogFile = 6060;
inline constexpr int kStringHomePageFailed = 6066;
inline constexpr int kStringHelpMissing = 6068;
inline constexpr int kStringGuideMissing = 6069;
inline constexpr int kStringNoPdfReader = 6070;
inline constexpr int kStringNoData = 6071; // neither the shipped nor the per-user data folder holds the data
inline constexpr int kStringCheckThemeData = 7032;
// The place of a parse error: "Error on line" N, "position" N "in" "file".
inline constexpr int kStringErrorOnLine = 7048;
inline constexpr int kStringPosition = 7049;
inline constexpr int kStringIn = 7050;

// ---- Words, texts and messages that several files use
inline constexpr int kStringWordAnimated = 4062; // "animated"
inline constexpr int kStringWordImage = 4161;    // "image"
inline constexpr int kStringWordPosition = 4192; // "position"
inline constexpr int kStringFirstFamily = 4214;  // + the family: "Feature(NonTouch) Phone" ...
inline constexpr int kStringSelectLocation = 4220;
inline constexpr int kStringPallatix3AppNames = 4801; // + the 0-based entry: "Keypad", "Contacts", "Messages" ...
inline constexpr int kStringNotSupportedFile = 6002;
inline constexpr int kStringCopyFailed = 6020;
inline constexpr int kStringCreateFolderFailed = 6023;
inline constexpr int kStringSaveFailed = 6090;
inline constexpr int kStringHowToSetTheme = 6102;     // "How to set\na theme"
inline constexpr int kStringCompressing = 7009;       // "Compressing..."
inline constexpr int kStringDone = 7010;              // "Done!!"
inline constexpr int kStringFail = 7011;              // "Fail!!"
inline constexpr int kStringEnd = 7014;               // "Press OK button to leave this dialog."
inline constexpr int kStringOrmoResolution = 4317;    // "Export for the ormo application supports only ..."
inline constexpr int kStringPallatix4AppNames = 7501; // + the layout index: "Keypad" ...

// ---- The property pane
inline constexpr int kStringNonTouchMenuIds = 3000; // + 0 to 46: the main-menu item keys "logs" ...
inline constexpr int kStringAnimationWord = 4130;   // "Animation": the frame groups' names begin so
inline constexpr int kStringAnimationObject = 4155;
inline constexpr int kStringAlignCenter = 4307;
inline constexpr int kStringAlignTop = 4308;
inline constexpr int kStringDataInvalid = 6016;
// The image strip's edits.
inline constexpr int kStringUnsupportedImageFormat = 6013;

// ---- The touch families' property rows
inline constexpr int kStringImageFileDescription = 3201; // "Specifies the name of the image file."
inline constexpr int kStringSupportedImageFiles = 4194;  // the image chooser's filter
inline constexpr int kStringImageFileRow = 4057;         // "Image File"
inline constexpr int kStringImageSizeRow = 4149;         // "Size(width, height)"
inline constexpr int kStringColorRow = 4172;             // "Color"
inline constexpr int kStringOpacityRow = 4176;           // "Opacity"
