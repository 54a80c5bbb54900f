// OTMPaymentViewModel.h - a purchase paid from a one-time mandate registered on the folio.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Common/Model/BankNameModel.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseRequestModel.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PaymentFormSupport.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/rx/Unit.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plenwick {

class MakePurchaseTransactionAPI;

/// The folio's mandates, each as a picker row.
using MandateListReply = Reply<std::vector<BankNameViewModel>>;

/// Lists the folio's mandates, checks that the chosen one covers the amount and approves the
/// purchase with payment mode "OTM" and the mandate's payout id. Make it with std::make_shared:
/// the approvals hold it weakly.
class OTMPaymentViewModel : public std::enable_shared_from_this<OTMPaymentViewModel> {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    struct Input {
        rx::Variable<std::string> bankName;
        rx::Observable<rx::Unit> proceedTap;
    };

    /// A copy of the request, with its payment part, amount and "OTM".
    explicit OTMPaymentViewModel(PurchaseRequestModel const& modelObj);

    PurchaseRequestModel requestModel;
    /// Sent with the mandate list; the opener sets it (purchase).
    std::optional<TransactType> transactionType;
    /// The chosen mandate's bank name; given at binding.
    std::optional<rx::Variable<std::string>> bankName;
    /// True while a bank name is present and the mandate covers the amount; repeats dropped.
    std::optional<rx::Observable<bool>> allFieldValid;
    /// Emits each approval's outcome; a newer tap replaces one in flight.
    std::optional<rx::Observable<PaymentOutcome>> proceedObserverable;
    /// True while an approval is in flight.
    std::optional<rx::Observable<bool>> approving;
    /// Whether the chosen mandate's maximum covers the amount; false before any choice.
    rx::Variable<bool> maxAmountValidation { false };
    bool isValid = false;

    void bind(Input const& input, std::shared_ptr<MakePurchaseTransactionAPI> API);
    /// The folio's mandates, delivered on the main thread; nothing is sent without a
    /// transaction type (a failure without a message comes back instead).
    rx::Observable<MandateListReply> bankList(std::shared_ptr<MakePurchaseTransactionAPI> API) const;
    /// Takes the mandate's bank name and payout id, and checks its cover.
    void updateBankInfo(BankNameViewModel const& bankNameViewModel);
    /// "₹  " and the amount ("₹  5000.0").
    std::string amount() const;
};

/// Whether a mandate's maximum, read as plain decimal text (grouping or other text counts as 0),
/// covers the amount; equal passes, and an absent amount or maximum never does.
bool mandateCovers(std::optional<std::string> const& maxAmount, std::optional<double> amount);

}
