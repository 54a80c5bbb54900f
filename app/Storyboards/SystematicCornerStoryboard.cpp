// The "SystematicCorner" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/Modules/SystematicCorner/View/SCTransactionTypeListViewController.h"
#include "app/Storyboards/MinimalScenes.h"
#include "platform/ui/Storyboard.h"

namespace plenwick {

void registerSystematicCornerStoryboard()
{
    auto& board = ui::Storyboard::define("SystematicCorner");
    board.scene<SCTransactionTypeListViewController>("SCTransactionTypeListViewController", [](ui::ViewController& vc, ui::SceneBuilder& b) { layoutMinimalScreen(vc, b, "Systematic Corner"); });
}

}
