/*
 * Builds a whole plan from one flat dictionary by handing that same dictionary to the reader of
 * each part.
 */
#include "app/Modules/InitiateTransaction/FlexIndex/Model/FlexIndexRequestModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

std::optional<FlexIndexRequestModel> FlexIndexRequestModel::fromDict(Dict const& dictValues)
{
    FlexIndexRequestModel model;
    model.distributorModel = DistributorModel::fromDict(dictValues);
    model.sourceSchemeModel = SourceSchemeModel::fromDict(dictValues);
    model.purchaseSchemeModel = PurchaseSchemeModel::fromDict(dictValues);
    model.flexIndexInvestmentModel = FlexIndexInvestmentModel::fromDict(dictValues);
    // `approvalKey`, `saveKey` and `isFromFavorite` are not read, so a rebuilt plan starts without
    // them.
    model.transactionId = dict::string(dictValues, "id");
    return model;
}

}
