/*
 * Describes each read as an endpoint, a method, its parameters and an encoding, and hands that to
 * the shared request pipeline with readModel of the reply's type as the parser. Both members only
 * pass the request on and return its observable, so success, message and payload come from the
 * pipeline.
 */
#include "app/Modules/MyFolio/DataController/MyFolioDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"

namespace plenwick {

MyFolioAPI::~MyFolioAPI() = default;

rx::Observable<MyFolioListReply> MyFolioDataController::myFoliosList(Dict const& parameters)
{
    return baseDataController().request<MyFolioListModel>(
        { .endPoint = EndPointUrl::folioList, .method = RequestMethod::get, .parameters = parameters, .encoding = RequestEncoding::URLEncoding },
        readModel<MyFolioListModel>);
}

rx::Observable<PortfolioListReply> MyFolioDataController::portfoliosListAPI(Dict const& parameters)
{
    return baseDataController().request<PortfolioListModel>(
        { .endPoint = EndPointUrl::portfolio, .method = RequestMethod::post, .parameters = parameters, .encoding = RequestEncoding::JSONEncoding },
        readModel<PortfolioListModel>);
}

}
