// The "FlexIndex" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/Modules/InitiateTransaction/FlexIndex/View/MakeFlexIndexViewController.h"
#include "app/Storyboards/MinimalScenes.h"
#include "platform/ui/Storyboard.h"

namespace plenwick {

void registerFlexIndexStoryboard()
{
    auto& board = ui::Storyboard::define("FlexIndex");
    board.scene<MakeFlexIndexViewController>("MakeFlexIndexViewController", [](MakeFlexIndexViewController& vc, ui::SceneBuilder& b) {
        vc.holdingLabel = layoutFlowEntry(b, "Flex Index", [&vc] { vc.cancelAction(); }, [&vc] { vc.homeAction(); }).holdingLabel;
    });
}

}
