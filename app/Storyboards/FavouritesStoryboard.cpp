// The "Favourites" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "platform/ui/Storyboard.h"

namespace plenwick {

void registerFavouritesStoryboard()
{
    ui::Storyboard::define("Favourites");
}

}
