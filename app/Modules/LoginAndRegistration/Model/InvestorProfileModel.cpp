/*
 * Fills the profile from the reply's data, one typed lookup for each field, none of which can stop
 * the others.
 */
#include "app/Modules/LoginAndRegistration/Model/InvestorProfileModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

std::optional<InvestorProfileModel> InvestorProfileModel::fromDict(Dict const& dictValues)
{
    InvestorProfileModel model;
    model.firstName = dict::string(dictValues, "firstName");
    model.lastName = dict::string(dictValues, "lastName");
    model.middleName = dict::string(dictValues, "middleName");
    model.panNumber = dict::string(dictValues, "panNumber");
    model.userName = dict::string(dictValues, "userName");
    model.firstTimeLogin = dict::boolean(dictValues, "firstTimeLogin");
    model.investorType = dict::string(dictValues, "investorType");
    model.folioCreationEnabled = dict::boolean(dictValues, "folioCreationEnabled");
    model.handshakeToken = dict::string(dictValues, "handshakeToken");
    // The optional returned here is never empty: even an empty dictionary gives a model, with nine
    // empty fields. Callers learn what arrived from the fields.
    return model;
}

}
