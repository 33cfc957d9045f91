#pragma once

// The start screen: a borderless window over the intro picture, centred on the main window, with
// the recent projects, a new project of each family, "Open...", the four guide items, the link to
// the developer page and the "Don't show again" box. It runs nothing itself: it sends the item
// clicked to the view (WM_INTRO_COMMAND) and, on its first paint, asks for the silent update check
// (WM_AUTO_CHECK_VERSION). The keyboard cannot close it.

#include "Intro/IntroLayout.h"

#include <QDialog>
#include <QImage>

#include <filesystem>
#include <functional>

class CMessageTarget;
class CProfile;
class IShellLog;

class CIntroDlg : public QDialog {
    Q_OBJECT
public:
    // busy: the document is loading or saving; the screen then ignores the mouse.
    CIntroDlg(const std::filesystem::path& resourceFolder, CProfile& profile, CMessageTarget& view, IShellLog* log,
              std::function<bool()> busy, QWidget* owner = nullptr);
    ~CIntroDlg() override;

    // Shows the screen centred on its owner; its next paint is the first.
    void ShowIntro();
    // Paints the screen into an image of the window's size (the window's paint, and tests).
    QImage RenderIntro();

    const CIntroState& State() const { return m_State; }
    int RecentCount() const { return static_cast<int>(m_astrRecent.size()); }

    // The pointer in window pixels.
    void MouseMove(ThemePoint point);
    void MousePress();
    void MouseRelease(ThemePoint point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void ReadRecentFiles();
    void Log(std::string_view line) const;
    std::filesystem::path Picture(int id) const;
    void DrawGuideMenu(QImage& target);
    bool DrawFocusBox(QImage& target);
    void DrawStrings(QImage& target);
    void DrawTip(QImage& target);
    bool Busy() const { return m_busy && m_busy(); }

    std::filesystem::path m_strIntroFolder;
    CProfile& m_Profile;
    CMessageTarget& m_View;
    IShellLog* m_pLog;
    std::function<bool()> m_busy;
    CIntroState m_State;
    std::vector<std::string> m_astrRecent;
    bool m_bFirstPaint = false;
    bool m_bInClick = false;
};
