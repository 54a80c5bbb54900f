#include "app/Modules/InitiateTransaction/Switch/View/Cell/ReviewAmountTableViewCell.h"

#include "app/Modules/InitiateTransaction/Redemption/View/Cell/RedeemAmountTableViewCell.h"

namespace plenwick {

ReviewAmountTableViewCell::ReviewAmountTableViewCell() = default;

ReviewAmountTableViewCell::ReviewAmountTableViewCell(ui::Coder const& coder)
    : ui::TableViewCell(coder)
{
}

ReviewAmountTableViewCell::~ReviewAmountTableViewCell() = default;

void ReviewAmountTableViewCell::configureCell(SelectAmountModel const& model)
{
    showValueRow(amountView, unitsView, amountLabel, unitLabel, model.amount, model.units, model.isAmount, model.isAllFreeUnits);
}

}
