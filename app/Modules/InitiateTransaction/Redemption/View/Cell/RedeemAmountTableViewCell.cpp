#include "app/Modules/InitiateTransaction/Redemption/View/Cell/RedeemAmountTableViewCell.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "platform/ui/StackView.h"

#include <cmath>
#include <cstdio>

namespace plenwick {

RedeemAmountTableViewCell::RedeemAmountTableViewCell() = default;

RedeemAmountTableViewCell::RedeemAmountTableViewCell(ui::Coder const& coder)
    : ui::TableViewCell(coder)
{
}

RedeemAmountTableViewCell::~RedeemAmountTableViewCell() = default;

std::string wholePartText(std::optional<double> value)
{
    if (!value || !std::isfinite(*value))
        return "0";
    double whole = std::trunc(*value);
    if (whole == 0)
        return "0"; // not "-0"
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", whole);
    return text;
}

void showValueRow(ui::StackView* amountView, ui::StackView* unitsView, DarkContentLabel* amountLabel, DarkContentLabel* unitLabel,
    std::optional<double> amount, std::optional<double> units, bool isAmount, bool isAllFreeUnits)
{
    if (amountView)
        amountView->setHidden(!isAmount);
    if (unitsView)
        unitsView->setHidden(isAmount);
    if (unitLabel)
        unitLabel->setText(isAllFreeUnits ? "All Free Units" : wholePartText(units) + " Units");
    if (amountLabel)
        amountLabel->setText("₹ " + wholePartText(amount));
}

void RedeemAmountTableViewCell::configureCell(RedeemAmountModel const& model)
{
    showValueRow(amountView, unitsView, amountLabel, unitLabel, model.amount, model.units, model.isAmount, model.isAllFreeUnits);
}

}
