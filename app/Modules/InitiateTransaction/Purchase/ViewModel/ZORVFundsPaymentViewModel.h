// ZORVFundsPaymentViewModel.h - a purchase paid by a fund transfer through the group's own bank.
#pragma once

#include "app/Modules/InitiateTransaction/Purchase/ViewModel/TransferPaymentViewModel.h"

namespace plenwick {

/// Payment mode "ZORV"; sends the scheme's and the investor's account numbers, the holder's
/// name, the bank reference (as the UTR) and the branch.
class ZORVFundsPaymentViewModel : public TransferPaymentViewModel {
public:
    /// Scheme account number, investor account number and its confirmation, bank reference and
    /// its confirmation, account holder's name, branch name.
    static TransferForm const& form();

    explicit ZORVFundsPaymentViewModel(PurchaseRequestModel const& modelObj) : TransferPaymentViewModel(modelObj, form()) { }
};

}
