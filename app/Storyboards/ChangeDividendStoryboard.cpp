// The "ChangeDividend" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "app/Modules/ChangeDividend/View/ChangeDividendViewController.h"
#include "app/Storyboards/MinimalScenes.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Storyboard.h"

namespace plenwick {

void registerChangeDividendStoryboard()
{
    auto& board = ui::Storyboard::define("ChangeDividend");
    board.scene<ChangeDividendViewController>("ChangeDividendViewController", [](ChangeDividendViewController& vc, ui::SceneBuilder& b) {
        layoutMinimalScreen(vc, b, "Change Dividend Option");
        vc.holdingLabel = b.add<DarkContentLabel>("holdingLabel", { 16, 104, 343, 40 });
    });
}

}
