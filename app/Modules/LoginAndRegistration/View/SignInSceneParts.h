// SignInSceneParts.h - views the landing screen and the PIN check lay out alike.
#pragma once

#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

#include <functional>

namespace ui {
class SceneBuilder;
}

namespace plenwick {

/// The menu button at the top left; a tap calls `action`.
ui::Button* addMenuButton(ui::SceneBuilder& b, std::function<void()> action);
/// The server's carousel pictures are banners of 375 × 210 points: their height to their width.
inline constexpr double carouselPictureProportion = 210.0 / 375.0;
/// The picture carousel at `frame`: one picture a page, paging sideways, its cell registered.
ui::CollectionView* addCarousel(ui::SceneBuilder& b, ui::Rect frame);
/// The carousel's dots, centred on the line at `y`.
ui::PageControl* addPageDots(ui::SceneBuilder& b, double y);

/// The service desk's three tap areas.
struct ContactAreas {
    ui::View* email = nullptr;
    ui::View* call = nullptr;
    ui::View* chat = nullptr;
};
/// "Need help? Reach us" over the mail, call and live-chat areas, at the foot of the screen.
ContactAreas addContactAreas(ui::SceneBuilder& b);

}
