// NomineePickerType.h - the picker open on the add-nominee page.
#pragma once

namespace plenwick {

enum class NomineePickerType {
    countryName,
    dob,
    relationship,
    none,
};

}
