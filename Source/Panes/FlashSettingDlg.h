#pragma once

// The "Flash Setting" dialog: the movie and resource folder of one of the four Flash movies of a
// Pallatix 4.0 theme, the movie playing on the left, the information, File and SubDir boxes on
// the right. What the buttons do is CFlashSettingModel's; the dialog plays the movie and takes
// the snapshot of the player.

#include "Panes/FlashSettingModel.h"

#include <QDialog>

#include <filesystem>

class CFlashPlayerWidget;
class QLineEdit;

class CFlashSettingDlg : public QDialog {
    Q_OBJECT
public:
    CFlashSettingDlg(FlashSettingKind kind, int screenType, Pallatix4ProjectRecord& project,
                     const Pallatix4ThemeRecord& theme, const std::filesystem::path& themeDataFolder,
                     QWidget* parent = nullptr);
    ~CFlashSettingDlg() override;

    const CFlashSettingModel& Model() const { return m_Model; }
    const CFlashPlayerWidget& Player() const { return *m_pPlayer; }

    // The buttons' handlers (also for tests and screenshots).
    void OnBrowseFile();
    void OnBrowseSubDir();
    void OnClear();
    void OnApply();
    // Cancel, Escape and closing the window.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    // A fresh player at the player's place, playing the current movie (none: the empty player).
    void ReloadPlayer();
    QImage Snapshot() const;
    void ShowNames();

    CFlashSettingModel m_Model;
    std::filesystem::path m_strThemeDataFolder;
    CFlashPlayerWidget* m_pPlayer = nullptr;
    QLineEdit* m_pFileBox = nullptr;
    QLineEdit* m_pSubDirBox = nullptr;
};

// Runs the dialog modally over the active window; true when the names were applied.
bool RunFlashSettingDialog(FlashSettingKind kind, int screenType, Pallatix4ProjectRecord& project,
                           const Pallatix4ThemeRecord& theme, const std::filesystem::path& themeDataFolder);
