/*
 * Supplies the fixed status choices and records a pick in both places that hold it: the mark the
 * rows show and, if there is one, the filter copy handed back.
 */
#include "app/Modules/SystematicCorner/ViewModel/SCFilterViewModel.h"

namespace plenwick {

std::vector<SCFilterSection> SCFilterViewModel::populateSections()
{
    std::vector<SCFilterType> items;
    for (char const* status : { "ALL", "ACTIVE", "CEASED", "CANCELLED", "COMPLETED" })
        items.push_back({ status, status });
    return { SCFilterSection { "Status", std::move(items) } };
}

void SCFilterViewModel::choose(std::string const& value)
{
    statusType = value;
    if (scFilterModel)
        scFilterModel->statusType = value;
}

}
