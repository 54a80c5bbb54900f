/*
 * Fills the review's value row, showing either the amount or the units. The filling is a free
 * function on plain values, so it does not depend on the redemption model.
 */
#include "app/Modules/InitiateTransaction/Redemption/View/Cell/RedeemAmountTableViewCell.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "app/Helper/Extension/DoubleText.h"
#include "platform/ui/StackView.h"

namespace plenwick {

RedeemAmountTableViewCell::RedeemAmountTableViewCell() = default;

RedeemAmountTableViewCell::RedeemAmountTableViewCell(ui::Coder const& coder)
    : ui::TableViewCell(coder)
{
}

RedeemAmountTableViewCell::~RedeemAmountTableViewCell() = default;

// Each view may be null and is then skipped. Both labels are written even when hidden, so a reused
// cell keeps no old text.
void showValueRow(ui::StackView* amountView, ui::StackView* unitsView, DarkContentLabel* amountLabel, DarkContentLabel* unitLabel,
    std::optional<double> amount, std::optional<double> units, bool isAmount, bool isAllFreeUnits)
{
    if (amountView)
        amountView->setHidden(!isAmount);
    if (unitsView)
        unitsView->setHidden(isAmount);
    // All free units replace the number, even if `units` holds one.
    if (unitLabel)
        unitLabel->setText(isAllFreeUnits ? "All Free Units" : sentValueText(units) + " Units");
    if (amountLabel)
        amountLabel->setText("₹ " + sentValueText(amount));
}

void RedeemAmountTableViewCell::configureCell(RedeemAmountModel const& model)
{
    showValueRow(amountView, unitsView, amountLabel, unitLabel, model.amount, model.units, model.isAmount, model.isAllFreeUnits);
}

}
