// PortfoliosListViewModel.h - the holdings across all folios.
#pragma once

#include "app/Modules/MyFolio/ViewModel/HoldingsViewModel.h"

namespace plenwick {

/// Asks with no "folioNumber" key, so the server answers for every folio.
class PortfoliosListViewModel final : public HoldingsViewModel {
protected:
    std::optional<std::string> requestedFolio() const override { return std::nullopt; }
};

}
