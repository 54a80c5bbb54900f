/*
 * Builds the common headers and URL pieces from the stored tokens and the main bundle's settings,
 * caching nothing between calls.
 */
#include "app/Modules/BaseDataController/DataControllerProtocol.h"

#include "app/Helper/ZORVUserDefault.h"
#include "platform/store/Bundle.h"

namespace plenwick {

namespace {

std::string setting(char const* key)
{
    return store::Bundle::main().string(key).value_or("");
}

}

HTTPHeaders DataControllerProtocol::headerParams() const
{
    // OAuthHandler compares this exact "Authorization" text with the one a rejected request
    // carried to tell an older token from the current one, so its format must stay the same for
    // both.
    return {
        { "Authorization", ZORVUserDefault::getTokenType() + " " + ZORVUserDefault::getAccessToken() },
        { "app-type", "M" },
        { "appVersion", setting("CFBundleShortVersionString") },
    };
}

std::string DataControllerProtocol::internetProtocol() const { return setting("Protocol") + "://"; }

std::string DataControllerProtocol::hostURI() const { return setting("HostURI"); }

std::string DataControllerProtocol::baseEndPoint() const { return setting("BaseEndPoint"); }

std::string DataControllerProtocol::loginEndPoint() const { return setting("LoginEndPoint"); }

std::string DataControllerProtocol::apiVersion() const { return setting("Api_version"); }

std::string DataControllerProtocol::paymentHomePath() const { return setting("HomePath"); }

}
