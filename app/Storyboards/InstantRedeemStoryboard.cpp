// The "InstantRedeem" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/Modules/InitiateTransaction/InstantRedeem/View/MakeInstantRedeemViewController.h"
#include "app/Storyboards/MinimalScenes.h"
#include "platform/ui/Storyboard.h"

namespace plenwick {

void registerInstantRedeemStoryboard()
{
    auto& board = ui::Storyboard::define("InstantRedeem");
    board.scene<MakeInstantRedeemViewController>("MakeInstantRedeemViewController", [](MakeInstantRedeemViewController& vc, ui::SceneBuilder& b) {
        vc.holdingLabel = layoutFlowEntry(b, "Instant Access Facility", [&vc] { vc.cancelAction(); }, [&vc] { vc.homeAction(); }).holdingLabel;
    });
}

}
