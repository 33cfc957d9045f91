/*
 * Gives names to numeric string ids, so that code can ask for a text by constant instead of by
 * bare number. The sections follow the use of a text, not its number: the option ids 4059 to 4062
 * fall between the row names 4058 and 4063. Numbers rise within each section, and no number is
 * given to two constants. As inline constexpr values they can be included in many sources and
 * still be one definition each.
 */
#pragma once

// String ids of the feature-phone object items and the idle and main-menu pages: row and group
// names, options, file filters, descriptions and messages.

// ---- Row and group names
inline constexpr int kIdSize = 104;
inline constexpr int kIdBasicComponent = 4004;
inline constexpr int kIdIdleType = 4006;
inline constexpr int kIdIdleBackground = 4007;
inline constexpr int kIdIdleObject = 4008;
inline constexpr int kIdMainmenuType = 4010;
inline constexpr int kIdMainmenuBackground = 4011;
inline constexpr int kIdFocusBgAnimation = 4013;
inline constexpr int kIdFocusMenuAnimation = 4014;
inline constexpr int kIdUnfocusMenuAnimation = 4015;
inline constexpr int kIdBaseImage = 4051;
inline constexpr int kIdDialingImage = 4053;
inline constexpr int kIdPopupImage = 4054;
inline constexpr int kIdPreviewImage = 4055;
inline constexpr int kIdGraphicType = 4056;
inline constexpr int kIdImageFile = 4057;
inline constexpr int kIdBackgroundType = 4058;
inline constexpr int kIdIdleBackgroundImage = 4063;
inline constexpr int kIdIdleBackgroundAnimation = 4064;
inline constexpr int kIdPlmnObject = 4065;
inline constexpr int kIdDateObject = 4066;
inline constexpr int kIdTimeObject = 4067;
inline constexpr int kIdDelimiterAction = 4068;
inline constexpr int kIdMainmenuBackgroundImage = 4072;
inline constexpr int kIdMainmenuBackgroundAnimation = 4073;
inline constexpr int kIdAnimation = 4130;
inline constexpr int kIdImageType = 4148;
inline constexpr int kIdImageSize = 4149;
// Height comes before width here, while their descriptions run the other way: 4150 pairs with 3228
// and 4151 with 3227.
inline constexpr int kIdHeight = 4150;
inline constexpr int kIdWidth = 4151;
inline constexpr int kIdFrame = 4152;
inline constexpr int kIdDuration = 4153;
inline constexpr int kIdRepeat = 4154;
inline constexpr int kIdAnimationObject = 4155;
inline constexpr int kIdImagePosition = 4156;
inline constexpr int kIdPosX = 4157;
inline constexpr int kIdPosY = 4158;
inline constexpr int kIdTimeInformationType = 4159;
inline constexpr int kIdInteractionType = 4162;
inline constexpr int kIdTimeImage = 4169;
inline constexpr int kIdMenuPos = 4170;
inline constexpr int kIdMenuId = 4171;
inline constexpr int kIdColor = 4172;
inline constexpr int kIdMainmenuLayout = 4188;
inline constexpr int kIdNumberOfMainmenu = 4189;
inline constexpr int kIdSourceFile = 4193;
inline constexpr int kIdNumber = 4198;
inline constexpr int kIdTimeImagePosition = 4199;
// Five consecutive ids name the parts of a clock reading in display order, two hour digits and two
// minute digits, with the delimiter last at 4204.
inline constexpr int kIdTenDigitOfHour = 4200;
inline constexpr int kIdFirstDigitOfHour = 4201;
inline constexpr int kIdTenDigitOfMinute = 4202;
inline constexpr int kIdFirstDigitOfMinute = 4203;
inline constexpr int kIdDelimiter = 4204;
inline constexpr int kIdMainmenuPosition = 4205;
inline constexpr int kIdMainmenuIconPosition = 4206;
inline constexpr int kIdMainmenuIconTitlePosition = 4207;
inline constexpr int kIdFocusBgAnimationPosition = 4208;
inline constexpr int kIdFontData = 4276;
inline constexpr int kIdAlignHorizontal = 4303;
inline constexpr int kIdAlignVertical = 4304;
inline constexpr int kIdTimeDot = 4901;

// ---- Options and words of the records
inline constexpr int kIdFlash = 4059;
// The options are numbered among the row names, so a new id must be checked against both sections
// before it is taken.
inline constexpr int kIdNative = 4060;
inline constexpr int kIdFixed = 4061;
inline constexpr int kIdAnimated = 4062;
inline constexpr int kIdGrid = 4069;
inline constexpr int kIdList = 4070;
inline constexpr int kIdFree = 4071;
inline constexpr int kIdFont = 4160;
inline constexpr int kIdImage = 4161;
// The interaction words run from 4163 to 4168, right after the row name they belong to, 4162.
inline constexpr int kIdNone = 4163;
inline constexpr int kIdSlidingUp = 4164;
inline constexpr int kIdSlidingDown = 4165;
inline constexpr int kIdSlidingLeft = 4166;
inline constexpr int kIdSlidingRight = 4167;
inline constexpr int kIdFadeOut = 4168;
inline constexpr int kIdOrderingPosition = 4192;
// Alignment words come in two runs of three: 4305 to 4307 for horizontal, 4308 to 4310 for
// vertical.
inline constexpr int kIdLeft = 4305;
inline constexpr int kIdRight = 4306;
inline constexpr int kIdCenter = 4307;
inline constexpr int kIdTop = 4308;
inline constexpr int kIdBottom = 4309;
inline constexpr int kIdMiddle = 4310;

// ---- File filters
inline constexpr int kIdImageFilter = 4194;
// The filter ids are not one run: two lie at 4194 and 4195, the third at 4277.
inline constexpr int kIdFlashFilter = 4195;
inline constexpr int kIdAllFilesFilter = 4277;

// ---- Descriptions
inline constexpr int kIdDescImageFile = 3201;
// A description id cannot be computed from its row's id. Frame is 4152 and 3218, a distance of
// 934, but image type is 4148 and 3217, a distance of 931. Each pair has to be named explicitly.
inline constexpr int kIdDescImageSize = 3203;
inline constexpr int kIdDescSourceFile = 3209;
inline constexpr int kIdDescGraphicType = 3210;
inline constexpr int kIdDescBackgroundType = 3211;
inline constexpr int kIdDescMainmenuType = 3212;
inline constexpr int kIdDescNumberOfMainmenu = 3213;
inline constexpr int kIdDescImageType = 3217;
inline constexpr int kIdDescFrame = 3218;
inline constexpr int kIdDescDuration = 3219;
inline constexpr int kIdDescRepeat = 3220;
inline constexpr int kIdDescFramePosition = 3221;
inline constexpr int kIdDescImagePosition = 3222;
inline constexpr int kIdDescPosX = 3223;
inline constexpr int kIdDescPosY = 3224;
inline constexpr int kIdDescSize = 3225;
inline constexpr int kIdDescColor = 3226;
inline constexpr int kIdDescWidth = 3227;
inline constexpr int kIdDescHeight = 3228;
inline constexpr int kIdDescMenuPos = 3229;
inline constexpr int kIdDescAlignHorizontal = 3230;
inline constexpr int kIdDescAlignVertical = 3231;
inline constexpr int kIdDescInteractionType = 3232;
inline constexpr int kIdDescTimeInformationType = 3233;
inline constexpr int kIdDescMenuId = 3234;

// ---- Messages
inline constexpr int kIdUnsupportedImage = 6013;
// Messages use two ranges, the 6000s for whole notices and 7022 to 7024 for captions.
inline constexpr int kIdDataInvalid = 6016;
inline constexpr int kIdTitleAreaTooSmall = 6048;
inline constexpr int kIdFrameImageMismatch = 6058;
inline constexpr int kIdImageInformation = 7022;
inline constexpr int kIdSelectedImage = 7023;
inline constexpr int kIdOtherFrameImage = 7024;
