// NEFTPaymentViewModel.h - a purchase paid by an NEFT or RTGS transfer made outside the app.
#pragma once

#include "app/Modules/InitiateTransaction/Purchase/ViewModel/TransferPaymentViewModel.h"

namespace plenwick {

/// Payment mode "RTGS". Bank name, branch name, account number and its confirmation, IFSC, UTR
/// and its confirmation; sends the bank, branch, account number, IFSC and UTR.
TransferForm const& neftPaymentForm();

using NEFTPaymentViewModel = TransferFormViewModel<neftPaymentForm>;

}
