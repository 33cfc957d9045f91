#pragma once

// The rows of the property grid, without any widget: groups holding value rows, each value kept
// as text with a kind that says how it is edited. Rows carry no data of their own; a page finds an
// edited row again by its name and its parents' names (RowPathIs).
//
// Two roads change a value: SetValue is the program's (no notification, the row stays unchanged
// for the bold marking) and EditValue is the user's (checked against the kind, refused text keeps
// the old value, an accepted change fires the property-changed handler once with the row).

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

enum class PropertyKind {
    Group,   // holds sub-rows, no value
    Text,    // free text
    Number,  // a 32-bit integer; the spin limits only bound the spin buttons
    Boolean, // "True" or "False"
    Choice,  // one of the options, or free text when the row allows editing
    Colour,  // "#rrggbb"
    Font,    // a font description made by the widget layer
    File,    // a path chosen through the file chooser, never typed
};

class CPropertyRow {
public:
    CPropertyRow(PropertyKind kind, QString name, QString value = {}, QString description = {});

    PropertyKind Kind() const { return m_kind; }
    const QString& Name() const { return m_strName; }
    const QString& Value() const { return m_strValue; }
    const QString& Description() const { return m_strDescription; }

    CPropertyRow* Parent() const { return m_pParent; }
    int SubRowCount() const { return static_cast<int>(m_subRows.size()); }
    // nullptr when there is no sub-row n.
    CPropertyRow* SubRow(int n) const;
    CPropertyRow* AddSubRow(std::unique_ptr<CPropertyRow> row);

    // Options in the order added; a repeated option is ignored.
    void AddOption(const QString& option);
    const QStringList& Options() const { return m_options; }

    // Free editing off: a Choice row takes only its options, any other value row becomes
    // read-only.
    void AllowEdit(bool allow) { m_bAllowEdit = allow; }
    bool AllowsEdit() const { return m_bAllowEdit; }
    bool IsReadOnly() const;

    void SetSpinLimits(int minimum, int maximum);
    bool HasSpin() const { return m_bSpin; }
    int SpinMinimum() const { return m_nSpinMinimum; }
    int SpinMaximum() const { return m_nSpinMaximum; }

    // Colour rows: the colour the "Default" button gives (white unless set).
    void SetDefaultColour(const QString& colour) { m_strDefaultColour = colour; }
    const QString& DefaultColour() const { return m_strDefaultColour; }

    // File rows: the chooser's filter in the "Text|*.a;*.b|Text|*.c||" form.
    void SetFileFilter(const QString& filter) { m_strFileFilter = filter; }
    const QString& FileFilter() const { return m_strFileFilter; }
    // File rows: the folder the chooser starts in, when it is not the rows' own (FileFolder of
    // CPropertyRows).
    void SetFileFolder(const QString& folder) { m_strFileFolder = folder; }
    const QString& FileFolder() const { return m_strFileFolder; }

    // A custom row's button, shown beside its value while it is edited. The click runs the
    // program's own dialog, which stores a value with SetValue and then calls NotifyChanged.
    void SetButton(QString caption, std::function<void(CPropertyRow&)> clicked);
    bool HasButton() const { return static_cast<bool>(m_onButton); }
    const QString& ButtonCaption() const { return m_strButtonCaption; }
    void ClickButton() { m_onButton(*this); }

    bool IsEnabled() const { return m_bEnabled; }
    bool IsVisible() const { return m_bVisible; }
    bool IsExpanded() const { return m_bExpanded; }
    // True once the user changed the value from the one the program set.
    bool IsModified() const { return m_bModified; }

    // The value as a number; nullopt for a Number row whose text is not a 32-bit integer.
    std::optional<int> IntValue() const;
    // The colour value as 0xRRGGBB; nullopt when the text is no "#rrggbb".
    std::optional<std::uint32_t> ColourValue() const;

private:
    friend class CPropertyRows;

    PropertyKind m_kind;
    QString m_strName;
    QString m_strValue;
    QString m_strDescription;
    QStringList m_options;
    QString m_strDefaultColour = QStringLiteral("#ffffff");
    QString m_strFileFilter;
    QString m_strFileFolder;
    QString m_strButtonCaption;
    std::function<void(CPropertyRow&)> m_onButton;
    CPropertyRow* m_pParent = nullptr;
    std::vector<std::unique_ptr<CPropertyRow>> m_subRows;
    int m_nSpinMinimum = 0;
    int m_nSpinMaximum = 0;
    bool m_bSpin = false;
    bool m_bAllowEdit = true;
    bool m_bEnabled = true;
    bool m_bVisible = true;
    bool m_bExpanded = true;
    bool m_bModified = false;
};

// True when row is named by path: the last name is the row's own, the ones before it its
// parents' from the top-level down ({"Position", "PosX"} matches a "PosX" in a "Position" group
// anywhere). Names compare exactly.
bool RowPathIs(const CPropertyRow& row, std::initializer_list<QString> path);

// "Images|*.png;*.bmp|All|*.*||" as a Qt dialog filter "Images (*.png *.bmp);;All (*.*)".
QString ToDialogFilter(const QString& filter);

// A colour text "#rrggbb" (lower case) from 0xRRGGBB, and back; either case is read.
QString ColourText(std::uint32_t rgb);
std::optional<std::uint32_t> ParseColourText(const QString& text);

enum class EditResult {
    Changed,   // stored, the property-changed handler ran once
    Unchanged, // the same value again: nothing to apply
    Refused,   // not a value of this row; the old value stays
};

class CPropertyRows {
public:
    // What the widget layer watches. Every call happens after the change is done.
    struct SObserver {
        std::function<void()> rowsReset;                                  // all rows gone or added anew
        std::function<void(CPropertyRow&)> rowAdded;                      // a top-level row or a sub-row
        std::function<void(CPropertyRow&)> rowUpdated;                    // value, enabled, shown, expanded
        std::function<void(CPropertyRow*, CPropertyRow*)> currentChanged; // new, old
    };

    void SetObserver(SObserver observer) { m_observer = std::move(observer); }
    // The owner's property-changed handler (the pane's apply road).
    void SetChangedHandler(std::function<void(CPropertyRow&)> handler) { m_onChanged = std::move(handler); }
    // Runs after the current row changed, with the new and the old row.
    void SetSelectionHandler(std::function<void(CPropertyRow*, CPropertyRow*)> handler)
    {
        m_onSelection = std::move(handler);
    }

    void RemoveAll();
    CPropertyRow* AddRow(std::unique_ptr<CPropertyRow> row);
    CPropertyRow* AddSubRow(CPropertyRow& parent, std::unique_ptr<CPropertyRow> row);
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    // nullptr when there is no top-level row n.
    CPropertyRow* Row(int n) const;

    // The first row, depth first, that RowPathIs names; nullptr when none does.
    CPropertyRow* Find(std::initializer_list<QString> path) const;

    CPropertyRow* Current() const { return m_pCurrent; }
    void SetCurrent(CPropertyRow* row);

    void SetValue(CPropertyRow& row, const QString& value);
    [[nodiscard]] EditResult EditValue(CPropertyRow& row, const QString& value);
    // A custom row's own dialog stored a value with SetValue: marks it changed and runs the
    // property-changed handler as an edit would.
    void NotifyChanged(CPropertyRow& row);

    void Enable(CPropertyRow& row, bool enable);
    void Show(CPropertyRow& row, bool show);
    void Expand(CPropertyRow& row, bool expand);

    // Where the file chooser of a file row starts: the row's own folder, else this one (the open
    // project's folder), else the chooser's default; the row's file name is proposed in it.
    void SetFileFolder(const QString& folder) { m_strFileFolder = folder; }
    QString FileChooserStart(const CPropertyRow& row) const;

private:
    void Updated(CPropertyRow& row);

    std::vector<std::unique_ptr<CPropertyRow>> m_rows;
    QString m_strFileFolder;
    CPropertyRow* m_pCurrent = nullptr;
    SObserver m_observer;
    std::function<void(CPropertyRow&)> m_onChanged;
    std::function<void(CPropertyRow*, CPropertyRow*)> m_onSelection;
};
