#pragma once

// The single-document template: how CKivApp makes the document and the view that go with the
// main frame. Both makers may be empty while the program has no document and view; the frame
// then shows an empty canvas, a command-line file cannot be opened and no intro is shown.

#include <functional>
#include <memory>
#include <string>

class CMainFrame;
class IFrameView;

// What the application object asks of the document.
class IFrameDocument {
public:
    virtual ~IFrameDocument() = default;
    // Start-up without a file: sets up the data folders.
    virtual bool OnNewDocument() = 0;
    // A project path from the command line, the recent files, the shell or a drop; true when the
    // project opened, false when it did not (the user was told why).
    virtual bool OnOpenDocument(const std::string& path) = 0;
};

struct CDocumentTemplate {
    std::function<std::unique_ptr<IFrameDocument>(CMainFrame& frame)> createDocument;
    // The view, made after the document; see IFrameView::Widget for who owns it.
    std::function<IFrameView*(CMainFrame& frame, IFrameDocument& document)> createView;
};
