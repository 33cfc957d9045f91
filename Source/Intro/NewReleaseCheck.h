#pragma once

// The check for a newer release: one small version page fetched from the maker's web server, the
// version text and the release number read from it, and the result shown in CCheckUpdate. A
// silent check (at start-up) shows nothing when this release is the latest, and always shows a
// failure.

#include "Frame/DocumentParts.h"
#include "Platform/HttpGet.h"
#include "Platform/VersionPage.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// This program's release number; a page naming a greater one announces a newer release.
inline constexpr long kThisRelease = 15;
// Only the head of the version page is read.
inline constexpr std::size_t kVersionPageBytes = 1000;
// How long the check waits for the server; the windows take input meanwhile.
inline constexpr int kVersionPageTimeoutMs = 10000;

// What the dialog shows, and whether it is shown at all.
struct UpdateReport {
    bool bShow = false;
    std::string strYourVersion;
    std::string strCurrentVersion;
    std::string strMessage;
    bool bNewVersion = false;
};

UpdateReport DecideUpdate(const HttpPage& page, bool silent);

class CNewReleaseCheck final : public IUpdateCheck {
public:
    // Starts fetching the version page; the answer goes to done (Platform/HttpGet.h).
    using Fetch = std::function<std::unique_ptr<QObject>(std::function<void(HttpPage)> done)>;
    using Show = std::function<void(const UpdateReport&)>;

    // By default the page of the program's version address is fetched and CCheckUpdate is shown
    // over owner; tests give both.
    explicit CNewReleaseCheck(QWidget* owner, Fetch fetch = {}, Show show = {});
    ~CNewReleaseCheck() override;

    // Returns at once; the result is shown when the page arrived or the time ran out, while the
    // windows go on taking input. A check asked for while one runs is the same check.
    void CheckNewVersion(bool silent) override;
    bool IsChecking() const { return m_pFetch != nullptr; }

private:
    void Finished(const HttpPage& page, bool silent);

    QPointer<QWidget> m_pOwner; // the owner may close while the server is slow
    Fetch m_fetch;
    Show m_show;
    std::unique_ptr<QObject> m_pFetch;
};
