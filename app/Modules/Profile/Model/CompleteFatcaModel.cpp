/*
 * Copies a folio's saved KYC values from the reply's JSON into a record, leaving a field empty
 * when its key gives no text.
 */
#include "app/Modules/Profile/Model/CompleteFatcaModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

CompleteFatcaModel CompleteFatcaModel::fromDict(Dict const& dictValues)
{
    CompleteFatcaModel model;
    model.politicalStatus = dict::string(dictValues, "politicalStatus");
    model.annualIncomeSlab = dict::string(dictValues, "annualIncomeSlab");
    model.netWorth = dict::string(dictValues, "netWorth");
    model.netWorthDate = dict::string(dictValues, "netWorthDate");
    // The key and the field differ on purpose of content: the reply's value is a code, so the
    // occupation field is left unset here.
    model.occupationCode = dict::string(dictValues, "occupation");
    return model;
}

}
