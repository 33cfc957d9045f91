#include "Emulation/EmulatorFlashLockScreen.h"

#include "Data/FlashLoadLog.h"

void CEmulatorFlashLockScreen::Load(const std::filesystem::path& movie, ThemeRect area)
{
    Close();
    if (!m_pWindow)
        return;
    m_pPlayer = new CFlashPlayerWidget(m_pWindow);
    m_pPlayer->setGeometry(area.x, area.y, area.width, area.height);
    m_pPlayer->hide();
    // A movie that cannot be read shows why in the player, and the log keeps it.
    LogFlashLoadError(m_pPlayer->LoadMovie(movie), movie);
}

void CEmulatorFlashLockScreen::ShowAndPlay()
{
    if (!m_pPlayer)
        return;
    m_pPlayer->show();
    m_pPlayer->raise();
    m_pPlayer->Play();
}

void CEmulatorFlashLockScreen::Close()
{
    if (!m_pPlayer)
        return;
    m_pPlayer->Stop();
    m_pPlayer->hide();
    delete m_pPlayer.data();
}
