// The "Statements" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/Modules/Statements/View/StatementTypeListViewController.h"
#include "app/Storyboards/MinimalScenes.h"
#include "platform/ui/Storyboard.h"

namespace plenwick {

void registerStatementsStoryboard()
{
    auto& board = ui::Storyboard::define("Statements");
    board.scene<StatementTypeListViewController>("StatementTypeListViewController", [](ui::ViewController& vc, ui::SceneBuilder& b) { layoutMinimalScreen(vc, b, "Statements"); });
}

}
