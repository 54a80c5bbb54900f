// PickerType.h - the picker open on the income-details and KYC-update forms.
#pragma once

namespace plenwick {

enum class PickerType {
    taxStatus,
    occupation,
    grossAnnualIncome,
    dateOfBirth,
    none,
};

}
