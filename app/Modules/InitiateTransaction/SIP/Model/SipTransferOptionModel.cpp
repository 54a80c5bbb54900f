/*
 * Maps the flat instalment keys to fields, keeping dates as unparsed text.
 */
#include "app/Modules/InitiateTransaction/SIP/Model/SipTransferOptionModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

SipTransferOptionModel SipTransferOptionModel::fromDict(Dict const& dictValues)
{
    SipTransferOptionModel model;
    model.amount = dict::number(dictValues, "installmentAmount");
    model.endDate = dict::string(dictValues, "toDate");
    model.startDate = dict::string(dictValues, "sipDate");
    model.frequency = dict::string(dictValues, "frequency");
    model.day = dict::string(dictValues, "sipDay");
    // Set even when no top-up key is there, which is why SipRequestModel::fromDict can reset it
    // without a check.
    model.sipTopUpModel = SIPTopUpModel::fromDict(dictValues);
    return model;
}

}
