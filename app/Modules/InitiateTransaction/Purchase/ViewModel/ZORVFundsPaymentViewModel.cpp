/*
 * Defines the field order, checks and payment targets of the "ZORV" transfer form.
 */
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/ZORVFundsPaymentViewModel.h"

namespace plenwick {

TransferForm const& zorvFundsPaymentForm()
{
    using enum TransferField::Rule;
    using P = PaymentInfoModel;
    // Static because view models keep a reference to the form. Each `repeats` is a position in
    // this list (1 and 3), so reordering fields means updating them.
    static TransferForm const zorv { "ZORV", { { accountNumber, &P::schemeAccountNumber }, { accountNumber, &P::accountNumber },
        { confirmsAccountNumber, nullptr, 1 }, { referenceNumber, &P::utr }, { confirmsReferenceNumber, nullptr, 3 },
        { name, &P::accountHolderName }, { name, &P::bankBranch } } };
    return zorv;
}

}
