/*
 * Rebuilds a nominee's or guardian's address from a saved object, under the keys that
 * `nomineeDict` writes. "country" holds the code, so it fills `countryCode` and `country` stays
 * unset.
 */
#include "app/Modules/FolioCreation/Model/NomineeAddressModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

NomineeAddressModel NomineeAddressModel::fromDict(Dict const& dictValues)
{
    auto text = [&dictValues](char const* key) { return dict::string(dictValues, key); };
    NomineeAddressModel model;
    model.addressLine1 = text("addressLine1");
    model.addressLine2 = text("addressLine2");
    model.addressLine3 = text("addressLine3");
    model.city = text("city");
    model.countryCode = text("country");
    model.pinCode = text("pinCode");
    model.state = text("state");
    return model;
}

}
