/*
 * Sends the three statement calls through the shared request pipeline; they differ in endpoint,
 * method, encoding and reader. The two lookups have fixed endpoints and give typed models, while
 * the statement call leaves its endpoint to the caller and hands back plain data.
 */
#include "app/Modules/Statements/DataController/StatementsDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "platform/json/Dict.h"

namespace plenwick {

// The interface declares its destructor without a body; implementations link against this
// definition.
StatementsAPI::~StatementsAPI() = default;

rx::Observable<FoliosActiveListReply> StatementsDataController::folioActiveListAPI()
{
    // The active list takes no input, so the parameters are an empty object.
    return baseDataController().request<FoliosActiveListModel>(
        { .endPoint = EndPointUrl::listActiveFolio, .method = RequestMethod::get, .parameters = Dict::object(), .encoding = RequestEncoding::URLEncoding },
        readModel<FoliosActiveListModel>);
}

rx::Observable<FoliosSchemesListReply> StatementsDataController::folioSchemesAPI(Dict const& parameters)
{
    return baseDataController().request<FoliosSchemesListModel>(
        { .endPoint = EndPointUrl::folioSchemes, .method = RequestMethod::post, .parameters = parameters, .encoding = RequestEncoding::JSONEncoding },
        readModel<FoliosSchemesListModel>);
}

rx::Observable<StatementReply> StatementsDataController::accountStatementAPI(Dict const& parameters, EndPointUrl endPointURL)
{
    return baseDataController().request<Dict>(
        { .endPoint = endPointURL, .method = RequestMethod::post, .parameters = parameters, .encoding = RequestEncoding::JSONEncoding }, readData);
}

}
