// PaymentType.h - which payment screen a payment mode opens.
#pragma once

namespace plenwick {

/// Kept apart from `PaymentModeEnum`, the wire codes: this one chooses screens. `imps` has no
/// screen; `none` is the mode list's heading.
enum class PaymentType { debit, neft, zorvFundTransfer, otm, imps, netbanking, none };

}
