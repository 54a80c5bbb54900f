/*
 * Fetches the reference lists for creating a folio and uploads the image of a cheque leaf. The
 * plain list methods name an endpoint, an HTTP method and a key, and share `list` for the encoding
 * and readFolioList for the parsing. Account types build their own request, as their code travels
 * in the path. The upload builds its own address too, and its raw outcome goes through
 * readChequeLeafUpload. An empty tax status code or folio id is answered with a local failure and
 * no request.
 */
#include "app/Modules/FolioCreation/DataController/CreateFolioDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "platform/json/Dict.h"
#include "platform/net/URLEncoding.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace plenwick {

CreateFolioAPI::~CreateFolioAPI() = default;

namespace {

// The records under `key`: none unless it is an array of objects only.
template<class Model>
std::optional<std::vector<Model>> readFolioList(Dict const& data, char const* key)
{
    auto const* items = dict::member(data, key);
    // A missing key means no list at all, which is kept apart from an empty one.
    if (!items || !items->is_array())
        return std::nullopt;
    // One bad element rejects the whole array: [{}, 3] gives no list rather than a shorter one
    // that hides the loss. An empty array passes, since all_of holds for no elements.
    if (!std::all_of(items->begin(), items->end(), [](Dict const& item) { return item.is_object(); }))
        return std::nullopt;
    return readList<Model>(*items);
}

template<class Model>
rx::Observable<Reply<std::vector<Model>>> list(BaseDataController const& base, EndPointUrl endPoint,
    RequestMethod method, Dict const& parameters, char const* key)
{
    // GETs carry their parameters in the query string, POSTs in the JSON body.
    auto encoding = method == RequestMethod::get ? RequestEncoding::URLEncoding : RequestEncoding::JSONEncoding;
    // The parser keeps `key` as a bare pointer and reads it when the reply arrives, so callers
    // must pass text that lives that long, such as a string literal.
    return base.request<std::vector<Model>>(
        { .endPoint = endPoint, .method = method, .parameters = parameters, .encoding = encoding },
        [key](Dict const& data) { return readFolioList<Model>(data, key); });
}

std::string failureMessage()
{
    return store::localizedString(genericFailureMessage);
}

}

rx::Observable<TaxStatusListReply> CreateFolioDataController::taxStatusList(Dict const& parameters)
{
    // The compiler does not check the key against the model. A misspelt one shows up as a reply
    // without a payload.
    return list<TaxStatusModel>(baseDataController(), EndPointUrl::taxStatus, RequestMethod::post, parameters, "taxStatus");
}

rx::Observable<OccupationListReply> CreateFolioDataController::occupationList(Dict const& parameters)
{
    return list<OccupationModel>(baseDataController(), EndPointUrl::folioOccupation, RequestMethod::get, parameters,
        "investorOccupations");
}

rx::Observable<IncomeSlabListReply> CreateFolioDataController::annualIncomeList(Dict const& parameters)
{
    return list<IncomeSlabModel>(baseDataController(), EndPointUrl::folioIncomeSlab, RequestMethod::get, parameters,
        "incomeSlabList");
}

rx::Observable<CountryListReply> CreateFolioDataController::countryList(Dict const& parameters)
{
    return list<CountryModel>(baseDataController(), EndPointUrl::countryList, RequestMethod::get, parameters, "countries");
}

rx::Observable<AddressTypeListReply> CreateFolioDataController::addressTypeList(Dict const& parameters)
{
    return list<AddressTypeModel>(baseDataController(), EndPointUrl::addressType, RequestMethod::post, parameters,
        "addressTypeResponses");
}

rx::Observable<TaxIdTypeListReply> CreateFolioDataController::taxIdTypeList(Dict const& parameters)
{
    return list<TaxIdTypeModel>(baseDataController(), EndPointUrl::taxIdType, RequestMethod::post, parameters,
        "taxIdTypeResponses");
}

rx::Observable<BankNameListReply> CreateFolioDataController::bankNameList(Dict const& parameters)
{
    return list<BankNameModel>(baseDataController(), EndPointUrl::bankList, RequestMethod::get, parameters, "bankList");
}

rx::Observable<PayoutMechanismListReply> CreateFolioDataController::payoutMechanismList(Dict const& parameters)
{
    return list<PayoutMechanismModel>(baseDataController(), EndPointUrl::payoutMechanism, RequestMethod::get, parameters,
        "payoutMechanisms");
}

rx::Observable<AccountTypeListReply> CreateFolioDataController::accountTypeListWithTaxStatus(
    std::string const& taxStatusCode)
{
    // The code is the path's last segment: without one the request would ask for the bare list.
    if (taxStatusCode.empty())
        return rx::just(AccountTypeListReply { false, failureMessage(), std::nullopt });
    // `list` has no way to pass path segments, so the request is written out here, with no
    // parameters set.
    return baseDataController().request<std::vector<AccountTypeModel>>(
        { .endPoint = EndPointUrl::accountType,
            .method = RequestMethod::get,
            .encoding = RequestEncoding::URLEncoding,
            .pathSegments = { taxStatusCode } },
        [](Dict const& data) { return readFolioList<AccountTypeModel>(data, "bankAccountTypes"); });
}

std::string CreateFolioDataController::chequeLeafUploadUrl(std::string const& folioId) const
{
    auto url = internetProtocol() + hostURI() + baseEndPoint() + apiVersion();
    url += "/folio/";
    // Encoding keeps the id within one segment: "A/12" becomes "A%2F12" and cannot add a level to
    // the path.
    url += net::percentEncodePathSegment(folioId);
    url += endPointPath(EndPointUrl::chequeLeafForFolio);
    return url;
}

void CreateFolioDataController::uploadChequeLeafForFolio(ui::Image const& image, std::string const& folioNumber,
    UploadResponseBlock responseBlock)
{
    if (folioNumber.empty()) {
        // Here the block runs before this method returns; otherwise it runs when the upload ends.
        // Callers must cope with both orders.
        responseBlock(ChequeLeafUploadReply { false, failureMessage(), std::nullopt });
        return;
    }
    // The network error is not passed on: the caller gets the message from the body or the generic
    // one.
    baseDataController().uploadImageRequest(image, chequeLeafUploadUrl(folioNumber),
        [responseBlock = std::move(responseBlock)](bool success, std::optional<Dict> const& body,
            std::optional<net::Error> const&) { responseBlock(readChequeLeafUpload(success, body)); });
}

// Traced: a status of true with the message "Saved" but no "fileUrl" ends as a failure that still
// says "Saved". With a text "fileUrl" it is a success carrying that text as payload.
ChequeLeafUploadReply readChequeLeafUpload(bool uploaded, std::optional<Dict> const& body)
{
    // Read before the outcome is known, as success and failure both report it.
    auto message = body ? dict::string(*body, "message").value_or("") : std::string();
    // The comparison is with an optional, so a missing "status" counts the same as false.
    if (uploaded && body && dict::boolean(*body, "status") == true) {
        auto fileUrl = dict::string(dict::object(*body, "data"), "fileUrl");
        if (fileUrl)
            return { true, message, fileUrl };
    }
    // The generic text stands in on failure alone; a success may carry an empty message.
    if (message.empty())
        message = failureMessage();
    return { false, message, std::nullopt };
}

}
