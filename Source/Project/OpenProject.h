#pragma once

// The seam between the project workflow (new, open, save, save as, migration) and the design
// view. The workflow owns the file objects and so the records; after every load, creation or
// migration it binds them to the view, which hands them to its renderers and panes and takes the
// base undo step. Record pointers stay valid until the next BindProject or UnbindProject.

#include "Data/OpenProjectRecords.h"

// What the workflow asks of the view.
class IProjectCanvas {
public:
    virtual ~IProjectCanvas() = default;

    // A project was loaded, created or migrated: bind the records to the renderers and panes,
    // take the base undo step, set the initial zoom, write every preview and repaint.
    virtual void BindProject(const OpenProjectRecords& project) = 0;
    // The records are about to be freed (a failed open after the old project was closed).
    virtual void UnbindProject() = 0;
    // Whether the author changed the open project since it was loaded or saved.
    virtual bool IsModified() const = 0;
    virtual void SetModified(bool modified) = 0;
};
