/*
 * Turns the three server calls of the dividend change into requests on the common pipeline. Each
 * method describes its endpoint, verb, parameters and encoding, and passes readModel for the
 * reply's type, so the caller gets a typed reply. The methods store nothing, so no call depends on
 * an earlier one.
 */
#include "app/Modules/ChangeDividend/DataController/ChangeDividendDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "platform/json/Dict.h"

namespace plenwick {

ChangeDividentAPI::~ChangeDividentAPI() = default;

rx::Observable<ReinvestFolioListReply> ChangeDividendDataController::folioListAPI()
{
    return baseDataController().request<MyFolioListModel>(
        { .endPoint = EndPointUrl::reinvestFolioList, .method = RequestMethod::get, .parameters = Dict { { "", "" } },
            .encoding = RequestEncoding::URLEncoding },
        readModel<MyFolioListModel>);
}

// The folio number travels in the path, not in `parameters`. An empty one is answered on the spot
// with a failed reply, so subscribers still get one value and a completion.
rx::Observable<FolioReinvestListReply> ChangeDividendDataController::folioSchemesAPI(Dict const& parameters,
    std::string const& folioId)
{
    // Without a folio the path would lose its segment: nothing is sent.
    if (folioId.empty())
        return rx::just(FolioReinvestListReply { false, genericFailureMessage, std::nullopt });
    return baseDataController().request<FolioReinvestListModel>(
        { .endPoint = EndPointUrl::reinvestfolioSchemes, .method = RequestMethod::get, .parameters = parameters,
            .encoding = RequestEncoding::JSONEncoding, .leadingPathSegments = { folioId } },
        readModel<FolioReinvestListModel>);
}

rx::Observable<FolioReinvestListReply> ChangeDividendDataController::transactionReinvestAPI(std::string const& reinvest,
    std::string const& schemeCode, std::string const& folioId)
{
    // The server's keys differ from the argument names: `reinvest` goes out as "reInvestOpt" and
    // `folioId` as "folioNo".
    Dict body { { "folioNo", folioId }, { "reInvestOpt", reinvest }, { "schemeCode", schemeCode } };
    return baseDataController().request<FolioReinvestListModel>(
        { .endPoint = EndPointUrl::transactionReinvest, .method = RequestMethod::post, .parameters = std::move(body),
            .encoding = RequestEncoding::JSONEncoding },
        readModel<FolioReinvestListModel>);
}

}
