/*
 * Rebuilds one nominee from a saved folio, choosing the address by the nominee's age group.
 */
#include "app/Modules/FolioCreation/Model/NomineeDetailsModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

NomineeDetailsModel NomineeDetailsModel::fromDict(Dict const& dictValues)
{
    NomineeDetailsModel model;
    model.dob = dict::string(dictValues, "dob");
    model.minor = dict::boolean(dictValues, "minor");
    model.nomineeName = dict::string(dictValues, "nomineeName");
    model.nomineeRelation = dict::string(dictValues, "nomineeRelation");
    model.percentage = dict::integer(dictValues, "percentage");
    model.title = dict::string(dictValues, "title");
    model.guardianName = dict::string(dictValues, "guardianName");
    // A save puts a minor's (guardian's) address under "guardianAddress"; reading it from there
    // keeps the next save from wiping it.
    Dict const* address = nullptr;
    if (model.minor == true)
        address = dict::member(dictValues, "guardianAddress");
    // A minor whose "guardianAddress" is missing or not an object falls back to "nomineeAddress";
    // an adult, or a nominee with `minor` unset, comes straight here.
    if (!address || !address->is_object())
        address = dict::member(dictValues, "nomineeAddress");
    // With no usable address an empty object is read, giving an address whose fields are all unset
    // instead of no address.
    model.nomineeAddress = NomineeAddressModel::fromDict(address && address->is_object() ? *address : Dict::object());
    return model;
}

}
