// TransferOptionPickerType.h - the picker open on the STP, SWP and SIP instalment pages.
#pragma once

namespace plenwick {

enum class TransferOptionPickerType {
    frequency,
    day,
    none,
};

}
