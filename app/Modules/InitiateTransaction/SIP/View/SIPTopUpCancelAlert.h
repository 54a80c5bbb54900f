// SIPTopUpCancelAlert.h - the top-up of a running SIP asks before it is left.
#pragma once

#include <memory>

namespace ui {
class ViewController;
}

namespace plenwick {

/// "Are you sure you want to cancel the Request?": "YES" pops to the root, "NO" closes.
void askToCancelSIPTopUp(std::shared_ptr<ui::ViewController> const& screen);

}
