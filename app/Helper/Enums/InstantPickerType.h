// InstantPickerType.h - the picker open on the change-of-dividend and instant-redemption source pages.
#pragma once

namespace plenwick {

enum class InstantPickerType {
    folio,
    scheme,
};

}
