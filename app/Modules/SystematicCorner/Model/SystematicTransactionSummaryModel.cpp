/*
 * Reads the cancellation summary of one plan, each key on its own, so a missing one empties just
 * its field. It yields a model even for an empty object. The caller must therefore pass the inner
 * "summary" object: given the data around it, the fields would not be found where they are looked
 * for.
 */
#include "app/Modules/SystematicCorner/Model/SystematicTransactionSummaryModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

SystematicTransactionSummaryModel SystematicTransactionSummaryModel::fromDict(Dict const& dictValues)
{
    SystematicTransactionSummaryModel model;
    model.folioNumber = dict::string(dictValues, "folioNumber");
    model.type = dict::string(dictValues, "type");
    model.amount = dict::number(dictValues, "amount");
    model.camsTransactionNumber = dict::string(dictValues, "camsTransactionNumber");
    model.distributor = dict::string(dictValues, "distributor");
    model.mode = dict::string(dictValues, "mode");
    model.sipRegistrationNumber = dict::string(dictValues, "sipRegistrationNumber");
    model.schemeName = dict::string(dictValues, "schemeName");
    model.fromDate = dict::string(dictValues, "fromDate");
    model.toDate = dict::string(dictValues, "toDate");
    model.noOfInstallment = dict::string(dictValues, "noOfInstallment");
    model.frequency = dict::string(dictValues, "frequency");
    return model;
}

}
