// The "UserPin" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/Modules/UserPin/View/GenerateNewPinViewController.h"
#include "app/Modules/UserPin/View/ValidatePinViewController.h"
#include "platform/ui/Storyboard.h"

namespace plenwick {

void registerUserPinStoryboard()
{
    auto& board = ui::Storyboard::define("UserPin");
    board.scene<GenerateNewPinViewController>("GenerateNewPinViewController");
    board.scene<ValidatePinViewController>("ValidatePinViewController");
}

}
