// ReviewValueTableViewCell.h - the value row of the redemption and switch reviews: an amount
// or a number of units.
#pragma once

#include "app/Modules/InitiateTransaction/CustomCell/ReviewRowsTableViewCell.h"
#include "platform/ui/Outlet.h"

#include <optional>

namespace plenwick {

/// Shows the amount line for a value by amount, the units line otherwise ("All Free Units" for
/// all free units); both show the value as the request sends it (`sentValueText`).
class ReviewValueTableViewCell : public ReviewRowsTableViewCell {
public:
    using ReviewRowsTableViewCell::ReviewRowsTableViewCell;

    ui::Outlet<ui::StackView> unitsView { this, "unitsView" };
    ui::Outlet<ui::StackView> amountView { this, "amountView" };
    ui::Outlet<DarkContentLabel> unitLabel { this, "unitLabel" };
    ui::Outlet<DarkContentLabel> amountLabel { this, "amountLabel" };

    /// A model with `amount`, `units`, `isAmount` and `isAllFreeUnits`.
    template<class ValueModel>
    void configureCell(ValueModel const& model)
    {
        showValue(model.amount, model.units, model.isAmount, model.isAllFreeUnits);
    }

private:
    void showValue(std::optional<double> amount, std::optional<double> units, bool isAmount, bool isAllFreeUnits);
};

}
