// AddTaxResidencyPickerType.h - the picker open on the add-tax-residency page.
#pragma once

namespace plenwick {

enum class AddTaxResidencyPickerType {
    country,
    taxIdType,
    none,
};

}
