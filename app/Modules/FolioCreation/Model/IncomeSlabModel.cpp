/*
 * Turns one object of the income slab list into a record; a code sent as text leaves `incomeCode`
 * unset.
 */
#include "app/Modules/FolioCreation/Model/IncomeSlabModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

IncomeSlabModel IncomeSlabModel::fromDict(Dict const& dictValues)
{
    IncomeSlabModel model;
    model.incomeCode = dict::integer(dictValues, "incomeCode");
    model.incomeDescription = dict::string(dictValues, "incomeDescription");
    return model;
}

}
