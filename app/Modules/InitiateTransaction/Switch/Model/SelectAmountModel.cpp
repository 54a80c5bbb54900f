#include "app/Modules/InitiateTransaction/Switch/Model/SelectAmountModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

std::optional<SelectAmountModel> SelectAmountModel::fromDict(Dict const& dictValues)
{
    SelectAmountModel model;
    model.amount = dict::number(dictValues, "amount");
    model.units = dict::number(dictValues, "units");
    return model;
}

}
