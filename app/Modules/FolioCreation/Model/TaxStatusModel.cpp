/*
 * Turns one object of the tax status list into a record; empty texts are substituted later, in
 * `TaxStatusViewModel::from`.
 */
#include "app/Modules/FolioCreation/Model/TaxStatusModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

TaxStatusModel TaxStatusModel::fromDict(Dict const& dictValues)
{
    TaxStatusModel model;
    model.taxStatusCode = dict::string(dictValues, "taxStatusCode");
    model.taxStatusDescription = dict::string(dictValues, "taxStatusDescription");
    return model;
}

}
