// The feature-phone theme file (root "ZorvaneTheme"): CDeviceThemeXml's reader and writer of
// NonTouchThemeRecord.

#include "Data/DeviceThemeXml.h"
#include "Data/NonTouchStyleItems.h"
#include "Data/RecordXmlVisitors.h"
#include "Data/ThemeCommon.h"
#include "Platform/StoredPath.h"

#include <algorithm>
#include <string>

namespace {

#define G "/ZorvaneTheme/GraphicComponent"
#define S G "/Style"
#define IDLE_INFO G "/IdleComponent/IdleLayout/IdleInfo"
#define MENU_LAYOUT G "/MainMenuComponent/MainMenuLayout"

constexpr const char* kTimeObject = IDLE_INFO "/TimeObject";
constexpr const char* kMenuObject = MENU_LAYOUT "/MenuObject";
constexpr const char* kMenuPositionObj = MENU_LAYOUT "/MenuPositionObj";

// Theme images, animations and components read and write differently: the reader takes an
// image's type and size from its file, keeps one frame per animation, and drops a component
// source whose file is missing.
class CNonTouchThemeReader : public CRecordReader {
public:
    explicit CNonTouchThemeReader(const XmlReadContext& context) : CRecordReader(context), m_context(context) { }

    void Image(std::string_view path, NonTouchImageRecord& image) { ReadNonTouchImage(m_context, path, image); }
    void Animation(std::string_view path, AnimObjectHeader& header)
    {
        ReadAnimObjectHeader(m_context, path, header);
        ReadAnimFrames(m_context, path, header, ListMode::ThemeFile);
    }
    void Component(std::string_view path, NonTouchComponent& component)
    {
        Attribute(path, "gtype", component.gtype);
        Attribute(path, "src", component.src);
        const auto file = ResolveStoredName(m_context.imageFolder, component.src.Text());
        std::error_code error;
        if (!file || !std::filesystem::is_regular_file(*file, error))
            component.src.Clear();
    }

private:
    const XmlReadContext& m_context;
};

class CNonTouchThemeWriter : public CRecordWriter {
public:
    explicit CNonTouchThemeWriter(XmlReadContext& context) : CRecordWriter(context), m_context(context) { }

    void Image(std::string_view path, NonTouchImageRecord& image) { WriteAnimImage(m_context, path, image); }
    void Animation(std::string_view path, AnimObjectHeader& header)
    {
        UpdateAnimFrameNode(m_context, path, header);
        WriteAnimObjectHeader(m_context, path, header);
    }
    void Component(std::string_view path, NonTouchComponent& component)
    {
        Attribute(path, "gtype", component.gtype);
        Attribute(path, "src", component.src);
    }

private:
    XmlReadContext& m_context;
};

template <typename Visitor>
void VisitStyleItem(Visitor& v, const std::string& path, NonTouchStyleItem& item)
{
    v.Attribute(path + "/Color", "red", item.red);
    v.Attribute(path + "/Color", "green", item.green);
    v.Attribute(path + "/Color", "blue", item.blue);
    v.Attribute(path + "/Brightness", "value", item.Brightness);
    v.Attribute(path + "/Opacity", "value", item.Opacity);
}

template <typename Visitor>
void VisitFontItem(Visitor& v, const std::string& path, NonTouchFontItem& item)
{
    VisitStyleItem(v, path, item.style);
    v.Font(path, item.font);
}

template <typename Visitor>
void VisitTextObject(Visitor& v, std::string_view path, NonTouchTextObject& text)
{
    v.Attribute(path, "posx", text.posx);
    v.Attribute(path, "posy", text.posy);
    v.Attribute(path, "width", text.width);
    v.Attribute(path, "height", text.height);
    v.Attribute(path, "size", text.size);
    v.Color(path, text.color);
}

// The type texts of the style, each the text of an element below S.
struct TypeRow {
    const char* path;
    ShortField NonTouchThemeRecord::*field;
};

constexpr TypeRow kTypeTexts[] = {
    {S "/FontType", &NonTouchThemeRecord::FontType},
    {S "/MainMenuIconType/FocusIconType", &NonTouchThemeRecord::FocusIconType},
    {S "/MainMenuIconType/UnfocusIconType", &NonTouchThemeRecord::UnfocusIconType},
    {S "/ListMenuIconType", &NonTouchThemeRecord::ListMenuIconType},
    {S "/ListFocusType", &NonTouchThemeRecord::ListFocusType},
    {S "/AnimationType", &NonTouchThemeRecord::AnimationType},
    {S "/MusicPlayerLayoutType", &NonTouchThemeRecord::MusicPlayerLayoutType},
    {S "/IndicatorBackgroundType", &NonTouchThemeRecord::IndicatorBackgroundType},
    {S "/TitleBackgroundType", &NonTouchThemeRecord::TitleBackgroundType},
    {S "/SoftkeyBackgroundType", &NonTouchThemeRecord::SoftkeyBackgroundType},
    {S "/PopupTitleBackgroundType", &NonTouchThemeRecord::PopupTitleBackgroundType},
    {S "/PopupSoftkeyBackgroundType", &NonTouchThemeRecord::PopupSoftkeyBackgroundType},
};

template <typename Visitor>
void VisitStyles(Visitor& v, NonTouchThemeRecord& r)
{
    for (const auto& row : kNonTouchStyleItems)
        VisitStyleItem(v, std::string(S "/") + row.name, r.*row.field);
    for (const auto& row : kNonTouchFontItems)
        VisitFontItem(v, std::string(S "/") + row.name, r.*row.field);
    v.Attribute(S "/IndicatorIcon/OutlineColor", "value", r.IndicatorIconOutlineColor);
    for (const auto& row : kTypeTexts)
        v.Text(row.path, r.*row.field);
}

// Every single value of the file; the lists follow separately. Read and written alike.
template <typename Visitor>
void VisitNonTouchTheme(Visitor& v, NonTouchThemeRecord& r)
{
    v.Text("//Version", r.Version);
    v.Text("//Name", r.Name);
    v.Image(G "/BaseImage", r.BaseImage);
    v.Image(G "/DialingImage", r.DialingImage);
    v.Image(G "/PopupImage", r.PopupImage);
    v.Image(G "/PreviewImage", r.PreviewImage);
    v.Attribute(G "/FontData", "src", r.FontData);
    v.Component(G "/IdleComponent", r.IdleComponent);
    v.Attribute(G "/IdleComponent/IdleLayout/IdleBg", "bgtype", r.IdleBgType);
    v.Image(G "/IdleComponent/IdleLayout/IdleBg/IdleBgImage", r.IdleBgImage);
    v.Position(G "/IdleComponent/IdleLayout/IdleBg/IdleBgImage", r.IdleBgImagePos);
    v.Animation(G "/IdleComponent/IdleLayout/IdleBg/IdleBgAnimObj", r.IdleBgAnimObj);

    auto& plmn = r.PlmnObject;
    v.Attribute(IDLE_INFO "/PlmnObject", "posx", plmn.posx);
    v.Attribute(IDLE_INFO "/PlmnObject", "posy", plmn.posy);
    v.Attribute(IDLE_INFO "/PlmnObject", "size", plmn.size);
    v.Color(IDLE_INFO "/PlmnObject", plmn.color);
    VisitTextObject(v, IDLE_INFO "/DateObject", r.DateObject);
    v.Text(IDLE_INFO "/DelimiterAction", r.DelimiterAction);
    VisitTextObject(v, kTimeObject, r.TimeObject);
    v.Text(IDLE_INFO "/TimeObject/TimeInfoType", r.TimeInfoType);
    v.Position(IDLE_INFO "/TimeObject/TimePos/Hour1", r.TimePosHour1);
    v.Position(IDLE_INFO "/TimeObject/TimePos/Hour2", r.TimePosHour2);
    v.Position(IDLE_INFO "/TimeObject/TimePos/Minute1", r.TimePosMinute1);
    v.Position(IDLE_INFO "/TimeObject/TimePos/Minute2", r.TimePosMinute2);
    v.Position(IDLE_INFO "/TimeObject/TimePos/Delimiter", r.TimePosDelimiter);
    v.Text(IDLE_INFO "/TimeObject/InteractionType", r.InteractionType);

    v.Component(G "/MainMenuComponent", r.MainMenuComponent);
    v.Text(MENU_LAYOUT "/MainMenuType", r.MainMenuType);
    v.Text(MENU_LAYOUT "/MainMenuNum", r.MainMenuNum);
    v.Text(MENU_LAYOUT "/MainMenuOrderingType", r.MainMenuOrderingType);
    v.Attribute(MENU_LAYOUT "/MainMenuBG", "bgtype", r.MainMenuBgType);
    v.Image(MENU_LAYOUT "/MainMenuBG/MainMenuBgImage", r.MainMenuBgImage);
    v.Animation(MENU_LAYOUT "/MainMenuBG/MainMenuBgAnimObj", r.MainMenuBgAnimObj);
    v.Animation(MENU_LAYOUT "/MenuObject/FocusBgAnimObj", r.FocusBgAnimObj);

    VisitStyles(v, r);
    v.Attribute("/ZorvaneTheme/SoundComponent/Ringtone", "src", r.Ringtone);
    v.Attribute("/ZorvaneTheme/SoundComponent/Ringtone", "stype", r.RingtoneType);
}

#undef G
#undef S
#undef IDLE_INFO
#undef MENU_LAYOUT

// The attributes of one position-list item, in the file's order.
template <typename Apply>
void ForEachAttribute(NonTouchMenuPosition& entry, Apply apply)
{
    apply("menupos", entry.menupos);
    apply("posx", entry.posx);
    apply("posy", entry.posy);
}

template <typename Apply>
void ForEachAttribute(NonTouchMenuTextPosition& entry, Apply apply)
{
    apply("menupos", entry.menupos);
    apply("posx", entry.posx);
    apply("posy", entry.posy);
    apply("width", entry.width);
    apply("height", entry.height);
    apply("align_h", entry.align_h);
    apply("align_v", entry.align_v);
}

std::string Numbered(std::string_view path, std::string_view attribute, std::string_view value)
{
    return std::string(path) + "[@" + std::string(attribute) + "='" + std::string(value) + "']";
}

// The number of main-menu positions the lists hold: MainMenuNum, bounded by the lists.
int MenuPositionCount(const NonTouchThemeRecord& record)
{
    return static_cast<int>(std::clamp<long>(LeadingDecimal(record.MainMenuNum.Text()), 0, kMenuAnimListSize));
}

// Items itemName[@menupos='n'] of the container for n = 1 up to count or the first missing one.
template <typename Entry>
void ReadPositionItems(const XmlReadContext& context, std::string_view itemName, Entry (&entries)[kMenuAnimListSize],
                       int count)
{
    const std::string items = std::string(kMenuPositionObj) + "/" + std::string(itemName);
    for (int n = 1; n <= count; ++n) {
        const XmlNode item = context.document.SelectNode(Numbered(items, "menupos", std::to_string(n)));
        if (!item)
            break;
        ForEachAttribute(entries[n - 1],
                         [&](std::string_view name, auto& field) { ReadAttributeToField(item, name, field); });
    }
}

// Replaces every item itemName of the container with count new ones numbered 1 to count.
template <typename Entry>
void WritePositionItems(XmlNode container, std::string_view itemName, Entry (&entries)[kMenuAnimListSize], int count)
{
    for (XmlNode old = container.FirstChildElement(itemName); old; old = container.FirstChildElement(itemName))
        container.RemoveChild(old);
    for (int k = 1; k <= count; ++k) {
        AppendXmlTextNode(container, IndentText(5));
        XmlNode item = CreateXmlElement(container, itemName);
        Entry& entry = entries[k - 1];
        entry.menupos.AssignNumber(k);
        ForEachAttribute(
            entry, [&](std::string_view name, const auto& field) { SetAttributeFromText(item, name, field.Text()); });
    }
}

// The digits "0" to "9", then the delimiter.
std::string TimeImageNumber(int entry)
{
    return entry < 10 ? std::to_string(entry) : "#";
}

void ReadTimeImages(const XmlReadContext& context, NonTouchTimeImage (&images)[kTimeImageCount])
{
    const std::string items = std::string(kTimeObject) + "/TimeImage";
    for (int i = 0; i < kTimeImageCount; ++i) {
        const std::string item = Numbered(items, "num", TimeImageNumber(i));
        if (!context.document.SelectNode(item))
            continue;
        ReadNamedAttribute(context, item, "num", images[i].num);
        ReadNonTouchImage(context, item, images[i].image);
    }
}

void WriteTimeImages(XmlReadContext& context, NonTouchTimeImage (&images)[kTimeImageCount])
{
    XmlNode container = context.document.SelectNode(kTimeObject);
    if (!container)
        return;
    // Every old image goes, so that no stale duplicate is found before the new one on a read.
    for (XmlNode old = container.FirstChildElement("TimeImage"); old; old = container.FirstChildElement("TimeImage"))
        container.RemoveChild(old);
    for (const NonTouchTimeImage& entry : images) {
        AppendXmlTextNode(container, IndentText(6));
        XmlNode item = CreateXmlElement(container, "TimeImage");
        SetAttributeFromText(item, "num", entry.num.Text());
        SetAttributeFromText(item, "src", entry.image.src.Text());
        SetAttributeFromText(item, "type", entry.image.type.Text());
        SetAttributeFromText(item, "width", entry.image.width.Text());
        SetAttributeFromText(item, "height", entry.image.height.Text());
    }
    AppendXmlTextNode(container, IndentText(5));
}

} // namespace

void CDeviceThemeXml::ReadNonTouchTheme(NonTouchThemeRecord& record)
{
    SetXmlReadContext(m_context, m_strBaseFolder);
    CNonTouchThemeReader reader(m_context);
    VisitNonTouchTheme(reader, record);

    ReadTimeImages(m_context, record.TimeImage);
    const int count = MenuPositionCount(record);
    ReadPositionItems(m_context, "MenuPosIconPos", record.MenuPosIconPos, count);
    ReadPositionItems(m_context, "MenuTextPos", record.MenuTextPos, count);
    ReadPositionItems(m_context, "MenuFocusBgPos", record.MenuFocusBgPos, count);
    const std::string menus = kMenuObject;
    ReadMenuAnimList(m_context, menus + "/FocusMenuAnimObj", record.FocusMenuAnimObj, ListMode::ThemeFile);
    ReadMenuAnimList(m_context, menus + "/UnfocusMenuAnimObj", record.UnfocusMenuAnimObj, ListMode::ThemeFile);
}

void CDeviceThemeXml::WriteNonTouchTheme(NonTouchThemeRecord& record)
{
    CNonTouchThemeWriter writer(m_context);
    VisitNonTouchTheme(writer, record);

    WriteTimeImages(m_context, record.TimeImage);
    const int count = MenuPositionCount(record);
    if (XmlNode positions = m_context.document.SelectNode(kMenuPositionObj)) {
        WritePositionItems(positions, "MenuPosIconPos", record.MenuPosIconPos, count);
        WritePositionItems(positions, "MenuTextPos", record.MenuTextPos, count);
        WritePositionItems(positions, "MenuFocusBgPos", record.MenuFocusBgPos, count);
        AppendXmlTextNode(positions, IndentText(4));
    }

    // Ordered by application, every application keeps its animation whatever the count.
    const int animations =
        CThemeCommon::IsMainMenuOrderedByApp(record.MainMenuOrderingType.Text()) ? kMenuAnimListSize : count;
    WriteMenuAnimList(record.FocusMenuAnimObj, m_context, kMenuObject, "FocusMenuAnimObj", animations,
                      ListMode::ThemeFile);
    WriteMenuAnimList(record.UnfocusMenuAnimObj, m_context, kMenuObject, "UnfocusMenuAnimObj", animations,
                      ListMode::ThemeFile);
    if (XmlNode menus = m_context.document.SelectNode(kMenuObject))
        AppendXmlTextNode(menus, IndentText(4));
}
