// PaymentModeViewModel.h - the payment modes offered for a reviewed purchase.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PaymentType.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseRequestModel.h"
#include "platform/rx/Observable.h"

#include <memory>
#include <string>
#include <vector>

namespace plenwick {

class MakePurchaseTransactionAPI;

/// One row of the chooser.
struct PaymentMode {
    std::string paymentTitle;
    PaymentType paymentType;

    bool operator==(PaymentMode const&) const = default;
};

/// The mandate lookup as the chooser reads it: whether the folio holds at least one mandate.
using OTMMandatePresenceReply = Reply<bool>;

struct PaymentModeViewModel {
    PurchaseRequestModel requestModel;
    /// Whether the folio holds one-time mandates; only the lookup sets it.
    bool isShowOTMOption = false;

    /// The heading, net banking, NEFT/RTGS and the fund transfer; then "OTM" when the folio has
    /// mandates and the scheme is not "LIQUID".
    std::vector<PaymentMode> paymentDataSource() const;
    /// "₹  " and the scheme amount ("₹  5000.0"; 0.0 when absent).
    std::string amount() const;
    /// The folio's mandates for a purchase, on the main queue, shared with a replay of one: a
    /// success with a list carries whether it is non-empty; a failure carries false.
    rx::Observable<OTMMandatePresenceReply> bankList(std::shared_ptr<MakePurchaseTransactionAPI> const& API) const;
};

}
