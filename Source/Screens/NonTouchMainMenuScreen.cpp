// The main-menu screen's data, hit test, selection, moves and emulator animations; its drawing
// lives in NonTouchMainMenuScreenDrawing.cpp.
#include "Screens/NonTouchMainMenuScreen.h"

#include "Data/ThemeFileWords.h"
#include "Screens/VirtualKeys.h"

#include <algorithm>

namespace {

TextAlign Alignment(std::string_view text, std::string_view nearWord, std::string_view farWord)
{
    if (text == nearWord)
        return TextAlign::Near;
    if (text == farWord)
        return TextAlign::Far;
    return TextAlign::Centre;
}

} // namespace

int CNonTouchMainMenuScreen::ItemNumber(std::string_view text)
{
    return static_cast<int>(std::clamp<long>(LeadingDecimal(text), -1, 1000));
}

std::string CNonTouchMainMenuScreen::MenuKey(int slot) const
{
    if (!m_pMenuKeys || slot < 0 || slot >= static_cast<int>(m_pMenuKeys->size()))
        return {};
    return (*m_pMenuKeys)[static_cast<std::size_t>(slot)];
}

const MenuAnimRecord* CNonTouchMainMenuScreen::AnimationEntry(const MenuAnimRecord (&list)[kMenuAnimListSize],
                                                              int slot) const
{
    if (!IsValidSlot(slot))
        return nullptr;
    const int entry = m_aItems[static_cast<std::size_t>(slot)].animationEntry;
    return entry >= 0 && entry < kMenuAnimListSize ? &list[entry] : nullptr;
}

ThemeAnimInfo CNonTouchMainMenuScreen::BackgroundAnimation() const
{
    return m_pProjectRecord ? CThemeCommon::ParseAnimInfo(m_pProjectRecord->AnimObjectInfo.MainMenuBgAnimObj)
                            : ThemeAnimInfo {};
}

ThemeAnimInfo CNonTouchMainMenuScreen::FocusBackgroundAnimation() const
{
    return m_pProjectRecord
               ? CThemeCommon::ParseAnimInfo(m_pProjectRecord->AnimObjectInfo.MenuIconAnimObj.FocusBgAnimObj)
               : ThemeAnimInfo {};
}

ThemeAnimInfo CNonTouchMainMenuScreen::FocusedAnimation(int slot) const
{
    if (!m_pProjectRecord)
        return {};
    const MenuAnimRecord* entry =
        AnimationEntry(m_pProjectRecord->AnimObjectInfo.MenuIconAnimObj.FocusMenuAnimObj, slot);
    return entry ? CThemeCommon::ParseAnimInfo(entry->anim) : ThemeAnimInfo {};
}

ThemeAnimInfo CNonTouchMainMenuScreen::UnfocusedAnimation(int slot) const
{
    if (!m_pProjectRecord)
        return {};
    const MenuAnimRecord* entry =
        AnimationEntry(m_pProjectRecord->AnimObjectInfo.MenuIconAnimObj.UnfocusMenuAnimObj, slot);
    return entry ? CThemeCommon::ParseAnimInfo(entry->anim) : ThemeAnimInfo {};
}

void CNonTouchMainMenuScreen::LoadItem(int slot, bool orderedByApplication)
{
    const NonTouchThemeRecord& theme = *m_pThemeRecord;
    const auto& animations = m_pProjectRecord->AnimObjectInfo.MenuIconAnimObj.FocusMenuAnimObj;
    MainMenuItem& item = m_aItems[static_cast<std::size_t>(slot)];
    const NonTouchMenuTextPosition& text = theme.MenuTextPos[slot];
    item.icon = {Number(theme.MenuPosIconPos[slot].posx), Number(theme.MenuPosIconPos[slot].posy)};
    item.title = {Number(text.posx), Number(text.posy)};
    item.focusBackground = {Number(theme.MenuFocusBgPos[slot].posx), Number(theme.MenuFocusBgPos[slot].posy)};

    const std::string key = MenuKey(slot);
    int entry = slot;
    if (orderedByApplication) {
        const auto match = std::find_if(std::begin(animations), std::end(animations),
                                        [&](const MenuAnimRecord& record) { return record.menuid == key; });
        // A position whose application has no animation keeps what it held.
        if (match == std::end(animations))
            return;
        entry = static_cast<int>(match - std::begin(animations));
    }
    item.positionNumber = animations[entry].menupos.Str();
    item.key = key;
    item.name = CThemeCommon::GetMainMenuAppName(key);
    item.titleBox = {Number(text.width), Number(text.height)};
    item.alignH = Alignment(text.align_h.Text(), kWordLeft, kWordRight);
    item.alignV = Alignment(text.align_v.Text(), kWordTop, kWordBottom);
    item.animationEntry = entry;
}

void CNonTouchMainMenuScreen::LoadMenuData()
{
    const NonTouchThemeRecord& theme = *m_pThemeRecord;
    const NonTouchMainmenuInfo& fonts = m_pProjectRecord->TargetInfo.MainmenuInfo;
    m_bAnimatedBackground = theme.MainMenuBgType == kWordAnimated;
    m_bOrderedByApplication = CThemeCommon::IsMainMenuOrderedByApp(theme.MainMenuOrderingType.Text());
    m_BackgroundImage = CThemeCommon::ParseImageFile(theme.MainMenuBgImage);
    m_UnfocusedFont = CThemeCommon::ParseThemeFont(theme.UnfocusMainMenuIcon, fonts.UnfocusIconFont.font);
    m_FocusedFont = CThemeCommon::ParseThemeFont(theme.FocusMainMenuIcon, fonts.FocusIconFont.font);

    for (int slot = 0; slot < m_nItemCount; ++slot) {
        LoadItem(slot, m_bOrderedByApplication);
        if (m_bReset)
            m_aDrawOrder[static_cast<std::size_t>(slot)] = {std::to_string(slot + 1), MenuKey(slot)};
    }

    if (m_bReset && m_nItemCount > 0) {
        m_strSelectedItem = m_aDrawOrder[kDefaultFocusSlot].number;
        m_nSelectedPart = kPartIcon;
        BringToFront(ItemNumber(m_strSelectedItem));
        m_rcContent = ComputeContentRect();
    }
    // The draw order comes from the menu keys alone, so it is built once per reset, also while
    // a position has no animation: that item draws nothing and is not hit, the others show, and
    // a selection made on the canvas stays until the next reset.
    m_bReset = false;
    BindChrome();

    // The canvas frames stay inside the animations they show.
    const auto holdIn = [](int& frame, const ThemeAnimInfo& animation) {
        frame = std::clamp(frame, 0, std::max(FrameCount(animation) - 1, 0));
    };
    holdIn(m_anCanvasFrames[kBackgroundAnimation], BackgroundAnimation());
    holdIn(m_anCanvasFrames[kFocusBackgroundAnimation], FocusBackgroundAnimation());
    const int top =
        m_nItemCount > 0 ? ItemNumber(m_aDrawOrder[static_cast<std::size_t>(m_nItemCount - 1)].number) - 1 : -1;
    holdIn(m_anCanvasFrames[kFocusedIcon], FocusedAnimation(top));
    holdIn(m_anCanvasFrames[kUnfocusedIcon], UnfocusedAnimation(top));
}

int CNonTouchMainMenuScreen::SelectedSlot() const
{
    const int slot = ItemNumber(m_strSelectedItem) - 1;
    return IsValidSlot(slot) ? slot : -1;
}

void CNonTouchMainMenuScreen::ClearSelectedItem()
{
    m_strSelectedItem.clear();
    m_nSelectedPart = kPartIcon;
}

void CNonTouchMainMenuScreen::BringToFront(int number)
{
    const auto begin = m_aDrawOrder.begin();
    const auto end = begin + m_nItemCount;
    const std::string text = std::to_string(number);
    const auto pair = std::find_if(begin, end, [&](const DrawOrderPair& p) { return p.number == text; });
    if (pair != end)
        std::rotate(pair, pair + 1, end);
}

ThemeRect CNonTouchMainMenuScreen::BackgroundRect(int frame) const
{
    if (!m_bAnimatedBackground)
        return {0, 0, m_BackgroundImage.width, m_BackgroundImage.height};
    const AnimFrameRecord* shown = FrameAt(BackgroundAnimation(), frame);
    return shown ? ThemeRect {0, 0, Number(shown->image.width), Number(shown->image.height)} : ThemeRect {};
}

ThemeRect CNonTouchMainMenuScreen::PartRect(int slot, int part, int iconFrame, int focusFrame) const
{
    const MainMenuItem& item = m_aItems[static_cast<std::size_t>(slot)];
    const auto sized = [](ThemePoint at, const AnimFrameRecord* frame) {
        return frame ? ThemeRect {at.x, at.y, Number(frame->image.width), Number(frame->image.height)}
                     : ThemeRect {at.x, at.y, 0, 0};
    };
    if (part == kPartTitle)
        return {item.title.x, item.title.y, item.titleBox.width, item.titleBox.height};
    if (part == kPartFocusBackground)
        return sized(item.focusBackground, FrameAt(FocusBackgroundAnimation(), focusFrame));
    return sized(item.icon, FrameAt(FocusedAnimation(slot), iconFrame));
}

ThemeBounds CNonTouchMainMenuScreen::ComputeContentRect() const
{
    const PixelSize lcd = LcdSize();
    ThemeBounds bounds {0, 0, lcd.width, lcd.height};
    for (int slot = 0; slot < m_nItemCount; ++slot) {
        for (const int part : {kPartIcon, kPartTitle, kPartFocusBackground}) {
            const ThemeRect r = PartRect(slot, part, 0, 0);
            CThemeCommon::ExtendBounds(bounds, r.x, r.y, r.width, r.height, lcd.width, lcd.height);
        }
    }
    return bounds;
}

const ThemeBounds& CNonTouchMainMenuScreen::UpdateContentRect()
{
    m_rcContent = ComputeContentRect();
    return m_rcContent;
}

ScreenHit CNonTouchMainMenuScreen::QueryPoint(HitMode /*mode*/, ThemePoint point, CanvasZoom zoom) const
{
    const auto [x, y] = point;
    const auto holds = [&](const ThemeRect& r) {
        return CThemeCommon::HitTestRect(zoom, x, y, r.x, r.y, r.width, r.height);
    };

    ScreenHit hit;
    // The selected part is tested first, as shown: it may lie under another item.
    const int selected = SelectedSlot();
    if (selected >= 0 && holds(PartRect(selected, m_nSelectedPart, m_anCanvasFrames[kFocusedIcon],
                                        m_anCanvasFrames[kFocusBackgroundAnimation]))) {
        hit.nTarget = selected;
        hit.nPart = m_nSelectedPart;
    } else {
        hit.bBackground = holds(BackgroundRect(m_anCanvasFrames[kBackgroundAnimation]));
        // From the last slot to the first: where items overlap, the lowest one wins.
        for (int slot = m_nItemCount - 1; slot >= 0; --slot) {
            if (m_aItems[static_cast<std::size_t>(slot)].positionNumber.empty())
                continue;
            for (const int part : {kPartIcon, kPartTitle, kPartFocusBackground}) {
                if (holds(PartRect(slot, part, 0, 0))) {
                    hit.nTarget = slot;
                    hit.nPart = part;
                    hit.bRaise = true;
                    break;
                }
            }
        }
    }

    if (hit.nTarget >= 0) {
        hit.bBackground = false;
        hit.nNumber = ToInt(MenuPartKind(hit.nPart));
    } else if (hit.bBackground) {
        const NonTouchKind chrome = m_Chrome.HitTestNonTouchChrome(zoom, true, x, y);
        if (chrome != NonTouchKind::None)
            hit.bBackground = false;
        hit.nNumber = ToInt(chrome != NonTouchKind::None ? chrome : NonTouchKind::MenuBackground);
    }
    return hit;
}

int CNonTouchMainMenuScreen::Choose(const ScreenHit& hit)
{
    // The screen's own kinds clear the chrome's selection; a chrome kind takes it.
    m_Chrome.SetNonTouchChromeSelection({}, NonTouchKindFromInt(hit.nNumber).value_or(NonTouchKind::None));
    m_bBackgroundHit = hit.bBackground;
    m_bItemSelected = IsValidSlot(hit.nTarget);
    if (!m_bItemSelected) {
        ClearSelectedItem();
    } else if (hit.nTarget != SelectedSlot() || hit.nPart != m_nSelectedPart) {
        m_strSelectedItem = std::to_string(hit.nTarget + 1);
        m_nSelectedPart = hit.nPart;
    }
    if (m_bItemSelected && hit.bRaise)
        BringToFront(hit.nTarget + 1);
    return hit.nNumber;
}

int CNonTouchMainMenuScreen::EndDrag(const ScreenHit& hit)
{
    const int kind = Choose(hit);
    if (m_bItemSelected)
        UpdateContentRect();
    return kind;
}

bool CNonTouchMainMenuScreen::MovePart(int slot, int part, int dx, int dy)
{
    if (!IsValidSlot(slot) || !IsBound())
        return false;
    NonTouchThemeRecord& theme = *m_pThemeRecord;
    MainMenuItem& item = m_aItems[static_cast<std::size_t>(slot)];
    const auto move = [&](ThemePoint& position, NumberField& posx, NumberField& posy) {
        position = StorePosition(Number(posx) + dx, Number(posy) + dy, posx, posy);
    };
    if (part == kPartIcon)
        move(item.icon, theme.MenuPosIconPos[slot].posx, theme.MenuPosIconPos[slot].posy);
    if (part == kPartIcon || part == kPartTitle)
        move(item.title, theme.MenuTextPos[slot].posx, theme.MenuTextPos[slot].posy);
    if (part == kPartIcon || part == kPartFocusBackground)
        move(item.focusBackground, theme.MenuFocusBgPos[slot].posx, theme.MenuFocusBgPos[slot].posy);
    return true;
}

bool CNonTouchMainMenuScreen::MoveElement(const ScreenHit& element, int dx, int dy)
{
    return MovePart(element.nTarget, element.nPart, dx, dy);
}

bool CNonTouchMainMenuScreen::HandleKeyDown(int key, bool shiftHeld)
{
    const auto step = ArrowKeyStep(key, shiftHeld);
    if (!step || !m_bItemSelected || !MovePart(SelectedSlot(), m_nSelectedPart, step->x, step->y))
        return false;
    UpdateContentRect();
    return true;
}

int CNonTouchMainMenuScreen::SelectComponent(const ElementChoice& choice)
{
    SelectFromPanes(choice.strName, NonTouchKindFromInt(choice.nKind));
    return GetSelectedComponent();
}

int CNonTouchMainMenuScreen::GetSelectedComponent() const
{
    if (SelectedSlot() >= 0)
        return ToInt(MenuPartKind(m_nSelectedPart));
    if (const NonTouchKind chrome = ChromeSelection(); chrome != NonTouchKind::None)
        return ToInt(chrome);
    return ToInt(IsBackgroundSelected() ? NonTouchKind::MenuBackground : NonTouchKind::None);
}

void CNonTouchMainMenuScreen::SelectFromPanes(std::string_view name, std::optional<NonTouchKind> chosen)
{
    if (m_nItemCount < 1)
        return;
    m_bBackgroundHit = false;
    m_bItemSelected = false;
    m_Chrome.SetNonTouchChromeSelection(name, chosen.value_or(NonTouchKind::None));
    if (chosen == NonTouchKind::None) {
        ClearSelectedItem();
        return;
    }
    const int number = ItemNumber(name);
    if (!chosen || !IsMainMenuKind(*chosen) || name.empty() || name == "-1" || number > m_nItemCount)
        return;
    const NonTouchKind kind = *chosen;

    // Whatever is chosen here replaces the item selected before.
    ClearSelectedItem();
    if (IsMenuBackgroundKind(kind)) {
        m_bBackgroundHit = true;
        return;
    }
    const bool look = IsMenuIconLookKind(kind);
    if (kind != NonTouchKind::MenuIcon && kind != NonTouchKind::MenuTitle &&
        kind != NonTouchKind::MenuFocusBackground && !look)
        return;

    int item = number;
    if (look && m_bOrderedByApplication && m_pProjectRecord) {
        // The name counts the animation entries: find the item that shows that application.
        if (number < 1 || number > kMenuAnimListSize)
            return;
        const auto& entries = m_pProjectRecord->AnimObjectInfo.MenuIconAnimObj.FocusMenuAnimObj;
        const std::string_view key = entries[number - 1].menuid.Text();
        const auto begin = m_aDrawOrder.begin();
        const auto end = begin + m_nItemCount;
        const auto pair =
            std::find_if(begin, end, [&](const DrawOrderPair& p) { return !p.number.empty() && p.key == key; });
        if (pair == end)
            return;
        item = ItemNumber(pair->number);
    }
    if (!IsValidSlot(item - 1))
        return;
    m_strSelectedItem = std::to_string(item);
    m_nSelectedPart = kind == NonTouchKind::MenuTitle             ? kPartTitle
                      : kind == NonTouchKind::MenuFocusBackground ? kPartFocusBackground
                                                                  : kPartIcon;
    BringToFront(item);
}

void CNonTouchMainMenuScreen::GetSelectedItem(int& position, int& item, NonTouchKind& kind) const
{
    const int slot = SelectedSlot();
    if (slot < 0) {
        position = item = -1;
        kind = NonTouchKind::None;
        return;
    }
    position = ItemNumber(m_aItems[static_cast<std::size_t>(slot)].positionNumber);
    item = slot + 1;
    kind = MenuPartKind(m_nSelectedPart);
}

void CNonTouchMainMenuScreen::SetAnimationFrame(int frame)
{
    if (IsBackgroundSelected()) {
        m_anCanvasFrames[kBackgroundAnimation] = frame;
        return;
    }
    if (SelectedSlot() < 0)
        return;
    if (m_nSelectedPart == kPartIcon && m_DisplayMode == DisplayMode::Unfocused) {
        m_anCanvasFrames[kUnfocusedIcon] = frame;
        m_anCanvasFrames[kFocusedIcon] = 0;
    } else if (m_nSelectedPart == kPartIcon) {
        m_anCanvasFrames[kFocusedIcon] = frame;
        m_anCanvasFrames[kUnfocusedIcon] = 0;
    } else if (m_nSelectedPart == kPartFocusBackground) {
        m_anCanvasFrames[kFocusBackgroundAnimation] = frame;
    }
}

int CNonTouchMainMenuScreen::SetItemCount(int count)
{
    const int bounded = std::clamp(count, 0, kItemSlots);
    if (bounded == m_nItemCount)
        return 0;
    m_bReset = true;
    m_aDrawOrder.fill({});
    const int old = m_nItemCount;
    m_nItemCount = bounded;
    return bounded - old;
}

void CNonTouchMainMenuScreen::ResetItems()
{
    m_bReset = true;
    m_anCanvasFrames.fill(0);
    m_anEmulatorFrames.fill(0);
    m_aDrawOrder.fill({});
}

void CNonTouchMainMenuScreen::ClearItemNames()
{
    for (MainMenuItem& item : m_aItems) {
        item.positionNumber.clear();
        item.key.clear();
        item.name.clear();
    }
}

int CNonTouchMainMenuScreen::GetItemPosition(int position) const
{
    // Every item counts, the last one too.
    for (int slot = 0; slot < m_nItemCount; ++slot) {
        const std::string& number = m_aItems[static_cast<std::size_t>(slot)].positionNumber;
        if (!number.empty() && ItemNumber(number) == position)
            return slot + 1;
    }
    return kDefaultFocusSlot + 1;
}

bool CNonTouchMainMenuScreen::StartAnimation()
{
    const auto runs = [](const ThemeAnimInfo& animation) { return FrameCount(animation) > 1; };
    m_abRunning[kBackgroundAnimation] = m_bAnimatedBackground && runs(BackgroundAnimation());
    m_abRunning[kFocusBackgroundAnimation] = runs(FocusBackgroundAnimation());
    m_abRunning[kFocusedIcon] = runs(FocusedAnimation(m_nEmulatorFocus));
    m_abRunning[kUnfocusedIcon] = runs(UnfocusedAnimation(m_nPreviousFocus));
    return std::find(m_abRunning.begin(), m_abRunning.end(), true) != m_abRunning.end();
}

int CNonTouchMainMenuScreen::GetAnimationInterval() const
{
    const ThemeAnimInfo animations[kAnimations] = {BackgroundAnimation(), FocusBackgroundAnimation(),
                                                   FocusedAnimation(m_nEmulatorFocus),
                                                   UnfocusedAnimation(m_nPreviousFocus)};
    int interval = 0;
    for (int i = 0; i < kAnimations; ++i) {
        if (m_abRunning[static_cast<std::size_t>(i)])
            interval = std::max(interval, animations[i].duration);
    }
    return interval;
}

bool CNonTouchMainMenuScreen::StepAnimation()
{
    const ThemeAnimInfo animations[kAnimations] = {BackgroundAnimation(), FocusBackgroundAnimation(),
                                                   FocusedAnimation(m_nEmulatorFocus),
                                                   UnfocusedAnimation(m_nPreviousFocus)};
    if (!m_bAnimatedBackground) {
        m_abRunning[kBackgroundAnimation] = false;
        m_anEmulatorFrames[kBackgroundAnimation] = 0;
    }
    bool running = false;
    for (int i = 0; i < kAnimations; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (!m_abRunning[index])
            continue;
        int& frame = m_anEmulatorFrames[index];
        if (frame < FrameCount(animations[i]) - 1)
            ++frame;
        else if (animations[i].repeat == 1)
            frame = 0;
        else
            m_abRunning[index] = false;
        running = running || m_abRunning[index];
    }
    return running;
}

void CNonTouchMainMenuScreen::SetEmulatorFocus(int item)
{
    if (item == m_nEmulatorFocus)
        return;
    m_nPreviousFocus = m_nEmulatorFocus;
    m_nEmulatorFocus = item;
    ClearEmulatorAnimation();
}

void CNonTouchMainMenuScreen::ClearEmulatorAnimation()
{
    m_anEmulatorFrames.fill(0);
    m_abRunning.fill(false);
}
