#include "app/Modules/InitiateTransaction/Switch/Model/SwitchModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

std::optional<SwitchModel> SwitchModel::fromDict(Dict const& dictValues)
{
    SwitchModel model;
    model.distributorModel = DistributorModel::fromDict(dictValues);
    model.sourceSchemeModel = SourceSchemeModel::fromDict(dictValues);
    model.targetSchemeModel = TargetSchemeModel::fromDict(dictValues);
    model.selectAmountModel = SelectAmountModel::fromDict(dictValues);
    model.transactionId = dict::string(dictValues, "transactionId");
    return model;
}

}
