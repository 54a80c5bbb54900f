// CrouselAPI.h - the picture list of the sign-in screens' carousel.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/LoginAndRegistration/Model/CrouselImageModel.h"
#include "platform/rx/Observable.h"

#include <vector>

namespace plenwick {

/// Success flag, message, and the pictures when the request succeeded with a list of them.
using CrouselReply = Reply<std::vector<CrouselImageModel>>;

/// Adopted by the self-registration data controller; the landing and PIN screens use it.
class CrouselAPI {
public:
    virtual ~CrouselAPI();
    /// Delivers one reply and completes; never errors. A failure carries the pipeline's message
    /// and no pictures.
    virtual rx::Observable<CrouselReply> getCarouselImages() = 0;
};

}
