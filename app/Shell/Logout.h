// Logout.h - how a screen lets the investor log out.
#pragma once

namespace rx {
class DisposeBag;
}

namespace plenwick {

/// Adopted by screens (view controllers) that offer Logout; every adopter shares the behaviour
/// below. An adopter gives the bag its subscriptions live in.
class Logout {
public:
    /// Asks "Are you sure you want to logout?" with "YES" (then `logoutAPI()`) and "NO".
    void logout();
    /// Sends the server logout under the progress overlay, then logs out locally whatever the
    /// server answered.
    void logoutAPI();

protected:
    virtual ~Logout();
    /// The screen's subscription bag.
    virtual rx::DisposeBag& logoutDisposeBag() = 0;
};

}
