#pragma once

// The Save As dialog: the name and the folder under which the open project is copied. OK is
// enabled only while the name is not empty; a character that a file name cannot hold is refused
// as it is typed (the user is told). The location may be typed or picked with "Search...".

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

class QLineEdit;
class QPushButton;

class CSaveAsProj : public QDialog {
    Q_OBJECT
public:
    // Picks a folder starting at the given one; nullopt when cancelled. The default shows the
    // desktop's folder dialog.
    using FolderChooser = std::function<std::optional<std::string>(const std::string&)>;

    explicit CSaveAsProj(QWidget* parent = nullptr, FolderChooser chooseFolder = {});

    // Set before the dialog is shown.
    void SetLocation(std::string location);
    // Read after OK. The location always ends with a separator, so that the project folder is
    // the location followed by the name.
    std::string GetLocation() const;
    std::string GetName() const { return m_strName; }

    void OnChangeName();
    void OnSearch();

    QLineEdit* NameEdit() const { return m_nameEdit; }
    QLineEdit* LocationEdit() const { return m_locationEdit; }
    QPushButton* OkButton() const { return m_okButton; }

private:
    FolderChooser m_chooseFolder;
    QLineEdit* m_nameEdit = nullptr;
    QLineEdit* m_locationEdit = nullptr;
    QPushButton* m_okButton = nullptr;
    std::string m_strName;
    std::string m_strLocation;
};
