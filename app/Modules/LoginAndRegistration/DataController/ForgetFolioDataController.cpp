/*
 * Builds the three forgot-folio POSTs and hands them to the request pipeline. The "requestId" read
 * from forgetFolio's reply is what the verify and regenerate calls send back under the same key,
 * so forgetFolio comes first and the caller carries the ID between them.
 */
#include "app/Modules/LoginAndRegistration/DataController/ForgetFolioDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/BaseDataController/RequestBody.h"
#include "platform/json/Dict.h"

namespace plenwick {

ForgetFolioAPI::~ForgetFolioAPI() = default;

rx::Observable<ForgetFolioReply> ForgetFolioDataController::forgetFolio(std::string const&,
    std::string const& emailId, std::string const&)
{
    // The reader picks the std::string payload out of the reply's data; the two calls below pass
    // no reader, as their callers get only a StatusReply.
    return baseDataController().request<std::string>(
        jsonPost(EndPointUrl::forgetFolio, { { "emailAddressAtFolioLevel", emailId } }),
        [](Dict const& data) { return dict::string(data, "requestId"); });
}

rx::Observable<StatusReply> ForgetFolioDataController::forgetFolioVerifyOtp(std::string const& idStr,
    std::string const& otp)
{
    return baseDataController().request(
        jsonPost(EndPointUrl::forgetFolioVerifyOtp, { { "otpNumber", otp }, { "requestId", idStr } }));
}

rx::Observable<StatusReply> ForgetFolioDataController::forgetFolioRegenerateOtp(std::string const& idStr)
{
    return baseDataController().request(jsonPost(EndPointUrl::forgetFolioRegenerateOtp, { { "requestId", idStr } }));
}

}
