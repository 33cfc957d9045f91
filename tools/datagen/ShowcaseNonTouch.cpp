// The showcase templates of feature phones without touch (family 0).

#include "Chrome.h"
#include "Data/NonTouchProjectRecord.h"
#include "Data/NonTouchStyleItems.h"
#include "Data/NonTouchThemeRecord.h"
#include "Data/ProjectType.h"
#include "DataWriter.h"
#include "Handsets.h"
#include "Platform/StringTable.h"
#include "ShowcaseCommon.h"

#include <QPainter>

#include <cmath>

namespace {

namespace names = DataFolderNames;

constexpr const char* kHeader = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

std::string ColorLeaf()
{
    return Leaf("Color", {"red", "green", "blue"});
}
std::string FontLeaf()
{
    return Leaf("Font", {"name", "size", "style"});
}
std::string ImageLeaf(std::string_view name)
{
    return Leaf(name, {"src", "type", "width", "height"});
}
std::string FrameLeaf()
{
    return Leaf("AnimImage", {"index", "src", "type", "width", "height", "posx", "posy"});
}
std::string Animation(std::string_view name, bool withFrame)
{
    return "<" + std::string(name) + " frame=\"\" duration=\"\" repeat=\"\">" + (withFrame ? FrameLeaf() : "") + "</" +
           std::string(name) + ">";
}
std::string Wrap(std::string_view name, const std::string& inner)
{
    return "<" + std::string(name) + ">" + inner + "</" + std::string(name) + ">";
}

std::string ProjectSkeleton()
{
    const std::string font = FontLeaf() + ColorLeaf();
    std::string xml = std::string(kHeader) + "<ThemeProject><Version/>";
    xml += "<ProjectInfo><Name/><FileName/><AutoCreate/></ProjectInfo>";
    xml += "<TargetInfo><TargetName/><Platform/>" + Leaf("ScreenInfo", {"width", "height", "inputtype"});
    for (const char* rect : {"IndicatorInfo", "TitleInfo", "SoftkeyInfo", "ListInfo"})
        xml += Leaf(rect, {"posx", "posy", "width", "height"});
    xml += Leaf("ListNumber", {"Num"});
    xml += "<IdleInfo>" + Wrap("PlmnFont", font) + Wrap("DateFont", font) + Wrap("TimeFont", font) + "</IdleInfo>";
    xml += "<MainmenuInfo>" + Wrap("FocusIconFont", font) + Wrap("UnfocusIconFont", font) + "</MainmenuInfo>";
    xml += Wrap("DialingInfo", font) + "</TargetInfo>";
    xml += "<AnimObjectInfo>" + Animation("IdleBgAnimObj", false) + Animation("MainMenuBgAnimObj", false);
    xml += "<MenuIconAnimObj><MainMenuNum/>" + Animation("FocusBgAnimObj", false) + "</MenuIconAnimObj>";
    return xml + "</AnimObjectInfo></ThemeProject>\n";
}

std::string ThemeSkeleton()
{
    std::string xml = std::string(kHeader) + "<ZorvaneTheme><Version/><Name/><GraphicComponent><Style>";
    const auto style = [&](std::string_view name, bool font) {
        std::string inner = ColorLeaf() + Leaf("Brightness", {"value"}) + Leaf("Opacity", {"value"});
        if (font)
            inner += FontLeaf();
        if (name == "IndicatorIcon")
            inner += Leaf("OutlineColor", {"value"});
        xml += Wrap(name, inner);
    };
    for (const auto& row : kNonTouchStyleItems)
        style(row.name, false);
    for (const auto& row : kNonTouchFontItems)
        style(row.name, true);
    for (const char* type : {"FontType", "ListMenuIconType", "ListFocusType", "AnimationType", "MusicPlayerLayoutType",
                             "IndicatorBackgroundType", "TitleBackgroundType", "SoftkeyBackgroundType",
                             "PopupTitleBackgroundType", "PopupSoftkeyBackgroundType"})
        xml += "<" + std::string(type) + "/>";
    xml += "<MainMenuIconType><FocusIconType/><UnfocusIconType/></MainMenuIconType></Style>";
    xml += ImageLeaf("BaseImage");
    xml += "<IdleComponent gtype=\"\" src=\"\"><IdleLayout><IdleBg bgtype=\"\">";
    xml += Leaf("IdleBgImage", {"src", "type", "width", "height", "posx", "posy"}) + Animation("IdleBgAnimObj", true);
    xml += "</IdleBg><IdleInfo><PlmnObject posx=\"\" posy=\"\" size=\"\">" + ColorLeaf() + "</PlmnObject>";
    xml += "<TimeObject posx=\"\" posy=\"\" width=\"\" height=\"\" size=\"\">" + ColorLeaf() +
           "<TimeInfoType/><InteractionType/><TimePos>";
    for (const char* position : {"Hour1", "Hour2", "Minute1", "Minute2", "Delimiter"})
        xml += Leaf(position, {"posx", "posy"});
    xml += "</TimePos></TimeObject>";
    xml += "<DateObject posx=\"\" posy=\"\" width=\"\" height=\"\" size=\"\">" + ColorLeaf() + "</DateObject>";
    xml += "<DelimiterAction/></IdleInfo></IdleLayout></IdleComponent>";
    xml +=
        "<MainMenuComponent gtype=\"\" src=\"\"><MainMenuLayout><MainMenuType/><MainMenuNum/><MainMenuOrderingType/>";
    xml += "<MainMenuBG bgtype=\"\">" + ImageLeaf("MainMenuBgImage") + Animation("MainMenuBgAnimObj", true) +
           "</MainMenuBG>";
    xml += "<MenuObject>" + Animation("FocusBgAnimObj", true) + "</MenuObject><MenuPositionObj/>";
    xml += "</MainMenuLayout></MainMenuComponent>";
    xml += ImageLeaf("DialingImage") + ImageLeaf("PopupImage") + ImageLeaf("PreviewImage") + Leaf("FontData", {"src"});
    xml += "</GraphicComponent><SoundComponent>" + Leaf("Ringtone", {"src", "stype"}) + "</SoundComponent>";
    return xml + "</ZorvaneTheme>\n";
}

void SetRgb(RgbRecord& rgb, const QColor& color)
{
    rgb.red.AssignNumber(color.red());
    rgb.green.AssignNumber(color.green());
    rgb.blue.AssignNumber(color.blue());
}

void SetStyle(NonTouchStyleItem& item, const QColor& color, int opacity, int brightness = 0)
{
    item.red.AssignNumber(color.red());
    item.green.AssignNumber(color.green());
    item.blue.AssignNumber(color.blue());
    item.Brightness.AssignNumber(brightness);
    item.Opacity.AssignNumber(opacity);
}

void SetFrame(AnimFrameRecord& frame, int index, const NonTouchImageRecord& image)
{
    frame.index.AssignNumber(index);
    frame.image = image;
    frame.posx.AssignNumber(0);
    frame.posy.AssignNumber(0);
}

void SetAnimation(AnimObjectHeader& header, std::vector<NonTouchImageRecord> frames, int duration)
{
    header.frame.AssignNumber(static_cast<long>(frames.size()));
    header.duration.AssignNumber(duration);
    header.repeat.AssignNumber(0);
    header.frames.assign(frames.size(), {});
    for (std::size_t k = 0; k < frames.size(); ++k)
        SetFrame(header.frames[k], static_cast<int>(k + 1), frames[k]);
}

// Where the focused item's title stands: the focus starts on the middle item, its title below
// (the canvas writes the selected item's number just above it, in the same colour).
QRect FocusTitleArea(ScreenSize lcd)
{
    return QRect(lcd.width / 3, lcd.height / 2, lcd.width / 3, lcd.height / 6);
}

// The main menu's background: its wallpaper, veiled where the focused title would not read.
QImage MenuBackground(const ShowcaseStyle& style, ScreenSize lcd)
{
    return VeiledForText(Wallpaper(style, lcd.width, lcd.height, 7), FocusTitleArea(lcd), 160);
}

// Where the main-menu items lie: a grid of three columns between the title and the soft keys.
struct MenuGrid {
    int count, icon, pad, top, cellHeight, columnWidth;
    QPoint Icon(int i) const
    {
        return {(i % 3) * columnWidth + (columnWidth - icon) / 2, top + (i / 3) * cellHeight + 2};
    }
};

MenuGrid GridOf(const HandsetMetrics& m, ScreenSize lcd)
{
    MenuGrid g {};
    g.count = m.mainMenuNumber;
    g.top = m.title.bottom() + 1;
    const int rows = (g.count + 2) / 3;
    g.cellHeight = (m.softkey.top() - g.top) / rows;
    g.columnWidth = lcd.width / 3;
    g.icon = std::min(m.menuIcon.width(), g.cellHeight - std::max(10, lcd.width / 16));
    g.pad = std::max(2, g.icon / 8);
    return g;
}

QImage FocusBackground(int size, const Palette& c)
{
    QImage image = NewImage(size, size);
    QPainter p(&image);
    PrepareLightPainter(p);
    p.setPen(QPen(WithAlpha(c.light, 220), std::max(1.0, size / 24.0)));
    p.setBrush(WithAlpha(UnderWhiteText(c.accent), 230));
    p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), size * 0.22, size * 0.22);
    return image;
}

QImage TimeDigit(int digit, int width, int height, const Palette& c)
{
    QImage image = NewImage(width, height);
    QPainter p(&image);
    PrepareLightPainter(p);
    p.setPen(Qt::NoPen);
    p.setBrush(WithAlpha(c.dark, 110));
    p.drawRoundedRect(QRectF(0, 0, width, height), width * 0.18, width * 0.18);
    const QRectF box(width * 0.2, height * 0.12, width * 0.6, height * 0.76);
    p.setBrush(c.light);
    if (digit < 0) {
        p.drawEllipse(QPointF(width / 2.0, height * 0.35), width * 0.12, width * 0.12);
        p.drawEllipse(QPointF(width / 2.0, height * 0.65), width * 0.12, width * 0.12);
        return image;
    }
    static constexpr unsigned char kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const double t = box.width() * 0.2;
    const QRectF bars[7] = {
        {box.left() + t / 2, box.top(), box.width() - t, t},
        {box.right() - t, box.top() + t / 2, t, box.height() / 2 - t / 2},
        {box.right() - t, box.center().y(), t, box.height() / 2 - t / 2},
        {box.left() + t / 2, box.bottom() - t, box.width() - t, t},
        {box.left(), box.center().y(), t, box.height() / 2 - t / 2},
        {box.left(), box.top() + t / 2, t, box.height() / 2 - t / 2},
        {box.left() + t / 2, box.center().y() - t / 2, box.width() - t, t},
    };
    for (int s = 0; s < 7; ++s) {
        if (kSegments[digit] & (1u << s))
            p.drawRoundedRect(bars[s], t / 2, t / 2);
    }
    return image;
}

QImage Panel(int width, int height, const Palette& c, Glyph glyph)
{
    QImage image = NewImage(width, height);
    QPainter p(&image);
    PrepareLightPainter(p);
    QLinearGradient fill(0, 0, 0, height);
    fill.setColorAt(0, Mix(c.dark, c.accent, 0.35));
    fill.setColorAt(1, c.dark);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRect(QRectF(0, 0, width, height));
    const double side = std::min(width, height) * 0.5;
    DrawGlyph(p, glyph, QRectF(width - side * 1.2, height - side * 1.2, side, side), WithAlpha(c.light, 50));
    return image;
}

struct Template {
    int showcase;
    ScreenSize lcd;
    const ShowcaseStyle& style;
    HandsetMetrics metrics;
    MenuGrid grid;
    std::filesystem::path folder;
    std::string name;
};

int Px(double value, ScreenSize lcd)
{
    return int(std::lround(value * lcd.width / 240.0));
}

// The style items, fonts and type texts, from the showcase's colours.
void FillStyles(NonTouchThemeRecord& t, const Template& tp)
{
    const Palette& c = tp.style.palette;
    const auto px = [&](double v) { return Px(v, tp.lcd); };
    const QColor white(255, 255, 255);
    struct Row {
        NonTouchStyleItem NonTouchThemeRecord::*item;
        QColor color;
        int opacity;
    };
    const QColor menuText = TextOnImage(MenuBackground(tp.style, tp.lcd), FocusTitleArea(tp.lcd));
    const Row rows[] = {
        {&NonTouchThemeRecord::BackgroundOverlay, c.dark, 40},
        {&NonTouchThemeRecord::ListFocus, UnderWhiteText(c.accent), 100},
        {&NonTouchThemeRecord::ListEffect, c.light, 10},
        {&NonTouchThemeRecord::PatternBackground, c.bottom, 100},
        {&NonTouchThemeRecord::PatternColor, c.accent2, 100},
        {&NonTouchThemeRecord::IndicatorBackground, c.dark, 70},
        {&NonTouchThemeRecord::IndicatorBackgroundEffect, c.accent, 20},
        {&NonTouchThemeRecord::TitleBackground, UnderWhiteText(c.accent), 100},
        {&NonTouchThemeRecord::TitleBackgroundEffect, c.light, 15},
        {&NonTouchThemeRecord::SoftkeyBackground, c.dark, 80},
        {&NonTouchThemeRecord::SoftkeyBackgroundEffect, c.accent, 20},
        {&NonTouchThemeRecord::TitleSoftkeyLine, c.light, 60},
        {&NonTouchThemeRecord::PopupBackground, c.dark, 92},
        {&NonTouchThemeRecord::UnfocusMainMenuIcon, c.light, 100},
        // The focused item's title and number stand on the main menu's background.
        {&NonTouchThemeRecord::FocusMainMenuIcon, menuText, 100},
        {&NonTouchThemeRecord::IndicatorIcon, white, 100},
        {&NonTouchThemeRecord::ListIcon, c.accent2, 100},
        {&NonTouchThemeRecord::FocusListIcon, white, 100},
        {&NonTouchThemeRecord::SoftkeyIcon, white, 100},
        {&NonTouchThemeRecord::Animation, c.accent2, 100},
        {&NonTouchThemeRecord::AnimationEffect, c.light, 60},
        {&NonTouchThemeRecord::AnimationShadow, c.dark, 50},
        {&NonTouchThemeRecord::PopupFocus, UnderWhiteText(c.accent), 100},
        {&NonTouchThemeRecord::PopupListIcon, c.light, 100},
        {&NonTouchThemeRecord::PopupFocusListIcon, white, 100},
        {&NonTouchThemeRecord::PopupAnimation, c.accent2, 100},
        {&NonTouchThemeRecord::PopupAnimationEffect, c.light, 60},
        {&NonTouchThemeRecord::PopupAnimationShadow, c.dark, 50},
        {&NonTouchThemeRecord::PopupListLine, c.light, 40},
        {&NonTouchThemeRecord::PopupTitleBackground, UnderWhiteText(c.accent), 100},
        {&NonTouchThemeRecord::PopupTitleBackgroundEffect, c.light, 20},
        {&NonTouchThemeRecord::PopupSoftkeyBackground, c.dark, 100},
        {&NonTouchThemeRecord::PopupSoftkeyBackgroundEffect, c.accent, 20},
        {&NonTouchThemeRecord::DialingFont, white, 100},
        {&NonTouchThemeRecord::DialingFontBG, c.dark, 60},
        {&NonTouchThemeRecord::ScrollBar, c.accent2, 100},
        {&NonTouchThemeRecord::PopupScrollBar, c.accent2, 100},
        {&NonTouchThemeRecord::PopupSoftkeyIcon, white, 100},
        {&NonTouchThemeRecord::ListLine, c.light, 30},
    };
    for (const Row& row : rows)
        SetStyle(t.*row.item, row.color, row.opacity);
    struct FontRow {
        NonTouchFontItem NonTouchThemeRecord::*item;
        QColor color;
        int size;
        const char* style;
    };
    const FontRow fonts[] = {
        {&NonTouchThemeRecord::TitleFont, white, 16, "bold"},
        {&NonTouchThemeRecord::ListFont, c.light, 14, "normal"},
        {&NonTouchThemeRecord::FocusListFont, white, 14, "bold"},
        {&NonTouchThemeRecord::SoftkeyFont, white, 14, "bold"},
        {&NonTouchThemeRecord::PopupTitleFont, white, 14, "bold"},
        {&NonTouchThemeRecord::PopupListFont, c.light, 13, "normal"},
        {&NonTouchThemeRecord::PopupFocusListFont, white, 13, "bold"},
        {&NonTouchThemeRecord::PopupSoftkeyFont, white, 13, "bold"},
    };
    for (const FontRow& font : fonts) {
        SetStyle((t.*font.item).style, font.color, 100);
        SetFont((t.*font.item).font, px(font.size), font.style);
    }
    t.IndicatorIconOutlineColor.Assign(c.top.lightness() > 150 ? "black" : "white");
    t.FontType.Assign(ResourceString(4174)); // "Default"
    t.FocusIconType.Assign("solid");
    t.UnfocusIconType.Assign("line");
    t.ListMenuIconType.Assign("solid");
    for (ShortField* type :
         {&t.ListFocusType, &t.AnimationType, &t.MusicPlayerLayoutType, &t.IndicatorBackgroundType,
          &t.TitleBackgroundType, &t.SoftkeyBackgroundType, &t.PopupTitleBackgroundType, &t.PopupSoftkeyBackgroundType})
        type->Assign("1");
}

// The idle screen: base and background images, operator name, clock and date.
void FillIdle(NonTouchThemeRecord& t, const Template& tp, CTemplateImages& images, bool animatedIdle)
{
    const Palette& c = tp.style.palette;
    const int w = tp.lcd.width;
    const int h = tp.lcd.height;
    const auto px = [&](double v) { return Px(v, tp.lcd); };
    images.Put("Base.png", Panel(w, h, c, Glyph::Star), t.BaseImage);
    const QImage wallpaper = Wallpaper(tp.style, w, h);
    images.Put("IdleBg.png", wallpaper, t.IdleBgImage);
    t.IdleBgImagePos.posx.AssignNumber(0);
    t.IdleBgImagePos.posy.AssignNumber(0);
    t.IdleBgType.Assign(ResourceString(animatedIdle ? 4062 : 4061)); // "animated" / "fixed"
    t.IdleComponent.gtype.Assign(ResourceString(4060));              // "native"
    t.MainMenuComponent.gtype.Assign(ResourceString(4060));

    // The idle texts read on the wallpaper behind them.
    SetRgb(t.PlmnObject.color, TextOnImage(wallpaper, QRect(px(8), tp.metrics.title.top() + px(4), w / 2, px(16))));
    t.PlmnObject.posx.AssignNumber(px(8));
    t.PlmnObject.posy.AssignNumber(tp.metrics.title.top() + px(4));
    t.PlmnObject.size.AssignNumber(px(14));
    const bool imageTime = tp.style.motif == Motif::Bears || tp.style.motif == Motif::Halloween;
    t.TimeInfoType.Assign(ResourceString(imageTime ? 4161 : 4160)); // "image" / "font"
    t.InteractionType.Assign(ResourceString(4163));                 // "none"
    t.DelimiterAction.Assign(ResourceString(4163));
    const int dw = px(22), dh = px(36), delimiter = px(10);
    const int timeY = h * 3 / 10;
    const int timeX = (w - 4 * dw - delimiter) / 2;
    for (int i = 0; i < kTimeImageCount; ++i) {
        const bool isDelimiter = i == kTimeImageCount - 1;
        t.TimeImage[i].num.Assign(isDelimiter ? "#" : std::to_string(i));
        images.Put(isDelimiter ? "Time_Delimiter.png" : "Time_" + std::to_string(i) + ".png",
                   TimeDigit(isDelimiter ? -1 : i, isDelimiter ? delimiter : dw, dh, c), t.TimeImage[i].image);
    }
    const int positions[5] = {timeX, timeX + dw, timeX + 2 * dw + delimiter, timeX + 3 * dw + delimiter,
                              timeX + 2 * dw};
    PositionRecord* places[5] = {&t.TimePosHour1, &t.TimePosHour2, &t.TimePosMinute1, &t.TimePosMinute2,
                                 &t.TimePosDelimiter};
    for (int k = 0; k < 5; ++k) {
        places[k]->posx.AssignNumber(positions[k]);
        places[k]->posy.AssignNumber(timeY);
    }
    t.TimeObject.posx.AssignNumber(timeX);
    t.TimeObject.posy.AssignNumber(timeY);
    t.TimeObject.width.AssignNumber(imageTime ? 0 : 4 * dw + delimiter);
    t.TimeObject.height.AssignNumber(imageTime ? 0 : dh);
    t.TimeObject.size.AssignNumber(px(32));
    SetRgb(t.TimeObject.color, TextOnImage(wallpaper, QRect(timeX, timeY, 4 * dw + delimiter, dh)));
    t.DateObject.posx.AssignNumber(timeX);
    t.DateObject.posy.AssignNumber(timeY + dh + px(6));
    t.DateObject.width.AssignNumber(4 * dw + delimiter);
    t.DateObject.height.AssignNumber(px(18));
    t.DateObject.size.AssignNumber(px(14));
    SetRgb(t.DateObject.color, TextOnImage(wallpaper, QRect(timeX, timeY + dh + px(6), 4 * dw + delimiter, px(18))));
}

// The main menu: background, the grid of items with their animations, the focus background;
// the unfocused icons go to previewIcons.
void FillMainMenu(NonTouchThemeRecord& t, const Template& tp, CTemplateImages& images,
                  std::vector<QImage>& previewIcons)
{
    const Palette& c = tp.style.palette;
    const MenuGrid& g = tp.grid;
    t.MainMenuType.Assign(ResourceString(4069)); // "grid"
    t.MainMenuNum.AssignNumber(g.count);
    t.MainMenuOrderingType.Assign("position");
    t.MainMenuBgType.Assign(ResourceString(4061));
    const QImage menuBackground = MenuBackground(tp.style, tp.lcd);
    images.Put("MainMenuBg.png", menuBackground, t.MainMenuBgImage);
    const auto& keys = NonTouchMenuKeys();
    const int focus = g.icon + 2 * g.pad;
    for (int i = 0; i < g.count; ++i) {
        const QPoint icon = g.Icon(i);
        auto& iconPos = t.MenuPosIconPos[i];
        iconPos.menupos.AssignNumber(i + 1);
        iconPos.posx.AssignNumber(icon.x());
        iconPos.posy.AssignNumber(icon.y());
        auto& text = t.MenuTextPos[i];
        text.menupos.AssignNumber(i + 1);
        text.posx.AssignNumber((i % 3) * g.columnWidth);
        text.posy.AssignNumber(icon.y() + g.icon + 1);
        text.width.AssignNumber(g.columnWidth);
        text.height.AssignNumber(std::max(10, g.cellHeight - g.icon - 3));
        text.align_h.Assign(ResourceString(4307)); // "center"
        text.align_v.Assign(ResourceString(4308)); // "top"
        auto& focusPos = t.MenuFocusBgPos[i];
        focusPos.menupos.AssignNumber(i + 1);
        focusPos.posx.AssignNumber(icon.x() - g.pad);
        focusPos.posy.AssignNumber(icon.y() - g.pad);

        const std::string& key = keys[static_cast<std::size_t>(i)];
        const Glyph glyph = NonTouchKeyGlyph(key);
        char number[16];
        std::snprintf(number, sizeof number, "%02d", i + 1);
        NonTouchImageRecord focused1, focused2, unfocused;
        images.Put(std::string("FocusIcon") + number + "_1.png",
                   AppIcon(tp.style, glyph, i, g.icon, g.icon, IconLook::Focused), focused1);
        images.Put(std::string("FocusIcon") + number + "_2.png",
                   AppIcon(tp.style, glyph, i + 1, g.icon, g.icon, IconLook::Focused), focused2);
        const QImage plain = AppIcon(tp.style, glyph, i, g.icon, g.icon, IconLook::Unfocused);
        images.Put(std::string("UnfocusIcon") + number + ".png", plain, unfocused);
        previewIcons.push_back(plain);
        for (MenuAnimRecord* entry : {&t.FocusMenuAnimObj[i], &t.UnfocusMenuAnimObj[i]}) {
            entry->menupos.AssignNumber(i + 1);
            entry->menuid.Assign(key);
        }
        SetAnimation(t.FocusMenuAnimObj[i].anim, {focused1, focused2}, 300);
        SetAnimation(t.UnfocusMenuAnimObj[i].anim, {unfocused}, 300);
    }
    NonTouchImageRecord focusBg;
    images.Put("FocusBg.png", FocusBackground(focus, c), focusBg);
    SetAnimation(t.FocusBgAnimObj, {focusBg}, 200);
    SetAnimation(t.MainMenuBgAnimObj, {t.MainMenuBgImage}, 200);
}

void FillTheme(NonTouchThemeRecord& t, const Template& tp, CTemplateImages& images, bool animatedIdle,
               std::vector<QImage>& previewIcons)
{
    t.Version.Assign(ResourceString(4311)); // "1.4.5"
    t.Name.Assign(tp.name);
    FillStyles(t, tp);
    FillIdle(t, tp, images, animatedIdle);
    FillMainMenu(t, tp, images, previewIcons);
    const Palette& c = tp.style.palette;
    images.Put("Dialing.png", Panel(tp.lcd.width, tp.lcd.height, c, Glyph::Phone), t.DialingImage);
    images.Put("Popup.png", Panel(tp.lcd.width, tp.lcd.height / 3, c, Glyph::Envelope), t.PopupImage);
}

} // namespace

void WriteNonTouchShowcase(CDataWriter& out, int showcase, ScreenSize lcd)
{
    const std::string name(ResourceString(names::kNonTouchShowcaseFirstId + showcase));
    const HandsetMetrics metrics = MetricsOf(PROJECT_NONTOUCH, lcd);
    const Template tp {showcase,
                       lcd,
                       NonTouchShowcaseStyle(showcase),
                       metrics,
                       GridOf(metrics, lcd),
                       ShowcaseFolder(PROJECT_NONTOUCH, lcd, name),
                       name};
    CTemplateImages images(out, tp.folder / names::kThemeData);
    const bool animatedIdle = tp.style.motif == Motif::Caterpillar;
    std::vector<QImage> previewIcons;
    NonTouchThemeRecord theme;
    FillTheme(theme, tp, images, animatedIdle, previewIcons);
    // The picture the new-theme dialog shows, also the theme's preview.
    const QImage preview =
        MenuPreview(MenuBackground(tp.style, lcd), previewIcons, 3, tp.grid.top + 2, tp.grid.cellHeight);
    images.Put(std::string(names::kMainMenuPreviewPng), preview, theme.PreviewImage);
    if (lcd == ScreenSize {240, 320}) {
        out.AddToSheet("Wallpapers", "0 NonTouch " + name, Wallpaper(tp.style, lcd.width, lcd.height));
        for (std::size_t i = 0; i < previewIcons.size(); ++i)
            out.AddToSheet("Icons", "0 NonTouch " + name + " " + std::to_string(100 + i), previewIcons[i]);
    }

    std::vector<NonTouchImageRecord> idleFrames {theme.IdleBgImage};
    if (animatedIdle) {
        idleFrames.clear();
        for (int k = 1; k <= 3; ++k) {
            NonTouchImageRecord frame;
            images.Put("IdleBg_0" + std::to_string(k) + ".png", Wallpaper(tp.style, lcd.width, lcd.height, k), frame);
            idleFrames.push_back(frame);
        }
    }
    SetAnimation(theme.IdleBgAnimObj, idleFrames, 400);

    SaveNonTouchTheme(out, images.Folder(), std::string(names::kThemeFile), ThemeSkeleton(),
                      [&](NonTouchThemeRecord& record) { record = theme; });

    SaveNonTouchProject(
        out, tp.folder, name + std::string(names::kTemplateExtension), ProjectSkeleton(),
        [&](NonTouchProjectRecord& p) {
            auto& target = p.TargetInfo;
            p.Version.Assign("1.0");
            p.ProjectInfo.Name.Assign(name);
            p.ProjectInfo.FileName.Assign(names::kThemeFile);
            target.TargetName.Assign("TBD");
            target.Platform.Assign("TOV1");
            target.ScreenInfo.width.AssignNumber(lcd.width);
            target.ScreenInfo.height.AssignNumber(lcd.height);
            target.ScreenInfo.inputtype.Assign("keypad");
            const std::pair<RectRecord*, QRect> rects[] = {{&target.IndicatorInfo, metrics.indicator},
                                                           {&target.TitleInfo, metrics.title},
                                                           {&target.SoftkeyInfo, metrics.softkey},
                                                           {&target.ListInfo, metrics.list}};
            for (const auto& [rect, value] : rects) {
                rect->posx.AssignNumber(value.x());
                rect->posy.AssignNumber(value.y());
                rect->width.AssignNumber(value.width());
                rect->height.AssignNumber(value.height());
            }
            target.ListNumber.AssignNumber(metrics.listNumber);
            const Palette& c = tp.style.palette;
            const auto font = [&](ProjectFontRecord& record, const NumberField& size, const RgbRecord& color,
                                  const char* style) {
                SetProjectFont(record, int(LeadingDecimal(size.Text())), style, QColor(255, 255, 255));
                record.color = color;
            };
            font(target.IdleInfo.PlmnFont, theme.PlmnObject.size, theme.PlmnObject.color, "normal");
            // Bold, so that the small date still reads on the smallest screens.
            font(target.IdleInfo.DateFont, theme.DateObject.size, theme.DateObject.color, "bold");
            font(target.IdleInfo.TimeFont, theme.TimeObject.size, theme.TimeObject.color, "normal");
            const double s = lcd.width / 240.0;
            SetProjectFont(target.MainmenuInfo.FocusIconFont, int(std::lround(14 * s)), "bold", QColor(255, 255, 255));
            SetProjectFont(target.MainmenuInfo.UnfocusIconFont, int(std::lround(12 * s)), "normal", c.light);
            SetProjectFont(target.DialingInfo, int(std::lround(30 * s)), "bold", QColor(255, 255, 255));
            auto& anims = p.AnimObjectInfo;
            anims.IdleBgAnimObj = theme.IdleBgAnimObj;
            anims.MainMenuBgAnimObj = theme.MainMenuBgAnimObj;
            anims.MenuIconAnimObj.FocusBgAnimObj = theme.FocusBgAnimObj;
            anims.MenuIconAnimObj.MainMenuNum.AssignNumber(tp.grid.count);
            for (int i = 0; i < kMenuAnimListSize; ++i) {
                anims.MenuIconAnimObj.FocusMenuAnimObj[i] = theme.FocusMenuAnimObj[i];
                anims.MenuIconAnimObj.UnfocusMenuAnimObj[i] = theme.UnfocusMenuAnimObj[i];
            }
        });
}
