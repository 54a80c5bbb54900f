// PaymentSuccess.h - the success screen after an approved transfer payment.
#pragma once

#include <string>

namespace ui {
class ViewController;
}

namespace plenwick {

/// Pushes the shared success screen for a purchase with the transaction id (the mark-favourite
/// offer hidden for a purchase reopened from a favourite).
void pushPurchaseSuccess(ui::ViewController& screen, std::string const& transactionId, bool fromFav);

}
