/*
 * Reads the transfer terms from a flat dictionary, the amount as a number, the installment count
 * as an integer and the rest as text, so dates are neither parsed nor checked here.
 */
#include "app/Modules/InitiateTransaction/STP/Model/STPTransferOptionModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

STPTransferOptionModel STPTransferOptionModel::fromDict(Dict const& dictValues)
{
    STPTransferOptionModel model;
    model.amount = dict::number(dictValues, "amount");
    model.startDate = dict::string(dictValues, "startDate");
    model.endDate = dict::string(dictValues, "endDate");
    model.frequency = dict::string(dictValues, "frequency");
    model.stpDay = dict::string(dictValues, "stpDay");
    model.stpType = dict::string(dictValues, "stpType");
    model.noOfInstallments = dict::integer(dictValues, "noOfInstallments");
    return model;
}

}
