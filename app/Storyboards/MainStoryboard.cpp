// The "Main" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/Modules/Maintenance/View/MaintenanceViewController.h"
#include "app/Modules/OnBoarding/View/TutorialPageViewController.h"
#include "platform/ui/Storyboard.h"

namespace plenwick {

void registerMainStoryboard()
{
    auto& board = ui::Storyboard::define("Main");
    board.scene<TutorialPageViewController>("TutorialPageViewController");
    board.scene<MaintenanceViewController>("MaintenanceViewController");
    board.setInitialScene("TutorialPageViewController");
}

}
