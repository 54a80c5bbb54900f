/*
 * Turns one object of the payout mechanism list into a record; `micrMandatory` stays unset, not
 * false, when its key is missing.
 */
#include "app/Modules/FolioCreation/Model/PayoutMechanismModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

PayoutMechanismModel PayoutMechanismModel::fromDict(Dict const& dictValues)
{
    PayoutMechanismModel model;
    model.payoutCode = dict::string(dictValues, "payoutCode");
    model.payoutDescription = dict::string(dictValues, "payoutDescription");
    model.micrMandatory = dict::boolean(dictValues, "micrMandatory");
    return model;
}

}
