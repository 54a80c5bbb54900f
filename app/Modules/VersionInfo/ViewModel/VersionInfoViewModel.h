// VersionInfoViewModel.h - whether the investor is invited to update the app.
#pragma once

#include "app/Modules/VersionInfo/DataController/VersionAPI.h"

#include <memory>
#include <string>

namespace plenwick {

/// What the update check decided.
struct VersionDecision {
    /// Show the update alert.
    bool showAlert = false;
    /// The store's version; empty unless it is newer than the running app.
    std::string storeVersion;
    /// The update is compulsory: the alert offers "Update" only.
    bool forceUpdate = false;

    bool operator==(VersionDecision const&) const = default;
};

/// Compares the store's version with the running app's (the bundle's short version) and
/// honours the investor's "Skip This Version", kept under "skipVersion" and "storeVersion" in
/// the settings store.
class VersionInfoViewModel {
public:
    /// Asks `api` once per subscription and emits one decision on the main thread, shared with a
    /// replay of one; never errors. A failed request, a reply without the "iOS" record, or a
    /// store version that is not newer shows nothing. A newer version shows the alert, unless
    /// the investor skipped exactly that version and it is not compulsory; showing it forgets
    /// any skip.
    rx::Observable<VersionDecision> versionInfo(std::shared_ptr<VersionAPI> const& api) const;

    /// The decision for one reply, reading and updating the skip memory.
    static VersionDecision decide(VersionReply const& reply);
    /// Remembers that the investor skipped `storeVersion`.
    static void skipVersion(std::string const& storeVersion);
};

}
