/*
 * Reads a page of holdings from its dictionary part by part, so that a part which is missing or
 * malformed stays unset without costing the others.
 */
#include "app/Modules/MyFolio/Model/PortfolioListModel.h"

#include "platform/json/Dict.h"

#include <limits>

namespace plenwick {

MyFolioConstantDataModel MyFolioConstantDataModel::fromDict(Dict const& dictValues)
{
    return { dict::number(dictValues, "totalCurrentValue"), dict::number(dictValues, "totalPurchaseValue") };
}

PortfolioListModel PortfolioListModel::fromDict(Dict const& dictValues)
{
    PortfolioListModel model;
    // The range is checked before the cast: with a 32-bit int, a count of 3000000000 leaves
    // totalCount unset instead of becoming some other number.
    if (auto count = dict::integer(dictValues, "count");
        count && *count >= std::numeric_limits<int>::min() && *count <= std::numeric_limits<int>::max())
        model.totalCount = static_cast<int>(*count);
    if (auto const* totals = dict::member(dictValues, "portfolioConstantDataDTO"); totals && totals->is_object())
        model.folioConstantDataModel = MyFolioConstantDataModel::fromDict(*totals);
    if (auto const* holdings = dict::member(dictValues, "portfolioDTOs"); holdings && holdings->is_array()) {
        // The count and the totals are in the model by now, so the early return below gives up
        // only the list.
        std::vector<PortfolioModel> models;
        models.reserve(holdings->size());
        for (auto const& holding : *holdings) {
            if (!holding.is_object())
                return model; // one record that is no object spoils the list
            models.push_back(PortfolioModel::fromDict(holding));
        }
        model.portfolioModels = std::move(models);
    }
    return model;
}

}
