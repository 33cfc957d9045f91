#pragma once

// The items that each family puts into its theme file, as steps of the export: the progress
// line a step posts, the conversions it runs in order, and the record fields each rewrites.
//
// A plan points into the export theme record (a private copy loaded from the theme file, which
// the conversions rewrite) and into the live project record (read only); both must outlive it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct AnimObjectHeader;
struct ImageSlotRecord;
struct NonTouchImageRecord;
struct NonTouchProjectRecord;
struct NonTouchThemeRecord;
struct Pallatix3ProjectRecord;
struct Pallatix3ThemeRecord;
struct Pallatix4ProjectRecord;
struct Pallatix4ThemeRecord;

enum class ConversionKind {
    Animation,  // family 0: an animation into one QMG file (a still image for one frame)
    StillImage, // family 0: an image record into a QMG still image
    ImageSlot,  // families 1 to 3: an image slot into a QMG still image
    FlashFile,  // family 3: a Flash file copied with its resource folder
    PlainCopy,  // family 0: a file copied under its own name
};

struct Conversion {
    ConversionKind kind = ConversionKind::ImageSlot;
    std::string packagedName; // the file's name in the package (PlainCopy: the file's own name)
    int pixelType = 0;
    NonTouchImageRecord* image = nullptr;     // StillImage
    ImageSlotRecord* slot = nullptr;          // ImageSlot, FlashFile
    AnimObjectHeader* target = nullptr;       // Animation: the export record's
    const AnimObjectHeader* source = nullptr; // Animation: the project record's
    // Animation: an animation without a first frame file is written empty instead of failing.
    bool clearWhenEmpty = true;
    std::string resourceFolder; // FlashFile: the resource folder's fixed name
};

struct ExportStep {
    std::string startLine; // empty: the step posts no line (and no "Done!!")
    std::vector<Conversion> conversions;
    // One "Done!!" after every conversion rather than one after the last.
    bool doneAfterEach = false;
};

// The stored names (in ThemeData) of the image files a conversion encodes, in order: the frames
// of an animation that its frame count takes (at least the first), the image of a record or slot;
// empty names are left out, and copies encode nothing. The names point into the records.
std::vector<std::string_view> SourceImageNames(const Conversion& c);
// The pixels those images have by the sizes their records give (the export check holds the files
// to them); nullopt when a record gives no size.
std::optional<std::uint64_t> RecordedPixels(const Conversion& c);

// The family-0 pixel type from the project's platform: 0 (RGB565) for RIQ1, ZEB1 and unknown
// codes, else 3 (RGB565 with alpha).
int NonTouchPlatformPixelType(const NonTouchProjectRecord& project);

std::vector<ExportStep> PlanNonTouchExport(NonTouchThemeRecord& exportRecord, const NonTouchProjectRecord& project);
// lastMainMenuItem: the number of main-menu icons the handset shows (clamped to the slots).
std::vector<ExportStep> PlanPallatix3Export(Pallatix3ThemeRecord& exportRecord, const Pallatix3ProjectRecord& project,
                                            int lastMainMenuItem);
// screenClass: of the live theme record's LCD; classes 3 to 5 export main-menu icons.
std::vector<ExportStep> PlanPallatix4Export(Pallatix4ThemeRecord& exportRecord, const Pallatix4ProjectRecord& project,
                                            int screenClass);

// The packaged name of Pallatix 4.0 main-menu icon index (0 to 48) for a screen class 3 to 5.
std::string Pallatix4IconName(int screenClass, int index);
