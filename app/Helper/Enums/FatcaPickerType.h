// FatcaPickerType.h - the picker open on the FATCA details page.
#pragma once

namespace plenwick {

enum class FatcaPickerType {
    country,
    addressType,
    none,
};

}
