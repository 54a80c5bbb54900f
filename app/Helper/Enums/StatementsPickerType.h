// StatementsPickerType.h - the picker open on the statement request and unclaimed-amount screens.
#pragma once

namespace plenwick {

enum class StatementsPickerType {
    schemeNames,
    activeFolios,
    none,
    date,
};

}
