/*
 * Rebuilds a request by handing the same flat dictionary to each part's reader, which picks out
 * its own keys.
 */
#include "app/Modules/InitiateTransaction/SWP/Model/SWPRequestModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

std::optional<SWPRequestModel> SWPRequestModel::fromDict(Dict const& dictValues)
{
    SWPRequestModel model;
    model.sourceSchemeModel = SourceSchemeModel::fromDict(dictValues);
    model.transferOptionModel = SWPTransferOptionModel::fromDict(dictValues);
    model.bankModel = BankModel::fromDict(dictValues);
    model.transactionId = dict::string(dictValues, "id");
    // isFromFavorite and approvalKey keep their defaults, as neither is read from the record.
    return model;
}

}
