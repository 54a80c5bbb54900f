/*
 * Reads one page of plans, taking the count and the list separately, so a bad list does not lose
 * the count.
 */
#include "app/Modules/SystematicCorner/Model/SCListModel.h"

#include "platform/json/Dict.h"

#include <limits>

namespace plenwick {

SCListModel SCListModel::fromDict(Dict const& dictValues)
{
    SCListModel model;
    // The range is checked before narrowing: with a 32-bit int, a count of 3000000000 leaves
    // totalCount empty instead of wrapping.
    if (auto count = dict::integer(dictValues, "count");
        count && *count >= std::numeric_limits<int>::min() && *count <= std::numeric_limits<int>::max())
        model.totalCount = static_cast<int>(*count);
    if (auto const* plans = dict::member(dictValues, "schemeOverviewDTOs"); plans && plans->is_array()) {
        std::vector<SCModel> models;
        models.reserve(plans->size());
        for (auto const& plan : *plans) {
            if (!plan.is_object())
                return model; // one record that is no object spoils the list
            models.push_back(SCModel::fromDict(plan));
        }
        // Assigned after the last record is read, so a half-read list is not returned.
        model.scListModelArray = std::move(models);
    }
    return model;
}

}
