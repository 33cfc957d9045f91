#pragma once

// The Pallatix 4.0 emulator's Flash lock screen: the program's movie player laid over the phone
// screen of the emulator window, made when the emulator asks and destroyed with every unlock.

#include "Platform/Widgets/FlashPlayerWidget.h"
#include "Screens/EmulatorFlashScreen.h"

#include <QPointer>

class CEmulatorFlashLockScreen final : public IEmulatorFlashScreen {
public:
    // window is the emulator window that the player lies in; not owned.
    void SetWindow(QWidget* window) { m_pWindow = window; }

    void Load(const std::filesystem::path& movie, ThemeRect area) override;
    bool IsLoaded() const override { return !m_pPlayer.isNull(); }
    void ShowAndPlay() override;
    void Close() override;

    CFlashPlayerWidget* Player() const { return m_pPlayer.data(); }

private:
    QPointer<QWidget> m_pWindow;
    // Owned by the window while it lives; the pointer clears itself when the window goes first.
    QPointer<CFlashPlayerWidget> m_pPlayer;
};
