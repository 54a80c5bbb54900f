#include "app/Modules/InitiateTransaction/CustomCell/ReviewValueTableViewCell.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "app/Helper/Extension/DoubleText.h"
#include "platform/ui/StackView.h"

namespace plenwick {

void ReviewValueTableViewCell::showValue(std::optional<double> amount, std::optional<double> units, bool isAmount,
    bool isAllFreeUnits)
{
    if (amountView)
        amountView->setHidden(!isAmount);
    if (unitsView)
        unitsView->setHidden(isAmount);
    if (unitLabel)
        unitLabel->setText(isAllFreeUnits ? "All Free Units" : sentValueText(units) + " Units");
    if (amountLabel)
        amountLabel->setText("₹ " + sentValueText(amount));
}

}
