#pragma once

// The ribbon: an application button with its menu (commands, the recent files, Exit), a
// quick-access toolbar, a row of category tabs with buttons at its right end, and under it the
// panels of the current category, each a group of large and small tool buttons, split buttons
// and check boxes with a caption below. A panel that does not fit the ribbon's width folds into
// one drop-down button that offers the panel's commands, starting with the last panel.
//
// The ribbon lays out actions that its owner made with CCommandActions; it runs no command
// itself, so every button follows its command's state.

#include <QFrame>
#include <QWidget>

#include <vector>

class QAction;
class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QIcon;
class QMenu;
class QStackedWidget;
class QTabBar;
class QToolButton;

class CRibbonPanel : public QFrame {
    Q_OBJECT
public:
    explicit CRibbonPanel(const QString& caption, QWidget* parent = nullptr);

    QString Caption() const;

    // A button with a 32-pixel picture above its text. With a menu it is a split button: the
    // upper part runs the action, the arrow opens the menu.
    QToolButton* AddLarge(QAction* action, QMenu* menu = nullptr);
    // A button with a 16-pixel picture beside its text; three small buttons share a column.
    QToolButton* AddSmall(QAction* action, QMenu* menu = nullptr);
    // A check box for a checkable action.
    QCheckBox* AddCheckBox(QAction* action);

    // Folded, the panel is one button whose menu holds the panel's commands (those with a menu
    // of their own as a submenu beside them).
    void SetFolded(bool folded);
    bool IsFolded() const;
    QToolButton* FoldedButton() const { return m_folded; }
    // The widths the panel needs open and folded, in pixels.
    int OpenWidth() const;
    int FoldedWidth() const;

private:
    struct Entry {
        QAction* action;
        QMenu* menu; // null: none
    };

    void PlaceSmall(QWidget* widget);
    void RebuildFoldedMenu();
    int WidthAround(const QWidget& content) const;

    QWidget* m_open = nullptr;
    QToolButton* m_folded = nullptr;
    QMenu* m_foldedMenu = nullptr;
    QGridLayout* m_grid = nullptr;
    QString m_caption;
    std::vector<Entry> m_entries;
    int m_column = 0;
    int m_smallRow = 0;
};

class CRibbonBar : public QWidget {
    Q_OBJECT
public:
    explicit CRibbonBar(QWidget* parent = nullptr);

    QToolButton* ApplicationButton() const { return m_appButton; }
    QMenu* ApplicationMenu() const { return m_appMenu; }
    void SetApplicationButton(const QIcon& icon, const QString& tooltip, const QString& description);
    // The application menu: commands and separators first, then the recent files under their
    // label, then Exit at the bottom.
    void AddApplicationCommand(QAction* action);
    void AddApplicationSeparator();
    void SetRecentFiles(const QString& label, const std::vector<QAction*>& files);
    void SetExitCommand(QAction* action);

    void AddQuickAccess(QAction* action);
    QWidget* QuickAccessBar() const { return m_quickAccess; }

    // Adds a category tab; its index.
    int AddCategory(const QString& name);
    CRibbonPanel* AddPanel(int category, const QString& caption);
    // A button at the right end of the tab row.
    void AddTabRowButton(QToolButton* button);

    int CategoryCount() const;
    QString CategoryName(int category) const;
    std::vector<CRibbonPanel*> Panels(int category) const;

private:
    void RebuildApplicationMenu();

    QToolButton* m_appButton = nullptr;
    QMenu* m_appMenu = nullptr;
    QWidget* m_quickAccess = nullptr;
    QHBoxLayout* m_quickAccessLayout = nullptr;
    QTabBar* m_tabs = nullptr;
    QHBoxLayout* m_tabRowButtons = nullptr;
    QStackedWidget* m_categories = nullptr;
    std::vector<QAction*> m_appCommands; // null entries are separators
    QString m_recentLabel;
    std::vector<QAction*> m_recentFiles;
    QAction* m_exit = nullptr;
};
