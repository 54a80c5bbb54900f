/*
 * Builds the profile and folio requests and turns their replies into typed results. Most methods
 * pick an endpoint and a body, hand them to the base data controller and, where the reply's data
 * matters, name a reader that extracts the payload; without a reader the caller gets a plain
 * status reply. Contact changes go through contactChange instead, for the investor and for a
 * single folio alike. The picture upload is the exception to the streams: it reports through a
 * callback, by way of readUploadReply.
 */
#include "app/Modules/Profile/DataController/ProfileDataController.h"

#include "app/Helper/Extension/Encrypt.h"
#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/BaseDataController/ListReader.h"
#include "app/Modules/BaseDataController/RequestBody.h"
#include "platform/json/Dict.h"

#include <algorithm>

namespace plenwick {

// A derived destructor calls the destructor of each base, so even these abstract interfaces need a
// body for theirs; without the three definitions ProfileDataController would not link.
ProfileAPI::~ProfileAPI() = default;
FatcaAPI::~FatcaAPI() = default;
FolioDetail::~FolioDetail() = default;

std::optional<Dict> readSupplementaryKycFlag(Dict const& data)
{
    // The flag is copied out as raw JSON with no check of its type, so the caller has to test what
    // it holds. The copy also outlives the reply it came from.
    if (auto const* flag = dict::member(data, "supplementaryKycFlag"))
        return *flag;
    return std::nullopt;
}

std::optional<std::vector<PayoutMechanismModel>> readPayoutMechanisms(Dict const& data)
{
    auto const* list = dict::member(data, "payoutMechanisms");
    // One item that is not an object rejects the whole list, so the caller does not take a
    // shortened list for the full one. An empty array passes, since all_of holds when there are no
    // items.
    if (!list || !list->is_array()
        || !std::all_of(list->begin(), list->end(), [](Dict const& item) { return item.is_object(); }))
        return std::nullopt;
    return readList<PayoutMechanismModel>(*list);
}

void readUploadReply(std::optional<Dict> const& body, ProfileAPI::ImageResponseBlock const& responseBlock)
{
    auto message = body ? dict::string(*body, "message") : std::nullopt;
    auto status = body ? dict::boolean(*body, "status") : std::nullopt;
    auto logoUrl = body ? dict::string(dict::object(*body, "data"), "logoUrl") : std::nullopt;
    // A true status is not enough: without a text logoUrl the upload counts as failed, and the
    // caller then gets the server's message even if that was worded as a success. Either path
    // calls the block exactly once.
    if (status.value_or(false) && logoUrl) {
        responseBlock(true, logoUrl, message.value_or(""));
        return;
    }
    // An empty message is treated like a missing one here, so both end in the generic text. On
    // success an empty message is passed on as it is.
    auto failure = message.value_or("");
    responseBlock(false, std::nullopt, failure.empty() ? genericFailureMessage : failure);
}

rx::Observable<ProfileReply> ProfileDataController::basicProfile()
{
    return baseDataController().request<ProfileModel>(plainGet(EndPointUrl::basicProfile), readModel<ProfileModel>);
}

// A contact change hands on the reply's data also when the server refused the change.
static rx::Observable<ProfileDataReply> contactChange(BaseDataController const& base, EndPointUrl endPoint,
    Dict parameters)
{
    // The request helper used by the other calls is bypassed, so the verb, address, encoding and
    // headers have to be spelled out.
    return base.dataRequest(RequestMethod::post, base.url(endPoint), parameters, RequestEncoding::JSONEncoding,
        base.headerParams());
}

rx::Observable<ProfileDataReply> ProfileDataController::changeEmail(std::string const& email, std::string const& pan)
{
    // Email and mobile changes send the same two keys, with the new contact under "value"; only
    // the endpoint tells the server which contact is meant.
    return contactChange(baseDataController(), EndPointUrl::changeEmail, Dict { { "value", email }, { "panNumber", pan } });
}

rx::Observable<ProfileDataReply> ProfileDataController::changeMobile(std::string const& phone, std::string const& pan)
{
    return contactChange(baseDataController(), EndPointUrl::changeMobile, Dict { { "value", phone }, { "panNumber", pan } });
}

rx::Observable<StatusReply> ProfileDataController::changePassword(std::string const& oldPassword,
    std::string const& newPassword)
{
    // Encryption runs when the method is called, not when the stream is subscribed, so a second
    // subscription sends the same encrypted texts again.
    auto encryptedOld = encrypt(oldPassword);
    auto encryptedNew = encrypt(newPassword);
    // An empty text in place of a password would be a request the server can only refuse, or
    // worse accept: nothing is sent.
    if (!encryptedOld || !encryptedNew)
        return rx::just(StatusReply { false, genericFailureMessage, std::nullopt });
    return baseDataController().request(jsonPost(EndPointUrl::changePassword,
        Dict { { "oldPassword", *encryptedOld }, { "newPassword", *encryptedNew } }));
}

rx::Observable<StatusReply> ProfileDataController::resetVerifyOtp(std::string const& otp)
{
    // The body carries the code alone; the folio variant, resetFolioVerifyOtp, adds the folio
    // number.
    return baseDataController().request(jsonPost(EndPointUrl::profileResetVerifyOtp, Dict { { "otp", otp } }));
}

rx::Observable<StatusReply> ProfileDataController::resetRegenerateOtp()
{
    return baseDataController().request(plainGet(EndPointUrl::profileResetRegenerateOtp));
}

void ProfileDataController::updateImage(ui::Image const& image, ImageResponseBlock responseBlock)
{
    // The upload's own flag and error are ignored: the body alone decides the outcome, and no body
    // at all ends in the generic failure. The block is moved into the completion, which keeps it
    // alive after this method has returned.
    baseDataController().uploadImageRequest(image, baseDataController().url(EndPointUrl::updateProfileImage),
        [responseBlock = std::move(responseBlock)](bool, std::optional<Dict> const& body,
            std::optional<net::Error> const&) { readUploadReply(body, responseBlock); });
}

rx::Observable<Reply<Dict>> ProfileDataController::deleteFatca(Dict const& parameters)
{
    return baseDataController().request<Dict>(jsonPost(EndPointUrl::deleteFatca, parameters), readObject);
}

rx::Observable<Reply<Dict>> ProfileDataController::folioKyc(std::string const& folioNumber)
{
    // The reader narrows the reply to the one flag, while folioFatca asks for the data object
    // through readObject.
    return baseDataController().request<Dict>(jsonPost(EndPointUrl::folioKyc, Dict { { "folioNo", folioNumber } }),
        readSupplementaryKycFlag);
}

rx::Observable<Reply<Dict>> ProfileDataController::folioFatca(std::string const& folioNumber)
{
    return baseDataController().request<Dict>(jsonPost(EndPointUrl::folioFatca, Dict { { "folioNo", folioNumber } }),
        readObject);
}

rx::Observable<Reply<Dict>> ProfileDataController::changeFolioEmail(std::string const& email, std::string const&,
    std::string const& folioNumber)
{
    // Compared with the investor's own change, the body names the folio and adds "changeFor" in
    // place of "panNumber". The unnamed parameter is the PAN, kept only to match the interface.
    // changeFolioMobile builds the same body for its own endpoint.
    return contactChange(baseDataController(), EndPointUrl::changeFolioEmail,
        Dict { { "value", email }, { "folioNumber", folioNumber }, { "changeFor", "Folio" } });
}

rx::Observable<Reply<Dict>> ProfileDataController::changeFolioMobile(std::string const& phone, std::string const&,
    std::string const& folioNumber)
{
    return contactChange(baseDataController(), EndPointUrl::changeFolioMobile,
        Dict { { "value", phone }, { "folioNumber", folioNumber }, { "changeFor", "Folio" } });
}

rx::Observable<StatusReply> ProfileDataController::resetFolioVerifyOtp(std::string const& otp,
    std::string const& folioNumber)
{
    // The registration flag goes out as the text "false", not as a JSON boolean, in keeping with a
    // body made of texts.
    return baseDataController().request(jsonPost(EndPointUrl::profileFolioResetVerifyOtp,
        Dict { { "otp", otp }, { "folioNumber", folioNumber }, { "isThisForFolioUsedForRegistration", "false" } }));
}

rx::Observable<StatusReply> ProfileDataController::resetFolioRegenerateOtp(std::string const& folioNumber)
{
    return baseDataController().request(
        jsonPost(EndPointUrl::profileFolioResetRegenerateOtp, Dict { { "folioNumber", folioNumber } }));
}

rx::Observable<CompleteFatcaReply> ProfileDataController::completeFatcaDetails(std::string const& folioNumber)
{
    return baseDataController().request<CompleteFatcaModel>(
        jsonPost(EndPointUrl::completeFatcaDetails, Dict { { "folioNo", folioNumber } }), readModel<CompleteFatcaModel>);
}

rx::Observable<StatusReply> ProfileDataController::updateKYC(Dict const& parameters)
{
    // The caller's parameters become the body unchanged, here and in the IFSC and payout updates
    // below. The key names are therefore the caller's duty, and a wrong one is not noticed on this
    // side.
    return baseDataController().request(jsonPost(EndPointUrl::kycUpdate, parameters));
}

rx::Observable<StatusReply> ProfileDataController::updateIFSCCode(Dict const& parameters)
{
    return baseDataController().request(jsonPost(EndPointUrl::ifscUpdate, parameters));
}

rx::Observable<PayoutMechanismReply> ProfileDataController::payoutMechanismList()
{
    // Nothing in this request says which folio is meant; the folio matters only to the update that
    // follows a choice.
    return baseDataController().request<std::vector<PayoutMechanismModel>>(plainGet(EndPointUrl::payoutMechanismCobm),
        readPayoutMechanisms);
}

rx::Observable<StatusReply> ProfileDataController::updatePayoutMechanism(Dict const& parameters)
{
    return baseDataController().request(jsonPost(EndPointUrl::updatePayoutMechanism, parameters));
}

rx::Observable<FolioDetailReply> ProfileDataController::profileFolioDetails(std::string const& folioNumber)
{
    return baseDataController().request<ProfileFolioDetailModel>(
        jsonPost(EndPointUrl::profileFolioDetails, Dict { { "folioNumber", folioNumber } }),
        readModel<ProfileFolioDetailModel>);
}

}
