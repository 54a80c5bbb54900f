// VersionInfo.h - how the sign-in screens check for a newer version of the app.
#pragma once

#include <string>

namespace rx {
class DisposeBag;
}

namespace plenwick {

/// Adopted by screens (view controllers) that run the update check each time they are about to
/// appear: the landing screen and the PIN check. An adopter gives the bag its subscriptions
/// live in, so that a check still running ends with the screen.
class VersionInfo {
public:
    /// Asks the server for the current version and shows the update alert when one is due.
    void fetchVersion();
    /// " Update Available": "Update" opens the store page; unless `forceUpdate`, also "Next Time"
    /// (nothing more) and "Skip This Version" (remembers `storeVersion`). Every button closes it.
    void versionUpdateAlert(std::string const& storeVersion, bool forceUpdate);

protected:
    virtual ~VersionInfo();
    /// The screen's subscription bag.
    virtual rx::DisposeBag& versionInfoDisposeBag() = 0;
};

}
