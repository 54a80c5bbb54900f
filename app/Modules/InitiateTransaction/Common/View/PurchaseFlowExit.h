// PurchaseFlowExit.h - how the review, the payment screens and the gateway page leave the
// whole purchase flow.
#pragma once

#include <memory>

namespace ui {
class ViewController;
}

namespace plenwick {

/// Leaves for the home tab as Home does (`leaveFlowForHomeTab`).
void leavePurchaseFlow(ui::ViewController& screen);

/// "Are you sure you want to cancel the Transaction?" with "YES" (leaves the flow as above) and
/// "NO". The alert holds the screen weakly.
void askToLeavePurchaseFlow(std::shared_ptr<ui::ViewController> const& screen);

}
