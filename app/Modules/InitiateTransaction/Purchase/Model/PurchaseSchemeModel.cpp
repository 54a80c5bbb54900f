/*
 * Reads a purchase's scheme part from a record, with the flex-index keys replacing the plain ones
 * where present.
 */
#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseSchemeModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

PurchaseSchemeModel PurchaseSchemeModel::fromDict(Dict const& dictValues)
{
    PurchaseSchemeModel model;
    // A flex-index record keeps its target scheme and amount under other names.
    model.schemeCode = dict::string(dictValues, "schemeCode");
    if (auto target = dict::string(dictValues, "targetScheme"))
        model.schemeCode = target;
    model.dividendOption = dict::string(dictValues, "dividendOption");
    model.investmentOption = dict::string(dictValues, "investmentOption");
    model.amount = dict::number(dictValues, "amount");
    // An "amount" of 500 with an "amountForRegistration" of 2000 gives 2000; without the second
    // key it stays 500.
    if (auto registration = dict::number(dictValues, "amountForRegistration"))
        model.amount = registration;
    // `schemeName` and `schemeType` are not read, so they are absent here.
    return model;
}

}
