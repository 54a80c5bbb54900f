// The "Rollover" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/Modules/Rollover/View/RolloverViewController.h"
#include "app/Storyboards/MinimalScenes.h"
#include "platform/ui/Storyboard.h"

namespace plenwick {

void registerRolloverStoryboard()
{
    auto& board = ui::Storyboard::define("Rollover");
    board.scene<RolloverViewController>("RolloverViewController", [](ui::ViewController& vc, ui::SceneBuilder& b) { layoutMinimalScreen(vc, b, "Roll Over"); });
}

}
