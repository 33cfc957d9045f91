#include "Export/ThemeExporter.h"

#include "Data/DeviceThemeXml.h"
#include "Data/LogFile.h"
#include "Data/NonTouchProjectRecord.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/ThemeCommon.h"
#include "Export/EncodePool.h"
#include "Export/ExportFolders.h"
#include "Export/OrmoPackage.h"
#include "Export/ThemePackage.h"
#include "Platform/AtomicFile.h"
#include "Platform/AtomicFileSet.h"
#include "Platform/StaleTemporaries.h"
#include "Platform/StoredPath.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"
#include "Platform/TemporaryFile.h"
#include "Platform/XmlDocument.h"

#include <QImageReader>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <system_error>

namespace {

constexpr std::size_t kNoJob = std::size_t(-1);

constexpr const char* kThemeFileName = "theme.xml";
constexpr const char* kWorkingCopyName = "theme1.xml";
constexpr const char* kNonTouchPackageXml = "theme.xml";
constexpr const char* kPallatixPackageXml = "ZorvaneThemePallatix3.xml";

// Family-0 encoder settings: lossy with the automatic level; the touch families lossless.
constexpr int kNonTouchQmgMode = 0;
constexpr int kPallatixQmgMode = 1;

std::string Text(int id)
{
    return LoadResourceString(id);
}

QmgConversionResult NotFound(const std::filesystem::path& folder, std::string_view name)
{
    return {false, kStringCannotFindImage, (folder / std::string(name)).string()};
}

std::string_view SourceName(const Conversion& c)
{
    switch (c.kind) {
    case ConversionKind::Animation:
        return c.source->frames.empty() ? std::string_view() : c.source->frames.front().image.src.Text();
    case ConversionKind::StillImage:
        return c.image->src.Text();
    case ConversionKind::ImageSlot:
        return c.slot->src.Text();
    default:
        return {};
    }
}

bool IsEncoded(const Conversion& c)
{
    switch (c.kind) {
    case ConversionKind::Animation:
        return !SourceName(c).empty() || !c.clearWhenEmpty;
    case ConversionKind::StillImage:
    case ConversionKind::ImageSlot:
        return !SourceName(c).empty();
    default:
        return false;
    }
}

// Runs on a pool thread: everything it reads is its own copy; the QMG file goes into qmg, which
// only this job writes.
std::function<QmgConversionResult(unsigned)> EncodeJob(const Conversion& c, const CThemeCommon& services,
                                                       const std::filesystem::path& themeData, std::string& qmg)
{
    if (c.kind != ConversionKind::Animation) {
        const std::string name(SourceName(c));
        return [&services, &qmg, themeData, name, pixelType = c.pixelType](unsigned threads) {
            const std::optional<std::filesystem::path> source = ThemeDataFile(themeData, name);
            if (!source)
                return NotFound(themeData, name);
            return services.EncodeImageToQmg(*source, qmg, pixelType, int(threads));
        };
    }
    const std::vector<std::string_view> names = SourceImageNames(c);
    return [&services, &qmg, themeData, anim = *c.source, frames = std::vector<std::string>(names.begin(), names.end()),
            pixelType = c.pixelType](unsigned threads) {
        // Frame files are checked here too, so that a link planted in the folder leads nowhere.
        for (const std::string& name : frames)
            if (!ThemeDataFile(themeData, name))
                return NotFound(themeData, name);
        return services.EncodeAnimToQmg(anim, themeData, qmg, pixelType, int(threads));
    };
}

// The pixels a conversion encodes, the order of the encode jobs: by the record, which costs no
// reading; by the files' headers where the record gives no size.
std::uint64_t EncodedPixels(const Conversion& c, const std::filesystem::path& themeData)
{
    if (const std::optional<std::uint64_t> recorded = RecordedPixels(c))
        return *recorded;
    std::uint64_t pixels = 0;
    for (const std::string_view name : SourceImageNames(c)) {
        const std::optional<std::filesystem::path> file = ThemeDataFile(themeData, name);
        if (!file)
            continue;
        QImageReader reader(QString::fromStdString(file->string()));
        reader.setDecideFormatFromContent(true);
        const QSize size = reader.size();
        if (size.isValid())
            pixels += std::uint64_t(size.width()) * std::uint64_t(size.height());
    }
    return pixels;
}

AnimFrameRecord& FirstFrame(AnimObjectHeader& header)
{
    if (header.frames.empty())
        header.frames.resize(1);
    return header.frames.front();
}

void WriteQmgAnimationRecord(AnimObjectHeader& target, const AnimObjectHeader& source, std::string_view name)
{
    AnimFrameRecord& frame = FirstFrame(target);
    const AnimFrameRecord& from = source.frames.front();
    frame.image.src.Assign(name);
    frame.image.type.Assign("QMG");
    frame.image.width = from.image.width;
    frame.image.height = from.image.height;
    frame.posx = from.posx;
    frame.posy = from.posy;
}

void ClearAnimationRecord(AnimObjectHeader& target)
{
    target.frame.Assign("1");
    target.duration.Assign("0");
    target.repeat.Assign("0");
    AnimFrameRecord& frame = FirstFrame(target);
    frame.image = NonTouchImageRecord {};
    frame.posx.Clear();
    frame.posy.Clear();
}

void ClearSlotImage(ImageSlotRecord& slot)
{
    slot.src.Clear();
    slot.width.Clear();
    slot.height.Clear();
}

} // namespace

ExportTime SystemExportTime()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::filesystem::path CThemeExporter::WorkFolder(const std::filesystem::path& projectFolder)
{
    return projectFolder / "Compress";
}

std::filesystem::path CThemeExporter::ThemeDataFolder(const std::filesystem::path& projectFolder)
{
    return projectFolder / "ThemeData";
}

CThemeExporter::CThemeExporter(const ExportContext& context, IProgressSink& progress, INotifier& notifier)
    : m_context(context), m_progress(progress), m_notifier(notifier), m_clock(SystemExportTime),
      m_log([](std::string_view text, int line) { WriteLogWithSource(text, "KivDoc", line); })
{
    m_themeData = ThemeDataFolder(context.projectFolder);
    m_workFolder = WorkFolder(context.projectFolder);
    m_workingCopy = m_themeData / kWorkingCopyName;
}

CThemeExporter::~CThemeExporter() = default;

bool CThemeExporter::Run()
{
    m_startTime = m_clock();
    switch (m_context.family) {
    case PROJECT_NONTOUCH:
        return ExportNonTouchTheme();
    case PROJECT_FEATURE_TOUCH:
    case PROJECT_ORMO_1X:
        return ExportPallatix3Theme();
    case PROJECT_ORMO_2X:
        return ExportPallatix4Theme();
    }
    return false;
}

bool CThemeExporter::Fail(const std::vector<std::string>& messages, std::string_view failedName, int line)
{
    // No encode may still be writing into the work folder when it is removed.
    if (m_pool) {
        m_pool->Cancel();
        m_pool.reset();
    }
    for (const std::string& message : messages)
        m_notifier.Notify(message);
    if (!messages.empty())
        m_log("Error: " + messages.back(), line);
    std::error_code ec;
    std::filesystem::remove(m_workingCopy, ec);
    if (!m_stagedThemeFile.empty())
        std::filesystem::remove(m_stagedThemeFile, ec);
    Post(std::string(failedName) + " " + Text(kStringFail));
    return false;
}

bool CThemeExporter::PrepareExportFolders()
{
    // Files reached through a linked folder are no project's: they are not packed.
    if (IsLinkedFolder(m_themeData))
        return Fail({Text(kStringLinkedThemeData)}, m_themeData.filename().string(), __LINE__);
    // The package is put together in memory; a work folder on disk is only what an interrupted
    // export of an earlier version left, which is removed.
    if (!DeleteFolderTree(m_workFolder))
        return Fail({Text(kStringCannotCreateWorkFolder)}, m_workFolder.filename().string(), __LINE__);
    if (!CopyFileReplacing(m_themeData / kThemeFileName, m_workingCopy))
        return Fail({Text(kStringCopyFailed)}, kThemeFileName, __LINE__);
    return true;
}

bool CThemeExporter::LoadExportRecord(CDeviceThemeXml& xml)
{
    // Parsed here first: the record reader tells a broken file to the user itself, which the
    // worker must not do.
    XmlDocument probe;
    bool ok = probe.Load(m_workingCopy);
    if (ok) {
        xml.SetBaseFolder(m_themeData);
        xml.Free();
        ok = xml.Create(m_context.family) && xml.Load(kWorkingCopyName, m_context.mainMenuLayout);
    }
    return ok || Fail({Text(kStringFileLoadError)}, kWorkingCopyName, __LINE__);
}

bool CThemeExporter::ExportFamily(bool projectBound, int qmgMode, std::string_view packageXmlName,
                                  const ExportPlanner& plan)
{
    if (!projectBound || !PrepareExportFolders())
        return false;
    CDeviceThemeXml xml;
    if (!LoadExportRecord(xml))
        return false;
    CThemeCommon services;
    services.SetQmgOptions(qmgMode, 0, 1, 0);
    return ExportSteps(xml, plan(xml), services, packageXmlName);
}

bool CThemeExporter::ExportNonTouchTheme()
{
    return ExportFamily(
        m_context.nonTouchProject != nullptr, kNonTouchQmgMode, kNonTouchPackageXml,
        [this](CDeviceThemeXml& xml) { return PlanNonTouchExport(*xml.NonTouchRecord(), *m_context.nonTouchProject); });
}

bool CThemeExporter::ExportPallatix3Theme()
{
    return ExportFamily(
        m_context.pallatix3Project != nullptr, kPallatixQmgMode, kPallatixPackageXml, [this](CDeviceThemeXml& xml) {
            return PlanPallatix3Export(*xml.Pallatix3Record(), *m_context.pallatix3Project, m_context.lastMainMenuItem);
        });
}

bool CThemeExporter::ExportPallatix4Theme()
{
    const int screenClass = CThemeCommon::GetScreenClass(m_context.lcdWidth, m_context.lcdHeight);
    return ExportFamily(m_context.pallatix4Project != nullptr, kPallatixQmgMode, kPallatixPackageXml,
                        [this, screenClass](CDeviceThemeXml& xml) {
                            return PlanPallatix4Export(*xml.Pallatix4Record(), *m_context.pallatix4Project,
                                                       screenClass);
                        });
}

bool CThemeExporter::ExportSteps(CDeviceThemeXml& xml, std::vector<ExportStep> steps, const CThemeCommon& services,
                                 std::string_view packageXmlName)
{
    Post(Text(kStringStart));
    if (!CheckTargets() || !RunSteps(steps, services) || !SaveAndPack(xml, packageXmlName))
        return false;
    if (m_context.appMode && m_context.family != PROJECT_NONTOUCH && !BuildOrmoApplication())
        return false;
    // Only now does the new theme file take the old one's place, and this is the one write of
    // the export that waits for the disk.
    if (!ReplaceFileDurably(m_stagedThemeFile, m_themeFile))
        return Fail({Text(kStringPackagingFailed)}, m_themeFile.filename().string(), __LINE__);
    m_stagedThemeFile.clear();
    Post(Text(kStringDone));
    Post(Text(kStringEnd));
    m_progress.EnableOk();
    return true;
}

bool CThemeExporter::RunSteps(std::vector<ExportStep>& steps, const CThemeCommon& services)
{
    for (const ExportStep& step : steps)
        for (const Conversion& c : step.conversions)
            if (!IsBareName(c.packagedName) && (c.kind != ConversionKind::PlainCopy || !c.packagedName.empty()))
                return Fail({Text(kStringCannotFindImage) + c.packagedName}, c.packagedName, __LINE__);

    // Every image goes to the pool at once, largest first; the walk below takes the results in
    // table order, so that of two items of one packaged name the later one's file is packed.
    std::vector<std::size_t> firstOfStep;
    std::vector<CEncodePool::Job> jobs;
    std::vector<std::size_t> jobOf;
    for (const ExportStep& step : steps) {
        firstOfStep.push_back(jobOf.size());
        jobOf.resize(jobOf.size() + step.conversions.size(), kNoJob);
    }
    m_encoded.assign(jobOf.size(), std::string());
    for (std::size_t s = 0; s < steps.size(); ++s)
        for (std::size_t i = 0; i < steps[s].conversions.size(); ++i) {
            const Conversion& c = steps[s].conversions[i];
            if (!IsEncoded(c))
                continue;
            const std::size_t k = firstOfStep[s] + i;
            jobOf[k] = jobs.size();
            jobs.push_back({EncodedPixels(c, m_themeData), EncodeJob(c, services, m_themeData, m_encoded[k])});
        }
    m_pool = std::make_unique<CEncodePool>(m_context.encodeThreads);
    const std::vector<std::shared_future<QmgConversionResult>> results = m_pool->Submit(std::move(jobs));

    for (std::size_t s = 0; s < steps.size(); ++s) {
        ExportStep& step = steps[s];
        if (!step.startLine.empty())
            Post(step.startLine);
        for (std::size_t i = 0; i < step.conversions.size(); ++i) {
            const std::size_t k = firstOfStep[s] + i;
            const QmgConversionResult result =
                jobOf[k] == kNoJob ? QmgConversionResult {true, 0, {}} : results[jobOf[k]].get();
            if (!FinishConversion(step.conversions[i], result, m_encoded[k]))
                return false;
            if (step.doneAfterEach)
                Post(Text(kStringDone));
        }
        if (!step.startLine.empty() && !step.doneAfterEach)
            Post(Text(kStringDone));
    }
    m_pool.reset();
    m_encoded.clear();
    return true;
}

bool CThemeExporter::FinishConversion(Conversion& c, const QmgConversionResult& encoded, std::string& qmg)
{
    if (c.kind == ConversionKind::FlashFile)
        return CopyFlashResource(c);
    if (c.kind == ConversionKind::PlainCopy)
        return CopyPlainFile(c);
    const bool empty = !IsEncoded(c);
    if (!empty && !encoded)
        return Fail({encoded.MessageText(), Text(kStringPackagingFailed)}, c.packagedName, __LINE__);
    if (!empty)
        m_package.files[c.packagedName] = std::move(qmg);
    switch (c.kind) {
    case ConversionKind::Animation:
        if (empty)
            ClearAnimationRecord(*c.target);
        else
            WriteQmgAnimationRecord(*c.target, *c.source, c.packagedName);
        break;
    case ConversionKind::StillImage:
        if (empty) {
            *c.image = NonTouchImageRecord {};
        } else {
            c.image->src.Assign(c.packagedName);
            c.image->type.Assign("QMG");
        }
        break;
    case ConversionKind::ImageSlot:
        if (empty)
            ClearSlotImage(*c.slot);
        else
            c.slot->src.Assign(c.packagedName);
        break;
    case ConversionKind::FlashFile:
    case ConversionKind::PlainCopy:
        break;
    }
    return true;
}

bool CThemeExporter::CopyFlashResource(const Conversion& c)
{
    ImageSlotRecord& slot = *c.slot;
    if (slot.src.Empty()) {
        slot = ImageSlotRecord {};
        return true;
    }
    const std::optional<std::filesystem::path> source = ThemeDataFile(m_themeData, slot.src.Text());
    std::string movie;
    if (!source || !ReadWholeFile(*source, movie))
        return Fail({Text(kStringCopyFailed)}, c.packagedName, __LINE__);
    m_package.files[c.packagedName] = std::move(movie);
    slot.src.Assign(c.packagedName);
    if (slot.subDir.Empty())
        return true;

    // The resource folder is found under its fixed name, whatever subDir holds.
    const std::filesystem::path from = m_themeData / c.resourceFolder;
    std::error_code ec;
    if (std::filesystem::is_symlink(from, ec))
        return Fail({Text(kStringCopyFailed)}, c.packagedName, __LINE__);
    std::map<std::string, std::string> files;
    for (const auto& entry : PlainFilesIn(from))
        if (!ReadWholeFile(entry.path(), files[entry.path().filename().string()]))
            return Fail({Text(kStringCopyFailed)}, c.packagedName, __LINE__);
    m_package.folders[c.resourceFolder] = std::move(files);
    slot.subDir.Assign(c.resourceFolder);
    return true;
}

bool CThemeExporter::CopyPlainFile(const Conversion& c)
{
    if (c.packagedName.empty())
        return true;
    // The package's theme XML names the file: a package without it would not install.
    const std::optional<std::filesystem::path> source = ThemeDataFile(m_themeData, c.packagedName);
    std::string bytes;
    if (!source || !ReadWholeFile(*source, bytes))
        return Fail({Text(kStringCopyFailed)}, c.packagedName, __LINE__);
    m_package.files[c.packagedName] = std::move(bytes);
    return true;
}

bool CThemeExporter::SaveAndPack(CDeviceThemeXml& xml, std::string_view packageXmlName)
{
    const std::string packaging = Text(kStringPackaging) + Text(kStringCompressing);
    Post(m_context.family == PROJECT_NONTOUCH ? "Qhx " + packaging : packaging);

    // The theme XML goes into the package from memory: collected, the save writes no file.
    std::vector<FileReplacement> saves;
    xml.CollectSavesInto(&saves);
    bool saved = false;
    switch (m_context.family) {
    case PROJECT_NONTOUCH:
        saved = xml.Save(*xml.NonTouchRecord(), kWorkingCopyName);
        break;
    case PROJECT_FEATURE_TOUCH:
    case PROJECT_ORMO_1X:
        saved = xml.Save(*xml.Pallatix3Record(), kWorkingCopyName);
        break;
    case PROJECT_ORMO_2X:
        saved = xml.SaveForExport(*xml.Pallatix4Record(), kWorkingCopyName);
        break;
    }
    xml.CollectSavesInto(nullptr);
    xml.Free();
    if (!saved || saves.empty())
        return Fail({Text(kStringPackagingFailed)}, kWorkingCopyName, __LINE__);
    m_package.files[std::string(packageXmlName)] = std::move(saves.back().bytes);
    std::error_code ec;
    std::filesystem::remove(m_workingCopy, ec);

    m_endTime = m_clock();
    const EulaTimes times {m_startTime, m_endTime, m_context.termsConsentTime, m_context.storeConsentTime,
                           m_context.appMode && m_context.family != PROJECT_NONTOUCH};
    // The theme file is made beside its place and moved there at the very end, so that a later
    // failure keeps an old theme file.
    // It is named as a temporary of this process, so that what a killed export leaves there is
    // removed by the next export to the folder.
    const std::string themeName = m_themeFile.filename().string();
    FileWriteError error = FileWriteError::None;
    unsigned mode = 0;
    unsigned links = 0;
    if (!MayReplace(m_themeFile, &mode, &links, &error) ||
        !WriteTemporary(m_themeFile, {}, mode, Flush::No, &m_stagedThemeFile, &error) ||
        !ZipThemePackage(m_stagedThemeFile, m_package, EulaText(times), &error))
        return Fail({MessageWithWriteFailure(Text(kStringPackagingFailed), error, themeName)}, themeName, __LINE__);
    m_package = {};
    return true;
}

bool CThemeExporter::CheckTargets()
{
    // Compressing every image takes long; a folder the package cannot be written into is told
    // before, not after.
    m_themeFile = ThemeFileTarget(m_context.themeFilePath);
    if (m_themeFile.empty())
        return Fail({Text(kStringPackagingFailed)}, m_context.themeFilePath.string(), __LINE__);
    std::vector<std::filesystem::path> targets {m_themeFile};
    if (m_context.appMode && m_context.family != PROJECT_NONTOUCH)
        targets.push_back(m_context.appFilePath);
    for (const std::filesystem::path& target : targets) {
        const std::string name = target.filename().string();
        std::error_code ec;
        if (target.has_parent_path())
            std::filesystem::create_directories(target.parent_path(), ec);
        FileWriteError error = FileWriteError::None;
        const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
        if (!CanCreateFileIn(folder, &error))
            return Fail({MessageWithWriteFailure(Text(kStringPackagingFailed), error, name)}, name, __LINE__);
        (void)RemoveStaleTemporaries(folder, FolderDepth::ThisFolder);
    }
    return true;
}

bool CThemeExporter::BuildOrmoApplication()
{
    const std::string failed = m_context.appFilePath.filename().string();
    Post("ormo App. making : ");
    ExportContext context = m_context;
    context.themeFilePath = m_stagedThemeFile;
    COrmoPackage package(context, m_themeData);
    if (!package.CopyTemplate())
        return Fail({package.ErrorText()}, failed, __LINE__);
    Post(Text(kStringDone));
    Post("ormo App. modifying : ");
    if (!package.CustomizeOrmoApplication())
        return Fail({package.ErrorText()}, failed, __LINE__);
    Post(Text(kStringDone));
    Post("ormo App. packaging : " + Text(kStringCompressing));
    if (!package.ZipOrmoApplication())
        return Fail({package.ErrorText()}, failed, __LINE__);
    // The export's own last "Done!!" follows on this row too.
    Post(Text(kStringDone));
    return true;
}
