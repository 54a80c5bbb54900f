// The "SWP" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/Modules/InitiateTransaction/SWP/View/MakeSWPViewController.h"
#include "app/Storyboards/MinimalScenes.h"
#include "platform/ui/Storyboard.h"

namespace plenwick {

void registerSWPStoryboard()
{
    auto& board = ui::Storyboard::define("SWP");
    board.scene<MakeSWPViewController>("MakeSWPViewController", [](MakeSWPViewController& vc, ui::SceneBuilder& b) {
        vc.holdingLabel = layoutFlowEntry(b, "Systematic Withdrawal Advantage Plan", [&vc] { vc.cancelAction(); }, [&vc] { vc.homeAction(); }).holdingLabel;
    });
}

}
