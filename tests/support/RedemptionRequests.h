// RedemptionRequests.h - a redemption of the demo investor's equity scheme, as a review sends it.
#pragma once

#include "app/Modules/InitiateTransaction/Redemption/Model/RedeemModel.h"

namespace test {

/// `amount` of the demo folio's EQ01G, paid out to its first bank.
inline plenwick::RedeemModel demoRedemption(double amount)
{
    plenwick::RedeemModel model;
    model.sourceSchemeModel = plenwick::SourceSchemeModel { .folioNumber = "1029384756", .schemeCode = "EQ01G" };
    model.selectAmountModel = plenwick::RedeemAmountModel { .amount = amount, .units = std::nullopt, .isAmount = true };
    plenwick::BankModel bank;
    bank.payoutId = "P1";
    model.bankModel = bank;
    return model;
}

}
