/*
 * Reads one account type from a JSON object, leaving it to the caller to handle a missing field.
 */
#include "app/Modules/FolioCreation/Model/AccountTypeModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

AccountTypeModel AccountTypeModel::fromDict(Dict const& dictValues)
{
    AccountTypeModel model;
    model.accountType = dict::string(dictValues, "accountType");
    model.accountTypeCode = dict::string(dictValues, "accountTypeCode");
    return model;
}

}
