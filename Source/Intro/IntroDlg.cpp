#include "Intro/IntroDlg.h"

#include "Data/DataFolderNames.h"
#include "Data/Painter.h"
#include "Data/ThemeCommon.h"
#include "Platform/Profile.h"
#include "Platform/Prompter.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"
#include "Platform/WindowMessage.h"
#include "Project/ShellLog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace names = DataFolderNames;

namespace {

constexpr int kBackground = 334;
constexpr int kRecentIcon = 371;
constexpr int kNewIcon = 392;
constexpr int kOpenIcon = 368;
constexpr int kGuidePictures = 400; // normal; hot 404, pressed 408
constexpr int kGuideHot = 404;
constexpr int kGuidePressed = 408;
constexpr int kBoxTicked = 344;
constexpr int kBoxClear = 345;
constexpr int kRecentTip = 343;
constexpr int kOtherTip = 366;

constexpr ArgbColor kGrey = 0xFF555555;
constexpr ArgbColor kBlack = 0xFF000000;
constexpr int kHeadingSize = 14;
constexpr int kTextSize = 12;
constexpr ThemePoint kIconOffset = {7, 3};
constexpr ThemePoint kTextOffset = {26, 6};

struct FocusPictures {
    int first;
    int count;
    int hot;
    int pressed;
};
constexpr FocusPictures kFocusPictures[] = {
    {kIntroRecentFirst, kIntroRecentRows, 376, 377},
    {kIntroNewFirst, kIntroNewRows, 393, 391},
    {kIntroOpen, 1, 374, 375},
};

bool IsGuide(int item)
{
    return item >= kIntroGuideFirst && item < kIntroGuideFirst + kIntroGuideItems;
}

} // namespace

CIntroDlg::CIntroDlg(const std::filesystem::path& resourceFolder, CProfile& profile, CMessageTarget& view,
                     IShellLog* log, std::function<bool()> busy, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), m_strIntroFolder(resourceFolder / names::kIntro),
      m_Profile(profile), m_View(view), m_pLog(log), m_busy(std::move(busy))
{
    Log("process: IntroDlg Start.");
    setModal(false);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    PixelSize size = CThemeCommon::GetImageSize(Picture(kBackground));
    if (size.width <= 0 || size.height <= 0)
        size = {names::kIntroPictures[0].size.width, names::kIntroPictures[0].size.height};
    setFixedSize(size.width, size.height);
    m_State.SetDontShowAgain(m_Profile.ShowIntro() == 0);
    ReadRecentFiles();
}

CIntroDlg::~CIntroDlg()
{
    Log("process: IntroDlg End.");
}

void CIntroDlg::Log(std::string_view line) const
{
    if (m_pLog)
        m_pLog->WriteLog(line);
}

std::filesystem::path CIntroDlg::Picture(int id) const
{
    return m_strIntroFolder / std::string(names::IntroPictureName(id));
}

void CIntroDlg::ShowIntro()
{
    m_bFirstPaint = true;
    if (QWidget* owner = parentWidget()) {
        const QRect main = owner->frameGeometry();
        move(main.left() + main.width() / 2 - width() / 2, main.top() + main.height() / 2 - height() / 2);
    }
    show();
}

// The rows are the profile's recent files up to the first empty one.
void CIntroDlg::ReadRecentFiles()
{
    m_astrRecent.clear();
    for (const std::string& file : m_Profile.RecentFiles()) {
        if (file.empty() || static_cast<int>(m_astrRecent.size()) == kIntroRecentRows)
            break;
        m_astrRecent.push_back(file);
    }
}

QImage CIntroDlg::RenderIntro()
{
    const bool first = m_bFirstPaint;
    const auto log = [&](std::string_view line) {
        if (first)
            Log(line);
    };
    log("process: IntroDlg Draw Start.");
    QImage image(width(), height(), QImage::Format_ARGB32_Premultiplied);
    image.fill(0xFFFFFFFF);
    CPainter(&image, {}, 0, 0).DrawImageScaled(Picture(kBackground), 1.0, 0, 0);
    log("process: DrawBgImage OK.");
    DrawGuideMenu(image);
    log("process: DrawGuideMenu OK.");
    if (DrawFocusBox(image))
        log("process: DrawFocusBox OK.");
    DrawStrings(image);
    log("process: DrawString OK.");
    return image;
}

void CIntroDlg::DrawGuideMenu(QImage& target)
{
    CPainter painter(&target, {}, 0, 0);
    for (int k = 0; k < kIntroGuideItems; ++k) {
        const ThemeRect r = IntroItemRect(kIntroGuideFirst + k, RecentCount());
        const bool under = IntroRectHolds(r, m_State.Mouse());
        const int picture = (m_State.ButtonDown() && under) ? kGuidePressed + k
                            : (m_State.GuideHot() && under) ? kGuideHot + k
                                                            : kGuidePictures + k;
        painter.DrawImageScaled(Picture(picture), 1.0, r.x, r.y);
        painter.SetFont(ResourceString(kStringIntroFont), kTextSize, kBlack, kFontStyleNormal);
        painter.DrawTextAligned(IntroGuideLabel(ResourceString(kStringIntroGuideItems + k)), TextAlign::Centre, r.x,
                                r.y + r.height - 30, r.width, 30);
    }
}

bool CIntroDlg::DrawFocusBox(QImage& target)
{
    const int item = m_State.HotItem();
    if (item < 0 || !m_State.ShowFocusBox())
        return false;
    for (const FocusPictures& row : kFocusPictures) {
        if (item < row.first || item >= row.first + row.count)
            continue;
        const ThemePoint at = IntroItemPosition(item, RecentCount());
        CPainter(&target, {}, 0, 0)
            .DrawImageScaled(Picture(m_State.ButtonDown() ? row.pressed : row.hot), 1.0, at.x, at.y);
        return true;
    }
    return false;
}

void CIntroDlg::DrawStrings(QImage& target)
{
    CPainter painter(&target, {}, 0, 0);
    const std::string_view face = ResourceString(kStringIntroFont);
    painter.SetFont(face, kHeadingSize, kGrey, kFontStyleNormal);
    painter.DrawText(ResourceString(kStringIntroRecentHeading), 325, 159);
    painter.SetFont(face, kHeadingSize, kGrey, kFontStyleNormal);
    painter.DrawText(ResourceString(kStringIntroNewHeading), 473, 159);

    const auto row = [&](int item, int icon, std::string_view text) {
        const ThemePoint at = IntroItemPosition(item, RecentCount());
        if (item != m_State.HotItem())
            painter.DrawImageScaled(Picture(icon), 1.0, at.x + kIconOffset.x, at.y + kIconOffset.y);
        painter.SetFont(face, kTextSize, kBlack, kFontStyleNormal);
        painter.DrawText(text, at.x + kTextOffset.x, at.y + kTextOffset.y);
    };
    for (int k = 0; k < kIntroNewRows; ++k)
        row(kIntroNewFirst + k, kNewIcon, ResourceString(kStringFirstFamily + k));
    ReadRecentFiles();
    for (int i = 0; i < RecentCount(); ++i)
        row(kIntroRecentFirst + i, kRecentIcon, IntroRecentRowText(m_astrRecent[static_cast<std::size_t>(i)]));
    row(kIntroOpen, kOpenIcon, ResourceString(kStringIntroOpen));

    painter.DrawImageScaled(Picture(m_State.DontShowAgain() ? kBoxTicked : kBoxClear), 1.0, kIntroDontShowBox.x,
                            kIntroDontShowBox.y);
    painter.SetFont(face, kTextSize, kBlack, kFontStyleNormal);
    painter.DrawText(ResourceString(kStringDontShowAgain), 548, 458);
    DrawTip(target);
}

void CIntroDlg::DrawTip(QImage& target)
{
    const int item = m_State.HotItem();
    if (item < 0 || !m_State.ShowTip())
        return;
    std::string text;
    int picture = kOtherTip;
    if (item < kIntroRecentRows && item < RecentCount()) {
        text = m_astrRecent[static_cast<std::size_t>(item)];
        picture = kRecentTip;
    } else if (item >= kIntroNewFirst && item < kIntroNewFirst + kIntroNewRows) {
        text = ResourceString(kStringFirstFamily + item - kIntroNewFirst);
    } else if (IsGuide(item)) {
        text = ResourceString(kStringIntroGuideItems + item - kIntroGuideFirst);
    } else if (item == kIntroOpen) {
        text = ResourceString(kStringIntroOpenTip);
    }
    const ThemePoint at = IntroItemPosition(item, RecentCount());
    const ThemePoint shift = IsGuide(item) ? ThemePoint {5, 20} : ThemePoint {0, 0};
    CPainter painter(&target, {}, 0, 0);
    painter.DrawImageScaled(Picture(picture), 1.0, at.x + shift.x, at.y + shift.y + 30);
    painter.SetFont(ResourceString(kStringIntroFont), kTextSize, kGrey, kFontStyleNormal);
    painter.DrawText(IntroTipText(text), at.x + shift.x + 10, at.y + shift.y + 34);
}

void CIntroDlg::paintEvent(QPaintEvent*)
{
    const bool first = m_bFirstPaint;
    QPainter(this).drawImage(0, 0, RenderIntro());
    if (!first)
        return;
    m_bFirstPaint = false;
    m_View.Send(WM_AUTO_CHECK_VERSION);
    Log("process: IntroDlg Draw End.");
}

void CIntroDlg::MouseMove(ThemePoint point)
{
    if (Busy()) {
        return;
    }
    m_State.Move(point, RecentCount());
    update();
}

void CIntroDlg::MousePress()
{
    if (Busy())
        return;
    m_State.Press();
    update();
}

void CIntroDlg::MouseRelease(ThemePoint point)
{
    if (Busy() || m_bInClick)
        return;
    m_bInClick = true;
    for (IntroAction action : m_State.Release(point, RecentCount())) {
        switch (action) {
        case IntroAction::Command:
            m_View.Send(WM_INTRO_COMMAND, m_State.CommandItem());
            break;
        case IntroAction::DontShowChanged:
            m_Profile.SetShowIntro(m_State.DontShowAgain() ? 0 : 1);
            break;
        case IntroAction::OpenDeveloperPage:
            if (!CThemeCommon::OpenWithShell(ResourceString(kStringHomePage)))
                Prompt(ResourceString(kStringHomePageFailed));
            break;
        case IntroAction::None:
            break;
        }
    }
    m_bInClick = false;
    update();
}

void CIntroDlg::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    MouseMove({at.x(), at.y()});
}

void CIntroDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        MousePress();
}

void CIntroDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    MouseRelease({at.x(), at.y()});
}

// Enter, Escape and Alt+F4 do not close the start screen.
void CIntroDlg::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape || key == Qt::Key_F4)
        return;
    QDialog::keyPressEvent(event);
}

void CIntroDlg::closeEvent(QCloseEvent* event)
{
    // Only the view hides the screen (after a project was created or opened).
    event->ignore();
}

void CIntroDlg::reject()
{
}
