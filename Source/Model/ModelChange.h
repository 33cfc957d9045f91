#pragma once

// What the project model holds besides the records, and what its change notices say.

#include <string>
#include <vector>

// The author's selection: the scene shown, the element chosen in it, the item within the element
// (feature phones: the main-menu position; Pallatix: the item of the element), the current frame
// or slot of the strip and the strip's multi-selection (frame or slot numbers, ascending).
struct ModelSelection {
    int nScene = 0;
    int nElementCode = 0;
    int nSubItem = 0;
    int nFrame = -1; // -1: no current frame or slot
    std::vector<int> stripSelection {};
    friend bool operator==(const ModelSelection&, const ModelSelection&) = default;
};

// One change notice. Listeners redraw what it names from the records.
struct ModelChange {
    enum class Cause { Bind, Unbind, Edit, Undo, Redo, Select, Saved };
    Cause cause = Cause::Edit;
    std::string stepName;
    // The records changed; elements names whose records (element codes), empty for "any".
    bool records = false;
    std::vector<int> elements;
    // ThemeData files written, added or deleted ("/"-separated, relative to the folder).
    std::vector<std::string> files;
    bool selection = false;
    bool scene = false;
    bool modified = false; // the modified flag changed
};
