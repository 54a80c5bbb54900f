// The "SavedItems" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/Modules/SavedItems/View/SavedItemsListViewController.h"
#include "app/Storyboards/MinimalScenes.h"
#include "platform/ui/Storyboard.h"

namespace plenwick {

void registerSavedItemsStoryboard()
{
    auto& board = ui::Storyboard::define("SavedItems");
    board.scene<SavedItemsListViewController>("SavedItemsListViewController", [](ui::ViewController& vc, ui::SceneBuilder& b) { layoutMinimalScreen(vc, b, "Saved Items"); });
}

}
