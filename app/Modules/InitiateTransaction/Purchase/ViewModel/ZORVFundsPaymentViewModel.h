// ZORVFundsPaymentViewModel.h - a purchase paid by a fund transfer through the group's own bank.
#pragma once

#include "app/Modules/InitiateTransaction/Purchase/ViewModel/TransferPaymentViewModel.h"

namespace plenwick {

/// Payment mode "ZORV". Scheme account number, investor account number and its confirmation,
/// bank reference and its confirmation, account holder's name, branch name; sends the two
/// account numbers, the holder's name, the bank reference (as the UTR) and the branch.
TransferForm const& zorvFundsPaymentForm();

using ZORVFundsPaymentViewModel = TransferFormViewModel<zorvFundsPaymentForm>;

}
