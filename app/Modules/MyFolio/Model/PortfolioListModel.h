// PortfolioListModel.h - one page of holdings with the investor's totals.
#pragma once

#include "app/Modules/MyFolio/Model/PortfolioModel.h"
#include "platform/json/DictFwd.h"

#include <optional>
#include <vector>

namespace plenwick {

/// The totals over all the holdings asked for, in rupees.
struct MyFolioConstantDataModel {
    std::optional<double> totalCurrentValue;
    std::optional<double> totalPurchaseValue;

    static MyFolioConstantDataModel fromDict(Dict const& dictValues);

    bool operator==(MyFolioConstantDataModel const&) const = default;
};

struct PortfolioListModel {
    /// "count": the holdings on all pages together; a whole number only.
    std::optional<int> totalCount;
    /// "portfolioDTOs": present (maybe empty) only when it is an array of objects.
    std::optional<std::vector<PortfolioModel>> portfolioModels;
    /// "portfolioConstantDataDTO", when it is an object.
    std::optional<MyFolioConstantDataModel> folioConstantDataModel;

    static PortfolioListModel fromDict(Dict const& dictValues);

    bool operator==(PortfolioListModel const&) const = default;
};

}
