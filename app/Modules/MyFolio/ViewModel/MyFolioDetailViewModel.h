// MyFolioDetailViewModel.h - the holdings of one folio.
#pragma once

#include "app/Modules/MyFolio/ViewModel/HoldingsViewModel.h"

namespace plenwick {

class MyFolioDetailViewModel final : public HoldingsViewModel {
public:
    /// Set by the opener before the view loads; sent as "" when none.
    std::optional<std::string> selectedFolioNumber;

protected:
    std::optional<std::string> requestedFolio() const override { return selectedFolioNumber.value_or(""); }
};

}
