#pragma once

// What every screen renderer holds and does the same way: the open project's records (not owned),
// the project's image folder, the data folder's resource folder, the preview flag and the chrome;
// and the prologue of every draw (bound check, painter, selection shown or hidden, load, draw),
// so that a screen supplies only what it loads and what it draws.
//
// A renderer is a plain object without a window. It draws into a QImage through CPainter: on the
// canvas at the zoom with its selection framed, into previews of exactly the LCD size at 100 %
// without frames, and for an emulator at the emulator's scale. It keeps no position across
// draws: every draw parses the records again, and moves are written straight back into them.

#include "Data/ImageWriteBatch.h"
#include "Data/Painter.h"
#include "Data/ThemeCommon.h"
#include "Screens/IScreenRenderer.h"

#include <QImage>

#include <filesystem>
#include <string_view>
#include <utility>

// Preview files in the "Preview" folder of the resource folder, one per screen.
inline constexpr std::string_view kIdlePreviewFile = "IdlePreview.png";
inline constexpr std::string_view kMainMenuPreviewFile = "MainMenuPreview.png";
inline constexpr std::string_view kDialPreviewFile = "DialPreview.png";
inline constexpr std::string_view kListPreviewFile = "ListPreview.png";

// A screen image of width x height, opaque black as a fresh screen; null for an empty size.
QImage NewScreenImage(int width, int height);

template <class ThemeRecord, class ProjectRecord>
class CScreenRenderer : public IScreenRenderer {
public:
    void SetImageFolder(std::filesystem::path folder) final { m_strImageFolder = std::move(folder); }
    void SetResourceFolder(std::filesystem::path folder) final { m_strResourceFolder = std::move(folder); }
    bool IsBound() const final { return m_pThemeRecord && m_pProjectRecord; }

    void Draw(QImage& target, ThemePoint origin, CanvasZoom zoom) final
    {
        if (!IsBound())
            return;
        CPainter painter(&target, m_strImageFolder, origin.x, origin.y, zoom);
        ShowSelection();
        LoadScreen(painter);
        DrawScreen(painter, DrawPurpose::Canvas);
    }

    bool DrawsThroughPainters() const final { return true; }

    QImage RenderPreview() override
    {
        return RenderPreviewWith([this](CPainter& painter) { DrawScreen(painter, DrawPurpose::Preview); });
    }

    bool DrawEmulatorScreen(QImage& target, float scale, ThemePoint origin) final
    {
        if (!IsBound())
            return false;
        CPainter painter(&target, m_strImageFolder, origin.x, origin.y);
        painter.SetScale(scale);
        m_fEmulatorScale = scale > 0 ? scale : 1.0f;
        {
            CHiddenSelection hidden(*this);
            LoadScreen(painter);
            DrawScreen(painter, DrawPurpose::Emulator);
        }
        return EmulatorScreenDrawn();
    }

    // Set by the view after every load or creation of a project; null until then.
    ThemeRecord* m_pThemeRecord = nullptr;
    ProjectRecord* m_pProjectRecord = nullptr;

protected:
    // What a draw is for: the canvas frames the selection, previews and the emulator do not.
    enum class DrawPurpose {
        Canvas,
        Preview,
        Emulator,
    };

    // The screen's size from the bound records.
    virtual PixelSize LcdSize() const = 0;
    // Parses the records for one draw; the painter measures texts (bound records only).
    virtual void LoadScreen(CPainter& painter) = 0;
    // Draws what the last load parsed.
    virtual void DrawScreen(CPainter& painter, DrawPurpose purpose) = 0;
    // After an emulator draw: true when the emulator must start its timer now.
    virtual bool EmulatorScreenDrawn() { return false; }

    // An LCD-sized image, opaque black, with what draw puts on it at 100 % after a load, the
    // selection hidden; null when unbound or for an empty screen.
    template <class DrawFunction>
    QImage RenderPreviewWith(DrawFunction draw)
    {
        const PixelSize lcd = LcdSize();
        QImage image = NewScreenImage(lcd.width, lcd.height);
        if (image.isNull() || !IsBound())
            return image;
        CPainter painter(&image, m_strImageFolder, 0, 0, kUnitZoom);
        CHiddenSelection hidden(*this);
        LoadScreen(painter);
        draw(painter);
        return image;
    }

    // Clears the preview flag and the chrome's no-selection flag: the canvas shows the selection.
    void ShowSelection()
    {
        m_bPreview = false;
        m_Chrome.m_bNoSelection = false;
    }

    // Sets the preview flag and the chrome's no-selection flag for a scope: previews and the
    // emulator show no selection.
    class CHiddenSelection {
    public:
        explicit CHiddenSelection(CScreenRenderer& screen) : m_screen(screen)
        {
            m_screen.m_bPreview = true;
            m_screen.m_Chrome.m_bNoSelection = true;
        }
        ~CHiddenSelection() { m_screen.ShowSelection(); }
        CHiddenSelection(const CHiddenSelection&) = delete;
        CHiddenSelection& operator=(const CHiddenSelection&) = delete;

    private:
        CScreenRenderer& m_screen;
    };

    std::filesystem::path m_strImageFolder;    // the project's "ThemeData" folder
    std::filesystem::path m_strResourceFolder; // the data folder's "Resources" folder
    // While set, neither the renderer nor its chrome draws a selection frame.
    bool m_bPreview = false;
    // The scale of the last emulator draw, 1 before it: emulator drags are divided by it.
    float m_fEmulatorScale = 1.0f;
    CThemeCommon m_Chrome;
};

// Saves a screen image as PNG into a folder (made when missing). False for a null image, a folder
// not set (an empty path) or a file that could not be written.
[[nodiscard]] bool SaveScreenImage(const QImage& image, const std::filesystem::path& folder, std::string_view fileName);
// The same into the "Preview" folder of the resource folder.
[[nodiscard]] bool SavePreviewImage(const QImage& image, const std::filesystem::path& resourceFolder,
                                    std::string_view fileName);
// The same two on a worker of the batch (the folder is made at once): the file is complete, and
// its result the one the call above returns, once the batch's Succeeded or Wait returned.
CImageWriteBatch::Write SaveScreenImageLater(CImageWriteBatch& batch, const QImage& image,
                                             const std::filesystem::path& folder, std::string_view fileName);
CImageWriteBatch::Write SavePreviewImageLater(CImageWriteBatch& batch, const QImage& image,
                                              const std::filesystem::path& resourceFolder, std::string_view fileName);
