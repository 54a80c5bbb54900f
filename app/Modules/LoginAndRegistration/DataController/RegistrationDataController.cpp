/*
 * Fetches the carousel pictures and runs the PAN check. getCarouselImages lets readCarouselImages
 * turn the reply's data into models, while verifyPan skips such a reader and returns the data as
 * received.
 */
#include "app/Modules/LoginAndRegistration/DataController/RegistrationDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "platform/json/Dict.h"

namespace plenwick {

CrouselAPI::~CrouselAPI() = default;

std::optional<std::vector<CrouselImageModel>> readCarouselImages(Dict const& data)
{
    auto const* urls = dict::member(data, "imageUrls");
    // No list gives nullopt, whereas an empty list passes on and gives an empty vector, so the two
    // stay distinguishable.
    if (!urls || !urls->is_array())
        return std::nullopt;
    // Each element is wrapped in an object of its own to suit fromDict: ["a", 5] gives two models,
    // built from {"imageUrl": "a"} and {"imageUrl": 5}, so count and order match the list.
    std::vector<CrouselImageModel> images;
    images.reserve(urls->size());
    for (auto const& element : *urls)
        images.push_back(CrouselImageModel::fromDict(Dict { { "imageUrl", element } }));
    return images;
}

rx::Observable<CrouselReply> RegistrationDataController::getCarouselImages()
{
    return baseDataController().request<std::vector<CrouselImageModel>>({ .endPoint = EndPointUrl::getCarouselImages,
                                                                          .method = RequestMethod::get,
                                                                          .parameters = Dict::object(),
                                                                          .encoding = RequestEncoding::URLEncoding },
        readCarouselImages);
}

// The URL and headers are spelled out for dataRequest, so both are fixed at the time of this call.
rx::Observable<VerifyPanReply> RegistrationDataController::verifyPan(std::string const& pan)
{
    // The PAN check hands on the reply's data whatever its status: the untyped request keeps it.
    return baseDataController().dataRequest(RequestMethod::post, baseDataController().url(EndPointUrl::verifyPan),
        Dict { { "panNumber", pan } }, RequestEncoding::JSONEncoding, headerParams());
}

}
