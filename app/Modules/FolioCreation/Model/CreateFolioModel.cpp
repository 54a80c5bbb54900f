/*
 * Rebuilds the wizard's state from a saved folio by handing each nested object to the `fromDict`
 * of its page's model. A part that is missing or of the wrong type stays unset, while the rest is
 * still read.
 */
#include "app/Modules/FolioCreation/Model/CreateFolioModel.h"

#include "platform/json/Dict.h"

#include <algorithm>

namespace plenwick {

namespace {

// A list counts only when every element is an object.
template<class Model>
std::optional<std::vector<Model>> objectList(Dict const& value, std::string_view key)
{
    auto const* items = dict::member(value, key);
    if (!items || !items->is_array())
        return std::nullopt;
    // One bad element, say the second of three, drops all three. An empty array passes and gives
    // an empty list, which is not the same as an unset one.
    if (!std::all_of(items->begin(), items->end(), [](Dict const& item) { return item.is_object(); }))
        return std::nullopt;
    std::vector<Model> models;
    for (auto const& item : *items)
        models.push_back(Model::fromDict(item));
    return models;
}

}

CreateFolioModel CreateFolioModel::fromDict(Dict const& dictValues)
{
    CreateFolioModel model;
    model.folioId = dict::string(dictValues, "id");
    model.folioNumber = dict::string(dictValues, "folioNumber");
    model.holdmode = dict::string(dictValues, "holdmode");
    model.brokerCode = dict::string(dictValues, "brokerCode");
    model.newFolioComplete = dict::boolean(dictValues, "newFolioComplete");
    model.saveStep = dict::integer(dictValues, "saveStep");
    if (auto const* bank = dict::member(dictValues, "bankDetails"); bank && bank->is_object())
        model.bankDetailsModel = BankDetailsModel::fromDict(*bank);
    // Income, FATCA and the tax residencies share this one object, so without it all three stay
    // unset.
    if (auto const* applicant = dict::member(dictValues, "soleApplicantDetail"); applicant && applicant->is_object()) {
        model.incomeDetailsModel = IncomeDetailsModel::fromDict(*applicant);
        model.fatcaDetailsModel = FatcaDetailsModel::fromDict(*applicant);
        model.addTaxResidencyModels = objectList<AddTaxResidencyModel>(*applicant, "payOutsideIndiaAddresses");
    }
    model.nomineeDetailsModel = objectList<NomineeDetailsModel>(dictValues, "nominees");
    return model;
}

}
