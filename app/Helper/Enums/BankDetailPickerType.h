// BankDetailPickerType.h - the picker open on the bank-details page.
#pragma once

namespace plenwick {

enum class BankDetailPickerType {
    bankName,
    accountType,
    payoutMechanism,
    none,
};

}
