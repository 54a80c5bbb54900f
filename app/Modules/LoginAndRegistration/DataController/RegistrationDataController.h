// RegistrationDataController.h - the self-registration requests over the pipeline.
#pragma once

#include "app/Helper/Protocol/VerifyPan.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/LoginAndRegistration/DataController/CrouselAPI.h"

namespace plenwick {

/// Sends each request to the data API with the common headers taken when it is built (while
/// signed out, the client credential). Keeps no state: callers make one wherever they need it.
class RegistrationDataController final : public DataControllerProtocol, public CrouselAPI, public VerifyPan {
public:
    /// GETs "/carousel/images" with no parameters. The pictures are one model per element of
    /// the reply data's "imageUrls", in order (an element that is not text gives a model without
    /// a picture); none when the request failed or "imageUrls" is missing or not a list.
    rx::Observable<CrouselReply> getCarouselImages() override;
    /// POSTs {"panNumber": pan} as JSON to "/registration/verifyPan", the PAN as given; the
    /// reply's data is handed on as received, whatever the success flag.
    rx::Observable<VerifyPanReply> verifyPan(std::string const& pan) override;

    BaseDataController const baseDataController {};
};

/// The carousel's pictures in a reply's data: none unless "imageUrls" is a list.
std::optional<std::vector<CrouselImageModel>> readCarouselImages(Dict const& data);

}
