#pragma once

// The ids of Resource/StringTable.inc that the program reads, in one place, so that an id has one
// name wherever it is used. ResourceString (Platform/StringTable.h) gives the text of an id; an id
// followed by "+ n" is the first of a run read by offset.

// ---- Words, names and values that stand in the table
inline constexpr int kStringNonTouchMenuIds = 3000;      // + 0 to 46: the main-menu item keys "logs" ...
inline constexpr int kStringProgramName = 3106;          // "Velunor"
inline constexpr int kStringWordFlash = 4059;            // "flash"
inline constexpr int kStringWordNative = 4060;           // "native"
inline constexpr int kStringWordFixed = 4061;            // "fixed"
inline constexpr int kStringWordAnimated = 4062;         // "animated"
inline constexpr int kStringWordGrid = 4069;             // "grid"
inline constexpr int kStringWordList = 4070;             // "list"
inline constexpr int kStringWordFree = 4071;             // "free"
inline constexpr int kStringWordFont = 4160;             // "font"
inline constexpr int kStringWordImage = 4161;            // "image"
inline constexpr int kStringWordNone = 4163;             // "none"
inline constexpr int kStringWordSlidingUp = 4164;        // "slidingup"
inline constexpr int kStringWordSlidingDown = 4165;      // "slidingdown"
inline constexpr int kStringWordSlidingLeft = 4166;      // "slidingleft"
inline constexpr int kStringWordSlidingRight = 4167;     // "slidingright"
inline constexpr int kStringWordFadeOut = 4168;          // "fadeout"
inline constexpr int kStringWordPosition = 4192;         // "position"
inline constexpr int kStringProjectExtension = 4269;     // "kvproj"
inline constexpr int kStringIntroFont = 4271;            // "Verdana"
inline constexpr int kStringAlignLeft = 4305;            // "left"
inline constexpr int kStringAlignRight = 4306;           // "right"
inline constexpr int kStringAlignCenter = 4307;          // "center"
inline constexpr int kStringAlignTop = 4308;             // "top"
inline constexpr int kStringAlignBottom = 4309;          // "bottom"
inline constexpr int kStringAlignMiddle = 4310;          // "middle"
inline constexpr int kStringNonTouchThemeVersion = 4311; // "1.4.5"
inline constexpr int kStringGraphicImage = 4650;         // "image": the wallpapers' graphic type
inline constexpr int kStringNonTouchShowcases = 4700;    // + 0 to 4: the feature-phone showcase folders "Default" ...
inline constexpr int kStringPallatixShowcases = 4709;    // + 0 to 5: the touch families' showcase folders "Default" ...
inline constexpr int kStringPallatix3AppNames = 4801;    // + the 0-based entry: "Keypad", "Contacts", "Messages" ...
inline constexpr int kStringFeatureTouchIcons = 4850;    // + 1 to 50: "MainMenuIcon01_Keypad" ...
inline constexpr int kStringTimeDot = 4901;              // "TimeDot"
inline constexpr int kStringOrmo1Icon34 = 4921;          // "MainMenuIcon34"
inline constexpr int kStringForbiddenCharacters = 4932;
inline constexpr int kStringDigits = 4933;
inline constexpr int kStringBatteryIconFiles = 5015;   // + the icon index: "Battery_Icon_1.qmg" ...
inline constexpr int kStringPallatix3IconFiles = 5021; // + the icon index: "Keypad.qmg" ...
inline constexpr int kStringIdleWallpaperFile = 5200;  // "IdleWallpaper.qmg"
inline constexpr int kStringLockWallpaperFile = 5205;  // "LockWallpaper.qmg"
inline constexpr int kStringSkinNames = 5501;          // + 0 to 49: the colour skins "Aqua" ...
inline constexpr int kStringDefaultSkin = 5548;        // "Default Blue"; "Default Green" and "Default Orange" follow
inline constexpr int kStringHomePage = 6036;
inline constexpr int kStringFocusIconAnimObject = 7026;   // "Menu_FocusIconAnimObj"
inline constexpr int kStringUnfocusIconAnimObject = 7027; // "Menu_UnfocusIconAnimObj"
inline constexpr int kStringPallatix4AppNames = 7501;     // + the layout index: "Keypad" ...
inline constexpr int kStringFirstReservedAppName = 7544;  // "SimAT": this one and later icons are for later use
inline constexpr int kStringOrmo2Icons = 7550;            // + 1 to 50: "MainMenuIcon01_Keypad" ...
inline constexpr int kStringApplicationName = 57344;      // "Velunor"

// ---- Messages
inline constexpr int kStringOrmoResolution = 4317;         // "Export for the ormo application supports only ..."
inline constexpr int kStringPallatix3OrmoResources = 4318; // manifest, main-menu icon and launch image are needed
inline constexpr int kStringOrmoAppImages = 4326; // main-menu icon and launch image are needed to run the application
inline constexpr int kStringProjectTooOld = 4334;
inline constexpr int kStringManifestRequired = 4338;
inline constexpr int kStringNoFlashPlayer = 4596;
inline constexpr int kStringNewVersion = 4918;
inline constexpr int kStringLatestVersion = 4919;
inline constexpr int kStringIllegalFileName = 4934;
inline constexpr int kStringManifestAppTypeRefused = 4936;
inline constexpr int kStringManifestApiVersionRefused = 4937;
inline constexpr int kStringApplyChanges = 5999;
inline constexpr int kStringSaveProject = 6000;
inline constexpr int kStringNoProject = 6001;
inline constexpr int kStringNotSupportedFile = 6002;
inline constexpr int kStringShowcaseProject = 6003;
inline constexpr int kStringOpenExportFolder = 6004;
inline constexpr int kStringAnimCompressionFailed = 6006;
inline constexpr int kStringImageCompressionFailed = 6007;
inline constexpr int kStringFileNameError = 6008;
inline constexpr int kStringImageCorrupted = 6009;
inline constexpr int kStringAnimImageCorrupted = 6010;
inline constexpr int kStringAnimImageNotLoaded = 6011;
inline constexpr int kStringCannotFindImage = 6012; // followed by the file's path
inline constexpr int kStringUnsupportedImageFormat = 6013;
inline constexpr int kStringOverwriteTarget = 6014;
inline constexpr int kStringFileLoadError = 6015;
inline constexpr int kStringDataInvalid = 6016;
inline constexpr int kStringProgramRunning = 6017;
inline constexpr int kStringCannotCreateWorkFolder = 6019;
inline constexpr int kStringCopyFailed = 6020;
inline constexpr int kStringProjectNameExists = 6021;
inline constexpr int kStringCreateLocation = 6022; // the location does not exist: create it?
inline constexpr int kStringCreateFolderFailed = 6023;
inline constexpr int kStringProjectNotFound = 6024;
inline constexpr int kStringSameProjectOpen = 6025;
inline constexpr int kStringDataNotExist = 6026;
inline constexpr int kStringFolderExists = 6027;
inline constexpr int kStringReplaceResourceFolder = 6029;
inline constexpr int kStringCannotOpenProject = 6030;
inline constexpr int kStringPackagingFailed = 6031;
inline constexpr int kStringNotSupportedFormat = 6032;
inline constexpr int kStringTitleAreaTooSmall = 6048;
inline constexpr int kStringSelectImageObjects = 6056;
inline constexpr int kStringStillImagesOnly = 6057;
inline constexpr int kStringFrameImageMismatch = 6058;
inline constexpr int kStringCannotCreateLogFile = 6060;
inline constexpr int kStringHomePageFailed = 6066;
inline constexpr int kStringHelpMissing = 6068;
inline constexpr int kStringGuideMissing = 6069;
inline constexpr int kStringNoPdfReader = 6070;
inline constexpr int kStringNoData = 6071; // neither the shipped nor the per-user data folder holds the data
inline constexpr int kStringResizeQuestion = 6072;
inline constexpr int kStringSaveFailed = 6090;
inline constexpr int kStringNameOutsideProject = 6091;
inline constexpr int kStringBlackRefused = 6103;
inline constexpr int kStringWhiteRefused = 6104;
inline constexpr int kStringNetworkFailed = 7015;
inline constexpr int kStringCheckThemeData = 7032;
inline constexpr int kStringNotAnimation = 7040;

// ---- Windows, panes and the ribbon
inline constexpr int kStringApplicationButtonTip = 260;
inline constexpr int kStringVisualStyleTitle = 287; // "Modify Visual Style"
inline constexpr int kStringVisualStyleTip = 288;
inline constexpr int kStringAnimationWindow = 4592;
inline constexpr int kStringApplicationButton = 4931; // "Velunor Button"
inline constexpr int kStringTreeViewWindow = 7029;
inline constexpr int kStringPreviewWindow = 7030;
inline constexpr int kStringPropertyWindow = 7031;

// ---- The intro screen, the new theme and the update check
inline constexpr int kStringIntroRecentHeading = 4209; // "Open a Recent File"
inline constexpr int kStringFirstFamily = 4214;        // + the family: "Feature(NonTouch) Phone" ...
inline constexpr int kStringIntroNewHeading = 4219;    // "Create New Theme"
inline constexpr int kStringIntroOpen = 4221;          // "Open..."
inline constexpr int kStringDontShowAgain = 4270;
inline constexpr int kStringOpenFilter = 4296;      // the project chooser's filter
inline constexpr int kStringIntroOpenTip = 4302;    // "Theme Project Open"
inline constexpr int kStringIntroGuideItems = 4312; // + 0 to 3: "Quick Start Guide", "Tutorial Movie" ...
inline constexpr int kStringVersionPage = 4920;     // the page that names the latest version
inline constexpr int kStringSelectShowcase = 4925;
inline constexpr int kStringNoVersion = 7016; // "(none)"
inline constexpr int kStringOverview = 7025;

// ---- Dialog texts
inline constexpr int kStringSelectLocation = 4220;
inline constexpr int kStringInformation = 4244;   // "Information"
inline constexpr int kStringStandardSkins = 7021; // "Standard": the skin picker's tab
inline constexpr int kStringImageInformation = 7022;
inline constexpr int kStringSelectedImage = 7023;
inline constexpr int kStringOtherFrameImage = 7024;
// The place of a parse error: "Error on line" N, "position" N "in" "file".
inline constexpr int kStringErrorOnLine = 7048;
inline constexpr int kStringPosition = 7049;
inline constexpr int kStringIn = 7050;
inline constexpr int kStringFlashInformation = 7060;
inline constexpr int kStringFlashDeviceNotice = 7061;
inline constexpr int kStringFlashMainFileHelp = 7063;
inline constexpr int kStringFlashResourceFolderHelp = 7064;
inline constexpr int kStringFlashSetting = 7068; // "Flash Setting"

// ---- Texts the canvas, the strip and the screens draw
inline constexpr int kStringBgImageLeft = 3047;        // "BgImageLeft.png"
inline constexpr int kStringBgImageRight = 3048;       // "BgImageRight.png"
inline constexpr int kStringTemporaryExtension = 4917; // "tmp"
inline constexpr int kStringStripLabelFont = 6100;     // "Helvesegoe-normal"
inline constexpr int kStringInstallTheme = 6101;       // "Install a theme"
inline constexpr int kStringHowToSetTheme = 6102;      // "How to set\na theme"

// ---- Export
inline constexpr int kStringTerms = 4332;
inline constexpr int kStringStoreTerms = 4333;
inline constexpr int kStringStart = 7008;       // "Start!!"
inline constexpr int kStringCompressing = 7009; // "Compressing..."
inline constexpr int kStringDone = 7010;        // "Done!!"
inline constexpr int kStringFail = 7011;        // "Fail!!"
inline constexpr int kStringPackaging = 7012;   // "Packaging..."
inline constexpr int kStringEnd = 7014;         // "Press OK button to leave this dialog."

// ---- The element tree and the property pane's groups
inline constexpr int kStringVersion = 4002;
inline constexpr int kStringBasicComponent = 4004;
inline constexpr int kStringIdleComponent = 4005;
inline constexpr int kStringIdleType = 4006;
inline constexpr int kStringIdleBackground = 4007;
inline constexpr int kStringIdleObject = 4008;
inline constexpr int kStringMainmenuComponent = 4009;
inline constexpr int kStringMainmenuType = 4010;
inline constexpr int kStringMainmenuBackground = 4011;
inline constexpr int kStringFocusBgAnimation = 4013;
inline constexpr int kStringFocusMenuAnimation = 4014;
inline constexpr int kStringUnfocusMenuAnimation = 4015;
inline constexpr int kStringStyle = 4016; // the feature phones' "Style"
inline constexpr int kStringPopup = 4017;
inline constexpr int kStringPopupTitle = 4018;
inline constexpr int kStringPopupSoftkey = 4019;
inline constexpr int kStringPopupList = 4020;
inline constexpr int kStringTitle = 4023;
inline constexpr int kStringSoftkey = 4024;
inline constexpr int kStringIndicator = 4025;
inline constexpr int kStringList = 4026;
inline constexpr int kStringMainmenu = 4027;
inline constexpr int kStringAnimationElement = 4028; // "Animation": the feature phones' animation element
inline constexpr int kStringDialing = 4029;
inline constexpr int kStringAnimationWord = 4130; // "Animation": the frame groups' names begin so
inline constexpr int kStringAnimationObject = 4155;
inline constexpr int kStringMainmenuIconPosition = 4206;
inline constexpr int kStringMainmenuIconTitlePosition = 4207;
inline constexpr int kStringFocusBgAnimationPosition = 4208;
inline constexpr int kStringLockScreen = 4422;
inline constexpr int kStringIdleWallpaper = 4551;
inline constexpr int kStringMainmenuPages = 4564; // + the page index: "Mainmenu Page 1" to "Mainmenu Page 6"
inline constexpr int kStringSubmenu = 4598;

// ---- Property rows of the feature phones
inline constexpr int kStringSize = 104; // "Size": the font size
inline constexpr int kStringBaseImage = 4051;
inline constexpr int kStringDialingImage = 4053;
inline constexpr int kStringPopupImage = 4054;
inline constexpr int kStringNonTouchPreviewImage = 4055; // "Preview Image"
inline constexpr int kStringGraphicType = 4056;
inline constexpr int kStringBackgroundType = 4058;
inline constexpr int kStringIdleBackgroundImage = 4063;     // "Background Image"
inline constexpr int kStringIdleBackgroundAnimation = 4064; // "Background Animation"
inline constexpr int kStringPlmnObject = 4065;
inline constexpr int kStringDateObject = 4066;
inline constexpr int kStringTimeObject = 4067;
inline constexpr int kStringDelimiterAction = 4068;
inline constexpr int kStringMainmenuBackgroundImage = 4072;     // "Background Image"
inline constexpr int kStringMainmenuBackgroundAnimation = 4073; // "Background Animation"
inline constexpr int kStringListFocusType = 4121;
inline constexpr int kStringImageType = 4148;
inline constexpr int kStringHeight = 4150;
inline constexpr int kStringWidth = 4151;
inline constexpr int kStringFrame = 4152;
inline constexpr int kStringDuration = 4153;
inline constexpr int kStringRepeat = 4154;
inline constexpr int kStringImagePosition = 4156; // "Image Position(x, y)"
inline constexpr int kStringPosX = 4157;
inline constexpr int kStringPosY = 4158;
inline constexpr int kStringTimeInformationType = 4159;
inline constexpr int kStringInteractionType = 4162;
inline constexpr int kStringTimeImage = 4169;
inline constexpr int kStringMenuPos = 4170;
inline constexpr int kStringMenuId = 4171;
inline constexpr int kStringFontRow = 4177;         // "Font"
inline constexpr int kStringOutlineColorRow = 4182; // "Outline Color"
inline constexpr int kStringMainmenuLayout = 4188;
inline constexpr int kStringNumberOfMainmenu = 4189;
inline constexpr int kStringSourceFile = 4193;
inline constexpr int kStringNumber = 4198;
inline constexpr int kStringTimeImagePosition = 4199;
inline constexpr int kStringTenDigitOfHour = 4200;
inline constexpr int kStringFirstDigitOfHour = 4201;
inline constexpr int kStringTenDigitOfMinute = 4202;
inline constexpr int kStringFirstDigitOfMinute = 4203;
inline constexpr int kStringDelimiter = 4204;
inline constexpr int kStringMainmenuPosition = 4205;
inline constexpr int kStringFontData = 4276;
inline constexpr int kStringAlignHorizontal = 4303;
inline constexpr int kStringAlignVertical = 4304;

// ---- Rows that every family shows
inline constexpr int kStringThemeCaption = 4000; // "Zorvane Theme"
inline constexpr int kStringThemeName = 4003;    // "Name"
inline constexpr int kStringImageFileRow = 4057; // "Image File"
inline constexpr int kStringImageSizeRow = 4149; // "Size(width, height)"
inline constexpr int kStringColorRow = 4172;     // "Color"
inline constexpr int kStringOpacityRow = 4176;   // "Opacity"

// ---- File choosers' filters
inline constexpr int kStringSupportedImageFiles = 4194; // the image chooser's filter
inline constexpr int kStringFlashFilter = 4195;
inline constexpr int kStringManifestFilter = 4268;
inline constexpr int kStringAllFilesFilter = 4277;
inline constexpr int kStringPngFilter = 4279;
inline constexpr int kStringLaunchImageFilter = 4329;

// ---- Property pages of the touch families
inline constexpr int kStringIdleWallpaperSetting = 4423;
inline constexpr int kStringLockScreenSetting = 4424;
inline constexpr int kStringLcd = 4502;
inline constexpr int kStringBatteryIcon = 4503;
inline constexpr int kStringRssiIcon = 4510;
inline constexpr int kStringStylePage = 4525;            // "Style"
inline constexpr int kStringPallatix3TextColours = 4526; // + 0 to 3: "Quick Panel Focus Text", ...
inline constexpr int kStringEtc = 4599;
inline constexpr int kStringThumbnailImage = 4600;
inline constexpr int kStringPreviewImage = 4601;
inline constexpr int kStringFlashFile = 4651;
inline constexpr int kStringResourceDirectory = 4653;
inline constexpr int kStringPallatix3Shortcuts = 4800; // "Shortcut Menu"
inline constexpr int kStringSkin = 5500;
inline constexpr int kStringSubmenuGroups = 7051; // + 0 to 5: "Header & Footer Pressed BG Color" ...
inline constexpr int kStringHeaderFooterText = 7053;
inline constexpr int kStringHeaderFooterPressedText = 7054;
inline constexpr int kStringHeaderFooterButtonBg = 7056;
inline constexpr int kStringPallatix4Shortcuts = 7500; // "Shortcut Menu"
inline constexpr int kStringHome = 7545;
inline constexpr int kStringMenu = 7546;
inline constexpr int kStringMainmenuColours = 33015; // + 0 to 9: "Mainmenu Background Color" ...

// ---- The ormo application's pages
inline constexpr int kStringMainmenuIcon = 4262;
inline constexpr int kStringLaunchImage = 4263;
inline constexpr int kStringManifest = 4267;
inline constexpr int kStringImages = 4319;
inline constexpr int kStringManifestFile = 4320;
inline constexpr int kStringOrmoTemplateName = 4321; // "MyApplication"

// ---- Property descriptions
inline constexpr int kStringImageFileDescription = 3201; // "Specifies the name of the image file."
inline constexpr int kStringReservedImageDescription = 3202;
inline constexpr int kStringImageSizeDescription = 3203;
inline constexpr int kStringLcdDescription = 3204;
inline constexpr int kStringSkinDescription = 3205;
inline constexpr int kStringThemeNameDescription = 3208;
inline constexpr int kStringSourceFileDescription = 3209;
inline constexpr int kStringGraphicTypeDescription = 3210;
inline constexpr int kStringBackgroundTypeDescription = 3211;
inline constexpr int kStringMainmenuTypeDescription = 3212;
inline constexpr int kStringNumberOfMainmenuDescription = 3213;
inline constexpr int kStringImageTypeDescription = 3217;
inline constexpr int kStringFrameDescription = 3218;
inline constexpr int kStringDurationDescription = 3219;
inline constexpr int kStringRepeatDescription = 3220;
inline constexpr int kStringFramePositionDescription = 3221;
inline constexpr int kStringImagePositionDescription = 3222;
inline constexpr int kStringPosXDescription = 3223;
inline constexpr int kStringPosYDescription = 3224;
inline constexpr int kStringFontSizeDescription = 3225;
inline constexpr int kStringColorDescription = 3226;
inline constexpr int kStringWidthDescription = 3227;
inline constexpr int kStringHeightDescription = 3228;
inline constexpr int kStringMenuPosDescription = 3229;
inline constexpr int kStringAlignHorizontalDescription = 3230;
inline constexpr int kStringAlignVerticalDescription = 3231;
inline constexpr int kStringInteractionTypeDescription = 3232;
inline constexpr int kStringTimeInformationTypeDescription = 3233;
inline constexpr int kStringMenuIdDescription = 3234;
inline constexpr int kStringOpacityDescription = 3236;
inline constexpr int kStringFontDescription = 3237;
inline constexpr int kStringFontStyleDescription = 3238;
inline constexpr int kStringOutlineColorDescription = 3239;
inline constexpr int kStringStyleBackgroundTypeDescription = 3240; // "Specifies the background type (1 to 4)."
inline constexpr int kStringIconTypeDescription = 3241;
inline constexpr int kStringResourceDirectoryDescription = 3242;
inline constexpr int kStringFlashFileDescription = 4652;
inline constexpr int kStringSubmenuDescriptions = 7700; // + 0 to 5
