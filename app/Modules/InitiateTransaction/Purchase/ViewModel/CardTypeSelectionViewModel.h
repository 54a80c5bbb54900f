// CardTypeSelectionViewModel.h - a purchase paid online: net banking, or a debit card.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Common/Model/BankNameModel.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PaymentType.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseRequestModel.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/AccountNumberViewModel.h"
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

using PaymentBankRowsReply = Reply<std::vector<BankNameViewModel>>;
using AccountNumberRowsReply = Reply<std::vector<AccountNumberViewModel>>;

/// Lists the banks (and, for a TPV bank, the investor's accounts at it), records the choices
/// in the payment part and approves the purchase with payment mode "WEB"; the reply's payment
/// link goes on to the gateway page. Make it with std::make_shared: the approvals hold it weakly.
class CardTypeSelectionViewModel : public std::enable_shared_from_this<CardTypeSelectionViewModel> {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    struct Input {
        rx::Variable<std::string> bankName;
        rx::Observable<rx::Unit> visaTaps;
        rx::Observable<rx::Unit> maestroTaps;
        rx::Observable<rx::Unit> proceedTaps;
    };

    /// A copy of the request, with its payment part, amount and "WEB".
    explicit CardTypeSelectionViewModel(PurchaseRequestModel const& modelObj);

    PurchaseRequestModel requestModel;
    /// True when the chosen bank needs no account, or an account of it was chosen.
    rx::Variable<bool> isAccNumberSelectedForTPVEnabledBank { false };
    std::optional<rx::Variable<std::string>> bankName;
    /// True while a bank is named and no account is awaited; repeats dropped.
    std::optional<rx::Observable<bool>> allFieldValid;
    /// Emit true at each card tap, after the card type is recorded and the bank cleared.
    std::optional<rx::Observable<bool>> visaTappedObserverable;
    std::optional<rx::Observable<bool>> maestroTappedObserverable;
    /// Emits each approval's outcome with the payment link. An approval without a link is a
    /// failure (the server's message, or the generic one when it is blank).
    std::optional<rx::Observable<PaymentOutcome>> proceedObserverable;
    /// True while an approval is in flight.
    std::optional<rx::Observable<bool>> approving;
    /// The payment link of the last successful approval.
    std::string paymentWebLink;
    bool isValid = false;

    void bind(Input const& input, std::shared_ptr<MakePurchaseTransactionAPI> API);
    /// Records the chosen bank; an account chosen for an earlier bank no longer holds.
    void updateBankInfo(BankNameViewModel const& bankNameViewModel);
    /// Records the chosen TPV account.
    void updateAccountNumber(AccountNumberViewModel const& account);
    /// The bank is about to be chosen anew: the account goes, and a TPV bank awaits one again.
    void clearAccountNumber(PaymentType paymentType);
    /// Whether the chosen bank needs an account first: TPV flag exactly "Y", net banking only.
    bool needsAccountNumber(PaymentType paymentType) const;
    /// The RTGS advice rule: 200000 or more in a scheme whose type is present and not "LIQUID".
    bool isShowPopup() const;
    rx::Observable<PaymentBankRowsReply> bankList(PaymentType paymentType, std::shared_ptr<MakePurchaseTransactionAPI> API) const;
    rx::Observable<PaymentBankRowsReply> bankListForNetbanking(std::shared_ptr<MakePurchaseTransactionAPI> API) const;
    rx::Observable<AccountNumberRowsReply> accountNumberList(std::shared_ptr<MakePurchaseTransactionAPI> API) const;
    /// "₹  " and the amount ("₹  5000.0").
    std::string amount() const;
};

}
