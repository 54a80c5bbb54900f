// The "Switch" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/Modules/InitiateTransaction/Switch/View/MakeSwitchViewController.h"
#include "app/Storyboards/MinimalScenes.h"
#include "platform/ui/Storyboard.h"

namespace plenwick {

void registerSwitchStoryboard()
{
    auto& board = ui::Storyboard::define("Switch");
    board.scene<MakeSwitchViewController>("MakeSwitchViewController", [](MakeSwitchViewController& vc, ui::SceneBuilder& b) {
        vc.holdingLabel = layoutFlowEntry(b, "Switch", [&vc] { vc.cancelAction(); }, [&vc] { vc.homeAction(); }).holdingLabel;
    });
}

}
