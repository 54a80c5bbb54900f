// The "DTP" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/Modules/InitiateTransaction/DTP/View/MakeDTPViewController.h"
#include "app/Storyboards/MinimalScenes.h"
#include "platform/ui/Storyboard.h"

namespace plenwick {

void registerDTPStoryboard()
{
    auto& board = ui::Storyboard::define("DTP");
    board.scene<MakeDTPViewController>("MakeDTPViewController", [](MakeDTPViewController& vc, ui::SceneBuilder& b) {
        vc.holdingLabel = layoutFlowEntry(b, "Dividend Transfer Plan", [&vc] { vc.cancelAction(); }, [&vc] { vc.homeAction(); }).holdingLabel;
    });
}

}
