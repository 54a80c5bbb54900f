/*
 * Builds one transaction summary from a decoded JSON object, reading each key on its own so that
 * one bad value empties only its own field.
 */
#include "app/Modules/Transactions/Model/TransactionSummaryModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

TransactionSummaryModel TransactionSummaryModel::fromDict(Dict const& dictValues)
{
    auto text = [&dictValues](char const* key) { return dict::string(dictValues, key); };
    // The values fill the struct by position, so this order must match the field declarations.
    // Most neighbours are both optional strings, and swapping two would still compile.
    return { text("type"), text("userTransactionNumber"), text("schemeName"), text("folioNumber"), dict::number(dictValues, "units"),
        dict::number(dictValues, "amount"), text("status"), text("transactionDate"), text("valueDate"), text("remarks"), text("option"),
        text("action"), text("dividendReinvestOption") };
}

}
