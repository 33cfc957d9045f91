#pragma once

// The skin picker: a tab "Standard" holding a grid of sample pictures, one per colour skin of
// the handset, with a green frame around the selected one. The author clicks a sample and
// confirms with "Set". The samples are the data folder's "SkinSampleImage" pictures, named after
// their skins.

#include "Panes/SkinSampleLayout.h"

#include <QDialog>
#include <QImage>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class CSkinPictureArea;

class CSelectSkinDialog : public QDialog {
    Q_OBJECT
public:
    // resourcesFolder: the data folder's "Resources"; platformIndex 2 (KEL3) offers 50 skins.
    CSelectSkinDialog(const std::filesystem::path& resourcesFolder, int platformIndex, std::string currentSkin,
                      QWidget* parent = nullptr);
    ~CSelectSkinDialog() override;

    // After "Set": the listed skin chosen; nullopt when the handed-in name was kept and names
    // no skin.
    std::optional<std::string> GetSkinName() const { return m_Layout.ChosenSkin(); }

    const CSkinSampleLayout& Layout() const { return m_Layout; }
    // A click in the picture area's pixels, as the mouse gives it.
    void ClickPicture(QPoint point);

private:
    friend class CSkinPictureArea;
    void PaintPicture(QPainter& painter) const;
    void ShowCurrentName();

    CSkinSampleLayout m_Layout;
    std::vector<QImage> m_images; // a null image for a sample that did not load
    CSkinPictureArea* m_pPicture = nullptr;
    QLabel* m_pSelectedName = nullptr;
};

// The designer's picker: runs the dialog modally over the active window and gives the skin set.
std::optional<std::string> RunSelectSkinDialog(const std::filesystem::path& resourcesFolder, int platformIndex,
                                               const std::string& currentSkin);
