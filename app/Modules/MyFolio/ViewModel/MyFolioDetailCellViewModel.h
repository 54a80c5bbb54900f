// MyFolioDetailCellViewModel.h - what one holding's row shows.
#pragma once

#include "app/Modules/MyFolio/Model/PortfolioListModel.h"

#include <optional>
#include <string>

namespace plenwick {

struct MyFolioDetailCellViewModel {
    std::optional<PortfolioModel> modelObj;

    /// "₹ " and the cost to the nearest hundredth, grouped ("₹ 1,234.57"); a missing amount
    /// counts as 0.
    std::string costValue() const;
    /// The same for the market value.
    std::string marketValue() const;

    bool operator==(MyFolioDetailCellViewModel const&) const = default;
};

/// The totals shown above a list of holdings; replaced whenever a page brings totals.
struct MyFolioConstantDataViewModel {
    MyFolioConstantDataModel myFolioConstantDataModel;
};

/// "₹ " and the amount with exactly two decimals, ungrouped; none counts as 0 ("₹ 0.00").
std::string rupeesWithTwoDecimals(std::optional<double> amount);

}
