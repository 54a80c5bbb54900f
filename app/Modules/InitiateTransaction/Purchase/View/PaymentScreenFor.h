// PaymentScreenFor.h - the payment screen that a payment mode opens.
#pragma once

#include "app/Modules/InitiateTransaction/Purchase/Model/PaymentType.h"

#include <memory>

namespace ui {
class ViewController;
}

namespace plenwick {

struct PurchaseRequestModel;

/// A new payment screen of the "Purchase" storyboard for `type`, given a view model over a copy
/// of `request`; nullptr for the heading, for `imps`, and when the scene is missing.
std::shared_ptr<ui::ViewController> paymentScreenFor(PaymentType type, PurchaseRequestModel const& request);

}
