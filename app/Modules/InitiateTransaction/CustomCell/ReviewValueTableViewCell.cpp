/*
 * Shows either the amount or the units line, by isAmount, and writes both texts each time.
 */
#include "app/Modules/InitiateTransaction/CustomCell/ReviewValueTableViewCell.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "app/Helper/Extension/DoubleText.h"
#include "platform/ui/StackView.h"

namespace plenwick {

void ReviewValueTableViewCell::showValue(std::optional<double> amount, std::optional<double> units, bool isAmount,
    bool isAllFreeUnits)
{
    amountView->setHidden(!isAmount);
    unitsView->setHidden(isAmount);
    // With all free units the fixed text replaces the number, and `units` is not read.
    unitLabel->setText(isAllFreeUnits ? "All Free Units" : sentValueText(units) + " Units");
    amountLabel->setText("₹ " + sentValueText(amount));
}

}
