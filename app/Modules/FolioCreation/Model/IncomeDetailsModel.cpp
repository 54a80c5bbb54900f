/*
 * Rebuilds the income page's part from a saved applicant object. The occupation, income and tax
 * status arrive as codes; net worth and the income code must be integers.
 */
#include "app/Modules/FolioCreation/Model/IncomeDetailsModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

IncomeDetailsModel IncomeDetailsModel::fromDict(Dict const& dictValues)
{
    IncomeDetailsModel model;
    model.netWorthDate = dict::string(dictValues, "netWorthDate");
    model.netWorth = dict::integer(dictValues, "netWorth");
    model.occupationCode = dict::string(dictValues, "occupation");
    model.annualIncomeCode = dict::integer(dictValues, "grossAnnualIncome");
    model.taxStatusCode = dict::string(dictValues, "taxStatusCode");
    return model;
}

}
