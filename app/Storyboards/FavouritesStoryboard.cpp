// The "Favourites" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/Modules/Favourites/View/FavouritesListViewController.h"
#include "app/Storyboards/MinimalScenes.h"
#include "platform/ui/Storyboard.h"

namespace plenwick {

void registerFavouritesStoryboard()
{
    auto& board = ui::Storyboard::define("Favourites");
    board.scene<FavouritesListViewController>("FavouritesListViewController", [](ui::ViewController& vc, ui::SceneBuilder& b) { layoutMinimalScreen(vc, b, "Favourites"); });
}

}
