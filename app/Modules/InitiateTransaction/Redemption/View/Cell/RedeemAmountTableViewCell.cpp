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

void RedeemAmountTableViewCell::configureCell(RedeemAmountModel const& model)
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
