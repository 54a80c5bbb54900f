/*
 * Maps the carousel API's reply to page view models on the main thread, passing the success flag
 * and message through unchanged.
 */
#include "app/Modules/LoginAndRegistration/ViewModel/LandingViewModel.h"

namespace plenwick {

namespace {

CrouselPagesReply pages(CrouselReply const& reply)
{
    auto const& [success, message, images] = reply;
    // A failed reply loses its list even if it carries one.
    if (!success || !images)
        return { success, message, std::nullopt };
    std::vector<CrouselImageCellViewModel> cells;
    cells.reserve(images->size());
    for (auto const& image : *images)
        cells.push_back({ image.image.value_or("") });
    return { success, message, std::move(cells) };
}

}

rx::Observable<CrouselPagesReply> LandingViewModel::getCrouselImages(std::shared_ptr<CrouselAPI> const& api) const
{
    return api->getCarouselImages().observeOn(rx::MainScheduler::instance).map(pages).shareReplay(1);
}

}
