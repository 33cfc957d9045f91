#include "Handsets.h"

#include "Artwork.h"
#include "Data/ProjectType.h"
#include "DataWriter.h"
#include "Platform/StringTable.h"
#include "Workbook.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <variant>

namespace {

namespace names = DataFolderNames;

const std::vector<HandsetModel> kModels = {
    {"QZ-C1240", "Pico", PROJECT_NONTOUCH, "TOV1", {128, 160}, "A compact bar phone with a bright colour screen."},
    {"QZ-C2310", "Brisa", PROJECT_NONTOUCH, "RIQ1", {176, 220}, "A slim slider for everyday calls and texts."},
    {"QZ-C3550", "Marlo", PROJECT_NONTOUCH, "ZEB1", {240, 320}, "A bar phone with a large keypad and camera."},
    {"QZ-C3620", "Corvin", PROJECT_NONTOUCH, "WUN1", {240, 320}, "A music phone with dedicated media keys."},
    {"QZ-C5200", "Lumen", PROJECT_NONTOUCH, "ZEB2", {240, 400}, "A tall-screen keypad phone."},
    {"QZ-T3300", "Kestrel", PROJECT_FEATURE_TOUCH, "KEL3", {240, 320}, "A full-touch feature phone."},
    {"QZ-T5400", "Heron", PROJECT_FEATURE_TOUCH, "KEL3", {240, 400}, "A full-touch phone with a wide screen."},
    {"QZ-M7781", "Tamblo", PROJECT_FEATURE_TOUCH, "KEL3", {240, 400}, "A full-touch phone with a shortcut bar."},
    {"QZ-S3200", "Ondra", PROJECT_ORMO_1X, "KEL1", {240, 320}, "A compact ormo 1.x phone."},
    {"QZ-S5500", "Vireo", PROJECT_ORMO_1X, "KEL2", {240, 400}, "An ormo 1.x phone with a wide screen."},
    {"QZ-S5510", "Alcor", PROJECT_ORMO_1X, "KEL1", {240, 400}, "An ormo 1.x phone with a sliding keyboard."},
    {"QZ-S8800", "Talvi", PROJECT_ORMO_1X, "KEL2", {480, 800}, "A large-screen ormo 1.x phone."},
    {"QZ-W5600", "Nimbo", PROJECT_ORMO_2X, "KEL4", {240, 400}, "An ormo 2.x phone for every day."},
    {"QZ-W6700", "Sirel", PROJECT_ORMO_2X, "KEL4", {320, 480}, "An ormo 2.x phone with a half-size screen."},
    {"QZ-W8900", "Aster", PROJECT_ORMO_2X, "KEL4", {480, 800}, "A large-screen ormo 2.x phone."},
};

constexpr const char* kService = "Themes, wallpapers and ringtones";

int Scaled(double value, int width)
{
    return int(std::lround(value * width / 240.0));
}

// --- Workbook rows -------------------------------------------------------------------------

struct ColorRgb {
    int red, green, blue;
};

void AddFont(WorkbookRow& row, const std::string& font, int size, const char* style, ColorRgb color,
             bool styleBeforeSize)
{
    row.Text(font + "Name", kFontFace);
    if (styleBeforeSize) {
        row.Text(font + "Style", style);
        row.Number(font + "Size", size);
    } else {
        row.Number(font + "Size", size);
        row.Text(font + "Style", style);
    }
    row.Number(font + "Color(Red)", color.red);
    row.Number(font + "Color(Green)", color.green);
    row.Number(font + "Color(Blue)", color.blue);
}

void AddRect(WorkbookRow& row, const std::string& prefix, const char* xName, const QRect& rect)
{
    row.Number(prefix + xName, rect.x());
    row.Number(prefix + "YPos", rect.y());
    row.Number(prefix + "Width", rect.width());
    row.Number(prefix + "Height", rect.height());
}

void AddColor(WorkbookRow& row, const std::string& prefix, ColorRgb color, int opacity)
{
    row.Number(prefix + "Color(Red)", color.red);
    row.Number(prefix + "Color(Green)", color.green);
    row.Number(prefix + "Color(Blue)", color.blue);
    row.Number(prefix + "Opacity", opacity);
}

void AddTail(WorkbookRow& row, const HandsetModel& model)
{
    row.Text("Platform", model.platform);
    row.Number("Visable", 1);
    row.Text("Description", model.description);
    row.Text("Service", kService);
}

WorkbookRow NonTouchRow(const HandsetModel& model)
{
    const HandsetMetrics m = MetricsOf(model.projectType, model.lcd);
    const int w = model.lcd.width;
    WorkbookRow row;
    row.Text("ModelNo", model.modelNo);
    row.Text("ModelName", model.modelName);
    row.Text("InputType", "keypad");
    row.Number("ScreenWidth", model.lcd.width);
    row.Number("ScreenHeight", model.lcd.height);
    AddRect(row, "IndicatorInfo", "XPos", m.indicator);
    AddRect(row, "TitleInfo", "XPos", m.title);
    AddRect(row, "SoftkeyInfo", "XPos", m.softkey);
    AddRect(row, "ListInfo", "XPos", m.list);
    row.Number("ListNumber", m.listNumber);
    row.Text("MainMenuType", "grid");
    row.Number("MainMenuNumber", m.mainMenuNumber);
    AddFont(row, "FocusMenuFont", Scaled(14, w), "bold", {255, 255, 255}, true);
    AddFont(row, "UnfocusMenuFont", Scaled(12, w), "normal", {220, 228, 240}, true);
    const auto& keys = NonTouchMenuKeys();
    for (int i = 0; i < 16; ++i) {
        char column[16];
        std::snprintf(column, sizeof column, "MainmenuID%02d", i + 1);
        row.Text(column, keys[static_cast<std::size_t>(i)]);
    }
    AddTail(row, model);
    return row;
}

// The columns the two Pallatix tables begin with.
WorkbookRow PallatixRowHead(const HandsetModel& model, const HandsetMetrics& m)
{
    WorkbookRow row;
    row.Text("ModelNo", model.modelNo);
    row.Text("ModelName", model.modelName);
    row.Text("InputType", "touch");
    row.Number("ScreenWidth", model.lcd.width);
    row.Number("ScreenHeight", model.lcd.height);
    AddRect(row, "IndicatorInfo", "Xpos", m.indicator);
    return row;
}

WorkbookRow Pallatix3Row(const HandsetModel& model)
{
    const HandsetMetrics m = MetricsOf(model.projectType, model.lcd);
    const int w = model.lcd.width;
    WorkbookRow row = PallatixRowHead(model, m);
    AddColor(row, "Background", {0, 47, 103}, 100);
    row.Number("RSSIIconWidth", m.rssiIcon.width());
    row.Number("RSSIIconHeight", m.rssiIcon.height());
    row.Number("BatteryIconWidth", m.batteryIcon.width());
    row.Number("BatteryIconHeight", m.batteryIcon.height());
    row.Number("MainmenuIconWidth", m.menuIcon.width());
    row.Number("MainmenuIconHeight", m.menuIcon.height());
    struct Font {
        const char* name;
        int size;
        const char* style;
        ColorRgb color;
    };
    const Font fonts[] = {
        {"MainmenuTitleFont", 12, "normal", {255, 255, 255}},
        {"ShortcutMenuTitleFont", 12, "normal", {255, 255, 255}},
        {"FocusTabFont", 14, "bold", {255, 255, 255}},
        {"UnfocusTabFont", 14, "normal", {170, 190, 210}},
        {"PageTitleFont", 15, "bold", {255, 255, 255}},
        {"HeaderFont", 14, "bold", {255, 255, 255}},
        {"ListFont", 15, "normal", {30, 30, 30}},
        {"MorePanelMenuFont", 13, "normal", {255, 255, 255}},
    };
    for (const Font& font : fonts)
        AddFont(row, font.name, Scaled(font.size, w), font.style, font.color, false);
    row.Text("SoftkeyFontName", kFontFace);
    row.Number("SoftkeyFontSize", Scaled(14, w));
    row.Text("SoftkeyFontStyle", "bold");
    AddColor(row, "ListBackground", {255, 255, 255}, 100);
    AddTail(row, model);
    return row;
}

WorkbookRow Pallatix4Row(const HandsetModel& model)
{
    const HandsetMetrics m = MetricsOf(model.projectType, model.lcd);
    const int w = model.lcd.width;
    WorkbookRow row = PallatixRowHead(model, m);
    row.Number("MainmenuIconWidth", m.menuIcon.width());
    row.Number("MainmenuIconHeight", m.menuIcon.height());
    AddFont(row, "MainmenuTitleFont", Scaled(11, w), "normal", {255, 255, 255}, false);
    AddFont(row, "ShortcutMenuTitleFont", Scaled(11, w), "normal", {255, 255, 255}, false);
    for (const char* font : {"HeaderFont", "FooterFont"}) {
        row.Text(std::string(font) + "Name", kFontFace);
        row.Number(std::string(font) + "Size", Scaled(14, w));
        row.Text(std::string(font) + "Style", "bold");
    }
    AddFont(row, "ListFont", Scaled(15, w), "normal", {34, 34, 34}, false);
    AddColor(row, "ListBackground", {255, 255, 255}, 100);
    AddColor(row, "BodyBackground", {242, 244, 248}, 100);
    AddTail(row, model);
    return row;
}

// --- Emulator skins ----------------------------------------------------------------------------

// Where the phone screen and the keys lie in an emulator window, in window pixels.
struct SkinLayout {
    int left, top, right, bottom; // widths and heights of the four skin images around the screen
    int screenWidth, screenHeight;
    QRect keys[23]; // by the table's key order
    int Width() const { return left + screenWidth + right; }
    int Height() const { return top + screenHeight + bottom; }
};

enum Key { kSelect, kBack, kSend, kEnd, kUp, kDown, kLeft, kRight, kNum1, kHome = 20, kLock, kUnlock };

double EmulatorScale(ProjectType projectType, ScreenSize lcd)
{
    if (projectType == PROJECT_NONTOUCH)
        return lcd.width == 128 ? 2.0 : lcd.width == 480 ? 0.5 : 1.0;
    if (projectType == PROJECT_ORMO_2X)
        return lcd.width == 320 ? 0.75 : lcd.width == 480 ? 0.5 : 1.0;
    return lcd.width == 480 ? 0.5 : 1.0;
}

SkinLayout LayoutSkin(ProjectType projectType, ScreenSize lcd)
{
    SkinLayout s {};
    const double scale = EmulatorScale(projectType, lcd);
    s.screenWidth = int(lcd.width * scale);
    s.screenHeight = int(lcd.height * scale);
    s.left = s.right = 22;
    s.top = 58;
    const int width = s.Width();
    const int base = s.top + s.screenHeight; // the bottom image's top edge
    if (projectType == PROJECT_NONTOUCH) {
        s.bottom = 280;
        const int cx = width / 2;
        const int cy = base + 56;
        s.keys[kSelect] = QRect(cx - 17, cy - 13, 34, 26);
        s.keys[kUp] = QRect(cx - 20, cy - 44, 40, 26);
        s.keys[kDown] = QRect(cx - 20, cy + 18, 40, 26);
        s.keys[kLeft] = QRect(cx - 50, cy - 15, 28, 30);
        s.keys[kRight] = QRect(cx + 22, cy - 15, 28, 30);
        s.keys[kBack] = QRect(width - 16 - 46, base + 14, 46, 24);
        s.keys[kSend] = QRect(16, base + 62, 46, 30);
        s.keys[kEnd] = QRect(width - 16 - 46, base + 62, 46, 30);
        const int keyWidth = (width - 32 - 16) / 3;
        for (int k = 0; k < 12; ++k) {
            const int col = k % 3;
            const int rowIndex = k / 3;
            s.keys[kNum1 + k] = QRect(16 + col * (keyWidth + 8), base + 114 + rowIndex * 40, keyWidth, 32);
        }
    } else {
        s.bottom = 86;
        const bool ormo2 = projectType == PROJECT_ORMO_2X;
        const int count = ormo2 ? 4 : 3;
        const int keyWidth = 52;
        const int gap = (width - count * keyWidth) / (count + 1);
        const Key order3[] = {kSend, kBack, kEnd};
        const Key order4[] = {kSend, kBack, kHome, kEnd};
        for (int k = 0; k < count; ++k)
            s.keys[ormo2 ? order4[k] : order3[k]] = QRect(gap + k * (keyWidth + gap), base + 22, keyWidth, 40);
        if (ormo2) {
            s.keys[kUnlock] = QRect(s.left + 6, 15, 28, 28);
            s.keys[kLock] = QRect(width - s.right - 6 - 28, 15, 28, 28);
        }
    }
    return s;
}

QColor BodyColor(ProjectType projectType)
{
    switch (projectType) {
    case PROJECT_NONTOUCH:
        return QColor(0x39, 0x3E, 0x46);
    case PROJECT_FEATURE_TOUCH:
        return QColor(0x2A, 0x2D, 0x34);
    case PROJECT_ORMO_1X:
        return QColor(0x22, 0x2B, 0x3A);
    case PROJECT_ORMO_2X:
        break;
    }
    return QColor(0x1C, 0x1F, 0x24);
}

void DrawKey(QPainter& p, const QRect& rect, Key key, int digit)
{
    QColor face(0x5A, 0x61, 0x6C);
    if (key == kSend)
        face = QColor(0x2E, 0x9E, 0x5B);
    else if (key == kEnd)
        face = QColor(0xD6, 0x45, 0x45);
    else if (key == kSelect || key == kHome)
        face = QColor(0x7A, 0x84, 0x92);
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    fill.setColorAt(0, Mix(face, QColor(255, 255, 255), 0.18));
    fill.setColorAt(1, Mix(face, QColor(0, 0, 0), 0.2));
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
    const double g = std::min(rect.width(), rect.height()) * 0.62;
    const QRectF box(rect.center().x() - g / 2 + 0.5, rect.center().y() - g / 2 + 0.5, g, g);
    const QColor ink(255, 255, 255, 220);
    switch (key) {
    case kSend:
        DrawGlyph(p, Glyph::Phone, box, ink);
        return;
    case kEnd:
        DrawGlyph(p, Glyph::Phone, box.translated(0, 0), QColor(255, 235, 235, 230));
        return;
    case kBack:
        DrawGlyph(p, Glyph::Back, box, ink);
        return;
    case kHome:
        DrawGlyph(p, Glyph::Home, box, ink);
        return;
    case kSelect:
        DrawGlyph(p, Glyph::Check, box, ink);
        return;
    default:
        break;
    }
    if (digit >= 0) {
        // Number keys carry their label drawn as an outline of the one font that the set-up
        // installs, so that the skins are the same bytes on every machine.
        const QString label = digit == 10   ? QStringLiteral("*")
                              : digit == 11 ? QStringLiteral("#")
                                            : QString::number(digit);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(std::max(8, int(g * 0.8)));
        const QFontMetricsF metrics(font);
        const QRectF bounds = metrics.tightBoundingRect(label);
        const QPointF c = QRectF(rect).center();
        QPainterPath text;
        text.addText(c.x() - bounds.center().x(), c.y() - bounds.center().y(), font, label);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPath(text);
    } else {
        // Navigation keys: a small arrow.
        QPolygonF arrow;
        const QPointF c = QRectF(rect).center();
        const double a = g * 0.3;
        if (key == kUp)
            arrow << c + QPointF(0, -a) << c + QPointF(a, a * 0.6) << c + QPointF(-a, a * 0.6);
        else if (key == kDown)
            arrow << c + QPointF(0, a) << c + QPointF(a, -a * 0.6) << c + QPointF(-a, -a * 0.6);
        else if (key == kLeft)
            arrow << c + QPointF(-a, 0) << c + QPointF(a * 0.6, -a) << c + QPointF(a * 0.6, a);
        else
            arrow << c + QPointF(a, 0) << c + QPointF(-a * 0.6, -a) << c + QPointF(-a * 0.6, a);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPolygon(arrow);
    }
}

// The mark of a number key: 1 to 9, 0, 10 for * and 11 for #; -1 for the other keys.
int KeyDigit(int key)
{
    const int n = key - kNum1;
    if (n < 0 || n >= 12)
        return -1;
    constexpr int kMarks[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 11};
    return kMarks[n];
}

// The whole handset: body, speaker, the screen left transparent, the keys.
QImage DrawHandset(ProjectType projectType, const SkinLayout& s)
{
    QImage image = NewImage(s.Width(), s.Height());
    QPainter p(&image);
    PrepareLightPainter(p);
    const QColor body = BodyColor(projectType);
    QLinearGradient fill(0, 0, s.Width(), s.Height());
    fill.setColorAt(0, Mix(body, QColor(255, 255, 255), 0.16));
    fill.setColorAt(1, Mix(body, QColor(0, 0, 0), 0.2));
    p.setPen(QPen(Mix(body, QColor(0, 0, 0), 0.45), 2));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(1, 1, s.Width() - 2, s.Height() - 2), 28, 28);
    // Speaker slot and camera.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x12, 0x16));
    p.drawRoundedRect(QRectF(s.Width() / 2.0 - 28, 24, 56, 7), 3.5, 3.5);
    p.drawEllipse(QPointF(s.Width() / 2.0 + 44, 27.5), 4, 4);
    // Bezel around the screen.
    p.setBrush(QColor(0x0C, 0x0D, 0x10));
    p.drawRoundedRect(QRectF(s.left - 5, s.top - 5, s.screenWidth + 10, s.screenHeight + 10), 5, 5);
    for (int k = 0; k < 23; ++k) {
        if (s.keys[k].isEmpty() || k == kLock || k == kUnlock) {
            if (!s.keys[k].isEmpty()) {
                p.setBrush(QColor(0, 0, 0, 70));
                p.drawRoundedRect(QRectF(s.keys[k]).adjusted(-2, -2, 2, 2), 8, 8);
            }
            continue;
        }
        DrawKey(p, s.keys[k], Key(k), KeyDigit(k));
    }
    p.end();
    // The screen shows through.
    for (int y = s.top; y < s.top + s.screenHeight; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = s.left; x < s.left + s.screenWidth; ++x)
            line[x] = 0;
    }
    return image;
}

const char* const kSkinImages[] = {"Top.png", "Left.png", "Right.png", "Bottom.png"};

void WriteSkin(CDataWriter& out, const std::string& model, ProjectType projectType, ScreenSize lcd)
{
    const SkinLayout s = LayoutSkin(projectType, lcd);
    const QImage handset = DrawHandset(projectType, s);
    const std::filesystem::path folder = std::filesystem::path(names::kResources) / names::kEmulator / model;
    out.WritePng(folder / kSkinImages[0], handset.copy(0, 0, s.Width(), s.top));
    out.WritePng(folder / kSkinImages[1], handset.copy(0, s.top, s.left, s.screenHeight));
    out.WritePng(folder / kSkinImages[2], handset.copy(s.left + s.screenWidth, s.top, s.right, s.screenHeight));
    out.WritePng(folder / kSkinImages[3], handset.copy(0, s.top + s.screenHeight, s.Width(), s.bottom));
}

WorkbookRow SkinRow(const std::string& model, ProjectType projectType, ScreenSize lcd)
{
    const SkinLayout s = LayoutSkin(projectType, lcd);
    WorkbookRow row;
    row.Text("ModelName", model);
    row.Text("TopSkinImage", kSkinImages[0]);
    row.Text("LeftSkinImage", kSkinImages[1]);
    row.Text("RightSkinImage", kSkinImages[2]);
    row.Text("BottomSkinImage", kSkinImages[3]);
    row.Text("InputType", projectType == PROJECT_NONTOUCH ? "keypad" : "touch");
    row.Number("ScreenWidth", s.screenWidth);
    row.Number("ScreenHeight", s.screenHeight);
    row.Number("DrowOffsetX", s.left);
    row.Number("DrowOffsetY", s.top);
    static constexpr const char* kKeys[] = {"Select",   "Back",      "Send",     "End",  "NaviUp", "NaviDown",
                                            "NaviLeft", "NaviRight", "Num1",     "Num2", "Num3",   "Num4",
                                            "Num5",     "Num6",      "Num7",     "Num8", "Num9",   "NumStar",
                                            "Num0",     "NumSharp",  "HomeMenu", "Lock", "UnLock"};
    for (int k = 0; k < 23; ++k) {
        const std::string key = kKeys[k];
        row.Number(key + "X", s.keys[k].x());
        row.Number(key + "Y", s.keys[k].y());
        row.Number(key + "Width", s.keys[k].width());
        row.Number(key + "Height", s.keys[k].height());
    }
    return row;
}

// The lock keys of the ormo 2.x window, drawn at their key rectangles.
void WriteLockKeys(CDataWriter& out)
{
    const std::filesystem::path folder =
        std::filesystem::path(names::kResources) / names::kEmulator / names::kEmulatorCommon;
    const std::pair<std::string_view, Glyph> keys[] = {{names::kLockKeyImage, Glyph::Lock},
                                                       {names::kUnlockKeyImage, Glyph::Unlock}};
    for (const auto& [name, glyph] : keys) {
        QImage image = NewImage(28, 28);
        QPainter p(&image);
        PrepareLightPainter(p);
        p.setPen(QPen(QColor(0, 0, 0, 120), 1));
        p.setBrush(glyph == Glyph::Lock ? QColor(0xE0, 0x6C, 0x3C) : QColor(0x3C, 0xA0, 0x6C));
        p.drawEllipse(QRectF(1, 1, 26, 26));
        DrawGlyph(p, glyph, QRectF(6, 5, 16, 16), QColor(255, 255, 255));
        p.end();
        out.WritePng(folder / name, image);
    }
}

// The screen of a model's picture: a wallpaper of its family's first showcase.
QImage PictureScreen(const HandsetModel& model, int width, int height)
{
    const ShowcaseStyle& style =
        model.projectType == PROJECT_NONTOUCH ? NonTouchShowcaseStyle(0) : PallatixShowcaseStyle(0);
    return Wallpaper(style, width, height, ToInt(model.projectType));
}

} // namespace

const std::vector<HandsetModel>& HandsetModels()
{
    return kModels;
}

HandsetMetrics MetricsOf(ProjectType projectType, ScreenSize lcd)
{
    const int w = lcd.width;
    const int h = lcd.height;
    HandsetMetrics m {};
    m.fontSize = Scaled(15, w);
    if (projectType == PROJECT_NONTOUCH) {
        const int indicator = Scaled(20, w);
        const int title = Scaled(24, w);
        const int softkey = Scaled(28, w);
        m.indicator = QRect(0, 0, w, indicator);
        m.title = QRect(0, indicator, w, title);
        m.softkey = QRect(0, h - softkey, w, softkey);
        m.list = QRect(0, indicator + title, w, h - indicator - title - softkey);
        m.listNumber = m.list.height() / Scaled(30, w);
        m.mainMenuNumber = w < 240 ? 9 : 12;
        m.menuIcon = QSize(Scaled(48, w), Scaled(48, w));
        return m;
    }
    m.indicator = QRect(0, 0, w, Scaled(24, w));
    m.rssiIcon = QSize(Scaled(20, w), Scaled(14, w));
    m.batteryIcon = QSize(Scaled(24, w), Scaled(14, w));
    m.menuIcon = QSize(Scaled(50, w), Scaled(50, w));
    return m;
}

const std::vector<std::string>& NonTouchMenuKeys()
{
    // Strings 3000 onward: "logs", "phonebook", "music", ...; these sixteen in menu order.
    static const std::vector<std::string> keys = [] {
        const int ids[] = {3004, 3001, 3000, 3003, 3002, 3007, 3014, 3006,
                           3011, 3010, 3017, 3022, 3021, 3020, 3013, 3015};
        std::vector<std::string> result;
        for (int id : ids)
            result.emplace_back(ResourceString(id));
        return result;
    }();
    return keys;
}

void WriteHandsetWorkbooks(CDataWriter& out)
{
    std::vector<WorkbookRow> nonTouch, pallatix3, pallatix4, skins;
    for (const HandsetModel& model : kModels) {
        if (model.projectType == PROJECT_NONTOUCH)
            nonTouch.push_back(NonTouchRow(model));
        else if (model.projectType == PROJECT_ORMO_2X)
            pallatix4.push_back(Pallatix4Row(model));
        else
            pallatix3.push_back(Pallatix3Row(model));
        skins.push_back(SkinRow(model.DisplayName(), model.projectType, model.lcd));
    }
    for (const ScreenSize& size : names::kPallatix4Screens)
        skins.push_back(SkinRow(names::FallbackSkinModel(size), PROJECT_ORMO_2X, size));

    const std::filesystem::path folder = names::kDataBase;
    const std::pair<std::string_view, const std::vector<WorkbookRow>*> books[] = {
        {names::kEmulatorSkinTable, &skins},
        {names::kNonTouchModelTable, &nonTouch},
        {names::kPallatix3ModelTable, &pallatix3},
        {names::kPallatix4ModelTable, &pallatix4},
    };
    for (const auto& [table, rows] : books) {
        std::string bytes;
        std::string error;
        if (!BuildWorkbook(table, *rows, bytes, error))
            out.Fail(error);
        else
            out.WriteBytes(names::WorkbookFile(folder, table), bytes);
    }
}

void WriteModelPictures(CDataWriter& out)
{
    const auto [pw, ph] = names::kModelPictureSize;
    for (const HandsetModel& model : kModels) {
        const SkinLayout s = LayoutSkin(model.projectType, model.lcd);
        QImage handset = DrawHandset(model.projectType, s);
        {
            QPainter p(&handset);
            p.setCompositionMode(QPainter::CompositionMode_DestinationOver);
            p.drawImage(QRect(s.left, s.top, s.screenWidth, s.screenHeight),
                        PictureScreen(model, s.screenWidth, s.screenHeight));
        }
        QImage picture = NewImage(pw, ph, QColor(255, 255, 255));
        QPainter p(&picture);
        PrepareLightPainter(p);
        const double scale = std::min((pw - 16.0) / handset.width(), (ph - 16.0) / handset.height());
        const QSizeF size(handset.width() * scale, handset.height() * scale);
        const QRectF target((pw - size.width()) / 2, (ph - size.height()) / 2, size.width(), size.height());
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 30));
        p.drawEllipse(QPointF(pw / 2.0, target.bottom() + 2), size.width() * 0.45, 5);
        p.drawImage(target, handset);
        p.end();
        out.WriteJpeg(std::filesystem::path(names::kDataBase) /
                          (model.DisplayName() + std::string(names::kModelPictureExtension)),
                      picture);
        out.AddToSheet("Handsets", model.DisplayName(), picture);
    }
}

void WriteEmulatorSkins(CDataWriter& out)
{
    for (const HandsetModel& model : kModels)
        WriteSkin(out, model.DisplayName(), model.projectType, model.lcd);
    for (const ScreenSize& size : names::kPallatix4Screens)
        WriteSkin(out, names::FallbackSkinModel(size), PROJECT_ORMO_2X, size);
    WriteLockKeys(out);
}
