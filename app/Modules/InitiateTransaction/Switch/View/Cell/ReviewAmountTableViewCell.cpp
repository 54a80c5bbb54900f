#include "app/Modules/InitiateTransaction/Switch/View/Cell/ReviewAmountTableViewCell.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "app/Modules/InitiateTransaction/Redemption/View/Cell/RedeemAmountTableViewCell.h"
#include "platform/ui/StackView.h"

namespace plenwick {

ReviewAmountTableViewCell::ReviewAmountTableViewCell() = default;

ReviewAmountTableViewCell::ReviewAmountTableViewCell(ui::Coder const& coder)
    : ui::TableViewCell(coder)
{
}

ReviewAmountTableViewCell::~ReviewAmountTableViewCell() = default;

void ReviewAmountTableViewCell::configureCell(SelectAmountModel const& model)
{
    if (amountView)
        amountView->setHidden(!model.isAmount);
    if (unitsView)
        unitsView->setHidden(model.isAmount);
    if (unitLabel)
        unitLabel->setText(model.isAllFreeUnits ? "All Free Units" : wholePartText(model.units) + " Units");
    if (amountLabel)
        amountLabel->setText("₹ " + wholePartText(model.amount));
}

}
