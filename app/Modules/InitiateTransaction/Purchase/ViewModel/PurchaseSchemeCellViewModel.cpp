/*
 * Reads a purchase scheme for its review row: the dividend test is case-sensitive, and the amount
 * is formatted as text.
 */
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PurchaseSchemeCellViewModel.h"

#include "app/Helper/Extension/DoubleText.h"

namespace plenwick {

bool PurchaseSchemeCellViewModel::isDividend() const
{
    return schemeModel.investmentOption == "DIVIDEND";
}

std::string PurchaseSchemeCellViewModel::amount() const
{
    return reviewAmountText(schemeModel.amount);
}

}
