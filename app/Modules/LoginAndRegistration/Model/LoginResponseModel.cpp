/*
 * Builds the sign-in model from independent text lookups, so a reply with just a "message" still
 * delivers that message.
 */
#include "app/Modules/LoginAndRegistration/Model/LoginResponseModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

LoginResponseModel LoginResponseModel::fromDict(Dict const& dictValues)
{
    LoginResponseModel model;
    model.message = dict::string(dictValues, "message");
    model.secretLink = dict::string(dictValues, "secretLink");
    model.userId = dict::string(dictValues, "userName");
    return model;
}

}
