// The "Purchase" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/Modules/InitiateTransaction/Purchase/View/FolioOptionViewController.h"
#include "app/Storyboards/MinimalScenes.h"
#include "platform/ui/Storyboard.h"

namespace plenwick {

void registerPurchaseStoryboard()
{
    auto& board = ui::Storyboard::define("Purchase");
    board.scene<FolioOptionViewController>("FolioOptionViewController", [](FolioOptionViewController& vc, ui::SceneBuilder& b) {
        auto outlets = layoutFlowEntry(b, "Purchase", [&vc] { vc.cancelAction(); }, [&vc] { vc.homeAction(); });
        vc.titleLabel = outlets.titleLabel;
        vc.holdingLabel = outlets.holdingLabel;
    });
    registerPurchasePaymentScenes(board);
}

}
