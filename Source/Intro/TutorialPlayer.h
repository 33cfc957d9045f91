#pragma once

// The tutorial player: a modeless window with the movie on the left, the control panel and the
// chapter tree of the four families' tutorials on the right. CTutorialPlayer is the window;
// CTutorialPlayerPart is the document's part that makes it on the Tutorial command and keeps the
// folders between windows.

#include "Frame/DocumentParts.h"
#include "Intro/TutorialClips.h"
#include "Intro/TutorialPanel.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <filesystem>

class CFlashPlayerWidget;
class QTreeWidget;
class QTreeWidgetItem;

class CTutorialPlayer : public QDialog {
    Q_OBJECT
public:
    // The movie area, and where the panel and the tree lie at its right.
    static constexpr int kMovieWidth = 978;
    static constexpr int kMovieHeight = 686;

    CTutorialPlayer(const std::filesystem::path& dataFolder, QWidget* owner = nullptr);

    // For the tests and the panel's own painting.
    int CurrentClip() const { return m_nCurrentClip; }
    const CFlashPlayerWidget& Flash() const { return *m_pFlash; }
    CFlashPlayerWidget& Flash() { return *m_pFlash; }
    QTreeWidget& ChapterTree() const { return *m_pChapterTree; }
    const CTutorialPanel& Panel() const { return m_Panel; }

    // The panel's mouse, in window pixels.
    void PressAt(QPoint point);
    void MoveTo(QPoint point, bool leftButtonDown);
    void ReleaseAt(QPoint point);
    // Enter on the window or the tree.
    void OnEnter();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    // Loads a movie into the player; one that does not load shows why there and in the log.
    void LoadMovie(const std::filesystem::path& movie);
    void FillChapterTree();
    void LoadCurrentClip();
    void SelectClipItem();
    void OnChapterSelChanged(QTreeWidgetItem* item);
    void OnChapterDblClk();
    void OnPlayTimer();
    void PlayAndFollow();
    void FollowPlayState();
    void ActOnPart(int part);
    void SelectPreviousClip();
    void SelectNextClip();
    void SelectItem(QTreeWidgetItem* item);
    void RepaintPanel();
    QPoint PanelPoint(QPoint window) const;

    std::filesystem::path m_strResourceFolder;
    std::filesystem::path m_strMovieFolder;
    CFlashPlayerWidget* m_pFlash = nullptr;
    QTreeWidget* m_pChapterTree = nullptr;
    CTutorialPanel m_Panel;
    QTimer m_PlayTimer;
    std::string m_astrClipTitle[kTutorialClipCount];
    std::filesystem::path m_astrClipPath[kTutorialClipCount];
    int m_nCurrentClip = -1;
    int m_nClipCount = 0;
    bool m_bDragging = false;
    bool m_bInitializing = true;
};

class CTutorialPlayerPart final : public ITutorialPlayer {
public:
    bool HasWindow() const override { return !m_pWindow.isNull(); }
    void SetTutorialFolders(const std::filesystem::path& dataFolder) override { m_strDataFolder = dataFolder; }
    [[nodiscard]] bool CreateWindow(QWidget* owner) override;
    void ShowWindow() override;

    CTutorialPlayer* Window() const { return m_pWindow.data(); }

private:
    std::filesystem::path m_strDataFolder;
    QPointer<CTutorialPlayer> m_pWindow;
};
