// LandingViewModel.h - the carousel's picture list, as the sign-in screens show it.
#pragma once

#include "app/Modules/LoginAndRegistration/DataController/CrouselAPI.h"
#include "app/Modules/LoginAndRegistration/ViewModel/CrouselImageCellViewModel.h"

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace plenwick {

/// Success flag, message, and the carousel's pages when the reply had a list.
using CrouselPagesReply = std::tuple<bool, std::string, std::optional<std::vector<CrouselImageCellViewModel>>>;

/// Shared by the landing screen and the PIN check.
class LandingViewModel {
public:
    /// Asks `api` for the picture list once per subscription; one reply on the main thread,
    /// shared with a replay of one; never errors. Each picture becomes a page in order, one
    /// without an address a blank page. A success without a list has no pages; a failure
    /// carries the pipeline's message.
    rx::Observable<CrouselPagesReply> getCrouselImages(std::shared_ptr<CrouselAPI> const& api) const;
};

}
