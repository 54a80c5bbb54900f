// The "Redemption" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/Modules/InitiateTransaction/Redemption/View/MakeRedemptionViewController.h"
#include "app/Storyboards/MinimalScenes.h"
#include "platform/ui/Storyboard.h"

namespace plenwick {

void registerRedemptionStoryboard()
{
    auto& board = ui::Storyboard::define("Redemption");
    board.scene<MakeRedemptionViewController>("MakeRedemptionViewController", [](MakeRedemptionViewController& vc, ui::SceneBuilder& b) {
        vc.holdingLabel = layoutFlowEntry(b, "Redemption", [&vc] { vc.cancelAction(); }, [&vc] { vc.homeAction(); }).holdingLabel;
    });
}

}
