// PurchaseFlowExit.h - how the review, the payment screens and the gateway page leave the
// whole purchase flow.
#pragma once

#include <memory>

namespace ui {
class ViewController;
}

namespace plenwick {

/// A modal flow's navigation controller is dismissed; otherwise the floating transact button
/// shows again and the stack pops to its root. Nothing without a navigation controller.
void leavePurchaseFlow(ui::ViewController& screen);

/// "Are you sure you want to cancel the Transaction?" with "YES" (leaves the flow as above) and
/// "NO". The alert holds the screen weakly.
void askToLeavePurchaseFlow(std::shared_ptr<ui::ViewController> const& screen);

}
