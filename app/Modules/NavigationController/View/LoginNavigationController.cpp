/*
 * Puts an image on the controller's own back button item once the view has loaded.
 */
#include "app/Modules/NavigationController/View/LoginNavigationController.h"

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationItem.h"

namespace plenwick {

LoginNavigationController::LoginNavigationController() = default;
LoginNavigationController::~LoginNavigationController() = default;

void LoginNavigationController::viewDidLoad()
{
    ui::NavigationController::viewDidLoad();
    // The item is the stack's own, not one belonging to a screen on it.
    if (auto* backItem = navigationItem().backBarButtonItem())
        backItem->image = ui::Image::named("ic_home");
}

}
