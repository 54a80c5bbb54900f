// The "LoginAndRegistration" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/Modules/LoginAndRegistration/View/LandingViewController.h"
#include "app/Modules/NavigationController/View/LoginNavigationController.h"
#include "platform/ui/Storyboard.h"

namespace plenwick {

void registerLoginAndRegistrationStoryboard()
{
    auto& board = ui::Storyboard::define("LoginAndRegistration");
    board.scene<LoginNavigationController>("LoginNavigationController").rootViewController("LandingViewController");
    board.scene<LandingViewController>("LandingViewController");
}

}
