// The "Notifications" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/Modules/Notifications/View/NotificationsViewController.h"
#include "app/Storyboards/MinimalScenes.h"
#include "platform/ui/Storyboard.h"

namespace plenwick {

void registerNotificationsStoryboard()
{
    auto& board = ui::Storyboard::define("Notifications");
    board.scene<NotificationsViewController>("NotificationsViewController", [](ui::ViewController& vc, ui::SceneBuilder& b) { layoutMinimalScreen(vc, b, "Notifications"); });
}

}
