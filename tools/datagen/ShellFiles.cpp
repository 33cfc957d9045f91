// The shell's files: canvas pictures, the busy indicator's frames, the tutorial player's panel and
// movies, the intro screen's pictures, the ormo application templates, the help and guide files and
// the folders the program writes into.

#include "Artwork.h"
#include "Data/DataFolderNames.h"
#include "DataWriter.h"
#include "Generator.h"
#include "Platform/StringTable.h"
#include "SwfTutorialMovies.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <fstream>
#include <iterator>

namespace {

namespace names = DataFolderNames;
namespace fs = std::filesystem;

const QColor kBrand(0x2E, 0x6F, 0xD8);
const QColor kBrand2(0x35, 0xC2, 0xB1);
const QColor kInk(0x1F, 0x26, 0x33);

fs::path Resources()
{
    return fs::path(names::kResources);
}

// A phone outline, for the shell's pictures.
void DrawPhone(QPainter& p, const QRectF& body, const QColor& screenTop, const QColor& screenBottom)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRoundedRect(body, body.width() * 0.16, body.width() * 0.16);
    const QRectF screen =
        body.adjusted(body.width() * 0.08, body.height() * 0.1, -body.width() * 0.08, -body.height() * 0.12);
    QLinearGradient fill(screen.topLeft(), screen.bottomLeft());
    fill.setColorAt(0, screenTop);
    fill.setColorAt(1, screenBottom);
    p.setBrush(fill);
    p.drawRoundedRect(screen, 2, 2);
    p.setBrush(QColor(255, 255, 255, 60));
    const double icon = screen.width() / 5;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRoundedRect(
                QRectF(screen.left() + icon * (0.5 + col * 1.5), screen.top() + icon * (0.8 + row * 1.4), icon, icon),
                icon * 0.25, icon * 0.25);
}

QImage CanvasCorner(bool left)
{
    QImage image = NewImage(220, 160);
    QPainter p(&image);
    PrepareLightPainter(p);
    const double x = left ? 20 : 110;
    p.setOpacity(0.35);
    DrawPhone(p, QRectF(x, 40, 60, 110), kBrand, kBrand2);
    p.setOpacity(0.22);
    DrawPhone(p, QRectF(left ? x + 66 : x - 56, 70, 46, 84), kBrand2, kBrand);
    return image;
}

QImage DatumRuler()
{
    const auto [w, h] = names::kDatumRulerSize;
    QImage image = NewImage(w, h, QColor(0xF0, 0xF2, 0xF5));
    QPainter p(&image);
    p.setPen(QColor(0x9A, 0xA3, 0xB0));
    p.drawLine(w - 1, 0, w - 1, h - 1);
    p.drawLine(0, h - 1, w - 1, h - 1);
    p.setPen(kBrand);
    p.drawLine(4, h / 2, w - 4, h / 2);
    p.drawLine(w / 2, 4, w / 2, h - 4);
    return image;
}

QImage LoadingFrame(int frame)
{
    const auto [w, h] = names::kLoadingFrameSize;
    QImage image = NewImage(w, h, QColor(240, 240, 240));
    QPainter p(&image);
    PrepareLightPainter(p);
    p.setPen(QColor(0xC8, 0xCD, 0xD5));
    p.setBrush(QColor(255, 255, 255));
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 6, 6);
    p.setPen(Qt::NoPen);
    const int dots = 10;
    for (int d = 0; d < dots; ++d) {
        const int age = (frame - d + dots) % dots; // 0: the dot of this frame
        const double strength = age < 4 ? 1.0 - age * 0.25 : 0.0;
        p.setBrush(Mix(QColor(0xD5, 0xDB, 0xE4), kBrand, strength));
        const double radius = 4 + 2 * strength;
        p.drawEllipse(QPointF(34 + d * 20, h / 2.0), radius, radius);
    }
    DrawGlyph(p, Glyph::Clock, QRectF(6, 7, 19, 19), kBrand);
    return image;
}

QImage TutorialPart(std::string_view name, names::ScreenSize size)
{
    QImage image = NewImage(size.width, size.height);
    QPainter p(&image);
    PrepareLightPainter(p);
    const QRectF r(0, 0, size.width, size.height);
    if (name == "TutorialBG.png") {
        QLinearGradient fill(r.topLeft(), r.bottomLeft());
        fill.setColorAt(0, QColor(0x3A, 0x41, 0x4E));
        fill.setColorAt(1, QColor(0x1C, 0x20, 0x28));
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(r, 8, 8);
        p.setBrush(QColor(0x10, 0x13, 0x18));
        p.drawRoundedRect(QRectF(92, 22, 124, 5), 2.5, 2.5);
        p.drawRoundedRect(QRectF(14, 12, 72, 20), 4, 4);
        return image;
    }
    const bool over = name.find("OnMouse") != std::string_view::npos;
    const bool pressed = name.find("Press") != std::string_view::npos;
    const QColor ink = pressed ? QColor(0xBA, 0xFF, 0x00) : over ? QColor(255, 255, 255) : QColor(0xC8, 0xCE, 0xD8);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    const auto triangle = [&](double x0, double x1, bool right) {
        QPolygonF shape;
        shape << QPointF(right ? x0 : x1, 0) << QPointF(right ? x1 : x0, r.height() / 2)
              << QPointF(right ? x0 : x1, r.height());
        p.drawPolygon(shape);
    };
    const double w = r.width();
    if (name.starts_with("TutorialStop")) {
        p.drawRoundedRect(r.adjusted(3, 3, -3, -3), 2, 2);
    } else if (name.starts_with("TutorialPlay") || name.starts_with("TutorialPause")) {
        p.setBrush(pressed ? QColor(0x2A, 0x30, 0x3A) : QColor(0x4A, 0x52, 0x60));
        p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
        p.setBrush(ink);
        if (name.starts_with("TutorialPlay")) {
            QPolygonF shape;
            shape << QPointF(w * 0.38, w * 0.28) << QPointF(w * 0.74, w * 0.5) << QPointF(w * 0.38, w * 0.72);
            p.drawPolygon(shape);
        } else {
            p.drawRect(QRectF(w * 0.34, w * 0.28, w * 0.11, w * 0.44));
            p.drawRect(QRectF(w * 0.55, w * 0.28, w * 0.11, w * 0.44));
        }
    } else if (name.starts_with("TutorialPrev")) {
        p.drawRect(QRectF(0, 0, 2, r.height()));
        triangle(2, w, false);
    } else if (name.starts_with("TutorialNext")) {
        p.drawRect(QRectF(w - 2, 0, 2, r.height()));
        triangle(0, w - 2, true);
    } else if (name.starts_with("TutorialRewind")) {
        triangle(0, w / 2, false);
        triangle(w / 2, w, false);
    } else if (name.starts_with("TutorialFastForward")) {
        triangle(0, w / 2, true);
        triangle(w / 2, w, true);
    }
    return image;
}

QImage Knob()
{
    const auto [w, h] = names::kTutorialKnobSize;
    QImage image = NewImage(w, h);
    QPainter p(&image);
    PrepareLightPainter(p);
    p.setPen(QPen(QColor(0x1C, 0x20, 0x28), 1));
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QRectF(0.5, 0.5, w - 1, h - 1));
    return image;
}

// --- Intro pictures -------------------------------------------------------------------------

QImage IntroBackground(names::ScreenSize size)
{
    QImage image = NewImage(size.width, size.height, QColor(255, 255, 255));
    QPainter p(&image);
    PrepareLightPainter(p);
    const QRectF r(0, 0, size.width, size.height);
    // A banner across the top with handsets, the lists below on white.
    QLinearGradient banner(0, 0, size.width, 140);
    banner.setColorAt(0, kBrand);
    banner.setColorAt(1, kBrand2);
    p.fillRect(QRectF(0, 0, size.width, 140), banner);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 30));
    for (int k = 0; k < 6; ++k)
        p.drawEllipse(QPointF(80 + k * 120, 150), 90, 60);
    DrawPhone(p, QRectF(520, 22, 54, 100), QColor(0xF6, 0xA5, 0x3C), QColor(0xE0, 0x4F, 0x5F));
    DrawPhone(p, QRectF(590, 38, 46, 86), QColor(0x8E, 0xD1, 0xF5), QColor(0x1D, 0x4E, 0x6E));
    DrawPhone(p, QRectF(470, 48, 40, 76), QColor(0xC9, 0xEB, 0xA0), QColor(0x3E, 0x8E, 0x2F));
    QPainterPath title;
    QFont font(QStringLiteral("DejaVu Sans"), 30, QFont::Bold);
    font.setPixelSize(40);
    title.addText(40, 80, font, QStringLiteral("Velunor"));
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(14);
    title.addText(42, 106, small, QStringLiteral("Theme Designer 2.0"));
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(title);
    // Panels behind the lists, the guide items and the footer.
    p.setBrush(QColor(0xF3, 0xF5, 0xF8));
    p.drawRoundedRect(QRectF(270, 148, 404, 184), 8, 8);
    p.drawRoundedRect(QRectF(120, 370, 336, 92), 8, 8);
    p.setBrush(QColor(0xE1, 0xE6, 0xEE));
    p.drawRect(QRectF(0, size.height - 6, size.width, 6));
    // A large phone on the left, the program's emblem.
    DrawPhone(p, QRectF(60, 170, 110, 190), kBrand, kBrand2);
    p.setPen(QPen(kBrand, 1));
    p.drawLine(QPointF(488, 434), QPointF(618, 434));
    return image;
}

QImage IntroIcon(Glyph glyph, names::ScreenSize size)
{
    QImage image = NewImage(size.width, size.height, QColor(255, 255, 255, 0));
    QPainter p(&image);
    PrepareLightPainter(p);
    DrawGlyph(p, glyph, QRectF(1, 1, size.width - 2, size.height - 2), kBrand);
    return image;
}

QImage IntroFocus(names::ScreenSize size, bool pressed)
{
    QImage image = NewImage(size.width, size.height, QColor(255, 255, 255, 0));
    QPainter p(&image);
    PrepareLightPainter(p);
    p.setPen(QPen(kBrand, 1));
    p.setBrush(pressed ? QColor(0xC9, 0xDD, 0xFA) : QColor(0xE4, 0xEE, 0xFC));
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width - 1, size.height - 1), 4, 4);
    return image;
}

QImage IntroGuide(Glyph glyph, names::ScreenSize size, int state)
{
    const QColor back = state == 2   ? QColor(0xD2, 0xE2, 0xFB)
                        : state == 1 ? QColor(0xE8, 0xF0, 0xFD)
                                     : QColor(0xF3, 0xF5, 0xF8);
    QImage image = NewImage(size.width, size.height, back);
    QPainter p(&image);
    PrepareLightPainter(p);
    p.setPen(state ? QPen(kBrand, 1) : Qt::NoPen);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width - 1, size.height - 1), 6, 6);
    const QColor ink = state == 2 ? kInk : kBrand;
    DrawGlyph(p, glyph, QRectF(size.width / 2.0 - 15, 6, 30, 30), ink);
    return image;
}

QImage IntroBox(names::ScreenSize size, bool ticked)
{
    QImage image = NewImage(size.width, size.height, QColor(255, 255, 255));
    QPainter p(&image);
    PrepareLightPainter(p);
    p.setPen(QPen(QColor(0x7A, 0x84, 0x92), 1));
    p.drawRect(QRectF(0.5, 0.5, size.width - 1, size.height - 1));
    if (ticked)
        DrawGlyph(p, Glyph::Check, QRectF(2, 2, size.width - 4, size.height - 4), kBrand);
    return image;
}

QImage IntroTip(names::ScreenSize size)
{
    QImage image = NewImage(size.width, size.height, QColor(0xFF, 0xFB, 0xE6));
    QPainter p(&image);
    p.setPen(QColor(0xD9, 0xC9, 0x7A));
    p.drawRect(0, 0, size.width - 1, size.height - 1);
    return image;
}

QImage IntroPicture(const names::IntroPicture& picture)
{
    const Glyph guides[] = {Glyph::Book, Glyph::Play, Glyph::Memo, Glyph::Globe};
    const int id = picture.id;
    if (id == 334)
        return IntroBackground(picture.size);
    if (id == 371)
        return IntroIcon(Glyph::Document, picture.size);
    if (id == 392)
        return IntroIcon(Glyph::Plus, picture.size);
    if (id == 368)
        return IntroIcon(Glyph::Folder, picture.size);
    if (id == 376 || id == 393 || id == 374)
        return IntroFocus(picture.size, false);
    if (id == 377 || id == 391 || id == 375)
        return IntroFocus(picture.size, true);
    if (id >= 400 && id <= 411)
        return IntroGuide(guides[(id - 400) % 4], picture.size, (id - 400) / 4);
    if (id == 344 || id == 345)
        return IntroBox(picture.size, id == 344);
    return IntroTip(picture.size);
}

// --- Application templates -------------------------------------------------------------------

std::string XmlFile(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + body + "\n";
}

// A manifest as the application store hands it out, holding what the export checks.
std::string ManifestXml(std::string_view apiVersion)
{
    return XmlFile("<Manifest>\n\t<AppType>" + std::string(names::kManifestAppType) +
                   "</AppType>\n\t<DeviceProfile>\n\t\t<APIVersion>" + std::string(apiVersion) +
                   "</APIVersion>\n\t</DeviceProfile>\n</Manifest>");
}

std::string_view ManifestApiVersion(ProjectType projectType)
{
    for (const names::ManifestTemplate& manifest : names::kManifestTemplates) {
        if (manifest.projectType == projectType)
            return manifest.apiVersion;
    }
    return {};
}

std::string ApplicationDescription(bool kel2Wide, bool ormo1)
{
    std::string icons;
    if (ormo1) {
        icons =
            kel2Wide
                ? "<Icons><MainMenu>MyApplication_WQVGA.png<Type2>MyApplication_WQVGA.png</Type2></MainMenu></Icons>"
                : "<Icons><MainMenu>MyApplication.png</MainMenu></Icons>";
    }
    return XmlFile("<Application>\n\t<Entry>MyApplication</Entry>\n\t<Name>\n\t\t<English>MyApplication</English>\n"
                   "\t\t<eng-GB>MyApplication</eng-GB>\n\t</Name>\n\t" +
                   icons + "\n</Application>");
}

void WriteApplicationTemplate(CDataWriter& out, const names::ApplicationTemplate& app, names::ScreenSize lcd)
{
    const fs::path folder =
        Resources() / names::kMyApplication / std::string(app.platform) / names::ApplicationFolderName(lcd);
    const bool ormo1 = app.projectType == PROJECT_ORMO_1X;
    for (std::string_view sub : names::kApplicationFolders)
        out.MakeFolder(folder / sub);
    if (ormo1) {
        out.MakeFolder(folder / names::kApplicationThemeFolder);
        out.MakeFolder(folder / "Res" / names::ApplicationFolderName(lcd));
        out.WriteBytes(folder / names::kApplicationExecutable,
                       "Velunor ormo application template: program placeholder\n");
    } else {
        out.MakeFolder(folder / names::kApplicationNormalScreenFolder);
    }
    if (app.platform == "KEL2")
        out.WriteBytes(
            folder / names::kApplicationSignature,
            XmlFile("<Signature>\n\t<FileList>\n\t\t<File>/Bin/MyApplication.exe</File>\n\t</FileList>\n</Signature>"));
    out.WriteBytes(folder / names::kApplicationHelp, "Velunor ormo application template: help placeholder\n");
    const bool kel2Wide = app.platform == "KEL2" && lcd.width == 240 && lcd.height != 320;
    out.WriteBytes(folder / names::kApplicationDescription, ApplicationDescription(kel2Wide, ormo1));
    out.WriteBytes(folder / names::kApplicationManifest, ManifestXml(ManifestApiVersion(app.projectType)));
    for (const names::ApplicationNameList& list : names::kApplicationNameLists) {
        // "/external-calls/appname" becomes <external-calls><appname>MyApplication</appname></external-calls>.
        const std::string path(list.element);
        const std::string root = path.substr(1, path.find('/', 1) - 1);
        out.WriteBytes(folder / list.file,
                       XmlFile("<" + root + ">\n\t<appname>MyApplication</appname>\n</" + root + ">"));
    }
    // A splash and an icon, so that a template folder shows what the application will look like.
    const ShowcaseStyle& style = PallatixShowcaseStyle(0);
    const fs::path screen =
        ormo1 ? folder / "Res" / names::ApplicationFolderName(lcd) : folder / names::kApplicationNormalScreenFolder;
    out.WritePng(screen / "Background.png", Wallpaper(style, lcd.width, lcd.height, 21));
}

// --- Help and guide ------------------------------------------------------------------------

// Text for a PDF string: the three characters that the string syntax gives a meaning escaped.
std::string PdfText(std::string_view text)
{
    std::string escaped;
    for (char c : text) {
        if (c == '(' || c == ')' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// The quick-start guide's lines: a title (size 20), headings (size 13) and body lines (size 11),
// each short enough for the page's width.
struct GuideLine {
    int size;
    const char* text;
};

constexpr GuideLine kQuickStart[] = {
    {20, "Velunor Quick Start"},
    {11, "Velunor designs themes for mobile phones: one theme for one handset model."},
    {13, "1. Create a theme"},
    {11, "Open the application button (top left) and choose Create New Theme (Ctrl+N)."},
    {11, "Pick the phone family, the handset model and a showcase to start from, then"},
    {11, "name the project. It is saved as a .kvproj file with a ThemeData folder."},
    {13, "2. Edit the theme"},
    {11, "Choose the screen with View > Working Window or in the Preview Window."},
    {11, "Click an element on the canvas or in the Tree View Window; drag it to move it."},
    {11, "Change its images, colours, fonts and positions in the Property Window, and its"},
    {11, "frames in the Animation Window. Undo is Ctrl+Z, Redo Ctrl+R, Save Ctrl+S."},
    {13, "3. Try the theme"},
    {11, "Home > Run Emulator shows the theme inside the handset; click its keys to move"},
    {11, "between the idle screen, the main menu and the lists."},
    {13, "4. Export the theme"},
    {11, "Home > Export Theme checks the theme, then writes the .qhx theme file (and, for"},
    {11, "ormo phones, the application package) with every picture converted to QMG."},
    {13, "More help"},
    {11, "Help > Contents (F1) opens the user guide. View > Tree View Window, Preview"},
    {11, "Window, Property Window and Animation Window bring back a closed pane."},
    {11, "Style (right of the tabs) switches between Blue, Black, Silver and Aqua."},
};

// A one-page PDF of the quick-start lines in a standard font; offsets computed as written.
std::string QuickStartPdf()
{
    std::string content = "BT 56 790 Td";
    for (const GuideLine& line : kQuickStart) {
        const int advance = line.size == 13 ? 30 : line.size + 7;
        content += " /F1 " + std::to_string(line.size) + " Tf 0 -" + std::to_string(advance) + " Td (" +
                   PdfText(line.text) + ") Tj";
    }
    content += " ET";
    const std::string objects[] = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 4 0 R >> >> /Contents 5 0 R "
        ">>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "\nendstream",
    };
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < std::size(objects); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t offset : offsets) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        pdf += entry;
    }
    pdf += "trailer\n<< /Size " + std::to_string(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

// A file of the repository's Data folder as it ships; empty when it cannot be read.
std::string KeptFile(std::string_view name)
{
    std::ifstream in(fs::path(VELUNOR_GENERATOR_INPUTS) / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

void WriteCanvasImages(CDataWriter& out)
{
    const auto [cw, ch] = names::kTransparentCanvasSize;
    out.WritePng(Resources() / names::kTransparentCanvas, NewImage(cw, ch));
    out.WritePng(Resources() / names::kCanvasLeftImage, CanvasCorner(true));
    out.WritePng(Resources() / names::kCanvasRightImage, CanvasCorner(false));
    out.WritePng(Resources() / names::kRuler / names::kDatumRulerImage, DatumRuler());
}

void WriteLoadingFrames(CDataWriter& out)
{
    for (int frame = 0; frame < names::kLoadingFrameCount; ++frame)
        out.WritePng(Resources() / names::kLoading / names::LoadingFrameName(frame), LoadingFrame(frame));
}

void WriteTutorial(CDataWriter& out)
{
    for (const names::TutorialPanelImage& part : names::kTutorialPanelImages)
        out.WritePng(Resources() / names::kTutorial / part.name, TutorialPart(part.name, part.size));
    out.WritePng(Resources() / names::kTutorialKnob, Knob());
    const auto [w, h] = names::kTutorialMovieStage;
    const std::vector<std::string_view> all(std::begin(names::kTutorialMovies), std::end(names::kTutorialMovies));
    int index = 0;
    for (std::string_view movie : names::kTutorialMovies) {
        out.WriteBytes(fs::path(names::kTutorialMovie) / movie, TutorialMovieFile(movie, all, index, w, h));
        ++index;
    }
}

void WriteIntroPictures(CDataWriter& out)
{
    for (const names::IntroPicture& picture : names::kIntroPictures) {
        const QImage image = IntroPicture(picture);
        out.WritePng(Resources() / names::kIntro / picture.name, image);
        if (picture.id == 334)
            out.AddToSheet("Shell", "Intro", image);
    }
}

void WriteApplicationTemplates(CDataWriter& out)
{
    for (const names::ApplicationTemplate& app : names::kApplicationTemplates) {
        for (const names::ScreenSize& lcd : names::FamilyScreens(app.projectType))
            WriteApplicationTemplate(out, app, lcd);
    }
}

void WriteManifestTemplates(CDataWriter& out)
{
    for (const names::ManifestTemplate& manifest : names::kManifestTemplates) {
        for (const names::ScreenSize& lcd : names::ManifestScreens(manifest.projectType))
            out.WriteBytes(Resources() / names::ManifestFolder(manifest.platform, lcd) / names::kManifestFile,
                           ManifestXml(manifest.apiVersion));
    }
}

void WriteHelpFiles(CDataWriter& out)
{
    const std::string guide = KeptFile(names::kHelpFile);
    if (guide.empty())
        out.Fail("The user guide \"" + std::string(names::kHelpFile) + "\" is missing from the Data folder.");
    out.WriteBytes(names::kHelpFile, guide);
    out.WriteBytes(names::kQuickStartGuide, QuickStartPdf());
}

void WriteEmptyFolders(CDataWriter& out)
{
    out.MakeFolder(names::kMyProjects);
    out.MakeFolder(Resources() / names::kPreview);
    out.MakeFolder(Resources() / names::kRuler);
}
