// FirebaseManager.h - the hosted services' start-up and the operators' maintenance switch.
#pragma once

#include "platform/json/DictFwd.h"

namespace plenwick {

/// Starts the hosted-services kit and follows the realtime database's root for the rest of the
/// run. While the root's maintenance flag is set the window shows only the maintenance page
/// with the operator's title and message; when the flag clears, the initial screen is chosen
/// again. Main thread only.
class FirebaseManager {
public:
    /// First in the start-up sequence. Observes the root of the process's database (none: no
    /// event ever comes); a second call for the same database adds no second observer.
    static void configure();

    /// One value event at the root (any JSON; only an object can set the flag):
    /// - flag set: a new maintenance page becomes the window's root at once, without animation,
    ///   whatever was shown (a page already shown is replaced with the new texts); the signed-in
    ///   stack and its floating button go;
    /// - flag clear while the maintenance page is the root: the initial screen is chosen again
    ///   (the tutorial comes back until onboarding is completed);
    /// - flag clear otherwise: nothing. The start-up has chosen the screen already, and an edit
    ///   at the root (a message prepared in advance) must not sign anybody out.
    static void rootValueChanged(Dict const& root);

    /// Whether the last value event of the observed database set the flag (false before the
    /// first). The root choice leaves the maintenance page alone while it is true, so that a
    /// local logout in the meantime (the reply of the launch-time logout, say) cannot reach
    /// past it.
    static bool isUnderMaintenance();
};

}
