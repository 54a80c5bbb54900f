// The "DTP" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/Modules/InitiateTransaction/DTP/View/DTPReviewViewController.h"
#include "app/Modules/InitiateTransaction/DTP/View/DTPTargetSchemeViewController.h"
#include "app/Modules/InitiateTransaction/DTP/View/MakeDTPViewController.h"
#include "app/Storyboards/PlanSceneParts.h"
#include "app/Storyboards/WizardScene.h"
#include "platform/ui/Storyboard.h"

namespace plenwick {

// The first and last scene need a title besides the controller and the builder, so lambdas add it.
// `layoutDividendTarget` takes just those two and is passed directly, but as a template it must be
// instantiated with the same class that `scene` is given, or the types will not match.
void registerDTPStoryboard()
{
    auto& board = ui::Storyboard::define("DTP");
    board.scene<MakeDTPViewController>("MakeDTPViewController", [](MakeDTPViewController& vc, ui::SceneBuilder& b) {
        layoutWizardScene(vc, b, "Make DTP");
    });
    board.scene<DTPTargetSchemeViewController>(
        "DTPTargetSchemeViewController", scenes::layoutDividendTarget<DTPTargetSchemeViewController>);
    board.scene<DTPReviewViewController>("DTPReviewViewController", [](DTPReviewViewController& vc, ui::SceneBuilder& b) {
        scenes::layoutPlanReview(vc, b, "Review");
    });
}

}
