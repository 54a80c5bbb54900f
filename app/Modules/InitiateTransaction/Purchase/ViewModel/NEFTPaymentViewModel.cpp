/*
 * Describes the bank transfer form as an ordered table of fields.
 */
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/NEFTPaymentViewModel.h"

namespace plenwick {

TransferForm const& neftPaymentForm()
{
    using enum TransferField::Rule;
    using P = PaymentInfoModel;
    // The last number is the position, from 0, of the field being confirmed: 2 is bankAcNo, 5 is
    // utr. Reordering fields changes both.
    static TransferForm const neft { "RTGS", { { name, &P::bankName }, { name, &P::bankBranch },
        { accountNumber, &P::bankAcNo }, { confirmsAccountNumber, nullptr, 2 }, { ifscCode, &P::ifscCode },
        { referenceNumber, &P::utr }, { confirmsReferenceNumber, nullptr, 5 } } };
    return neft;
}

}
