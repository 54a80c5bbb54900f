#include "app/Modules/LoginAndRegistration/DataController/RegistrationDataController.h"

#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "platform/json/Dict.h"

namespace plenwick {

CrouselAPI::~CrouselAPI() = default;

namespace {

std::string dataUrl(DataControllerProtocol const& pieces, EndPointUrl endPoint)
{
    return pieces.internetProtocol() + pieces.hostURI() + pieces.baseEndPoint() + pieces.apiVersion()
        + endPointPath(endPoint);
}

}

CrouselReply crouselReply(DataReply const& reply)
{
    auto const& [success, message, data] = reply;
    if (!success || !data)
        return { success, message, std::nullopt };
    auto const* urls = dict::member(*data, "imageUrls");
    if (!urls || !urls->is_array())
        return { success, message, std::nullopt };
    std::vector<CrouselImageModel> images;
    images.reserve(urls->size());
    for (auto const& element : *urls)
        images.push_back(CrouselImageModel::fromDict(Dict { { "imageUrl", element } }));
    return { success, message, std::move(images) };
}

rx::Observable<CrouselReply> RegistrationDataController::getCarouselImages()
{
    return baseDataController
        .dataRequest(RequestMethod::get, dataUrl(*this, EndPointUrl::getCarouselImages), Dict::object(),
            RequestEncoding::URLEncoding, headerParams())
        .map([](DataReply const& reply) { return crouselReply(reply); });
}

rx::Observable<VerifyPanReply> RegistrationDataController::verifyPan(std::string const& pan)
{
    return baseDataController.dataRequest(RequestMethod::post, dataUrl(*this, EndPointUrl::verifyPan),
        Dict { { "panNumber", pan } }, RequestEncoding::JSONEncoding, headerParams());
}

}
