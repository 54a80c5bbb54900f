/*
 * Turns a server record into a list row with its button flags, and words its amount for display.
 */
#include "app/Modules/SystematicCorner/ViewModel/SCListTableCellViewModel.h"

#include "app/Helper/Extension/RoundTo.h"
#include "app/Helper/Extension/WithSeparator.h"

#include <algorithm>

namespace plenwick {

SCListTableCellViewModel SCListTableCellViewModel::make(SCModel model)
{
    SCListTableCellViewModel row;
    // Read before the record is moved into the row. {"Cancel"} sets only cancelAction, {"Cancel",
    // "Edit"} sets both flags, and an empty list sets neither.
    if (model.actions) {
        auto const& actions = *model.actions;
        row.cancelAction = std::find(actions.begin(), actions.end(), "Cancel") != actions.end();
        row.topUpAction = std::any_of(actions.begin(), actions.end(), [](std::string const& action) { return action != "Cancel"; });
    }
    row.modelObj = std::move(model);
    return row;
}

std::string SCListTableCellViewModel::amount() const
{
    double value = modelObj && modelObj->amount ? *modelObj->amount : 0;
    return "₹ " + withSeparator(roundTo(value, 2));
}

}
