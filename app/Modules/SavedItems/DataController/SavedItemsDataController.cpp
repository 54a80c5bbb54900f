/*
 * Sends the saved-items requests through the shared pipeline and turns each answer into a typed
 * reply. The two list calls pass the caller's parameters on, while the deletes and the folio fetch
 * put the id in the path. Those three check the id first and answer an empty one locally with
 * noIdentifier. No state is kept between calls.
 */
#include "app/Modules/SavedItems/DataController/SavedItemsDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "platform/json/Dict.h"

namespace plenwick {

SavedItemsAPI::~SavedItemsAPI() = default;

namespace {

// An id from the server that is empty would address the whole collection: nothing is sent.
template<class T>
rx::Observable<Reply<T>> noIdentifier()
{
    return rx::just(Reply<T> { false, genericFailureMessage, std::nullopt });
}

}

rx::Observable<SavedFoliosListReply> SavedItemsDataController::savedFolioDataAPI(Dict const& parameters)
{
    // The folio list is a POST with its parameters as JSON, whereas the transaction list below is
    // a GET with them URL-encoded.
    return baseDataController().request<SavedFoliosListModel>(
        { .endPoint = EndPointUrl::unsavedFolio, .method = RequestMethod::post, .parameters = parameters, .encoding = RequestEncoding::JSONEncoding },
        readModel<SavedFoliosListModel>);
}

rx::Observable<SavedTransactionsListReply> SavedItemsDataController::savedTransactionAPI(Dict const& parameters)
{
    return baseDataController().request<SavedTransactionsListModel>(
        { .endPoint = EndPointUrl::savedTransaction, .method = RequestMethod::get, .parameters = parameters, .encoding = RequestEncoding::URLEncoding },
        readModel<SavedTransactionsListModel>);
}

rx::Observable<StatusReply> SavedItemsDataController::deleteSavedTransactionAPI(std::string const& transactionID)
{
    if (transactionID.empty())
        return noIdentifier<NoPayload>();
    // The payload is a nested optional: the parser returns an engaged outer value even when
    // "trnxActionMsg" is absent, and only the inner one is empty. A missing message is thereby
    // kept apart from a body that could not be read.
    return baseDataController()
        .request<std::optional<std::string>>({ .endPoint = EndPointUrl::deleteSavedTransaction, .method = RequestMethod::get,
                                                 .parameters = Dict::object(), .encoding = RequestEncoding::JSONEncoding, .pathSegments = { transactionID } },
            [](Dict const& data) -> std::optional<std::optional<std::string>> { return dict::string(data, "trnxActionMsg"); })
        .map([](Reply<std::optional<std::string>> const& reply) -> StatusReply {
            if (!reply.success)
                return { false, reply.message, std::nullopt };
            // The server's text wins whenever it was sent, even as an empty string; otherwise the
            // message of the reply itself is kept.
            auto message = reply.payload && *reply.payload ? **reply.payload : reply.message;
            return { true, message, NoPayload {} };
        });
}

rx::Observable<StatusReply> SavedItemsDataController::deleteSavedFolioAPI(std::string const& folioID)
{
    if (folioID.empty())
        return noIdentifier<NoPayload>();
    // Shares its end point with the folio list; only the added path segments, the id and then
    // "delete", tell the two requests apart.
    return baseDataController().request({ .endPoint = EndPointUrl::unsavedFolio, .method = RequestMethod::post, .parameters = Dict::object(),
        .encoding = RequestEncoding::JSONEncoding, .pathSegments = { folioID, "delete" } });
}

rx::Observable<SavedFolioDetailReply> SavedItemsDataController::savedFolioDetail(std::string const& folioID)
{
    if (folioID.empty())
        return noIdentifier<CreateFolioModel>();
    // The id is captured by value because the parser runs when the answer arrives, after the
    // caller's string may be gone.
    return baseDataController().request<CreateFolioModel>(
        { .endPoint = EndPointUrl::getSavedFolio, .method = RequestMethod::get, .parameters = Dict::object(), .encoding = RequestEncoding::URLEncoding,
            .pathSegments = { folioID } },
        [folioID](Dict const& data) -> std::optional<CreateFolioModel> {
            auto model = readModel<CreateFolioModel>(data);
            if (model)
                model->folioId = folioID; // later saves of the wizard go to this draft
            return model;
        });
}

}
